#pragma once
// The numbers of a rose diagram of a set of planes: the azimuths binned into
// petals, and their mean direction and circular spread (Mardia & Jupp 2000;
// Fisher 1993).
//
// Two kinds of azimuth (degrees clockwise from north):
// - dip directions, directional data on [0, 360);
// - strikes by the right-hand rule (strike = dip direction - 90, the plane
//   dipping to the right of the strike), axial data: a strike and its
//   opposite are the same line, so each strike is taken modulo 180, binned
//   once in [0, 180) and its petal mirrored onto the opposite bin, and the
//   mean and spread come from the doubled angles 2 theta (the mean is half
//   the doubled angles' mean, in [0, 180)).
//
// Bins start at north: bin b covers [b w, (b + 1) w) for the width w.
// Petals are equal-area: a petal's radius grows as the square root of its
// count, so its area shows the count.
//
// With C = sum cos theta, S = sum sin theta (doubled angles for strikes):
// mean = atan2(S, C), mean resultant length Rbar = sqrt(C^2 + S^2) / N in
// [0, 1], circular standard deviation sqrt(-2 ln Rbar) (radians; halved for
// strikes, which undoes the doubling), given in degrees.

#include <cstdint>
#include <vector>

namespace faldoran {

enum class RoseAzimuth : std::uint8_t { DipDirection, Strike };

/// The right-hand-rule strike (degrees, [0, 360)) of a plane dipping
/// toward `dipDirection` (degrees, finite).
double RightHandStrike(double dipDirection);

struct RoseDiagram {
  RoseAzimuth azimuth = RoseAzimuth::DipDirection;
  double binWidth = 10;  ///< (degrees)
  /// The petals' counts, 360 / binWidth bins from north clockwise. For
  /// strikes, bin b and bin b + 180 / binWidth hold the same count (each
  /// strike is counted in both), so the counts sum to 2N.
  std::vector<int> counts;
  /// Each petal's radius, sqrt(count / largest count), in [0, 1].
  std::vector<double> radii;
  std::size_t count = 0;  ///< N, the number of planes
  /// (degrees) The mean direction: [0, 360) for dip directions, [0, 180)
  /// for strikes. NaN (undefined) when Rbar is below 1e-12 (e.g. two
  /// opposite dip directions, or two perpendicular strikes).
  double meanDirection = 0;
  /// Rbar in [0, 1]: 1 when every azimuth is the same, near 0 for a uniform
  /// spread.
  double meanResultantLength = 0;
  /// (degrees) The circular standard deviation; 0 when Rbar is 1,
  /// +infinity when Rbar is below 1e-12.
  double circularStandardDeviation = 0;
};

/// The rose of planes with dip directions `dipDirections` (degrees, any
/// finite values; reduced to [0, 360)), of their dip directions or of their
/// right-hand strikes, with petals `binWidth` degrees wide. Throws
/// std::invalid_argument (Spanish message) for no planes, a value that is
/// not finite, or a width that is not 360 / m (dip directions) or 180 / m
/// (strikes) within 1e-9 for a whole m from 1 to 3600 (the width used is
/// then exactly that fraction).
RoseDiagram RoseDiagramOf(const std::vector<double>& dipDirections, RoseAzimuth azimuth, double binWidth);

}  // namespace faldoran
