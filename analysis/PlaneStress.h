#pragma once
// The stress on measured planes and how near each is to slipping.
//
// Conventions: compression positive; stresses in MPa; sigma_n' is the
// effective normal stress sigma_n - Pp; tau the magnitude of the shear
// stress. A value that is not defined for a stress state is NaN (quiet: no
// floating-point flag is raised).
//
// Per plane:
// - slip tendency Ts = tau / sigma_n'; NaN (empty) where sigma_n' <= 0: a
//   plane whose pore pressure reaches its normal stress is held open, no
//   friction acts on it, and the ratio has no meaning (negative, infinite
//   or 0/0). Such a plane slips already (dPf <= 0 whenever tau >= C);
// - normalised slip tendency Ts / Ts,max (NaN where Ts is), where Ts,max
//   is the largest slip tendency over all orientations, computed in closed
//   form from the
//   effective sigma1', sigma3' (the tangent from the origin to the largest
//   Mohr circle): (sigma1' - sigma3') / (2 sqrt(sigma1' sigma3')), exact to
//   rounding. NaN when sigma3' <= 0 (Ts,max unbounded) or sigma1' = sigma3'
//   (no shear anywhere);
// - dilation tendency (sigma1 - sigma_n) / (sigma1 - sigma3): 1 for the
//   plane normal to sigma3, 0 for the plane normal to sigma1; NaN when
//   sigma1 = sigma3;
// - critical pore-pressure increase dPf = sigma_n' - (tau - C) / mu (MPa):
//   the rise of Pp that brings the plane onto its slip line
//   tau = C + mu sigma_n'; <= 0 means it slips already. With mu = 0 it is
//   -infinity when tau >= C (slips whatever the pressure) and +infinity
//   otherwise.
// In the stress at which intact rock fails under the analysis parameters
// (StressAtRockFailure) also the criteria's margin (MPa), computed by the
// same code as the sweep's for the plane's direction cosines in the
// principal frame, and re-activated = margin > 0. Elsewhere re-activated
// is dPf <= 0 and the margin is absent.

#include <optional>
#include <string>

#include "PlaneNotation.h"
#include "StressState.h"

namespace faldoran {

/// Strength of the planes: friction coefficient mu (finite, >= 0) and
/// cohesion C (MPa, finite).
struct PlaneStrength {
  Real friction = 0;
  Real cohesion = 0;
};

/// The planes' strength of an analysis state: Friction2 and Cohesion2 / 1e6.
PlaneStrength PlaneStrengthOf(const AnalysisParameters& state);

/// What a plane carries and how near it is to slipping.
struct PlaneValues {
  double sigmaN = 0;            ///< (MPa) effective normal stress sigma_n'
  double tau = 0;               ///< (MPa) shear stress
  double slipTendency = 0;      ///< tau / sigma_n'; NaN where sigma_n' <= 0
  double slipTendencyNorm = 0;  ///< slip tendency / its largest value; NaN where either is
  double dilationTendency = 0;  ///< (sigma1 - sigma_n) / (sigma1 - sigma3)
  double criticalDpf = 0;       ///< (MPa) pore-pressure increase to slip
  std::optional<double> margin; ///< (MPa) the criteria's margin, analysis stress only
  bool reactivated = false;     ///< margin > 0, or dPf <= 0 without a margin
};

/// Classifies planes under one stress state; the per-stress work (the
/// largest slip tendency, DiffRock) is done once.
class PlaneClassifier {
 public:
  /// Throws EStressInput for a friction that is negative or not finite or a
  /// cohesion that is not finite.
  PlaneClassifier(const StressState& stress, PlaneStrength strength);

  /// The values of the plane whose lower-hemisphere unit normal is `pole`
  /// (north, east, down).
  PlaneValues ClassifyPole(const Vector3& pole) const;
  PlaneValues Classify(const PlaneAttitude& plane) const { return ClassifyPole(PoleVector(plane)); }

  /// ClassifyPole for a plane of its own friction coefficient `friction`
  /// (a per-plane column) in place of the strength's: its dPf and, in the
  /// analysis stress, its margin (the planes' Friction2 replaced by it; the
  /// intact rock's DiffRock does not depend on it) and re-activation. The
  /// slip tendencies do not depend on friction. Throws EStressInput for a
  /// friction that is negative or not finite.
  PlaneValues ClassifyPole(const Vector3& pole, Real friction) const;
  /// ClassifyPole with `friction` where given, else with the strength's.
  PlaneValues ClassifyPole(const Vector3& pole, const std::optional<double>& friction) const {
    return friction ? ClassifyPole(pole, static_cast<Real>(*friction)) : ClassifyPole(pole);
  }

  /// The largest slip tendency over all orientations (NaN when unbounded or
  /// when nothing carries shear).
  double MaxSlipTendency() const { return maxSlipTendency_; }

 private:
  StressState stress_;
  PlaneStrength strength_;
  PlaneValues ClassifyWith(const Vector3& pole, Real friction, const AnalysisParameters* analysis) const;

  double maxSlipTendency_;
  Real diffRock_ = 0;
};

/// The reason, said once per set of planes, why the slip tendency of
/// `open` of `total` planes is empty (their sigma_n' <= 0): one Spanish
/// sentence.
std::string EmptySlipTendencyNote(long open, long total);

}  // namespace faldoran
