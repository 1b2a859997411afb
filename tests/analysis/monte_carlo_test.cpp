// Monte Carlo runs: no spread gives the single sweep exactly, a seed gives
// the same result whatever the threads, draws stay in range, quantiles
// follow their stated definition.
#include <gtest/gtest.h>

#include <Eigen/Geometry>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "DefaultState.h"
#include "MonteCarlo.h"
#include "StressState.h"
#include "SyntheticFaults.h"

namespace faldoran {
namespace {

using test::Defaults;

// Five unit poles with the third component vertical: a horizontal plane, a vertical one and three
// inclined ones. Every pole must have length 1, as 0.48, 0.6 and 0.64 do.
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
    // A spread of 0 makes every draw equal the base value, for both shapes, so all five samples
    // repeat the same sweep.
    input.spreads = {{"Friction2", &AnalysisState::Friction2, SpreadShape::Normal, 0},
                     {"Depth", &AnalysisState::Depth, SpreadShape::Uniform, 0}};
    const StudyPlanes planes = SomePlanes();
    const MonteCarloResult r = RunMonteCarlo(base, input, &planes);
    std::vector<std::uint8_t> flags;
    // The flags come in the order of the sweep's orientations, and the probabilities must use the
    // same order and the same 1 degree step to be compared index by index.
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
      // All samples give the same critical value, so every quantile must return it exactly,
      // without rounding from the interpolation.
      EXPECT_EQ(r.planes[p].dpf.p05, v.criticalDpf);
      EXPECT_EQ(r.planes[p].dpf.p50, v.criticalDpf);
      EXPECT_EQ(r.planes[p].dpf.p95, v.criticalDpf);
    }
    // One count for each spread, in the order of input.spreads.
    EXPECT_EQ(r.clampedDraws, (std::vector<long>{0, 0}));
  }
}

// Floating-point sums depend on the order of addition, so a mean gathered as the threads finish
// could differ in its last bits. The exact comparisons below demand an order that does not depend
// on the threads.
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
  // Counts the orientations that slip in some samples but not in all. Without any, the equality
  // checks above would hold even if the spreads were ignored.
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
    const AnalysisParameters s = SampleParameters(base, input, i, &flags);
    EXPECT_GE(s.PPF2, 0);
    EXPECT_LE(s.PPF2, 1);
    // A draw outside the range is moved onto the nearer bound, so a value of exactly 0 or 1 marks
    // a clamped draw.
    EXPECT_EQ(flags[0], s.PPF2 == 0 || s.PPF2 == 1);
    EXPECT_FALSE(flags[1]);  // 10 km +- 1 km stays inside 0..30 km
    clamped += flags[0];
    // Sample i depends on the input and its index, not on earlier calls; this is what lets threads
    // take the samples in any order.
    const AnalysisParameters again = SampleParameters(base, input, i);
    EXPECT_EQ(again.PPF2, s.PPF2);
    EXPECT_EQ(again.Depth, s.Depth);
  }
  // A uniform draw over 0.4 +- 2 lands outside 0..1 three times in four.
  EXPECT_GT(clamped, 100);
  // About 150 of the 200 draws are expected to be clamped, with a standard deviation near 6, so
  // both limits leave wide room.
  EXPECT_LT(clamped, 200);
  EXPECT_NE(SampleParameters(base, input, 0).Depth, SampleParameters(base, input, 1).Depth);
}

