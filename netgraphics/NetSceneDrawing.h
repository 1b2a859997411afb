#pragma once
// One drawing of a scene (NetScene.h) for every place a net is drawn: the
// net window, its saved picture, the command line's picture and the splash.
// Figures (FigureExport.h) lay out the same scene in vectors.
//
// The default scene (analysis stress, stress frame, margin, equal-area
// lower hemisphere) is the sweep's own drawing, pixel for pixel.

#include <QFont>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "NetCanvas.h"
#include "NetScene.h"
#include "PlaneSymbols.h"
#include "ProjectionNet.h"
#include "ShadeQuantity.h"
#include "SweepDrawing.h"

namespace faldoran {

/// Draws the sweep's own marks of `state` at `step` degrees turned by
/// `turn` degrees clockwise (0: DrawSweep); the window passes one that
/// keeps its warm layouts.
using SceneSweepDrawer =
    std::function<SweepDrawingResult(AnalysisState& state, SamplingStep step, TProjectionNet& net, TMathImage& surface,
                                     double turn)>;

/// The drawer used when none is given: DrawSweep (with `onPole`) or
/// DrawTurnedSweep.
SceneSweepDrawer PlainSweepDrawer(const PoleSink& onPole = {});

/// Sweeps the scene's parameters and draws the net: for the sweep's own
/// drawing its marks (turned in the geographic frame); otherwise the
/// counts are sampled and the net shaded per pixel (ShadeScene). Labels and
/// planes are drawn by DrawSceneOverlay. The sweep runs on the run's
/// `sweepState` when given (it must hold the scene's parameters; it keeps
/// the sweep's working values), else on the scene's parameters alone. Errors as DrawSweep, EStressInput for
/// a scene without a stress.
SweepDrawingResult DrawNetScene(const NetScene& scene, TProjectionNet& net, TMathImage& surface,
                                const SceneSweepDrawer& drawSweep = {}, AnalysisState* sweepState = nullptr);

/// The shading of a scene: the quantity over the net frame's stress, the
/// margin's greys relative to counts.dmax.
NetShading SceneShading(const NetScene& scene, const SceneFrame& frame, const SweepCounts& counts);

/// Redraws the net of a scene already swept (a new size, or a new view of
/// the same frame): the marks the net holds, or the shading from `counts`.
void RedrawNetScene(const NetScene& scene, const SweepCounts& counts, TProjectionNet& net, TMathImage& surface);

/// The plane symbols of every set drawn with poles, where the scene's view
/// shows them.
std::vector<PlaneSymbolPlace> ScenePlaneSymbols(const NetScene& scene, const SceneFrame& frame,
                                                const TMathImage& surface);

/// Draws the labels over the net: the stress labels in `font` (the
/// spec's three in the stress frame; turned or at the axes' places
/// otherwise), north and SHmax on the rim where ShowsRimMarks says, and in
/// the lower right corner the projection and hemisphere when they are not
/// equal-area lower.
void DrawSceneLabels(const NetScene& scene, const SceneFrame& frame, TMathImage& surface, const QFont& font);

/// Draws over the net, in this order: the filled pole-density bands of
/// the sets that ask for them (SceneDensity.h, in the set's line colour),
/// the great circles of the sets drawn with them (SceneGreatCircle; 2
/// pixels wide for a re-activated plane, 1 otherwise; classic red and
/// blue, else the set's colour), the density contour lines, the stress
/// labels in `font` (the three labels in the stress frame; turned or at
/// the axes' places otherwise), north and SHmax on the rim where
/// ShowsRimMarks says, the plane symbols of the sets drawn with poles
/// (PlaneSetLooks.h) and, when the scene has one, the legend. Returns the
/// symbols' places.
std::vector<PlaneSymbolPlace> DrawSceneOverlay(const NetScene& scene, const SceneFrame& frame, TMathImage& surface,
                                               const QFont& font);

/// DrawSceneOverlay without the labels: for the net window, which draws
/// its labels with the net and the planes after every redraw.
std::vector<PlaneSymbolPlace> DrawScenePlanes(const NetScene& scene, const SceneFrame& frame, TMathImage& surface,
                                              const QFont& font);

/// The name of set `index` in the legend and captions: its own, or
/// "Conjunto k" (k from 1), in the installed language.
QString PlaneSetLegendName(const NetScene& scene, std::size_t index);

/// The legend's line of set `index`: "name: N planos, R reactivados"
/// ("Conjunto k" for a set without a name), in the installed language.
QString PlaneSetLegendText(const NetScene& scene, std::size_t index);

/// Draws the legend of the scene's plane sets in the surface's top-left
/// corner, under the line where a saved picture writes the program's
/// name, or the corner the placement pass finds clear of the labels and
/// rim marks that covers the fewest poles: a near-white box with each set's symbol (re-activated, filled)
/// and its legend text. Returns the box. DrawSceneOverlay draws it when
/// SceneHasLegend.
QRect DrawSceneLegend(const NetScene& scene, TMathImage& surface, const QFont& font);

/// The legend's rows of the scene's sets, in their order.
std::vector<LegendEntry> SceneLegendEntries(const NetScene& scene);

/// Draws a legend of these rows as DrawSceneLegend does, its box's top
/// left corner at `topLeft`. Returns the box.
QRect DrawLegendEntries(const std::vector<LegendEntry>& entries, TMathImage& surface, const QFont& font,
                        QPoint topLeft);

/// The boxes (pixels) of everything the picture draws over and around the
/// net: the stress labels, N and its tick, the SHmax arrows and label, the
/// projection's text and the legend, as the placement pass puts them;
/// `clear` when none had to overlap another or leave the picture.
struct SceneOverlayBoxes {
  std::vector<QRect> boxes;
  bool clear = true;
};
SceneOverlayBoxes OverlayBoxesOf(const NetScene& scene, const SceneFrame& frame, const TMathImage& surface,
                                 const QFont& font);

/// SceneLegendBox for a frame already worked out.
QRect SceneLegendBox(const NetScene& scene, const SceneFrame& frame, const TMathImage& surface, const QFont& font);

/// Where DrawSceneLegend draws the legend on `surface` in `font`; empty
/// when the scene has none (SceneHasLegend).
QRect SceneLegendBox(const NetScene& scene, const TMathImage& surface, const QFont& font);

/// The label of the SHmax arrows: "SHmax 045°".
QString ShmaxLabel(double azimuth);

}  // namespace faldoran
