#pragma once
// A scene is drawn as an ordered list of layers, each one class in its own
// file here, listed once in SceneLayers.cpp. A layer works out what it
// draws from the scene and its frame, in net coordinates, and hands it to
// the canvas (NetCanvas.h); the window, the pictures and the figures run
// the same list, so they cannot draw a scene differently. To add a layer:
// see docs/scene.md.

#include <functional>
#include <optional>
#include <vector>

#include "NetCanvas.h"
#include "NetScene.h"
#include "SceneDensity.h"

namespace faldoran {

enum class LayerId : std::uint8_t {
  Net,           ///< grid, primitive circle, and the shading or the sweep's marks
  DensityBands,  ///< filled pole-density bands
  GreatCircles,  ///< the great circles of the sets drawn so
  DensityLines,  ///< pole-density contour lines
  Labels,        ///< stress axes, N, SHmax
  Symbols,       ///< the poles of the sets drawn so
  Statistics,    ///< mean pole, 95 % cone, pi-circle and its pole, in each set's colour
  Legend,        ///< the sets' legend
  ColourBar,     ///< the shaded quantity's scale
  Caption,       ///< title and caption
};

/// What every layer reads: the scene, its frame, and the pole densities
/// worked out once for the canvas' grid (none for a set without one).
struct LayerInput {
  const NetScene& scene;
  const SceneFrame& frame;
  const std::vector<std::optional<SceneDensityField>>& densities;
};

class SceneLayer {
 public:
  virtual ~SceneLayer() = default;
  virtual LayerId Id() const = 0;
  virtual void Paint(const LayerInput& in, NetCanvas& canvas) const = 0;
};

/// The layers, bottom first.
const std::vector<const SceneLayer*>& SceneLayers();

/// Paints the scene's layers on `canvas`, bottom first, those `which` takes (all when empty).
void PaintSceneLayers(const NetScene& scene, const SceneFrame& frame, NetCanvas& canvas,
                      const std::function<bool(LayerId)>& which = {});

/// The pole densities of the sets that ask for them, over a grid of
/// `nodes` nodes across the net; none for the others.
std::vector<std::optional<SceneDensityField>> SceneDensitiesOn(const NetScene& scene, const SceneFrame& frame,
                                                               int nodes);

// The layers, one a file.
const SceneLayer& NetLayer();
const SceneLayer& DensityBandsLayer();
const SceneLayer& GreatCirclesLayer();
const SceneLayer& DensityLinesLayer();
const SceneLayer& StatisticsLayer();
const SceneLayer& SymbolsLayer();
const SceneLayer& LabelsLayer();
const SceneLayer& LegendLayer();
const SceneLayer& ColourBarLayer();
const SceneLayer& CaptionLayer();

}  // namespace faldoran
