#pragma once
// Where the plots of a stress inversion fall on its net: an equal-area
// net of the lower hemisphere, geographic (north up, east to the right),
// of radius 1. The window and its exports only paint what these give.
// Geometry only, no Qt.
//
// Conventions as in FaultSlip.h: north-east-down unit vectors, the slip is
// the hanging wall's motion relative to the footwall; net positions x to
// the east (right), y to the north (up).
//
// - Angelier plot: each fault's great circle, with an arrow at the point
//   of its slip line (the striation) on the circle. The arrow points the
//   way the hanging wall travels seen from above (the horizontal part of
//   the slip): away from the centre on a normal fault, toward it on a
//   reverse one, along the strike (at the rim) on a strike-slip one.
// - P and T axes of each fault (RightDihedra.h).
// - Right-dihedra compatibility: the percentage of the faults whose
//   compressional dihedra hold the line at each pixel.
// - The principal axes of the fit and of the bootstrap's resamples.

#include <Eigen/Core>
#include <array>
#include <optional>
#include <vector>

#include "FaultSlip.h"
#include "ProjectionFormulas.h"
#include "RightDihedra.h"
#include "StressInversion.h"

namespace faldoran {

/// Where the net shows the line of a nonzero vector (either end: the lower
/// one is shown; a horizontal line at the end the vector points to).
NetPosition InversionNetPosition(const Eigen::Vector3d& line);

/// The line a position of the net shows (lower-hemisphere unit vector);
/// none outside the primitive circle or for a position not finite.
std::optional<Eigen::Vector3d> InversionNetLine(double x, double y);

/// The great circle of a fault plane: `segments` + 1 points from the rim
/// at the right-hand-rule strike through the dip line to the opposite rim.
std::vector<NetPosition> FaultGreatCircle(const PlaneAttitude& plane, int segments = 90);

/// The arrow of a fault's slip on the Angelier plot: where (the slip line
/// on the great circle) and which way (a unit direction on the net; none
/// when the slip is vertical, shown as a dot).
struct SlipArrow {
  NetPosition at;
  std::optional<NetPosition> direction;
};
SlipArrow SlipArrowOf(const FaultSlip& fault);

/// The P and T axes of a fault on the net.
struct KinematicAxesOnNet {
  NetPosition p;
  NetPosition t;
};
KinematicAxesOnNet KinematicAxesPositions(const FaultSlip& fault);

/// The principal axes (sigma1, sigma2, sigma3) of a fit on the net.
std::array<NetPosition, 3> FitAxisPositions(const StressFit& fit);

/// The axes of the resampled fits, one cloud per principal axis.
std::array<std::vector<NetPosition>, 3> FitAxisClouds(const std::vector<StressFit>& fits);

/// The right-dihedra percentage (0 to 100) at the centre of every pixel of
/// a square picture of `side` pixels (row by row from the top) whose
/// inscribed circle is the net; NaN outside the net. `side` 1 to 4096,
/// else std::invalid_argument.
std::vector<float> RightDihedraPixels(const RightDihedra& dihedra, int side);

}  // namespace faldoran
