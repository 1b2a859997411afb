#pragma once
// Orientation statistics of a set of poles (lines), read as axial data: a
// pole and its antipode are the same orientation.
//
// - The orientation tensor T = (1/N) sum p p^T of the unit vectors p; its
//   eigenvalues S1 >= S2 >= S3 (normalised to sum 1) and eigenvectors
//   (Scheidegger 1965; Woodcock 1977). The third eigenvector is the pole of
//   the best-fit great circle (the pi-circle of a girdle, e.g. a fold axis).
// - Woodcock's (1977) shape K = ln(S1/S2) / ln(S2/S3) (K > 1 clusters,
//   K < 1 girdles) and strength C = ln(S1/S3).
// - The mean pole and Fisher's (1953) statistics: every pole is first turned
//   to the hemisphere of the first eigenvector (p -> -p when p . e1 < 0), so
//   that poles on both sides of the horizontal average to a horizontal mean
//   rather than to the vertical; then R = |sum p|, the mean is sum p / R,
//   kappa = (N - 1) / (N - R) and the 95 % confidence cone
//   alpha95 = acos(1 - (N - R) / R ((1 / 0.05)^(1 / (N - 1)) - 1)).
//
// Axes: a line is a unit vector (north, east, down); trend in degrees
// clockwise from north, plunge in degrees below the horizontal. Results are
// lower-hemisphere lines; a horizontal one (|down| <= 1e-12) is given with
// its trend in [0, 180). These are statistics of measured data, computed in
// double (not the extended arithmetic of the re-activation analysis); the
// 3 x 3 symmetric eigen-decomposition is Eigen's.

#include <array>
#include <cstddef>
#include <vector>

#include "PlaneNotation.h"

namespace faldoran {

/// A line as a vector (north, east, down); unit length where said.
using UnitVector = std::array<double, 3>;

/// The unit vector of the line (trend, plunge) (degrees); a negative plunge
/// points upward.
UnitVector LineVector(double trend, double plunge);

/// The lower-hemisphere line (trend in [0, 360), plunge in [0, 90] degrees)
/// of the non-zero vector `v`, or of -v when v points upward. A horizontal
/// vector (|down| <= 1e-12 |v|) gets plunge 0 and its trend in [0, 180).
LineAttitude LowerHemisphereLine(const UnitVector& v);

/// The unit vectors of `poles` (trend, plunge in degrees). Throws
/// std::invalid_argument (Spanish message) when a value is not finite or a
/// plunge lies outside [-90, 90] (a negative plunge is the upward end of the
/// line, the same axial orientation as (trend + 180, -plunge)).
std::vector<UnitVector> PoleVectors(const std::vector<LineAttitude>& poles);

/// What OrientationStatisticsOf gives; the output key of each value is
/// named in its comment.
struct OrientationStatistics {
  std::size_t count = 0;  ///< `count`: the number of poles N

  /// `mean_trend` (degrees) of the mean pole, lower hemisphere. Where
  /// S1 = S2 the hemisphere the poles are turned to is that of any line of
  /// the first two eigenvectors' plane, so the mean is not defined either.
  double meanTrend = 0;
  double meanPlunge = 0;  ///< `mean_plunge` (degrees)
  /// `resultant_length`: R = |sum p| of the poles turned to the first
  /// eigenvector's hemisphere, in (0, N].
  double resultantLength = 0;
  /// `fisher_k`: (N - 1) / (N - R); +infinity when every pole is the same
  /// (N - R within rounding of 0), NaN (undefined) for a single pole.
  double fisherK = 0;
  /// `alpha95` (degrees): the 95 % confidence cone of the mean; 0 when every
  /// pole is the same; NaN (undefined) for a single pole and when the
  /// formula's cosine falls below -1 (few, widely spread poles: no cone).
  double alpha95 = 0;

  /// `eigenvalues`: S1 >= S2 >= S3 >= 0 of the orientation tensor, summing
  /// to 1 (values below 1e-12 are made 0).
  std::array<double, 3> eigenvalues{0, 0, 0};
  /// `eigenvectors`: the lower-hemisphere lines of the eigenvectors, in the
  /// order of the eigenvalues. Where two eigenvalues are equal (a uniform
  /// spread, a perfect cluster or girdle) the lines of that pair are any
  /// two perpendicular lines of their plane.
  std::array<LineAttitude, 3> eigenvectors{};

  /// `woodcock_k`: ln(S1/S2) / ln(S2/S3). With a logarithm below 1e-9 in
  /// magnitude taken as 0 and an eigenvalue 0 as its limit: +infinity when
  /// S2 = S3 < S1 (a perfect cluster, a single repeated pole included),
  /// 0 when S3 = 0 < S2 (a perfect girdle), NaN (undefined) when
  /// S1 = S2 = S3.
  double woodcockK = 0;
  /// `woodcock_c`: ln(S1/S3); +infinity when S3 = 0, 0 when S1 = S3.
  double woodcockC = 0;

  /// `girdle_pole_trend`, `girdle_pole_plunge` (degrees): the third
  /// eigenvector, the pole of the best-fit great circle (the pi-circle).
  double girdlePoleTrend = 0;
  double girdlePolePlunge = 0;
};

/// The statistics of `poles` (trend, plunge in degrees, as PoleVectors
/// takes them). Throws std::invalid_argument (Spanish message) for an empty
/// set and for the values PoleVectors refuses.
OrientationStatistics OrientationStatisticsOf(const std::vector<LineAttitude>& poles);

/// The same on unit vectors (north, east, down), which are not checked.
OrientationStatistics OrientationStatisticsOfVectors(const std::vector<UnitVector>& poles);

}  // namespace faldoran
