#pragma once
// Stress inversion from fault-slip data: the orientation of the principal
// stresses and the stress ratio that best explain the slips measured on a
// set of faults, under the Wallace-Bott assumption (each fault slips along
// the shear traction resolved on it), and bootstrap confidence of the fit.
//
// Conventions as in FaultSlip.h: north-east-down axes, compression
// positive; sigma1 is the most compressive stress. The shear traction that
// drives the hanging wall is the shear part of sigma n, with sigma the
// (compression-positive) stress tensor and n the unit normal pointing from
// the hanging wall into the footwall.
//
// The arithmetic is double, not the extended type of the re-activation
// analysis: this is a statistical fit of measured data.
//
// Methods:
// - Michael (1984, JGR 89, 11517): linear least squares for the traceless
//   deviatoric tensor (five unknowns), assuming the shear traction has the
//   same magnitude on every fault: each fault gives the three equations
//   (I - n n^T) sigma n = s, with s its unit slip. The principal axes and R
//   are those of the solution.
// - Angelier: the orientation and R that minimise sum (1 - cos theta_i),
//   theta_i the angle between the observed slip and the direction of the
//   resolved shear traction (half the squared distance between the unit
//   vectors; theta^2 / 2 for small angles). A fault whose resolved shear
//   |tau| is below kNoShear (sigma1 - sigma3) has its cos theta_i scaled
//   by |tau| / kNoShear, so one carrying no shear counts as 90 degrees, as
//   it is reported: around a principal plane the shear's direction turns
//   all the way round, and without the scaling a fit could "explain" any
//   slip by putting an axis on the plane's pole, where the direction is
//   that of rounding errors.
//   Searched on a global grid (about
//   200 sigma1 directions over the hemisphere, sigma2 every 10 degrees
//   around it, R from 0.05 to 0.95 every 0.1), then refined by a
//   Nelder-Mead search from the three best grid points, with the
//   orientation varied as a small rotation of the current axes (restarted
//   once with steps ten times smaller).
//
// Both methods have four unknowns that the slip directions can tell (three
// angles and R) and need at least kMinIndependentFaults faults whose planes
// differ by more than kParallelPlanes degrees; fewer are refused as
// under-determined (EInversionData, "datos insuficientes: ..."). So are
// planes that leave the tensor undetermined whatever their slips (all of
// one zone, for example): some deviatoric tensor has every fault's normal
// as a principal axis, adding it changes no fault's shear, and neither
// method can tell the tensors apart (Michael's normal equations are then
// singular; both methods test them).
//
// A fault plane on which the tensor resolves less than kNoShear (sigma1 -
// sigma3) of shear (a principal plane, within rounding) predicts no slip
// direction: its misfit is reported as 90 degrees.
//
// When R is within kEqualStresses of 0 (or of 1), sigma2 and sigma3 (or
// sigma1 and sigma2) are equal for the fit: their axes are any pair of
// perpendicular lines in their plane, and the bootstrap counts them as 90
// degrees off (AxisOfEqualStresses).

#include <Eigen/Core>
#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "FaultSlip.h"
#include "ParallelRuns.h"
#include "Regime.h"
#include "StressState.h"

