// Angle helpers: the tolerance guards and the exact values at the special
// points, which decide how marks at the centre and the rim of the net come out.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

#include "AngleHelpers.h"

namespace faldoran {
namespace {

constexpr double kPiD = 3.141592653589793;

// The tolerance is 1e-6 with the bound included. Beyond it the value comes back unchanged, so
// 0.0000011 must survive exactly.
TEST(SnapZero, SnapsWithinTheTolerance) {
  EXPECT_EQ(SnapZero(0.000001), 0.0);
  EXPECT_EQ(SnapZero(-0.000001), 0.0);
  EXPECT_EQ(SnapZero(0.0000011), 0.0000011);
  EXPECT_EQ(SnapZero(-2.5), -2.5);
}

// std::tan at the double nearest pi/2 gives about 1.6e16. The helper answers exactly 0 there, and
// callers see no huge value.
TEST(Tangent, IsZeroWhereTheCosineVanishes) {
  EXPECT_EQ(Tangent(1.5707963267948966), 0.0);
  EXPECT_NEAR(Tangent(kPiD / 4), 1.0, 1e-15);
}

struct InverseCase {
  double x;
  double asin;
};

// The formula arctan(x / sqrt(1 - x*x)) divides by zero at 1, hence the guard. It also takes in
// 1.0000005, which lies just outside the domain.
TEST(ArcSine, GuardsBothEndsAndFollowsTheArctangentFormula) {
  const InverseCase cases[] = {
      {1.0, 1.5707963267948966},
      {-1.0, 1.5707963267948966},  // the guard answers +pi/2 near -1 too
      {1.0000005, 1.5707963267948966},
      {0.5, kPiD / 6},
      {0.0, 0.0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(ArcSine(c.x), c.asin) << c.x;
}

TEST(ArcSine, OutsideTheDomainRaisesTheInvalidFlag) {
  // Exception flags are sticky: clearing them first ties FE_INVALID to this call, and clearing
  // them afterwards keeps it from later checks.
  std::feclearexcept(FE_ALL_EXCEPT);
  EXPECT_TRUE(std::isnan(ArcSine(1.1)));
  EXPECT_TRUE(std::fetestexcept(FE_INVALID));
  std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(ArcCosine, GuardsZeroAndReachesOne) {
  EXPECT_EQ(ArcCosine(0.0), 1.5707963267948966);
  // Exactly pi/2, not pi/2 - 5e-7: inputs this close to zero are treated as zero.
  EXPECT_EQ(ArcCosine(0.0000005), 1.5707963267948966);
  EXPECT_EQ(ArcCosine(1.0), 0.0);
  EXPECT_DOUBLE_EQ(ArcCosine(0.5), kPiD / 3);
}

TEST(DegreesAndRadians, RoundTripTheQuarterTurnsExactly) {
  EXPECT_EQ(DegToRad(180), kPiD);
  const double quarters[][2] = {
      {1.5707963267948966, 90}, {kPiD, 180}, {4.71238898038469, 270}, {6.283185307179586, 360}};
  for (const auto& q : quarters) EXPECT_EQ(RadToDeg(q[0]), q[1]) << q[0];
}

TEST(VectorAngle, CoversTheAxesQuadrantsAndTolerances) {
  struct Case {
    double x, y, angle;
  };
  // A tiny negative y gives 360, not 0, so the result range includes both ends of the turn. When
  // both components are tiny the angle is 0, as for the zero vector.
  const Case cases[] = {
      {1, 0, 0},     {0, 1, 90},          {-1, 0, 180},           {0, -1, 270},
      {1, -1, 315},  {1, -0.0000001, 360}, {0, 0, 0},             {0.0000001, 0.0000005, 0},
      {1, 1, 45},    {-1, 1, 135},        {-1, -1, 225},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(VectorAngle(c.x, c.y), c.angle) << c.x << "," << c.y;
}

TEST(Hypotenuse, SnapsTinyLengths) {
  EXPECT_EQ(Hypotenuse(3, 4), 5.0);
  EXPECT_EQ(Hypotenuse(0.0000005, 0.0000005), 0.0);
}

TEST(AngleSum, BringsSumsIntoOneTurn) {
  struct Case {
    double a, b, sum;
  };
  // -720 + -1 = -721 needs three turns added to reach 359, so one correction is not enough. At
  // 1e300 subtracting 360 changes nothing, so only a remainder can work.
  const Case cases[] = {
      {350, 20, 10}, {-90, 0, 270}, {360, 0, 0},     {720, 0, 0},
      {0.0000005, 180, 180},        {-720, -1, 359}, {1e300, 0, std::fmod(1e300, 360.0)},
  };
  for (const auto& c : cases) EXPECT_EQ(AngleSum(c.a, c.b), c.sum) << c.a << "+" << c.b;
}

TEST(AngleSum, LeavesNonFiniteValuesToTheFaultCheck) {
  EXPECT_TRUE(std::isnan(AngleSum(NAN, 0)));
  EXPECT_TRUE(std::isinf(AngleSum(INFINITY, 0)));
}

TEST(AngleHelpers, SinCosDegreesIsExactAtQuarterTurns) {
  const struct {
    double degrees;
    Real sine, cosine;
  } exact[] = {{0, 0, 1}, {90, 1, 0}, {180, 0, -1}, {270, -1, 0}, {360, 0, 1}, {-90, -1, 0}, {450, 1, 0}};
  for (const auto& e : exact) {
    // 7 is no sine or cosine, so an output left unwritten fails.
    Real s = 7, c = 7;
    SinCosDegrees(e.degrees, s, c);
    EXPECT_EQ(s, e.sine) << e.degrees;
    EXPECT_EQ(c, e.cosine) << e.degrees;
  }
  for (double d : {1.0, 30.0, 44.9, 45.1, 123.456, 215.0, 301.0, 359.5, -37.0, 1000.0}) {
    Real s = 0, c = 0;
    SinCosDegrees(d, s, c);
    const Real x = static_cast<Real>(d) * kPi / 180;
    // From 1/16 up, neighbouring doubles lie more than 1e-17 apart, so there both values must
    // round to the same double.
    EXPECT_NEAR(static_cast<double>(s), static_cast<double>(std::sin(x)), 1e-17) << d;
    EXPECT_NEAR(static_cast<double>(c), static_cast<double>(std::cos(x)), 1e-17) << d;
  }
}

}  // namespace
}  // namespace faldoran
