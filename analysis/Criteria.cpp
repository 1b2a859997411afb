#include "Criteria.h"

#include <cmath>

#include "AngleHelpers.h"

namespace faldoran {

Real RockDifferentialStress(const AnalysisParameters& s) {
  const Real mu1 = s.FrictionRock;
  const Real v = VerticalCoefficient(s);
  return (2.0L * mu1 * s.Density * s.Gravity * s.Depth * (1.0L - s.PPF1) + 2.0L * s.Cohesion1) /
         (std::sqrt(mu1 * mu1 + 1.0L) - mu1 + 2.0L * mu1 * v);
}

RingTerms RingTermsFor(double theta) {
  const double c = static_cast<double>(std::cos(static_cast<Real>(DegToRad(theta))));
  const Real cc = c;
  return {c, std::sqrt(1.0L - cc * cc)};
}

namespace {

// The bodies of RingCosines and EvaluateCosines, inlined into
// EvaluateOnRing, which the sweep calls for every orientation: the same
// operations without two calls per orientation.
inline Vector3 CosinesOnRing(const RingTerms& ring, double phi, int verticalIndex, const Vector3& fallback) {
  const Real phiRad = DegToRad(phi);
  const double a = static_cast<double>(ring.w * std::cos(phiRad));
  const double b = static_cast<double>(ring.w * std::sin(phiRad));
  switch (verticalIndex) {
    case 0: return {ring.c, a, b};
    case 1: return {a, ring.c, b};
    case 2: return {b, a, ring.c};
    default: return fallback;
  }
}

inline OrientationWork EvaluateAt(const AnalysisParameters& s, const Vector3& cosines, Real diffRock) {
  OrientationWork w;
  w.Cosines = cosines;
  w.DiffRock = diffRock;

  const Real l = w.Cosines[0];
  const Real m = w.Cosines[1];
  const Real r = s.ShapeFactorR;
  const Real mu2 = s.Friction2;
  const Real v = VerticalCoefficient(s);
  // Normal stress factor S and squared shear factor Q; the 1e-7 keeps the
  // root defined for poles along a principal axis, which carry no shear.
  const Real sn = l * l + r * m * m;
  const Real q = l * l + 0.0000001L + r * r * m * m - sn * sn;
  w.DiffPlane = (mu2 * s.Density * s.Gravity * s.Depth * (1.0L - s.PPF2) + s.Cohesion2) /
                (std::sqrt(q) + mu2 * (v - sn));

  w.DeltaD = w.DiffRock * 0.000001L - w.DiffPlane * 0.000001L;
  if (w.DiffPlane < 0) w.DeltaD = -1;
  return w;
}

}  // namespace

Vector3 RingCosines(const RingTerms& ring, double phi, int verticalIndex, const Vector3& fallback) {
  return CosinesOnRing(ring, phi, verticalIndex, fallback);
}

OrientationWork EvaluateCosines(const AnalysisParameters& s, const Vector3& cosines, Real diffRock) {
  return EvaluateAt(s, cosines, diffRock);
}

OrientationWork EvaluateOnRing(const AnalysisParameters& s, const RingTerms& ring, double phi, Real diffRock,
                               const Vector3& fallback) {
  // The vertical stress's component always receives c; the first component
  // of VerticalAxis equal to 1 decides.
  return EvaluateAt(s, CosinesOnRing(ring, phi, VerticalIndex(s.VerticalAxis), fallback), diffRock);
}

OrientationWork EvaluateOrientation(const AnalysisParameters& s, double theta, double phi, const Vector3& fallback) {
  return EvaluateOnRing(s, RingTermsFor(theta), phi, RockDifferentialStress(s), fallback);
}

void EvaluateOrientation(AnalysisState& state, double theta, double phi) {
  state.Work() = EvaluateOrientation(state.Parameters(), theta, phi, state.Cosines);
}

}  // namespace faldoran
