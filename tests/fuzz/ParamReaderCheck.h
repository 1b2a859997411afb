#pragma once
// The property every input must keep, shared by the fuzz target and the
// corpus replay test: the reader either reads the text or throws
// EInOutError(106); what it read is finite, and writing it out and reading
// that back gives the same file again.

#include <cmath>
#include <string>
#include <string_view>

#include "ParamFile.h"

namespace faldoran::testing {

/// Empty when the reader behaved on `bytes`, else what went wrong. Any
/// exception other than EInOutError escapes to the caller.
inline std::string CheckParamReader(std::string_view bytes) {
  AnalysisState state;
  DefaultAnalysisState(state);
  int regime = 0;
  try {
    regime = ReadParamText(bytes, state);
  } catch (const EInOutError& e) {
    return e.code() == 106 ? std::string() : "unexpected code " + std::to_string(e.code());
  }
  for (Real AnalysisState::*field : kParamFileFields)
    if (!std::isfinite(state.*field)) return "a non-finite value was read";
  const std::string text = FormatParamFile(state, regime);
  AnalysisState again;
  const int regimeAgain = ReadParamText(text, again);
  if (regimeAgain != regime) return "the regime changed on rereading";
  if (FormatParamFile(again, regimeAgain) != text) return "rewriting what was read changed the file";
  return {};
}

}  // namespace faldoran::testing
