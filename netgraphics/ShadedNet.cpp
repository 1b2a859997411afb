#include "ShadedNet.h"

// Qt's `emit` keyword (a macro, in the precompiled Qt headers) would
// rename a function of oneTBB's: out of the way while TBB is read.
#pragma push_macro("emit")
#undef emit
#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#pragma pop_macro("emit")

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>

#include "Contours.h"
#include "GeographicView.h"

namespace faldoran {

void ForEachShadedPixel(const NetShading& shading, const PixelLines& lines,
                        const std::function<void(int col, int row, std::uint32_t rgb)>& paint) {
  const std::vector<PixelLines::RowSpan>& rows = lines.Rows();
  const std::uint8_t* inside = lines.Inside().data();
  const double* north = lines.North().data();
  const double* east = lines.East().data();
  const double* down = lines.Down().data();
  // The colours are worked out over the pool's threads, rows apart (each
  // pixel's colour depends on its line alone), then painted in order here.
  std::vector<std::uint32_t> colours(lines.Inside().size());
  tbb::parallel_for(tbb::blocked_range<std::size_t>(0, rows.size(), 8), [&](const tbb::blocked_range<std::size_t>& r) {
    for (std::size_t row = r.begin(); row < r.end(); ++row) {
      const PixelLines::RowSpan& span = rows[row];
      const std::size_t end = span.offset + static_cast<std::size_t>(span.end - span.first);
      for (std::size_t k = span.offset; k < end; ++k)
        if (inside[k]) colours[k] = shading.ColourOf(shading.FastValueAt(north[k], east[k], down[k]));
    }
  });
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const PixelLines::RowSpan& span = rows[row];
    std::size_t k = span.offset;
    for (int col = span.first; col < span.end; ++col, ++k)
      if (inside[k]) paint(col, static_cast<int>(row), colours[k]);
  }
}

void DrawShadedNet(TProjectionNet& net, TMathImage& surface, const AnalysisParameters& state, const SweepCounts& counts,
                   const NetShadeChoice& choice) {
  DrawShadedNetWith(net, surface, NetShading(state, choice.quantity, counts.reactivated > 0 ? counts.dmax : 0),
                    choice.view);
}

void DrawShadedNetWith(TProjectionNet& net, TMathImage& surface, const NetShading& shading, const NetView& view) {
  TMathImage::HoldChanges hold(surface);
  net.ClearNet(surface);
  surface.ClearSurface();
  net.Projection = view.projection;
  net.DrawNet(surface);
  std::vector<double> xs(static_cast<std::size_t>(std::max(0, surface.Width())));
  std::vector<double> ys(static_cast<std::size_t>(std::max(0, surface.Height())));
  for (std::size_t col = 0; col < xs.size(); ++col) xs[col] = surface.PixelToWorldX(static_cast<int>(col));
  for (std::size_t row = 0; row < ys.size(); ++row) ys[row] = surface.PixelToWorldY(static_cast<int>(row));
  const std::uint32_t white = 0xFFFFFF;
  ForEachShadedPixel(shading, *CachedPixelLines(xs, ys, view), [&](int col, int row, std::uint32_t rgb) {
    if (surface.Pixel(col, row) == white) surface.SetPixel(col, row, SurfaceColourOf(rgb));
  });
}

std::vector<double> ShadingImagePositions(int side) {
  std::vector<double> xs(static_cast<std::size_t>(std::max(0, side)));
  for (int col = 0; col < side; ++col) xs[static_cast<std::size_t>(col)] = -1 + (col + 0.5) * 2 / side;
  return xs;
}

QImage ShadingImage(const NetShading& shading, const NetView& view, int side) {
  QImage image(side, side, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  const std::vector<double> xs = ShadingImagePositions(side);
  // A figure's image is made once: its lines are worked out a row at a
  // time, not kept (at print resolution a table would hold tens of MB),
  // the rows over the pool's threads, each into its own scan line.
  uchar* bits = image.bits();  // detached here, before the threads write
  const qsizetype stride = image.bytesPerLine();
  tbb::parallel_for(tbb::blocked_range<int>(0, side, 4), [&](const tbb::blocked_range<int>& r) {
    for (int row = r.begin(); row < r.end(); ++row) {
      const PixelLines lines(xs, {1 - (row + 0.5) * 2 / side}, view);
      auto* scan = reinterpret_cast<QRgb*>(bits + row * stride);
      const PixelLines::RowSpan& span = lines.Rows()[0];
      std::size_t k = span.offset;
      for (int col = span.first; col < span.end; ++col, ++k)
        if (lines.Inside()[k])
          scan[col] = 0xFF000000u | shading.ColourOf(shading.FastValueAt(lines.North()[k], lines.East()[k], lines.Down()[k]));
    }
  });
  return image;
}

std::optional<double> ShadedValueAt(const NetShading& shading, const NetView& view, double x, double y) {
  const std::optional<LineAttitude> l = ViewLine(view, x, y);
  if (!l) return std::nullopt;
  return shading.ValueAt(l->trend, l->plunge);
}

std::vector<ContourLine> ShadingContours(const NetShading& shading, const NetView& view, int n,
                                         const std::vector<double>& levels) {
  ContourGrid grid;
  grid.nx = grid.ny = n;
  grid.x0 = grid.y0 = -1;
  grid.dx = grid.dy = 2.0 / (n - 1);
  grid.values.assign(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), std::nan(""));
  std::vector<double> xs(static_cast<std::size_t>(std::max(0, n)));
  for (int i = 0; i < n; ++i) xs[static_cast<std::size_t>(i)] = grid.x0 + i * grid.dx;
  // The grid's values in double precision, as the shading's colours: the
  // lines are drawn, not read out.
  const PixelLines lines(xs, xs, view);
  const std::uint8_t* inside = lines.Inside().data();
  for (std::size_t j = 0; j < lines.Rows().size(); ++j) {
    const PixelLines::RowSpan& span = lines.Rows()[j];
    std::size_t k = span.offset;
    for (int i = span.first; i < span.end; ++i, ++k) {
      if (!inside[k]) continue;
      const double v = shading.FastValueAt(lines.North()[k], lines.East()[k], lines.Down()[k]);
      if (std::isfinite(v)) grid.values[j * static_cast<std::size_t>(n) + static_cast<std::size_t>(i)] = v;
    }
  }
  return ContourLines(grid, levels);
}

std::vector<double> DefaultContourLevels(const NetShading& shading) {
  switch (shading.Quantity()) {
    case ShadeQuantity::Margin: return {};
    case ShadeQuantity::Dpf: return {0.0};
    default: return ContourLevels(0.2, 0.2, 0.2, shading.Scale().high);
  }
}


}  // namespace faldoran
