#include "SceneLayers.h"

namespace faldoran {
namespace {

// The stress axes' labels, N and SHmax on the rim.
class LabelsLayerImpl final : public SceneLayer {
 public:
  LayerId Id() const override { return LayerId::Labels; }
  void Paint(const LayerInput& in, NetCanvas& canvas) const override {
    if (in.scene.labels) canvas.Labels();
  }
};

}  // namespace

const SceneLayer& LabelsLayer() {
  static const LabelsLayerImpl layer;
  return layer;
}

}  // namespace faldoran
