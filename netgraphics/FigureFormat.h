#pragma once
// A figure's file format and the accepted sizes: no Qt, so that the
// command line is checked without the drawing code.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace faldoran {

enum class FigureFormat : std::uint8_t { Svg, Pdf, Png };

/// The format a file name asks for by its extension (.svg, .pdf, .png,
/// any case); none for any other.
std::optional<FigureFormat> FigureFormatOfName(std::string_view name);

/// How much of a caption a figure carries: none; the run's lines (frame,
/// SHmax, projection, shading, stress); or those and the parameters.
enum class CaptionMode : std::uint8_t { None, Short, Full };
/// The command line's words "none", "short", "full".
const char* CaptionModeWord(CaptionMode mode);
std::optional<CaptionMode> CaptionModeOfWord(std::string_view word);

/// Accepted sizes: width in millimetres, resolution in dots per inch.
inline constexpr double kMinFigureWidthMm = 40;
inline constexpr double kMaxFigureWidthMm = 1000;
inline constexpr int kMinFigureDpi = 36;
inline constexpr int kMaxFigureDpi = 2400;
/// The largest side in pixels of a PNG figure or of the embedded shading.
inline constexpr int kMaxFigurePixels = 20000;

/// A figure's size or resolution out of range; what() says why (Spanish).
class EFigureInput : public std::invalid_argument {
  using invalid_argument::invalid_argument;
};

/// The vertical layout of a figure, in tenths of a millimetre, from its
/// width (mm), the lines of its caption and the rows of its legend: the net
/// and its colour bar above (the legend under the bar), the caption in two
/// columns of `rows` lines below, whose height is at most a fifth of the
/// figure's.
struct FigureHeights {
  double captionTop = 0;
  double lineHeight = 0;
  double height = 0;
  int rows = 0;
};
FigureHeights FigureHeightsOf(double widthMm, int captionLines, int legendRows = 0);

/// The pixel width of a figure: widthMm / 25.4 * dpi, rounded.
int FigurePixelWidth(double widthMm, int dpi);

/// Refuses a figure whose side passes kMaxFigurePixels. Throws EFigureInput.
void CheckFigurePixels(int width, int height);

/// Checks the width (kMinFigureWidthMm..kMaxFigureWidthMm, NaN refused),
/// the resolution (kMinFigureDpi..kMaxFigureDpi) and that the smallest
/// figure of that width (a caption of only the lines every figure has)
/// does not pass kMaxFigurePixels, the check that can be made before the
/// sweep; RenderFigure checks the figure's own size. `legendRows`, when
/// known before the work (the sets of planes of the legend), counts in
/// that smallest figure. Throws EFigureInput.
void CheckFigureSize(double widthMm, int dpi, int legendRows = 0);

/// The most great circles a vector figure (SVG, PDF) draws as vectors
/// (each takes some kilobytes there): more are drawn as one image at the
/// figure's resolution.
inline constexpr std::size_t kMaxVectorGreatCircles = 10000;

}  // namespace faldoran
