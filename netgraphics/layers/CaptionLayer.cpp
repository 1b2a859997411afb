#include "SceneLayers.h"

namespace faldoran {
namespace {

// The title and the caption (figures).
class CaptionLayerImpl final : public SceneLayer {
 public:
  LayerId Id() const override { return LayerId::Caption; }
  void Paint(const LayerInput& in, NetCanvas& canvas) const override {
    (void)in;
    canvas.Caption();
  }
};

}  // namespace

const SceneLayer& CaptionLayer() {
  static const CaptionLayerImpl layer;
  return layer;
}

}  // namespace faldoran
