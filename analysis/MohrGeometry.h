#pragma once
// The geometry of the Mohr diagram of a stress state, free of any drawing:
// the three Mohr circles, the Coulomb envelope of intact rock, the slip line
// of the planes, each orientation's point, the chart's extents and ticks,
// and the exact read-out of an orientation.
//
// Conventions: compression positive; stresses in MPa. The diagram's x axis
// is the effective normal stress sigma_n' = sigma_n - Pp, where Pp is the
// pore pressure of the planes (StressState::porePressure; lambda2 rho g z in
// the stress at which intact rock fails); y is the shear stress tau >= 0.
//
// Intact rock fails where tau = C1 + mu1 (sigma_n - Pf1) with its own pore
// pressure Pf1 = lambda1 rho g z (that is what DiffRock solves for the
// best-oriented new fracture). On the diagram's axes, which subtract the
// planes' Pp instead, that line is
//   tau = C1 + mu1 (sigma_n' + Pp - Pf1),
// so with lambda1 = lambda2 it is tau = C1 + mu1 sigma_n', and at the
// analysis stress the largest circle touches it. The planes slip where
// tau = C2 + mu2 sigma_n' (the line DiffPlane solves for).

#include <array>
#include <optional>
#include <vector>

#include "AnalysisState.h"
#include "PlaneStress.h"
#include "Regime.h"
#include "SamplingStep.h"
#include "StressState.h"

