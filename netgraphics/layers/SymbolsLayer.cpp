#include "SceneLayers.h"

namespace faldoran {
namespace {

// The poles of the sets drawn with them, each set in its look.
class SymbolsLayerImpl final : public SceneLayer {
 public:
  LayerId Id() const override { return LayerId::Symbols; }
  void Paint(const LayerInput& in, NetCanvas& canvas) const override {
    std::vector<SetSymbols> sets;
    for (std::size_t k = 0; k < in.scene.planes.size(); ++k) {
      const ScenePlaneSet& set = in.scene.planes[k];
      if (!DrawsPoles(set.style.drawing) || set.poles.empty()) continue;
      SetSymbols s{k, ScenePlaneSetLook(in.scene, k), {}, {}};
      for (std::size_t i = 0; i < set.poles.size(); ++i) {
        s.at.push_back(ScenePosition(in.frame, set.poles[i]));
        s.reactivated.push_back(i < set.reactivated.size() && set.reactivated[i] != 0);
      }
      sets.push_back(std::move(s));
    }
    if (!sets.empty()) canvas.Symbols(sets, ClassicPlaneLook(in.scene));
  }
};

}  // namespace

const SceneLayer& SymbolsLayer() {
  static const SymbolsLayerImpl layer;
  return layer;
}

}  // namespace faldoran
