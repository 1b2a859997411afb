#pragma once
// Kinematic axes of faults and the right-dihedra method (Angelier and
// Mechler 1977), for plots.
//
// Conventions as in FaultSlip.h: north-east-down axes, the slip is the
// hanging wall's motion, the normal points into the hanging wall. A fault's
// normal n and slip s split the directions into four dihedra by the fault
// plane and the auxiliary plane (normal s); a direction x lies in the
// compressional dihedra when (x . n)(x . s) < 0, in the extensional ones
// when > 0, on a plane when 0. The P axis bisects the compressional
// dihedra, (n - s) / sqrt 2, and the T axis the extensional ones,
// (n + s) / sqrt 2: 45 degrees from the normal in the plane of n and s.

#include <Eigen/Core>
#include <vector>

#include "FaultSlip.h"

namespace faldoran {

/// The P and T axes of a fault: unit vectors, each the end in the lower
/// hemisphere (an axis and its opposite are one).
struct KinematicAxes {
  Eigen::Vector3d p = Eigen::Vector3d::Zero();
  Eigen::Vector3d t = Eigen::Vector3d::Zero();
};

KinematicAxes KinematicAxesOf(const FaultSlip& fault);

/// The right-dihedra compatibility of a set of faults: for a direction, the
/// percentage of the faults whose compressional dihedra hold it (a direction
/// on a fault's nodal plane counts for none). 100 where every fault puts
/// compression, 0 where every fault puts extension; for sigma1 the most
/// likely directions are near 100, for sigma3 near 0.
class RightDihedra {
 public:
  explicit RightDihedra(const std::vector<FaultSlip>& faults);

  /// (per cent, 0 to 100) The value at a direction (nonzero vector, north,
  /// east, down; any length; a direction and its opposite give the same
  /// value). With no faults, 0.
  double PercentAt(const Eigen::Vector3d& direction) const;

 private:
  std::vector<Eigen::Vector3d> normals_;
  std::vector<Eigen::Vector3d> slips_;
};

/// The values on a grid of lines: trend = i step (i = 0 .. trends - 1,
/// trends = round(360 / step)), plunge = j step (j = 0 .. plunges - 1,
/// plunges = round(90 / step) + 1), stored by plunge then trend.
struct RightDihedraGrid {
  double step = 0;
  int trends = 0;
  int plunges = 0;
  std::vector<double> percent;  ///< percent[j * trends + i]
  double At(int trendIndex, int plungeIndex) const {
    return percent[static_cast<std::size_t>(plungeIndex) * static_cast<std::size_t>(trends) +
                   static_cast<std::size_t>(trendIndex)];
  }
};

/// The grid of a step (degrees) that divides 90 into a whole number of
/// steps within 1e-9, between 0.1 and 90; throws EFaultSlip otherwise.
RightDihedraGrid RightDihedraOnGrid(const std::vector<FaultSlip>& faults, double step);

}  // namespace faldoran
