#pragma once
// The physics of one sampled orientation: the differential stress that
// breaks intact rock along the best-oriented new fracture (Coulomb), the one
// that makes a pre-existing plane of that orientation slip, and the margin
// between them.

#include "AnalysisState.h"

namespace faldoran {

/// Evaluates the pole at ring angle theta (degrees from the vertical
/// principal axis, 0..90) and angle phi round the ring (degrees, 0..90).
/// Writes, in order, Cosines, DiffRock (Pa), DiffPlane (Pa) and DeltaD (MPa)
/// into the state. DeltaD is -1 where DiffPlane is negative (the plane does
/// not slip under any positive differential stress).
///
/// Floating-point faults (a zero or negative denominator from absurd
/// parameters) are not checked here; they raise the status flags, which the
/// sweep tests.
void EvaluateOrientation(AnalysisState& state, double theta, double phi);

/// DiffRock alone (Pa): (2 mu1 rho g z (1 - lambda1) + 2 C1) /
/// (sqrt(mu1^2 + 1) - mu1 + 2 mu1 V). It depends on the parameters only.
Real RockDifferentialStress(const AnalysisState& state);

/// Parts of one evaluation that depend on the ring only, so that a sweep can
/// compute them once per ring: c = cos(theta) rounded to double and
/// w = sqrt(1 - c^2).
struct RingTerms {
  double c;
  Real w;
};
RingTerms RingTermsFor(double theta);

/// The direction cosines (w.r.t. sigma1, sigma2, sigma3) of the sample at
/// `phi` degrees round a ring, the vertical stress's component receiving c;
/// `fallback` where `verticalIndex` is not 0, 1 or 2.
Vector3 RingCosines(const RingTerms& ring, double phi, int verticalIndex, const Vector3& fallback);

/// The rest of EvaluateOrientation for a given ring and a DiffRock already
/// computed; gives exactly what EvaluateOrientation gives.
void EvaluateOnRing(AnalysisState& state, const RingTerms& ring, double phi, Real diffRock);

/// The criteria for the pole whose direction cosines w.r.t. sigma1, sigma2,
/// sigma3 are already in state.Cosines (any signs; only their squares
/// count), with DiffRock (Pa) already computed: writes DiffRock, DiffPlane
/// (Pa) and DeltaD (MPa) as EvaluateOrientation does. A measured plane is
/// evaluated this way, with the same operations as a sampled one.
void EvaluateCosines(AnalysisState& state, Real diffRock);

}  // namespace faldoran
