#pragma once
// The criteria's arithmetic for one orientation, with the terms that depend
// on the parameters alone computed once per sweep. Every evaluation (one
// plane, the cold sweep, the warm sweep) runs these same operations in the
// same order, so each rounding, result and floating-point flag is the same
// wherever an orientation is evaluated. Units as in AnalysisState: stresses
// in Pa, the margin in MPa; compression positive.

#include <cmath>

#include "AnalysisState.h"
#include "AngleHelpers.h"

namespace faldoran {

/// Pascals to megapascals: the margins are stated in MPa.
inline constexpr Real kMegapascalsPerPascal = 0.000001L;

/// Added under the root of the shear factor Q, so that the root stays
/// defined (Q rounds to a tiny negative number) for poles along a principal
/// axis, which carry no shear.
inline constexpr Real kShearFactorFloor = 0.0000001L;

/// Parts of one evaluation that depend on the ring only, so that a sweep can
/// compute them once per ring (RingTermsFor): c = cos(theta) rounded to
/// double and w = sqrt(1 - c^2).
struct RingTerms {
  double c;
  Real w;
};

/// The orientation-free terms of the criteria.
struct CriteriaTerms {
  Real diffRock;     ///< (Pa) DiffRock
  Real diffRockMpa;  ///< (MPa) DiffRock * 1e-6
  Real numerator;    ///< (Pa) mu2 rho g z (1 - lambda2) + C2
  Real r;            ///< R
  Real rr;           ///< R * R
  Real mu2;          ///< mu2
  Real v;            ///< the vertical coefficient
};

inline CriteriaTerms CriteriaTermsOf(const AnalysisParameters& s, Real diffRock) {
  const Real mu2 = s.Friction2;
  const Real r = s.ShapeFactorR;
  CriteriaTerms t{};
  t.diffRock = diffRock;
  t.diffRockMpa = diffRock * kMegapascalsPerPascal;
  t.numerator = mu2 * s.Density * s.Gravity * s.Depth * (1.0L - s.PPF2) + s.Cohesion2;
  t.r = r;
  t.rr = r * r;
  t.mu2 = mu2;
  t.v = VerticalCoefficient(s);
  return t;
}

/// DiffPlane (Pa): the differential stress Delta at which a plane whose
/// pole has direction cosines l, m, n w.r.t. sigma1, sigma2, sigma3 slips
/// (tau = C2 + mu2 sigma_n', compression positive, effective stresses).
/// With sigma1 = sigma3 + Delta and sigma2 = sigma3 + R Delta,
///   sigma_n = sigma3 + Delta S,  S = l^2 + R m^2 (normal stress factor),
///   tau = Delta sqrt(Q),         Q = l^2 + R^2 m^2 - S^2 (shear factor),
/// and sigma3' = Sv' - V Delta (see RockDifferentialStress), so slip needs
///   Delta (sqrt(Q) + mu2 (V - S)) = mu2 rho g z (1 - lambda2) + C2,
/// the numerator of the terms. kShearFactorFloor is added under the root.
inline Real PlaneDifferentialStress(const CriteriaTerms& t, Real l, Real m) {
  const Real sn = l * l + t.r * m * m;
  const Real q = l * l + kShearFactorFloor + t.rr * m * m - sn * sn;
  return t.numerator / (std::sqrt(q) + t.mu2 * (t.v - sn));
}

/// DeltaD (MPa) for a DiffPlane: -1 where DiffPlane < 0.
inline Real MarginOfPlane(const CriteriaTerms& t, Real diffPlane) {
  Real deltaD = t.diffRockMpa - diffPlane * kMegapascalsPerPascal;
  if (diffPlane < 0) deltaD = -1;
  return deltaD;
}

/// Writes into `w` the working values of the pole whose direction cosines
/// are already in w.Cosines.
inline void EvaluateInPlace(const CriteriaTerms& t, OrientationWork& w) {
  w.DiffRock = t.diffRock;
  w.DiffPlane = PlaneDifferentialStress(t, w.Cosines[0], w.Cosines[1]);
  w.DeltaD = MarginOfPlane(t, w.DiffPlane);
}

/// The working values of the pole with direction cosines `cosines`.
inline OrientationWork EvaluateWithTerms(const CriteriaTerms& t, const Vector3& cosines) {
  OrientationWork w;
  w.Cosines = cosines;
  EvaluateInPlace(t, w);
  return w;
}

/// The direction cosines (l, m, n w.r.t. sigma1, sigma2, sigma3) of the
/// sample at `phi` degrees round a ring, as RingCosines gives them. The
/// ring is measured from the vertical stress's axis, so that stress's
/// cosine is c = cos(theta); of the two horizontal ones, a = w cos(phi)
/// goes to sigma2 when sigma1 is vertical, to sigma1 when sigma2 is, and to
/// sigma2 when sigma3 is, and b = w sin(phi) to the remaining one (w =
/// sin(theta)). Only l and m enter the criteria; the pole attitudes read
/// all three through the regime's net axes (NetAxesFor).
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

}  // namespace faldoran
