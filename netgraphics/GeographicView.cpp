#include "GeographicView.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "AngleHelpers.h"
#include "FloatFaults.h"
#include "GreyShade.h"
#include "StressLabels.h"
#include "StressState.h"

namespace faldoran {

namespace {

// A re-activated pole's mark drawn at its four mirrored positions, each
// turned by a fixed angle (sine and cosine given).
class TTurnedSymetricAxes : public TSymetricAxes {
 public:
  TTurnedSymetricAxes(double azimuth, double plunge, double value, double sine, double cosine)
      : TSymetricAxes(1, azimuth, plunge, value, Pixel, EqualArea, kNetGreen), sine_(sine), cosine_(cosine) {}
  TTurnedSymetricAxes(NetPosition at, double value, double sine, double cosine)
      : TSymetricAxes(1, at, value, Pixel, EqualArea, kNetGreen), sine_(sine), cosine_(cosine) {}

  void Show(TMathImage& surface) override {
    if (Shown) return;
    Shown = true;
    int col[4], row[4];
    Pixels(surface, X, Y, sine_, cosine_, col, row);
    for (int k = 0; k < 4; ++k) surface.SetPixel(col[k], row[k], Colour);
  }

  // The four mirrored positions of (x, y), turned, as pixels of `surface`.
  static void Pixels(const TMathImage& surface, double x0, double y0, double sine, double cosine, int* col, int* row) {
    int k = 0;
    for (const double sx : {1.0, -1.0})
      for (const double sy : {1.0, -1.0}) {
        const double x = sx * x0, y = sy * y0;
        col[k] = surface.WorldToPixelX(x * cosine + y * sine);
        row[k] = surface.WorldToPixelY(y * cosine - x * sine);
        ++k;
      }
  }

 private:
  double sine_, cosine_;
};

}  // namespace

SweepDrawingResult DrawTurnedSweep(AnalysisState& state, SamplingStep step, TProjectionNet& net, TMathImage& surface,
                                   double turnDegrees) {
  Real sine = 0, cosine = 1;
  SinCosDegrees(turnDegrees, sine, cosine);
  const double s = static_cast<double>(sine), c = static_cast<double>(cosine);
  return DrawSweepWith(state, step, net, surface, [s, c](const ReactivatedPole& pole) {
    return std::make_unique<TTurnedSymetricAxes>(pole.azimuth, pole.plunge, pole.margin, s, c);
  });
}

const std::vector<TurnedMarkPixels::Pixels>& TurnedMarkPixels::For(const SweepMarkLayout& layout,
                                                                    const TMathImage& surface, double sine,
                                                                    double cosine) {
  const std::array<double, 6> mapping = surface.MappingKey();
  if (geometry_ == layout.SharedGeometry() && mapping_ == mapping && sine_ == sine && cosine_ == cosine) return pixels_;
  // Pixel coordinates are clamped to +-16000, so they fit 16 bits.
  static_assert(TMathImage::kPixelLimit <= 32767);
  const std::size_t count = layout.Geometry().Azimuths().size();
  pixels_.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const NetPosition p = layout.Position(i);
    int col[4], row[4];
    TTurnedSymetricAxes::Pixels(surface, p.x, p.y, sine, cosine, col, row);
    for (std::size_t k = 0; k < 4; ++k) {
      pixels_[i].col[k] = static_cast<std::int16_t>(col[k]);
      pixels_[i].row[k] = static_cast<std::int16_t>(row[k]);
    }
  }
  geometry_ = layout.SharedGeometry();
  mapping_ = mapping;
  sine_ = sine;
  cosine_ = cosine;
  return pixels_;
}

