#include "SceneLayers.h"

namespace faldoran {

const std::vector<const SceneLayer*>& SceneLayers() {
  static const std::vector<const SceneLayer*> layers = {
      // Labels under the symbols: a label's box never hides a measured pole.
      &NetLayer(),    &DensityBandsLayer(), &GreatCirclesLayer(), &DensityLinesLayer(), &LabelsLayer(),
      &SymbolsLayer(), &StatisticsLayer(),  &LegendLayer(),       &ColourBarLayer(),    &CaptionLayer(),
  };
  return layers;
}

std::vector<std::optional<SceneDensityField>> SceneDensitiesOn(const NetScene& scene, const SceneFrame& frame,
                                                               int nodes) {
  std::vector<std::optional<SceneDensityField>> out(scene.planes.size());
  std::optional<NetNodes> grid;
  for (std::size_t k = 0; k < scene.planes.size(); ++k) {
    const ScenePlaneSet& set = scene.planes[k];
    if (!set.style.density || set.poles.empty()) continue;
    if (!grid) grid = SceneDensityNodes(frame, nodes);
    out[k] = SceneSetDensity(set, *grid);
  }
  return out;
}

void PaintSceneLayers(const NetScene& scene, const SceneFrame& frame, NetCanvas& canvas,
                      const std::function<bool(LayerId)>& which) {
  const auto takes = [&](LayerId id) { return !which || which(id); };
  std::vector<std::optional<SceneDensityField>> densities;
  if (takes(LayerId::DensityBands) || takes(LayerId::DensityLines) || takes(LayerId::Caption))
    densities = SceneDensitiesOn(scene, frame, canvas.DensityNodes());
  densities.resize(scene.planes.size());
  const LayerInput in{scene, frame, densities};
  for (const SceneLayer* layer : SceneLayers())
    if (takes(layer->Id())) layer->Paint(in, canvas);
}

}  // namespace faldoran
