/*
 * Maps a pointer to a parameter member onto the closed interval that member may take, and moves
 * values into such an interval.
 */
#include "ParameterRanges.h"

namespace faldoran {

std::optional<ParameterRange> ValidRange(Real AnalysisParameters::*field) {
  using S = AnalysisParameters;
  if (field == &S::FrictionRock || field == &S::Friction2 || field == &S::PPF1 || field == &S::PPF2 ||
      field == &S::ShapeFactorR)
    return ParameterRange{0, 1};
  if (field == &S::Density || field == &S::Depth) return ParameterRange{0, 30000};
  if (field == &S::Cohesion1) return ParameterRange{0, 200e6L};
  if (field == &S::Cohesion2) return ParameterRange{0, 200e6L + 0.0001L};
  return std::nullopt;
}

Real ClampToRange(Real v, const ParameterRange& range) {
  // Negated so that NaN, for which every comparison is false, also takes this branch.
  if (!(v >= range.min)) return range.min;
  if (v > range.max) return range.max;
  return v;
}

}  // namespace faldoran
