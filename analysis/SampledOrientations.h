#pragma once
// The sweep's sampling walked without the sweep's bookkeeping: for callers
// that need every sampled orientation (its attitude, its point on the Mohr
// diagram) in exactly the order and with exactly the working values the
// sweep gives them.

#include <cmath>

#include "AngleHelpers.h"
#include "AnalysisState.h"
#include "Criteria.h"
#include "Real.h"

namespace faldoran {

/// The rings theta = 0, s, 2s, ... (double sums) while theta <= 90 and on
/// each the samples phi = 0, dphi, ... while phi <= 90, one step s apart
/// along the great circle (the ring theta = 0 has one sample), as
/// SampleOrientations takes them. For each, visit(work) runs with the
/// working values EvaluateOnRing(parameters, .., diffRock) gives (cosines
/// (0, 0, 0) for a regime vector that names no regime). No floating-point
/// fault is tested here; `step` must have been checked.
template <class Visit>
void ForEachSampledOrientation(const AnalysisParameters& parameters, double step, Real diffRock, Visit&& visit) {
  OrientationWork work;
  const Real halfStepSine = std::sin(static_cast<Real>(DegToRad(step * 0.5)));
  for (double theta = 0; theta <= 90; theta = static_cast<double>(static_cast<Real>(theta) + step)) {
    const RingTerms ring = RingTermsFor(theta);
    double dphi = 0;
    if (theta != 0) {
      const double q = static_cast<double>(halfStepSine / std::sin(static_cast<Real>(DegToRad(theta))));
      dphi = RadToDeg(static_cast<double>(2.0L * ArcSine(q)));
    }
    for (double phi = 0; phi <= 90;) {
      work = EvaluateOnRing(parameters, ring, phi, diffRock, work.Cosines);
      visit(static_cast<const OrientationWork&>(work));
      phi = theta == 0 ? 100 : static_cast<double>(static_cast<Real>(phi) + dphi);
    }
  }
}

}  // namespace faldoran
