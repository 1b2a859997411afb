#pragma once
// Fault-slip data: a fault plane and the slip measured on it, as the stress
// inversion uses them.
//
// Conventions: north-east-down axes (x north, y east, z down); a line of
// trend t and plunge p is (cos t cos p, sin t cos p, sin p). The slip vector
// is the direction in which the hanging wall moves relative to the footwall.
// The hanging wall is the block above the plane: the fault's normal is the
// unit normal pointing into it (upward; for a vertical plane, toward the
// given dip direction). Compression is positive wherever stresses appear.
//
// The slip is given either as a rake in the Aki-Richards convention (the
// angle in the plane from the right-hand-rule strike to the slip vector,
// -180 to 180 degrees; +90 pure reverse, -90 pure normal, 0 sinistral,
// 180 dextral), or as a striation (slickenline) trend/plunge with the sense
// of slip that picks which of its two directions the hanging wall took.
//
// The inversion is a statistical fit, so these values are double, not the
// extended type of the re-activation analysis.

#include <Eigen/Core>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "PlaneNotation.h"

namespace faldoran {

/// A slip that cannot be taken: out of range, ambiguous, or off its plane.
/// what() says why (Spanish).
class EFaultSlip : public std::invalid_argument {
  using invalid_argument::invalid_argument;
};

/// The sense of slip of a striation.
enum class SlipSense { Normal, Reverse, Dextral, Sinistral };

/// The sense of a letter: N normal, I or R reverse ("inverso"), D dextral,
/// S sinistral; either case. Anything else gives nothing.
std::optional<SlipSense> SlipSenseOfLetter(std::string_view letter);

/// A striation may lie this far (degrees) off its plane; it is then
/// projected onto it. Farther, it is refused.
inline constexpr double kMaxStriationDeviation = 10.0;

/// A sense letter cannot pick the slip direction when the striation's
/// component along the sense's direction is smaller than the sine of this
/// angle (degrees): D or S on a striation this close to the dip line, N or I
/// on one this close to the strike line.
inline constexpr double kSenseUndecidedAngle = 1.0;

/// A fault plane with the hanging wall's slip on it.
struct FaultSlip {
  PlaneAttitude plane{0, 0};
  Eigen::Vector3d normal = Eigen::Vector3d::Zero();  ///< unit, into the hanging wall
  /// Unit, in the plane (perpendicular to `normal`, which the inversion's
  /// angular misfit relies on): the hanging wall's motion.
  Eigen::Vector3d slip = Eigen::Vector3d::Zero();
  double deviation = 0;  ///< (degrees) how far the given striation lay off the plane; 0 for a rake
};

/// The unit vector of a line (north, east, down).
Eigen::Vector3d LineVector(const LineAttitude& line);
/// The line of an axis (a nonzero vector or its opposite, taken as one
/// axis): the end in the lower hemisphere, trend in [0, 360), plunge in
/// [0, 90]. A horizontal axis takes the end of trend below 180 (0 included).
LineAttitude AxisLine(const Eigen::Vector3d& axis);

/// The unit normal of a plane pointing into its hanging wall.
Eigen::Vector3d HangingWallNormal(const PlaneAttitude& plane);

/// A fault from its plane (dip direction finite, dip 0 to 90) and an
/// Aki-Richards rake (degrees, -180 to 180). Throws EPlaneNotation for a bad
/// plane and EFaultSlip for a rake out of range (NaN included).
FaultSlip FaultFromRake(const PlaneAttitude& plane, double rake);

/// A fault from its plane, a striation (trend finite, plunge 0 to 90) and
/// the sense of slip. A striation more than kMaxStriationDeviation off the
/// plane is refused with its angle; a nearer one is projected onto the
/// plane and its angle kept in `deviation`. The sense then picks the
/// direction: N the end going down the dip, I/R up the dip, S the end along
/// the right-hand-rule strike, D against it; a sense the striation cannot
/// decide (see kSenseUndecidedAngle) is refused. Throws EPlaneNotation for a
/// bad plane and EFaultSlip otherwise.
FaultSlip FaultFromStriation(const PlaneAttitude& plane, const LineAttitude& striation, SlipSense sense);

/// The Aki-Richards rake (degrees, -180 to 180) of a fault's slip.
double RakeOf(const FaultSlip& fault);

}  // namespace faldoran
