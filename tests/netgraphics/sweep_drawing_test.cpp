/*
 * Checks the sweep drawing from end to end: a state and a step go into DrawSweep, which fills the
 * net with marks, shades them and paints the surface, and the tests then read back counts, marks
 * and pixels. The fixture gives a test its own default state, surface and net; repeated sweeps
 * within a test share them, so leftovers of an earlier sweep would show. Expected counts belong to
 * the coarse step and change with the sampling or the default parameters.
 */
#include "SweepDrawing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "FloatFaults.h"
#include "NetTestSupport.h"
#include "SymetricAxes.h"

namespace faldoran {
namespace {

// The surface is declared before the net because members are built in declaration order and the
// net's constructor takes the surface.
class SweepDrawingTest : public ::testing::Test {
 protected:
  SweepDrawingTest() : surface(421, 421), net(EqualArea, PolarGrid, true, surface) {
    DefaultAnalysisState(state);
  }

  // Marks are numbered from 1 to Points.Count(). The cast is unchecked, so it holds only while the
  // net's points are the sweep's marks.
  TSymetricAxes& Mark(int n) { return *static_cast<TSymetricAxes*>(net.Points.GetPoint(n)); }

  AnalysisState state;
  TMathImage surface;
  TProjectionNet net;
};

TEST_F(SweepDrawingTest, DefaultCoarseSweepShadesEveryPoleGrey) {
  int notifications = 0;
  surface.SetChangeListener([&] { ++notifications; });
  const SweepDrawingResult result = DrawSweep(state, kCoarseStep, net, surface);
  EXPECT_EQ(notifications, 1);
  EXPECT_EQ(result.counts.sampled, 5244);
  EXPECT_EQ(result.counts.reactivated, 2638);
  // The gauge agrees with the reactivated share in percent: 2638 of 5244 is 50.3, giving 50.
  EXPECT_EQ(result.gauge, 50);
  EXPECT_NEAR(result.counts.dmax, 45.2785, 1e-4);
  ASSERT_EQ(net.Points.Count(), 2638);
  EXPECT_TRUE(net.Drawn);
  EXPECT_TRUE(net.Points.Shown);

  // One above the largest channel value, so the first pixel read replaces it.
  int darkest = 256;
  for (int i = 1; i <= net.Points.Count(); ++i) {
    const TSymetricAxes& mark = Mark(i);
    ASSERT_TRUE(mark.Shown);
    EXPECT_EQ(mark.Colour, GreyColor(ShadeLevel(mark.Value, result.counts.dmax)));
    // One mark stands for four mirrored poles, so its pixel is looked up in all four quadrants.
    for (double sx : {1.0, -1.0})
      for (double sy : {1.0, -1.0}) {
        const std::uint32_t p =
            surface.Pixel(surface.WorldToPixelX(sx * mark.X), surface.WorldToPixelY(sy * mark.Y));
        ASSERT_TRUE(test::IsGrey(p)) << std::hex << p;
        darkest = std::min(darkest, static_cast<int>(p & 0xFF));
      }
  }
  EXPECT_EQ(darkest, 0);
  // Net colours and greys only: no mark kept its green.
  for (std::uint32_t c : test::Colours(surface))
    EXPECT_TRUE(test::IsGrey(c) || c == NetGridColour || c == kNetGreen) << std::hex << c;
}

TEST_F(SweepDrawingTest, ASecondSweepReplacesTheMarks) {
  DrawSweep(state, kCoarseStep, net, surface);
  // A deep copy, since the sweeps below repaint the surface.
  const QImage first = surface.Picture().copy();
  state.VerticalAxis = VerticalAxisFor(Regime::Lateral);
  const SweepDrawingResult lateral = DrawSweep(state, kCoarseStep, net, surface);
  EXPECT_EQ(lateral.counts.reactivated, 1899);
  EXPECT_EQ(lateral.gauge, 36);
  EXPECT_EQ(net.Points.Count(), 1899);
  state.VerticalAxis = VerticalAxisFor(Regime::Normal);
  DrawSweep(state, kCoarseStep, net, surface);
  EXPECT_EQ(surface.Picture(), first);
}

TEST_F(SweepDrawingTest, NothingReactivatedLeavesThePlainNet) {
  TMathImage plain(421, 421);
  TProjectionNet plainNet(EqualArea, PolarGrid, true, plain);
  plainNet.DrawNet(plain);

  DrawSweep(state, kCoarseStep, net, surface);  // marks from before must go
  state.FrictionRock = 0;
  state.Cohesion1 = 0;
  const SweepDrawingResult result = DrawSweep(state, kCoarseStep, net, surface);
  EXPECT_EQ(result.counts.reactivated, 0);
  EXPECT_EQ(result.gauge, 0);
  EXPECT_EQ(net.Points.Count(), 0);
  EXPECT_EQ(surface.Picture(), plain.Picture());
}

TEST_F(SweepDrawingTest, FloatingPointFaultKeepsTheMarksMadeSoFar) {
  // With R = 0 and mu2 = -sqrt(1e-7), the plane's denominator is exactly zero
  // on the ring of horizontal poles (theta = 90), the last one sampled; every
  // ring before it gives marks.
  state.ShapeFactorR = 0;
  state.Friction2 = -std::sqrt(0.0000001L);
  state.Cohesion2 = 1000000;
  // The counting run works on a copy, leaving the state for DrawSweep as set above.
  AnalysisState probe = state;
  long reportedBeforeFault = 0;
  EXPECT_THROW(SampleOrientations(probe, kCoarseStep, [&](const ReactivatedPole&) { ++reportedBeforeFault; }),
               EFloatingPointFault);
  // Without a mark before the fault, Mark(1) below would not exist.
  ASSERT_GT(reportedBeforeFault, 0);

  EXPECT_THROW(DrawSweep(state, kCoarseStep, net, surface), EFloatingPointFault);
  EXPECT_EQ(net.Points.Count(), reportedBeforeFault);
  EXPECT_TRUE(net.Drawn);
  // Shading needs dmax over the whole sweep, which a fault cuts short, so the marks keep their
  // initial green.
  EXPECT_FALSE(Mark(1).Shown);  // neither shaded nor shown
  EXPECT_EQ(Mark(1).Colour, kNetGreen);

  // The next sweep starts clean.
  DefaultAnalysisState(state);
  EXPECT_EQ(DrawSweep(state, kCoarseStep, net, surface).counts.reactivated, 2638);
  EXPECT_EQ(net.Points.Count(), 2638);
}

TEST_F(SweepDrawingTest, RejectsABadStepBeforeTouchingTheNet) {
  DrawSweep(state, kCoarseStep, net, surface);
  const QImage drawn = surface.Picture().copy();
  // NaN compares false with everything, so a plain test for step <= 0 would let it through;
  // infinity passes that test too.
  for (double step : {0.0, -1.0, std::nan(""), HUGE_VAL}) {
    EXPECT_THROW(DrawSweep(state, step, net, surface), std::invalid_argument);
    EXPECT_EQ(net.Points.Count(), 2638);
    EXPECT_EQ(surface.Picture(), drawn);
  }
}

TEST(SweepPicture, RendersTheDefaultNet) {
  AnalysisState state;
  DefaultAnalysisState(state);
  const SweepPicture picture = RenderSweepPicture(state, kCoarseStep, 211);
  EXPECT_EQ(picture.picture.width(), 211);
  EXPECT_EQ(picture.picture.height(), 211);
  EXPECT_EQ(picture.picture.format(), QImage::Format_RGB32);
  EXPECT_EQ(picture.result.counts.reactivated, 2638);
  EXPECT_EQ(picture.result.gauge, 50);
  // Pixels run from 0 to 210, so 105 is the exact middle.
  EXPECT_EQ(picture.picture.pixel(105, 105), qRgb(255, 255, 255));  // centre disc
  EXPECT_THROW(RenderSweepPicture(state, kCoarseStep, 0), std::invalid_argument);
}

}  // namespace
}  // namespace faldoran
