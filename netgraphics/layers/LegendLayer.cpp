#include "SceneLayers.h"
#include "NetSceneDrawing.h"

namespace faldoran {
namespace {

// The legend of the plane sets, when the scene has one: each set's symbol
// and its line.
class LegendLayerImpl final : public SceneLayer {
 public:
  LayerId Id() const override { return LayerId::Legend; }
  void Paint(const LayerInput& in, NetCanvas& canvas) const override {
    if (!SceneHasLegend(in.scene)) return;
    canvas.Legend(SceneLegendEntries(in.scene));
  }
};

}  // namespace

const SceneLayer& LegendLayer() {
  static const LegendLayerImpl layer;
  return layer;
}

}  // namespace faldoran
