#pragma once
// What a net is drawn on. A layer (layers/SceneLayers.h) works out its
// geometry once, in net coordinates (radius 1, x to the right, y up), and
// hands it to a canvas, which maps it: the raster canvas (RasterCanvas.h)
// onto a surface in pixels (the window, the saved picture, the CLI picture,
// the splash), the figure's canvas (FigureExport.cpp) into SVG, PDF or PNG
// laid out in tenths of a millimetre. A line's role says what it is; each
// canvas gives the role its width, dash and halo.

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "Colour.h"
#include "NetScene.h"
#include "PlaneSetLooks.h"
#include "SceneDensity.h"
#include "SceneGreatCircles.h"

namespace faldoran {

enum class LineRole : std::uint8_t {
  GreatCircle,             ///< a measured plane
  ReactivatedGreatCircle,  ///< a measured plane re-activated under the scene's stress
  DensityLine,             ///< a pole-density contour (clipped to the net)
  TopDensityLine,          ///< the highest pole-density contour (clipped to the net)
  StatisticsCone,          ///< a set's 95 % cone about its mean pole
  StatisticsPiCircle,      ///< a set's best-fit great circle (dashed)
};

struct NetLine {
  NetPolyline points;
  LineRole role = LineRole::GreatCircle;
  Colour colour;
  bool closed = false;
};

/// A point's mark: a set's mean pole (filled diamond) or its pi-circle's
/// pole (hollow square).
enum class MarkShape : std::uint8_t { MeanPole, PiPole };

/// The poles of one set drawn as symbols, in the set's look.
struct SetSymbols {
  std::size_t set = 0;
  PlaneSetLook look;
  std::vector<NetPosition> at;
  std::vector<bool> reactivated;
};

/// One row of the legend: a set's symbol (re-activated, filled) and text.
struct LegendEntry {
  PlaneSetLook look;
  QString text;
};

/// A tint laid over the net where a layer says: its colour and opacity (0 to 1).
struct NetTint {
  Colour colour;
  double opacity = 0;
};

class NetCanvas {
 public:
  virtual ~NetCanvas() = default;

  /// The number of nodes across the net for a pole-density grid.
  virtual int DensityNodes() const = 0;

  /// The net's grid and primitive circle, and the shading or the sweep's
  /// marks (the raster canvas has them already: the sweep drew them).
  virtual void NetAndShading() = 0;
  /// Polylines in net coordinates, in the given order.
  virtual void Lines(const std::vector<NetLine>& lines) = 0;
  /// A tint over the net: `at(x, y)` gives it at a net position, none where there is none.
  virtual void Tint(const std::function<std::optional<NetTint>(double x, double y)>& at) = 0;
  /// Plane symbols of every set drawn with poles; `classic` for the
  /// program's red and blue circles.
  virtual void Symbols(const std::vector<SetSymbols>& sets, bool classic) = 0;
  /// A statistics mark at a net position.
  virtual void Mark(NetPosition at, MarkShape shape, Colour colour) = 0;
  /// The stress axes, north and SHmax, as the canvas lays them out.
  virtual void Labels() = 0;
  /// The legend of the plane sets.
  virtual void Legend(const std::vector<LegendEntry>& entries) = 0;
  /// The colour bar of the shaded quantity (figures).
  virtual void ColourBar() = 0;
  /// The title and caption (figures).
  virtual void Caption() = 0;
};

}  // namespace faldoran
