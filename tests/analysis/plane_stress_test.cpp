// The stress on measured planes in each stress source, against values worked
// by hand: a plane normal to each principal axis and one at 45 degrees
// between sigma1 and sigma3; the criteria's margin of the analysis stress
// against the sweep's, and its agreement with the critical pore pressure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "Criteria.h"
#include "DefaultState.h"
#include "PlaneStress.h"
#include "PoleAttitude.h"

namespace faldoran {
namespace {

using test::Defaults;

// Hand values for sigma1 = 100, sigma2 = 80, sigma3 = 50, Pp = 40 (MPa),
// mu = 0.6, C = 0: sigma1' = 60, sigma3' = 10, Ts,max = 50 / (2 sqrt(600)).
struct Expected {
  const char* what;
  Vector3 pole;  // north, east, down
  double sigmaN, tau, dilation;
};
const double kTsMax = 50 / (2 * std::sqrt(600.0));

void ExpectHandValues(const PlaneClassifier& c, const Expected& e) {
  SCOPED_TRACE(e.what);
  const PlaneValues v = c.ClassifyPole(e.pole);
  EXPECT_NEAR(v.sigmaN, e.sigmaN, 1e-12);
  EXPECT_NEAR(v.tau, e.tau, 1e-12);
  EXPECT_NEAR(v.slipTendency, e.tau / e.sigmaN, 1e-14);
  EXPECT_NEAR(v.slipTendencyNorm, e.tau / e.sigmaN / kTsMax, 1e-14);
  EXPECT_NEAR(v.dilationTendency, e.dilation, 1e-14);
  EXPECT_NEAR(v.criticalDpf, e.sigmaN - e.tau / 0.6, 1e-12);
  EXPECT_EQ(v.reactivated, e.sigmaN - e.tau / 0.6 <= 0);
  EXPECT_FALSE(v.margin);
}

const double h = std::sqrt(0.5);

TEST(PlaneStress, MagnitudesInTheNormalRegime) {
  // Sv = 100 is sigma1 (down); SHmax = 80 sigma2 at azimuth 30; Shmin = 50
  // sigma3 at azimuth 120.
  const StressState s = StressFromMagnitudes(100, 80, 50, 40, 30);
  const PlaneClassifier c(s, {0.6L, 0});
  EXPECT_NEAR(c.MaxSlipTendency(), kTsMax, 1e-15);
  const double c30 = std::cos(M_PI / 6), s30 = 0.5;
  const Expected rows[] = {
      {"horizontal plane, pole along sigma1", {0, 0, 1}, 60, 0, 0},
      {"vertical plane, pole along SHmax", {c30, s30, 0}, 40, 0, 0.4},
      {"vertical plane, pole along Shmin", {-s30, c30, 0}, 10, 0, 1},
      {"45 degrees between sigma1 and sigma3", {-s30 * h, c30 * h, h}, 35, 25, 0.5},
  };
  for (const auto& e : rows) ExpectHandValues(c, e);
  // The same through attitudes: the plane dipping 45 toward 300 has its pole
  // plunging 45 toward 120 (Shmin).
  const PlaneValues v = c.Classify({300, 45});
  EXPECT_NEAR(v.sigmaN, 35, 1e-12);
  EXPECT_NEAR(v.tau, 25, 1e-12);
  EXPECT_NEAR(v.criticalDpf, 35 - 25 / 0.6, 1e-12);
  EXPECT_TRUE(v.reactivated);
}

TEST(PlaneStress, MagnitudesGiveTheRegimeByTheirOrder) {
  const struct {
    double sv, shmax, shmin;
    int vertical;  // which principal stress is vertical
  } rows[] = {{100, 80, 50, 0}, {80, 100, 50, 1}, {50, 100, 80, 2}, {80, 80, 50, 0}, {80, 100, 80, 1}};
  for (const auto& r : rows) {
    const StressState s = StressFromMagnitudes(r.sv, r.shmax, r.shmin, 0, 0);
    EXPECT_EQ(s.axes[static_cast<std::size_t>(r.vertical)], (Vector3{0, 0, 1})) << r.sv << " " << r.shmax;
    EXPECT_EQ(static_cast<double>(s.principal[static_cast<std::size_t>(r.vertical)]), r.sv);
    EXPECT_TRUE(s.principal[0] >= s.principal[1] && s.principal[1] >= s.principal[2]);
  }
  EXPECT_THROW(StressFromMagnitudes(100, 50, 80, 0, 0), EStressInput);  // SHmax < Shmin
  EXPECT_THROW(StressFromMagnitudes(NAN, 80, 50, 0, 0), EStressInput);
  EXPECT_THROW(StressFromMagnitudes(100, 80, 50, INFINITY, 0), EStressInput);
  EXPECT_THROW(StressFromMagnitudes(100, 80, 50, 0, NAN), EStressInput);
}

TEST(PlaneStress, TiltedPrincipalAxes) {
  // sigma1 plunges 30 toward north, sigma2 60 toward south; sigma3 = S1 x S2
  // is horizontal east-west.
  std::array<std::optional<LineAttitude>, 3> axes{LineAttitude{0, 30}, LineAttitude{180, 60}, std::nullopt};
  const StressState s = StressFromPrincipal(100, 80, 50, 40, axes);
  EXPECT_NEAR(static_cast<double>(std::fabs(s.axes[2][1])), 1, 1e-15);
  const PlaneClassifier c(s, {0.6L, 0});
  const double c30 = std::cos(M_PI / 6), s30 = 0.5;
  const Vector3 s1{c30, 0, s30};
  const Vector3 s3{0, 1, 0};
  const Expected rows[] = {
      {"pole along sigma1", s1, 60, 0, 0},
      {"pole along sigma2", {-s30, 0, c30}, 40, 0, 0.4},
      {"pole along sigma3", s3, 10, 0, 1},
      {"45 degrees between sigma1 and sigma3",
       {static_cast<double>(h * s1[0]), h, static_cast<double>(h * s1[2])}, 35, 25, 0.5},
  };
  for (const auto& e : rows) ExpectHandValues(c, e);
  // The plane whose pole is sigma1 dips 60 toward 180.
  EXPECT_NEAR(c.Classify({180, 60}).sigmaN, 60, 1e-12);
  // Any two axes will do; the third by the right-hand rule.
  const StressState t = StressFromPrincipal(100, 80, 50, 40, {std::nullopt, LineAttitude{180, 60}, LineAttitude{90, 0}});
  EXPECT_NEAR(PlaneClassifier(t, {0.6L, 0}).Classify({180, 60}).sigmaN, 60, 1e-12);
}

TEST(PlaneStress, RefusesBadPrincipalInput) {
  using Axes = std::array<std::optional<LineAttitude>, 3>;
  const Axes good{LineAttitude{0, 30}, LineAttitude{180, 60}, std::nullopt};
  EXPECT_NO_THROW(StressFromPrincipal(100, 80, 50, 0, {LineAttitude{0, 30}, LineAttitude{180, 60.4}, std::nullopt}));
  EXPECT_THROW(StressFromPrincipal(100, 80, 50, 0, {LineAttitude{0, 30}, LineAttitude{180, 59}, std::nullopt}),
               EStressInput);  // 91 degrees apart
  EXPECT_THROW(StressFromPrincipal(100, 80, 50, 0, {LineAttitude{0, 30}, std::nullopt, std::nullopt}), EStressInput);
  EXPECT_THROW(StressFromPrincipal(100, 80, 50, 0, {LineAttitude{0, 0}, LineAttitude{90, 0}, LineAttitude{0, 90}}),
               EStressInput);
  EXPECT_THROW(StressFromPrincipal(80, 100, 50, 0, good), EStressInput);  // out of order
  EXPECT_THROW(StressFromPrincipal(100, 80, NAN, 0, good), EStressInput);
  EXPECT_THROW(StressFromPrincipal(100, 80, 50, 0, {LineAttitude{NAN, 30}, LineAttitude{180, 60}, std::nullopt}),
               EStressInput);
  EXPECT_THROW(StressFromPrincipal(100, 80, 50, 0, {LineAttitude{0, -30}, LineAttitude{180, 60}, std::nullopt}),
               EStressInput);
  const StressState s = StressFromMagnitudes(100, 80, 50, 0, 0);
  EXPECT_THROW(PlaneClassifier(s, {-0.1L, 0}), EStressInput);
  EXPECT_THROW(PlaneClassifier(s, {NAN, 0}), EStressInput);
  EXPECT_THROW(PlaneClassifier(s, {0.6L, INFINITY}), EStressInput);
}

TEST(PlaneStress, LargestSlipTendencyInClosedFormBoundsASearch) {
  std::array<std::optional<LineAttitude>, 3> axes{LineAttitude{40, 25}, std::nullopt, LineAttitude{220, 65}};
  const PlaneClassifier c(StressFromPrincipal(120, 70, 45, 20, axes), {0.6L, 0});
  double best = 0;
  for (double dd = 0; dd < 360; dd += 0.25)
    for (double dip = 0; dip <= 90; dip += 0.25) best = std::max(best, c.Classify({dd, dip}).slipTendency);
  EXPECT_GE(c.MaxSlipTendency(), best);
  EXPECT_NEAR(c.MaxSlipTendency(), best, 1e-4 * best);
  EXPECT_NEAR(c.MaxSlipTendency(), 75 / (2 * std::sqrt(100.0 * 25)), 1e-15);
}

TEST(PlaneStress, DegenerateStressesGiveNoFault) {
  const double inf = std::numeric_limits<double>::infinity();
  // Isotropic: no shear anywhere, tendencies undefined.
  const PlaneValues iso = PlaneClassifier(StressFromMagnitudes(50, 50, 50, 10, 0), {0.6L, 0}).Classify({10, 20});
  EXPECT_EQ(iso.tau, 0);
  EXPECT_EQ(iso.slipTendency, 0);
  EXPECT_TRUE(std::isnan(iso.slipTendencyNorm));
  EXPECT_TRUE(std::isnan(iso.dilationTendency));
  EXPECT_NEAR(iso.criticalDpf, 40, 1e-12);
  // sigma3' <= 0: the largest slip tendency is unbounded; an open plane's
  // slip tendency is empty.
  const PlaneClassifier open(StressFromMagnitudes(100, 80, 50, 60, 0), {0.6L, 0});
  EXPECT_TRUE(std::isnan(open.MaxSlipTendency()));
  EXPECT_TRUE(std::isnan(open.ClassifyPole({0, 1, 0}).slipTendency));
  // mu = 0: only the cohesion holds the plane, whatever the pore pressure.
  const PlaneClassifier frictionless(StressFromMagnitudes(100, 80, 50, 40, 0), {0, 20});
  EXPECT_EQ(frictionless.ClassifyPole({0, -h, h}).criticalDpf, -inf);  // tau 25 >= 20
  EXPECT_EQ(frictionless.ClassifyPole({0, 0, 1}).criticalDpf, inf);    // tau 0 < 20
  EXPECT_TRUE(frictionless.ClassifyPole({0, -h, h}).reactivated);
}

// One rule for the slip tendency: empty (NaN) wherever sigma_n' <= 0, be
// the ratio negative, infinite or 0/0; the dilation tendency and dPf stay.
TEST(PlaneStress, SlipTendencyIsEmptyWhereTheEffectiveNormalStressIsNotPositive) {
  const Real d = std::sqrt(0.5L);  // 45 degrees from sigma1 and sigma3
  struct Case {
    const char* name;
    double pp;
    Vector3 pole;
    bool empty;
    double dilation;
  } cases[] = {
      {"sigma_n' > 0", 40, {0, d, d}, false, 0.5},
      {"sigma_n' < 0 with shear", 80, {0, d, d}, true, 0.5},
      {"sigma_n' = 0 without shear (0/0)", 50, {0, 1, 0}, true, 1},
      {"sigma_n' < 0 without shear", 60, {0, 1, 0}, true, 1},
      {"sigma_n' = 0 on sigma1's plane", 100, {0, 0, 1}, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlaneValues v = PlaneClassifier(StressFromMagnitudes(100, 80, 50, c.pp, 0), {0.6L, 0}).ClassifyPole(c.pole);
    EXPECT_EQ(v.sigmaN <= 0, c.empty) << v.sigmaN;
    EXPECT_EQ(std::isnan(v.slipTendency), c.empty) << v.slipTendency;
    EXPECT_EQ(std::isnan(v.slipTendencyNorm), c.empty || c.pp >= 50) << v.slipTendencyNorm;
    if (!c.empty) {
      EXPECT_NEAR(v.slipTendency, 25.0 / 35.0, 1e-12);
    }
    EXPECT_NEAR(v.dilationTendency, c.dilation, 1e-12);
    EXPECT_FALSE(std::isnan(v.criticalDpf));
  }
}

TEST(PlaneStress, AnalysisStressAtRockFailure) {
  // Default parameters, normal regime: sigma_v = 259.7, Delta = DiffRock,
  // sigma3 = sigma_v - Delta, sigma2 = sigma3 + Delta / 2, Pp = 0.4 sigma_v.
  const AnalysisState a = Defaults(Regime::Normal);
  const double delta = static_cast<double>(RockDifferentialStress(a)) * 1e-6;
  EXPECT_NEAR(delta, 151.16377214, 1e-8);
  const StressState s = StressAtRockFailure(a);
  const double sv = 259.7, pp = 0.4 * sv;
  EXPECT_NEAR(static_cast<double>(s.principal[0]), sv, 1e-12);
  EXPECT_NEAR(static_cast<double>(s.principal[1]), sv - delta / 2, 1e-12);
  EXPECT_NEAR(static_cast<double>(s.principal[2]), sv - delta, 1e-12);
  EXPECT_NEAR(static_cast<double>(s.porePressure), pp, 1e-12);
  const PlaneClassifier c(s, PlaneStrengthOf(a));
  // With SHmax at 0 the normal regime's net is geographic: sigma2 north,
  // sigma3 east.
  const PlaneValues horizontal = c.Classify({0, 0});
  EXPECT_NEAR(horizontal.sigmaN, sv - pp, 1e-12);
  EXPECT_NEAR(horizontal.tau, 0, 1e-12);
  const PlaneValues northPole = c.ClassifyPole({1, 0, 0});
  EXPECT_NEAR(northPole.sigmaN, sv - delta / 2 - pp, 1e-12);
  EXPECT_NEAR(northPole.dilationTendency, 0.5, 1e-12);
  const PlaneValues eastPole = c.ClassifyPole({0, 1, 0});
  EXPECT_NEAR(eastPole.sigmaN, sv - delta - pp, 1e-12);
  EXPECT_NEAR(eastPole.tau, 0, 1e-12);
  EXPECT_NEAR(eastPole.dilationTendency, 1, 1e-12);
  // 45 degrees between sigma1 and sigma3: tau is half the differential stress.
  EXPECT_NEAR(c.ClassifyPole({0, h, h}).tau, delta / 2, 1e-12);
  // The criteria's margin of the horizontal plane, as the sweep's first sample.
  AnalysisState sweep = a;
  EvaluateOrientation(sweep, 0, 0);
  ASSERT_TRUE(horizontal.margin);
  EXPECT_DOUBLE_EQ(*horizontal.margin, static_cast<double>(sweep.DeltaD));
  EXPECT_FALSE(horizontal.reactivated);
  // SHmax at 90: sigma2 points east.
  AnalysisState turned = a;
  turned.ShmaxAzimuth = 90;
  EXPECT_NEAR(PlaneClassifier(StressAtRockFailure(turned), PlaneStrengthOf(a)).ClassifyPole({0, 1, 0}).dilationTendency,
              0.5, 1e-12);
  // Lateral regime: sigma1 = SHmax, which the net shows east, points north
  // for SHmax at 0.
  AnalysisState lateral = Defaults(Regime::Lateral);
  EXPECT_NEAR(PlaneClassifier(StressAtRockFailure(lateral), PlaneStrengthOf(a)).ClassifyPole({1, 0, 0}).dilationTendency,
              0, 1e-12);
  AnalysisState bad = a;
  bad.ShmaxAzimuth = NAN;
  EXPECT_THROW(StressAtRockFailure(bad), EStressInput);
  bad = a;
  bad.VerticalAxis = {0, 0, 0};
  EXPECT_THROW(StressAtRockFailure(bad), EStressInput);
}

// A plane's own friction coefficient replaces Friction2 for that plane: its
// values are those of an analysis whose Friction2 is that coefficient (the
// same stress, since DiffRock does not depend on it), and its re-activation
// turns where the coefficient moves its slip line across the stress.
TEST(PlaneStress, APlanesOwnFrictionTakesThePlaceOfFriction2) {
  const AnalysisState a = Defaults(Regime::Normal);
  const PlaneClassifier c(StressAtRockFailure(a), PlaneStrengthOf(a));
  struct Case {
    PlaneAttitude plane;  // dip direction, dip (degrees); sigma3 points east
    double friction;
    bool reactivatedByFriction2, reactivatedByOwn;
  };
  const Case cases[] = {
      {{90, 60}, 0.6, true, true},    // the same coefficient: the same plane
      {{90, 45}, 1.0, true, false},   // well oriented, but held by a high friction
      {{90, 60}, 1.0, true, true},
      {{90, 25}, 0.6, false, false},
      {{90, 25}, 0.2, false, true},   // poorly oriented, slips on a weak coating
      {{0, 0}, 0.2, false, false},    // no shear on a principal plane
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.plane.dipDirection) + "/" + std::to_string(k.plane.dip) + " mu " +
                 std::to_string(k.friction));
    const Vector3 pole = PoleVector(k.plane);
    AnalysisState own = a;
    own.Friction2 = k.friction;
    const PlaneValues expected = PlaneClassifier(StressAtRockFailure(own), PlaneStrengthOf(own)).ClassifyPole(pole);
    const PlaneValues v = c.ClassifyPole(pole, std::optional<double>(k.friction));
    EXPECT_EQ(v.sigmaN, expected.sigmaN);
    EXPECT_EQ(v.tau, expected.tau);
    EXPECT_EQ(v.criticalDpf, expected.criticalDpf);
    ASSERT_TRUE(v.margin && expected.margin);
    EXPECT_EQ(*v.margin, *expected.margin);
    EXPECT_EQ(v.reactivated, k.reactivatedByOwn);
    EXPECT_EQ(c.ClassifyPole(pole).reactivated, k.reactivatedByFriction2);
    // No coefficient of its own: Friction2's values.
    const PlaneValues none = c.ClassifyPole(pole, std::optional<double>());
    EXPECT_EQ(none.criticalDpf, c.ClassifyPole(pole).criticalDpf);
    EXPECT_EQ(*none.margin, *c.ClassifyPole(pole).margin);
  }
  // A measured stress has no margin: dPf = sigma_n' - tau / mu with the plane's mu.
  const PlaneClassifier measured(StressFromMagnitudes(100, 80, 50, 40, 0), {0.6L, 0});
  const PlaneValues at45 = measured.ClassifyPole({0, h, h}, std::optional<double>(0.3));
  EXPECT_NEAR(at45.criticalDpf, at45.sigmaN - at45.tau / 0.3, 1e-12);
  EXPECT_EQ(at45.reactivated, at45.criticalDpf <= 0);
  for (const double bad : {-0.1, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
    EXPECT_THROW(c.ClassifyPole({0, h, h}, std::optional<double>(bad)), EStressInput);
}

// Over a whole coarse sweep of every regime: the classifier's margin for the
// sweep's pole equals the sweep's, and "re-activated" (margin > 0) agrees
// with dPf <= 0 wherever the margin is not within kBand of 0 (the criteria
// add 1e-7 under the root of the shear factor, which moves the slip limit
// slightly for planes near a principal plane).
TEST(PlaneStress, MarginAndCriticalPorePressureAgreeOverASweep) {
  constexpr double kBand = 1e-3;  // MPa
  for (Regime regime : {Regime::Normal, Regime::Lateral, Regime::Inverso}) {
    SCOPED_TRACE(RegimeText(regime));
    AnalysisState a = Defaults(regime);
    a.ShmaxAzimuth = NetShmaxAzimuth(regime);  // the net's frame is then geographic
    const PlaneClassifier c(StressAtRockFailure(a), PlaneStrengthOf(a));
    const NetAxes net = NetAxesFor(regime);
    long compared = 0, reactivated = 0, disagreements = 0;
    for (int theta = 0; theta <= 90; ++theta) {
      for (int phi = 0; phi <= 90; ++phi) {
        EvaluateOrientation(a, theta, phi);
        Vector3 pole;
        pole[0] = a.Cosines[static_cast<std::size_t>(net.north)];
        pole[1] = a.Cosines[static_cast<std::size_t>(net.east)];
        pole[2] = a.Cosines[static_cast<std::size_t>(net.vertical)];
        const PlaneValues v = c.ClassifyPole(pole);
        ASSERT_TRUE(v.margin);
        EXPECT_DOUBLE_EQ(*v.margin, static_cast<double>(a.DeltaD)) << theta << " " << phi;
        EXPECT_EQ(v.reactivated, a.DeltaD > 0);
        // Through the plane's attitude as the sweep plots it.
        double dd = 0, dip = 0;
        Dip_DipDir(a.VerticalAxis, a.Cosines, dd, dip);
        const PlaneValues byAttitude = c.Classify({dd, dip});
        EXPECT_NEAR(*byAttitude.margin, *v.margin, 1e-4 * (1 + std::fabs(*v.margin)));
        if (std::fabs(*v.margin) <= kBand) continue;
        ++compared;
        reactivated += v.reactivated;
        disagreements += v.reactivated != (v.criticalDpf <= 0);
      }
    }
    EXPECT_EQ(disagreements, 0);
    EXPECT_GT(reactivated, 0);
    EXPECT_GT(compared - reactivated, 0);
  }
}

}  // namespace
}  // namespace faldoran

namespace faldoran {
namespace {

// Questionable measured stresses are computed but warned about, one
// sentence per reason, naming the magnitude as the user gave it.
TEST(PlaneStress, QuestionableStressesAreNamedInTheirWarnings) {
  struct Case {
    const char* name;
    std::vector<NamedMagnitude> magnitudes;
    double pp;
    std::vector<std::string> expected;  // a piece of each warning, in order
  } cases[] = {
      {"usual", {{"Sv", 100}, {"SHmax", 80}, {"Shmin", 50}}, 40, {}},
      {"dry rock, Pp equal to the least", {{"Sv", 100}, {"SHmax", 80}, {"Shmin", 50}}, 50, {}},
      {"zero magnitude", {{"Sv", 100}, {"SHmax", 80}, {"Shmin", 0}}, 0,
       {"Shmin = 0 MPa no es una compresión"}},
      {"negative magnitudes",
       {{"S1", 10}, {"S2", -2.5}, {"S3", -4}},
       -5,
       {"S2 = -2.5 MPa no es una compresión", "S3 = -4 MPa no es una compresión",
        "la presión de poro Pp = -5 MPa es negativa"}},
      {"Pp above the least", {{"Sv", 60}, {"SHmax", 70}, {"Shmin", 45}}, 50,
       {"la presión de poro Pp = 50 MPa supera a Shmin = 45 MPa: el esfuerzo efectivo mínimo es de tracción"}},
      {"Pp above the least, principal", {{"S1", 60}, {"S2", 50}, {"S3", 30.25}}, 31,
       {"Pp = 31 MPa supera a S3 = 30.25 MPa"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> warnings = QuestionableStress(c.magnitudes, c.pp);
    ASSERT_EQ(warnings.size(), c.expected.size());
    for (std::size_t k = 0; k < warnings.size(); ++k)
      EXPECT_NE(warnings[k].find(c.expected[k]), std::string::npos) << warnings[k];
  }
  // Such stresses are still computed; only what is not a number is refused.
  EXPECT_NO_THROW(StressFromMagnitudes(100, 80, 0, 90, 0));
  EXPECT_NO_THROW(StressFromMagnitudes(-10, -20, -30, -5, 0));
}

}  // namespace
}  // namespace faldoran
