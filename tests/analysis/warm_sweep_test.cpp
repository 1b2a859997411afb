// The warm sweep against the cold one: the same counts, Dmax, poles in the
// same order, the same working values left in the state and the same
// floating-point faults at the same orientation, bit for bit, with one
// thread and with two.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "DefaultState.h"
#include "FloatFaults.h"
#include "Sweep.h"
#include "WarmSweep.h"

namespace faldoran {
namespace {

using test::Defaults;

// The 80 significant bits of an extended value (the rest is padding).
std::string Bits(Real v) {
  unsigned char bytes[sizeof(Real)];
  std::memcpy(bytes, &v, sizeof v);
  return std::string(reinterpret_cast<const char*>(bytes), 10);
}
std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

struct Outcome {
  SweepCounts counts;
  std::vector<ReactivatedPole> poles;
  std::optional<std::string> fault;  // the fault's message, when one was thrown
  std::optional<OrientationWork> faultWork;  // the working values the fault carries
  AnalysisState after;
};

Outcome Cold(AnalysisState s, double step) {
  Outcome o;
  try {
    o.counts = SampleOrientations(s, step, [&](const ReactivatedPole& p) { o.poles.push_back(p); });
  } catch (const EFloatingPointFault& e) {
    o.fault = e.what();
    o.faultWork = e.Work();
  }
  o.after = s;
  return o;
}

// The warm sweep through its pole array, checked against its pole sink.
Outcome Warm(const SweepGeometry& g, AnalysisState s, unsigned threads) {
  Outcome o;
  WarmSweepPoles poles;
  poles.index.assign(3, 7);  // stale content must go
  try {
    o.counts = RunWarmSweep(g, s, &poles, threads);
  } catch (const EFloatingPointFault& e) {
    o.fault = e.what();
    o.faultWork = e.Work();
  }
  o.after = s;
  for (std::size_t k = 0; k < poles.index.size(); ++k) o.poles.push_back(g.Pole(poles.index[k], poles.margin[k]));

  AnalysisState again = s;
  std::vector<ReactivatedPole> sunk;
  std::optional<std::string> sinkFault;
  try {
    RunWarmSweep(g, again, [&](const ReactivatedPole& p) { sunk.push_back(p); }, threads);
  } catch (const EFloatingPointFault& e) {
    sinkFault = e.what();
  }
  EXPECT_EQ(sinkFault, o.fault);
  EXPECT_EQ(sunk.size(), o.poles.size());
  return o;
}

void ExpectSame(const Outcome& cold, const Outcome& warm) {
  ASSERT_EQ(warm.fault, cold.fault);
  if (!cold.fault) {
    EXPECT_EQ(warm.counts.sampled, cold.counts.sampled);
    EXPECT_EQ(warm.counts.reactivated, cold.counts.reactivated);
    EXPECT_EQ(Bits(warm.counts.dmax), Bits(cold.counts.dmax));
  }
  ASSERT_EQ(warm.poles.size(), cold.poles.size());
  for (std::size_t k = 0; k < cold.poles.size(); ++k) {
    const ReactivatedPole& c = cold.poles[k];
    const ReactivatedPole& w = warm.poles[k];
    ASSERT_EQ(Bits(w.azimuth), Bits(c.azimuth)) << "pole " << k;
    ASSERT_EQ(Bits(w.plunge), Bits(c.plunge)) << "pole " << k;
    ASSERT_EQ(Bits(w.dipDirection), Bits(c.dipDirection)) << "pole " << k;
    ASSERT_EQ(Bits(w.dip), Bits(c.dip)) << "pole " << k;
    ASSERT_EQ(Bits(w.margin), Bits(c.margin)) << "pole " << k;
  }
  // The working values the sweep leaves behind.
  EXPECT_EQ(Bits(warm.after.DiffRock), Bits(cold.after.DiffRock));
  EXPECT_EQ(Bits(warm.after.DiffPlane), Bits(cold.after.DiffPlane));
  EXPECT_EQ(Bits(warm.after.DeltaD), Bits(cold.after.DeltaD));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Bits(warm.after.Cosines[i]), Bits(cold.after.Cosines[i]));
  // A fault carries the working values of its orientation, which the
  // state then holds; one before the first orientation carries none.
  ASSERT_EQ(warm.faultWork.has_value(), cold.faultWork.has_value());
  if (warm.faultWork) {
    EXPECT_EQ(Bits(warm.faultWork->DeltaD), Bits(cold.faultWork->DeltaD));
    EXPECT_EQ(Bits(warm.faultWork->DiffPlane), Bits(cold.faultWork->DiffPlane));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Bits(warm.faultWork->Cosines[i]), Bits(cold.faultWork->Cosines[i]));
    EXPECT_EQ(Bits(cold.faultWork->DiffPlane), Bits(cold.after.DiffPlane));
  }
}

struct Configuration {
  Regime regime;
  double step;
};

class WarmSweepDefaults : public ::testing::TestWithParam<Configuration> {};

TEST_P(WarmSweepDefaults, EqualsTheColdSweepWithOneAndTwoThreads) {
  const Configuration c = GetParam();
  const SweepGeometry g(c.step, c.regime);
  const Outcome cold = Cold(Defaults(c.regime), c.step);
  EXPECT_EQ(g.Size(), static_cast<std::size_t>(cold.counts.sampled));
  for (unsigned threads : {1u, 2u}) {
    SCOPED_TRACE(threads);
    ExpectSame(cold, Warm(g, Defaults(c.regime), threads));
  }
}

