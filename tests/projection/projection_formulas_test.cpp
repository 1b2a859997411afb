// Projection of lines onto the net and back, and the rotation the net uses
// to trace its small and great circles.
#include <gtest/gtest.h>

#include <cmath>

#include "ProjectionFormulas.h"

namespace faldoran {
namespace {

// The test reads radii[i] and its own plunges[i] with the same index, so both lists must keep the
// same length and order. A row with fewer than eight numbers would still compile and fill the rest
// with zero radii.
struct RadiusRow {
  std::uint8_t kind;
  double radii[8];  // plunges 0, 10, 20, 30, 45, 60, 80, 90
};

// The rows can be checked by hand at plunge 30: the stereographic radius is tan 30 = 0.577350, the
// equal-area one sqrt 2 times sin 30 = 0.707107 and the orthographic one cos 30 = 0.866025. In
// each row the rim is at 1 and the centre at 0.
TEST(ProjectionRadius, MatchesTheReferenceTable) {
  const double plunges[8] = {0, 10, 20, 30, 45, 60, 80, 90};
  const RadiusRow rows[] = {
      {Stereographic, {1, 0.839100, 0.700208, 0.577350, 0.414214, 0.267949, 0.087489, 0}},
      {EqualArea, {1, 0.909039, 0.811160, 0.707107, 0.541196, 0.366025, 0.123257, 0}},
      {Orthographic, {1, 0.984808, 0.939693, 0.866025, 0.707107, 0.5, 0.173648, 0}},
  };
  for (const auto& row : rows)
    for (int i = 0; i < 8; ++i)
      EXPECT_NEAR(static_cast<double>(ProjectionRadius(row.kind, plunges[i])), row.radii[i], 1e-6)
          << "kind " << int(row.kind) << " plunge " << plunges[i];
  // The tangent of a rounded pi/4 is one ulp short of 1.
  EXPECT_EQ(static_cast<double>(ProjectionRadius(Stereographic, 0)), 0.9999999999999999);
}

// Azimuth runs clockwise from +y, so x takes the sine and y the cosine. For 45/45 the radius
// 0.541196 times sin 45 gives 0.382683 for both; for 225/30 the radius 0.707107 gives -0.5 for
// both.
TEST(Project, EqualAreaPositions) {
  struct Case {
    double azimuth, plunge, x, y;
  };
  const Case cases[] = {
      {0, 0, 0, 1},  {90, 0, 1, 0},  {180, 0, 0, -1}, {270, 0, -1, 0},
      {45, 45, 0.382683, 0.382683},  {225, 30, -0.5, -0.5},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(static_cast<double>(ProjectX(EqualArea, c.azimuth, c.plunge)), c.x, 1e-6) << c.azimuth;
    EXPECT_NEAR(static_cast<double>(ProjectY(EqualArea, c.azimuth, c.plunge)), c.y, 1e-6) << c.azimuth;
  }
  // SnapZero removes the residue of cos 90 degrees on the axes.
  for (double az : {0.0, 90.0, 180.0, 270.0}) {
    const Real x = ProjectX(EqualArea, az, 20);
    const Real y = ProjectY(EqualArea, az, 20);
    EXPECT_TRUE(x == 0 || y == 0) << az;
  }
}

TEST(Project, VerticalLinesAndUnknownKindsLandOnTheCentre) {
  // At plunge 90 the radius is zero whatever the azimuth, so the three known kinds must give an
  // exact zero here, as must the unknown kind 7.
  for (std::uint8_t kind : {0, 1, 2, 7})
    for (double az : {0.0, 123.0, 300.0}) {
      EXPECT_EQ(ProjectX(kind, az, 90), 0.0L);
      EXPECT_EQ(ProjectY(kind, az, 90), 0.0L);
    }
  // A known projection puts a line of plunge 10 near the rim, so a zero here can come only from
  // the handling of an unknown kind.
  EXPECT_EQ(ProjectX(7, 45, 10), 0.0L);
  EXPECT_EQ(ProjectY(7, 45, 10), 0.0L);
}

TEST(InverseProjection, PlungeAndAzimuthOfPositions) {
  for (std::uint8_t kind : {0, 1, 2}) EXPECT_EQ(PlungeAtPosition(kind, 0, 0), 90.0L) << int(kind);
  // The radius is given to six decimals, which alone shifts the plunge by nearly 1e-5 degrees; the
  // inputs below are exact to rounding and take a tighter tolerance.
  EXPECT_NEAR(static_cast<double>(PlungeAtPosition(EqualArea, 0.541196, 0)), 45, 1e-5);
  EXPECT_NEAR(static_cast<double>(PlungeAtPosition(Stereographic, std::tan(M_PI / 6), 0)), 30, 1e-9);
  EXPECT_NEAR(static_cast<double>(PlungeAtPosition(Orthographic, 0.5, 0)), 60, 1e-9);
  struct Case {
    double x, y, azimuth;
  };
  // The results lie in 0 to 360, so west is 270 and not -90. The centre has no direction of its
  // own; the last case fixes its azimuth at 90.
  const Case cases[] = {{0, 1, 0}, {1, 0, 90}, {0, -1, 180}, {-1, 0, 270}, {1, 1, 45}, {0, 0, 90}};
  for (const auto& c : cases) EXPECT_NEAR(static_cast<double>(AzimuthAtPosition(c.x, c.y)), c.azimuth, 1e-12);
}

// The samples stay off the places where a round trip has no single answer: plunges stop at 80,
// since a vertical line has no azimuth, and azimuths run from 5 to 338, clear of the jump between
// 360 and 0.
TEST(InverseProjection, RoundTripsEveryLineOfTheLowerHemisphere) {
  for (std::uint8_t kind : {0, 1, 2})
    for (double az = 5; az < 360; az += 37)
      for (double pl = 3; pl < 90; pl += 11) {
        const Real x = ProjectX(kind, az, pl);
        const Real y = ProjectY(kind, az, pl);
        EXPECT_NEAR(static_cast<double>(PlungeAtPosition(kind, x, y)), pl, 1e-9);
        EXPECT_NEAR(static_cast<double>(AzimuthAtPosition(x, y)), az, 1e-9);
      }
}

// The angles of a result always describe a line pointing down. Turning 0/60 by 180 degrees about
// the horizontal east axis points it up toward the south, and its opposite end is 0/60 again.
TEST(RotateLine, ReferenceRotations) {
  struct Case {
    double az, pl, axisAz, axisPl, angle, outAz, outPl;
  };
  const Case cases[] = {
      {30, 0, 0, 0, 10, 29.621652, 4.980925},
      {0, 0, 90, 0, -10, 0, 10},
      {0, 0, 90, 40, -10, 353.533646, 7.644270},
      {0, 0, 90, -40, -10, 6.466354, 7.644270},
      {45, 30, 0, 90, 90, 135, 30},
      {0, 90, 0, 0, 10, 270, 80},
      {0, 60, 90, 0, 180, 0, 60},   // points upward, then brought down
      {120, 35, 120, 35, 40, 120, 35},  // a line on the axis stays put
  };
  for (const auto& c : cases) {
    // RotateLine overwrites its first two arguments, so each case works on its own copies and the
    // failure message can still print the input.
    Real az = c.az, pl = c.pl;
    RotateLine(az, pl, c.axisAz, c.axisPl, c.angle);
    EXPECT_NEAR(static_cast<double>(az), c.outAz, 1e-6) << c.az << "," << c.pl << " about " << c.axisAz << "," << c.axisPl;
    EXPECT_NEAR(static_cast<double>(pl), c.outPl, 1e-6) << c.az << "," << c.pl << " about " << c.axisAz << "," << c.axisPl;
  }
}

}  // namespace
}  // namespace faldoran

namespace faldoran {
namespace {

TEST(Project, BothCoordinatesAtOnceEqualTheSeparateCalls) {
  for (std::uint8_t kind : {0, 1, 2, 9})
    for (double az = 0; az < 360; az += 0.77)
      for (double pl : {0.0, 0.3, 12.5, 45.0, 71.1, 89.9, 90.0}) {
        // The start value -5 lies outside the net, so a coordinate that ProjectXY left unset would
        // fail the comparison, also for the unknown kind 9. The comparison is exact, without a
        // tolerance.
        Real x = -5, y = -5;
        ProjectXY(kind, az, pl, x, y);
        ASSERT_EQ(x, ProjectX(kind, az, pl)) << int(kind) << " " << az << " " << pl;
        ASSERT_EQ(y, ProjectY(kind, az, pl)) << int(kind) << " " << az << " " << pl;
      }
}

}  // namespace
}  // namespace faldoran
