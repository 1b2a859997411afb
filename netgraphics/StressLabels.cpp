#include "StressLabels.h"

namespace faldoran {

QFont StressLabelFont() {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(16);
  f.setStyleStrategy(QFont::NoAntialias);
  return f;
}

StressLabelTexts StressLabelsFor(int regimeIndex) {
  static const char16_t* const kTexts[3][3] = {
      {u"σ1", u"σ3", u"σ2"}, {u"σ2", u"σ1", u"σ3"}, {u"σ3", u"σ1", u"σ2"}};
  if (regimeIndex < 0 || regimeIndex > 2) return {};
  const auto& t = kTexts[regimeIndex];
  return {QString::fromUtf16(t[0]), QString::fromUtf16(t[1]), QString::fromUtf16(t[2])};
}

void DrawStressLabels(TMathImage& s, int regimeIndex, const QFont& font) {
  s.DrawingCanvas();
  s.SetFont(font, kStressLabelColour);
  const StressLabelTexts texts = StressLabelsFor(regimeIndex);
  if (texts.centre.isEmpty()) return;

  const int px0 = s.WorldToPixelX(0);
  const int py0 = s.WorldToPixelY(0);
  int w = s.TextWidth(texts.centre);
  int h = s.TextHeight(texts.centre);
  s.TextOut(px0 - w / 2, py0 - h / 2, texts.centre);
  w = s.TextWidth(texts.east);
  h = s.TextHeight(texts.east);
  s.TextOut(s.WorldToPixelX(1) + w / 2, py0 - h / 2, texts.east);
  w = s.TextWidth(texts.north);
  h = s.TextHeight(texts.north);
  s.TextOut(px0 - w / 2, s.WorldToPixelY(1) - h - 3, texts.north);
}

}  // namespace faldoran
