#include "SceneLayers.h"
#include "SceneStatistics.h"

namespace faldoran {
namespace {

Colour StatisticsColour(const PlaneSetLook& look) {
  return look.classic ? Colour::Rgb(0x20205A) : Colour::Rgb(SetLineColour(look));  // (32, 32, 90): sum 154, no grey
}

// The statistics of the sets that ask for them: the 95 % cone, the dashed
// pi-circle, the mean pole and the pi-circle's pole, in the set's line
// colour, so that each set's statistics are told apart (the classic single
// set in a dark blue that is no grey, off its red and blue symbols).
class StatisticsLayerImpl final : public SceneLayer {
 public:
  LayerId Id() const override { return LayerId::Statistics; }
  void Paint(const LayerInput& in, NetCanvas& canvas) const override {
    for (std::size_t k = 0; k < in.scene.planes.size(); ++k) {
      const ScenePlaneSet& set = in.scene.planes[k];
      if (!set.style.statistics) continue;
      const std::optional<SceneSetStatistics> st = SceneStatisticsOf(in.frame, set);
      if (!st) continue;
      const Colour colour = StatisticsColour(ScenePlaneSetLook(in.scene, k));
      std::vector<NetLine> lines;
      for (const NetPolyline& line : st->cone) lines.push_back({line, LineRole::StatisticsCone, colour, false});
      if (!lines.empty()) canvas.Lines(lines);
      lines.clear();
      for (const NetPolyline& line : st->piCircle) lines.push_back({line, LineRole::StatisticsPiCircle, colour, false});
      if (!lines.empty()) canvas.Lines(lines);
      if (st->girdlePole) canvas.Mark(*st->girdlePole, MarkShape::PiPole, colour);
      if (st->mean) canvas.Mark(*st->mean, MarkShape::MeanPole, colour);
    }
  }
};

}  // namespace

const SceneLayer& StatisticsLayer() {
  static const StatisticsLayerImpl layer;
  return layer;
}

}  // namespace faldoran