namespace faldoran {

/// A Mohr circle (MPa, effective normal stress on x).
struct MohrCircle {
  double centre = 0;  ///< (MPa) (sigma_i' + sigma_j') / 2
  double radius = 0;  ///< (MPa) (sigma_i - sigma_j) / 2
};

/// A straight line tau = intercept + slope * sigma_n' (MPa).
struct MohrLine {
  double intercept = 0;  ///< (MPa) cohesion as seen on the diagram's axes
  double slope = 0;      ///< friction coefficient
  double TauAt(double sigmaN) const { return intercept + slope * sigmaN; }
};

/// Everything of a stress state that the diagram draws besides the points.
struct MohrStress {
  /// (MPa, effective, compression positive) sigma1', sigma2', sigma3'.
  std::array<double, 3> effective{0, 0, 0};
  /// The circles through sigma1'-sigma3' (the largest), sigma1'-sigma2'
  /// and sigma2'-sigma3', in this order.
  std::array<MohrCircle, 3> circles{};
  /// The Coulomb envelope of intact rock, when the stress comes from the
  /// analysis parameters (absent for measured magnitudes).
  std::optional<MohrLine> rockEnvelope;
  /// The planes' slip line tau = C2 + mu2 sigma_n'.
  MohrLine slipLine;
};

/// The circles and lines of `stress` for planes of `strength` (mu2, C2 MPa).
/// The rock envelope comes from stress.analysis (C1 Pa, mu1, lambda1).
MohrStress MohrStressOf(const StressState& stress, PlaneStrength strength);

/// A point on the diagram (MPa).
struct MohrPoint {
  double sigmaN = 0;  ///< (MPa) effective normal stress
  double tau = 0;     ///< (MPa) shear stress, >= 0
};

/// The point of the plane whose pole has direction cosines `cosines` with
/// sigma1, sigma2, sigma3 (signs do not matter), computed as
/// PlaneClassifier computes sigma_n' and tau.
MohrPoint MohrPointOfCosines(const StressState& stress, const Vector3& cosines);

/// The squared direction cosines (l^2, m^2, n^2) of the orientations whose
/// point is `point`: the solution of sigma_n = sum sigma_i l_i^2,
/// tau^2 + sigma_n^2 = sum sigma_i^2 l_i^2, sum l_i^2 = 1. None when the
/// point lies outside the region between the circles (beyond `tolerance`
/// in the squares) or when two principal stresses are equal (a point then
/// stands for a whole cone of orientations). Results are clamped to [0, 1].
std::optional<Vector3> SquaredCosinesAt(const MohrStress& mohr, MohrPoint point, double tolerance = 1e-9);

/// One sampled orientation of a sweep, as the diagram draws it.
struct MohrSample {
  float sigmaN = 0;  ///< (MPa) effective normal stress
  float tau = 0;     ///< (MPa) shear stress
  float margin = 0;  ///< (MPa) the sweep's DeltaD (re-activated when > 0)
};

/// Every orientation that the sweep samples at `step` degrees, in sweep
/// order, with its point in the stress at which intact rock fails and the
/// margin the sweep computes for it; and the sweep's Dmax.
struct MohrSweep {
  std::vector<MohrSample> samples;
  long reactivated = 0;
  double dmax = -1000000;  ///< (MPa) as SweepCounts::dmax
};

/// Samples the orientations exactly as SampleOrientations does (same rings,
/// same spacing, same margins). `step` must be finite and positive
/// (std::invalid_argument); parameters that give no finite stress throw
/// EStressInput. Floating-point faults are the sweep's to report: a margin
/// that is not finite is kept as it is.
MohrSweep SampleMohrPoints(const AnalysisParameters& parameters, SamplingStep step);

/// The data box of a chart (MPa).
struct MohrExtents {
  double xmin = 0;
  double xmax = 1;
  double ymax = 1;  ///< y runs from 0
};

/// The box that holds the three circles and the origin with a margin of
/// 8 % of the largest diameter (at least 1 MPa), for a chart.
MohrExtents MohrChartExtents(const MohrStress& mohr);

/// Whether a chart of `mohr` can be drawn: every stress, circle and line
/// and the chart's box are finite in double. A stress finite in the
/// extended type (a loaded parameter of 1e4000, say) can still lie beyond
/// double's range once converted.
bool MohrChartFinite(const MohrStress& mohr);

/// Tick values from `lo` to `hi` (finite, lo < hi) at a step of 1, 2 or 5
/// times a power of ten, at most `maxTicks` (>= 2) of them; multiples of
/// the step only.
std::vector<double> ChartTicks(double lo, double hi, int maxTicks);

/// Pixels per MPa and the data box widened to fill a plotting rectangle
/// of `width` x `height` pixels with equal scales on both axes: the data
/// box is kept whole, the spare room added to the right (x) or the top (y).
struct MohrScale {
  double pixelsPerMPa = 1;
  MohrExtents extents;  ///< the widened box
};
MohrScale FitEqualScale(const MohrExtents& data, double width, double height);

/// The exact read-out of one orientation.
struct OrientationReadout {
  double dipDirection = 0;  ///< (deg) of the plane, in the net's frame
  double dip = 0;           ///< (deg)
  PlaneValues values;       ///< sigma_n', tau (MPa), Ts, Ts norm, Td, dPf (MPa), margin (MPa)
  /// Margin as a percentage of Dmax, when the plane is re-activated (margin
  /// > 0) and Dmax > 0.
  std::optional<double> marginPercent;
};

/// The read-out of the pole that the net of `regime` shows at azimuth
/// `poleAzimuth` and plunge `polePlunge` (degrees; lower hemisphere, in the
/// net's frame: its centre, north and east are the regime's principal axes
/// of NetAxesFor). The values are `classifier`'s for that pole in `stress`
/// (whose axes place the net's frame geographically); `dmax` (MPa) is the
/// sweep's largest margin.
OrientationReadout ReadNetPole(const PlaneClassifier& classifier, const StressState& stress, Regime regime,
                               double poleAzimuth, double polePlunge, double dmax);

/// The direction cosines with sigma1, sigma2, sigma3 of the pole at
/// `poleAzimuth`, `polePlunge` (degrees) on the net of `regime`.
Vector3 NetPoleCosines(Regime regime, double poleAzimuth, double polePlunge);

/// The poles (azimuth, plunge in degrees, lower hemisphere) on the net of
/// `regime` of the orientations with squared cosines `squares`: the four
/// mirror images about the net's two axes (fewer where they coincide).
std::vector<std::array<double, 2>> NetPolesOfSquares(Regime regime, const Vector3& squares);

}  // namespace faldoran
