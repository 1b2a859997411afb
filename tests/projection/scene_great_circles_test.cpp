// Great circles on the drawn net: the ends on the primitive circle at the
// plane's strike, the dip line at the projection's radius, the upper
// hemisphere the lower's mirror through the centre, and in every frame
// the circle where the scene puts the plane's own lines.
#include "SceneGreatCircles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace faldoran {
namespace {

constexpr double kRad = M_PI / 180;

Vector3 Line(double trend, double plunge) {
  const double t = trend * kRad, p = plunge * kRad;
  return {std::cos(t) * std::cos(p), std::sin(t) * std::cos(p), std::sin(p)};
}

// The pole of the plane dip direction / dip.
Vector3 PoleOfPlane(double dipDirection, double dip) { return Line(dipDirection + 180, 90 - dip); }

MeasuredStress Measured() {
  MeasuredStress m;
  m.stress = StressFromMagnitudes(70, 60, 40, 25, 30);
  m.magnitudes = {{"Sv", 70}, {"SHmax", 60}, {"Shmin", 40}};
  m.shmaxAzimuth = 30;
  return m;
}

NetScene SceneOf(bool measured, NetFrame frame, ProjectionKind projection, Hemisphere hemisphere) {
  NetScene scene;
  scene.parameters = DefaultAnalysisParameters();
  scene.parameters.ShmaxAzimuth = 30;
  scene.step = 5;
  if (measured) {
    scene.measured = Measured();
    scene.quantity = ShadeQuantity::Slip;
  }
  scene.frame = frame;
  scene.projection = projection;
  scene.hemisphere = hemisphere;
  return scene;
}

double Distance(const NetPosition& a, const NetPosition& b) { return std::hypot(a.x - b.x, a.y - b.y); }

NetPosition Negated(const NetPosition& p) { return {-p.x, -p.y}; }

TEST(SceneGreatCircle, EndsAtTheStrikeAndCrossesTheDipLineAtTheProjectionsRadius) {
  // The geographic frame, north up: the strike ends at (sin a, cos a).
  struct Case {
    double dipDirection, dip;
  };
  for (const Case c : {Case{120, 35}, Case{300, 70}, Case{15, 10}, Case{200, 89}})
    for (const bool measured : {false, true})
      for (const ProjectionKind projection : {EqualArea, Stereographic}) {
        SCOPED_TRACE(testing::Message() << c.dipDirection << "/" << c.dip << (measured ? " measured " : " analysis ")
                                        << ProjectionWord(projection));
        const SceneFrame frame =
            ResolveSceneFrame(SceneOf(measured, NetFrame::Geographic, projection, Hemisphere::Lower));
        const std::vector<NetPolyline> lines = SceneGreatCircle(frame, PoleOfPlane(c.dipDirection, c.dip), 180);
        ASSERT_EQ(lines.size(), 1u);
        const NetPolyline& arc = lines.front();
        ASSERT_EQ(arc.size(), 181u);
        const auto rim = [](double azimuth) { return NetPosition{std::sin(azimuth * kRad), std::cos(azimuth * kRad)}; };
        // One end at each strike direction.
        const NetPosition a = rim(c.dipDirection - 90), b = rim(c.dipDirection + 90);
        EXPECT_NEAR(std::min(Distance(arc.front(), a), Distance(arc.front(), b)), 0, 1e-9);
        EXPECT_NEAR(std::min(Distance(arc.back(), a), Distance(arc.back(), b)), 0, 1e-9);
        EXPECT_GT(Distance(arc.front(), arc.back()), 2 - 1e-9);
        // The middle point is the dip line, toward the dip direction.
        const double half = (90 - c.dip) * kRad / 2;
        const double radius = projection == EqualArea ? std::sqrt(2.0) * std::sin(half) : std::tan(half);
        const NetPosition dipPoint{radius * std::sin(c.dipDirection * kRad), radius * std::cos(c.dipDirection * kRad)};
        EXPECT_NEAR(Distance(arc[90], dipPoint), 0, 1e-9);
        for (const NetPosition& p : arc) EXPECT_LE(std::hypot(p.x, p.y), 1 + 1e-12);
      }
}

TEST(SceneGreatCircle, EveryFrameDrawsThePlanesOwnLinesAndTheUpperHemisphereMirrorsThem) {
  const Vector3 pole = PoleOfPlane(250, 55);
  // Lines of the plane: its strike (horizontal) and dip line, in geographic axes.
  const Vector3 strike = Line(160, 0), dipLine = Line(250, 55);
  for (const bool measured : {false, true})
    for (const NetFrame f : {NetFrame::Stress, NetFrame::Geographic})
      for (const ProjectionKind projection : {EqualArea, Stereographic}) {
        SCOPED_TRACE(testing::Message() << (measured ? "measured " : "analysis ") << NetFrameWord(f) << " "
                                        << ProjectionWord(projection));
        const SceneFrame lower = ResolveSceneFrame(SceneOf(measured, f, projection, Hemisphere::Lower));
        const SceneFrame upper = ResolveSceneFrame(SceneOf(measured, f, projection, Hemisphere::Upper));
        const NetPolyline down = SceneGreatCircle(lower, pole).front();
        const NetPolyline up = SceneGreatCircle(upper, pole).front();
        ASSERT_EQ(down.size(), up.size());
        // The dip line lies on the circle where the frame puts it; the strike
        // is one of the ends (either end of a horizontal line).
        double nearest = 10;
        for (const NetPosition& p : down) nearest = std::min(nearest, Distance(p, ScenePosition(lower, dipLine)));
        EXPECT_LT(nearest, 0.02);
        const NetPosition s = ScenePosition(lower, strike);
        EXPECT_NEAR(std::min({Distance(down.front(), s), Distance(down.back(), s), Distance(down.front(), Negated(s)),
                              Distance(down.back(), Negated(s))}),
                    0, 1e-9);
        // Every point of the circle reads back a line of the plane.
        for (std::size_t k = 0; k < down.size(); k += 15) {
          const NetPosition p = down[k];
          // (the rim's points pulled in by a rounding's width)
          const double in = 1 - 1e-12;
          const std::optional<LineAttitude> l = ViewLine(lower.view, p.x * in, p.y * in);
          ASSERT_TRUE(l);
          const Vector3 g = GeographicOfNetLine(lower, l->trend, l->plunge);
          EXPECT_NEAR(static_cast<double>(g[0] * pole[0] + g[1] * pole[1] + g[2] * pole[2]), 0, 1e-9);
        }
        // The upper hemisphere: each point mirrored through the centre.
        for (std::size_t k = 0; k < down.size(); ++k) EXPECT_NEAR(Distance(up[k], Negated(down[k])), 0, 1e-12);
      }
}

TEST(SceneGreatCircle, TheStressFrameIsTheGeographicNetTurnedBack) {
  // The analysis stress at SHmax 30: the geographic frame turns the stress
  // frame's net by the frame's turn, circles included.
  const Vector3 pole = PoleOfPlane(75, 40);
  const SceneFrame stress = ResolveSceneFrame(SceneOf(false, NetFrame::Stress, EqualArea, Hemisphere::Lower));
  const SceneFrame geographic = ResolveSceneFrame(SceneOf(false, NetFrame::Geographic, EqualArea, Hemisphere::Lower));
  ASSERT_NE(geographic.view.turn, 0);
  const NetPolyline a = SceneGreatCircle(stress, pole).front();
  const NetPolyline b = SceneGreatCircle(geographic, pole).front();
  const double t = geographic.view.turn * kRad;
  double moved = 0;
  for (std::size_t k = 0; k < a.size(); ++k) {
    const NetPosition turned{a[k].x * std::cos(t) + a[k].y * std::sin(t), a[k].y * std::cos(t) - a[k].x * std::sin(t)};
    EXPECT_NEAR(Distance(b[k], turned), 0, 1e-9);
    moved = std::max(moved, Distance(a[k], b[k]));
  }
  EXPECT_GT(moved, 0.1);
}

TEST(SceneGreatCircle, HorizontalVerticalAndDegeneratePlanes) {
  const SceneFrame frame = ResolveSceneFrame(SceneOf(true, NetFrame::Geographic, EqualArea, Hemisphere::Lower));
  // Horizontal: the whole primitive circle, closed.
  const std::vector<NetPolyline> rim = SceneGreatCircle(frame, {0, 0, 1}, 72);
  ASSERT_EQ(rim.size(), 1u);
  EXPECT_EQ(rim.front().size(), 73u);
  EXPECT_NEAR(Distance(rim.front().front(), rim.front().back()), 0, 1e-15);
  for (const NetPosition& p : rim.front()) EXPECT_NEAR(std::hypot(p.x, p.y), 1, 1e-12);
  // Vertical, striking north: the north-south diameter.
  const NetPolyline diameter = SceneGreatCircle(frame, Line(90, 0)).front();
  for (const NetPosition& p : diameter) EXPECT_NEAR(p.x, 0, 1e-12);
  EXPECT_NEAR(std::fabs(diameter.front().y - diameter.back().y), 2, 1e-12);
  // No normal, no circle.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(SceneGreatCircle(frame, {0, 0, 0}).empty());
  EXPECT_TRUE(SceneGreatCircle(frame, {nan, 0, 1}).empty());
}

TEST(SceneGreatCircle, DrawingWords) {
  for (const PlaneDrawing d : {PlaneDrawing::Poles, PlaneDrawing::Circles, PlaneDrawing::Both})
    EXPECT_EQ(PlaneDrawingOfWord(PlaneDrawingWord(d)), d);
  EXPECT_FALSE(PlaneDrawingOfWord("Poles"));
  EXPECT_FALSE(PlaneDrawingOfWord(""));
}

}  // namespace
}  // namespace faldoran
