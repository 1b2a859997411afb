#include "ShadedNet.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "Contours.h"
#include "GeographicView.h"

namespace faldoran {

void DrawShadedNet(TProjectionNet& net, TMathImage& surface, const AnalysisState& state, const SweepCounts& counts,
                   const NetShadeChoice& choice) {
  const NetShading shading(state, choice.quantity, counts.reactivated > 0 ? counts.dmax : 0);
  TMathImage::HoldChanges hold(surface);
  net.ClearNet(surface);
  surface.ClearSurface();
  net.Projection = choice.view.projection;
  net.DrawNet(surface);
  const std::uint32_t white = 0xFFFFFF;
  for (int row = 0; row < surface.Height(); ++row) {
    const double y = surface.PixelToWorldY(row);
    for (int col = 0; col < surface.Width(); ++col) {
      const std::optional<LineAttitude> line = ViewLine(choice.view, surface.PixelToWorldX(col), y);
      if (!line || surface.Pixel(col, row) != white) continue;
      surface.SetPixel(col, row, SurfaceColourOf(shading.ColourOf(shading.ValueAt(line->trend, line->plunge))));
    }
  }
}

SweepDrawingResult DrawShadedSweep(AnalysisState& state, double step, TProjectionNet& net, TMathImage& surface,
                                   const NetShadeChoice& choice) {
  if (choice.IsSweepDrawing()) {
    net.Projection = EqualArea;
    return choice.view.turn == 0 ? DrawSweep(state, step, net, surface)
                                 : DrawTurnedSweep(state, step, net, surface, choice.view.turn);
  }
  CheckSweepStep(step);
  const AnalysisState given = state;
  TMathImage::HoldChanges hold(surface);
  net.ClearMarks(surface);
  SweepDrawingResult result;
  result.counts = SampleOrientations(state, step, {});
  result.gauge = GaugePercent(result.counts.reactivated, result.counts.sampled);
  DrawShadedNet(net, surface, given, result.counts, choice);
  return result;
}

QImage ShadingImage(const NetShading& shading, const NetView& view, int side) {
  QImage image(side, side, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  for (int row = 0; row < side; ++row) {
    const double y = 1 - (row + 0.5) * 2 / side;
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
    for (int col = 0; col < side; ++col) {
      const double x = -1 + (col + 0.5) * 2 / side;
      const std::optional<LineAttitude> l = ViewLine(view, x, y);
      if (!l) continue;
      line[col] = 0xFF000000u | shading.ColourOf(shading.ValueAt(l->trend, l->plunge));
    }
  }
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
  grid.values.resize(static_cast<std::size_t>(n) * static_cast<std::size_t>(n));
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      const std::optional<double> v = ShadedValueAt(shading, view, grid.x0 + i * grid.dx, grid.y0 + j * grid.dy);
      grid.values[static_cast<std::size_t>(j) * n + i] = v && std::isfinite(*v) ? *v : std::nan("");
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

void DrawViewPlaneSymbols(TMathImage& surface, const std::vector<PlaneSymbol>& symbols, const NetView& view) {
  const int size = PlaneSymbolSize(std::min(surface.Width(), surface.Height()));
  QPainter& painter = surface.DrawingCanvas();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  for (const bool filled : {false, true}) {
    const QColor colour = QColor::fromRgb(TMathImage::ToQRgb(filled ? kPlaneReactivatedColour : kPlaneStableColour));
    painter.setPen(QPen(colour, 2));
    painter.setBrush(filled ? QBrush(colour) : QBrush(Qt::NoBrush));
    for (const PlaneSymbol& s : symbols) {
      if (s.reactivated != filled) continue;
      const NetPosition p = ViewPosition(view, s.pole.trend, s.pole.plunge);
      const int col = surface.WorldToPixelX(p.x);
      const int row = surface.WorldToPixelY(p.y);
      painter.drawEllipse(QRect(col - size, row - size, 2 * size + 1, 2 * size + 1));
    }
  }
  painter.restore();
  surface.ResetPen();
  surface.ResetBrush();
}

}  // namespace faldoran
