#include "SceneLayers.h"
#include "SceneGreatCircles.h"

namespace faldoran {
namespace {

// The great circles of the sets drawn with them, in the set's line colour
// (the classic look's re-activated planes red); the others first, so a
// re-activated plane's circle lies on top.
class GreatCirclesLayerImpl final : public SceneLayer {
 public:
  LayerId Id() const override { return LayerId::GreatCircles; }
  void Paint(const LayerInput& in, NetCanvas& canvas) const override {
    std::vector<NetLine> lines;
    for (std::size_t k = 0; k < in.scene.planes.size(); ++k) {
      const ScenePlaneSet& set = in.scene.planes[k];
      if (!DrawsCircles(set.style.drawing)) continue;
      const PlaneSetLook look = ScenePlaneSetLook(in.scene, k);
      for (const bool reactivated : {false, true}) {
        const Colour colour =
            Colour::Rgb(look.classic && reactivated ? look.reactivatedColour : SetLineColour(look));
        for (std::size_t i = 0; i < set.poles.size(); ++i) {
          if ((i < set.reactivated.size() && set.reactivated[i] != 0) != reactivated) continue;
          for (NetPolyline& line : SceneGreatCircle(in.frame, set.poles[i]))
            lines.push_back({std::move(line), reactivated ? LineRole::ReactivatedGreatCircle : LineRole::GreatCircle,
                             colour, false});
        }
      }
    }
    if (!lines.empty()) canvas.Lines(lines);
  }
};

}  // namespace

const SceneLayer& GreatCirclesLayer() {
  static const GreatCirclesLayerImpl layer;
  return layer;
}

}  // namespace faldoran
