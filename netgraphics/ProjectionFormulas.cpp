#include "ProjectionFormulas.h"

#include <cmath>

#include "AngleHelpers.h"

namespace faldoran {

namespace {
constexpr Real kQuarterPi = 0.7853981633974483L;  // the constant as the formulas use it

double D(Real x) { return static_cast<double>(x); }
}  // namespace

Real ProjectionRadius(std::uint8_t kind, Real plunge) {
  switch (kind) {
    case Stereographic:
      return Tangent(D(static_cast<Real>(DegToRad(D(90.0L - plunge))) * 0.5L));
    case EqualArea:
      return std::sin(static_cast<Real>(DegToRad(D(90.0L - plunge))) * 0.5L) * kSqrt2;
    case Orthographic:
      return std::cos(static_cast<Real>(DegToRad(D(plunge))));
    default:
      return 0;
  }
}

Real ProjectX(std::uint8_t kind, Real azimuth, Real plunge) {
  const Real r = ProjectionRadius(kind, plunge);
  const double a = AngleSum(90, D(-azimuth));
  return SnapZero(D(r * std::cos(static_cast<Real>(DegToRad(a)))));
}

Real ProjectY(std::uint8_t kind, Real azimuth, Real plunge) {
  const Real r = ProjectionRadius(kind, plunge);
  const double a = AngleSum(90, D(-azimuth));
  return SnapZero(D(r * std::sin(static_cast<Real>(DegToRad(a)))));
}

void ProjectXY(std::uint8_t kind, Real azimuth, Real plunge, Real& x, Real& y) {
  const Real r = ProjectionRadius(kind, plunge);
  const double a = AngleSum(90, D(-azimuth));
  const Real rad = DegToRad(a);
  x = SnapZero(D(r * std::cos(rad)));
  y = SnapZero(D(r * std::sin(rad)));
}

Real PlungeAtPosition(std::uint8_t kind, Real x, Real y) {
  const Real rho = std::sqrt(x * x + y * y);
  switch (kind) {
    case Stereographic:
      return RadToDeg(D(2.0L * (kQuarterPi - std::atan(rho))));
    case EqualArea:
      return RadToDeg(D(2.0L * (kQuarterPi - ArcSine(D(rho / kSqrt2)))));
    case Orthographic:
      return RadToDeg(ArcCosine(D(rho)));
    default:
      return 0;
  }
}

Real AzimuthAtPosition(Real x, Real y) {
  return AngleSum(90, -VectorAngle(D(x), D(y)));
}

void RotateLine(Real& azimuth, Real& plunge, Real axisAzimuth, Real axisPlunge, Real angle) {
  const Real a1 = DegToRad(SnapZero(D(axisAzimuth)));
  const Real a2 = DegToRad(SnapZero(D(axisPlunge)));
  const Real phi = DegToRad(SnapZero(D(angle)));
  const Real t = DegToRad(D(azimuth));
  const Real p = DegToRad(D(plunge));

  // Direction cosines along north, east and down.
  const Real v1 = std::cos(t) * std::cos(p);
  const Real v2 = std::sin(t) * std::cos(p);
  const Real v3 = std::sin(p);
  const Real u1 = std::cos(a1) * std::cos(a2);
  const Real u2 = std::sin(a1) * std::cos(a2);
  const Real u3 = std::sin(a2);

  // Rotation by phi about U (Rodrigues), rows in order.
  const Real c = std::cos(phi);
  const Real s = std::sin(phi);
  const Real k = 1.0L - c;
  const Real m11 = k * u1 * u1 + c, m12 = k * u1 * u2 - s * u3, m13 = k * u1 * u3 + s * u2;
  const Real m21 = k * u1 * u2 + s * u3, m22 = k * u2 * u2 + c, m23 = k * u2 * u3 - s * u1;
  const Real m31 = k * u1 * u3 - s * u2, m32 = k * u2 * u3 + s * u1, m33 = k * u3 * u3 + c;
  const Real w1 = m11 * v1 + m12 * v2 + m13 * v3;
  const Real w2 = m21 * v1 + m22 * v2 + m23 * v3;
  const Real w3 = m31 * v1 + m32 * v2 + m33 * v3;

  Real newAzimuth;
  if (SnapZero(D(w1)) == 0) {
    if (SnapZero(D(w2)) == 0) newAzimuth = 0;
    else if (w2 > 0) newAzimuth = RadToDeg(kHalfPiDouble);
    else newAzimuth = RadToDeg(kThreeHalfPiDouble);
  } else {
    newAzimuth = AngleSum(RadToDeg(SnapZero(D(std::atan2(w2, w1)))), 0);
  }
  Real newPlunge = RadToDeg(SnapZero(ArcSine(D(w3))));
  if (newPlunge < 0) {
    newAzimuth = AngleSum(D(newAzimuth), 180);
    newPlunge = -newPlunge;
  }
  azimuth = newAzimuth;
  plunge = newPlunge;
}

}  // namespace faldoran
