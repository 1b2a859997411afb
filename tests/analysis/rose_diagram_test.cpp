// Rose diagrams: petal counts and radii, the mean direction and spread of
// dip directions and of (axial) strikes on small hand-made sets, and the
// refused widths and values.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>
#include <utility>
#include <stdexcept>
#include <vector>

#include "RoseDiagram.h"

using namespace faldoran;

namespace {

// The distance (degrees) between two directions with the given period.
double Apart(double a, double b, double period) {
  const double d = std::fmod(std::fabs(a - b), period);
  return std::min(d, period - d);
}

}  // namespace

TEST(RoseDiagram, RightHandStrikes) {
  const double cases[][2] = {{90, 0}, {0, 270}, {45, 315}, {360, 270}, {-90, 180}, {180, 90}, {89.5, 359.5}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(RightHandStrike(c[0]), c[1]) << c[0];
}

TEST(RoseDiagram, DipDirectionsByHand) {
  const RoseDiagram rose = RoseDiagramOf({5, 15, 12, 355, 100}, RoseAzimuth::DipDirection, 10);
  ASSERT_EQ(rose.counts.size(), 36u);
  std::vector<int> expected(36, 0);
  expected[0] = 1, expected[1] = 2, expected[10] = 1, expected[35] = 1;
  EXPECT_EQ(rose.counts, expected);
  ASSERT_EQ(rose.radii.size(), 36u);
  EXPECT_EQ(rose.radii[1], 1);
  EXPECT_DOUBLE_EQ(rose.radii[0], std::sqrt(0.5));  // half the count, 1 / sqrt 2 of the radius
  EXPECT_EQ(rose.radii[2], 0);
  EXPECT_EQ(rose.count, 5u);
  EXPECT_NEAR(rose.meanDirection, 21.094554697338637, 1e-9);
  EXPECT_NEAR(rose.meanResultantLength, 0.8066160931084495, 1e-12);
  EXPECT_NEAR(rose.circularStandardDeviation, 37.563267295983216, 1e-9);
}

TEST(RoseDiagram, BinEdgesAndWholeTurns) {
  struct Case {
    double dipDirection;
    int bin;
  };
  const Case cases[] = {{0, 0}, {9.999, 0}, {10, 1}, {359.999, 35}, {360, 0}, {-10, 35}, {720.5, 0}, {-0.0, 0}};
  for (const Case& c : cases) {
    const RoseDiagram rose = RoseDiagramOf({c.dipDirection}, RoseAzimuth::DipDirection, 10);
    EXPECT_EQ(rose.counts[static_cast<std::size_t>(c.bin)], 1) << c.dipDirection;
    EXPECT_EQ(std::accumulate(rose.counts.begin(), rose.counts.end(), 0), 1) << c.dipDirection;
    EXPECT_EQ(rose.meanResultantLength, 1);
    EXPECT_EQ(rose.circularStandardDeviation, 0);
    EXPECT_GE(rose.meanDirection, 0);
    EXPECT_LT(rose.meanDirection, 360);
  }
}

TEST(RoseDiagram, StrikesAreAxialAndWrapRoundNorth) {
  // Strikes 178 and 2 (dip directions 268 and 92): the lines lie 4 degrees
  // apart across north, so their mean is 0 (= 180), not 90.
  const RoseDiagram rose = RoseDiagramOf({268, 92}, RoseAzimuth::Strike, 10);
  ASSERT_EQ(rose.counts.size(), 36u);
  std::vector<int> expected(36, 0);
  expected[17] = expected[35] = 1;  // 178 and its mirror 358
  expected[0] = expected[18] = 1;   // 2 and its mirror 182
  EXPECT_EQ(rose.counts, expected);
  EXPECT_NEAR(Apart(rose.meanDirection, 0, 180), 0, 1e-9);
  EXPECT_GE(rose.meanDirection, 0);
  EXPECT_LT(rose.meanDirection, 180);
  EXPECT_NEAR(rose.meanResultantLength, std::cos(4 * std::numbers::pi / 180), 1e-12);  // doubled angles
  EXPECT_NEAR(rose.circularStandardDeviation, 2.000813205122525, 1e-9);

  // The same two as dip directions 358 and 2 average to 0, not 180.
  const RoseDiagram directions = RoseDiagramOf({358, 2}, RoseAzimuth::DipDirection, 10);
  EXPECT_NEAR(Apart(directions.meanDirection, 0, 360), 0, 1e-9);

  // Mean strikes of small sets, each strike given by either of its ends.
  struct Case {
    std::vector<double> dipDirections;
    double meanStrike;
  };
  const Case cases[] = {
      {{100, 280 + 180}, 10},      // strikes 10 and 10 + 180 (the same line)
      {{150, 170, 340}, 70},       // strikes 60, 80 and 250 = 70: mean 70
      {{265, 275, 85, 95}, 0},     // strikes 175, 185, 355, 5
  };
  for (const Case& c : cases) {
    const RoseDiagram r = RoseDiagramOf(c.dipDirections, RoseAzimuth::Strike, 15);
    EXPECT_NEAR(Apart(r.meanDirection, c.meanStrike, 180), 0, 1e-9) << c.meanStrike;
    EXPECT_EQ(std::accumulate(r.counts.begin(), r.counts.end(), 0), 2 * static_cast<int>(c.dipDirections.size()));
    for (std::size_t b = 0; b < 12; ++b) EXPECT_EQ(r.counts[b], r.counts[b + 12]) << b;
  }
}

TEST(RoseDiagram, NoMeanWhereTheAzimuthsCancel) {
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<std::pair<std::vector<double>, RoseAzimuth>> cases = {
      {{0, 180}, RoseAzimuth::DipDirection},
      {{0, 120, 240}, RoseAzimuth::DipDirection},
      {{90, 180}, RoseAzimuth::Strike},  // strikes 0 and 90: perpendicular lines
  };
  for (const auto& [values, azimuth] : cases) {
    const RoseDiagram rose = RoseDiagramOf(values, azimuth, 30);
    EXPECT_TRUE(std::isnan(rose.meanDirection)) << values.size();
    EXPECT_EQ(rose.circularStandardDeviation, inf);
    EXPECT_LT(rose.meanResultantLength, 1e-12);
  }
}

TEST(RoseDiagram, RefusesBadWidthsAndValues) {
  const char* byStrike = "la anchura de los pétalos debe ser un número de 0.05 a 180 que divida 180";
  const char* byDirection = "la anchura de los pétalos debe ser un número de 0.1 a 360 que divida 360";
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  struct Case {
    std::vector<double> values;
    RoseAzimuth azimuth;
    double width;
    const char* message;
  };
  const Case cases[] = {
      {{10}, RoseAzimuth::DipDirection, 0, byDirection},
      {{10}, RoseAzimuth::DipDirection, -10, byDirection},
      {{10}, RoseAzimuth::DipDirection, 7, byDirection},
      {{10}, RoseAzimuth::DipDirection, nan, byDirection},
      {{10}, RoseAzimuth::DipDirection, inf, byDirection},
      {{10}, RoseAzimuth::DipDirection, 1e-300, byDirection},
      {{10}, RoseAzimuth::DipDirection, 720, byDirection},
      {{10}, RoseAzimuth::Strike, 24, byStrike},  // divides 360, not 180
      {{10}, RoseAzimuth::Strike, 360, byStrike},
      {{}, RoseAzimuth::Strike, 10, "el conjunto de datos no tiene orientaciones"},
      {{10, nan}, RoseAzimuth::DipDirection, 10, "una orientación no es un número finito"},
      {{inf}, RoseAzimuth::Strike, 10, "una orientación no es un número finito"},
  };
  for (const Case& c : cases) {
    try {
      RoseDiagramOf(c.values, c.azimuth, c.width);
      ADD_FAILURE() << c.message << ' ' << c.width;
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
  // Widths that divide the period: 24 for directions, 0.1 and 180 for strikes.
  EXPECT_EQ(RoseDiagramOf({10}, RoseAzimuth::DipDirection, 24).counts.size(), 15u);
  EXPECT_EQ(RoseDiagramOf({10}, RoseAzimuth::Strike, 0.1).counts.size(), 3600u);
  EXPECT_EQ(RoseDiagramOf({10}, RoseAzimuth::Strike, 180).counts.size(), 2u);
}
