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
#include "SamplingWalk.h"

namespace faldoran {

/// The sampled orientations of SamplingWalk(step), in its order, as
/// SampleOrientations takes them. For each, visit(work) runs with the
/// working values EvaluateOnRing(parameters, .., diffRock) gives (cosines
/// (0, 0, 0) for a regime vector that names no regime). No floating-point
/// fault is tested here; `step` must have been checked.
template <class Visit>
void ForEachSampledOrientation(const AnalysisParameters& parameters, SamplingStep step, Real diffRock, Visit&& visit) {
  OrientationWork work;
  const SamplingWalk walk(step);
  for (const double theta : walk.Thetas()) {
    const RingTerms ring = RingTermsFor(theta);
    SamplingWalk::ForEachPhi(theta, walk.Spacing(theta), [&](double phi) {
      work = EvaluateOnRing(parameters, ring, phi, diffRock, work.Cosines);
      visit(static_cast<const OrientationWork&>(work));
    });
  }
}

}  // namespace faldoran
