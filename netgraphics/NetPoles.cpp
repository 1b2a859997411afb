/*
 * Resolves a geographic pole along the principal axes that the regime places at the net's centre
 * and north, and works out the azimuths that tie that frame to geographic north.
 */
#include "NetPoles.h"

#include <cmath>

#include "AngleHelpers.h"

namespace faldoran {

namespace {

Real Dot(const Vector3& a, const Vector3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

double AzimuthOf(Real north, Real east) {
  if (north == 0 && east == 0) return 0;
  const double a = RadToDeg(std::atan2(static_cast<double>(east), static_cast<double>(north)));
  return a < 0 ? a + 360 : (a >= 360 ? a - 360 : a);
}

}  // namespace

LineAttitude NetPoleOf(const Vector3& pole, const StressState& stress, Regime regime, double northAzimuth) {
  const NetAxes net = NetAxesFor(regime);
  Vector3 v = stress.axes[static_cast<std::size_t>(net.vertical)];
  Vector3 n = stress.axes[static_cast<std::size_t>(net.north)];
  if (v[2] < 0) v = {-v[0], -v[1], -v[2]};
  Real s = 0, c = 1;
  SinCosDegrees(northAzimuth, s, c);
  // An axis has no preferred sign, so both are fixed before the cross product; flipping one
  // afterwards would mirror east.
  if (n[0] * c + n[1] * s < 0) n = {-n[0], -n[1], -n[2]};
  // down x north = east in a right-handed north-east-down frame.
  const Vector3 e{v[1] * n[2] - v[2] * n[1], v[2] * n[0] - v[0] * n[2], v[0] * n[1] - v[1] * n[0]};
  Real north = Dot(pole, n), east = Dot(pole, e), down = Dot(pole, v);
  // Both ends of a normal describe one plane, so all three components change sign together: (0.6,
  // 0, -0.8) becomes (-0.6, 0, 0.8), azimuth 180 and plunge about 53.1.
  if (down < 0) {
    north = -north;
    east = -east;
    down = -down;
  }
  LineAttitude line{AzimuthOf(north, east), 0};
  line.plunge = RadToDeg(std::atan2(static_cast<double>(down), std::hypot(static_cast<double>(north), static_cast<double>(east))));
  return line;
}

double NetNorthAzimuth(const StressState& stress, Regime regime) {
  const Vector3& n = stress.axes[static_cast<std::size_t>(NetAxesFor(regime).north)];
  return AzimuthOf(n[0], n[1]);
}

// Not wrapped: azimuth 30 less a place of 90 gives -60.
double GeographicTurn(Regime regime, double shmaxAzimuth) { return shmaxAzimuth - NetShmaxAzimuth(regime); }

}  // namespace faldoran
