#pragma once
// The warm sweep: the same sampling as SampleOrientations, with everything
// that depends only on the step and the regime computed once.
//
// A SweepGeometry holds, for every sampled orientation in sweep order, its
// direction cosines and the attitude of its plane, computed by exactly the
// operations of the cold sweep. RunWarmSweep then does only the work that
// depends on the parameters. Its counts, Dmax, margins, reported poles,
// their order and its floating-point faults (the same fault at the same
// orientation, with the poles before it reported) are bit for bit those of
// SampleOrientations with the same step on a state of the same regime.
//
// Typical use, e.g. a parameter study or a Monte Carlo run:
//
//   const auto geometry = std::make_shared<const SweepGeometry>(kFineStep, Regime::Normal);
//   WarmSweepPoles poles;                       // reused: keeps its capacity
//   for (const AnalysisParameters& p : parameterSets) {  // VerticalAxis of that regime
//     const SweepCounts c = RunWarmSweep(*geometry, p, &poles).counts;
//     // poles.index[k] is an orientation of the geometry, poles.margin[k] its DeltaD
//   }
//
// A geometry is immutable once made: any number of threads may run sweeps
// on one geometry at once, each with its own parameters and poles.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "AnalysisState.h"
#include "Regime.h"
#include "Sweep.h"

namespace faldoran {

class SweepGeometry {
 public:
  /// The orientations of a sweep at `step` in `regime`. Clears the
  /// invalid, divide-by-zero and overflow flags and leaves them clear.
  SweepGeometry(SamplingStep step, Regime regime);

  double Step() const { return step_; }
  Regime GetRegime() const { return regime_; }
  /// The number of orientations a sweep samples (0 only when the step is so
  /// large that its angle is not a number: every run then faults at once).
  std::size_t Size() const { return l_.size(); }

  /// Direction cosines of orientation i w.r.t. sigma1, sigma2, sigma3.
  Vector3 Cosines(std::size_t i) const { return {l_[i], m_[i], n_[i]}; }
  /// The pole of orientation i as the sweep reports it, with `margin` (MPa).
  ReactivatedPole Pole(std::size_t i, double margin) const {
    return {azimuth_[i], plunge_[i], dipDirection_[i], dip_[i], margin};
  }
  /// The poles' azimuths and plunges (degrees) in sweep order, for a drawing
  /// layer that places their marks once.
  const std::vector<double>& Azimuths() const { return azimuth_; }
  const std::vector<double>& Plunges() const { return plunge_; }

 private:
  friend class WarmSweepRunner;

  // Floating-point status flags that computing the geometry raised, where
  // the cold sweep would test them: at an orientation (always, or only when
  // it re-activates, from its attitude) or at the end of its ring.
  struct FlagEvent {
    std::size_t index;
    int always = 0;
    int ifReactivated = 0;
    int atRingEnd = 0;
  };

  void Build(bool track);

  double step_;
  Regime regime_;
  int preLoopFlags_ = 0;
  std::vector<double> l_, m_, n_;
  std::vector<double> azimuth_, plunge_, dipDirection_, dip_;
  std::vector<std::size_t> ringEnds_;  // one past each ring's last orientation
  std::vector<FlagEvent> flagEvents_;
};

/// The re-activated orientations of one run, in sweep order: the index of
/// each in its geometry and its margin DeltaD (MPa). Reuse one object for
/// many runs: its storage is kept.
struct WarmSweepPoles {
  std::vector<std::uint32_t> index;
  std::vector<double> margin;
  void clear() {
    index.clear();
    margin.clear();
  }
};

/// Runs the sweep of `geometry` on `parameters`, whose VerticalAxis must be
/// of the geometry's regime (std::invalid_argument otherwise). Fills
/// `poles` (may be null) with the re-activated orientations, in sweep
/// order. `threads` (>= 1; 0 counts as 1) splits the orientations across
/// that many workers; the result does not depend on it. Gives, as
/// SampleOrientations does, the counts and the last orientation's working
/// values.
///
/// A floating-point fault throws EFloatingPointFault at the orientation
/// where SampleOrientations throws it, carrying the same working values,
/// `poles` then holding the poles reported before it.
SweepResult RunWarmSweep(const SweepGeometry& geometry, const AnalysisParameters& parameters,
                         WarmSweepPoles* poles, unsigned threads = 1);

/// RunWarmSweep handing each re-activated pole to `onPole` (may be empty)
/// in sweep order, as SampleOrientations does. After a fault the poles
/// before it have been handed over.
SweepResult RunWarmSweep(const SweepGeometry& geometry, const AnalysisParameters& parameters,
                         const PoleSink& onPole, unsigned threads = 1);

/// The two above on the parameters of a run's `state`, which ends with the
/// working values of the last orientation evaluated (the faulting one
/// after a fault), as after SampleOrientations.
SweepCounts RunWarmSweep(const SweepGeometry& geometry, AnalysisState& state, WarmSweepPoles* poles,
                         unsigned threads = 1);
SweepCounts RunWarmSweep(const SweepGeometry& geometry, AnalysisState& state, const PoleSink& onPole,
                         unsigned threads = 1);

/// The margin DeltaD (MPa) of every orientation of `geometry`, in sweep
/// order, under `parameters` (VerticalAxis of the geometry's regime, else
/// std::invalid_argument): bit for bit what EvaluateCosines
/// gives for the same cosines. For a drawing of every sampled orientation
/// (the Mohr diagram); floating-point flags are neither tested nor cleared.
void WarmSweepMargins(const SweepGeometry& geometry, const AnalysisParameters& parameters,
                      std::vector<Real>& margins);

/// The geometry of the sweep at `step` degrees in `regime`, built on first
/// use and kept for the process (shared by every thread; step checked as
/// SweepGeometry does).
std::shared_ptr<const SweepGeometry> SharedSweepGeometry(Regime regime, SamplingStep step);

}  // namespace faldoran
