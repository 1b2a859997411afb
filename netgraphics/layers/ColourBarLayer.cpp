#include "SceneLayers.h"

namespace faldoran {
namespace {

// The shaded quantity's colour bar (figures; the window shows its own).
class ColourBarLayerImpl final : public SceneLayer {
 public:
  LayerId Id() const override { return LayerId::ColourBar; }
  void Paint(const LayerInput& in, NetCanvas& canvas) const override {
    (void)in;
    canvas.ColourBar();
  }
};

}  // namespace

const SceneLayer& ColourBarLayer() {
  static const ColourBarLayerImpl layer;
  return layer;
}

}  // namespace faldoran
