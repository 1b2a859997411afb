#pragma once
// A parameter study: the sweep run over a grid of one or two user
// parameters, one run per combination. Parameter values in the state's SI
// units (Pa, m, kg/m3; the rest dimensionless); Dmax in MPa.

#include <stdexcept>
#include <string>
#include <vector>

#include "AnalysisState.h"
#include "ParallelRuns.h"
#include "ParameterRanges.h"
#include "StudyPlanes.h"
#include "SweepRun.h"

namespace faldoran {

/// A study that cannot be run as asked; what() says why in Spanish, naming
/// the parameter and the value.
class EStudyInput : public std::invalid_argument {
  using invalid_argument::invalid_argument;
};

/// Values per varied parameter: 2 to this many.
inline constexpr int kMaxStudyValues = 1001;

/// One varied parameter: `count` values from `from` to `to` inclusive.
struct VariedParameter {
  std::string name;                        ///< its name, for messages and columns
  Real AnalysisParameters::*field = nullptr;    ///< one of the nine user parameters
  Real from = 0;
  Real to = 0;
  int count = 0;
};

/// Refuses, with EStudyInput, a field that is no user parameter, a count
/// outside 2..kMaxStudyValues, and ends outside the parameter's range
/// (NaN included).
void CheckVariedParameter(const VariedParameter& varied);

/// The grid's values: from + (to - from) * i / (count - 1), computed in the
/// extended type and rounded to 17 significant digits (the digits StudyNumber
/// writes, so that a written row is reproduced by setting its values), with
/// the ends exactly `from` and `to`. Checks first.
std::vector<Real> GridValues(const VariedParameter& varied);

/// One combination and what its sweep gave.
struct StudyRow {
  std::vector<Real> values;      ///< the varied parameters' values, in order
  SweepCounts counts;
  int gauge = 0;                 ///< percent of orientations re-activated
  long planesReactivated = 0;    ///< measured planes re-activated
  long planesDpfAtMostZero = 0;  ///< measured planes with dPf <= 0 (MPa)
};

/// Runs the sweep of `base` at `step` for every combination of one or two
/// varied parameters (rows: the first parameter's values in order, for
/// each of them the second's), and classifies `planes` when given. Runs in
/// parallel under `control`; the rows do not depend on the thread count.
/// Throws EStudyInput for a bad grid (also: none, more than two, the same
/// parameter twice), and the sweep's errors (EFloatingPointFault,
/// EStressInput) with the combination's values added to the message, as
/// std::runtime_error.
std::vector<StudyRow> RunParameterStudy(const AnalysisParameters& base, SamplingStep step,
                                        const std::vector<VariedParameter>& varied, const StudyPlanes* planes,
                                        const RunControl& control = {});

/// A value with 17 significant digits, "." always (as the study writes it).
std::string StudyNumber(Real value);

}  // namespace faldoran
