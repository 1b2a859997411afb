#include "GeographicView.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "GreyShade.h"
#include "NetTestSupport.h"
#include "StressLabels.h"
#include "SweepDrawing.h"

namespace faldoran {
namespace {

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

// A turn of 90 degrees moves every mark a quarter turn clockwise about the
// centre; the grid does not move.
TEST(GeographicView, QuarterTurnMovesTheMarksClockwise) {
  AnalysisState a = StateOf(Regime::Lateral), b = StateOf(Regime::Lateral);
  Drawn plain(201), turned(201);
  DrawSweep(a, kCoarseStep, plain.net, plain.surface);
  DrawTurnedSweep(b, kCoarseStep, turned.net, turned.surface, 90);
  const int c0 = plain.surface.WorldToPixelX(0), r0 = plain.surface.WorldToPixelY(0);
  const auto isMark = [](std::uint32_t c) { return c != 0xFFFFFFu && GreyLevel(c) >= 0; };
  int marks = 0, misplaced = 0, turnedMarks = 0;
  for (int r = 0; r < 201; ++r)
    for (int c = 0; c < 201; ++c) {
      if (isMark(turned.surface.Pixel(c, r))) ++turnedMarks;
      if (!isMark(plain.surface.Pixel(c, r))) continue;
      ++marks;
      // (x, y) -> (y, -x): the pixel (c, r) goes to (c0 + r0 - r, r0 + c - c0).
      const int tc = c0 + r0 - r, tr = r0 + c - c0;
      bool found = false;
      for (int dr = -1; dr <= 1 && !found; ++dr)
        for (int dc = -1; dc <= 1 && !found; ++dc) found = isMark(turned.surface.Pixel(tc + dc, tr + dr));
      if (!found) ++misplaced;
    }
  ASSERT_GT(marks, 1000);
  EXPECT_EQ(misplaced, 0);
  EXPECT_NEAR(turnedMarks, marks, marks / 50);
  // The lateral regime's shading is not symmetric under a quarter turn, so
  // the turned picture differs from the plain one.
  EXPECT_FALSE(plain.surface.Picture() == turned.surface.Picture());
  // The grid stays: the primitive circle's north point is green in both.
  EXPECT_EQ(plain.surface.Pixel(c0, plain.surface.WorldToPixelY(1)),
            turned.surface.Pixel(c0, turned.surface.WorldToPixelY(1)));
}

}  // namespace
}  // namespace faldoran
