#pragma once
// The sweep as columns: every re-activated pole in sweep order with its
// grey level, and the sweep's counts, as faldoran-cli writes them with
// --poles and --json. No Python here; the module's bindings turn it into
// numpy arrays.

#include <string>
#include <utility>
#include <vector>

#include "AnalysisState.h"
#include "ParamFields.h"
#include "ParameterRanges.h"
#include "SamplingStep.h"

namespace faldoran::python {

/// The poles and counts of one sweep. Angles in degrees; margins in MPa
/// (positive: the plane slips before intact rock fails); the differential
/// stress of intact rock in Pa (compression positive; differences of stresses,
/// the same in total and effective stresses).
struct PoleTable {
  std::vector<double> azimuth;       ///< (deg) pole azimuth
  std::vector<double> plunge;        ///< (deg) pole plunge
  std::vector<double> dipDirection;  ///< (deg) the plane's dip direction
  std::vector<double> dip;           ///< (deg) the plane's dip
  std::vector<double> marginMpa;     ///< (MPa) DeltaD, positive
  std::vector<int> greyLevel;        ///< 0 (largest margin, black) to 255
  long sampled = 0;
  long reactivated = 0;
  int gauge = 0;          ///< (%) reactivated of sampled, rounded halves to even
  double dmax = 0;        ///< (MPa) largest margin; 0 when nothing is re-activated
  double diffRockPa = 0;  ///< (Pa) differential stress at which intact rock fails
};

/// The analysis state for a regime ("normal", "lateral" or "inverso") and
/// the parameters given as (name, text) pairs, each name one of the nine of
/// `--set` and each text a decimal number with an optional unit suffix, read
/// exactly as `--set Name=text` reads it; the defaults for the rest.
/// Throws std::invalid_argument with a Spanish message for an unknown
/// regime or parameter, a value that is not a number, or one outside the
/// parameter's valid range (ParameterRanges: the ranges faldoran-cli --help
/// states, the program's controls).
AnalysisParameters StateFor(const std::string& regime, const std::vector<std::pair<std::string, std::string>>& params);

/// Why `text`, read as the value of `field`, is refused: outside `range`
/// (given in the field's SI unit, which the message names).
std::string OutOfRangeText(const ParamField& field, const std::string& text, const ParameterRange& range);

/// Sweeps `state` at `step` (the module takes 0.01 to 10 degrees) under
/// the analysis's own floating-point environment, restoring the caller's
/// afterwards. A floating-point fault throws EFloatingPointFault; a
/// differential stress a double cannot hold throws std::overflow_error.
PoleTable SweepPoles(const AnalysisParameters& parameters, SamplingStep step);

}  // namespace faldoran::python
