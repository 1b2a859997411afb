/*
 * Turns the directions of a stress inversion into positions on a unit-radius net, and net
 * positions back into directions. Vectors come in as north-east-down and leave as x east, y north,
 * so the first two components swap places on the way. Slip lines, kinematic axes and fit axes go
 * through InversionNetPosition, which normalises and flips them downward before LowerPosition
 * projects them. The shading runs the other way: InversionNetLine gives each pixel a direction for
 * the dihedra to rate.
 */
#include "InversionPlots.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace faldoran {

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180;

// The equal-area lower-hemisphere position of a unit vector with down >= 0:
// radius sqrt(1 - down), so x = east / sqrt(1 + down), y = north / sqrt(1 + down).
NetPosition LowerPosition(const Eigen::Vector3d& v) {
  const double s = std::sqrt(1 + v.z());
  return {v.y() / s, v.x() / s};
}

}  // namespace

NetPosition InversionNetPosition(const Eigen::Vector3d& line) {
  Eigen::Vector3d v = line.normalized();
  if (v.z() < 0) v = -v;
  return LowerPosition(v);
}

std::optional<Eigen::Vector3d> InversionNetLine(double x, double y) {
  const double r2 = x * x + y * y;
  if (!(r2 <= 1)) return std::nullopt;  // NaN fails too
  // Inverts LowerPosition, where r2 = 1 - down. For x = 0.6, y = 0: down = 0.64, s = 1.281, east =
  // 0.768, and 0.768² + 0.64² = 1, so the result needs no normalising.
  const double down = 1 - r2;
  const double s = std::sqrt(1 + down);
  return Eigen::Vector3d(y * s, x * s, down);
}

std::vector<NetPosition> FaultGreatCircle(const PlaneAttitude& plane, int segments) {
  const double dd = plane.dipDirection * kDegree;
  const double dip = plane.dip * kDegree;
  // Strike and dip line are perpendicular unit vectors, so their cosine-sine mix below stays a
  // unit vector. For dips of 0 to 90 it also keeps down >= 0, as LowerPosition requires.
  const Eigen::Vector3d strike(std::cos(dd - 90 * kDegree), std::sin(dd - 90 * kDegree), 0);
  const Eigen::Vector3d down(std::cos(dd) * std::cos(dip), std::sin(dd) * std::cos(dip), std::sin(dip));
  std::vector<NetPosition> points;
  if (segments < 1) segments = 1;
  points.reserve(static_cast<std::size_t>(segments) + 1);
  for (int k = 0; k <= segments; ++k) {
    const double phi = 180.0 * kDegree * k / segments;
    points.push_back(LowerPosition(std::cos(phi) * strike + std::sin(phi) * down));
  }
  return points;
}

SlipArrow SlipArrowOf(const FaultSlip& fault) {
  SlipArrow arrow;
  arrow.at = InversionNetPosition(fault.slip);
  const double north = fault.slip.x(), east = fault.slip.y();
  const double horizontal = std::hypot(north, east);
  // A near-vertical slip has no usable map direction, and dividing by its tiny length would only
  // magnify rounding noise.
  if (horizontal > 1e-9) arrow.direction = NetPosition{east / horizontal, north / horizontal};
  return arrow;
}

KinematicAxesOnNet KinematicAxesPositions(const FaultSlip& fault) {
  const KinematicAxes axes = KinematicAxesOf(fault);
  return {InversionNetPosition(axes.p), InversionNetPosition(axes.t)};
}

std::array<NetPosition, 3> FitAxisPositions(const StressFit& fit) {
  return {InversionNetPosition(fit.axes[0]), InversionNetPosition(fit.axes[1]), InversionNetPosition(fit.axes[2])};
}

std::array<std::vector<NetPosition>, 3> FitAxisClouds(const std::vector<StressFit>& fits) {
  std::array<std::vector<NetPosition>, 3> clouds;
  for (auto& cloud : clouds) cloud.reserve(fits.size());
  for (const StressFit& fit : fits)
    for (std::size_t k = 0; k < 3; ++k) clouds[k].push_back(InversionNetPosition(fit.axes[k]));
  return clouds;
}

std::vector<float> RightDihedraPixels(const RightDihedra& dihedra, int side) {
  if (!(side >= 1 && side <= 4096)) throw std::invalid_argument("right-dihedra picture: side out of range");
  std::vector<float> values(static_cast<std::size_t>(side) * static_cast<std::size_t>(side),
                            std::numeric_limits<float>::quiet_NaN());
  for (int j = 0; j < side; ++j) {
    // Samples pixel centres, with row 0 at the north. With side = 4 the rows lie at y = 0.75,
    // 0.25, -0.25 and -0.75; the corner pixel (-0.75, 0.75) has r2 = 1.125 and stays NaN.
    const double y = 1 - 2 * (j + 0.5) / side;
    for (int i = 0; i < side; ++i) {
      const double x = 2 * (i + 0.5) / side - 1;
      if (const std::optional<Eigen::Vector3d> line = InversionNetLine(x, y))
        values[static_cast<std::size_t>(j) * static_cast<std::size_t>(side) + static_cast<std::size_t>(i)] =
            static_cast<float>(dihedra.PercentAt(*line));
    }
  }
  return values;
}

}  // namespace faldoran
