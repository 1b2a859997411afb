#pragma once
// The tables of parameter studies and uncertainty runs as CSV text: "."
// decimals, 17 significant digits, one header line.

#include <string>
#include <vector>

#include "ParameterStudy.h"
#include "SweepRun.h"

namespace faldoran {

/// The study's table: the varied parameters under their names (SI units),
/// then sampled,reactivated,gauge,dmax (gauge in percent, dmax in MPa and
/// 0 when nothing re-activates) and, with planes,
/// planes_reactivated,planes_dpf_le_0 (planes with dPf <= 0 MPa).
std::string StudyCsv(const std::vector<VariedParameter>& varied, const std::vector<StudyRow>& rows, bool withPlanes);

/// azimuth,plunge,probability: one row per sampled orientation of the
/// octant in sweep order. std::invalid_argument when the sizes differ.
std::string ProbabilityCsv(const std::vector<SweepOrientation>& orientations, const std::vector<double>& probability);

}  // namespace faldoran
