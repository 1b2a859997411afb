// Contour lines by marching squares on known fields.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "Contours.h"

using namespace faldoran;

namespace {

// Samples f on n by n nodes over the square from -half to half, x running fastest within each row.
// n must be at least 2, or the spacing divides by zero.
template <class F>
ContourGrid Sample(int n, double half, F f) {
  ContourGrid g;
  g.nx = g.ny = n;
  g.x0 = g.y0 = -half;
  g.dx = g.dy = 2 * half / (n - 1);
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) g.values.push_back(f(g.x0 + i * g.dx, g.y0 + j * g.dy));
  return g;
}

}  // namespace

TEST(Contours, RadialFieldGivesOneClosedCircleOfTheLevelsRadius) {
  const ContourGrid g = Sample(101, 1.0, [](double x, double y) { return std::hypot(x, y); });
  // Radii 0.2 and 0.5 meet nodes on the axes (spacing 0.02), while 0.83 falls between nodes.
  for (double r : {0.2, 0.5, 0.83}) {
    const auto lines = ContourLines(g, {r});
    ASSERT_EQ(lines.size(), 1u) << r;
    EXPECT_TRUE(lines[0].closed);
    EXPECT_EQ(lines[0].level, r);
    EXPECT_GT(lines[0].points.size(), 20u);
    for (const ContourPoint& p : lines[0].points) EXPECT_NEAR(std::hypot(p.x, p.y), r, 2e-3) << r;
  }
}

TEST(Contours, PlaneFieldGivesOneOpenStraightLinePerLevel) {
  const ContourGrid g = Sample(21, 1.0, [](double x, double) { return x; });
  const auto lines = ContourLines(g, {-0.55, 0.0, 0.3, 5.0});
  ASSERT_EQ(lines.size(), 3u);  // nothing at 5, which the field never reaches
  const double expected[] = {-0.55, 0.0, 0.3};
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_FALSE(lines[k].closed);
    // One point for each of the 21 grid rows the line crosses, also at 0.0 and 0.3, where it runs
    // along a column of nodes.
    EXPECT_EQ(lines[k].points.size(), 21u);
    for (const ContourPoint& p : lines[k].points) EXPECT_NEAR(p.x, expected[k], 1e-12);
    EXPECT_NEAR(std::fabs(lines[k].points.front().y - lines[k].points.back().y), 2.0, 1e-12);
  }
}

TEST(Contours, UndefinedNodesEndTheLines) {
  // The circle of radius 0.5 with the disc's left half undefined: one open arc.
  const ContourGrid g = Sample(101, 1.0, [](double x, double y) {
    // The limit lies midway between the columns at -0.02 and 0, so rounding in a node's x cannot
    // change which side it is on.
    return x < -0.01 ? std::numeric_limits<double>::quiet_NaN() : std::hypot(x, y);
  });
  const auto lines = ContourLines(g, {0.5});
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_FALSE(lines[0].closed);
  for (const ContourPoint& p : lines[0].points) EXPECT_GE(p.x, -0.02);
}

TEST(Contours, RefusesGridsThatDoNotHoldTogether) {
  ContourGrid g = Sample(3, 1.0, [](double x, double) { return x; });
  g.values.pop_back();
  EXPECT_THROW(ContourLines(g, {0}), std::invalid_argument);
  // A fresh grid, since the earlier one is still a value short and would be refused for that.
  g = Sample(3, 1.0, [](double x, double) { return x; });
  g.dx = std::numeric_limits<double>::quiet_NaN();
  EXPECT_THROW(ContourLines(g, {0}), std::invalid_argument);
  g.dx = 1;
  g.nx = 1;
  EXPECT_THROW(ContourLines(g, {0}), std::invalid_argument);
}

TEST(Contours, LevelsRunByTheirStepAndHitZeroExactly) {
  EXPECT_EQ(ContourLevels(0.2, 0.2, 0, 1).size(), 5u);
  // In doubles -0.3 + 3 * 0.1 leaves about 5.6e-17, so plain stepping would miss the zero level
  // that is checked for exact equality.
  const auto around = ContourLevels(-0.3, 0.1, -0.3, 0.3);
  ASSERT_EQ(around.size(), 7u);
  EXPECT_EQ(around[3], 0.0);
  // A zero or NaN step can never reach the upper end, so the answer is no levels at all.
  EXPECT_TRUE(ContourLevels(0, 0, 0, 1).empty());
  EXPECT_TRUE(ContourLevels(0, std::numeric_limits<double>::quiet_NaN(), 0, 1).empty());
}
