/*
 * Builds the hanging-wall normal and unit slip vector of a fault from a plane plus either a rake
 * or a striation with its sense. Both builders first pass the plane through PlaneFromDipDirection
 * and derive every vector from the plane it returns. Strike and down-dip unit vectors form the
 * in-plane frame in which slips are composed, senses decided and, in RakeOf, rakes read back.
 * Refusals made here leave through Fail as EFaultSlip.
 */
#include "FaultSlip.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

namespace faldoran {
namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

[[noreturn]] void Fail(const std::string& why) { throw EFaultSlip(why); }

std::string OneDecimal(double x) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", x);
  return text;
}

// Unit vectors along the right-hand-rule strike and down the dip.
Eigen::Vector3d StrikeVector(const PlaneAttitude& plane) {
  // The strike is the dip direction less 90 degrees, so cos(d - 90) = sin d and sin(d - 90) = -cos
  // d. A plane dipping east (d = 90) gives (1, 0, 0), north.
  const double d = plane.dipDirection * kDegree;
  return {std::sin(d), -std::cos(d), 0.0};
}

Eigen::Vector3d DownDipVector(const PlaneAttitude& plane) {
  const double d = plane.dipDirection * kDegree, dip = plane.dip * kDegree;
  return {std::cos(d) * std::cos(dip), std::sin(d) * std::cos(dip), std::sin(dip)};
}

}  // namespace

std::optional<SlipSense> SlipSenseOfLetter(std::string_view letter) {
  // The length test also keeps letter[0] from being read on an empty view.
  if (letter.size() != 1) return std::nullopt;
  switch (letter[0]) {
    case 'N': case 'n': return SlipSense::Normal;
    case 'I': case 'i': case 'R': case 'r': return SlipSense::Reverse;
    case 'D': case 'd': return SlipSense::Dextral;
    case 'S': case 's': return SlipSense::Sinistral;
    default: return std::nullopt;
  }
}

Eigen::Vector3d LineVector(const LineAttitude& line) {
  const double t = line.trend * kDegree, p = line.plunge * kDegree;
  return {std::cos(t) * std::cos(p), std::sin(t) * std::cos(p), std::sin(p)};
}

LineAttitude AxisLine(const Eigen::Vector3d& axis) {
  Eigen::Vector3d a = axis.normalized();
  // The tie-breaks give each axis a single end when it is horizontal: (-1, 0, 0) turns into (1, 0,
  // 0), so its trend is 0 and not 180.
  if (a.z() < 0 || (a.z() == 0 && (a.y() < 0 || (a.y() == 0 && a.x() < 0)))) a = -a;
  double trend = std::atan2(a.y(), a.x()) / kDegree;
  if (trend < 0) trend += 360.0;
  // A tiny negative trend plus 360 can round to exactly 360; this brings it back to 0.
  if (trend >= 360.0) trend -= 360.0;
  const double plunge = std::atan2(a.z(), std::hypot(a.x(), a.y())) / kDegree;
  return {trend, plunge};
}

Eigen::Vector3d HangingWallNormal(const PlaneAttitude& plane) {
  const double d = plane.dipDirection * kDegree, dip = plane.dip * kDegree;
  return {std::cos(d) * std::sin(dip), std::sin(d) * std::sin(dip), -std::cos(dip)};
}

FaultSlip FaultFromRake(const PlaneAttitude& given, double rake) {
  const PlaneAttitude plane = PlaneFromDipDirection(given.dipDirection, given.dip);
  // Written as a negated range so that NaN is refused too.
  if (!(rake >= -180.0 && rake <= 180.0)) Fail("cabeceo fuera de rango (-180 a 180)");
  const double r = rake * kDegree;
  FaultSlip fault;
  fault.plane = plane;
  fault.normal = HangingWallNormal(plane);
  // Positive rakes go up the dip: the hanging wall rises (reverse).
  fault.slip = (std::cos(r) * StrikeVector(plane) - std::sin(r) * DownDipVector(plane)).normalized();
  return fault;
}

FaultSlip FaultFromStriation(const PlaneAttitude& given, const LineAttitude& striation, SlipSense sense) {
  const PlaneAttitude plane = PlaneFromDipDirection(given.dipDirection, given.dip);
  if (!std::isfinite(striation.trend)) Fail("dirección de la estría no válida");
  if (!(striation.plunge >= 0 && striation.plunge <= 90)) Fail("inmersión de la estría fuera de rango (0 a 90)");
  FaultSlip fault;
  fault.plane = plane;
  fault.normal = HangingWallNormal(plane);
  const Eigen::Vector3d line = LineVector(striation);
  const double off = line.dot(fault.normal);
  Eigen::Vector3d inPlane = line - off * fault.normal;
  // The line is a unit vector, so its part along the normal and the rest in the plane are the sine
  // and cosine of the angle between line and plane.
  fault.deviation = std::atan2(std::fabs(off), inPlane.norm()) / kDegree;
  if (fault.deviation > kMaxStriationDeviation)
    Fail("estría a " + OneDecimal(fault.deviation) + " grados del plano de falla (más de 10)");
  // Cannot divide by zero: a line along the normal has a deviation of 90 degrees and was refused
  // above.
  inPlane.normalize();

  const double alongDip = inPlane.dot(DownDipVector(plane));
  const double alongStrike = inPlane.dot(StrikeVector(plane));
  // The components below belong to a unit vector, so the limit is a sine: about 0.0175 for 1
  // degree.
  const double undecided = std::sin(kSenseUndecidedAngle * kDegree);
  double sign = 1;
  switch (sense) {
    case SlipSense::Normal:
    case SlipSense::Reverse:
      if (std::fabs(alongDip) < undecided)
        Fail("sentido ambiguo: una estría según el rumbo no distingue normal de inverso");
      // Flips the line when its direction and the sense disagree. A striation pointing down the
      // dip with Reverse compares true with false, so the sign is -1 and the slip goes up the dip.
      sign = (alongDip > 0) == (sense == SlipSense::Normal) ? 1 : -1;
      break;
    case SlipSense::Dextral:
    case SlipSense::Sinistral:
      if (std::fabs(alongStrike) < undecided)
        Fail("sentido ambiguo: una estría según el buzamiento no distingue dextral de sinistral");
      // Sinistral is motion along the strike, as for rake 0.
      sign = (alongStrike > 0) == (sense == SlipSense::Sinistral) ? 1 : -1;
      break;
  }
  fault.slip = sign * inPlane;
  return fault;
}

double RakeOf(const FaultSlip& fault) {
  const double alongStrike = fault.slip.dot(StrikeVector(fault.plane));
  // FaultFromRake stores cos r along strike and -sin r down the dip, so the negated projection is
  // sin r and atan2 returns r. Rakes 180 and -180 are the same slip up to rounding, so either may
  // come back.
  const double upDip = -fault.slip.dot(DownDipVector(fault.plane));
  return std::atan2(upDip, alongStrike) / kDegree;
}

}  // namespace faldoran
