#pragma once
// The physics of one sampled orientation: the differential stress that
// breaks intact rock along the best-oriented new fracture (Coulomb), the one
// that makes a pre-existing plane of that orientation slip, and the margin
// between them.

#include "AnalysisState.h"
#include "CriteriaTerms.h"

namespace faldoran {

/// Evaluates the pole at ring angle theta (degrees from the vertical
/// principal axis, 0..90) and angle phi round the ring (degrees, 0..90)
/// under `parameters`: its Cosines, DiffRock (Pa), DiffPlane (Pa) and DeltaD
/// (MPa), computed in that order. DeltaD is -1 where DiffPlane is negative
/// (the plane does not slip under any positive differential stress). A
/// regime vector that names no regime gives the pole `fallback` as cosines.
///
/// Floating-point faults (a zero or negative denominator from absurd
/// parameters) are not checked here; they raise the status flags, which the
/// sweep tests.
OrientationWork EvaluateOrientation(const AnalysisParameters& parameters, double theta, double phi,
                                    const Vector3& fallback);

/// EvaluateOrientation on the parameters of `state`, writing the working
/// values into it (the fallback cosines are the state's own).
void EvaluateOrientation(AnalysisState& state, double theta, double phi);

/// DiffRock alone (Pa): the differential stress Delta = sigma1 - sigma3 at
/// which intact rock fails on its best-oriented new plane (Coulomb),
///   Delta = (2 mu1 rho g z (1 - lambda1) + 2 C1) / (sqrt(mu1^2 + 1) - mu1 + 2 mu1 V).
/// Derivation (compression positive, effective stresses sigma' = sigma - Pf,
/// Pf = lambda1 rho g z): the envelope tau = C1 + mu1 sigma_n' touches the
/// Mohr circle of centre sigma_m' = (sigma1' + sigma3') / 2 and radius
/// Delta / 2 where (C1 + mu1 sigma_m') / sqrt(1 + mu1^2) = Delta / 2. The
/// vertical stress is the known one, Sv' = rho g z (1 - lambda1), and
/// Sv' = sigma3' + V Delta, with V = VerticalCoefficient: 1 when sigma1 is
/// vertical, R when sigma2 is, 0 when sigma3 is. So sigma_m' = Sv' - V Delta
/// + Delta / 2, and solving for Delta gives the formula (the criterion in
/// principal stresses: Jaeger, Cook and Zimmerman, Fundamentals of Rock
/// Mechanics, 4th ed., ch. 4). It depends on the parameters only.
Real RockDifferentialStress(const AnalysisParameters& parameters);

/// The ring terms of theta (RingTerms in CriteriaTerms.h).
RingTerms RingTermsFor(double theta);

/// The direction cosines (w.r.t. sigma1, sigma2, sigma3) of the sample at
/// `phi` degrees round a ring, the vertical stress's component receiving c;
/// `fallback` where `verticalIndex` is not 0, 1 or 2.
Vector3 RingCosines(const RingTerms& ring, double phi, int verticalIndex, const Vector3& fallback);

/// EvaluateOrientation for a given ring and a DiffRock already computed;
/// gives exactly what EvaluateOrientation gives.
OrientationWork EvaluateOnRing(const AnalysisParameters& parameters, const RingTerms& ring, double phi,
                               Real diffRock, const Vector3& fallback);

/// The criteria for the pole whose direction cosines w.r.t. sigma1, sigma2,
/// sigma3 are `cosines` (any signs; only their squares count), with
/// DiffRock (Pa) already computed: the working values EvaluateOrientation
/// gives. A measured plane is evaluated this way, with the same operations
/// as a sampled one.
OrientationWork EvaluateCosines(const AnalysisParameters& parameters, const Vector3& cosines, Real diffRock);

}  // namespace faldoran
