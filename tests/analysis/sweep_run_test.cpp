// One sweep as repeated runs use it: the list of sampled orientations and
// the per-orientation flags must agree with the poles the sweep reports.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "DefaultState.h"
#include "SweepRun.h"

namespace faldoran {
namespace {

using test::Defaults;

// Checks that one sweep tells the same story through three routes: the listed orientations, the
// poles handed to a callback and the per-orientation flags. The parameterised test collects the
// first two, runs the sweep again for the flags, then walks list and flags together against the
// poles, which works only if all three keep the same order. A separate test pins the default
// counts and the rejected steps.
struct SamplingCase {
  Regime regime;
  double step;
  double cohesion2;  // (Pa) changes which orientations re-activate
};

// Names the case in test names and messages (no padding bytes printed).
void PrintTo(const SamplingCase& c, std::ostream* os) {
  *os << static_cast<int>(c.regime) << '/' << c.step << '/' << c.cohesion2;
}

class SweepRunFlags : public ::testing::TestWithParam<SamplingCase> {};

TEST_P(SweepRunFlags, FlagTheReportedPolesInSweepOrder) {
  const SamplingCase c = GetParam();
  AnalysisState s = Defaults(c.regime);
  s.Cohesion2 = c.cohesion2;
  const std::vector<SweepOrientation> all = SweepOrientations(s.VerticalAxis, c.step);
  // Distinct attitudes: a reported pole names exactly one orientation.
  std::set<std::pair<double, double>> distinct;
  for (const SweepOrientation& o : all) distinct.insert({o.azimuth, o.plunge});
  EXPECT_EQ(distinct.size(), all.size());

  std::vector<ReactivatedPole> poles;
  // Sampling writes its working values into the state it is given, so it gets a copy and the
  // second run starts from the same input.
  AnalysisState copy = s;
  const SweepCounts counts = SampleOrientations(copy, c.step, [&](const ReactivatedPole& p) { poles.push_back(p); });
  ASSERT_EQ(all.size(), static_cast<std::size_t>(counts.sampled));

  std::vector<std::uint8_t> flags;
  const SweepRunResult run = RunOneSweep(s, c.step, &flags);
  EXPECT_EQ(run.counts.sampled, counts.sampled);
  EXPECT_EQ(run.counts.reactivated, counts.reactivated);
  EXPECT_EQ(run.counts.dmax, counts.dmax);
  EXPECT_EQ(run.gauge, GaugePercent(counts.reactivated, counts.sampled));
  ASSERT_EQ(flags.size(), all.size());
  // Index of the next unmatched pole; it advances only on a set flag. Flags 0, 1, 1 pair all[1]
  // with poles[0] and all[2] with poles[1].
  std::size_t next = 0;
  for (std::size_t k = 0; k < all.size(); ++k) {
    if (!flags[k]) continue;
    // Stops before reading past the end when more flags are set than poles were reported.
    ASSERT_LT(next, poles.size());
    EXPECT_EQ(all[k].azimuth, poles[next].azimuth) << k;
    EXPECT_EQ(all[k].plunge, poles[next].plunge) << k;
    ++next;
  }
  // Catches the opposite mismatch, poles left over without a flag.
  EXPECT_EQ(next, poles.size());
  // With none or all orientations flagged, the order would hardly be tested, so each case must
  // give a mixture.
  EXPECT_GT(poles.size(), 0u);
  EXPECT_LT(poles.size(), all.size());
}

INSTANTIATE_TEST_SUITE_P(Samplings, SweepRunFlags,
                         ::testing::Values(SamplingCase{Regime::Normal, 1.0, 0}, SamplingCase{Regime::Lateral, 1.0, 0},
                                           SamplingCase{Regime::Inverso, 1.0, 0},
                                           SamplingCase{Regime::Normal, 0.5, 20e6},
                                           SamplingCase{Regime::Inverso, 0.7, 5e6},
                                           SamplingCase{Regime::Lateral, 0.2, 0}));

TEST(SweepRun, LeavesTheStateAloneAndRefusesABadStep) {
  const AnalysisState s = Defaults();
  const SweepRunResult run = RunOneSweep(s, 1.0);
  EXPECT_EQ(run.counts.sampled, 5244);
  EXPECT_EQ(run.counts.reactivated, 2638);
  EXPECT_GT(run.diffRock, 0);
  // NaN needs its own case because step <= 0 is false for it.
  for (const double step : {0.0, -1.0, std::nan("")}) {
    EXPECT_THROW(RunOneSweep(s, step), std::invalid_argument);
    EXPECT_THROW(SweepOrientations(s.VerticalAxis, step), std::invalid_argument);
  }
}

}  // namespace
}  // namespace faldoran
