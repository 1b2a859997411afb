/*
 * Evaluates the failure criteria by preparing ring terms, direction cosines and DiffRock, then
 * handing them to the shared arithmetic in CriteriaTerms.h. EvaluateOrientation derives the ring
 * and DiffRock and passes them to EvaluateOnRing, which finds the cosines; EvaluateCosines enters
 * later, with cosines already known. Only the AnalysisState overload writes to its argument.
 */
#include "Criteria.h"

#include <cmath>

#include "AngleHelpers.h"
#include "CriteriaTerms.h"

namespace faldoran {

Real RockDifferentialStress(const AnalysisParameters& s) {
  const Real mu1 = s.FrictionRock;
  const Real v = VerticalCoefficient(s);
  // With friction 0.6, density 2650, gravity 9.8, depth 10000, PPF1 0.4 and cohesion 40 MPa, the
  // result is about 151 MPa for V = 1 and 472 MPa for V = 0.
  return (2.0L * mu1 * s.Density * s.Gravity * s.Depth * (1.0L - s.PPF1) + 2.0L * s.Cohesion1) /
         (std::sqrt(mu1 * mu1 + 1.0L) - mu1 + 2.0L * mu1 * v);
}

RingTerms RingTermsFor(double theta) {
  const double c = static_cast<double>(std::cos(static_cast<Real>(DegToRad(theta))));
  const Real cc = c;
  // The root uses c as rounded to double, so the two terms match the cosine actually stored.
  return {c, std::sqrt(1.0L - cc * cc)};
}

Vector3 RingCosines(const RingTerms& ring, double phi, int verticalIndex, const Vector3& fallback) {
  return CosinesOnRing(ring, phi, verticalIndex, fallback);
}

OrientationWork EvaluateCosines(const AnalysisParameters& s, const Vector3& cosines, Real diffRock) {
  return EvaluateWithTerms(CriteriaTermsOf(s, diffRock), cosines);
}

OrientationWork EvaluateOnRing(const AnalysisParameters& s, const RingTerms& ring, double phi, Real diffRock,
                               const Vector3& fallback) {
  // The vertical stress's component always receives c; the first component
  // of VerticalAxis equal to 1 decides.
  return EvaluateWithTerms(CriteriaTermsOf(s, diffRock), CosinesOnRing(ring, phi, VerticalIndex(s.VerticalAxis), fallback));
}

OrientationWork EvaluateOrientation(const AnalysisParameters& s, double theta, double phi, const Vector3& fallback) {
  return EvaluateOnRing(s, RingTermsFor(theta), phi, RockDifferentialStress(s), fallback);
}

void EvaluateOrientation(AnalysisState& state, double theta, double phi) {
  // The old cosines are read as the fallback before the finished result overwrites them.
  state.Work() = EvaluateOrientation(state.Parameters(), theta, phi, state.Cosines);
}

}  // namespace faldoran
