#include "SceneDensity.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "OrientationStatistics.h"

namespace faldoran {

const char* DensityMethodWord(DensityMethod method) {
  return method == DensityMethod::ExponentialKamb ? "exp-kamb" : "kamb";
}

std::optional<DensityMethod> DensityMethodOfWord(const std::string& word) {
  for (DensityMethod m : {DensityMethod::Kamb, DensityMethod::ExponentialKamb})
    if (word == DensityMethodWord(m)) return m;
  return std::nullopt;
}

const char* DensityConventionWord(DensityConvention convention) {
  return convention == DensityConvention::Mplstereonet ? "mplstereonet" : "faldoran";
}

std::optional<DensityConvention> DensityConventionOfWord(const std::string& word) {
  for (DensityConvention c : {DensityConvention::Faldoran, DensityConvention::Mplstereonet})
    if (word == DensityConventionWord(c)) return c;
  return std::nullopt;
}

NetNodes SceneDensityNodes(const SceneFrame& frame, int n) {
  const ContourGrid layout = NetGridLayout(n);
  const double reach = 1 + 1.5 * layout.dx;
  return NetNodesOf(layout, [&](double x, double y) -> std::optional<UnitVector> {
    const double r = std::hypot(x, y);
    if (!(r <= reach)) return std::nullopt;
    // A node outside the circle looks where the rim's nearest point does
    // (pulled in by a rounding's width, which the inverse projection refuses).
    const double scale = r > 1 ? (1 - 1e-12) / r : 1;
    const std::optional<LineAttitude> line = ViewLine(frame.view, x * scale, y * scale);
    if (!line) return std::nullopt;
    const Vector3 g = GeographicOfNetLine(frame, line->trend, line->plunge);
    return UnitVector{static_cast<double>(g[0]), static_cast<double>(g[1]), static_cast<double>(g[2])};
  });
}

SceneDensityField SceneSetDensity(const ScenePlaneSet& set, const NetNodes& nodes) {
  if (!set.style.density) throw std::invalid_argument("scene density: the set has no density method");
  std::vector<LineAttitude> poles;
  poles.reserve(set.poles.size());
  for (const Vector3& p : set.poles)
    poles.push_back(LowerHemisphereLine({static_cast<double>(p[0]), static_cast<double>(p[1]), static_cast<double>(p[2])}));
  const PoleDensity density(poles, *set.style.density, 3, set.style.densityConvention);
  SceneDensityField field;
  field.method = *set.style.density;
  field.convention = set.style.densityConvention;
  field.grid = DensityGrid(density, nodes);
  field.highest = HighestDensity(field.grid);
  if (set.style.densityLevels.empty()) {
    field.levels = DensityLevels(field.highest);
  } else {
    for (const double level : set.style.densityLevels)
      if (!(std::isfinite(level) && level > 0))
        throw std::invalid_argument("los niveles de densidad deben ser números positivos");
    field.levels = set.style.densityLevels;
    std::sort(field.levels.begin(), field.levels.end());
    field.levels.erase(std::unique(field.levels.begin(), field.levels.end()), field.levels.end());
  }
  field.lines = ContourLines(field.grid, field.levels);
  return field;
}

double GridValueAt(const ContourGrid& grid, double x, double y) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double fx = (x - grid.x0) / grid.dx, fy = (y - grid.y0) / grid.dy;
  if (!(fx >= 0 && fy >= 0 && fx <= grid.nx - 1 && fy <= grid.ny - 1)) return nan;
  const int i = std::min(static_cast<int>(fx), grid.nx - 2), j = std::min(static_cast<int>(fy), grid.ny - 2);
  const double u = fx - i, v = fy - j;
  const auto at = [&](int a, int b) {
    return grid.values[static_cast<std::size_t>(b) * static_cast<std::size_t>(grid.nx) + static_cast<std::size_t>(a)];
  };
  // A node of no weight does not count (a position on a node or an edge
  // beside the net's NaN nodes keeps its value).
  double sum = 0;
  const double weights[4] = {(1 - u) * (1 - v), u * (1 - v), (1 - u) * v, u * v};
  const int dx[4] = {0, 1, 0, 1}, dy[4] = {0, 0, 1, 1};
  for (int k = 0; k < 4; ++k)
    if (weights[k] != 0) sum += weights[k] * at(i + dx[k], j + dy[k]);
  return sum;
}

int DensityBand(const std::vector<double>& levels, double value) {
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::upper_bound(levels.begin(), levels.end(), value) - levels.begin());
}

}  // namespace faldoran
