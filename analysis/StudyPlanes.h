#pragma once
// Measured planes as repeated runs see them: their poles and where their
// stress comes from. Conventions as in PlaneStress.h: compression
// positive, MPa, dPf the critical pore-pressure increase.

#include <optional>
#include <vector>

#include "PlaneStress.h"

namespace faldoran {

struct StudyPlanes {
  /// Lower-hemisphere unit normals (north, east, down), in input order.
  std::vector<Vector3> poles;
  /// A stress given by measured magnitudes: it stays while the parameters
  /// change (the planes' strength still follows Friction2 and Cohesion2).
  /// Without it each run uses the stress at which intact rock fails under
  /// its own parameters.
  std::optional<StressState> fixedStress;
};

/// The classifier of `planes` for the parameters of `state`.
PlaneClassifier StudyClassifier(const StudyPlanes& planes, const AnalysisParameters& state);

}  // namespace faldoran
