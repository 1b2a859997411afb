// The scene's frame and read-out: every frame, projection and hemisphere,
// for the analysis stress of each regime and for measured stresses (one
// Andersonian, one tilted), gives back at the position of a pole that very
// pole, and the values of its plane under the scene's stress.
#include "NetScene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace faldoran {
namespace {

Vector3 Pole(double trend, double plunge) {
  const double t = trend * M_PI / 180, p = plunge * M_PI / 180;
  return {std::cos(t) * std::cos(p), std::sin(t) * std::cos(p), std::sin(p)};
}

double AngleBetweenAxes(const Vector3& a, const Vector3& b) {
  const double d = std::fabs(static_cast<double>(a[0] * b[0] + a[1] * b[1] + a[2] * b[2]));
  return std::acos(std::min(1.0, d)) * 180 / M_PI;
}

struct StressCase {
  const char* name;
  int regime;  // analysis regime, or -1 for a measured stress
  std::optional<MeasuredStress> measured;
};

std::vector<StressCase> StressCases() {
  std::vector<StressCase> cases;
  for (int r : {0, 1, 2}) cases.push_back({r == 0 ? "normal" : r == 1 ? "lateral" : "reverse", r, std::nullopt});
  MeasuredStress andersonian;
  andersonian.stress = StressFromMagnitudes(70, 60, 40, 25, 30);
  andersonian.magnitudes = {{"Sv", 70}, {"SHmax", 60}, {"Shmin", 40}};
  andersonian.shmaxAzimuth = 30;
  cases.push_back({"measured Sv/SHmax/Shmin", -1, andersonian});
  MeasuredStress tilted;
  tilted.stress = StressFromPrincipal(90, 60, 40, 20, {LineAttitude{200, 60}, std::nullopt, LineAttitude{20, 30}});
  tilted.magnitudes = {{"S1", 90}, {"S2", 60}, {"S3", 40}};
  tilted.shmaxAzimuth = ShmaxAzimuthOf(tilted.stress);
  cases.push_back({"measured tilted", -1, tilted});
  return cases;
}

TEST(NetScene, EveryFrameProjectionAndHemisphereReadsBackThePoleAndItsValues) {
  const std::vector<Vector3> poles = {Pole(0, 90), Pole(45, 30), Pole(200, 60), Pole(300, 5), Pole(120, 80)};
  for (const StressCase& c : StressCases())
    for (NetFrame frame : {NetFrame::Stress, NetFrame::Geographic})
      for (ProjectionKind projection : {EqualArea, Stereographic})
        for (Hemisphere hemisphere : {Hemisphere::Lower, Hemisphere::Upper})
          for (ShadeQuantity q : {ShadeQuantity::Slip, ShadeQuantity::Dpf, ShadeQuantity::Margin}) {
            if (c.measured && q == ShadeQuantity::Margin) continue;
            NetScene scene;
            DefaultAnalysisState(scene.parameters);
            scene.parameters.ShmaxAzimuth = 30;
            if (c.regime >= 0) scene.parameters.VerticalAxis = VerticalAxisFor(static_cast<Regime>(c.regime));
            scene.measured = c.measured;
            scene.frame = frame;
            scene.projection = projection;
            scene.hemisphere = hemisphere;
            scene.quantity = q;
            SCOPED_TRACE(std::string(c.name) + " " + NetFrameWord(frame) + " " + ProjectionWord(projection) + " " +
                         HemisphereWord(hemisphere) + " " + ShadeQuantityWord(q));
            const NetSceneReadout readout(scene, 40);
            const StressState stress =
                c.measured ? c.measured->stress : StressAtRockFailure(scene.parameters);
            const PlaneClassifier geographic(stress, PlaneStrengthOf(scene.parameters));
            for (const Vector3& pole : poles) {
              const NetPosition at = readout.PositionOf(pole);
              // A vertical pole is the centre, a horizontal one on the rim.
              const std::optional<SceneReadout> r = readout.At(at.x * 0.999999, at.y * 0.999999);
              ASSERT_TRUE(r.has_value());
              EXPECT_LT(AngleBetweenAxes(r->pole, pole), 0.01);
              const PlaneValues expected = geographic.ClassifyPole(pole);
              EXPECT_NEAR(r->readout.values.criticalDpf, expected.criticalDpf, 1e-3);
              if (std::isfinite(expected.slipTendency))
                EXPECT_NEAR(r->readout.values.slipTendency, expected.slipTendency, 1e-4);
              if (frame == NetFrame::Geographic) {
                EXPECT_NEAR(r->framePlane.dip, r->plane.dip, 1e-6);
              }
            }
          }
}

// In the geographic frame north is at the top and the SHmax azimuth where
// it says; in the stress frame the regime's axes stand at the centre, top
// and right and north lies where the azimuth puts it.
TEST(NetScene, NorthShmaxAndTheAxesStandWhereTheFrameSays) {
  NetScene scene;
  DefaultAnalysisState(scene.parameters);  // normal regime: sigma2 along SHmax
  scene.parameters.ShmaxAzimuth = 45;
  for (NetFrame frame : {NetFrame::Stress, NetFrame::Geographic}) {
    scene.frame = frame;
    const SceneFrame f = ResolveSceneFrame(scene);
    const NetPosition north = NorthPosition(f), shmax = ShmaxPosition(f);
    const std::array<NetPosition, 3> axes = PrincipalAxisPositions(f);
    const auto clockwise = [](NetPosition p) { return std::atan2(p.x, p.y) * 180 / M_PI; };
    // From north to SHmax (and sigma2) 45 degrees clockwise in both frames.
    EXPECT_NEAR(std::remainder(clockwise(shmax) - clockwise(north), 360), 45, 1e-6);
    EXPECT_NEAR(std::remainder(clockwise(axes[1]) - clockwise(north), 360), 45, 1e-6);
    EXPECT_NEAR(std::hypot(axes[0].x, axes[0].y), 0, 1e-9);  // sigma1 vertical at the centre
    if (frame == NetFrame::Geographic) {
      EXPECT_NEAR(north.x, 0, 1e-9);
      EXPECT_NEAR(north.y, 1, 1e-9);
    } else {
      EXPECT_NEAR(axes[1].x, 0, 1e-9);  // sigma2 at the top
      EXPECT_NEAR(axes[1].y, 1, 1e-9);
    }
    EXPECT_TRUE(ShowsRimMarks(f));
  }
  // The sweep's own net at azimuth 0 carries no rim marks; any other does.
  scene.frame = NetFrame::Stress;
  scene.parameters.ShmaxAzimuth = 0;
  EXPECT_FALSE(ShowsRimMarks(ResolveSceneFrame(scene)));
}

TEST(NetScene, AMeasuredStressRefusesTheMarginAndGivesItsOwnRegimeAndShmax) {
  NetScene scene;
  DefaultAnalysisState(scene.parameters);
  MeasuredStress m;
  m.stress = StressFromMagnitudes(50, 80, 30, 20, 120);  // SHmax > Sv > Shmin: strike-slip
  m.magnitudes = {{"Sv", 50}, {"SHmax", 80}, {"Shmin", 30}};
  m.shmaxAzimuth = 120;
  scene.measured = m;
  EXPECT_THROW(ResolveSceneFrame(scene), EStressInput);  // the margin is the default quantity
  scene.quantity = ShadeQuantity::Dpf;
  const SceneFrame f = ResolveSceneFrame(scene);
  EXPECT_EQ(f.regime, Regime::Lateral);
  EXPECT_NEAR(ShmaxAzimuthOf(m.stress), 120, 1e-9);
  EXPECT_FALSE(f.analysis);
}

}  // namespace
}  // namespace faldoran
