// Where the inversion's plots fall on its north-up equal-area net.
#include <gtest/gtest.h>

#include <cmath>

#include "FaultSlip.h"
#include "InversionPlots.h"
#include "NetView.h"

namespace faldoran {
namespace {

double Dot(const NetPosition& a, const NetPosition& b) { return a.x * b.x + a.y * b.y; }
double Radius(const NetPosition& p) { return std::hypot(p.x, p.y); }

TEST(InversionPlots, PositionsAreTheProgramsEqualAreaLowerNet) {
  const LineAttitude lines[] = {{0, 0}, {30, 10}, {135, 45}, {250, 80}, {10, 90}};
  for (const LineAttitude& line : lines) {
    const NetPosition ours = InversionNetPosition(LineVector(line));
    const NetPosition net = ViewPosition(NetView{}, line.trend, line.plunge);
    EXPECT_NEAR(ours.x, net.x, 1e-12) << line.trend << "/" << line.plunge;
    EXPECT_NEAR(ours.y, net.y, 1e-12) << line.trend << "/" << line.plunge;
    // The upper end of a line shows at the same place; and back again.
    const NetPosition upper = InversionNetPosition(-LineVector(line));
    if (line.plunge > 0) EXPECT_NEAR(upper.x, ours.x, 1e-12);
    const auto back = InversionNetLine(ours.x, ours.y);
    ASSERT_TRUE(back);
    EXPECT_NEAR((*back - LineVector(line)).norm(), 0, 1e-9);
  }
  // North is up and east to the right.
  EXPECT_NEAR(InversionNetPosition(LineVector({0, 0})).y, 1, 1e-12);
  EXPECT_NEAR(InversionNetPosition(LineVector({90, 0})).x, 1, 1e-12);
  EXPECT_FALSE(InversionNetLine(0.8, 0.8));
  EXPECT_FALSE(InversionNetLine(std::nan(""), 0));
}

TEST(InversionPlots, GreatCircleRunsFromStrikeThroughTheDipLine) {
  const PlaneAttitude plane{90, 60};  // strike north, dipping east
  const std::vector<NetPosition> circle = FaultGreatCircle(plane, 90);
  ASSERT_EQ(circle.size(), 91u);
  EXPECT_NEAR(circle.front().x, 0, 1e-12);
  EXPECT_NEAR(circle.front().y, 1, 1e-12);  // the strike, north, on the rim
  EXPECT_NEAR(circle.back().y, -1, 1e-12);
  const NetPosition dip = ViewPosition(NetView{}, 90, 60);
  EXPECT_NEAR(circle[45].x, dip.x, 1e-12);
  EXPECT_NEAR(circle[45].y, dip.y, 1e-12);
  for (const NetPosition& p : circle) EXPECT_LE(Radius(p), 1 + 1e-12);
}

TEST(InversionPlots, SlipArrowsPointTheWayTheHangingWallMoves) {
  const PlaneAttitude plane{90, 60};
  // Normal: down the dip, outward; reverse: up the dip, inward; both at the dip line.
  const SlipArrow normal = SlipArrowOf(FaultFromRake(plane, -90));
  const SlipArrow reverse = SlipArrowOf(FaultFromRake(plane, 90));
  ASSERT_TRUE(normal.direction && reverse.direction);
  EXPECT_GT(Dot(*normal.direction, normal.at), 0);
  EXPECT_LT(Dot(*reverse.direction, reverse.at), 0);
  EXPECT_NEAR(normal.at.x, reverse.at.x, 1e-12);
  EXPECT_NEAR(normal.direction->x, 1, 1e-12);  // east, the dip direction
  // Dextral on a vertical north-south plane whose hanging wall is the east
  // block: that block goes south; the arrow sits on the rim at north or south.
  const SlipArrow dextral = SlipArrowOf(FaultFromRake({90, 90}, 180));
  ASSERT_TRUE(dextral.direction);
  EXPECT_NEAR(Radius(dextral.at), 1, 1e-9);
  EXPECT_NEAR(dextral.direction->y, -1, 1e-12);
  // A vertical slip has no horizontal way: a dot at the centre.
  const SlipArrow vertical = SlipArrowOf(FaultFromRake({90, 90}, -90));
  EXPECT_FALSE(vertical.direction);
  EXPECT_NEAR(Radius(vertical.at), 0, 1e-9);
}

TEST(InversionPlots, PAndTAxesOfANormalFault) {
  // A pure normal fault dipping 45 degrees: P vertical, T horizontal along the dip direction.
  const KinematicAxesOnNet axes = KinematicAxesPositions(FaultFromRake({90, 45}, -90));
  EXPECT_NEAR(Radius(axes.p), 0, 1e-9);
  EXPECT_NEAR(Radius(axes.t), 1, 1e-9);
  EXPECT_NEAR(std::abs(axes.t.x), 1, 1e-9);
}

TEST(InversionPlots, AxesAndTheirCloudsFollowTheFits) {
  StressFit fit;
  fit.axes = {Eigen::Vector3d(0, 0, 1), Eigen::Vector3d(1, 0, 0), Eigen::Vector3d(0, 1, 0)};
  const auto axes = FitAxisPositions(fit);
  EXPECT_NEAR(Radius(axes[0]), 0, 1e-12);
  EXPECT_NEAR(axes[1].y, 1, 1e-12);
  EXPECT_NEAR(axes[2].x, 1, 1e-12);
  const auto clouds = FitAxisClouds({fit, fit, fit});
  for (const auto& cloud : clouds) EXPECT_EQ(cloud.size(), 3u);
  EXPECT_NEAR(clouds[2][1].x, 1, 1e-12);
}

TEST(InversionPlots, RightDihedraPerPixel) {
  // Four normal faults dipping 60 degrees to every side: compression at the
  // vertical for each, extension on the horizontal lines along their dips.
  std::vector<FaultSlip> faults;
  for (const double dd : {0.0, 90.0, 180.0, 270.0}) faults.push_back(FaultFromRake({dd, 60}, -90));
  const RightDihedra dihedra(faults);
  const int side = 41;
  const std::vector<float> pixels = RightDihedraPixels(dihedra, side);
  ASSERT_EQ(pixels.size(), 41u * 41u);
  EXPECT_TRUE(std::isnan(pixels[0]));  // a corner, outside the net
  const float centre = pixels[20 * side + 20];
  EXPECT_FLOAT_EQ(centre, static_cast<float>(dihedra.PercentAt(Eigen::Vector3d(0, 0, 1))));
  EXPECT_FLOAT_EQ(centre, 100.0f);
  // A pixel near the north-east rim: a gently plunging line, extensional for every fault.
  const float northEast = pixels[6 * side + 34];
  const auto line = InversionNetLine(2 * (34 + 0.5) / side - 1, 1 - 2 * (6 + 0.5) / side);
  ASSERT_TRUE(line);
  EXPECT_GT(line->z(), 0);
  EXPECT_FLOAT_EQ(northEast, static_cast<float>(dihedra.PercentAt(*line)));
  EXPECT_FLOAT_EQ(northEast, 0.0f);
  EXPECT_THROW(RightDihedraPixels(dihedra, 0), std::invalid_argument);
}

}  // namespace
}  // namespace faldoran
