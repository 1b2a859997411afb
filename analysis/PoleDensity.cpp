#include "PoleDensity.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

namespace faldoran {

namespace {

// At most this many cells per axis (64^3 = 262144 cells).
constexpr int kMostCells = 64;

// exp(x) for x in [-700, 1e-9], within a few units in the last place, without
// branches or tables so that a loop over it vectorises: x = n ln 2 + r with
// |r| <= ln 2 / 2 (ln 2 in two parts, Cody and Waite), e^r by its Taylor
// polynomial of degree 13 (truncation below 2e-18), 2^n put in the exponent.
inline double ExpNonPositive(double x) {
  constexpr double kLog2e = 1.4426950408889634;
  constexpr double kShift = 6755399441055744.0;  // 1.5 * 2^52: adding it rounds to an integer
  constexpr double kLn2High = 0.6931471803691238;  // 0x3fe62e42fee00000, n * kLn2High exact
  constexpr double kLn2Low = 1.9082149292705877e-10;
  const double t = x * kLog2e + kShift;
  const double n = t - kShift;
  const double r = (x - n * kLn2High) - n * kLn2Low;
  const double p =
      1 + r * (1 + r * (1.0 / 2 + r * (1.0 / 6 + r * (1.0 / 24 + r * (1.0 / 120 + r * (1.0 / 720 + r * (1.0 / 5040 +
      r * (1.0 / 40320 + r * (1.0 / 362880 + r * (1.0 / 3628800 + r * (1.0 / 39916800 + r * (1.0 / 479001600 +
      r * (1.0 / 6227020800)))))))))))));
  const std::int64_t exponent = std::bit_cast<std::int64_t>(t) - std::bit_cast<std::int64_t>(kShift) + 1023;
  return p * std::bit_cast<double>(exponent << 52);
}

}  // namespace

PoleDensity::PoleDensity(const std::vector<LineAttitude>& poles, DensityMethod method, double sigmas,
                         DensityConvention convention)
    : method_(method), convention_(convention) {
  if (!(sigmas > 0 && sigmas <= 100))
    throw std::invalid_argument(
        "el múltiplo de sigma del círculo de conteo debe ser un número mayor que 0 y no mayor que 100");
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
    reach_ = (20 + std::log(n)) / exponent_;
  }
  direct_ = reach_ >= 0.5;
  if (direct_) return;

