#pragma once
// Faults that slip exactly (or within a chosen error) as a known stress
// tensor drives them, for the inversion's tests and benchmarks.

#include <Eigen/Geometry>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

#include "FaultSlip.h"
#include "StressInversion.h"

namespace faldoran::test {

/// The fit of axes (columns sigma1, sigma2, sigma3) and R.
inline StressFit FitOf(const Eigen::Matrix3d& q, double ratio) {
  StressFit fit;
  for (int k = 0; k < 3; ++k) fit.axes[static_cast<std::size_t>(k)] = q.col(k);
  fit.ratio = ratio;
  return fit;
}

/// `count` faults of random orientation (seeded) slipping along the shear
/// traction of the tensor (planes with a shear below 0.1 of sigma1 - sigma3
/// are not drawn), each rake then turned by a normal error of `noise`
/// degrees.
inline std::vector<FaultSlip> SyntheticFaults(const StressFit& truth, int count, double noise, std::uint64_t seed) {
  constexpr double kDegree = std::numbers::pi / 180.0;
  std::mt19937_64 random(seed);
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  std::normal_distribution<double> error(0.0, noise > 0 ? noise : 1.0);
  const Eigen::Matrix3d tensor = ReducedTensor(truth, 0);
  std::vector<FaultSlip> faults;
  while (static_cast<int>(faults.size()) < count) {
    const PlaneAttitude plane{360.0 * uniform(random), std::acos(uniform(random)) / kDegree};
    if (!(plane.dip < 89.9 && plane.dip > 0.1)) continue;
    FaultSlip fault = FaultFromRake(plane, 0);
    const Eigen::Vector3d n = -fault.normal;
    const Eigen::Vector3d t = tensor * n;
    const Eigen::Vector3d shear = t - t.dot(n) * n;
    if (shear.norm() < 0.1) continue;
    fault.slip = shear.normalized();
    double rake = RakeOf(fault) + (noise > 0 ? error(random) : 0.0);
    if (rake > 180) rake -= 360;
    if (rake < -180) rake += 360;
    faults.push_back(FaultFromRake(plane, rake));
  }
  return faults;
}

}  // namespace faldoran::test
