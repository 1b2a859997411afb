#pragma once
// Measured planes classified under a stress state, as columns: the values
// of the classification table (files/PlaneFile) for each plane read. No
// Python here; the module's bindings turn it into numpy arrays.

#include <optional>
#include <string>
#include <vector>

#include "PlaneFile.h"
#include "StressState.h"

namespace faldoran::python {

/// The planes read and their values, `values[i]` for `set.planes[i]`.
/// Stresses in MPa, compression positive; sigma_n effective.
struct PlaneTable {
  PlaneSet set;
  std::vector<PlaneValues> values;
};

/// Measured stress magnitudes (MPa, total): vertical, horizontal maximum and
/// minimum, pore pressure, and the azimuth of SHmax (degrees).
struct StressMagnitudes {
  double sv, shmax, shmin, pp, shmaxAzimuth;
};

/// The stress: the one at which intact rock fails under `analysis` (its
/// ShmaxAzimuth placing it), or the measured magnitudes when given.
/// Throws EStressInput (std::invalid_argument) for bad stress input.
StressState StressFor(const AnalysisParameters& analysis, const std::optional<StressMagnitudes>& magnitudes);

/// Classifies every plane of `set` under `stress` with the planes' strength
/// of `analysis` (Friction2, Cohesion2; a plane's own friction column in
/// place of Friction2 where it has a value), under the analysis's own
/// floating-point environment (the caller's is restored).
PlaneTable ClassifyPlanes(PlaneSet set, const StressState& stress, const AnalysisParameters& analysis);

}  // namespace faldoran::python
