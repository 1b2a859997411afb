#include "SceneLayers.h"

namespace faldoran {
namespace {

// The pole-density contour lines in each set's density colour, the highest
// level marked.
class DensityLinesLayerImpl final : public SceneLayer {
 public:
  LayerId Id() const override { return LayerId::DensityLines; }
  void Paint(const LayerInput& in, NetCanvas& canvas) const override {
    for (std::size_t k = 0; k < in.densities.size(); ++k) {
      if (!in.densities[k] || in.densities[k]->levels.empty()) continue;
      const SceneDensityField& d = *in.densities[k];
      const Colour colour = Colour::Rgb(DensityColour(ScenePlaneSetLook(in.scene, k)));
      std::vector<NetLine> lines;
      for (const ContourLine& line : d.lines) {
        if (line.points.size() < 2) continue;
        NetPolyline points;
        points.reserve(line.points.size());
        for (const ContourPoint& p : line.points) points.push_back({p.x, p.y});
        lines.push_back({std::move(points), line.level == d.levels.back() ? LineRole::TopDensityLine : LineRole::DensityLine,
                         colour, line.closed});
      }
      if (!lines.empty()) canvas.Lines(lines);
    }
  }
};

}  // namespace

const SceneLayer& DensityLinesLayer() {
  static const DensityLinesLayerImpl layer;
  return layer;
}

}  // namespace faldoran
