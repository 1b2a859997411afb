#pragma once
// The sampling loop of the re-activation sweep, free of any drawing: it
// evaluates every orientation of one octant of pole directions and reports
// each re-activated one. The drawing layer wraps it to clear and draw the
// net, make the marks, shade them and redraw.

#include <cstdint>
#include <functional>

#include "AnalysisState.h"
#include "FloatFaults.h"
#include "GreyShade.h"
#include "SamplingStep.h"

namespace faldoran {

/// Sampling steps (degrees): coarse, and fine ("Alta").
inline constexpr double kCoarseStep = 1.0;
inline constexpr double kFineStep = 0.2;

/// Step for the sampling density: 0.2 when fine, else 1.0.
inline double SweepStep(bool fine) { return fine ? kFineStep : kCoarseStep; }


/// One re-activated orientation, as the sweep plots it.
struct ReactivatedPole {
  double azimuth;       ///< (deg) pole azimuth, AngleSum(dip direction, 180)
  double plunge;        ///< (deg) pole plunge, 90 - dip
  double dipDirection;  ///< (deg) the plane's dip direction from Dip_DipDir
  double dip;           ///< (deg) the plane's dip
  double margin;        ///< (MPa) DeltaD, positive
};

/// Counts of one sweep.
struct SweepCounts {
  long sampled = 0;       ///< orientations evaluated (at least 1)
  long reactivated = 0;   ///< orientations with DeltaD > 0
  double dmax = -1000000; ///< (MPa) largest margin; -1e6 when none is positive
};

using PoleSink = std::function<void(const ReactivatedPole&)>;

/// What a sweep gives: its counts and the working values of the last
/// orientation it evaluated.
struct SweepResult {
  SweepCounts counts;
  OrientationWork last;
};

/// Samples theta = 0, s, 2s, ... while theta <= 90 (double sums) and, on each
/// ring, phi from 0 to 90 spaced one step s apart along the great circle
/// through consecutive samples; the ring theta = 0 has a single sample.
/// Every orientation is evaluated by EvaluateOnRing under `parameters`
/// (`fallbackCosines` for a regime vector that names no regime); for each
/// with DeltaD > 0 it computes the attitude with Dip_DipDir and hands the
/// pole to `onPole` (may be empty) in sweep order.
///
/// `step` (degrees) must be finite and positive (std::invalid_argument
/// otherwise). Floating-point faults raised by absurd parameters throw
/// EFloatingPointFault at the orientation where they occur, carrying its
/// working values; the poles reported until then stay reported.
SweepResult SampleOrientations(const AnalysisParameters& parameters, SamplingStep step, const PoleSink& onPole,
                               const Vector3& fallbackCosines = {0, 0, 0});

/// Runs `sweep` (a callable giving a SweepResult) and writes the working
/// values it ends with into `state`: those of the last orientation, or
/// those a floating-point fault carries, which is then rethrown.
template <class Sweep>
SweepCounts SweepIntoState(AnalysisState& state, Sweep&& sweep) {
  try {
    const SweepResult result = sweep();
    state.Work() = result.last;
    return result.counts;
  } catch (const EFloatingPointFault& fault) {
    if (fault.Work()) state.Work() = *fault.Work();
    throw;
  }
}

/// SampleOrientations on the parameters of the run's `state`, with the
/// state's cosines as the fallback; the state ends with the working values
/// of the last orientation evaluated (the faulting one after a fault).
SweepCounts SampleOrientations(AnalysisState& state, SamplingStep step, const PoleSink& onPole);

/// Round(reactivated * 100 / sampled), halves to even. `sampled` >= 1.
int GaugePercent(long reactivated, long sampled);

}  // namespace faldoran
