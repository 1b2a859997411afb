#pragma once
// What a loaded parameter set becomes in the program: the positions and
// values the dialog's controls take for it, and the analysis state once the
// controls' handlers have written back what they show. The program and the
// CLI both start an analysis from a file through this one rule.
//
// Units as in AnalysisState: depth in metres, density in kg/m3, cohesions in
// pascals (the spinners show kilometres and megapascals); friction, pore
// factors and R are dimensionless.

#include <optional>
#include <vector>

#include "AnalysisState.h"
#include "ParamFields.h"

namespace faldoran {

/// What the dialog's controls show.
struct ParameterControls {
  int frictionRock = 0;  ///< track bar position 0..10 (tenths)
  int ppf1 = 0;
  int shapeFactorR = 5;  ///< position 0 (R = 1, top) .. 10 (R = 0, bottom)
  int friction2 = 0;
  int ppf2 = 0;
  int regimeIndex = 0;   ///< -1 none, 0 Normal, 1 Lateral, 2 Inverso
  int depthKm = 10;      ///< spinner 0..30 (km)
  int density = 2650;    ///< spinner 0..30000 (kg/m3)
  int cohesion1MPa = 40; ///< spinner 0..200 (MPa)
  int cohesion2MPa = 0;  ///< spinner 0..200 (MPa)
};

/// A value read outside the range of its control (ParameterRanges) and
/// what the load made of it.
struct ClampedParameter {
  const ParamField* field;
  Real read;
  Real loaded;
};

struct LoadedParameterSet {
  AnalysisState state;          ///< what the program computes with
  ParameterControls controls;   ///< what its controls show
  /// The values read outside their control's range, in the file's order
  /// (the program says what it changed).
  std::vector<ClampedParameter> clamped;
};

/// The program's rule for a parameter set `read` from a file (the nine file
/// fields; every other field as the program had it) with the regime code
/// `regimeCode` of line 10. The result does not depend on what the controls
/// showed before: the program computes what its controls show after the
/// load, so the same file always gives the same analysis, in the program
/// and in the CLI.
/// - VerticalAxis from the code (2 Lateral, 3 Inverso, anything else
///   Normal) and the working cosines cleared;
/// - track bars: friction and pore factors at Round(x * 10), R at
///   10 - Round(R * 10), halves to even, clamped to 0..10; their fields keep
///   the loaded values (a bar set from code runs no handler), except a value
///   outside 0..1, which becomes the end of the bar it shows (-7 gives 0);
/// - the regime group at clamp(code, 0, 3) - 1; when that is an item, the
///   VerticalAxis of that item (so codes 4 and above give Inverso);
/// - spinners at Round(depth / 1000), Round(density), Round(cohesion / 1e6),
///   clamped to their ranges, and what each shows is what is computed:
///   Depth := km * 1000, Density := value, Cohesion1 := MPa * 1e6,
///   Cohesion2 := MPa * 1e6 + 0.0001 (so 12500 m becomes 12000 m).
/// NaN reads as 0 on every control. Every value read outside its range
/// (ValidRange) is listed in `clamped`; the rounding of a value inside it
/// (12500 m to 12000 m) is not.
LoadedParameterSet LoadedParameters(const AnalysisParameters& read, int regimeCode);

}  // namespace faldoran
