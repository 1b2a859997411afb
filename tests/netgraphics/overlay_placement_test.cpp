// One placement pass for what is drawn over and around the net: nothing
// hides anything, nothing is cut at the picture's edge, and the classic
// picture's labels stay where they always were.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <cmath>

#include "FigureExport.h"
#include "LabelPlacement.h"
#include "NetSceneDrawing.h"
#include "RimCases.h"
#include "StressLabels.h"

namespace faldoran {
namespace {

Vector3 PoleAlong(double trend, double plunge) {
  const double t = trend * M_PI / 180, p = plunge * M_PI / 180;
  return {std::cos(t) * std::cos(p), std::sin(t) * std::cos(p), std::sin(p)};
}

std::vector<ScenePlaneSet> SetsOf(int count) {
  std::vector<ScenePlaneSet> sets;
  for (int k = 0; k < count; ++k) {
    ScenePlaneSet set;
    set.name = "Conjunto de prueba " + std::to_string(k + 1);
    for (int i = 0; i < 6; ++i) set.poles.push_back(PoleAlong(51.0 * k + 7 * i, 20 + 9 * i));
    set.reactivated.assign(set.poles.size(), 1);
    sets.push_back(std::move(set));
  }
  return sets;
}

// Every regime x frame x SHmax azimuth (15 degree steps) x no legend, a
// legend of one set and one of seven: no two boxes overlap, every box lies
// whole inside the picture, and the pass found a free place for each.
TEST(OverlayPlacement, NothingHidesAnythingOnThePicture) {
  for (const int sets : {0, 1, 7}) {
    SCOPED_TRACE(testing::Message() << sets << " sets");
    test::ForEachRimCase([&](const NetScene& rim) {
      NetScene scene = rim;
      scene.planes = SetsOf(sets);
      TMathImage surface(421, 421);
      TProjectionNet net(EqualArea, PolarGrid, true, surface);
      const SceneOverlayBoxes placed = OverlayBoxesOf(scene, ResolveSceneFrame(scene), surface, StressLabelFont());
      EXPECT_TRUE(placed.clear);
      const QRect picture(0, 0, surface.Width(), surface.Height());
      for (std::size_t i = 0; i < placed.boxes.size(); ++i) {
        EXPECT_TRUE(picture.contains(placed.boxes[i])) << i;
        for (std::size_t j = i + 1; j < placed.boxes.size(); ++j)
          EXPECT_FALSE(placed.boxes[i].intersects(placed.boxes[j]))
              << i << " and " << j << ": " << placed.boxes[i].x() << "," << placed.boxes[i].y() << " " << placed.boxes[i].width() << "x" << placed.boxes[i].height() << " / " << placed.boxes[j].x() << "," << placed.boxes[j].y() << " " << placed.boxes[j].width() << "x" << placed.boxes[j].height();
      }
    });
  }
}

// The same in the figure: the stress axes' labels, N and the SHmax label
// overlap no other label, no SHmax arrow, no axis' dot, the title, the
// colour bar, the legend or the caption, and lie inside the figure.
TEST(OverlayPlacement, NothingHidesAnythingOnTheFigure) {
  for (const int sets : {0, 1, 7}) {
    SCOPED_TRACE(testing::Message() << sets << " sets");
    test::ForEachRimCase([&](const NetScene& rim) {
      NetScene scene = rim;
      scene.planes = SetsOf(sets);
      scene.step = 5;
      SweepCounts counts;
      counts.sampled = 100;
      counts.reactivated = 50;
      counts.dmax = 40;
      FigureRequest request;
      request.widthMm = 120;
      const FigureOverlayBoxes placed = FigureLabelBoxes(scene, counts, request);
      EXPECT_TRUE(placed.clear);
      const QRectF figure(0, 0, placed.width, placed.height);
      for (std::size_t i = 0; i < placed.boxes.size(); ++i) {
        EXPECT_TRUE(figure.contains(placed.boxes[i])) << i;
        for (std::size_t j = i + 1; j < placed.boxes.size(); ++j)
          EXPECT_FALSE(placed.boxes[i].intersects(placed.boxes[j])) << i << " and " << j;
      }
    });
  }
}

// The pass itself: an item keeps its first place when free, moves on past a
// fixed mark or an item placed before it and past the picture's edge, the
// legend takes the free place over the fewest poles, and a crowded item
// says so.
TEST(OverlayPlacement, EachItemTakesItsFirstFreePlace) {
  const PlacementBox a{10, 10, 20, 10}, b{40, 10, 20, 10}, c{70, 10, 20, 10}, out{95, 10, 20, 10};
  struct Case {
    const char* name;
    std::vector<PlacementBox> fixed;
    std::vector<PlacementPoint> poles;
    std::vector<PlacementItem> items;
    std::vector<std::size_t> chosen;
    bool clear;
  };
  const std::vector<Case> cases = {
      {"first place free", {}, {}, {{{a, b}, false}}, {0}, true},
      {"past a fixed mark", {{15, 12, 2, 2}}, {}, {{{a, b}, false}}, {1}, true},
      {"past an item placed before", {}, {}, {{{a}, false}, {{a, b}, false}}, {0, 1}, true},
      {"past the edge", {}, {}, {{{out, c}, false}}, {1}, true},
      {"fewest poles", {}, {{15, 15}, {45, 15}, {46, 15}}, {{{b, a, c}, true}}, {2}, true},
      {"nowhere free", {{0, 0, 100, 40}}, {}, {{{a, b}, false}}, {0}, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const Placement p = PlaceItems({{0, 0, 100, 100}, k.fixed, k.poles, k.items});
    EXPECT_EQ(p.chosen, k.chosen);
    EXPECT_EQ(p.clear, k.clear);
  }
}

}  // namespace
}  // namespace faldoran
