// The sampling loop: the counts, Dmax and gauge of every regime at both
// steps must come out exactly, and the reported poles must be consistent
// with the attitude of their planes.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <stdexcept>
#include <vector>

#include <tbb/task_arena.h>

#include "DefaultState.h"
#include "FloatFaults.h"
#include "AngleHelpers.h"
#include "Criteria.h"
#include "Sweep.h"

namespace faldoran {
namespace {

using test::Defaults;

struct CountCase {
  Regime regime;
  bool fine;
  long sampled;
  long reactivated;
  int gauge;
};

void PrintTo(const CountCase& c, std::ostream* os) {
  *os << "regime " << static_cast<int>(c.regime) << (c.fine ? " fine" : " coarse");
}

class SweepCounts : public ::testing::TestWithParam<CountCase> {};

TEST_P(SweepCounts, MatchTheReferenceFigures) {
  const CountCase c = GetParam();
  AnalysisState s = Defaults(c.regime);
  long reported = 0;
  const auto counts = SampleOrientations(s, SweepStep(c.fine), [&](const ReactivatedPole&) { ++reported; });
  EXPECT_EQ(counts.sampled, c.sampled);
  EXPECT_EQ(counts.reactivated, c.reactivated);
  EXPECT_EQ(reported, c.reactivated);
  EXPECT_EQ(GaugePercent(counts.reactivated, counts.sampled), c.gauge);
}

INSTANTIATE_TEST_SUITE_P(
    AllRegimesBothSteps, SweepCounts,
    ::testing::Values(CountCase{Regime::Normal, false, 5244, 2638, 50},
                      CountCase{Regime::Lateral, false, 5244, 1899, 36},
                      CountCase{Regime::Inverso, false, 5244, 803, 15},
                      CountCase{Regime::Normal, true, 128912, 65199, 51},
                      CountCase{Regime::Lateral, true, 128912, 46760, 36},
                      CountCase{Regime::Inverso, true, 128912, 19961, 15}));

TEST(Sweep, DefaultDmaxAndPolesAreConsistent) {
  AnalysisState s = Defaults(Regime::Normal);
  std::vector<ReactivatedPole> poles;
  const auto counts = SampleOrientations(s, kCoarseStep, [&](const ReactivatedPole& p) { poles.push_back(p); });
  EXPECT_NEAR(counts.dmax, 45.2785, 5e-5);
  double largest = 0;
  for (const auto& p : poles) {
    EXPECT_GT(p.margin, 0.0);
    EXPECT_EQ(p.azimuth, AngleSum(p.dipDirection, 180));
    EXPECT_EQ(p.plunge, 90 - p.dip);
    EXPECT_GE(p.dip, 0.0);
    EXPECT_LE(p.dip, 90.0);
    largest = std::max(largest, p.margin);
  }
  EXPECT_EQ(largest, counts.dmax);
  EXPECT_EQ(ShadeLevel(counts.dmax, counts.dmax), 0);
}

TEST(Sweep, FineStepLeavesOutTheRingOfVerticalPlanes) {
  // At 0.2 the running double sum passes 90 just above it, so no pole with
  // plunge 0 (a vertical plane) is reported; at 1.0 the ring 90 is sampled.
  AnalysisState s = Defaults(Regime::Normal);
  double minPlungeFine = 90, minPlungeCoarse = 90;
  SampleOrientations(s, kFineStep, [&](const ReactivatedPole& p) { minPlungeFine = std::min(minPlungeFine, p.plunge); });
  SampleOrientations(s, kCoarseStep, [&](const ReactivatedPole& p) { minPlungeCoarse = std::min(minPlungeCoarse, p.plunge); });
  EXPECT_GT(minPlungeFine, 0.1);
  EXPECT_LT(minPlungeCoarse, 1e-6);  // dip 90 less the 1e-8 rad shift
}

TEST(Sweep, NoRockStrengthReactivatesNothing) {
  AnalysisState s = Defaults(Regime::Normal);
  s.FrictionRock = 0;
  s.Cohesion1 = 0;
  bool called = false;
  const auto counts = SampleOrientations(s, kCoarseStep, [&](const ReactivatedPole&) { called = true; });
  EXPECT_FALSE(called);
  EXPECT_EQ(counts.sampled, 5244);
  EXPECT_EQ(counts.reactivated, 0);
  EXPECT_EQ(counts.dmax, -1000000.0);
  EXPECT_EQ(GaugePercent(0, counts.sampled), 0);
}

TEST(Sweep, ShadeLevelsRoundHalvesToEven) {
  const double dmax = 51.0;
  EXPECT_EQ(ShadeLevel(dmax, dmax), 0);
  EXPECT_EQ(ShadeLevel(dmax / 511, dmax), 255);  // below half a step: white
  EXPECT_EQ(ShadeLevel(dmax / 509, dmax), 254);
  EXPECT_EQ(ShadeLevel(dmax / 2, dmax), 127);     // 255 - Round(127.5), which is 128 (even)
  EXPECT_EQ(GreyColor(0), 0u);
  EXPECT_EQ(GreyColor(255), 0xFFFFFFu);
  EXPECT_EQ(GreyColor(128), 0x808080u);
  EXPECT_EQ(GaugePercent(1, 200), 0);   // 0.5 to even
  EXPECT_EQ(GaugePercent(3, 200), 2);   // 1.5 to even
}

TEST(Sweep, AbsurdParametersRaiseAFloatingPointFault) {
  AnalysisState s = Defaults(Regime::Normal);
  s.Depth = 1e4000L;  // rho g z overflows the extended range
  s.Density = 1e4000L;
  long reported = 0;
  try {
    SampleOrientations(s, kCoarseStep, [&](const ReactivatedPole&) { ++reported; });
    FAIL() << "no fault raised";
  } catch (const EFloatingPointFault& e) {
    EXPECT_FALSE(std::string(e.what()).empty());
  }
  EXPECT_EQ(reported, 0);
  // The flags were cleared: the next sound sweep runs normally.
  AnalysisState ok = Defaults(Regime::Normal);
  EXPECT_EQ(SampleOrientations(ok, kCoarseStep, nullptr).reactivated, 2638);
}

// The sweep on parameters alone gives the working values of its last
// orientation; a fault carries those of the orientation where it rose, and
// the run's state takes them. A fault in the intact rock's strength, before
// any orientation, carries none and leaves the state's working values.
TEST(Sweep, WorkingValuesComeBackWithTheResultAndWithTheFault) {
  const AnalysisParameters sound = Defaults(Regime::Normal);
  const SweepResult result = SampleOrientations(sound, kCoarseStep, nullptr);
  AnalysisState state = Defaults(Regime::Normal);
  SampleOrientations(state, kCoarseStep, nullptr);
  EXPECT_EQ(result.last.Cosines, state.Cosines);
  EXPECT_EQ(result.last.DeltaD, state.DeltaD);
  EXPECT_EQ(result.last.DiffRock, RockDifferentialStress(sound));
  EXPECT_NE(result.last.Cosines, (Vector3{0, 0, 0}));

  // R = 0 and mu2 = -sqrt(1e-7): the plane's denominator is zero on the
  // last ring, after many orientations.
  AnalysisParameters zero = sound;
  zero.ShapeFactorR = 0;
  zero.Friction2 = -std::sqrt(0.0000001L);
  zero.Cohesion2 = 1000000;
  try {
    SampleOrientations(zero, kCoarseStep, nullptr);
    FAIL() << "no fault raised";
  } catch (const EFloatingPointFault& e) {
    ASSERT_TRUE(e.Work().has_value());
    const OrientationWork& w = *e.Work();
    EXPECT_TRUE(std::isinf(w.DiffPlane)) << static_cast<double>(w.DiffPlane);
    const OrientationWork again = EvaluateCosines(zero, w.Cosines, RockDifferentialStress(zero));
    EXPECT_EQ(again.DiffPlane, w.DiffPlane);
    ClearFloatFaults();
    AnalysisState run = Defaults(Regime::Normal);
    run.Parameters() = zero;
    EXPECT_THROW(SampleOrientations(run, kCoarseStep, nullptr), EFloatingPointFault);
    EXPECT_EQ(run.Cosines, w.Cosines);
    EXPECT_EQ(run.DiffPlane, w.DiffPlane);
  }

  AnalysisState overflowing = state;
  overflowing.Density = 1e4000L;
  overflowing.Depth = 1e4000L;
  try {
    SampleOrientations(overflowing, kCoarseStep, nullptr);
    FAIL() << "no fault raised";
  } catch (const EFloatingPointFault& e) {
    EXPECT_FALSE(e.Work().has_value());
  }
  EXPECT_EQ(overflowing.Cosines, state.Cosines);
  EXPECT_EQ(overflowing.DeltaD, state.DeltaD);
}

// A sweep of many rings runs in blocks over the pool's threads, testing the
// fault flags once per ring and, without a sink, working out only the
// cosines the criteria need: the poles, counts and working values (and a
// fault with the poles before it) are the same on 1, 2 and 7 threads, with
// a sink and without.
TEST(Sweep, ThreadsAndSinksChangeNothing) {
  struct Outcome {
    std::vector<ReactivatedPole> poles;
    long sampled = 0;
    long reactivated = 0;
    double dmax = 0;
    Vector3 cosines{};
    Real deltaD = 0;
    bool fault = false;
  };
  const auto run = [](const AnalysisParameters& p, double step, int threads, bool sink) {
    Outcome o;
    tbb::task_arena arena(threads);
    arena.execute([&] {
      const PoleSink keep = [&o](const ReactivatedPole& pole) { o.poles.push_back(pole); };
      try {
        const SweepResult r = SampleOrientations(p, step, sink ? keep : PoleSink());
        o.sampled = r.counts.sampled;
        o.reactivated = r.counts.reactivated;
        o.dmax = r.counts.dmax;
        o.cosines = r.last.Cosines;
        o.deltaD = r.last.DeltaD;
      } catch (const EFloatingPointFault& e) {
        ClearFloatFaults();
        o.fault = true;
        o.cosines = e.Work()->Cosines;
        o.deltaD = e.Work()->DeltaD;
      }
    });
    return o;
  };
  AnalysisParameters zero = Defaults(Regime::Normal);
  zero.ShapeFactorR = 0;
  zero.Friction2 = -std::sqrt(0.0000001L);
  zero.Cohesion2 = 1000000;
  struct Case {
    const char* name;
    AnalysisParameters parameters;
    double step;
  };
  const Case cases[] = {
      {"normal, fine", Defaults(Regime::Normal), kFineStep},
      {"lateral, step 0.25", Defaults(Regime::Lateral), 0.25},
      {"inverse, fine", Defaults(Regime::Inverso), kFineStep},
      {"fault on the last ring, step 0.25", zero, 0.25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome one = run(c.parameters, c.step, 1, true);
    EXPECT_GT(one.poles.size(), 10000u);
    EXPECT_EQ(one.fault, c.parameters.Friction2 < 0);
    for (const int threads : {1, 2, 7}) {
      for (const bool sink : {true, false}) {
        SCOPED_TRACE(testing::Message() << threads << " threads, sink " << sink);
        const Outcome o = run(c.parameters, c.step, threads, sink);
        EXPECT_EQ(o.fault, one.fault);
        EXPECT_EQ(o.sampled, one.sampled);
        EXPECT_EQ(o.reactivated, one.reactivated);
        EXPECT_EQ(o.dmax, one.dmax);
        EXPECT_EQ(o.cosines, one.cosines);
        EXPECT_EQ(o.deltaD, one.deltaD);
        if (!sink) continue;
        ASSERT_EQ(o.poles.size(), one.poles.size());
        for (std::size_t i = 0; i < o.poles.size(); ++i) {
          const ReactivatedPole& a = o.poles[i];
          const ReactivatedPole& b = one.poles[i];
          ASSERT_TRUE(a.azimuth == b.azimuth && a.plunge == b.plunge && a.dipDirection == b.dipDirection &&
                      a.dip == b.dip && a.margin == b.margin)
              << "pole " << i;
        }
      }
    }
  }
}

TEST(Sweep, RejectsStepsThatCannotEnd) {
  AnalysisState s = Defaults(Regime::Normal);
  for (double step : {0.0, -1.0, double(NAN), double(INFINITY)})
    EXPECT_THROW(SampleOrientations(s, step, nullptr), std::invalid_argument) << step;
}

}  // namespace
}  // namespace faldoran

namespace faldoran {
namespace {

TEST(FloatingPointEnvironment, StartsWithRoundToNearestAndNoFlags) {
  std::fesetround(FE_UPWARD);
  volatile double tiny = 1e-300;
  volatile double r = tiny * tiny;  // raises underflow and inexact
  (void)r;
  SetFloatingPointEnvironment();
  EXPECT_EQ(std::fegetround(), FE_TONEAREST);
  EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
  // Extended precision really is in use: 1 + 2^-63 is distinct from 1.
  volatile Real one = 1;
  volatile Real eps = std::ldexp(1.0L, -63);
  EXPECT_NE(one + eps, one);
}

}  // namespace
}  // namespace faldoran
