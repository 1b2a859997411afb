#pragma once
// Angle helpers shared by the analysis, the projection formulas, the net and
// the net window's read-out.
//
// Every routine takes and returns doubles; inside, the arithmetic runs in the
// 80-bit extended type and the result is rounded to double. The tolerance
// kEpsilon (1e-6, extended) decides how values at the singular points (the
// poles of the net, the primitive circle) come out, so each guard is exact.

#include "Real.h"

namespace faldoran {

/// Tolerance below which magnitudes count as zero (extended constant 1e-6).
inline constexpr Real kEpsilon = 1e-6L;
/// pi as the extended constant (64-bit mantissa, rounded to nearest).
inline constexpr Real kPi = 3.141592653589793238462643383279502884L;
/// The doubles nearest pi/2, pi and 3pi/2: the fixed angles (radians) that
/// the guards of the inverse trigonometric helpers, the pole attitude and the
/// line rotation return.
inline constexpr double kHalfPiDouble = 1.5707963267948966;
inline constexpr double kPiDouble = 3.141592653589793;
inline constexpr double kThreeHalfPiDouble = 4.71238898038469;
/// sqrt(2) as the extended constant (equal-area radius and its inverse).
inline constexpr Real kSqrt2 = 1.414213562373095048801688724209698079L;

/// 0 when |x| <= 1e-6, else x.
double SnapZero(double x);

/// tan x for x in radians; 0 when |cos x| <= 1e-6, so the double nearest
/// pi/2 gives 0 instead of a huge number.
double Tangent(double x);

/// arcsin x in radians, as arctan(x / sqrt(1 - x^2)). Returns the double
/// nearest pi/2 when ||x| - 1| <= 1e-6, for x near -1 as well as near +1.
/// |x| > 1 + 1e-6 takes the root of a negative number: the invalid-operation
/// floating-point flag is raised and the result is NaN.
double ArcSine(double x);

/// arccos x in radians for 0 <= x <= 1, as arctan(sqrt(1 - x^2) / x).
/// Returns the double nearest pi/2 when |x| <= 1e-6. |x| > 1 raises the
/// invalid-operation flag.
double ArcCosine(double x);

/// 1/180 and 1/pi as extended constants.
inline constexpr Real kOneOver180 = 1.0L / 180.0L;
inline constexpr Real kOneOverPi = 1.0L / kPi;

/// Degrees to radians: x * pi * (1/180), both constants extended. Inline:
/// the sweep calls it for every orientation.
inline double DegToRad(double x) { return static_cast<double>(static_cast<Real>(x) * kPi * kOneOver180); }

/// Radians to degrees: x * 180 * (1/pi), 1/pi extended. The doubles nearest
/// pi/2, pi, 3pi/2 and 2pi give exactly 90, 180, 270 and 360.
inline double RadToDeg(double x) { return static_cast<double>(static_cast<Real>(x) * 180.0L * kOneOverPi); }

/// Angle in degrees of the vector (x, y) from +x toward +y, in [0, 360].
/// |x| < 1e-6 gives 90, 270 or 0 by the snapped sign of y. The result is
/// exactly 360 (not 0) for x > 0, y < 0 with |y/x| <= 1e-6.
double VectorAngle(double x, double y);

/// SnapZero(sqrt(x^2 + y^2)), the root rounded to double first.
double Hypotenuse(double x, double y);

/// SnapZero(a) + SnapZero(b) (degrees), brought into [0, 360) by adding or
/// subtracting whole turns, each step rounded to double.
double AngleSum(double a, double b);

/// Sine and cosine of an angle in degrees (finite), extended. The angle is
/// first reduced exactly to within 45 degrees of a multiple of 90, so the
/// multiples of 90 give exact 0 and +-1 and no costly reduction in radians
/// is needed (measured planes are converted by the hundred thousand).
void SinCosDegrees(double degrees, Real& sine, Real& cosine);

}  // namespace faldoran
