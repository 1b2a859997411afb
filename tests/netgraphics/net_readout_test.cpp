// The exact read-out of net positions: at the place where the sweep puts a
// re-activated pole it reads that pole's margin and attitude, and at the
// place of a measured plane's symbol it reads the plane's classification,
// in each regime and with SHmax turned.
#include <gtest/gtest.h>

#include <cmath>

#include "DefaultState.h"
#include "NetReadout.h"
#include "PlaneSymbols.h"
#include "ProjectionFormulas.h"
#include "Sweep.h"

namespace faldoran {
namespace {

using test::Defaults;

TEST(NetReadout, SweepPolesReadBackTheirMargins) {
  for (const Regime regime : {Regime::Normal, Regime::Lateral, Regime::Inverso}) {
    for (const double shmax : {0.0, 37.0}) {
      AnalysisState a = Defaults(regime);
      a.ShmaxAzimuth = shmax;
      const StressState stress = StressAtRockFailure(a);
      const PlaneClassifier classifier(stress, PlaneStrengthOf(a));
      std::vector<ReactivatedPole> poles;
      const SweepCounts counts = SampleOrientations(a, 3.0, [&](const ReactivatedPole& p) { poles.push_back(p); });
      ASSERT_GT(poles.size(), 10u);
      for (const ReactivatedPole& p : poles) {
        if (p.plunge < 1e-9) continue;  // on the rim, which the read-out leaves out as the status bar does
        // The attitude the sweep reports carries its own rounding (1e-8 in
        // the denominators), so the margin read back agrees to about 1e-6.
        // The four places the symmetric mark covers read the same.
        for (const double azimuth : {p.azimuth, 180 - p.azimuth, 180 + p.azimuth, 360 - p.azimuth}) {
          Real x = 0, y = 0;
          ProjectXY(EqualArea, azimuth, p.plunge, x, y);
          const auto r = ReadNetPosition(classifier, stress, regime, static_cast<double>(x), static_cast<double>(y), counts.dmax);
          ASSERT_TRUE(r);
          ASSERT_TRUE(r->values.margin);
          EXPECT_NEAR(*r->values.margin, p.margin, 1e-5) << static_cast<int>(regime) << " " << azimuth << "/" << p.plunge;
          EXPECT_TRUE(r->values.reactivated);
          ASSERT_TRUE(r->marginPercent);
          EXPECT_NEAR(*r->marginPercent, p.margin / counts.dmax * 100, 1e-4);
          EXPECT_NEAR(r->dip, p.dip, 1e-6);
        }
        Real x = 0, y = 0;
        ProjectXY(EqualArea, p.azimuth, p.plunge, x, y);
        const auto r = ReadNetPosition(classifier, stress, regime, static_cast<double>(x), static_cast<double>(y), counts.dmax);
        if (p.plunge < 89) {
          EXPECT_NEAR(std::remainder(r->dipDirection - p.dipDirection, 360.0), 0, 1e-6);
        }
      }
    }
  }
}

TEST(NetReadout, MeasuredPlanesReadTheirClassification) {
  const PlaneAttitude planes[] = {{0, 0}, {30, 45}, {120, 60}, {215, 10}, {300, 89}, {90, 90}, {359.5, 30}};
  for (const Regime regime : {Regime::Normal, Regime::Lateral, Regime::Inverso}) {
    for (const double shmax : {0.0, 90.0, 143.0}) {
      AnalysisState a = Defaults(regime);
      a.ShmaxAzimuth = shmax;
      const StressState stress = StressAtRockFailure(a);
      const PlaneClassifier classifier(stress, PlaneStrengthOf(a));
      const double north = NetNorthAzimuth(stress, regime);
      for (const PlaneAttitude& plane : planes) {
        const Vector3 pole = PoleVector(plane);
        const PlaneValues want = classifier.ClassifyPole(pole);
        const LineAttitude onNet = NetPoleOf(pole, stress, regime, north);
        Real x = 0, y = 0;
        ProjectXY(EqualArea, onNet.trend, onNet.plunge, x, y);
        if (std::hypot(static_cast<double>(x), static_cast<double>(y)) > 1 - 1e-12) continue;  // horizontal poles lie on the rim
        const auto r = ReadNetPosition(classifier, stress, regime, static_cast<double>(x), static_cast<double>(y), 10);
        SCOPED_TRACE(testing::Message() << static_cast<int>(regime) << " " << shmax << " " << plane.dipDirection << "/" << plane.dip << " at " << static_cast<double>(x) << "," << static_cast<double>(y));
        ASSERT_TRUE(r);
        EXPECT_NEAR(r->values.sigmaN, want.sigmaN, 1e-9);
        EXPECT_NEAR(r->values.tau, want.tau, 1e-9);
        EXPECT_NEAR(r->values.slipTendency, want.slipTendency, 1e-9);
        EXPECT_NEAR(r->values.dilationTendency, want.dilationTendency, 1e-9);
        EXPECT_NEAR(r->values.criticalDpf, want.criticalDpf, 1e-8);
        EXPECT_NEAR(*r->values.margin, *want.margin, 1e-8);
        EXPECT_EQ(r->values.reactivated, want.reactivated);
        EXPECT_NEAR(r->dip, plane.dip, 1e-9);
        // Back from the point's squared cosines to the same place on the net.
        const MohrStress m = MohrStressOf(stress, PlaneStrengthOf(a));
        const auto squares = SquaredCosinesAt(m, {r->values.sigmaN, r->values.tau}, 1e-7);
        if (!squares) continue;  // on a circle's rim, rounding may fall outside
        double nearest = 1;
        for (const auto& q : NetPositionsOfSquares(regime, *squares))
          nearest = std::min(nearest, std::hypot(q[0] - static_cast<double>(x), q[1] - static_cast<double>(y)));
        EXPECT_LT(nearest, 1e-5);
      }
    }
  }
}

TEST(NetReadout, NothingOutsideTheNet) {
  const AnalysisState a = Defaults();
  const StressState stress = StressAtRockFailure(a);
  const PlaneClassifier classifier(stress, PlaneStrengthOf(a));
  for (const auto& [x, y] : {std::pair{1.0, 0.0}, std::pair{0.8, 0.7}, std::pair{std::nan(""), 0.0},
                             std::pair{0.0, HUGE_VAL}})
    EXPECT_FALSE(ReadNetPosition(classifier, stress, Regime::Normal, x, y, 10)) << x << " " << y;
  // A turned net reads at the turned place what the plain net reads.
  const auto plain = ReadNetPosition(classifier, stress, Regime::Normal, 0.3, 0.4, 10);
  const double t = 30 * M_PI / 180;
  const auto turned = ReadNetPosition(classifier, stress, Regime::Normal, 0.3 * std::cos(t) + 0.4 * std::sin(t),
                                      0.4 * std::cos(t) - 0.3 * std::sin(t), 10, 30);
  ASSERT_TRUE(plain && turned);
  EXPECT_NEAR(plain->values.tau, turned->values.tau, 1e-12);
  EXPECT_NEAR(plain->dipDirection, turned->dipDirection, 1e-9);
}

}  // namespace
}  // namespace faldoran
