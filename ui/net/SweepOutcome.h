#pragma once
// What one sweep hands from the session to the net window.

#include "AnalysisState.h"
#include "SweepDrawing.h"

namespace faldoran {

/// What one sweep of FaultPlanes hands to the net window.
struct SweepOutcome {
  SweepDrawingResult found;  ///< counts, Dmax (MPa) and the gauge's percentage
  int regime = 0;            ///< regime index of the stress labels (-1: none)
  ::faldoran::AnalysisParameters state{};  ///< the parameters swept (a shaded net is computed from them)
};

}  // namespace faldoran