SweepDrawingResult DrawTurnedWarmSweep(SweepMarkLayout& layout, TurnedMarkPixels& turned, AnalysisState& state,
                                       TProjectionNet& net, TMathImage& surface, double turnDegrees) {
  const SweepGeometry& geometry = layout.Geometry();
  if (VerticalIndex(state.VerticalAxis) != static_cast<int>(geometry.GetRegime()))
    throw std::invalid_argument("La geometría del muestreo es de otro régimen");
  Real sine = 0, cosine = 1;
  SinCosDegrees(turnDegrees, sine, cosine);
  const double s = static_cast<double>(sine), c = static_cast<double>(cosine);
  const TMathImage::HoldChanges hold(surface);
  net.ClearMarks(surface);
  net.ClearNet(surface);
  net.DrawNet(surface);

  WarmSweepPoles& poles = layout.poles;
  const auto makeMark = [&](std::size_t k) {
    return std::make_unique<TTurnedSymetricAxes>(layout.Position(poles.index[k]), poles.margin[k], s, c);
  };
  SweepDrawingResult result;
  try {
    result.counts = RunWarmSweep(geometry, state, &poles, 1);
  } catch (const EFloatingPointFault&) {
    for (std::size_t k = 0; k < poles.index.size(); ++k) net.AddMark(makeMark(k));
    throw;
  }
  // Each mark made shaded and shown: its four pixels written in its grey,
  // as Recolor then the turned Show would write them (which leave the pen
  // and brush as they are).
  const std::vector<TurnedMarkPixels::Pixels>& pixels = turned.For(layout, surface, s, c);
  for (std::size_t k = 0; k < poles.index.size(); ++k) {
    auto mark = makeMark(k);
    const std::uint32_t grey = GreyColor(ShadeLevel(poles.margin[k], result.counts.dmax));
    mark->Colour = grey;
    mark->Shown = true;
    const TurnedMarkPixels::Pixels& p = pixels[poles.index[k]];
    for (std::size_t j = 0; j < 4; ++j) surface.SetPixel(p.col[j], p.row[j], grey);
    net.AddMark(std::move(mark));
  }
  net.Redraw(surface);
  result.gauge = GaugePercent(result.counts.reactivated, result.counts.sampled);
  return result;
}

void DrawTurnedStressLabels(TMathImage& s, int regimeIndex, const QFont& font, double turnDegrees) {
  s.DrawingCanvas();
  s.SetFont(font, kNetGreen);
  const StressLabelTexts texts = StressLabelsFor(regimeIndex);
  if (texts.centre.isEmpty()) return;
  Real sine = 0, cosine = 1;
  SinCosDegrees(turnDegrees, sine, cosine);
  const double c = static_cast<double>(cosine), sn = static_cast<double>(sine);

  const int px0 = s.WorldToPixelX(0);
  const int py0 = s.WorldToPixelY(0);
  int w = s.TextWidth(texts.centre);
  int h = s.TextHeight(texts.centre);
  s.TextOut(px0 - w / 2, py0 - h / 2, texts.centre);
  // A label beside the point u of the primitive circle, pushed outward: on
  // the east point its cell starts w/2 right of the point, centred in
  // height; on the north point it ends 3 pixels above, centred in width.
  const auto outside = [&](const QString& text, double ux, double uy) {
    const int tw = s.TextWidth(text);
    const int th = s.TextHeight(text);
    const int left = s.WorldToPixelX(ux) - tw / 2 + static_cast<int>(std::lrint(ux * 2 * (tw / 2)));
    const int top = s.WorldToPixelY(uy) - th / 2 - static_cast<int>(std::lrint(uy * (th - th / 2 + 3)));
    s.TextOut(left, top, text);
  };
  outside(texts.east, c, -sn);
  outside(texts.north, sn, c);
}

void DrawNorthMark(TMathImage& s, const QFont& font) {
  s.DrawingCanvas();
  s.SetFont(font, kNetGreen);
  const int x = s.WorldToPixelX(0);
  const int top = s.WorldToPixelY(1);
  const int tick = std::max(3, (s.WorldToPixelY(0) - top) / 20);
  for (int row = top - 1; row >= top - 1 - tick; --row) s.SetPixel(x, row, kNetGreen);
  const QString n = QStringLiteral("N");
  const int tw = s.TextWidth(n), th = s.TextHeight(n);
  s.TextOut(x - tw - 3 * tick, top - th - 1, n);
}

}  // namespace faldoran
