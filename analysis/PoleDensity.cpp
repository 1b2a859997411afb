#include "PoleDensity.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace faldoran {

namespace {

// At most this many cells per axis (64^3 = 262144 cells).
constexpr int kMostCells = 64;

}  // namespace

PoleDensity::PoleDensity(const std::vector<LineAttitude>& poles, DensityMethod method, double sigmas)
    : method_(method) {
  if (!(std::isfinite(sigmas) && sigmas > 0))
    throw std::invalid_argument("el múltiplo de sigma del círculo de conteo debe ser un número positivo");
  poles_ = PoleVectors(poles);
  if (poles_.empty()) throw std::invalid_argument("el conjunto de datos no tiene orientaciones");
  count_ = poles_.size();
  const double n = static_cast<double>(count_);
  const double s2 = sigmas * sigmas;
  if (method == DensityMethod::Kamb) {
    area_ = s2 / (n + s2);
    expected_ = n * area_;
    sigma_ = std::sqrt(n * area_ * (1 - area_));
    reach_ = area_;
  } else {
    exponent_ = 2 * (1 + n / s2);
    area_ = 1 / exponent_;
    expected_ = n / exponent_;
    sigma_ = std::sqrt(n * (exponent_ - 2) / (2 * exponent_ * exponent_));
    reach_ = (40 + std::log(n)) / exponent_;
  }
  direct_ = reach_ >= 0.5;
  if (direct_) return;

  // Every pole is within the chord sqrt(2 reach) of the direction it
  // counts for; a little more covers the rounding of the dot product.
  chord_ = std::sqrt(2 * reach_) * (1 + 1e-9) + 1e-12;
  cells_ = std::clamp(static_cast<int>(std::ceil(2 / chord_)), 1, kMostCells);
  cell_ = 2.0 / cells_;
  const auto cellOf = [this](double c) { return std::clamp(static_cast<int>((c + 1) / cell_), 0, cells_ - 1); };
  const auto indexOf = [&](const UnitVector& p) {
    return (static_cast<std::size_t>(cellOf(p[0])) * cells_ + cellOf(p[1])) * cells_ + cellOf(p[2]);
  };
  const std::size_t total = static_cast<std::size_t>(cells_) * cells_ * cells_;
  start_.assign(total + 1, 0);
  for (const UnitVector& p : poles_) {
    ++start_[indexOf(p) + 1];
    ++start_[indexOf({-p[0], -p[1], -p[2]}) + 1];
  }
  for (std::size_t c = 0; c < total; ++c) start_[c + 1] += start_[c];
  x_.resize(2 * count_), y_.resize(2 * count_), z_.resize(2 * count_);
  std::vector<std::uint32_t> next(start_.begin(), start_.end() - 1);
  for (const UnitVector& p : poles_)
    for (const double side : {1.0, -1.0}) {
      const UnitVector q{side * p[0], side * p[1], side * p[2]};
      const std::uint32_t k = next[indexOf(q)]++;
      x_[k] = q[0], y_[k] = q[1], z_[k] = q[2];
    }
}

double PoleDensity::Sum(const UnitVector& n) const {
  const bool kamb = method_ == DensityMethod::Kamb;
  const double least = 1 - reach_;  // the smallest |p . n| that counts
  double sum = 0;
  if (direct_) {
    for (const UnitVector& p : poles_) {
      const double c = std::fabs(p[0] * n[0] + p[1] * n[1] + p[2] * n[2]);
      if (kamb)
        sum += c >= least ? 1 : 0;
      else
        sum += std::exp(exponent_ * (c - 1));
    }
    return sum;
  }
  // One copy of each pole (it or its antipode) lies within the cone: the
  // cone is narrower than 90 degrees.
  int lo[3], hi[3];
  for (int a = 0; a < 3; ++a) {
    lo[a] = std::clamp(static_cast<int>((n[a] - chord_ + 1) / cell_), 0, cells_ - 1);
    hi[a] = std::clamp(static_cast<int>((n[a] + chord_ + 1) / cell_), 0, cells_ - 1);
  }
  const double nx = n[0], ny = n[1], nz = n[2], k = exponent_;
  std::size_t counted = 0;
  for (int i = lo[0]; i <= hi[0]; ++i)
    for (int j = lo[1]; j <= hi[1]; ++j) {
      const std::size_t row = (static_cast<std::size_t>(i) * cells_ + j) * cells_;
      const std::uint32_t first = start_[row + lo[2]], last = start_[row + hi[2] + 1];
      if (kamb) {
        for (std::uint32_t q = first; q < last; ++q) counted += x_[q] * nx + y_[q] * ny + z_[q] * nz >= least;
      } else {
        for (std::uint32_t q = first; q < last; ++q) {
          const double c = x_[q] * nx + y_[q] * ny + z_[q] * nz;
          if (c >= least) sum += std::exp(k * (c - 1));
        }
      }
    }
  return kamb ? static_cast<double>(counted) : sum;
}

double PoleDensity::At(const UnitVector& direction) const { return Sum(direction) / sigma_; }

std::vector<double> PoleDensity::At(const std::vector<UnitVector>& directions) const {
  std::vector<double> values;
  values.reserve(directions.size());
  for (const UnitVector& d : directions) values.push_back(At(d));
  return values;
}

ContourGrid NetGridLayout(int n) {
  if (n < 2) throw std::invalid_argument("net grid: at least 2 x 2 nodes");
  ContourGrid grid;
  grid.nx = grid.ny = n;
  grid.x0 = grid.y0 = -1;
  grid.dx = grid.dy = 2.0 / (n - 1);
  return grid;
}

ContourGrid DensityGrid(const PoleDensity& density, ContourGrid layout, const NetDirection& directionAt) {
  if (layout.nx < 2 || layout.ny < 2) throw std::invalid_argument("density grid: smaller than 2 x 2");
  if (!(std::isfinite(layout.dx) && layout.dx > 0 && std::isfinite(layout.dy) && layout.dy > 0 &&
        std::isfinite(layout.x0) && std::isfinite(layout.y0)))
    throw std::invalid_argument("density grid: the origin and steps must be finite, the steps positive");
  layout.values.assign(static_cast<std::size_t>(layout.nx) * static_cast<std::size_t>(layout.ny),
                       std::numeric_limits<double>::quiet_NaN());
  for (int j = 0; j < layout.ny; ++j)
    for (int i = 0; i < layout.nx; ++i) {
      const std::optional<UnitVector> d = directionAt(layout.x0 + i * layout.dx, layout.y0 + j * layout.dy);
      if (d) layout.values[static_cast<std::size_t>(j) * static_cast<std::size_t>(layout.nx) + i] = density.At(*d);
    }
  return layout;
}

std::vector<double> DensityLevels(double highest, double step) {
  if (!(std::isfinite(step) && step > 0))
    throw std::invalid_argument("el intervalo entre niveles de densidad debe ser un número positivo");
  if (!(highest >= step)) return {};
  return ContourLevels(step, step, step, highest);
}

double HighestDensity(const ContourGrid& grid) {
  double highest = 0;
  for (const double v : grid.values)
    if (v > highest) highest = v;
  return highest;
}

}  // namespace faldoran
