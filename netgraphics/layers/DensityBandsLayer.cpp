#include "SceneLayers.h"

namespace faldoran {
namespace {

// The filled pole-density bands of the sets that ask for them: the set's
// density colour, more opaque the higher the band.
class DensityBandsLayerImpl final : public SceneLayer {
 public:
  LayerId Id() const override { return LayerId::DensityBands; }
  void Paint(const LayerInput& in, NetCanvas& canvas) const override {
    for (std::size_t k = 0; k < in.densities.size(); ++k) {
      if (!in.densities[k] || !in.scene.planes[k].style.densityFilled || in.densities[k]->levels.empty()) continue;
      const SceneDensityField& d = *in.densities[k];
      const Colour colour = Colour::Rgb(DensityColour(ScenePlaneSetLook(in.scene, k)));
      const int bands = static_cast<int>(d.levels.size());
      canvas.Tint([&](double x, double y) -> std::optional<NetTint> {
        const int band = DensityBand(d.levels, GridValueAt(d.grid, x, y));
        if (band == 0) return std::nullopt;
        return NetTint{colour, DensityBandOpacity(band, bands)};
      });
    }
  }
};

}  // namespace

const SceneLayer& DensityBandsLayer() {
  static const DensityBandsLayerImpl layer;
  return layer;
}

}  // namespace faldoran
