#pragma once
// Pure geometry of the projection net of the lower hemisphere: where a line
// of given azimuth and plunge falls on a net whose primitive circle has
// radius 1 (x east, y north), the way back from a position to the line, and
// the rotation of a line about an axis. No drawing, no state, no Qt.
//
// A line is an azimuth (degrees clockwise from north) and a plunge (degrees
// below the horizontal; 90 = vertical down). Arguments and results are
// extended; every value handed to an angle helper is rounded to double first.

#include <cstdint>

#include "Real.h"

namespace faldoran {

/// Kind of azimuthal projection (stored as a byte).
enum ProjectionKind : std::uint8_t {
  Stereographic = 0,  ///< equal-angle: r = tan((90 - p) / 2)
  EqualArea = 1,      ///< r = sqrt(2) sin((90 - p) / 2)
  Orthographic = 2,   ///< r = cos p
};

/// Radius on the net of a line of plunge p (degrees) for a projection kind;
/// 0 for a kind outside 0..2.
Real ProjectionRadius(std::uint8_t kind, Real plunge);

/// x (east) of the line (azimuth, plunge) on the net: SnapZero(r sin A).
/// Plunge 90 gives the centre, plunge 0 the primitive circle; a negative
/// plunge is projected by the same formula (radius > 1 for the first two kinds).
Real ProjectX(std::uint8_t kind, Real azimuth, Real plunge);
/// y (north) of the line on the net: SnapZero(r cos A).
Real ProjectY(std::uint8_t kind, Real azimuth, Real plunge);

/// ProjectX and ProjectY of one line at once, with the same radius, angle
/// and roundings, bit for bit equal to the two separate calls; the radius
/// and the angle are computed once (marks are placed by the tens of thousands).
void ProjectXY(std::uint8_t kind, Real azimuth, Real plunge, Real& x, Real& y);

/// Plunge (degrees) of the line projected at (x, y). The centre gives 90.
/// EqualArea needs rho <= sqrt(2) and Orthographic rho <= 1; beyond, the
/// root of a negative number raises the invalid-operation flag. A kind
/// outside 0..2 gives 0.
Real PlungeAtPosition(std::uint8_t kind, Real x, Real y);

/// Azimuth (degrees, [0, 360)) of the line projected at (x, y): north (0, 1)
/// gives 0, east 90; the centre gives 90.
Real AzimuthAtPosition(Real x, Real y);

/// Rotates the line (azimuth, plunge) by `angle` degrees about the axis
/// (axisAzimuth, axisPlunge), right-handed in the north-east-down frame (a
/// positive angle about the vertical turns north toward east). The result is
/// brought into the lower hemisphere.
void RotateLine(Real& azimuth, Real& plunge, Real axisAzimuth, Real axisPlunge, Real angle);

/// A position on the net already projected (world units, x east, y north).
struct NetPosition {
  double x = 0;
  double y = 0;
};

}  // namespace faldoran
