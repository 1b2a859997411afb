#include "SceneLayers.h"

namespace faldoran {
namespace {

// The grid, the primitive circle and the shading: laid out by each canvas
// (the raster's are the sweep's own drawing, made as it sweeps).
class NetLayerImpl final : public SceneLayer {
 public:
  LayerId Id() const override { return LayerId::Net; }
  void Paint(const LayerInput& in, NetCanvas& canvas) const override {
    (void)in;
    canvas.NetAndShading();
  }
};

}  // namespace

const SceneLayer& NetLayer() {
  static const NetLayerImpl layer;
  return layer;
}

}  // namespace faldoran
