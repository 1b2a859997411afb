// Monte Carlo runs: no spread gives the single sweep exactly, a seed gives
// the same result whatever the threads, draws stay in range, quantiles
// follow their stated definition.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "DefaultState.h"
#include "MonteCarlo.h"
#include "StressState.h"

namespace faldoran {
namespace {

using test::Defaults;

StudyPlanes SomePlanes() {
  StudyPlanes planes;
  planes.poles = {{0, 0, 1}, {1, 0, 0}, {0.6L, 0, 0.8L}, {0, 0.8L, 0.6L}, {0.48L, 0.6L, 0.64L}};
  return planes;
}

TEST(MonteCarlo, WithoutSpreadEveryOrientationIsCertainAsInTheSingleSweep) {
  for (const Regime regime : {Regime::Normal, Regime::Inverso}) {
    const AnalysisState base = Defaults(regime);
    MonteCarloInput input;
    input.samples = 5;
    input.spreads = {{"Friction2", &AnalysisState::Friction2, SpreadShape::Normal, 0},
                     {"Depth", &AnalysisState::Depth, SpreadShape::Uniform, 0}};
    const StudyPlanes planes = SomePlanes();
    const MonteCarloResult r = RunMonteCarlo(base, input, &planes);
    std::vector<std::uint8_t> flags;
    const SweepRunResult single = RunOneSweep(base, 1.0, &flags);
    ASSERT_EQ(r.probability.size(), flags.size());
    for (std::size_t k = 0; k < flags.size(); ++k) ASSERT_EQ(r.probability[k], flags[k] ? 1.0 : 0.0) << k;
    EXPECT_EQ(r.gaugeMean, single.gauge);
    EXPECT_EQ(r.gauge.p05, single.gauge);
    EXPECT_EQ(r.gauge.p95, single.gauge);
    const PlaneClassifier classifier = StudyClassifier(planes, base);
    ASSERT_EQ(r.planes.size(), planes.poles.size());
    for (std::size_t p = 0; p < planes.poles.size(); ++p) {
      const PlaneValues v = classifier.ClassifyPole(planes.poles[p]);
      EXPECT_EQ(r.planes[p].probability, v.reactivated ? 1.0 : 0.0);
      EXPECT_EQ(r.planes[p].dpf.p05, v.criticalDpf);
      EXPECT_EQ(r.planes[p].dpf.p50, v.criticalDpf);
      EXPECT_EQ(r.planes[p].dpf.p95, v.criticalDpf);
    }
    EXPECT_EQ(r.clampedDraws, (std::vector<long>{0, 0}));
  }
}

TEST(MonteCarlo, TheSameSeedGivesTheSameResultWithOneOrTwoThreads) {
  const AnalysisState base = Defaults(Regime::Lateral);
  MonteCarloInput input;
  input.samples = 24;
  input.seed = 77;
  input.spreads = {{"Friction2", &AnalysisState::Friction2, SpreadShape::Normal, 0.1L},
                   {"PPF2", &AnalysisState::PPF2, SpreadShape::Uniform, 0.2L},
                   {"Cohesion1", &AnalysisState::Cohesion1, SpreadShape::Normal, 5e6L}};
  const StudyPlanes planes = SomePlanes();
  RunControl one, two;
  one.threads = 1;
  two.threads = 2;
  const MonteCarloResult a = RunMonteCarlo(base, input, &planes, one);
  const MonteCarloResult b = RunMonteCarlo(base, input, &planes, two);
  EXPECT_EQ(a.probability, b.probability);
  EXPECT_EQ(a.gaugeMean, b.gaugeMean);
  EXPECT_EQ(a.gauge.p05, b.gauge.p05);
  EXPECT_EQ(a.gauge.p95, b.gauge.p95);
  ASSERT_EQ(a.planes.size(), b.planes.size());
  for (std::size_t p = 0; p < a.planes.size(); ++p) {
    EXPECT_EQ(a.planes[p].probability, b.planes[p].probability);
    EXPECT_EQ(a.planes[p].dpf.p50, b.planes[p].dpf.p50);
  }
  // The spread shows: some orientation is neither certain nor impossible.
  long uncertain = 0;
  for (double p : a.probability) uncertain += p > 0 && p < 1;
  EXPECT_GT(uncertain, 0);
  EXPECT_LT(a.gauge.p05, a.gauge.p95);
  // Another seed, other draws.
  input.seed = 78;
  EXPECT_NE(RunMonteCarlo(base, input, &planes, two).probability, a.probability);
}

TEST(MonteCarlo, DrawsAreClampedToTheValidRangeAndCounted) {
  const AnalysisState base = Defaults();
  MonteCarloInput input;
  input.samples = 200;
  input.spreads = {{"PPF2", &AnalysisState::PPF2, SpreadShape::Uniform, 2},
                   {"Depth", &AnalysisState::Depth, SpreadShape::Normal, 1000}};
  long clamped = 0;
  for (long i = 0; i < input.samples; ++i) {
    std::vector<bool> flags;
    const AnalysisState s = SampleParameters(base, input, i, &flags);
    EXPECT_GE(s.PPF2, 0);
    EXPECT_LE(s.PPF2, 1);
    EXPECT_EQ(flags[0], s.PPF2 == 0 || s.PPF2 == 1);
    EXPECT_FALSE(flags[1]);  // 10 km +- 1 km stays inside 0..30 km
    clamped += flags[0];
    const AnalysisState again = SampleParameters(base, input, i);
    EXPECT_EQ(again.PPF2, s.PPF2);
    EXPECT_EQ(again.Depth, s.Depth);
  }
  // A uniform draw over 0.4 +- 2 lands outside 0..1 three times in four.
  EXPECT_GT(clamped, 100);
  EXPECT_LT(clamped, 200);
  EXPECT_NE(SampleParameters(base, input, 0).Depth, SampleParameters(base, input, 1).Depth);
}

TEST(MonteCarlo, RefusesBadInput) {
  const AnalysisState base = Defaults();
  struct Case {
    long samples;
    ParameterSpread spread;
    const char* message;
  } cases[] = {
      {0, {"PPF2", &AnalysisState::PPF2, SpreadShape::Normal, 0.1L}, "número de muestras"},
      {kMaxMonteCarloSamples + 1, {"PPF2", &AnalysisState::PPF2, SpreadShape::Normal, 0.1L}, "número de muestras"},
      {10, {"PPF2", &AnalysisState::PPF2, SpreadShape::Normal, -0.1L}, "dispersión de PPF2 debe ser"},
      {10, {"PPF2", &AnalysisState::PPF2, SpreadShape::Uniform, std::numeric_limits<Real>::infinity()}, "PPF2 debe ser"},
      {10, {"Depth", &AnalysisState::Depth, SpreadShape::Uniform, std::nanl("")}, "Depth debe ser"},
      {10, {"Gravity", &AnalysisState::Gravity, SpreadShape::Normal, 1}, "\"Gravity\" no se puede dispersar"},
  };
  for (const Case& c : cases) {
    MonteCarloInput input;
    input.samples = c.samples;
    input.spreads = {c.spread};
    try {
      RunMonteCarlo(base, input, nullptr);
      ADD_FAILURE() << c.message;
    } catch (const EMonteCarloInput& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  MonteCarloInput twice;
  twice.samples = 10;
  twice.spreads = {{"PPF2", &AnalysisState::PPF2, SpreadShape::Normal, 0.1L},
                   {"PPF2", &AnalysisState::PPF2, SpreadShape::Uniform, 0.1L}};
  EXPECT_THROW(RunMonteCarlo(base, twice, nullptr), EMonteCarloInput);
  AnalysisState outside = base;
  outside.Depth = 40000;
  MonteCarloInput depth;
  depth.samples = 10;
  depth.spreads = {{"Depth", &AnalysisState::Depth, SpreadShape::Normal, 100}};
  EXPECT_THROW(RunMonteCarlo(outside, depth, nullptr), EMonteCarloInput);
}

TEST(MonteCarloQuantiles, InterpolateBetweenOrderStatistics) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    std::vector<double> values;
    double p;
    double expected;
  } cases[] = {
      {{10, 1, 9, 2, 8, 3, 7, 4, 6, 5}, 0.05, 1.45},  // h = 0.45
      {{10, 1, 9, 2, 8, 3, 7, 4, 6, 5}, 0.50, 5.5},
      {{10, 1, 9, 2, 8, 3, 7, 4, 6, 5}, 0.95, 9.55},
      {{3, 1, 2}, 0.5, 2},
      {{42}, 0.05, 42},
      {{42}, 0.95, 42},
      {{0, 100}, 0.05, 5},
      {{-inf, -inf, 1}, 0.05, -inf},
      {{1, 2, inf}, 0.95, inf},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Quantile(c.values, c.p), c.expected) << c.p;
  EXPECT_TRUE(std::isnan(Quantile({}, 0.5)));
  EXPECT_TRUE(std::isnan(Quantile({1, std::nan(""), 3}, 0.5)));
}

}  // namespace
}  // namespace faldoran
