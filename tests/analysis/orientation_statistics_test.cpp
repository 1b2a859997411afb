// Orientation statistics of poles against hand-computed sets: a tight
// cluster, girdles, a uniform spread, poles on both sides of the horizontal,
// the degenerate sets, and the refused input.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "OrientationStatistics.h"

using namespace faldoran;

namespace {

constexpr double kDeg = std::numbers::pi / 180;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

UnitVector Combine(double a, const UnitVector& u, double b, const UnitVector& v) {
  return {a * u[0] + b * v[0], a * u[1] + b * v[1], a * u[2] + b * v[2]};
}

UnitVector Cross(const UnitVector& u, const UnitVector& v) {
  return {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
}

// The angle (degrees) between two lines as axes (0 to 90).
double AxisAngle(const LineAttitude& a, const LineAttitude& b) {
  const UnitVector u = LineVector(a.trend, a.plunge), v = LineVector(b.trend, b.plunge);
  return std::acos(std::min(1.0, std::fabs(u[0] * v[0] + u[1] * v[1] + u[2] * v[2]))) / kDeg;
}

}  // namespace

TEST(OrientationStatistics, LinesAndVectorsBothWays) {
  struct Case {
    UnitVector v;
    double trend, plunge;
  };
  const double h = std::sqrt(0.5);
  const Case cases[] = {
      {{1, 0, 0}, 0, 0},          {{-1, 0, 0}, 0, 0},       // horizontal: trend in [0, 180)
      {{0, -1, 0}, 90, 0},        {{0, 0, 1}, 0, 90},       // vertical, down
      {{0, 0, -1}, 0, 90},        {{-0.5, -0.5, h}, 225, 45},  // vertical up; south-west down
      {{0.5, 0.5, -h}, 225, 45},  {{0, 3, 4}, 90, std::asin(0.8) / kDeg},  // a vector of length 5
      {{0, 1, -1e-17}, 90, 0},    {{0, -1, 1e-17}, 90, 0},  // horizontal within rounding
  };
  for (const Case& c : cases) {
    const LineAttitude l = LowerHemisphereLine(c.v);
    EXPECT_NEAR(l.plunge, c.plunge, 1e-12) << c.v[0] << ' ' << c.v[1] << ' ' << c.v[2];
    if (c.plunge < 90) {
      EXPECT_NEAR(l.trend, c.trend, 1e-12) << c.v[0] << ' ' << c.v[1] << ' ' << c.v[2];
    }
    EXPECT_FALSE(std::signbit(l.plunge));
  }
  const UnitVector v = LineVector(300, 25);
  EXPECT_NEAR(v[0], std::cos(25 * kDeg) * std::cos(300 * kDeg), 1e-15);
  EXPECT_NEAR(v[1], std::cos(25 * kDeg) * std::sin(300 * kDeg), 1e-15);
  EXPECT_NEAR(v[2], std::sin(25 * kDeg), 1e-15);
}

TEST(OrientationStatistics, TightClusterGivesItsCentreAndHandComputedFisherValues) {
  // The centre 120/60 and four poles 5 degrees from it, symmetric about it.
  const UnitVector m = LineVector(120, 60), u1 = LineVector(210, 0), u2 = Cross(m, u1);
  const double d = 5 * kDeg;
  std::vector<UnitVector> poles{m};
  for (const UnitVector& u : {u1, u2})
    for (const double side : {1.0, -1.0}) poles.push_back(Combine(std::cos(d), m, side * std::sin(d), u));

  const OrientationStatistics s = OrientationStatisticsOfVectors(poles);
  EXPECT_EQ(s.count, 5u);
  EXPECT_NEAR(s.meanTrend, 120, 1e-9);
  EXPECT_NEAR(s.meanPlunge, 60, 1e-9);
  EXPECT_NEAR(s.resultantLength, 1 + 4 * std::cos(d), 1e-12);
  EXPECT_NEAR(s.fisherK, 262.7912381487528, 1e-6);  // 1 / (1 - cos 5)
  EXPECT_NEAR(s.alpha95, 4.728787445611198, 1e-8);
  // S1 = (1 + 4 cos^2 d) / 5, S2 = S3 = 2 sin^2 d / 5: a perfect cluster.
  EXPECT_NEAR(s.eigenvalues[0], 0.9939231012048833, 1e-12);
  EXPECT_NEAR(s.eigenvalues[1], 0.0030384493975583876, 1e-12);
  EXPECT_NEAR(s.eigenvalues[2], 0.0030384493975583876, 1e-12);
  EXPECT_NEAR(AxisAngle(s.eigenvectors[0], {120, 60}), 0, 1e-6);
  EXPECT_EQ(s.woodcockK, std::numeric_limits<double>::infinity());
  EXPECT_NEAR(s.woodcockC, 5.7903125219936715, 1e-9);
}

TEST(OrientationStatistics, GirdlesGiveTheirAxisAsThePoleOfTheBestFitCircle) {
  // Poles on the great circle normal to the axis 030/20, at -60, -30, 0, 30,
  // 60 degrees from the horizontal line 120/00 (one side of the horizontal
  // and the other): S = (0.6, 0.4, 0), mean 120/00.
  const UnitVector axis = LineVector(30, 20), d0 = LineVector(120, 0), d1 = Cross(axis, d0);
  std::vector<UnitVector> fan;
  for (const double psi : {-60, -30, 0, 30, 60})
    fan.push_back(Combine(std::cos(psi * kDeg), d0, std::sin(psi * kDeg), d1));
  const OrientationStatistics s = OrientationStatisticsOfVectors(fan);
  EXPECT_NEAR(s.eigenvalues[0], 0.6, 1e-12);
  EXPECT_NEAR(s.eigenvalues[1], 0.4, 1e-12);
  EXPECT_EQ(s.eigenvalues[2], 0);
  EXPECT_NEAR(s.girdlePoleTrend, 30, 1e-9);
  EXPECT_NEAR(s.girdlePolePlunge, 20, 1e-9);
  EXPECT_EQ(s.woodcockK, 0);  // S3 = 0 < S2: a perfect girdle
  EXPECT_EQ(s.woodcockC, std::numeric_limits<double>::infinity());
  EXPECT_NEAR(s.meanTrend, 120, 1e-9);
  EXPECT_NEAR(s.meanPlunge, 0, 1e-9);
  EXPECT_NEAR(s.resultantLength, 2 + std::sqrt(3.0), 1e-12);
  EXPECT_NEAR(s.fisherK, 3.1547005383792515, 1e-9);
  EXPECT_NEAR(s.alpha95, 51.591010766494314, 1e-7);

  // Six axes 30 degrees apart all round the circle: S1 = S2 = 0.5.
  std::vector<UnitVector> ring;
  for (int k = 0; k < 6; ++k) ring.push_back(Combine(std::cos(k * 30 * kDeg), d0, std::sin(k * 30 * kDeg), d1));
  const OrientationStatistics r = OrientationStatisticsOfVectors(ring);
  EXPECT_NEAR(r.eigenvalues[0], 0.5, 1e-12);
  EXPECT_NEAR(r.eigenvalues[1], 0.5, 1e-12);
  EXPECT_EQ(r.eigenvalues[2], 0);
  EXPECT_NEAR(AxisAngle({r.girdlePoleTrend, r.girdlePolePlunge}, {30, 20}), 0, 1e-6);
  EXPECT_EQ(r.woodcockK, 0);
}

TEST(OrientationStatistics, UniformSpreadHasEqualEigenvaluesAndNoShape) {
  // The three axes of a cube, and its four body diagonals: T = I / 3.
  const double c = 1 / std::sqrt(3.0);
  const std::vector<std::vector<UnitVector>> sets = {
      {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {{c, c, c}, {c, -c, c}, {-c, c, c}, {-c, -c, c}},
  };
  for (const auto& set : sets) {
    const OrientationStatistics s = OrientationStatisticsOfVectors(set);
    for (const double value : s.eigenvalues) EXPECT_NEAR(value, 1.0 / 3, 1e-12);
    EXPECT_TRUE(std::isnan(s.woodcockK));
    EXPECT_EQ(s.woodcockC, 0);
    EXPECT_LT(s.fisherK, 2);
  }
}

TEST(OrientationStatistics, PolesStraddlingTheHorizontalAverageToAHorizontalMean) {
  // Each set is symmetric about the horizontal line 090/00; taking every
  // pole on the lower hemisphere and summing would give a vertical mean.
  const std::vector<std::vector<LineAttitude>> sets = {
      {{90, 5}, {90, -5}},
      {{90, 5}, {270, 5}},
      {{90, 5}, {270, 5}, {90, 2}, {270, 2}, {90, 0}},
      {{85, 5}, {275, 5}, {95, 5}, {265, 5}},
  };
  for (const auto& set : sets) {
    const OrientationStatistics s = OrientationStatisticsOf(set);
    EXPECT_NEAR(s.meanTrend, 90, 1e-9) << set.size();
    EXPECT_NEAR(s.meanPlunge, 0, 1e-9) << set.size();
    EXPECT_NEAR(AxisAngle(s.eigenvectors[0], {90, 0}), 0, 1e-6) << set.size();
  }
  const OrientationStatistics two = OrientationStatisticsOf(sets[0]);
  EXPECT_NEAR(two.resultantLength, 2 * std::cos(5 * kDeg), 1e-12);
  EXPECT_NEAR(two.eigenvalues[0], std::pow(std::cos(5 * kDeg), 2), 1e-12);
  EXPECT_NEAR(two.eigenvalues[1], std::pow(std::sin(5 * kDeg), 2), 1e-12);
  EXPECT_EQ(two.eigenvalues[2], 0);
  EXPECT_NEAR(AxisAngle({two.girdlePoleTrend, two.girdlePolePlunge}, {0, 0}), 0, 1e-6);
}

TEST(OrientationStatistics, DegenerateSets) {
  const double inf = std::numeric_limits<double>::infinity();
  // A single pole: its own mean; kappa and the cone are undefined.
  const OrientationStatistics one = OrientationStatisticsOf({{250, 35}});
  EXPECT_EQ(one.count, 1u);
  EXPECT_NEAR(one.meanTrend, 250, 1e-9);
  EXPECT_NEAR(one.meanPlunge, 35, 1e-9);
  EXPECT_TRUE(std::isnan(one.fisherK));
  EXPECT_TRUE(std::isnan(one.alpha95));
  EXPECT_NEAR(one.eigenvalues[0], 1, 1e-15);
  EXPECT_EQ(one.eigenvalues[1], 0);
  EXPECT_EQ(one.eigenvalues[2], 0);
  EXPECT_EQ(one.woodcockK, inf);
  EXPECT_EQ(one.woodcockC, inf);

  // The same pole three times, once given by its upward end.
  const OrientationStatistics same = OrientationStatisticsOf({{250, 35}, {70, -35}, {250, 35}});
  EXPECT_EQ(same.fisherK, inf);
  EXPECT_EQ(same.alpha95, 0);
  EXPECT_NEAR(same.meanTrend, 250, 1e-9);
  EXPECT_NEAR(same.meanPlunge, 35, 1e-9);

  // Two perpendicular poles: the cone's cosine falls below -1, no cone.
  const OrientationStatistics wide = OrientationStatisticsOf({{0, 0}, {90, 0}});
  EXPECT_NEAR(wide.fisherK, 1 / (2 - std::sqrt(2.0)), 1e-12);
  EXPECT_TRUE(std::isnan(wide.alpha95));
}

TEST(OrientationStatistics, RefusesEmptyAndInvalidPoles) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    std::vector<LineAttitude> poles;
    const char* message;
  };
  const Case cases[] = {
      {{}, "el conjunto de datos no tiene orientaciones"},
      {{{10, 20}, {kNaN, 20}}, "una orientación no es un número finito"},
      {{{10, inf}}, "una orientación no es un número finito"},
      {{{10, 90.5}}, "inmersión fuera de rango (-90 a 90)"},
      {{{10, -91}}, "inmersión fuera de rango (-90 a 90)"},
  };
  for (const Case& c : cases) {
    try {
      OrientationStatisticsOf(c.poles);
      ADD_FAILURE() << c.message;
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
  EXPECT_THROW(OrientationStatisticsOfVectors({}), std::invalid_argument);
}
