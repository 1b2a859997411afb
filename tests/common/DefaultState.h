#pragma once
// The default analysis state in a chosen regime, for tests and benchmarks.

#include "AnalysisState.h"

namespace faldoran::test {

inline AnalysisState Defaults(Regime regime = Regime::Normal) {
  AnalysisState s;
  DefaultAnalysisState(s);
  s.VerticalAxis = VerticalAxisFor(regime);
  return s;
}

}  // namespace faldoran::test
