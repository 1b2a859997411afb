/*
 * Derives P and T axes from each fault's normal and slip, and scores directions by the share of
 * faults that put them in compression. RightDihedraOnGrid builds one RightDihedra, which copies
 * the vectors, and queries it at every node, plunge by plunge.
 */
#include "RightDihedra.h"

#include <cmath>

namespace faldoran {
namespace {

// With z pointing down, a negative z marks the upper end, which is reversed; a horizontal axis
// keeps the end it came with.
Eigen::Vector3d LowerEnd(const Eigen::Vector3d& v) {
  const Eigen::Vector3d u = v.normalized();
  return u.z() < 0 ? Eigen::Vector3d(-u) : u;
}

}  // namespace

KinematicAxes KinematicAxesOf(const FaultSlip& fault) {
  return {LowerEnd(fault.normal - fault.slip), LowerEnd(fault.normal + fault.slip)};
}

RightDihedra::RightDihedra(const std::vector<FaultSlip>& faults) {
  normals_.reserve(faults.size());
  slips_.reserve(faults.size());
  for (const FaultSlip& f : faults) {
    normals_.push_back(f.normal);
    slips_.push_back(f.slip);
  }
}

double RightDihedra::PercentAt(const Eigen::Vector3d& direction) const {
  if (normals_.empty()) return 0;
  long compressional = 0;
  // Only the product's sign matters, so length has no effect, and reversing the direction flips
  // both factors and leaves the sign unchanged.
  for (std::size_t i = 0; i < normals_.size(); ++i)
    if (direction.dot(normals_[i]) * direction.dot(slips_[i]) < 0) ++compressional;
  return 100.0 * static_cast<double>(compressional) / static_cast<double>(normals_.size());
}

RightDihedraGrid RightDihedraOnGrid(const std::vector<FaultSlip>& faults, double step) {
  const double steps = 90.0 / step;
  if (!(step >= 0.1 && step <= 90 && std::fabs(steps - std::round(steps)) <= 1e-9 * steps))
    throw EFaultSlip("el paso de la malla debe dividir 90 grados y estar entre 0.1 y 90");
  RightDihedraGrid grid;
  grid.step = step;
  grid.plunges = static_cast<int>(std::lround(steps)) + 1;
  // Trends stop one step short of 360, which would repeat 0: a step of 10 gives 10 plunges and 36
  // trends, 360 values.
  grid.trends = 4 * (grid.plunges - 1);
  grid.percent.resize(static_cast<std::size_t>(grid.trends) * static_cast<std::size_t>(grid.plunges));
  const RightDihedra dihedra(faults);
  for (int j = 0; j < grid.plunges; ++j)
    for (int i = 0; i < grid.trends; ++i)
      grid.percent[static_cast<std::size_t>(j) * static_cast<std::size_t>(grid.trends) + static_cast<std::size_t>(i)] =
          dihedra.PercentAt(LineVector({i * step, j * step}));
  return grid;
}

}  // namespace faldoran