TEST(MonteCarlo, RefusesBadInput) {
  const AnalysisState base = Defaults();
  struct Case {
    long samples;
    ParameterSpread spread;
    // A fragment to be found in the Spanish message. For a bad spread it includes the parameter's
    // name, so the user learns which entry to correct.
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
      // Reached only when nothing was thrown. The failure is recorded without leaving the loop, so
      // the remaining cases still run.
      ADD_FAILURE() << c.message;
    } catch (const EMonteCarloInput& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  MonteCarloInput twice;
  twice.samples = 10;
  // Each entry is valid alone. The repeated parameter is the fault, even though the two shapes
  // differ.
  twice.spreads = {{"PPF2", &AnalysisState::PPF2, SpreadShape::Normal, 0.1L},
                   {"PPF2", &AnalysisState::PPF2, SpreadShape::Uniform, 0.1L}};
  EXPECT_THROW(RunMonteCarlo(base, twice, nullptr), EMonteCarloInput);
  AnalysisState outside = base;
  // The base value itself lies beyond the 30 km limit. That is refused at the start, where
  // clamping would have moved nearly every draw onto the bound.
  outside.Depth = 40000;
  MonteCarloInput depth;
  depth.samples = 10;
  depth.spreads = {{"Depth", &AnalysisState::Depth, SpreadShape::Normal, 100}};
  EXPECT_THROW(RunMonteCarlo(outside, depth, nullptr), EMonteCarloInput);
}

// ------------------------------------------ the inversion's uncertainty

// Measured planes every 10 degrees of dip and 30 of dip direction.
StudyPlanes PlaneGrid() {
  StudyPlanes planes;
  // Nine dips from 5 to 85 times twelve directions give 108 planes. The horizontal and vertical
  // dips, where the attitude is degenerate, are left out.
  for (int dip = 5; dip < 90; dip += 10)
    for (int dd = 0; dd < 360; dd += 30) planes.poles.push_back(PoleVector(PlaneAttitude{double(dd), double(dip)}));
  return planes;
}

// The inversion of synthetic faults of a tilted normal-regime tensor
// (sigma1 20 degrees off the vertical, R 0.4), with its bootstrap.
struct SyntheticInversion {
  InversionResult result;
  BootstrapResult bootstrap;
};
SyntheticInversion InvertSynthetic(int faults, double noise) {
  // AngleAxisd expects a unit axis, hence the normalization. The axis is horizontal, so the turn
  // tilts the vertical sigma1 by the full 20 degrees.
  const Eigen::Matrix3d turn = Eigen::AngleAxisd(20 * M_PI / 180, Eigen::Vector3d(1, 1, 0).normalized()).toRotationMatrix();
  Eigen::Matrix3d q;
  q.col(0) = turn * Eigen::Vector3d(0, 0, 1);
  q.col(1) = turn * Eigen::Vector3d(1, 0, 0);
  // The columns are the directions of sigma1, sigma2 and sigma3. Taking the third as the cross
  // product of the others keeps q a proper rotation, right-handed and orthonormal.
  q.col(2) = q.col(0).cross(q.col(1));
  const auto set = test::SyntheticFaults(test::FitOf(q, 0.4), faults, noise, 5);
  SyntheticInversion v;
  v.result = InvertStress(set);
  BootstrapOptions options;
  options.resamples = 100;
  // The resampling needs the finished inversion as well as the faults, so InvertStress has to run
  // first.
  v.bootstrap = BootstrapStress(set, v.result, options);
  return v;
}

// How far the planes' probabilities are from certainty: the mean of
// min(p, 1 - p) over the planes (0 when each is 0 or 1, 0.5 at most).
double Uncertainty(const MonteCarloResult& r) {
  double sum = 0;
  for (const PlaneUncertainty& u : r.planes) sum += std::min(u.probability, 1 - u.probability);
  // The result must hold at least one plane: 0 / 0 would give NaN, and every comparison with it
  // would fail.
  return sum / static_cast<double>(r.planes.size());
}

// One fit for every sample: each plane's probability is exactly 0 or 1,
// as the plane's classification under the turned failure state says, and
// the sweep is the one of the fit's regime and R.
TEST(MonteCarlo, OneInvertedStressClassifiesThePlanesAsTheTurnedFailureState) {
  const SyntheticInversion v = InvertSynthetic(60, 2);
  const StressState turned = StressAtRockFailureAlong(Defaults(), v.result.fit);
  // The parameters come from the turned state, not from Defaults(), so that they carry the regime
  // and R of the fit. The single sweep compared at the end relies on this.
  const AnalysisParameters base = *turned.analysis;
  MonteCarloInput input;
  input.samples = 3;
  // With one fit and no spreads the three samples are identical, which leaves only 0 and 1 as
  // possible probabilities.
  input.stressFits = {v.result.fit};
  const StudyPlanes planes = PlaneGrid();
  const MonteCarloResult r = RunMonteCarlo(base, input, &planes);
  const PlaneClassifier classifier(turned, PlaneStrengthOf(base));
  long reactivated = 0;
  for (std::size_t p = 0; p < planes.poles.size(); ++p) {
    const PlaneValues expected = classifier.ClassifyPole(planes.poles[p]);
    EXPECT_EQ(r.planes[p].probability, expected.reactivated ? 1.0 : 0.0) << p;
    EXPECT_EQ(r.planes[p].dpf.p50, expected.criticalDpf) << p;
    reactivated += expected.reactivated;
  }
  // Planes of both kinds must be present; if all slipped or none did, the comparisons above would
  // prove little about the turned axes.
  EXPECT_GT(reactivated, 0);
  EXPECT_LT(reactivated, static_cast<long>(planes.poles.size()));
  std::vector<std::uint8_t> flags;
  EXPECT_EQ(r.gaugeMean, RunOneSweep(base, 1.0, &flags).gauge);
  EXPECT_EQ(r.otherRegime, 0);
}

// The bootstrap's fits as the samples' stresses: a tight fault set leaves
// the planes nearly certain, a loose one spreads them; one or two threads
// give the same result.
TEST(MonteCarlo, BootstrapFitsCarryTheInversionsUncertaintyToThePlanes) {
  const StudyPlanes planes = PlaneGrid();
  double shares[2] = {0, 0};
  int k = 0;
  // The tight set comes first: shares[0] and shares[1] are filled in this order, and the checks
  // after the loop depend on it.
  for (const auto& [faults, noise] : {std::pair{200, 1.0}, std::pair{10, 25.0}}) {
    const SyntheticInversion v = InvertSynthetic(faults, noise);
    const AnalysisParameters base = *StressAtRockFailureAlong(Defaults(), v.result.fit).analysis;
    MonteCarloInput input;
    input.samples = 100;
    // Only the stress varies between samples, since no parameter spreads are given. Any
    // uncertainty of the planes therefore comes from the bootstrap's fits.
    input.stressFits = v.bootstrap.fits;
    RunControl one, two;
    one.threads = 1;
    two.threads = 2;
    const MonteCarloResult a = RunMonteCarlo(base, input, &planes, one);
    const MonteCarloResult b = RunMonteCarlo(base, input, &planes, two);
    EXPECT_EQ(a.probability, b.probability);
    EXPECT_EQ(a.gaugeMean, b.gaugeMean);
    EXPECT_EQ(a.otherRegime, b.otherRegime);
    for (std::size_t p = 0; p < a.planes.size(); ++p) {
      EXPECT_EQ(a.planes[p].probability, b.planes[p].probability) << p;
      EXPECT_EQ(a.planes[p].dpf.p05, b.planes[p].dpf.p05) << p;
    }
    shares[k++] = Uncertainty(a);
    std::printf("%d faults, %.0f degrees of noise: mean min(p, 1 - p) %.4f, %ld samples in another regime\n",
                faults, noise, Uncertainty(a), a.otherRegime);
  }
  EXPECT_LT(shares[0], 0.03);            // tight: nearly every plane certain
  EXPECT_GT(shares[1], 3 * shares[0]);   // loose: the fits' spread reaches many more planes
}

TEST(MonteCarlo, InversionFitsRefuseAnRSpreadAFixedStressAndBadFits) {
  const SyntheticInversion v = InvertSynthetic(30, 2);
  const AnalysisParameters base = *StressAtRockFailureAlong(Defaults(), v.result.fit).analysis;
  MonteCarloInput input;
  input.samples = 4;
  input.stressFits = {v.result.fit};
  // Each fit brings its own R, so a spread of ShapeFactorR would set the same quantity a second
  // time.
  input.spreads = {{"ShapeFactorR", &AnalysisState::ShapeFactorR, SpreadShape::Normal, 0.1L}};
  EXPECT_THROW(RunMonteCarlo(base, input, nullptr), EMonteCarloInput);
  // Cleared so that the next refusal can come only from the fixed stress, which contradicts a
  // stress that changes with each sample.
  input.spreads.clear();
  StudyPlanes fixed = PlaneGrid();
  fixed.fixedStress = StressAtRockFailure(base);
  EXPECT_THROW(RunMonteCarlo(base, input, &fixed), EMonteCarloInput);
  StressFit bad = v.result.fit;
  bad.ratio = 1.5;
  // The bad fit stands second, behind a good one, so checking only the first entry would let it
  // through.
  input.stressFits = {v.result.fit, bad};
  try {
    RunMonteCarlo(base, input, nullptr);
    ADD_FAILURE() << "a bad fit was taken";
  } catch (const EMonteCarloInput& e) {
    EXPECT_EQ(std::string(e.what()), "un tensor de la inversión no sirve: el cociente de esfuerzos R debe estar entre 0 y 1");
  }
}

// The position is h = p * (n - 1) in the sorted values. For ten values and p = 0.95, h = 8.55,
// which lies 0.55 of the way from 9 to 10 and gives 9.55. Between two equal infinities the usual
// interpolation would compute inf - inf, a NaN, yet the result must be that infinity.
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
  // A NaN has no place in a sorted order, so one among the values makes the whole quantile NaN.
  EXPECT_TRUE(std::isnan(Quantile({1, std::nan(""), 3}, 0.5)));
}

}  // namespace
}  // namespace faldoran
