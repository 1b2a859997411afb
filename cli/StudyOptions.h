#pragma once
// The command line's words for parameter studies and uncertainty runs:
// --vary Name=FROM:TO:N and --spread Name=normal:SD|uniform:HALFWIDTH.
// Values take the units of --set (a bare number is in SI units).

#include <string>

#include "MonteCarlo.h"
#include "ParameterStudy.h"

namespace faldoran::cli {

/// Reads "Name=FROM:TO:N". Throws UsageError naming what is wrong: an
/// unknown name, a value that is no number, N not a whole number from 2 to
/// kMaxStudyValues, an end outside the parameter's valid range.
VariedParameter ParseVary(const std::string& text);

/// Reads "Name=normal:SD" or "Name=uniform:HALFWIDTH" (SD and HALFWIDTH
/// finite, >= 0). Throws UsageError.
ParameterSpread ParseSpread(const std::string& text);

}  // namespace faldoran::cli
