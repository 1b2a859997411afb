/*
 * Turns a regime index into three sigma labels and writes them on the net. The regime decides
 * which principal axis stands vertical, east and north, and those axis numbers become the texts.
 * Each text is placed by its own measured size, so the font has to be set on the surface before
 * anything is measured.
 */
#include "StressLabels.h"

#include <optional>

#include "Regime.h"

namespace faldoran {

QFont StressLabelFont() {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(16);
  f.setStyleStrategy(QFont::NoAntialias);
  return f;
}

StressLabelTexts StressLabelsFor(int regimeIndex) {
  const std::optional<Regime> regime = RegimeOfItemIndex(regimeIndex);
  if (!regime) return {};
  const NetAxes axes = NetAxesFor(*regime);
  // Axes count from 0 and labels from 1: axis 0 gives σ1, axis 2 gives σ3.
  const auto label = [](int axis) { return QStringLiteral("σ%1").arg(axis + 1); };
  return {label(axes.vertical), label(axes.east), label(axes.north)};
}

void DrawStressLabels(TMathImage& s, int regimeIndex, const QFont& font) {
  s.DrawingCanvas();
  s.SetFont(font, kNetGreen);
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
