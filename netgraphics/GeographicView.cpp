#include "GeographicView.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "AngleHelpers.h"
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

  void Show(TMathImage& surface) override {
    if (Shown) return;
    Shown = true;
    for (const double sx : {1.0, -1.0})
      for (const double sy : {1.0, -1.0}) {
        const double x = sx * X, y = sy * Y;
        surface.SetPixel(surface.WorldToPixelX(x * cosine_ + y * sine_),
                         surface.WorldToPixelY(y * cosine_ - x * sine_), Colour);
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
