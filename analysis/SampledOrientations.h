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
/// SampleOrientations takes them. For each, EvaluateOnRing(state, ..,
/// diffRock) fills the state's working values, then visit() runs. No
/// floating-point fault is tested here; `step` must have been checked.
template <class Visit>
void ForEachSampledOrientation(AnalysisState& state, double step, Real diffRock, Visit&& visit) {
  const Real halfStepSine = std::sin(static_cast<Real>(DegToRad(step * 0.5)));
  for (double theta = 0; theta <= 90; theta = static_cast<double>(static_cast<Real>(theta) + step)) {
    const RingTerms ring = RingTermsFor(theta);
    double dphi = 0;
    if (theta != 0) {
      const double q = static_cast<double>(halfStepSine / std::sin(static_cast<Real>(DegToRad(theta))));
      dphi = RadToDeg(static_cast<double>(2.0L * ArcSine(q)));
    }
    for (double phi = 0; phi <= 90;) {
      EvaluateOnRing(state, ring, phi, diffRock);
      visit();
      phi = theta == 0 ? 100 : static_cast<double>(static_cast<Real>(phi) + dphi);
    }
  }
}

}  // namespace faldoran
