#pragma once
// A figure of the shaded net for papers and reports, as SVG, PDF or PNG:
// the net with its grid, the shading (one embedded image at the chosen
// resolution), contour lines of the shaded quantity, the measured planes,
// the stress axes labelled, an azimuth ring (N and a tick every 10
// degrees), a colour bar with the quantity and its unit, and a caption
// block with the parameters. Everything but the shading is drawn as
// vectors where the format has them (SVG, PDF; PDF embeds its fonts).
//
// The figure is laid out in tenths of a millimetre from its width; its
// height follows from the layout.

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "FigureFormat.h"
#include "PlaneSymbols.h"
#include "ShadedNet.h"
#include "Sweep.h"

namespace faldoran {

struct FigureRequest {
  NetShadeChoice choice;
  double widthMm = 160;
  int dpi = 300;
  /// Contour lines; by default on for the tendencies and dPf, off for the margin.
  std::optional<bool> contours;
  std::vector<PlaneSymbol> planes;  ///< poles in the net's frame (NetPoleOf)
  int regimeIndex = 0;              ///< 0 Normal, 1 Lateral, 2 Inverso
  QStringList captionLines;         ///< the annotated picture's parameter lines
  QString decimalSeparator = QStringLiteral(".");
};

/// Checks the width (kMinFigureWidthMm..kMaxFigureWidthMm, NaN refused),
/// the resolution (kMinFigureDpi..kMaxFigureDpi) and that the smallest
/// figure of that width (a caption of only the lines every figure has)
/// does not pass kMaxFigurePixels, the check that can be made before the
/// sweep; RenderFigure checks the figure's own size. Throws EFigureInput.
void CheckFigureSize(double widthMm, int dpi);

/// The size in pixels of the figure RenderFigure makes from these inputs
/// (the PNG's size; the SVG's nominal size), from the same layout.
QSize FigurePixelSize(const AnalysisState& state, const SweepCounts& counts, double step, const FigureRequest& request);

/// The pixel width of a figure: widthMm / 25.4 * dpi, rounded.
int FigurePixelWidth(double widthMm, int dpi);

/// The figure's bytes. `state` holds the analysis parameters (as given,
/// before the sweep); `counts` the sweep's counts (its Dmax sets the
/// margin's scale); `step` the sampling step (degrees). Throws EFigureInput
/// as CheckFigureSize, or when FigurePixelSize passes kMaxFigurePixels, and
/// EStressInput for parameters without a stress state.
QByteArray RenderFigure(FigureFormat format, const AnalysisState& state, const SweepCounts& counts, double step,
                        const FigureRequest& request);

}  // namespace faldoran
