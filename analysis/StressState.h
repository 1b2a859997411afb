#pragma once
// A principal stress state placed in geographic axes, for measured planes.
//
// Conventions: compression positive; stresses in MPa, total (the pore
// pressure Pp is given apart and subtracted where an effective stress is
// meant); axes in north-east-down components (x north, y east, z down), so
// a line of trend t and plunge p is (cos t cos p, sin t cos p, sin p).
//
// The azimuth of the maximum horizontal stress SHmax (degrees clockwise from
// north) places the stress frame of the analysis in geographic axes. The net
// of the sweep is drawn in the stress frame with SHmax along its north in
// the normal regime (sigma2) and along its east in the lateral and reverse
// regimes (sigma1); the stress frame is turned about the vertical so that
// SHmax points to the given azimuth. So the net is the geographic net when
// that azimuth is 0 in the normal regime and 90 in the other two.

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "AnalysisState.h"
#include "PlaneNotation.h"
#include "Vector3.h"

namespace faldoran {

/// Bad stress input; what() says why (Spanish).
class EStressInput : public std::invalid_argument {
  using invalid_argument::invalid_argument;
};

struct StressState {
  /// (MPa, total, compression positive) sigma1 >= sigma2 >= sigma3.
  std::array<Real, 3> principal{0, 0, 0};
  /// Unit vectors (north, east, down) of the axes of sigma1, sigma2, sigma3.
  std::array<Vector3, 3> axes{};
  /// (MPa) pore pressure of the planes.
  Real porePressure = 0;
  /// The analysis state this stress comes from, when it does: then the
  /// criteria's margin can be computed for every plane.
  std::optional<AnalysisParameters> analysis;
};

/// The azimuth (degrees) of SHmax on the net of a regime: 0 (north) in the
/// normal regime, 90 (east) in the lateral and reverse regimes.
double NetShmaxAzimuth(Regime regime);

/// The stress at the moment intact rock fails under the analysis
/// parameters: sigma_v = rho g z (total), Delta = DiffRock, sigma3 =
/// sigma_v - V Delta, sigma2 = sigma3 + R Delta, sigma1 = sigma3 + Delta,
/// Pp = lambda2 rho g z; axes as the net places them for the regime, turned
/// so that SHmax points to state.ShmaxAzimuth (finite degrees). Throws
/// EStressInput for a non-finite azimuth, a regime vector without a 1, or
/// parameters whose stresses are not finite.
StressState StressAtRockFailure(const AnalysisParameters& state);

/// The stress at rock failure of `state` with its principal axes laid along
/// the net: the centre's axis down, the north's north, the east's east. A
/// line of the net (azimuth, plunge) is then the pole in north-east-down
/// axes that PlaneClassifier takes. Throws EStressInput as StressAtRockFailure.
StressState NetFrameStress(const AnalysisParameters& state);

/// The stress of measured magnitudes (MPa, total): vertical Sv, horizontal
/// SHmax >= Shmin at `shmaxAzimuth` and 90 degrees clockwise from it, pore
/// pressure Pp. The regime follows from the order: Sv >= SHmax normal,
/// SHmax >= Sv >= Shmin lateral, Shmin >= Sv reverse (ties go to the first).
/// Throws EStressInput for values that are not finite or SHmax < Shmin.
StressState StressFromMagnitudes(double sv, double shmax, double shmin, double pp, double shmaxAzimuth);

/// The stress of principal magnitudes S1 >= S2 >= S3 and Pp (MPa, total)
/// with the axes of two of them given as lines (trend, plunge; none for the
/// third), the third by the right-hand rule (S3 = S1 x S2, S1 = S2 x S3,
/// S2 = S3 x S1). The two given axes must be perpendicular within 0.5
/// degrees; the second is then made exactly perpendicular to the first.
/// Throws EStressInput for values that are not finite, magnitudes out of
/// order, not exactly two axes, or axes not perpendicular.
StressState StressFromPrincipal(double s1, double s2, double s3, double pp,
                                const std::array<std::optional<LineAttitude>, 3>& axes);

/// A measured stress magnitude as the user named it (MPa, total).
struct NamedMagnitude {
  const char* name;  ///< "Sv", "SHmax", "Shmin", "S1", ...
  double value;
};

/// What is questionable, though computable, in measured magnitudes and pore
/// pressure Pp (MPa, total, finite): a magnitude that is not a compression
/// (<= 0), a negative Pp, and a Pp above the least magnitude (a negative
/// effective stress: planes across that stress are held open). Each warning
/// is one Spanish sentence for a geologist; none when nothing is
/// questionable. Values that are not finite are refused where the stress is
/// made, not here.
std::vector<std::string> QuestionableStress(const std::vector<NamedMagnitude>& magnitudes, double porePressure);

}  // namespace faldoran
