#pragma once
// Contour lines of a field sampled on a regular grid (marching squares):
// for each level, the polylines along which the linearly interpolated field
// equals that level. Points where the field is not defined (NaN) end the
// lines: a cell with such a corner has no segment.

#include <vector>

namespace faldoran {

/// A field on a grid of nx x ny nodes: node (i, j) lies at
/// (x0 + i dx, y0 + j dy) and holds values[j * nx + i].
struct ContourGrid {
  int nx = 0;
  int ny = 0;
  double x0 = 0, y0 = 0;
  double dx = 1, dy = 1;
  std::vector<double> values;
};

struct ContourPoint {
  double x = 0, y = 0;
};

/// One contour line: its level, its points in order, and whether it closes
/// on itself (the last point is then not repeated).
struct ContourLine {
  double level = 0;
  std::vector<ContourPoint> points;
  bool closed = false;
};

/// The contour lines of every level in `levels`, level by level. A node
/// equal to the level counts as above it. Throws std::invalid_argument for
/// a grid whose size does not match its values, smaller than 2 x 2, or with
/// steps that are not finite and positive.
std::vector<ContourLine> ContourLines(const ContourGrid& grid, const std::vector<double>& levels);

/// The levels first, first + step, ... that lie in [low, high] (at most
/// 1000), a value within step / 1e9 of a bound taken as on it and one
/// within step / 1e9 of 0 made exactly 0. Empty when
/// step is not finite and positive or low > high.
std::vector<double> ContourLevels(double first, double step, double low, double high);

}  // namespace faldoran
