// The shaded quantities of the net against the measured planes' own values.
#include <gtest/gtest.h>

#include <cmath>

#include "AngleHelpers.h"
#include "DefaultState.h"
#include "Regime.h"
#include "ShadeQuantity.h"
#include "Sweep.h"

using namespace faldoran;

namespace {

// The net's line of a pole (north, east, down) for the stress of `state`:
// its components along the principal axes at the net's north, east and
// centre, brought into the lower hemisphere.
LineAttitude NetLineOf(const Vector3& pole, const StressState& stress, Regime regime) {
  const NetAxes net = NetAxesFor(regime);
  const auto dot = [](const Vector3& a, const Vector3& b) {
    return static_cast<double>(a[0] * b[0] + a[1] * b[1] + a[2] * b[2]);
  };
  double n = dot(pole, stress.axes[static_cast<std::size_t>(net.north)]);
  double e = dot(pole, stress.axes[static_cast<std::size_t>(net.east)]);
  double d = dot(pole, stress.axes[static_cast<std::size_t>(net.vertical)]);
  if (d < 0) n = -n, e = -e, d = -d;
  double azimuth = std::atan2(e, n) * 180 / M_PI;
  if (azimuth < 0) azimuth += 360;
  return {azimuth, std::atan2(d, std::hypot(n, e)) * 180 / M_PI};
}

}  // namespace

TEST(ShadeQuantity, ValuesOnTheNetAreTheMeasuredPlanesOwn) {
  const PlaneAttitude planes[] = {{30, 60}, {200, 15}, {95, 89}, {310, 45}, {0, 0}};
  for (Regime regime : {Regime::Normal, Regime::Lateral, Regime::Inverso}) {
    AnalysisState state = test::Defaults(regime);
    state.ShmaxAzimuth = 37;  // the stress turned off the geographic axes
    const StressState stress = StressAtRockFailure(state);
    const PlaneClassifier classifier(stress, PlaneStrengthOf(state));
    for (ShadeQuantity q : {ShadeQuantity::Margin, ShadeQuantity::Slip, ShadeQuantity::SlipNorm,
                            ShadeQuantity::Dilation, ShadeQuantity::Dpf}) {
      const NetShading shading(state, q);
      for (const PlaneAttitude& plane : planes) {
        const Vector3 pole = PoleVector(plane);
        const double expected = ShadeValueOf(q, classifier.ClassifyPole(pole));
        const LineAttitude line = NetLineOf(pole, stress, regime);
        const double got = shading.ValueAt(line.trend, line.plunge);
        if (std::isinf(expected)) {
          EXPECT_EQ(got, expected);
        } else {
          EXPECT_NEAR(got, expected, 1e-9 * std::max(1.0, std::fabs(expected)))
              << RegimeWord(regime) << " " << ShadeQuantityWord(q) << " " << plane.dipDirection << "/" << plane.dip;
        }
      }
    }
  }
}

TEST(ShadeQuantity, MarginOnTheNetIsTheSweepsMarginAndItsGrey) {
  AnalysisState state = test::Defaults(Regime::Lateral);
  AnalysisState sweepState = state;
  std::vector<ReactivatedPole> poles;
  const SweepCounts counts = SampleOrientations(sweepState, 5.0, [&](const ReactivatedPole& p) { poles.push_back(p); });
  ASSERT_FALSE(poles.empty());
  const NetShading shading(state, ShadeQuantity::Margin, counts.dmax);
  for (const ReactivatedPole& p : poles) {
    const double margin = shading.ValueAt(p.azimuth, p.plunge);
    // The sweep hands its poles as attitudes rounded off its direction
    // cosines; the margin follows to about 1e-6 MPa, far below a grey level.
    EXPECT_NEAR(margin, p.margin, 1e-5);
    const int level = ShadeLevel(p.margin, counts.dmax);
    EXPECT_EQ(shading.ColourOf(p.margin), static_cast<std::uint32_t>(level) * 0x010101u);
  }
  EXPECT_EQ(shading.ColourOf(-1.0), 0xFFFFFFu);  // not re-activated: the background
}

