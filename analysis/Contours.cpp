/*
 * Traces contour lines by cutting each grid cell into segments and joining those that meet on a
 * shared grid edge. ContourLines checks the grid and runs a new LevelTracer for each finite level.
 * Within a tracer, Cell fills the segment list and the edge index for the whole grid before Chain
 * starts to consume them. Segments are joined by integer edge ids, and coordinates are
 * interpolated only once a line is complete, so rounding cannot break a join. ContourLevels is
 * independent of the tracing and supplies evenly spaced levels.
 */
#include "Contours.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <unordered_map>

namespace faldoran {

namespace {

// An edge of the grid: 2 * (j * nx + i) for the one from node (i, j) to
// (i + 1, j), plus 1 for the one from (i, j) to (i, j + 1).
using EdgeId = std::int64_t;

// A piece of line across one cell, held as the two edges it crosses; used marks it as already
// taken into a line.
struct Segment {
  EdgeId a, b;
  bool used = false;
};

// Serves one level and one Trace call: the segments and their used flags are not reset afterwards.
class LevelTracer {
 public:
  LevelTracer(const ContourGrid& g, double level) : g_(g), level_(level) {}

  std::vector<ContourLine> Trace() {
    for (int j = 0; j + 1 < g_.ny; ++j)
      for (int i = 0; i + 1 < g_.nx; ++i) Cell(i, j);
    std::vector<ContourLine> lines;
    for (std::size_t s = 0; s < segments_.size(); ++s) {
      if (segments_[s].used) continue;
      lines.push_back(Chain(s));
    }
    return lines;
  }

 private:
  double At(int i, int j) const { return g_.values[static_cast<std::size_t>(j) * g_.nx + i]; }
  // With nx = 10, node (3, 2) has number 23, so its horizontal edge is 46 and its vertical edge
  // 47; PointOn reverses this by halving and taking the parity.
  EdgeId Horizontal(int i, int j) const { return 2 * (static_cast<EdgeId>(j) * g_.nx + i); }
  EdgeId Vertical(int i, int j) const { return Horizontal(i, j) + 1; }

  ContourPoint PointOn(EdgeId e) const {
    const EdgeId node = e / 2;
    const int i = static_cast<int>(node % g_.nx);
    const int j = static_cast<int>(node / g_.nx);
    const bool vertical = (e % 2) != 0;
    const int i2 = vertical ? i : i + 1;
    const int j2 = vertical ? j + 1 : j;
    const double v1 = At(i, j), v2 = At(i2, j2);
    // A crossed edge has one end at or above the level and the other below it, so t stays within 0
    // to 1: ends 2 and 6 at level 3 give 0.25.
    const double t = v1 == v2 ? 0.5 : (level_ - v1) / (v2 - v1);
    return {g_.x0 + (i + t * (i2 - i)) * g_.dx, g_.y0 + (j + t * (j2 - j)) * g_.dy};
  }

  void Add(EdgeId a, EdgeId b) {
    const std::size_t index = segments_.size();
    segments_.push_back({a, b});
    ends_[a].push_back(index);
    ends_[b].push_back(index);
  }

  void Cell(int i, int j) {
    const double v00 = At(i, j), v10 = At(i + 1, j), v11 = At(i + 1, j + 1), v01 = At(i, j + 1);
    if (std::isnan(v00) || std::isnan(v10) || std::isnan(v11) || std::isnan(v01)) return;
    // One bit per corner, anticlockwise from (i, j). Complementary codes share a case because
    // swapping above and below leaves the line where it is.
    const int code = (v00 >= level_ ? 1 : 0) | (v10 >= level_ ? 2 : 0) | (v11 >= level_ ? 4 : 0) | (v01 >= level_ ? 8 : 0);
    const EdgeId bottom = Horizontal(i, j), top = Horizontal(i, j + 1);
    const EdgeId left = Vertical(i, j), right = Vertical(i + 1, j);
    switch (code) {
      case 0: case 15: return;
      case 1: case 14: Add(left, bottom); return;
      case 2: case 13: Add(bottom, right); return;
      case 3: case 12: Add(left, right); return;
      case 4: case 11: Add(right, top); return;
      case 6: case 9: Add(bottom, top); return;
      case 7: case 8: Add(left, top); return;
      case 5: case 10: {
        // A saddle: the mean of the corners decides which pairs join.
        const bool centreAbove = (v00 + v10 + v11 + v01) / 4 >= level_;
        // Code 5 has v00 and v11 above. If the centre is above too, they are connected, and the
        // segments cut off the two low corners instead; code 10 is the mirror case.
        if ((code == 5) == centreAbove) {
          Add(left, top);
          Add(bottom, right);
        } else {
          Add(left, bottom);
          Add(right, top);
        }
        return;
      }
    }
  }

