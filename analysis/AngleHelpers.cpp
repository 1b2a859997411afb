/*
 * Does trigonometry on doubles with extended-precision intermediates, replacing values near
 * singular points by fixed results. SnapZero is the zero test that VectorAngle, Hypotenuse and
 * AngleSum share, while the tangent and inverse functions compare with the same tolerance
 * themselves. The functions keep no state, so calls can come in any order.
 */
#include "AngleHelpers.h"

#include <cmath>

namespace faldoran {

double SnapZero(double x) {
  return std::fabs(static_cast<Real>(x)) <= kEpsilon ? 0.0 : x;
}

double Tangent(double x) {
  const Real c = std::cos(static_cast<Real>(x));
  if (std::fabs(c) <= kEpsilon) return 0.0;
  return static_cast<double>(std::sin(static_cast<Real>(x)) / c);
}

double ArcSine(double x) {
  const Real v = x;
  if (std::fabs(std::fabs(v) - 1.0L) <= kEpsilon) return kHalfPiDouble;
  return static_cast<double>(std::atan(v / std::sqrt(1.0L - v * v)));
}

double ArcCosine(double x) {
  const Real v = x;
  if (std::fabs(v) <= kEpsilon) return kHalfPiDouble;
  return static_cast<double>(std::atan(std::sqrt(1.0L - v * v) / v));
}

double VectorAngle(double x, double y) {
  if (std::fabs(static_cast<Real>(x)) < kEpsilon) {
    const double sy = SnapZero(y);
    if (sy > 0) return 90.0;
    if (sy < 0) return 270.0;
    return 0.0;
  }
  const double t = SnapZero(static_cast<double>(static_cast<Real>(y) / x));
  const Real a = std::atan(static_cast<Real>(t));
  if (x > 0 && y >= 0) return RadToDeg(static_cast<double>(a));
  // The arctangent covers only -90 to 90 degrees, so the left half-plane needs half a turn more:
  // (-1, 1) gives -45 + 180 = 135.
  if (x < 0) return RadToDeg(static_cast<double>(a + kPi));
  return RadToDeg(static_cast<double>(a + 2.0L * kPi));
}

double Hypotenuse(double x, double y) {
  const Real xx = x;
  const Real yy = y;
  return SnapZero(static_cast<double>(std::sqrt(xx * xx + yy * yy)));
}

double AngleSum(double a, double b) {
  double s = static_cast<double>(static_cast<Real>(SnapZero(a)) + SnapZero(b));
  // A NaN or infinity stays as it is (the caller's fault check reports it);
  // a huge sum is first reduced by fmod, which is exact like the whole-turn
  // steps below, so that the loops always end.
  if (!std::isfinite(s)) return s;
  // 368640 is 1024 whole turns, which bounds the number of steps the loops below can take.
  if (std::fabs(s) > 368640.0) s = std::fmod(s, 360.0);
  if (s < 0) {
    while (s < 0) s = static_cast<double>(static_cast<Real>(s) + 360.0L);
  } else {
    while (s >= 360) s = static_cast<double>(static_cast<Real>(s) - 360.0L);
  }
  return s;
}

void SinCosDegrees(double degrees, Real& sine, Real& cosine) {
  // For 100 degrees, turns is 1 and the remainder 10 degrees; case 1 then gives sine = cos 10 and
  // cosine = -sin 10.
  const double turns = std::nearbyint(degrees / 90.0);
  const Real x = static_cast<Real>(degrees - 90.0 * turns) * kPi * kOneOver180;
  const Real s = std::sin(x);
  const Real c = std::cos(x);
  // fmod keeps the sign of turns, so 4 is added before the modulus: -90 degrees gives -1, then 3,
  // and the default case returns sine -1.
  switch (static_cast<long long>(std::fmod(turns, 4.0) + 4.0) % 4) {
    case 0: sine = s; cosine = c; break;
    case 1: sine = c; cosine = -s; break;
    case 2: sine = -s; cosine = -c; break;
    default: sine = -c; cosine = s; break;
  }
}

}  // namespace faldoran