INSTANTIATE_TEST_SUITE_P(ThreeRegimesBothSteps, WarmSweepDefaults,
                         ::testing::Values(Configuration{Regime::Normal, kCoarseStep},
                                           Configuration{Regime::Lateral, kCoarseStep},
                                           Configuration{Regime::Inverso, kCoarseStep},
                                           Configuration{Regime::Normal, kFineStep},
                                           Configuration{Regime::Lateral, kFineStep},
                                           Configuration{Regime::Inverso, kFineStep}));

// Parameter sets drawn from a fixed seed over wide ranges, absurd ones
// included (R outside [0, 1], negative frictions and factors). One geometry
// serves every set of its regime, as in a parameter study.
TEST(WarmSweep, RandomParameterSetsEqualTheColdSweep) {
  std::mt19937_64 random(20261216);
  std::uniform_real_distribution<double> unit(0, 1);
  const auto within = [&](double lo, double hi) { return lo + (hi - lo) * unit(random); };
  for (const double step : {kCoarseStep, 0.5}) {
    for (const Regime regime : {Regime::Normal, Regime::Lateral, Regime::Inverso}) {
      const SweepGeometry g(step, regime);
      for (int k = 0; k < 12; ++k) {
        AnalysisState s = Defaults(regime);
        const bool absurd = k % 3 == 2;
        s.FrictionRock = within(absurd ? -1 : 0.1, 1.2);
        s.Friction2 = within(absurd ? -1 : 0.1, 1.2);
        s.PPF1 = within(absurd ? -0.5 : 0, absurd ? 1.5 : 0.9);
        s.PPF2 = within(absurd ? -0.5 : 0, absurd ? 1.5 : 0.9);
        s.ShapeFactorR = within(absurd ? -3 : 0, absurd ? 4 : 1);
        s.Depth = within(100, 10000);
        s.Density = within(2000, 3000);
        s.Cohesion1 = within(0, 50e6);
        s.Cohesion2 = within(0, 20e6) + 0.0001L;
        SCOPED_TRACE(testing::Message() << "step " << step << " regime " << static_cast<int>(regime)
                                        << " set " << k);
        const Outcome cold = Cold(s, step);
        for (unsigned threads : {1u, 2u}) ExpectSame(cold, Warm(g, s, threads));
      }
    }
  }
}

// Faults of the parameters alone (before any orientation), of the
// orientation-free terms (at the first orientation), and of single
// orientations after thousands of poles were reported: with R = 0 and
// mu2 = -sqrt(1e-7) the plane's denominator is exactly zero on the last
// ring (a division by zero, or 0/0 when the numerator is zero too).
TEST(WarmSweep, FaultsAreTheColdSweepsAtTheSameOrientation) {
  struct Case {
    const char* name;
    double step;
    void (*change)(AnalysisState&);
    bool midSweep;
  };
  const auto zeroDenominator = [](AnalysisState& s) {
    s.ShapeFactorR = 0;
    s.Friction2 = -std::sqrt(0.0000001L);
    s.Cohesion2 = 1000000;
  };
  static void (*const zero)(AnalysisState&) = zeroDenominator;
  const Case cases[] = {
      {"rock strength overflows", kFineStep, [](AnalysisState& s) { s.Density = 1e4930L; }, false},
      {"plane numerator overflows", kFineStep, [](AnalysisState& s) { s.Friction2 = 1e4930L; }, false},
      {"square of R overflows", kCoarseStep, [](AnalysisState& s) { s.ShapeFactorR = 1e3000L; }, false},
      {"division by zero, coarse", kCoarseStep, [](AnalysisState& s) { zero(s); }, true},
      {"division by zero, step 0.5", 0.5, [](AnalysisState& s) { zero(s); }, true},
      // A sweep of 200 rings or more runs its later rings on a second
      // thread: the fault on the last ring comes after every pole of both
      // parts before it.
      {"division by zero, step 0.25", 0.25, [](AnalysisState& s) { zero(s); }, true},
      {"zero by zero, step 0.5", 0.5,
       [](AnalysisState& s) {
         zero(s);
         s.Cohesion2 = 0;
         s.PPF2 = 1;
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnalysisState s = Defaults(Regime::Normal);
    c.change(s);
    const Outcome cold = Cold(s, c.step);
    ASSERT_TRUE(cold.fault.has_value());
    EXPECT_EQ(!cold.poles.empty(), c.midSweep);
    const SweepGeometry g(c.step, Regime::Normal);
    for (unsigned threads : {1u, 2u}) ExpectSame(cold, Warm(g, s, threads));
  }
}

TEST(WarmSweep, RefusesAStateOfAnotherRegimeAndABadStep) {
  const SweepGeometry g(kCoarseStep, Regime::Normal);
  AnalysisState s = Defaults(Regime::Lateral);
  EXPECT_THROW(RunWarmSweep(g, s, static_cast<WarmSweepPoles*>(nullptr)), std::invalid_argument);
  for (const double bad : {0.0, -1.0, std::nan("")}) EXPECT_THROW(SweepGeometry(bad, Regime::Normal), std::invalid_argument);
}

}  // namespace
}  // namespace faldoran
