#pragma once
// A figure of a scene (NetScene.h) for papers and reports, as SVG, PDF or
// PNG: the net with its grid, the shading (one embedded image at the
// chosen resolution), contour lines of the shaded quantity, the measured
// planes, the stress axes labelled where the scene's frame puts them, a
// geographic azimuth ring (a tick every 10 degrees, "N" where north is),
// SHmax as a pair of inward arrows labelled "SHmax 045°", a colour bar with
// the quantity and its unit, and a caption block in two columns (the
// frame, SHmax, projection and hemisphere, the stress, and in full the
// parameters), at most a fifth of the figure's height. In the stress frame
// the top of the ring is labelled with the axis that stands there.
// Everything but the shading is drawn as vectors where the format has them
// (SVG, PDF; PDF embeds its fonts).
//
// The figure is laid out in tenths of a millimetre from its width; its
// height follows from the layout.

#include <QByteArray>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "FigureFormat.h"
#include "NetScene.h"
#include "ShadedNet.h"
#include "Sweep.h"

namespace faldoran {

/// How a scene is laid out as a figure. The scene's contours, when not
/// set, are on for the tendencies and dPf and off for the margin.
struct FigureRequest {
  double widthMm = 160;
  int dpi = 300;
  CaptionMode caption = CaptionMode::Full;
  QStringList captionLines;  ///< the annotated picture's parameter lines (full caption)
  QString decimalSeparator = QStringLiteral(".");
};


/// The size in pixels of the figure RenderFigure makes from these inputs
/// (the PNG's size; the SVG's nominal size), from the same layout.
QSize FigurePixelSize(const NetScene& scene, const SweepCounts& counts, const FigureRequest& request);


/// The boxes (layout units, tenths of a millimetre) of the figure's labels
/// and of what they must clear (title, colour bar, legend, caption, SHmax
/// arrows, the axes' dots), as its placement pass puts them; `clear` when
/// none had to overlap another or leave the figure.
struct FigureOverlayBoxes {
  std::vector<QRectF> boxes;
  double width = 0, height = 0;
  bool clear = true;
};
FigureOverlayBoxes FigureLabelBoxes(const NetScene& scene, const SweepCounts& counts, const FigureRequest& request);

/// The lines that state a measured stress (the scene's `measured`; none
/// without one): the magnitudes as given and Pp (MPa, total stresses,
/// compression positive), and for the dPf shading the planes' cohesion and
/// friction, the parameters it takes.
QStringList MeasuredStressLines(const NetScene& scene, const QString& decimalSeparator);

/// The caption's lines for the scene (none for CaptionMode::None).
QStringList FigureCaptionLines(const NetScene& scene, const SweepCounts& counts, const FigureRequest& request);

/// The figure's bytes. The scene holds the analysis parameters (as given,
/// before the sweep) and the step; `counts` the sweep's counts (its Dmax
/// sets the margin's scale). Throws EFigureInput as CheckFigureSize, or
/// when FigurePixelSize passes kMaxFigurePixels, and EStressInput for a
/// scene without a stress.
QByteArray RenderFigure(FigureFormat format, const NetScene& scene, const SweepCounts& counts,
                        const FigureRequest& request);

}  // namespace faldoran
