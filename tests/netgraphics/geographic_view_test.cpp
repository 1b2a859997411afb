/*
 * Checks the drawing of a stress sweep turned from the stress frame into the geographic one: the
 * turn angle worked out from regime and Shmax azimuth, the picture at a turn of 0, and where the
 * marks go at other turns. The picture tests draw one regime twice, through the plain functions
 * and through the turned ones, each with its own state, net and surface, and then compare pixels.
 */
#include "GeographicView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "GreyShade.h"
#include "NetTestSupport.h"
#include "StressLabels.h"
#include "SweepDrawing.h"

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