  // Every pole is within the chord sqrt(2 reach) of the direction it
  // counts for; a little more covers the rounding of the dot product.
  chord_ = std::sqrt(2 * reach_) * (1 + 1e-9) + 1e-12;
  // Cells half the chord wide: the cells a direction visits then hug the
  // ball of that radius about it.
  cells_ = std::clamp(static_cast<int>(std::ceil(4 / chord_)), 1, kMostCells);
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
  if (!(std::isfinite(n[0]) && std::isfinite(n[1]) && std::isfinite(n[2])))
    return std::numeric_limits<double>::quiet_NaN();
  double sum = 0;
  if (direct_) {
    for (const UnitVector& p : poles_) {
      const double c = std::fabs(p[0] * n[0] + p[1] * n[1] + p[2] * n[2]);
      if (kamb)
        sum += c >= least ? 1 : 0;
      else
        sum += ExpNonPositive(exponent_ * (c - 1));  // >= -k >= -700: a wide cone has a small k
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
  const double nx = n[0], ny = n[1], nz = n[2];
  // The cosines of the poles within the cone, packed (at most 2N visited).
  thread_local std::vector<double> inside;
  if (inside.size() < x_.size()) inside.resize(x_.size());
  double* kept = inside.data();
  std::size_t m = 0;
  // The distance from c to the cell [b h - 1, (b + 1) h - 1] along an axis.
  const auto gap = [this](double c, int b) {
    return std::max({0.0, (b * cell_ - 1) - c, c - ((b + 1) * cell_ - 1)});
  };
  const double chord2 = chord_ * chord_;
  for (int i = lo[0]; i <= hi[0]; ++i) {
    const double gx = gap(nx, i);
    for (int j = lo[1]; j <= hi[1]; ++j) {
      // Only the cells of the column that meet the ball of radius chord.
      const double gy = gap(ny, j), left = chord2 - gx * gx - gy * gy;
      if (left < 0) continue;
      const double dz = std::sqrt(left);
      const int zlo = std::clamp(static_cast<int>((nz - dz + 1) / cell_), 0, cells_ - 1);
      const int zhi = std::clamp(static_cast<int>((nz + dz + 1) / cell_), 0, cells_ - 1);
      const std::size_t row = (static_cast<std::size_t>(i) * cells_ + j) * cells_;
      const std::uint32_t last = start_[row + zhi + 1];
      for (std::uint32_t q = start_[row + zlo]; q < last; ++q) {
        const double c = x_[q] * nx + y_[q] * ny + z_[q] * nz;
        kept[m] = c;
        m += c >= least;
      }
    }
  }
  if (kamb) return static_cast<double>(m);
  // Within the cone k (c - 1) >= -(20 + ln N): ExpNonPositive's range. The
  // weights in a loop that vectorises, then their sum in order.
  const double k = exponent_;
  for (std::size_t q = 0; q < m; ++q) kept[q] = ExpNonPositive(k * (kept[q] - 1));
  for (std::size_t q = 0; q < m; ++q) sum += kept[q];
  return sum;
}

double PoleDensity::At(const UnitVector& direction) const {
  const double sum = Sum(direction);
  if (convention_ == DensityConvention::Faldoran) return sum / sigma_;
  // Half a count less, never below zero (NaN stays NaN).
  const double less = (sum - 0.5) / sigma_;
  return less < 0 ? 0 : less;
}

std::vector<double> PoleDensity::At(const std::vector<UnitVector>& directions) const {
  // Each direction on its own: the values are the same whatever the threads.
  std::vector<double> values(directions.size());
  tbb::parallel_for(tbb::blocked_range<std::size_t>(0, directions.size(), 256),
                    [&](const tbb::blocked_range<std::size_t>& r) {
                      for (std::size_t i = r.begin(); i < r.end(); ++i) values[i] = At(directions[i]);
                    });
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

NetNodes NetNodesOf(ContourGrid layout, const NetDirection& directionAt) {
  if (layout.nx < 2 || layout.ny < 2) throw std::invalid_argument("density grid: smaller than 2 x 2");
  if (!(std::isfinite(layout.dx) && layout.dx > 0 && std::isfinite(layout.dy) && layout.dy > 0 &&
        std::isfinite(layout.x0) && std::isfinite(layout.y0)))
    throw std::invalid_argument("density grid: the origin and steps must be finite, the steps positive");
  NetNodes nodes;
  layout.values.clear();
  nodes.layout = layout;
  for (int j = 0; j < layout.ny; ++j)
    for (int i = 0; i < layout.nx; ++i) {
      const std::optional<UnitVector> d = directionAt(layout.x0 + i * layout.dx, layout.y0 + j * layout.dy);
      if (!d) continue;
      nodes.directions.push_back(*d);
      nodes.places.push_back(static_cast<std::size_t>(j) * static_cast<std::size_t>(layout.nx) +
                             static_cast<std::size_t>(i));
    }
  return nodes;
}

ContourGrid DensityGrid(const PoleDensity& density, const NetNodes& nodes) {
  ContourGrid grid = nodes.layout;
  grid.values.assign(static_cast<std::size_t>(grid.nx) * static_cast<std::size_t>(grid.ny),
                     std::numeric_limits<double>::quiet_NaN());
  const std::vector<double> values = density.At(nodes.directions);
  for (std::size_t k = 0; k < nodes.places.size(); ++k) grid.values[nodes.places[k]] = values[k];
  return grid;
}

ContourGrid DensityGrid(const PoleDensity& density, ContourGrid layout, const NetDirection& directionAt) {
  return DensityGrid(density, NetNodesOf(std::move(layout), directionAt));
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
