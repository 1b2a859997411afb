#pragma once
// One sweep of a parameter set as parameter studies and uncertainty runs
// need it: the counts, and on request which sampled orientation re-activated,
// one flag per orientation in sweep order. Every repeated sweep of those
// runs goes through RunOneSweep, so a faster sweep with the same results can
// replace its body alone.

#include <cstdint>
#include <vector>

#include "AnalysisState.h"
#include "Sweep.h"

namespace faldoran {

/// A sampled orientation's pole as the sweep reports it (degrees).
struct SweepOrientation {
  double azimuth = 0;
  double plunge = 0;
};

/// Every orientation a sweep of `step` (degrees) samples in the regime of
/// `verticalAxis`, in sweep order: as many as SampleOrientations counts,
/// each with the azimuth and plunge it reports for a re-activated pole.
/// The sampling depends on the step and the regime only, never on the
/// parameters. Throws std::invalid_argument for a bad step.
std::vector<SweepOrientation> SweepOrientations(const Vector3& verticalAxis, SamplingStep step);

/// What one sweep gives.
struct SweepRunResult {
  SweepCounts counts;
  int gauge = 0;      ///< GaugePercent of the counts
  Real diffRock = 0;  ///< (Pa) the differential stress at which intact rock fails
};

/// Sweeps `parameters` at `step` degrees (a regime vector that names no
/// regime evaluates every orientation at cosines (0, 0, 0)). When `reactivated` is
/// given it is resized to the number of sampled orientations and holds 1
/// for each orientation that re-activates, 0 for the rest, in sweep order.
/// Safe to call from several threads at once. Throws what SampleOrientations
/// throws (EFloatingPointFault for absurd parameters).
SweepRunResult RunOneSweep(const AnalysisParameters& parameters, SamplingStep step, std::vector<std::uint8_t>* reactivated = nullptr);

/// RunOneSweep giving, instead of a flag per orientation, the indices of the
/// re-activated orientations in sweep order (ascending): memory in
/// proportion to what re-activates, for runs that only add them up.
SweepRunResult RunOneSweepIndices(const AnalysisParameters& parameters, SamplingStep step, std::vector<std::uint32_t>& reactivated);

/// The number of orientations a sweep of `step` samples in the regime of
/// `verticalAxis` (SweepOrientations(...).size(), from the geometry kept for
/// the runs). Throws std::invalid_argument for a bad step.
std::size_t SweepOrientationCount(const Vector3& verticalAxis, SamplingStep step);

/// A bound (bytes) of what one RunOneSweep of `orientations` holds while it
/// runs, with (`indices`) or without the re-activated orientations: what
/// each worker of a parallel set of runs needs.
std::size_t SweepRunBytes(std::size_t orientations, bool indices);

}  // namespace faldoran
