// The scene's frame and read-out: every frame, projection and hemisphere,
// for the analysis stress of each regime and for measured stresses (one
// Andersonian, one tilted), gives back at the position of a pole that very
// pole, and the values of its plane under the scene's stress.
#include "NetScene.h"
#include "RimCases.h"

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
  std::optional<std::array<Vector3, 3>> turnedAxes;  // the analysis stress turned to an inversion's axes
};

// Principal axes (sigma1, sigma2, sigma3) with sigma1 plunging 60 towards
// 200 and sigma3 30 towards 20: tilted, sigma1 nearest the vertical.
std::array<Vector3, 3> TiltedAxes() {
  return StressFromPrincipal(3, 2, 1, 0, {LineAttitude{200, 60}, std::nullopt, LineAttitude{20, 30}}).axes;
}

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
  cases.push_back({"analysis turned to tilted axes", 0, std::nullopt, TiltedAxes()});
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
            scene.parameters = DefaultAnalysisParameters();
            scene.parameters.ShmaxAzimuth = 30;
            if (c.regime >= 0) scene.parameters.VerticalAxis = VerticalAxisFor(static_cast<Regime>(c.regime));
            scene.measured = c.measured;
            scene.turnedAxes = c.turnedAxes;
            scene.frame = frame;
            scene.projection = projection;
            scene.hemisphere = hemisphere;
            scene.quantity = q;
            SCOPED_TRACE(std::string(c.name) + " " + NetFrameWord(frame) + " " + ProjectionWord(projection) + " " +
                         HemisphereWord(hemisphere) + " " + ShadeQuantityWord(q));
            const NetSceneReadout readout(scene, 40);
            StressState stress = c.measured ? c.measured->stress : StressAtRockFailure(scene.parameters);
            if (c.turnedAxes) stress.axes = *c.turnedAxes;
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
              // The margin, steep near sigma1's pole, at the pole read back.
              const PlaneValues atRead = geographic.ClassifyPole(r->pole);
              if (atRead.margin) {
                ASSERT_TRUE(r->readout.values.margin.has_value());
                EXPECT_NEAR(*r->readout.values.margin, *atRead.margin, 1e-7 * std::max(1.0, std::fabs(*atRead.margin)));
              }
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
  scene.parameters = DefaultAnalysisParameters();  // normal regime: sigma2 along SHmax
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

// No axis label lies under a rim mark: in every regime, frame and SHmax
// azimuth, the label of an axis on the rim stands at least 10 degrees from
// both SHmax arrows and from north's tick, and one away from every mark
// stays where the axis is.
TEST(NetScene, AxisLabelsStandClearOfTheRimMarks) {
  test::ForEachRimCase([](const NetScene& scene) {
    const SceneFrame f = ResolveSceneFrame(scene);
    const std::vector<double> marks = RimMarkAngles(f);
    EXPECT_EQ(marks.empty(), scene.parameters.ShmaxAzimuth == 0);  // at 0 no arrow, and north's mark is the top
    for (const NetPosition& at : PrincipalAxisPositions(f)) {
      const NetPosition label = ClearOfRimMarks(at, marks);
      EXPECT_NEAR(std::hypot(label.x, label.y), std::hypot(at.x, at.y), 1e-12);
      if (std::hypot(at.x, at.y) < 0.999) {
        EXPECT_EQ(label.x, at.x);
        continue;
      }
      bool near = false;
      for (const double m : marks) {
        EXPECT_GE(std::fabs(std::remainder(std::atan2(label.x, label.y) - m, 2 * M_PI)), kRimLabelClearance - 1e-9);
        near = near || std::fabs(std::remainder(std::atan2(at.x, at.y) - m, 2 * M_PI)) < kRimLabelClearance - 1e-9;
      }
      if (!near) EXPECT_EQ(label.x, at.x);
    }
  });
}

TEST(NetScene, AMeasuredStressRefusesTheMarginAndGivesItsOwnRegimeAndShmax) {
  NetScene scene;
  scene.parameters = DefaultAnalysisParameters();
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

// The analysis stress turned to an inversion's axes: the stress frame puts
// sigma1 (the axis nearest the vertical) at the centre and is the sweep's
// own net; the geographic frame shows the full rotation (sigma1 at its
// trend and plunge, not at the centre), shaded per pixel; bad axes and a
// measured stress beside them are refused.
TEST(NetScene, TurnedAnalysisAxesGiveTheirStressFrameAndTheFullRotation) {
  NetScene scene;
  scene.parameters = DefaultAnalysisParameters();
  scene.turnedAxes = TiltedAxes();
  scene.frame = NetFrame::Stress;
  const SceneFrame stressFrame = ResolveSceneFrame(scene);
  EXPECT_TRUE(scene.IsSweepDrawing());
  EXPECT_TRUE(stressFrame.analysis);
  EXPECT_EQ(stressFrame.regime, Regime::Normal);
  EXPECT_LT(AngleBetweenAxes(stressFrame.stressAxes[2], Pole(200, 60)), 1e-9);
  const std::array<NetPosition, 3> centred = PrincipalAxisPositions(stressFrame);
  EXPECT_NEAR(std::hypot(centred[0].x, centred[0].y), 0, 1e-9);
  EXPECT_NEAR(std::hypot(centred[1].x, centred[1].y), 1, 1e-9);  // sigma2 on the rim
  // Laid along the stress frame, the stress is the sweep's own.
  const StressState along = NetFrameStress(scene.parameters);
  for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(stressFrame.netStress.axes[k], along.axes[k]);

  scene.frame = NetFrame::Geographic;
  EXPECT_FALSE(scene.IsSweepDrawing());
  const SceneFrame geographic = ResolveSceneFrame(scene);
  EXPECT_EQ(geographic.view.turn, 0);
  const std::array<NetPosition, 3> turned = PrincipalAxisPositions(geographic);
  const NetPosition sigma1 = ViewPosition(geographic.view, 200, 60);
  EXPECT_NEAR(turned[0].x, sigma1.x, 1e-9);
  EXPECT_NEAR(turned[0].y, sigma1.y, 1e-9);
  EXPECT_NEAR(NorthPosition(geographic).y, 1, 1e-9);
  ASSERT_TRUE(geographic.netStress.analysis.has_value());

  scene.turnedAxes->at(1) = Vector3{0, 0, 1};
  EXPECT_THROW(ResolveSceneFrame(scene), EStressInput);
  scene.turnedAxes = TiltedAxes();
  scene.turnedAxes->at(2)[0] = std::nan("");
  EXPECT_THROW(ResolveSceneFrame(scene), EStressInput);
  scene.turnedAxes = TiltedAxes();
  MeasuredStress m;
  m.stress = StressFromMagnitudes(70, 60, 40, 25, 30);
  scene.measured = m;
  scene.quantity = ShadeQuantity::Dpf;
  EXPECT_THROW(ResolveSceneFrame(scene), EStressInput);
}

}  // namespace
}  // namespace faldoran