  // The segment joined at edge `e` to segment `from`, if any and unused.
  std::size_t Next(EdgeId e, std::size_t from) const {
    // An edge borders at most two cells and each cell uses it at most once, so there is at most
    // one unused continuation. Callers mark the current segment used first, which is why they can
    // pass npos as from.
    const auto it = ends_.find(e);
    if (it == ends_.end()) return npos;
    for (std::size_t s : it->second)
      if (s != from && !segments_[s].used) return s;
    return npos;
  }

  ContourLine Chain(std::size_t first) {
    ContourLine line;
    line.level = level_;
    segments_[first].used = true;
    std::vector<EdgeId> forward{segments_[first].a, segments_[first].b};
    // Forward from b, then backward from a.
    for (EdgeId tip = segments_[first].b;;) {
      const std::size_t s = Next(tip, npos);
      if (s == npos) break;
      segments_[s].used = true;
      tip = segments_[s].a == tip ? segments_[s].b : segments_[s].a;
      forward.push_back(tip);
    }
    // On a closed line the forward walk has already come back to a and used up the segments, so
    // this walk adds nothing.
    std::vector<EdgeId> backward;
    for (EdgeId tip = segments_[first].a;;) {
      const std::size_t s = Next(tip, npos);
      if (s == npos) break;
      segments_[s].used = true;
      tip = segments_[s].a == tip ? segments_[s].b : segments_[s].a;
      backward.push_back(tip);
    }
    // The backward walk leads away from a, so it is reversed to make one continuous run that ends
    // with the forward part.
    std::vector<EdgeId> all(backward.rbegin(), backward.rend());
    all.insert(all.end(), forward.begin(), forward.end());
    // A loop round a single node collects five ids with the first repeated at the end; dropping
    // the repeat leaves four points.
    if (all.size() > 2 && all.front() == all.back()) {
      line.closed = true;
      all.pop_back();
    }
    line.points.reserve(all.size());
    for (EdgeId e : all) line.points.push_back(PointOn(e));
    return line;
  }

  static constexpr std::size_t npos = static_cast<std::size_t>(-1);
  const ContourGrid& g_;
  double level_;
  std::vector<Segment> segments_;
  std::unordered_map<EdgeId, std::vector<std::size_t>> ends_;
};

}  // namespace

std::vector<ContourLine> ContourLines(const ContourGrid& grid, const std::vector<double>& levels) {
  // Sizes below 2 are rejected first, so a negative nx or ny never reaches the unsigned product.
  if (grid.nx < 2 || grid.ny < 2 ||
      grid.values.size() != static_cast<std::size_t>(grid.nx) * static_cast<std::size_t>(grid.ny))
    throw std::invalid_argument("contour grid: its size does not match its values or is smaller than 2 x 2");
  if (!(std::isfinite(grid.dx) && grid.dx > 0 && std::isfinite(grid.dy) && grid.dy > 0))
    throw std::invalid_argument("contour grid: the steps must be finite and positive");
  std::vector<ContourLine> lines;
  for (double level : levels) {
    if (!std::isfinite(level)) continue;
    std::vector<ContourLine> some = LevelTracer(grid, level).Trace();
    for (ContourLine& l : some) lines.push_back(std::move(l));
  }
  return lines;
}

std::vector<double> ContourLevels(double first, double step, double low, double high) {
  std::vector<double> levels;
  // Written as a negated condition so that a NaN bound also gives an empty list.
  if (!(std::isfinite(step) && step > 0 && std::isfinite(first) && low <= high)) return levels;
  for (int k = 0; k < 1000; ++k) {
    // Multiplying from first keeps rounding errors from piling up, as repeated addition would let
    // them.
    double v = first + k * step;
    // Sums of a decimal step drift by a rounding: within step / 1e9 of a
    // bound counts as on it.
    const double slack = step * 1e-9;
    if (v > high + slack) break;
    if (std::fabs(v) < slack) v = 0;
    // 3 * 0.1 comes out just above 0.3; with high = 0.3 it passes the slack test and is stored as
    // exactly high.
    if (v >= low - slack) levels.push_back(std::min(v, high));
  }
  return levels;
}

}  // namespace faldoran