TEST(ShadeQuantity, ScalesAndColoursFollowTheQuantity) {
  const AnalysisState state = test::Defaults();
  const NetShading norm(state, ShadeQuantity::SlipNorm);
  EXPECT_EQ(norm.Scale().low, 0);
  EXPECT_EQ(norm.Scale().high, 1);
  EXPECT_EQ(norm.ColourOf(0.5), MapColour(ColourMap::Viridis, 0.5));
  const NetShading dpf(state, ShadeQuantity::Dpf);
  EXPECT_EQ(dpf.Scale().map, ColourMap::Diverging);
  EXPECT_EQ(dpf.Scale().low, -dpf.Scale().high);
  EXPECT_EQ(dpf.ColourOf(0.0), 0xf7f7f7u);
  EXPECT_EQ(dpf.ColourOf(-HUGE_VAL), MapEntry(ColourMap::Diverging, 0));
  // The slip tendency's scale tops at the largest value anywhere, and no
  // orientation on a grid exceeds it.
  const NetShading slip(state, ShadeQuantity::Slip);
  for (int plunge = 0; plunge <= 90; plunge += 3)
    for (int azimuth = 0; azimuth < 360; azimuth += 7)
      EXPECT_LE(slip.ValueAt(azimuth, plunge), slip.Scale().high * (1 + 1e-12));
}

TEST(ShadeQuantity, WordsReadBack) {
  for (ShadeQuantity q : {ShadeQuantity::Margin, ShadeQuantity::Slip, ShadeQuantity::SlipNorm, ShadeQuantity::Dilation,
                          ShadeQuantity::Dpf})
    EXPECT_EQ(ShadeQuantityOfWord(ShadeQuantityWord(q)), q);
  EXPECT_FALSE(ShadeQuantityOfWord("Slip"));
  EXPECT_FALSE(ShadeQuantityOfWord(""));
  EXPECT_STREQ(ShadeQuantityUnit(ShadeQuantity::Dpf), "MPa");
  EXPECT_STREQ(ShadeQuantityUnit(ShadeQuantity::Dilation), "");
}

// The colours' double-precision path agrees with the extended values to
// rounding at every orientation of a 3-degree grid, for each quantity, in
// each regime, and where sigma_n' <= 0 (pore pressure near the overburden)
// or the planes have no friction (dPf infinite): the same infinities and
// NaNs at the same places.
TEST(ShadeQuantity, FastValuesAreTheExtendedOnesToRounding) {
  struct Row {
    const char* what;
    AnalysisState state;
  };
  AnalysisState wet = test::Defaults();
  wet.PPF2 = 0.98L;  // sigma_n' <= 0 over part of the net
  AnalysisState frictionless = test::Defaults(Regime::Inverso);
  frictionless.Friction2 = 0;
  AnalysisState isotropic = test::Defaults(Regime::Lateral);
  isotropic.ShapeFactorR = 1;  // sigma1 = sigma2
  const Row rows[] = {{"normal", test::Defaults(Regime::Normal)},
                      {"lateral", test::Defaults(Regime::Lateral)},
                      {"inverso", test::Defaults(Regime::Inverso)},
                      {"wet", wet},
                      {"frictionless", frictionless},
                      {"R = 1", isotropic}};
  for (const Row& r : rows)
    for (ShadeQuantity q : {ShadeQuantity::Margin, ShadeQuantity::Slip, ShadeQuantity::SlipNorm,
                            ShadeQuantity::Dilation, ShadeQuantity::Dpf}) {
      const NetShading shading(r.state, q, 45);
      int infinite = 0;
      for (int plunge = 0; plunge <= 90; plunge += 3)
        for (int azimuth = 0; azimuth < 360; azimuth += 3) {
          Real sa = 0, ca = 1, sp = 0, cp = 1;
          SinCosDegrees(azimuth, sa, ca);
          SinCosDegrees(plunge, sp, cp);
          const double exact = shading.ValueAt(azimuth, plunge);
          const double fast = shading.FastValueAt(static_cast<double>(ca * cp), static_cast<double>(sa * cp),
                                                  static_cast<double>(sp));
          const std::string where = std::string(r.what) + " " + ShadeQuantityWord(q) + " at " +
                                    std::to_string(azimuth) + "/" + std::to_string(plunge);
          if (std::isfinite(exact)) {
            EXPECT_NEAR(fast, exact, 1e-11 * std::max(1.0, std::fabs(exact))) << where;
          } else {
            ++infinite;
            EXPECT_EQ(std::isnan(fast), std::isnan(exact)) << where;
            if (!std::isnan(exact)) {
              EXPECT_EQ(fast, exact) << where;
            }
          }
        }
      if (std::string(r.what) == "wet" && q == ShadeQuantity::Slip) {
        EXPECT_GT(infinite, 0) << "no sigma_n' <= 0";
      }
      if (std::string(r.what) == "frictionless" && q == ShadeQuantity::Dpf) {
        EXPECT_GT(infinite, 0) << "dPf finite";
      }
    }
}

