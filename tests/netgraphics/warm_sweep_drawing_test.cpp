// The warm drawing against DrawSweep: the same picture bytes, the same
// marks in the net (places, colours, values, shown) and the same result,
// over the default configurations and random parameter sets; after a fault
// the same unshaded marks; a redraw after the surface changes size (as the
// net window's re-layout does) the same picture again.
#include "WarmSweepDrawing.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "DefaultState.h"
#include "FloatFaults.h"
#include "SymetricAxes.h"

namespace faldoran {
namespace {

// A surface with its net, as the net window and the command line have them.
struct Canvas {
  explicit Canvas(int side) : surface(side, side), net(EqualArea, PolarGrid, true, surface) {}
  TSymetricAxes& Mark(int n) { return *static_cast<TSymetricAxes*>(net.Points.GetPoint(n)); }
  TMathImage surface;
  TProjectionNet net;
};

void ExpectSameNet(Canvas& cold, Canvas& warm) {
  ASSERT_EQ(warm.surface.Picture(), cold.surface.Picture());
  EXPECT_EQ(warm.net.Drawn, cold.net.Drawn);
  EXPECT_EQ(warm.net.Points.Shown, cold.net.Points.Shown);
  ASSERT_EQ(warm.net.Points.Count(), cold.net.Points.Count());
  for (int n = 1; n <= cold.net.Points.Count(); ++n) {
    const TSymetricAxes& c = cold.Mark(n);
    const TSymetricAxes& w = warm.Mark(n);
    ASSERT_EQ(w.X, c.X) << "mark " << n;
    ASSERT_EQ(w.Y, c.Y) << "mark " << n;
    ASSERT_EQ(w.Value, c.Value) << "mark " << n;
    ASSERT_EQ(w.Colour, c.Colour) << "mark " << n;
    ASSERT_EQ(w.Shown, c.Shown) << "mark " << n;
    ASSERT_EQ(w.Size, c.Size);
    ASSERT_EQ(w.Glyph, c.Glyph);
    ASSERT_EQ(w.Projection, c.Projection);
  }
}

void ExpectSameResult(const SweepDrawingResult& cold, const SweepDrawingResult& warm) {
  EXPECT_EQ(warm.counts.sampled, cold.counts.sampled);
  EXPECT_EQ(warm.counts.reactivated, cold.counts.reactivated);
  EXPECT_EQ(warm.counts.dmax, cold.counts.dmax);
  EXPECT_EQ(warm.gauge, cold.gauge);
}

struct Configuration {
  Regime regime;
  double step;
  int side;
};

// Names the case in test names and messages (no padding bytes printed).
void PrintTo(const Configuration& c, std::ostream* os) {
  *os << static_cast<int>(c.regime) << '/' << c.step << '/' << c.side;
}

class WarmSweepDrawingDefaults : public ::testing::TestWithParam<Configuration> {};

TEST_P(WarmSweepDrawingDefaults, DrawsTheSamePictureAndMarks) {
  const Configuration c = GetParam();
  Canvas cold(c.side);
  Canvas warm(c.side);
  AnalysisState coldState = test::Defaults(c.regime);
  AnalysisState warmState = coldState;
  const SweepDrawingResult expected = DrawSweep(coldState, c.step, cold.net, cold.surface);
  SweepMarkLayout layout(std::make_shared<const SweepGeometry>(c.step, c.regime));
  int notifications = 0;
  for (unsigned threads : {1u, 2u}) {
    SCOPED_TRACE(threads);
    notifications = 0;
    warm.surface.SetChangeListener([&] { ++notifications; });
    ExpectSameResult(expected, DrawWarmSweep(layout, warmState, warm.net, warm.surface, threads));
    EXPECT_EQ(notifications, 1);
    ExpectSameNet(cold, warm);
  }
  warm.surface.SetChangeListener({});
  // The net window's re-layout: cleared, resized, remapped and redrawn.
  for (Canvas* canvas : {&cold, &warm}) {
    canvas->net.ClearNet(canvas->surface);
    canvas->surface.SetWidth(c.side - 40);
    canvas->surface.SetHeight(c.side - 40);
    canvas->surface.RecomputeMapping();
    canvas->net.Redraw(canvas->surface);
  }
  ExpectSameNet(cold, warm);
  // A sweep at the new size remakes the layout's pixels.
  coldState = test::Defaults(c.regime);
  warmState = coldState;
  ExpectSameResult(DrawSweep(coldState, c.step, cold.net, cold.surface),
                   DrawWarmSweep(layout, warmState, warm.net, warm.surface));
  ExpectSameNet(cold, warm);
}

INSTANTIATE_TEST_SUITE_P(ThreeRegimesBothSteps, WarmSweepDrawingDefaults,
                         ::testing::Values(Configuration{Regime::Normal, kCoarseStep, 352},
                                           Configuration{Regime::Lateral, kCoarseStep, 421},
                                           Configuration{Regime::Inverso, kCoarseStep, 211},
                                           Configuration{Regime::Normal, kFineStep, 352},
                                           Configuration{Regime::Lateral, kFineStep, 352},
                                           Configuration{Regime::Inverso, kFineStep, 600}));

// One layout for many parameter sets, as immediate mode uses it.
TEST(WarmSweepDrawing, RandomParameterSetsDrawTheSamePicture) {
  std::mt19937_64 random(1216);
  std::uniform_real_distribution<double> unit(0, 1);
  for (const Regime regime : {Regime::Normal, Regime::Lateral, Regime::Inverso}) {
    SweepMarkLayout layout(std::make_shared<const SweepGeometry>(kCoarseStep, regime));
    Canvas cold(352);
    Canvas warm(352);
    for (int k = 0; k < 6; ++k) {
      AnalysisState s = test::Defaults(regime);
      s.FrictionRock = 0.1 + unit(random);
      s.Friction2 = 0.1 + unit(random);
      s.PPF1 = 0.9 * unit(random);
      s.PPF2 = 0.9 * unit(random);
      s.ShapeFactorR = unit(random);
      s.Depth = 100 + 9900 * unit(random);
      s.Cohesion1 = 50e6 * unit(random);
      s.Cohesion2 = 20e6 * unit(random) + 0.0001L;
      SCOPED_TRACE(testing::Message() << "regime " << static_cast<int>(regime) << " set " << k);
      AnalysisState coldState = s;
      ExpectSameResult(DrawSweep(coldState, kCoarseStep, cold.net, cold.surface),
                       DrawWarmSweep(layout, s, warm.net, warm.surface));
      ExpectSameNet(cold, warm);
    }
  }
}

TEST(WarmSweepDrawing, AFaultLeavesTheSameUnshadedMarks) {
  // R = 0 and mu2 = -sqrt(1e-7): a division by zero on the last ring.
  AnalysisState s = test::Defaults(Regime::Normal);
  s.ShapeFactorR = 0;
  s.Friction2 = -std::sqrt(0.0000001L);
  s.Cohesion2 = 1000000;
  Canvas cold(352);
  Canvas warm(352);
  AnalysisState coldState = s;
  EXPECT_THROW(DrawSweep(coldState, kCoarseStep, cold.net, cold.surface), EFloatingPointFault);
  SweepMarkLayout layout(std::make_shared<const SweepGeometry>(kCoarseStep, Regime::Normal));
  EXPECT_THROW(DrawWarmSweep(layout, s, warm.net, warm.surface), EFloatingPointFault);
  ASSERT_GT(cold.net.Points.Count(), 0);
  ExpectSameNet(cold, warm);
}

TEST(WarmSweepDrawing, RefusesAStateOfAnotherRegimeBeforeTouchingTheNet) {
  Canvas warm(352);
  SweepMarkLayout layout(std::make_shared<const SweepGeometry>(kCoarseStep, Regime::Normal));
  AnalysisState s = test::Defaults(Regime::Normal);
  DrawWarmSweep(layout, s, warm.net, warm.surface);
  const QImage before = warm.surface.Picture().copy();
  AnalysisState other = test::Defaults(Regime::Inverso);
  EXPECT_THROW(DrawWarmSweep(layout, other, warm.net, warm.surface), std::invalid_argument);
  EXPECT_EQ(warm.surface.Picture(), before);
  EXPECT_EQ(warm.net.Points.Count(), 2638);
}

}  // namespace
}  // namespace faldoran
