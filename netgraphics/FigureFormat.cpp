#include "FigureFormat.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace faldoran {

std::optional<FigureFormat> FigureFormatOfName(std::string_view name) {
  if (name.size() < 4) return std::nullopt;
  std::string tail(name.substr(name.size() - 4));
  for (char& c : tail) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (tail == ".svg") return FigureFormat::Svg;
  if (tail == ".pdf") return FigureFormat::Pdf;
  if (tail == ".png") return FigureFormat::Png;
  return std::nullopt;
}

const char* CaptionModeWord(CaptionMode mode) {
  switch (mode) {
    case CaptionMode::None: return "none";
    case CaptionMode::Short: return "short";
    case CaptionMode::Full: return "full";
  }
  return "full";
}

std::optional<CaptionMode> CaptionModeOfWord(std::string_view word) {
  for (CaptionMode m : {CaptionMode::None, CaptionMode::Short, CaptionMode::Full})
    if (word == CaptionModeWord(m)) return m;
  return std::nullopt;
}

namespace {

// The lines of the caption block that every figure has: regime, frame,
// SHmax, projection, shading, step and counts.
constexpr int kFewestCaptionLines = 7;

}  // namespace

FigureHeights FigureHeightsOf(double widthMm, int captionLines, int legendRows) {
  const double width = widthMm * 10;
  const double m = 0.04 * width;
  const double radius = 0.30 * width;
  const double cy = m + 0.11 * width + radius;
  const double smallSize = 0.02 * width;
  FigureHeights h;
  h.rows = (std::max(0, captionLines) + 1) / 2;
  h.captionTop = cy + radius + 0.09 * width;
  // The legend under the colour bar (which spans 1.6 radii about the net's
  // centre); the caption moves down when it needs more room.
  const double legendTop = cy + 0.8 * radius + 0.045 * width;
  if (legendRows > 0) h.captionTop = std::max(h.captionTop, legendTop + legendRows * 1.45 * smallSize + 0.03 * width);
  // rows * lineHeight <= (captionTop + m + rows * lineHeight) / 5
  const double most = h.rows > 0 ? (h.captionTop + m) / 4 / h.rows : 0;
  h.lineHeight = std::min(1.45 * smallSize, most);
  h.height = h.captionTop + h.rows * h.lineHeight + m;
  return h;
}

int FigurePixelWidth(double widthMm, int dpi) { return static_cast<int>(std::lround(widthMm / 25.4 * dpi)); }

void CheckFigurePixels(int width, int height) {
  if (width > kMaxFigurePixels || height > kMaxFigurePixels)
    throw EFigureInput("la figura pasaría de 20000 píxeles de lado: reduzca el ancho o la resolución");
}

void CheckFigureSize(double widthMm, int dpi, int legendRows) {
  if (!(std::isfinite(widthMm) && widthMm >= kMinFigureWidthMm && widthMm <= kMaxFigureWidthMm))
    throw EFigureInput("el ancho de la figura debe estar entre 40 y 1000 mm");
  if (!(dpi >= kMinFigureDpi && dpi <= kMaxFigureDpi))
    throw EFigureInput("la resolución de la figura debe estar entre 36 y 2400 ppp");
  const FigureHeights h = FigureHeightsOf(widthMm, kFewestCaptionLines, legendRows);
  CheckFigurePixels(FigurePixelWidth(widthMm, dpi), FigurePixelWidth(h.height / 10, dpi));
}

}  // namespace faldoran