namespace faldoran {

/// Data that cannot be inverted (too few independent faults) or options out
/// of range; what() says why (Spanish).
class EInversionData : public std::invalid_argument {
  using invalid_argument::invalid_argument;
};

enum class InversionMethod { Michael, Angelier };

/// The method's word: "michael", "angelier"; and back.
const char* InversionMethodWord(InversionMethod method);
std::optional<InversionMethod> InversionMethodOfWord(std::string_view word);

/// Fewest faults of different planes an inversion takes.
inline constexpr int kMinIndependentFaults = 4;
/// (degrees) Planes whose normals are closer than this count as one plane.
inline constexpr double kParallelPlanes = 1.0;
/// (fraction of sigma1 - sigma3) Less resolved shear than this is none: the
/// misfit is reported as 90 degrees, and Angelier's sum scales the cosine
/// down toward it.
inline constexpr double kNoShear = 1e-3;
/// Principal stresses closer than this fraction of sigma1 - sigma3 are
/// equal: R below it (above 1 minus it) leaves sigma2 and sigma3 (sigma1
/// and sigma2) without axes of their own.
inline constexpr double kEqualStresses = 1e-3;

struct InversionOptions {
  InversionMethod method = InversionMethod::Michael;
  /// (degrees, above 0 up to 180) When set, faults whose misfit under the
  /// first fit exceeds it are dropped and the rest inverted again (once).
  std::optional<double> maxMisfit;
  /// The isotropic part p (above 0, finite) of the tensor under which the
  /// slip tendencies are given: principal stresses 1 + p, R + p, p (the
  /// reduced tensor sigma1 = 1, sigma3 = 0 plus p).
  double isotropic = 1.0;
};

/// Principal axes and stress ratio of a fit.
struct StressFit {
  /// Unit vectors (north, east, down) of sigma1, sigma2, sigma3, each the
  /// end in the lower hemisphere; mutually perpendicular.
  std::array<Eigen::Vector3d, 3> axes{};
  /// R = (sigma2 - sigma3) / (sigma1 - sigma3), 0 to 1.
  double ratio = 0;
};

/// Whether the fit's axis `axis` (0 sigma1, 1 sigma2, 2 sigma3) has the
/// stress of another (kEqualStresses), so that the data do not fix it.
bool AxisOfEqualStresses(const StressFit& fit, std::size_t axis);

/// A fault under the result.
struct FaultFit {
  double misfit = 0;        ///< (degrees, 0 to 180) observed slip to resolved shear direction
  double slipTendency = 0;  ///< tau / sigma_n under ReducedTensor(fit, options.isotropic)
  bool dropped = false;     ///< dropped by maxMisfit
};

struct InversionResult {
  InversionMethod method = InversionMethod::Michael;
  StressFit fit;
  std::array<LineAttitude, 3> axisLines{};  ///< trend/plunge of sigma1, sigma2, sigma3
  std::vector<FaultFit> faults;             ///< one per given fault, in their order
  std::vector<std::size_t> dropped;         ///< indices of the dropped faults, ascending
  double meanMisfit = 0;                    ///< (degrees) over the faults kept
  double maxMisfit = 0;                     ///< (degrees) over the faults kept
};

/// Inverts the faults. Throws EInversionData for an under-determined set
/// (none, one, all parallel, fewer than kMinIndependentFaults independent,
/// or slips that leave the tensor undetermined; also after dropping) and
/// for options out of range.
InversionResult InvertStress(const std::vector<FaultSlip>& faults, const InversionOptions& options = {});

/// The fit of one method on weighted faults (weight = how many times a fault
/// counts), without the checks and reporting of InvertStress; nothing when
/// the set is under-determined. Angelier starts from `start` when given
/// (a local search only), else from the global grid.
std::optional<StressFit> FitStress(const std::vector<FaultSlip>& faults, const std::vector<double>& weights,
                                   InversionMethod method, const StressFit* start = nullptr);

/// The tensor with principal stresses 1 + p, R + p, p along the fit's axes
/// (north-east-down components).
Eigen::Matrix3d ReducedTensor(const StressFit& fit, double isotropic);

/// (degrees, 0 to 180) Angle between a fault's slip and the shear traction
/// the tensor resolves on it; 90 when it resolves none (less than kNoShear
/// times the tensor's largest minus smallest principal value).
double MisfitAngle(const Eigen::Matrix3d& tensor, const FaultSlip& fault);

/// tau / sigma_n of a plane of unit normal n under the tensor; needs
/// sigma_n > 0 (a tensor with a positive isotropic part gives that).
double SlipTendency(const Eigen::Matrix3d& tensor, const Eigen::Vector3d& normal);

inline constexpr long kDefaultBootstrapResamples = 500;
inline constexpr long kMaxBootstrapResamples = 100000;
inline constexpr std::uint64_t kDefaultBootstrapSeed = 1;
/// The confidence level of the bootstrap's cones and R interval.
inline constexpr double kConfidenceLevel = 0.95;
/// Fewest resamples (that determine the tensor) for kConfidenceLevel: the
/// R interval leaves 2.5 % of them out on each side, at least one.
inline constexpr long kMinConfidenceResamples = 40;

struct BootstrapOptions {
  long resamples = kDefaultBootstrapResamples;  ///< 1 to kMaxBootstrapResamples
  std::uint64_t seed = kDefaultBootstrapSeed;
  /// Angelier: fit every resample by the global search of InvertStress
  /// instead of the local searches (some thirty times slower); a check of
  /// the local searches.
  bool globalSearch = false;
};

/// Bootstrap confidence of a fit. Resample i draws as many faults as were
/// kept, with replacement, from std::mt19937_64 seeded through std::seed_seq
/// from (seed, i) as the Monte Carlo runs are, and is fitted by the result's
/// method: Angelier by local searches from the result's fit and from the
/// resample's Michael solution, the lower misfit kept (where the data leave
/// an axis loose a resample's optimum may lie far from the fit, and a
/// global grid for each would cost some thirty times more); so the results
/// do not depend on the threads. Resamples that are under-determined are
/// counted and left out.
struct BootstrapResult {
  long resamples = 0;
  long underDetermined = 0;  ///< resamples left out
  /// kConfidenceLevel when at least kMinConfidenceResamples resamples were
  /// kept; otherwise 0, and the cones and R interval below are NaN (too few
  /// resamples for that level).
  double level = 0;
  /// (degrees) For sigma1, sigma2, sigma3: the angle from the fitted axis
  /// within which 95 % of the resampled axes lie (axes: an axis and its
  /// opposite are one; 90 for a resample or a fit whose axis has the stress
  /// of another, AxisOfEqualStresses); the 0.95 quantile (linear
  /// interpolation, as Quantile, Quantiles.h) of the angles.
  std::array<double, 3> axisConfidence{};
  double ratioLow = 0;   ///< 0.025 quantile of the resampled R
  double ratioHigh = 0;  ///< 0.975 quantile of the resampled R
  /// The resampled fits that were not left out, in resample order.
  std::vector<StressFit> fits;
};

/// Bootstrap over the faults `result` kept (InvertStress on the same
/// faults). Threads, progress and cancel as in ParallelRuns. Throws
/// EInversionData for a resample count out of range, and when every
/// resample is under-determined.
BootstrapResult BootstrapStress(const std::vector<FaultSlip>& faults, const InversionResult& result,
                                const BootstrapOptions& options = {}, const RunControl& control = {});

/// The stress of an inversion's axes and R with magnitudes (MPa, total,
/// compression positive) sigma1 >= sigma3 and pore pressure Pp:
/// sigma2 = sigma3 + R (sigma1 - sigma3); sigma3's axis by the right-hand
/// rule from sigma1's and sigma2's (StressFromPrincipal). Throws
/// EStressInput for values that are not finite, sigma1 < sigma3, or R
/// outside 0 to 1.
StressState StressOfFit(const StressFit& fit, double sigma1, double sigma3, double porePressure = 0);

/// The regime of a fit: the one whose vertical stress (sigma1 normal,
/// sigma2 lateral, sigma3 reverse) is the fit's axis nearest the vertical
/// (ties to the first of sigma1, sigma2, sigma3).
Regime RegimeOfFit(const StressFit& fit);

/// The analysis parameters' failure state turned to an inversion's axes:
/// the magnitudes of StressAtRockFailure (MPa, total, compression
/// positive; sigma_v = rho g z on the axis nearest the vertical, Delta the
/// intact rock's DiffRock, sigma3 = sigma_v - V Delta, Pp = lambda2 rho g z)
/// computed with ShapeFactorR = fit.ratio and the regime of RegimeOfFit,
/// and the principal axes the fit's (north-east-down). `analysis` holds
/// that state (its ShmaxAzimuth the azimuth of the largest horizontal
/// stress of the result), so the criteria's margin of a plane is the
/// analysis' own, in the turned frame. Throws EStressInput as
/// StressAtRockFailure, and for a ratio outside 0 to 1 or axes that are not
/// finite.
StressState StressAtRockFailureAlong(const AnalysisParameters& state, const StressFit& fit);

/// The full stress tensor (MPa) of a stress state in north-east-down
/// components: sum of sigma_k a_k a_k^T over the principal axes.
std::array<Vector3, 3> StressTensor(const StressState& stress);

}  // namespace faldoran
