/*
 * Draws a sweep from precomputed geometry. The layout projects the poles once; a run yields
 * indices into that geometry with their margins, and each index picks a stored position for the
 * mark and four stored pixels for the surface. The pixel table is rebuilt only when the surface
 * mapping changes. The buffer of poles belongs to the layout, so a layout serves one drawing at a
 * time.
 */
#include "WarmSweepDrawing.h"

#include <stdexcept>

#include "FloatFaults.h"
#include "GreyShade.h"
#include "SymetricAxes.h"

namespace faldoran {

SweepMarkLayout::SweepMarkLayout(std::shared_ptr<const SweepGeometry> geometry)
    : geometry_(std::move(geometry)) {
  if (!geometry_) throw std::invalid_argument("SweepMarkLayout: no geometry");
  const std::vector<double>& azimuths = geometry_->Azimuths();
  const std::vector<double>& plunges = geometry_->Plunges();
  positions_.reserve(azimuths.size());
  for (std::size_t i = 0; i < azimuths.size(); ++i)
    positions_.push_back(ProjectedPosition(EqualArea, azimuths[i], plunges[i]));
}

const std::vector<SweepMarkLayout::MarkPixels>& SweepMarkLayout::PixelsFor(const TMathImage& surface) {
  const std::array<double, 6> mapping = surface.MappingKey();
  // The size test catches the first call, when no table has been made yet, whatever the mapping
  // key holds.
  if (pixels_.size() == positions_.size() && pixelsMapping_ == mapping) return pixels_;
  // Pixel coordinates are clamped to +-16000, so they fit 16 bits.
  static_assert(TMathImage::kPixelLimit <= 32767);
  pixels_.resize(positions_.size());
  for (std::size_t i = 0; i < positions_.size(); ++i) {
    const NetPosition p = positions_[i];
    pixels_[i] = {static_cast<std::int16_t>(surface.WorldToPixelX(p.x)),
                  static_cast<std::int16_t>(surface.WorldToPixelX(-p.x)),
                  static_cast<std::int16_t>(surface.WorldToPixelY(p.y)),
                  static_cast<std::int16_t>(surface.WorldToPixelY(-p.y))};
  }
  pixelsMapping_ = mapping;
  return pixels_;
}

SweepDrawingResult DrawWarmSweep(SweepMarkLayout& layout, AnalysisState& state, TProjectionNet& net,
                                 TMathImage& surface, unsigned threads, const PoleSink& onPole) {
  const SweepGeometry& geometry = layout.Geometry();
  // The run's indices only mean something for the geometry's own regime. Testing before the net is
  // cleared leaves the old drawing intact on refusal.
  if (VerticalIndex(state.VerticalAxis) != static_cast<int>(geometry.GetRegime()))
    throw std::invalid_argument("La geometría del muestreo es de otro régimen");
  const TMathImage::HoldChanges hold(surface);
  net.ClearMarks(surface);
  net.ClearNet(surface);
  net.DrawNet(surface);

  WarmSweepPoles& poles = layout.poles;
  const auto makeMark = [&](std::size_t k) {
    return std::make_unique<TSymetricAxes>(1, layout.Position(poles.index[k]), poles.margin[k], Pixel, EqualArea,
                                           kNetGreen);
  };
  SweepDrawingResult result;
  try {
    result.counts = RunWarmSweep(geometry, state, &poles, threads);
  } catch (const EFloatingPointFault&) {
    // The poles found before the fault are in the buffer. They keep the plain green, as there is
    // no final dmax to shade them by.
    for (std::size_t k = 0; k < poles.index.size(); ++k) {
      net.AddMark(makeMark(k));
      if (onPole) onPole(geometry.Pole(poles.index[k], poles.margin[k]));
    }
    throw;
  }

  // Each mark is made shaded and shown: its four pixels written in its grey
  // from the layout, as Recolor then Show would write them.
  const std::vector<SweepMarkLayout::MarkPixels>& pixels = layout.PixelsFor(surface);
  for (std::size_t k = 0; k < poles.index.size(); ++k) {
    auto mark = makeMark(k);
    const std::uint32_t grey = GreyColor(ShadeLevel(poles.margin[k], result.counts.dmax));
    mark->Colour = grey;
    // Set by hand because the pixels are written just below; a later Show then returns early
    // instead of writing them again.
    mark->Shown = true;
    const SweepMarkLayout::MarkPixels& p = pixels[poles.index[k]];
    surface.SetPixel(p.col, p.row, grey);
    surface.SetPixel(p.mirroredCol, p.row, grey);
    surface.SetPixel(p.col, p.mirroredRow, grey);
    surface.SetPixel(p.mirroredCol, p.mirroredRow, grey);
    net.AddMark(std::move(mark));
    if (onPole) onPole(geometry.Pole(poles.index[k], poles.margin[k]));
  }
  // Show resets pen and brush after each mark; once after the last leaves the same state, and
  // without marks nothing is reset.
  if (!poles.index.empty()) {
    surface.ResetPen();
    surface.ResetBrush();
  }
  net.Redraw(surface);
  result.gauge = GaugePercent(result.counts.reactivated, result.counts.sampled);
  return result;
}

}  // namespace faldoran