// The margin's colours follow the stress's own axes: a failure state turned
// about the vertical (SHmax at 30 degrees, seen in geographic axes) gives at
// each geographic line the value the net-frame shading gives at that line's
// net-frame components; a tilted one (an inversion's axes) gives the
// extended classifier's margin; a stress without the analysis has none.
TEST(ShadeQuantity, FastMarginFollowsTheStressAxesWhereverTheyLie) {
  const auto lineVector = [](int azimuth, int plunge) {
    Real sa = 0, ca = 1, sp = 0, cp = 1;
    SinCosDegrees(azimuth, sa, ca);
    SinCosDegrees(plunge, sp, cp);
    return Vector3{ca * cp, sa * cp, sp};
  };
  for (Regime regime : {Regime::Normal, Regime::Lateral, Regime::Inverso}) {
    AnalysisState state = test::Defaults(regime);
    state.ShmaxAzimuth = 30;
    const StressState geographic = StressAtRockFailure(state);
    const FastShade today(state, ShadeQuantity::Margin);
    const FastShade turned(geographic, PlaneStrengthOf(state), ShadeQuantity::Margin);
    const NetAxes net = NetAxesFor(regime);
    int positive = 0;
    for (int plunge = 0; plunge <= 90; plunge += 5)
      for (int azimuth = 0; azimuth < 360; azimuth += 5) {
        const Vector3 v = lineVector(azimuth, plunge);  // on the stress frame's net
        Vector3 g{0, 0, 0};
        for (std::size_t k = 0; k < 3; ++k)
          g[k] = v[0] * geographic.axes[static_cast<std::size_t>(net.north)][k] +
                 v[1] * geographic.axes[static_cast<std::size_t>(net.east)][k] +
                 v[2] * geographic.axes[static_cast<std::size_t>(net.vertical)][k];
        const double expected = today.ValueAt(static_cast<double>(v[0]), static_cast<double>(v[1]),
                                              static_cast<double>(v[2]));
        const double got = turned.ValueAt(static_cast<double>(g[0]), static_cast<double>(g[1]),
                                          static_cast<double>(g[2]));
        EXPECT_NEAR(got, expected, 1e-11 * std::max(1.0, std::fabs(expected)))
            << RegimeWord(regime) << " " << azimuth << "/" << plunge;
        positive += expected > 0;
      }
    EXPECT_GT(positive, 0) << RegimeWord(regime);
  }

  // Tilted axes (sigma1 plunging 60 towards 200): the double path and the
  // extended classifier agree, through NetShading as a picture uses it.
  AnalysisState state = test::Defaults();
  StressState tilted = StressAtRockFailure(state);
  const Vector3 s1 = lineVector(200, 60), s2 = lineVector(20, 30);
  tilted.axes = {s1, s2, Vector3{s1[1] * s2[2] - s1[2] * s2[1], s1[2] * s2[0] - s1[0] * s2[2],
                                 s1[0] * s2[1] - s1[1] * s2[0]}};
  const NetShading shading(tilted, PlaneStrengthOf(state), ShadeQuantity::Margin, 45);
  int positive = 0;
  for (int plunge = 0; plunge <= 90; plunge += 3)
    for (int azimuth = 0; azimuth < 360; azimuth += 3) {
      const Vector3 g = lineVector(azimuth, plunge);
      const double exact = shading.ValueAt(azimuth, plunge);
      const double fast = shading.FastValueAt(static_cast<double>(g[0]), static_cast<double>(g[1]),
                                              static_cast<double>(g[2]));
      EXPECT_NEAR(fast, exact, 1e-11 * std::max(1.0, std::fabs(exact))) << azimuth << "/" << plunge;
      positive += exact > 0;
    }
  // Not the net-frame values: the tilt moves the re-activated orientations.
  const FastShade along(state, ShadeQuantity::Margin);
  EXPECT_GT(std::fabs(shading.FastValueAt(0, 0, 1) - along.ValueAt(0, 0, 1)), 1.0);
  EXPECT_GT(positive, 0);

  StressState measured = tilted;
  measured.analysis.reset();
  EXPECT_THROW(FastShade(measured, PlaneStrengthOf(state), ShadeQuantity::Margin), EStressInput);
  EXPECT_NO_THROW(FastShade(measured, PlaneStrengthOf(state), ShadeQuantity::Dpf));
}
