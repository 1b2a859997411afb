// The criteria of one orientation and the pole attitude, on the default
// state and on the special orientations along the principal axes.
#include <gtest/gtest.h>

#include <cmath>

#include "Criteria.h"
#include "DefaultState.h"
#include "AngleHelpers.h"
#include "PoleAttitude.h"

namespace faldoran {
namespace {

using test::Defaults;

TEST(AnalysisState, DefaultsAreInSiUnits) {
  AnalysisState s;
  s.DeltaD = 7;
  DefaultAnalysisState(s);
  EXPECT_EQ(s.Depth, 10000.0L);
  EXPECT_EQ(s.Cohesion1, 40000000.0L);
  EXPECT_EQ(s.Cohesion2, 0.0001L);
  EXPECT_EQ(s.FrictionRock, 0.6L);
  EXPECT_EQ(s.Gravity, 9.8L);
  EXPECT_EQ(s.DeltaD, 7.0L);  // left alone
  EXPECT_EQ(s.VerticalAxis, (Vector3{1, 0, 0}));
  // The weight of the rock column in Pa: 2650 * 9.8 * 10000, or 259.7 MPa.
  EXPECT_NEAR(static_cast<double>(s.Density * s.Gravity * s.Depth), 259700000.0, 1e-6);
}

// The coefficient places the vertical stress between sigma3 (0) and sigma1 (1). Only when sigma2
// is vertical does R decide it.
TEST(AnalysisState, VerticalCoefficientFollowsTheRegime) {
  AnalysisState s = Defaults(Regime::Lateral);
  s.ShapeFactorR = 0.3L;
  EXPECT_EQ(VerticalCoefficient(s), 0.3L);
  s.VerticalAxis = VerticalAxisFor(Regime::Inverso);
  EXPECT_EQ(VerticalCoefficient(s), 0.0L);
  s.VerticalAxis = VerticalAxisFor(Regime::Normal);
  EXPECT_EQ(VerticalCoefficient(s), 1.0L);
}

TEST(Criteria, RockDifferentialStressPerRegime) {
  EXPECT_NEAR(static_cast<double>(RockDifferentialStress(Defaults(Regime::Normal))), 151163772.14, 0.01);
  EXPECT_NEAR(static_cast<double>(RockDifferentialStress(Defaults(Regime::Lateral))), 228936891, 1);
  EXPECT_NEAR(static_cast<double>(RockDifferentialStress(Defaults(Regime::Inverso))), 471544572, 1);
}

TEST(Criteria, HorizontalPlaneCarriesNoShearAndIsNotReactivated) {
  AnalysisState s = Defaults();
  EvaluateOrientation(s, 0, 0);
  EXPECT_EQ(s.Cosines, (Vector3{1, 0, 0}));
  // Slip on this plane would take some 2000 times the 1.51e8 Pa at which the rock itself fails,
  // hence the strongly negative margin.
  EXPECT_NEAR(static_cast<double>(s.DiffPlane), 2.956e11, 0.001e11);
  EXPECT_LT(s.DeltaD, -1000);
}

TEST(Criteria, CosinesArePlacedByRegime) {
  // theta 90, phi 0 with sigma2 vertical: the pole lies along sigma1.
  AnalysisState s = Defaults(Regime::Lateral);
  EvaluateOrientation(s, 90, 0);
  EXPECT_EQ(s.Cosines[0], 1.0L);
  // The cosine of 90 degrees is not snapped to zero here: a small positive residue stays in the
  // component of the vertical axis.
  EXPECT_GT(s.Cosines[1], 0.0L);
  EXPECT_LT(s.Cosines[1], 1e-16L);
  EXPECT_EQ(s.Cosines[2], 0.0L);

  AnalysisState inv = Defaults(Regime::Inverso);
  EvaluateOrientation(inv, 30, 90);
  // Theta is measured from the vertical axis, here sigma3, so its cosine goes into the third place
  // and sin 30 = 0.5 into the first.
  EXPECT_DOUBLE_EQ(static_cast<double>(inv.Cosines[2]), std::cos(30 * M_PI / 180));
  EXPECT_NEAR(static_cast<double>(inv.Cosines[0]), 0.5, 1e-15);
}

TEST(Criteria, NoRockStrengthMeansNothingIsReactivated) {
  AnalysisState s = Defaults();
  s.FrictionRock = 0;
  s.Cohesion1 = 0;
  for (double theta : {10.0, 45.0, 80.0}) {
    EvaluateOrientation(s, theta, 30);
    EXPECT_EQ(s.DiffRock, 0.0L);
    EXPECT_LE(s.DeltaD, 0.0L);
  }
}

TEST(Criteria, NegativePlaneStressGivesMarginMinusOne) {
  // A friction so large that the denominator turns negative: the plane never
  // slips, whatever DiffRock is.
  AnalysisState s = Defaults(Regime::Inverso);
  s.Friction2 = 50;
  s.Cohesion1 = 1e12L;
  EvaluateOrientation(s, 45, 0);
  // Subtracting a negative DiffPlane gives a positive difference, which would read as slip. The
  // margin is therefore set to -1 instead of being computed from it.
  EXPECT_GT(s.DiffRock * 0.000001L - s.DiffPlane * 0.000001L, 0.0L);
  EXPECT_LT(s.DiffPlane, 0.0L);
  EXPECT_EQ(s.DeltaD, -1.0L);
}

struct AttitudeCase {
  Regime regime;
  Vector3 cosines;
  double dipDirection;
  double dip;
};

TEST(Dip_DipDir, FixedResultsAlongThePrincipalAxes) {
  const double tinyDeg = 5.729577951308232e-07;  // 1e-8 rad
  // A horizontal plane has no dip direction of its own; the result is this small angle, 1e-8 * 180
  // / pi degrees, and not exactly 0.
  const AttitudeCase cases[] = {
      {Regime::Normal, {1, 0, 0}, tinyDeg, 0},   {Regime::Normal, {0, 1, 0}, 180, 90},
      {Regime::Normal, {0, 0, 1}, 270, 90},      {Regime::Lateral, {0, 1, 0}, tinyDeg, 0},
      {Regime::Lateral, {1, 0, 0}, 270, 90},     {Regime::Lateral, {0, 0, 1}, 180, 90},
      {Regime::Inverso, {0, 0, 1}, tinyDeg, 0},  {Regime::Inverso, {0, 1, 0}, 180, 90},
      {Regime::Inverso, {1, 0, 0}, 270, 90},
  };
  for (const auto& c : cases) {
    double dd = -1, dip = -1;
    Dip_DipDir(VerticalAxisFor(c.regime), c.cosines, dd, dip);
    EXPECT_EQ(dd, c.dipDirection) << static_cast<int>(c.regime);
    EXPECT_EQ(dip, c.dip) << static_cast<int>(c.regime);
  }
}

TEST(Dip_DipDir, GeneralFormulasAreShiftedByTheTinyTerms) {
  const Real c30 = std::cos(30 * kPi / 180);
  const Real s30 = std::sin(30 * kPi / 180);
  const Real h = std::sqrt(0.5L);
  double dd = 0, dip = 0;
  Dip_DipDir({1, 0, 0}, {c30, s30 * h, s30 * h}, dd, dip);
  // The exact attitude is 30 and 225 degrees. The tolerance is smaller than the shifts of about
  // 3e-7 and 8e-7, so a formula without the tiny terms would fail.
  EXPECT_NEAR(dip, 29.9999997, 1e-7);
  EXPECT_NEAR(dd, 224.9999992, 1e-7);
  EXPECT_LT(dip, 30.0);
  EXPECT_LT(dd, 225.0);
}

TEST(Dip_DipDir, ACosineOneOnlyToRoundingTakesTheGeneralFormulas) {
  double dd = 0, dip = 0;
  // The fixed results need a cosine of exactly 1; being close to it is not enough.
  Dip_DipDir({1, 0, 0}, {0.9999999999999999L, 0, 0}, dd, dip);
  EXPECT_GT(dip, 0.0);  // the fixed result would be exactly 0
  EXPECT_DOUBLE_EQ(dd, 180.0);  // arctan(0 / 1e-8) + pi
}

}  // namespace
}  // namespace faldoran
