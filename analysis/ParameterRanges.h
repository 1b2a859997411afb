#pragma once
// The values a user parameter may take in a parameter study, an
// uncertainty run, --set and --params of the CLI, and a parameter file the
// program loads (which clamps a value beyond to it): the ranges of the
// program's controls. Units as in
// AnalysisParameters (SI): frictions, pore-fluid factors (Pf / sigma_v) and R
// from 0 to 1; density 0 to 30 000 kg/m3; depth 0 to 30 000 m; each
// cohesion 0 to 200 MPa (in Pa; Cohesion2 0.0001 Pa more, as its control).

#include <optional>

#include "AnalysisState.h"

namespace faldoran {

struct ParameterRange {
  Real min = 0;
  Real max = 0;
  bool Contains(Real v) const { return v >= min && v <= max; }  // NaN is outside
};

/// The range of one of the nine user parameters; none for another field.
std::optional<ParameterRange> ValidRange(Real AnalysisParameters::*field);

/// `v` moved into `range` (NaN gives the minimum).
Real ClampToRange(Real v, const ParameterRange& range);

}  // namespace faldoran
