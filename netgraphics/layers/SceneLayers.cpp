#include "SceneLayers.h"

#include <deque>
#include <memory>
#include <mutex>

namespace faldoran {

namespace {

// The densities worked out last, by what they are worked out from: a
// redraw after a change that leaves a set's poles, density and the view's
// grid as they were (a colour, a shape, the fill, another set, the labels)
// takes them as they are instead of counting every pole at every node again.
struct DensityKey {
  std::vector<Vector3> poles;
  DensityMethod method = DensityMethod::Kamb;
  DensityConvention convention = DensityConvention::Faldoran;
  std::vector<double> levels;
  std::shared_ptr<const NetNodes> nodes;
};

bool SameNodes(const NetNodes& a, const NetNodes& b) {
  const ContourGrid& p = a.layout;
  const ContourGrid& q = b.layout;
  return p.nx == q.nx && p.ny == q.ny && p.x0 == q.x0 && p.y0 == q.y0 && p.dx == q.dx && p.dy == q.dy &&
         a.directions == b.directions && a.places == b.places;
}

class DensityCache {
 public:
  std::optional<SceneDensityField> Find(const ScenePlaneSet& set, const NetNodes& nodes) const {
    const std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& [key, field] : entries_)
      if (key.method == *set.style.density && key.convention == set.style.densityConvention &&
          key.levels == set.style.densityLevels && key.poles == set.poles && SameNodes(*key.nodes, nodes))
        return field;
    return std::nullopt;
  }
  void Keep(const ScenePlaneSet& set, const std::shared_ptr<const NetNodes>& nodes, const SceneDensityField& field) {
    const std::lock_guard<std::mutex> lock(mutex_);
    entries_.push_front({DensityKey{set.poles, *set.style.density, set.style.densityConvention,
                                    set.style.densityLevels, nodes},
                         field});
    if (entries_.size() > kKept) entries_.pop_back();
  }

 private:
  // Enough for the most sets a net shows in a window and a figure at once.
  static constexpr std::size_t kKept = 32;
  mutable std::mutex mutex_;
  std::deque<std::pair<DensityKey, SceneDensityField>> entries_;
};

DensityCache& Densities() {
  static DensityCache cache;
  return cache;
}

}  // namespace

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
  std::shared_ptr<const NetNodes> grid;
  for (std::size_t k = 0; k < scene.planes.size(); ++k) {
    const ScenePlaneSet& set = scene.planes[k];
    if (!set.style.density || set.poles.empty()) continue;
    if (!grid) grid = std::make_shared<const NetNodes>(SceneDensityNodes(frame, nodes));
    out[k] = Densities().Find(set, *grid);
    if (out[k]) continue;
    out[k] = SceneSetDensity(set, *grid);
    Densities().Keep(set, grid, *out[k]);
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
