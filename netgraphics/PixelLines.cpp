#include "PixelLines.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "AngleHelpers.h"

namespace faldoran {

namespace {

// The unit vector of the line at the unturned net position (x, y) inside
// the primitive circle, lower hemisphere.
void LineVectorAt(ProjectionKind kind, double x, double y, double& north, double& east, double& down) {
  const double r2 = x * x + y * y;
  switch (kind) {
    case EqualArea: {
      // At x = 0.6, y = 0: r2 = 0.36, k = 1.281, so east = 0.768 and down = 0.64, whose squares
      // add up to 1.
      const double k = std::sqrt(std::max(0.0, 2 - r2));
      north = y * k;
      east = x * k;
      down = 1 - r2;
      return;
    }
    case Stereographic: {
      // At x = 0.5, y = 0: d = 1.25, east = 0.8 and down = 0.6, again of length 1.
      const double d = 1 + r2;
      north = 2 * y / d;
      east = 2 * x / d;
      down = (1 - r2) / d;
      return;
    }
    default: {
      // Any other kind through the formulas' own azimuth and plunge.
      const double azimuth = static_cast<double>(AzimuthAtPosition(x, y));
      const double plunge = static_cast<double>(PlungeAtPosition(kind, x, y));
      Real sa = 0, ca = 1, sp = 0, cp = 1;
      SinCosDegrees(azimuth, sa, ca);
      SinCosDegrees(plunge, sp, cp);
      north = static_cast<double>(ca * cp);
      east = static_cast<double>(sa * cp);
      down = static_cast<double>(sp);
      return;
    }
  }
}

}  // namespace

PixelLines::PixelLines(std::vector<double> xs, std::vector<double> ys, const NetView& view)
    : xs_(std::move(xs)), ys_(std::move(ys)), view_(view) {
  Real s = 0, c = 1;
  if (view.turn != 0) SinCosDegrees(view.turn, s, c);
  const double sd = static_cast<double>(s), cd = static_cast<double>(c);
  const double flip = view.hemisphere == Hemisphere::Upper ? -1 : 1;
  // Whether the pixel centre (x, y) is inside the primitive circle, and
  // there its position turned to the view (tx, ty): ViewLine's turn and
  // inside test, in extended precision where double could decide
  // otherwise, near the circle.
  const auto inside = [&](double x, double y, double& tx, double& ty) {
    if (!(std::isfinite(x) && std::isfinite(y))) return false;
    tx = x;
    ty = y;
    if (view.turn != 0) {
      tx = x * cd - y * sd;
      ty = y * cd + x * sd;
    }
    const double r2 = tx * tx + ty * ty;
    if (r2 < 1 - 1e-9) return true;
    if (!(r2 <= 1 + 1e-9)) return false;
    Real ex = x, ey = y;
    if (view.turn != 0) {
      ex = x * c - y * s;
      ey = y * c + x * s;
    }
    if (ex * ex + ey * ey > 1) return false;
    tx = static_cast<double>(ex);
    ty = static_cast<double>(ey);
    return true;
  };
  // Each row's span, then the rows' vectors, over the pool's threads: a
  // pixel's line depends on its position alone.
  rows_.resize(ys_.size());
  tbb::parallel_for(tbb::blocked_range<std::size_t>(0, ys_.size(), 16), [&](const tbb::blocked_range<std::size_t>& r) {
    for (std::size_t row = r.begin(); row < r.end(); ++row) {
      int first = -1, last = -1;
      for (std::size_t col = 0; col < xs_.size(); ++col) {
        double tx = 0, ty = 0;
        if (!inside(xs_[col], ys_[row], tx, ty)) continue;
        if (first < 0) first = static_cast<int>(col);
        last = static_cast<int>(col);
      }
      if (first >= 0) {
        rows_[row].first = first;
        rows_[row].end = last + 1;
      }
    }
  });
  std::size_t total = 0;
  for (RowSpan& span : rows_) {
    span.offset = total;
    total += static_cast<std::size_t>(span.end - span.first);
  }
  inside_.assign(total, 0);
  for (auto* v : {&north_, &east_, &down_}) v->assign(total, 0.0);
  tbb::parallel_for(tbb::blocked_range<std::size_t>(0, ys_.size(), 16), [&](const tbb::blocked_range<std::size_t>& r) {
    for (std::size_t row = r.begin(); row < r.end(); ++row) {
      const RowSpan& span = rows_[row];
      std::size_t k = span.offset;
      for (int col = span.first; col < span.end; ++col, ++k) {
        double tx = 0, ty = 0;
        if (!inside(xs_[static_cast<std::size_t>(col)], ys_[row], tx, ty)) continue;
        double n = 0, e = 0, d = 0;
        LineVectorAt(view.projection, tx, ty, n, e, d);
        inside_[k] = 1;
        north_[k] = flip * n;
        east_[k] = flip * e;
        down_[k] = d;
      }
    }
  });
}

bool PixelLines::Matches(const std::vector<double>& xs, const std::vector<double>& ys, const NetView& view) const {
  // Exact comparison: the smallest change of size or turn needs a new table. A NaN position never
  // equals itself, so such a grid never matches.
  return view.projection == view_.projection && view.hemisphere == view_.hemisphere && view.turn == view_.turn &&
         xs == xs_ && ys == ys_;
}

std::shared_ptr<const PixelLines> CachedPixelLines(const std::vector<double>& xs, const std::vector<double>& ys,
                                                   const NetView& view) {
  // The net window's picture and a figure's shading may alternate: a few
  // tables are kept, the most recently used first.
  constexpr std::size_t kKept = 3;
  static std::mutex mutex;
  static std::vector<std::shared_ptr<const PixelLines>> kept;
  {
    const std::lock_guard<std::mutex> lock(mutex);
    for (auto it = kept.begin(); it != kept.end(); ++it)
      if ((*it)->Matches(xs, ys, view)) {
        // Moves the hit to the front and keeps the order of the rest: A, B, C with a hit on C
        // becomes C, A, B.
        std::rotate(kept.begin(), it, it + 1);
        return kept.front();
      }
  }
  // Built without the lock, so a long build does not hold up other threads. Two threads that miss
  // together each build and insert an equal table.
  auto made = std::make_shared<const PixelLines>(xs, ys, view);
  const std::lock_guard<std::mutex> lock(mutex);
  kept.insert(kept.begin(), made);
  // Drops the least recently used table; a caller still holding its pointer keeps it alive.
  if (kept.size() > kKept) kept.pop_back();
  return made;
}

}  // namespace faldoran
