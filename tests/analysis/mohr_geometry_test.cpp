// The geometry of the Mohr diagram: circles of known stresses, the rock
// envelope touching the largest circle at the analysis stress, the slip
// line, each plane's point on or between the circles, the inverse from a
// point to the orientation, the sampled points against the sweep, and the
// chart's extents, ticks and equal scales.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "DefaultState.h"
#include "MohrGeometry.h"
#include "SampledOrientations.h"
#include "Sweep.h"

namespace faldoran {
namespace {

using test::Defaults;

TEST(MohrGeometry, CirclesOfKnownStresses) {
  struct Row {
    const char* what;
    StressState stress;
    std::array<MohrCircle, 3> circles;
  };
  const Row rows[] = {
      // sigma' = 90, 60, 30.
      {"normal regime", StressFromMagnitudes(100, 70, 40, 10, 0), {{{60, 30}, {75, 15}, {45, 15}}}},
      // SHmax = 120 sigma1, Sv = 80 sigma2, Shmin = 20 sigma3; sigma' = 100, 60, 0.
      {"lateral regime", StressFromMagnitudes(80, 120, 20, 20, 35), {{{50, 50}, {80, 20}, {30, 30}}}},
      // Two equal stresses: one small circle is a point.
      {"sigma2 = sigma3", StressFromMagnitudes(100, 50, 50, 0, 0), {{{75, 25}, {75, 25}, {50, 0}}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    const MohrStress m = MohrStressOf(r.stress, {0.6L, 2});
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_DOUBLE_EQ(m.circles[i].centre, r.circles[i].centre) << i;
      EXPECT_DOUBLE_EQ(m.circles[i].radius, r.circles[i].radius) << i;
    }
    EXPECT_DOUBLE_EQ(m.slipLine.intercept, 2);
    EXPECT_DOUBLE_EQ(m.slipLine.slope, 0.6);
    EXPECT_FALSE(m.rockEnvelope) << "measured magnitudes know no intact rock";
  }
}

// At the stress where intact rock fails, the largest circle touches the
// rock's envelope on the diagram's axes, whatever the two pore pressures.
TEST(MohrGeometry, RockEnvelopeTouchesTheLargestCircleAtFailure) {
  struct Row {
    Regime regime;
    double lambda1, lambda2, cohesion1, mu1;
  };
  const Row rows[] = {
      {Regime::Normal, 0.4, 0.4, 40e6, 0.6},   {Regime::Lateral, 0.4, 0.4, 40e6, 0.6},
      {Regime::Inverso, 0.4, 0.4, 40e6, 0.6},  {Regime::Normal, 0.3, 0.45, 10e6, 0.85},
      {Regime::Inverso, 0.5, 0.2, 0, 0.4},
  };
  for (const Row& r : rows) {
    AnalysisState a = Defaults(r.regime);
    a.PPF1 = r.lambda1;
    a.PPF2 = r.lambda2;
    a.Cohesion1 = r.cohesion1;
    a.FrictionRock = r.mu1;
    const StressState s = StressAtRockFailure(a);
    const MohrStress m = MohrStressOf(s, PlaneStrengthOf(a));
    ASSERT_TRUE(m.rockEnvelope);
    const MohrLine e = *m.rockEnvelope;
    EXPECT_DOUBLE_EQ(e.slope, r.mu1);
    // Intercept: C1 + mu1 (Pp2 - Pf1), with both pressures fractions of rho g z.
    const double sv = 2650 * 9.8 * 10000 * 1e-6;
    EXPECT_NEAR(e.intercept, r.cohesion1 * 1e-6 + r.mu1 * (r.lambda2 - r.lambda1) * sv, 1e-9);
    const MohrCircle c = m.circles[0];
    const double distance = (e.intercept + e.slope * c.centre) / std::sqrt(1 + e.slope * e.slope);
    EXPECT_NEAR(distance, c.radius, 1e-9 * c.radius) << static_cast<int>(r.regime) << " " << r.lambda2;
    EXPECT_DOUBLE_EQ(m.slipLine.intercept, static_cast<double>(a.Cohesion2 * 1e-6L));
  }
}

// A plane's point lies on the arc of the circle of the two axes its plane
// contains, and elsewhere inside the largest circle and outside the two
// small ones; the inverse gives back its squared cosines.
TEST(MohrGeometry, PlanePointsLieBetweenTheCirclesAndInvert) {
  const StressState s = StressFromMagnitudes(100, 70, 40, 10, 0);
  const MohrStress m = MohrStressOf(s, {0.6L, 0});
  const auto distance = [](const MohrCircle& c, MohrPoint p) { return std::hypot(p.sigmaN - c.centre, p.tau) - c.radius; };
  struct Row {
    Vector3 cosines;
    int onCircle;  // -1: strictly between
  };
  const Real h = std::sqrt(0.5L);
  const Real t = 1 / std::sqrt(3.0L);
  const Row rows[] = {
      {{h, 0, h}, 0}, {{0.6L, 0, 0.8L}, 0}, {{h, h, 0}, 1}, {{0, 0.28L, 0.96L}, 2},
      {{t, t, t}, -1}, {{0.2L, 0.5L, std::sqrt(1 - 0.29L)}, -1}, {{0.9L, 0.3L, std::sqrt(1 - 0.9L)}, -1},
  };
  for (const Row& r : rows) {
    const MohrPoint p = MohrPointOfCosines(s, r.cosines);
    // The classifier's values are the same point.
    const Vector3 pole{r.cosines[1], r.cosines[2], r.cosines[0]};  // normal regime: sigma1 down, sigma2 north
    const PlaneValues v = PlaneClassifier(s, {0.6L, 0}).ClassifyPole(pole);
    EXPECT_NEAR(p.sigmaN, v.sigmaN, 1e-12);
    EXPECT_NEAR(p.tau, v.tau, 1e-12);
    if (r.onCircle >= 0) {
      EXPECT_NEAR(distance(m.circles[static_cast<std::size_t>(r.onCircle)], p), 0, 1e-12);
    } else {
      EXPECT_LT(distance(m.circles[0], p), -1e-6);
      EXPECT_GT(distance(m.circles[1], p), 1e-6);
      EXPECT_GT(distance(m.circles[2], p), 1e-6);
    }
    const std::optional<Vector3> q = SquaredCosinesAt(m, p);
    ASSERT_TRUE(q);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(static_cast<double>((*q)[i]), static_cast<double>(r.cosines[i] * r.cosines[i]), 1e-12);
  }
  // Outside the largest circle, inside a small one, and equal stresses: no orientation.
  EXPECT_FALSE(SquaredCosinesAt(m, {60, 31}));
  EXPECT_FALSE(SquaredCosinesAt(m, {75, 5}));
  EXPECT_FALSE(SquaredCosinesAt(m, {-1, 0.5}));
  EXPECT_FALSE(SquaredCosinesAt(MohrStressOf(StressFromMagnitudes(100, 50, 50, 0, 0), {0.6L, 0}), {75, 20}));
}

// The diagram's sweep samples what the sweep samples, with its margins.
TEST(MohrGeometry, SampledPointsFollowTheSweep) {
  struct Row {
    Regime regime;
    double step;
  };
  for (const Row r : {Row{Regime::Normal, kCoarseStep}, Row{Regime::Lateral, kCoarseStep},
                      Row{Regime::Inverso, kCoarseStep}, Row{Regime::Normal, kFineStep}}) {
    AnalysisState a = Defaults(r.regime), b = a;
    std::vector<double> margins;
    const SweepCounts counts = SampleOrientations(a, r.step, [&](const ReactivatedPole& p) { margins.push_back(p.margin); });
    const MohrSweep m = SampleMohrPoints(b, r.step);
    ASSERT_EQ(static_cast<long>(m.samples.size()), counts.sampled);
    EXPECT_EQ(m.reactivated, counts.reactivated);
    EXPECT_EQ(m.dmax, counts.dmax);
    std::size_t k = 0;
    const MohrStress mohr = MohrStressOf(StressAtRockFailure(b), PlaneStrengthOf(b));
    for (const MohrSample& s : m.samples) {
      if (!(s.margin > 0)) continue;
      ASSERT_LT(k, margins.size());
      EXPECT_EQ(s.margin, static_cast<float>(margins[k++]));
      // A re-activated orientation lies on or above the slip line (rounding aside).
      EXPECT_GE(s.tau, mohr.slipLine.TauAt(s.sigmaN) - 1e-3);
    }
    EXPECT_EQ(k, margins.size());
  }
  AnalysisState a = Defaults();
  EXPECT_THROW(SampleMohrPoints(a, std::nan("")), std::invalid_argument);
  EXPECT_THROW(SampleMohrPoints(a, 0), std::invalid_argument);
}

// The points come from the sweep's kept geometry; they are, bit for bit,
// those of the sweep's own walk (every orientation's cosines and margin
// evaluated afresh).
TEST(MohrGeometry, SampledPointsFromTheKeptGeometryAreTheWalksOwn) {
  struct Row {
    Regime regime;
    double step;
    double ppf2;
  };
  for (const Row r : {Row{Regime::Normal, kCoarseStep, 0.4}, Row{Regime::Lateral, 3.0, 0.4},
                      Row{Regime::Inverso, kFineStep, 0.4}, Row{Regime::Normal, 2.5, 0.9}}) {
    AnalysisState walked = Defaults(r.regime);
    walked.PPF2 = r.ppf2;
    const StressState stress = StressAtRockFailure(walked);
    std::vector<MohrSample> expected;
    ForEachSampledOrientation(walked, r.step, RockDifferentialStress(walked), [&](const OrientationWork& work) {
      const MohrPoint p = MohrPointOfCosines(stress, work.Cosines);
      expected.push_back({static_cast<float>(p.sigmaN), static_cast<float>(p.tau), static_cast<float>(work.DeltaD)});
    });
    const MohrSweep m = SampleMohrPoints(walked, r.step);
    ASSERT_EQ(m.samples.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      ASSERT_EQ(m.samples[i].sigmaN, expected[i].sigmaN) << i;
      ASSERT_EQ(m.samples[i].tau, expected[i].tau) << i;
      ASSERT_EQ(m.samples[i].margin, expected[i].margin) << i;
    }
  }
}

TEST(MohrGeometry, TicksAreRoundAndFew) {
  struct Row {
    double lo, hi;
    int maxTicks;
    std::vector<double> ticks;
  };
  const Row rows[] = {
      {0, 100, 6, {0, 20, 40, 60, 80, 100}},
      {0, 100, 11, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
      {-13, 47, 5, {0, 20, 40}},
      {0.3, 0.9, 4, {0.4, 0.6, 0.8}},
      {-12.5, 170.2, 8, {0, 50, 100, 150}},
  };
  for (const Row& r : rows) {
    const std::vector<double> t = ChartTicks(r.lo, r.hi, r.maxTicks);
    ASSERT_EQ(t.size(), r.ticks.size()) << r.lo << " " << r.hi;
    for (std::size_t i = 0; i < t.size(); ++i) EXPECT_NEAR(t[i], r.ticks[i], 1e-12);
  }
  EXPECT_THROW(ChartTicks(1, 1, 5), std::invalid_argument);
  EXPECT_THROW(ChartTicks(0, std::nan(""), 5), std::invalid_argument);
  EXPECT_THROW(ChartTicks(0, 1, 1), std::invalid_argument);
}

TEST(MohrGeometry, ChartHoldsTheCirclesAtEqualScales) {
  const MohrStress m = MohrStressOf(StressAtRockFailure(Defaults()), PlaneStrengthOf(Defaults()));
  const MohrExtents e = MohrChartExtents(m);
  EXPECT_LE(e.xmin, std::min(0.0, m.effective[2]));
  EXPECT_GE(e.xmax, m.effective[0]);
  EXPECT_GE(e.ymax, m.circles[0].radius);
  for (const auto& [w, h] : {std::pair{600.0, 300.0}, std::pair{300.0, 600.0}, std::pair{1.0, 1.0}}) {
    const MohrScale s = FitEqualScale(e, w, h);
    EXPECT_NEAR((s.extents.xmax - s.extents.xmin) * s.pixelsPerMPa, w, 1e-9);
    EXPECT_NEAR(s.extents.ymax * s.pixelsPerMPa, h, 1e-9);
    EXPECT_EQ(s.extents.xmin, e.xmin);
    EXPECT_GE(s.extents.xmax, e.xmax - 1e-9);
    EXPECT_GE(s.extents.ymax, e.ymax - 1e-9);
  }
  // A tensile sigma3' puts the origin inside the box.
  const MohrExtents t = MohrChartExtents(MohrStressOf(StressFromMagnitudes(100, 70, 40, 60, 0), {0.6L, 0}));
  EXPECT_LT(t.xmin, -20);
}

// Stresses the extended type holds but double does not: no chart.
TEST(MohrGeometry, AChartIsFiniteOnlyWhenEveryValueFitsInDouble) {
  struct Case {
    const char* what;
    Real AnalysisState::*field;
    Real value;
    bool finite;
  };
  for (const Case& c : {Case{"defaults", &AnalysisState::PPF2, 0.4L, true},
                        Case{"pore pressure beyond double", &AnalysisState::PPF2, 1e4000L, false},
                        Case{"planes' friction beyond double", &AnalysisState::Friction2, 1e4000L, false},
                        Case{"large but finite", &AnalysisState::PPF2, 1e300L, true}}) {
    SCOPED_TRACE(c.what);
    AnalysisState s = Defaults();
    s.*c.field = c.value;
    const MohrStress m = MohrStressOf(StressAtRockFailure(s), PlaneStrengthOf(s));
    EXPECT_EQ(MohrChartFinite(m), c.finite);
    if (c.finite) {
      const MohrExtents e = MohrChartExtents(m);
      EXPECT_NO_THROW(ChartTicks(e.xmin, e.xmax, 5));
    }
  }
}

}  // namespace
}  // namespace faldoran
