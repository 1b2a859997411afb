#include "GeographicView.h"

#include <cmath>
#include <memory>

#include "AngleHelpers.h"
#include "GreyShade.h"
#include "StressLabels.h"
#include "StressState.h"

namespace faldoran {

namespace {

// A re-activated pole's mark drawn at its four mirrored positions, each
// turned by a fixed angle (sine and cosine given).
class TTurnedSymetricAxes : public TAxis {
 public:
  TTurnedSymetricAxes(double azimuth, double plunge, double value, double sine, double cosine)
      : TAxis(1, azimuth, plunge, Pixel, EqualArea, kNetGreen), Value(value), sine_(sine), cosine_(cosine) {}

  double Value;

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
  // Leaves the surface when the whole surface is cleared.
  void Hide(TMathImage&) override { Shown = false; }

 private:
  double sine_, cosine_;
};

}  // namespace

double GeographicTurn(Regime regime, double shmaxAzimuth) { return shmaxAzimuth - NetShmaxAzimuth(regime); }

SweepDrawingResult DrawTurnedSweep(AnalysisState& state, double step, TProjectionNet& net, TMathImage& surface,
                                   double turnDegrees) {
  CheckSweepStep(step);
  Real sine = 0, cosine = 1;
  SinCosDegrees(turnDegrees, sine, cosine);
  const TMathImage::HoldChanges hold(surface);
  net.ClearMarks(surface);
  net.ClearNet(surface);
  net.DrawNet(surface);

  SweepDrawingResult result;
  result.counts = SampleOrientations(state, step, [&](const ReactivatedPole& pole) {
    net.AddMark(std::make_unique<TTurnedSymetricAxes>(pole.azimuth, pole.plunge, pole.margin,
                                                      static_cast<double>(sine), static_cast<double>(cosine)));
  });
  const int marks = net.Points.Count();
  for (int i = 1; i <= marks; ++i) {
    auto* mark = static_cast<TTurnedSymetricAxes*>(net.Points.GetPoint(i));
    mark->Recolor(GreyColor(ShadeLevel(mark->Value, result.counts.dmax)), surface);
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

}  // namespace faldoran
