#include "Criteria.h"

#include <cmath>

#include "AngleHelpers.h"

namespace faldoran {

Real RockDifferentialStress(const AnalysisState& s) {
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

inline void EvaluateAt(AnalysisState& s, Real diffRock) {
  s.DiffRock = diffRock;

  const Real l = s.Cosines[0];
  const Real m = s.Cosines[1];
  const Real r = s.ShapeFactorR;
  const Real mu2 = s.Friction2;
  const Real v = VerticalCoefficient(s);
  // Normal stress factor S and squared shear factor Q; the 1e-7 keeps the
  // root defined for poles along a principal axis, which carry no shear.
  const Real sn = l * l + r * m * m;
  const Real q = l * l + 0.0000001L + r * r * m * m - sn * sn;
  s.DiffPlane = (mu2 * s.Density * s.Gravity * s.Depth * (1.0L - s.PPF2) + s.Cohesion2) /
                (std::sqrt(q) + mu2 * (v - sn));

  s.DeltaD = s.DiffRock * 0.000001L - s.DiffPlane * 0.000001L;
  if (s.DiffPlane < 0) s.DeltaD = -1;
}

}  // namespace

Vector3 RingCosines(const RingTerms& ring, double phi, int verticalIndex, const Vector3& fallback) {
  return CosinesOnRing(ring, phi, verticalIndex, fallback);
}

void EvaluateCosines(AnalysisState& s, Real diffRock) { EvaluateAt(s, diffRock); }

void EvaluateOnRing(AnalysisState& s, const RingTerms& ring, double phi, Real diffRock) {
  // The vertical stress's component always receives c; the first component
  // of VerticalAxis equal to 1 decides.
  s.Cosines = CosinesOnRing(ring, phi, VerticalIndex(s.VerticalAxis), s.Cosines);
  EvaluateAt(s, diffRock);
}

void EvaluateOrientation(AnalysisState& s, double theta, double phi) {
  EvaluateOnRing(s, RingTermsFor(theta), phi, RockDifferentialStress(s));
}

}  // namespace faldoran
