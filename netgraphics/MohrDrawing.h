#pragma once
// The drawing of the Mohr diagram, shared by its window, its export and the
// command line: axes with ticks and labels at equal scales, the three Mohr
// circles, the envelope of intact rock, the planes' slip line, the sampled
// orientations of a sweep as points (re-activated ones in the grey of
// their margin as on the net, the others light), the measured planes as
// the net's coloured symbols, a highlighted point, and on request a legend
// with the parameters.
//
// Stresses in MPa, compression positive; x is the effective normal stress
// sigma_n' (MohrGeometry.h says which pore pressure), y the shear stress.

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "AnalysisState.h"
#include "MohrGeometry.h"

namespace faldoran {

/// A measured plane on the diagram.
struct MohrPlanePoint {
  double sigmaN = 0;  ///< (MPa) effective normal stress
  double tau = 0;     ///< (MPa) shear stress
  bool reactivated = false;
};

/// Everything one drawing of the diagram shows.
struct MohrScene {
  MohrStress stress;
  /// The sampled orientations of the last sweep (none drawn when null).
  std::shared_ptr<const MohrSweep> sweep;
  std::vector<MohrPlanePoint> planes;
  std::optional<MohrPoint> highlight;  ///< ringed point, e.g. the orientation under the net's cursor
  int selectedPlane = -1;              ///< measured plane ringed (index in `planes`), -1 none
  bool legend = false;                 ///< legend and `parameters` in a column on the right
  QStringList parameters;              ///< lines of the parameter block
};

/// Where the chart lies in a drawing of a given size, and the mapping
/// between MPa and pixels (equal scales on both axes).
class MohrChartLayout {
 public:
  MohrChartLayout(const MohrStress& stress, QSizeF size, bool legend);
  QRectF plot;      ///< the plotting rectangle (logical pixels)
  QRectF legendBox; ///< the legend's column; empty without legend
  MohrScale scale;
  QPointF ToPixel(double sigmaN, double tau) const;
  MohrPoint ToData(QPointF pixel) const;
};

/// The font of the diagram's texts.
QFont MohrFont();

/// The sampled points rendered on a transparent image of the plot
/// rectangle's size times `devicePixelRatio`: light points first, then each
/// re-activated one in GreyColor(ShadeLevel(margin, dmax)), a darker grey
/// never covered by a lighter one.
QImage RenderMohrCloud(const MohrSweep& sweep, const MohrChartLayout& layout, qreal devicePixelRatio);

/// Draws the scene on `painter` over a white `size` rectangle at (0, 0).
/// `cloud`, when given, is RenderMohrCloud's image for the same layout
/// (kept by a window between redraws); otherwise it is rendered here.
void DrawMohr(QPainter& painter, QSizeF size, const MohrScene& scene, const QImage* cloud = nullptr);

/// The size in pixels of an exported diagram (window and command line).
inline QSize MohrExportSize() { return {1200, 640}; }

/// The scene as a picture of `size` pixels (RGB32).
QImage RenderMohrImage(const MohrScene& scene, QSize size);
/// The scene as PNG bytes and as SVG bytes (`size` in pixels), for a file.
QByteArray MohrPngBytes(const MohrScene& scene, QSize size);
QByteArray MohrSvgBytes(const MohrScene& scene, QSize size);

/// The scene of the stress at which intact rock fails for `state` (its
/// SHmax azimuth places the planes), with the sampled points of a sweep at
/// `step` degrees, and the parameter block of `state`. Throws EStressInput
/// for parameters that give no finite stress, or no chart finite in double
/// (MohrChartFinite).
MohrScene AnalysisMohrScene(const AnalysisParameters& state, SamplingStep step);

/// The diagram of a measured stress (MPa, total, compression positive;
/// drawn in effective stresses with its pore pressure) with the planes'
/// strength of `state`, no sweep, and a parameter block headed `title`.
/// Throws EStressInput for a stress whose chart is not finite in double.
MohrScene MeasuredMohrScene(const StressState& stress, const AnalysisParameters& state, const QString& title);

/// The lines of the parameter block: regime, principal effective stresses,
/// pore pressures, strengths, depth.
QStringList MohrParameterLines(const AnalysisParameters& state, const MohrStress& stress);

}  // namespace faldoran
