// A set's statistics on the drawn net: the mean pole where the scene puts
// that axis, every point of the 95 % cone alpha95 from it, the pi-circle of a
// girdle through lines perpendicular to its pole; in both frames and
// hemispheres.
#include "SceneStatistics.h"

#include <gtest/gtest.h>

#include <cmath>

namespace faldoran {
namespace {

// A unit vector in north, east and down axes, so the dot products below are cosines.
Vector3 Line(double trend, double plunge) {
  const double t = trend * M_PI / 180, p = plunge * M_PI / 180;
  return {std::cos(t) * std::cos(p), std::sin(t) * std::cos(p), std::sin(p)};
}

// Opposite vectors count as the same axis, so the result lies between 0 and 90 degrees.
double AxisAngle(const Vector3& a, const Vector3& b) {
  const double d = std::fabs(static_cast<double>(a[0] * b[0] + a[1] * b[1] + a[2] * b[2]));
  // Rounding can lift the dot product of two equal unit vectors just above 1, where acos would
  // return NaN.
  return std::acos(std::min(1.0, d)) * 180 / M_PI;
}

NetScene SceneOf(NetFrame frame, ProjectionKind projection, Hemisphere hemisphere) {
  NetScene scene;
  scene.parameters = DefaultAnalysisParameters();
  scene.parameters.ShmaxAzimuth = 40;
  scene.frame = frame;
  scene.projection = projection;
  scene.hemisphere = hemisphere;
  scene.quantity = ShadeQuantity::Slip;
  return scene;
}

// The statistics are taken as angles and the drawn points are read back through the scene's
// read-out, so each drawn line is compared with the numbers it stands for in all eight views.
TEST(SceneStatistics, TheMeanItsConeAndThePiCircleStandWhereTheSceneDrawsThem) {
  // A cluster about 120/50 and a girdle about the axis 30/20.
  ScenePlaneSet cluster;
  // The plain averages of these trends and plunges are 119.8 and 49.8, well inside the 2 degrees
  // allowed around 120/50 below.
  for (const auto& [t, p] : {std::pair{118.0, 48.0}, {123.0, 51.0}, {120.0, 53.0}, {117.0, 50.0}, {121.0, 47.0}})
    cluster.poles.push_back(Line(t, p));
  const Vector3 axis = Line(30, 20);
  ScenePlaneSet girdle;
  // Twelve steps of 15 degrees cover half a turn, 0 to 165. That is the whole girdle, because the
  // other half holds the opposite ends of the same axes.
  for (int k = 0; k < 12; ++k) {
    // Lines perpendicular to the axis, brought to the lower hemisphere.
    const Vector3 u = Line(120, 0), v{axis[1] * u[2] - axis[2] * u[1], axis[2] * u[0] - axis[0] * u[2],
                                      axis[0] * u[1] - axis[1] * u[0]};
    const double a = k * M_PI / 12;
    Vector3 p{};
    // u and v are perpendicular unit vectors, so each sum has unit length without being
    // normalised.
    for (std::size_t i = 0; i < 3; ++i) p[i] = std::cos(a) * u[i] + std::sin(a) * v[i];
    if (p[2] < 0) p = {-p[0], -p[1], -p[2]};
    girdle.poles.push_back(p);
  }
  for (NetFrame frame : {NetFrame::Stress, NetFrame::Geographic})
    for (ProjectionKind projection : {EqualArea, Stereographic})
      for (Hemisphere hemisphere : {Hemisphere::Lower, Hemisphere::Upper}) {
        const NetScene scene = SceneOf(frame, projection, hemisphere);
        SCOPED_TRACE(std::string(NetFrameWord(frame)) + " " + ProjectionWord(projection) + " " + HemisphereWord(hemisphere));
        const NetSceneReadout readout(scene, 0);
        const std::optional<SceneSetStatistics> c = SceneStatisticsOf(readout.Frame(), cluster);
        ASSERT_TRUE(c.has_value());
        ASSERT_TRUE(c->mean.has_value());
        // The mean is rebuilt from its reported angles, so the position checks below tie those
        // angles to the drawn point.
        const Vector3 mean = Line(c->statistics.meanTrend, c->statistics.meanPlunge);
        EXPECT_LT(AxisAngle(mean, Line(120, 50)), 2.0);
        EXPECT_NEAR(c->mean->x, readout.PositionOf(mean).x, 1e-12);
        EXPECT_NEAR(c->mean->y, readout.PositionOf(mean).y, 1e-12);
        ASSERT_FALSE(c->cone.empty());
        for (const NetPolyline& line : c->cone)
          for (const NetPosition& at : line) {
            // Points on the rim could round to just outside the net, where there is nothing to
            // read. The factor pulls them in by about a ten-thousandth of a degree at most, far
            // below the tolerance of 0.05.
            const std::optional<SceneReadout> r = readout.At(at.x * 0.999999, at.y * 0.999999);
            ASSERT_TRUE(r.has_value());
            EXPECT_NEAR(AxisAngle(r->pole, mean), c->statistics.alpha95, 0.05);
          }
        const std::optional<SceneSetStatistics> g = SceneStatisticsOf(readout.Frame(), girdle);
        ASSERT_TRUE(g.has_value());
        const Vector3 pole = Line(g->statistics.girdlePoleTrend, g->statistics.girdlePolePlunge);
        // The girdle's poles are exact, unlike the scattered cluster, so its axis must come back
        // within 0.01 degrees.
        EXPECT_LT(AxisAngle(pole, axis), 0.01);
        // Without this check an empty pi-circle would pass, as the loop below would test nothing.
        ASSERT_FALSE(g->piCircle.empty());
        for (const NetPolyline& line : g->piCircle)
          for (const NetPosition& at : line) {
            const std::optional<SceneReadout> r = readout.At(at.x * 0.999999, at.y * 0.999999);
            ASSERT_TRUE(r.has_value());
            // A pi-circle is the great circle whose pole is the girdle's axis, so each of its
            // points reads back 90 degrees from that axis.
            EXPECT_NEAR(AxisAngle(r->pole, axis), 90, 0.05);
          }
      }
}

// Both the empty set and a single pole are refused.
TEST(SceneStatistics, ASetOfFewerThanTwoPolesHasNone) {
  const NetScene scene = SceneOf(NetFrame::Stress, EqualArea, Hemisphere::Lower);
  const SceneFrame frame = ResolveSceneFrame(scene);
  ScenePlaneSet set;
  EXPECT_FALSE(SceneStatisticsOf(frame, set).has_value());
  set.poles.push_back(Line(10, 10));
  EXPECT_FALSE(SceneStatisticsOf(frame, set).has_value());
  // An angle that is not a number, or an axis without a direction, gives no line at all and not a
  // line of NaN points.
  EXPECT_TRUE(SceneSmallCircle(frame, Line(10, 10), std::nan("")).empty());
  EXPECT_TRUE(SceneSmallCircle(frame, Vector3{0, 0, 0}, 5).empty());
}

}  // namespace
}  // namespace faldoran
