#include "GeographicView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "GreyShade.h"
#include "NetTestSupport.h"
#include "StressLabels.h"
#include "SweepDrawing.h"
#include "SymetricAxes.h"
#include "WarmSweep.h"

namespace faldoran {
namespace {

// The surface must stay declared before the net: members are built in declaration order, and the
// net's constructor is handed the surface.
struct Drawn {
  explicit Drawn(int side) : surface(side, side), net(EqualArea, PolarGrid, true, surface) {}
  TMathImage surface;
  TProjectionNet net;
};

AnalysisState StateOf(Regime regime) {
  AnalysisState s;
  DefaultAnalysisState(s);
  s.VerticalAxis = VerticalAxisFor(regime);
  return s;
}

// Shmax lies at 0 on the net for Normal and at 90 for the other two regimes, so Lateral at azimuth
// 0 gives 0 - 90 = -90. The result keeps its sign and is not wrapped to 270.
TEST(GeographicView, TurnIsAzimuthLessShmaxPlaceOnTheNet) {
  EXPECT_EQ(GeographicTurn(Regime::Normal, 0), 0);
  EXPECT_EQ(GeographicTurn(Regime::Lateral, 90), 0);
  EXPECT_EQ(GeographicTurn(Regime::Inverso, 90), 0);
  EXPECT_EQ(GeographicTurn(Regime::Normal, 45), 45);
  EXPECT_EQ(GeographicTurn(Regime::Lateral, 0), -90);
}

// Where the frames coincide the geographic picture is the stress-frame
// picture pixel for pixel: marks, shading and labels.
TEST(GeographicView, NoTurnDrawsTheDefaultPicture) {
  for (const Regime regime : {Regime::Normal, Regime::Lateral, Regime::Inverso}) {
    SCOPED_TRACE(RegimeWord(regime));
    AnalysisState a = StateOf(regime), b = StateOf(regime);
    Drawn plain(221), turned(221);
    const SweepDrawingResult r1 = DrawSweep(a, kCoarseStep, plain.net, plain.surface);
    DrawStressLabels(plain.surface, static_cast<int>(regime), StressLabelFont());
    const SweepDrawingResult r2 = DrawTurnedSweep(b, kCoarseStep, turned.net, turned.surface, 0);
    DrawTurnedStressLabels(turned.surface, static_cast<int>(regime), StressLabelFont(), 0);
    EXPECT_EQ(r1.counts.reactivated, r2.counts.reactivated);
    EXPECT_EQ(r1.gauge, r2.gauge);
    EXPECT_TRUE(plain.surface.Picture() == turned.surface.Picture());
  }
}

// The warm turned drawing against the cold one: the same picture bytes, the
// same marks (places, values, colours, shown) and result, over the regimes,
// both steps and several turns; the kept turned pixels remade for a new
// turn and for a surface of another size.
TEST(GeographicView, WarmTurnedSweepDrawsTheColdPicture) {
  const struct {
    Regime regime;
    double step;
    int side;
    std::vector<double> turns;
  } cases[] = {{Regime::Normal, kCoarseStep, 221, {30, 30, -45}},
               {Regime::Lateral, kCoarseStep, 300, {-90, 12.5}},
               {Regime::Inverso, kCoarseStep, 257, {60, 200}},
               {Regime::Lateral, kFineStep, 352, {-60, 30}},
               {Regime::Normal, kFineStep, 301, {17}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(RegimeWord(c.regime));
    SweepMarkLayout layout(std::make_shared<const SweepGeometry>(c.step, c.regime));
    TurnedMarkPixels pixels;
    Drawn cold(c.side), warm(c.side);
    for (const double turn : c.turns) {
      SCOPED_TRACE(turn);
      for (const int side : {c.side, c.side - 31}) {
        for (Drawn* d : {&cold, &warm}) {
          d->surface.SetWidth(side);
          d->surface.SetHeight(side);
          d->surface.RecomputeMapping();
        }
        AnalysisState a = StateOf(c.regime), b = StateOf(c.regime);
        a.FrictionRock = b.FrictionRock = 0.7;
        const SweepDrawingResult r1 = DrawTurnedSweep(a, c.step, cold.net, cold.surface, turn);
        const SweepDrawingResult r2 = DrawTurnedWarmSweep(layout, pixels, b, warm.net, warm.surface, turn);
        EXPECT_EQ(r2.counts.reactivated, r1.counts.reactivated);
        EXPECT_EQ(r2.counts.dmax, r1.counts.dmax);
        EXPECT_EQ(r2.gauge, r1.gauge);
        ASSERT_TRUE(warm.surface.Picture() == cold.surface.Picture()) << side;
        ASSERT_EQ(warm.net.Points.Count(), cold.net.Points.Count());
        for (int n = 1; n <= cold.net.Points.Count(); ++n) {
          const auto& p = *static_cast<TSymetricAxes*>(cold.net.Points.GetPoint(n));
          const auto& q = *static_cast<TSymetricAxes*>(warm.net.Points.GetPoint(n));
          ASSERT_EQ(q.X, p.X) << n;
          ASSERT_EQ(q.Y, p.Y) << n;
          ASSERT_EQ(q.Value, p.Value) << n;
          ASSERT_EQ(q.Colour, p.Colour) << n;
          ASSERT_EQ(q.Shown, p.Shown) << n;
        }
        // A redraw of the net (as a re-layout makes) shows the same turned marks.
        for (Drawn* d : {&cold, &warm}) {
          d->net.ClearNet(d->surface);
          d->net.Redraw(d->surface);
        }
        ASSERT_TRUE(warm.surface.Picture() == cold.surface.Picture()) << side;
      }
    }
  }
  // A state of another regime than the layout's is refused.
  SweepMarkLayout layout(std::make_shared<const SweepGeometry>(kCoarseStep, Regime::Normal));
  TurnedMarkPixels pixels;
  Drawn d(101);
  AnalysisState lateral = StateOf(Regime::Lateral);
  EXPECT_THROW(DrawTurnedWarmSweep(layout, pixels, lateral, d.net, d.surface, 30), std::invalid_argument);
}

// A turn moves every mark clockwise about the centre (each marked pixel
// has a marked pixel within one pixel of its turned place).
TEST(GeographicView, TurnMovesTheMarksClockwise) {
  for (const double turn : {90.0, 30.0}) {
    SCOPED_TRACE(turn);
    AnalysisState a = StateOf(Regime::Lateral), b = StateOf(Regime::Lateral);
    Drawn plain(201), turned(201);
    DrawSweep(a, kCoarseStep, plain.net, plain.surface);
    DrawTurnedSweep(b, kCoarseStep, turned.net, turned.surface, turn);
    const double sine = std::sin(turn * M_PI / 180), cosine = std::cos(turn * M_PI / 180);
    // White needs its own test because GreyLevel gives it 255, not -1. Colours whose channel sum
    // is no multiple of 3 give -1 and drop out.
    const auto isMark = [](std::uint32_t c) { return c != 0xFFFFFFu && GreyLevel(c) >= 0; };
    int marks = 0, misplaced = 0;
    for (int r = 0; r < 201; ++r)
      for (int c = 0; c < 201; ++c) {
        if (!isMark(plain.surface.Pixel(c, r))) continue;
        ++marks;
        const double x = plain.surface.PixelToWorldX(c), y = plain.surface.PixelToWorldY(r);
        // World y points up, so this is a clockwise rotation: at 90 degrees the north point (0, 1)
        // goes to (1, 0), east.
        const int tc = turned.surface.WorldToPixelX(x * cosine + y * sine);
        const int tr = turned.surface.WorldToPixelY(y * cosine - x * sine);
        bool found = false;
        // Rounding to whole pixels can shift a mark by one, so the 3 x 3 block around the turned
        // place is searched until a mark turns up.
        for (int dr = -1; dr <= 1 && !found; ++dr)
          for (int dc = -1; dc <= 1 && !found; ++dc) found = isMark(turned.surface.Pixel(tc + dc, tr + dr));
        if (!found) ++misplaced;
      }
    // Guards the next check, which would pass with nothing tested if the plain picture held hardly
    // any marks.
    ASSERT_GT(marks, 1000);
    EXPECT_EQ(misplaced, 0);
    // The lateral regime's shading is not symmetric under these turns.
    EXPECT_FALSE(plain.surface.Picture() == turned.surface.Picture());
  }
}

}  // namespace
}  // namespace faldoran
