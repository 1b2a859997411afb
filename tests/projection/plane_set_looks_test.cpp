// The looks of sets of planes: the single unnamed set keeps the classic
// red and blue circles without a legend; any name, shape, colour, size or
// second set gives every set a look of the palette (or its own colour)
// and a legend; the palette stays off the colour maps' ends and off the
// read-out's greys.
#include "PlaneSetLooks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "ColourMaps.h"

namespace faldoran {
namespace {

ScenePlaneSet SetOf(const std::string& name, std::size_t count) {
  ScenePlaneSet set;
  set.name = name;
  set.poles.assign(count, Vector3{0, 0, 1});
  set.reactivated.assign(count, 0);
  return set;
}

int ChannelDistance(std::uint32_t a, std::uint32_t b) {
  int d = 0;
  for (int shift : {0, 8, 16})
    d += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
  return d;
}

TEST(PlaneSetLooks, OnlyTheSingleUnnamedPlainSetKeepsTheClassicLookWithoutALegend) {
  struct Case {
    const char* what;
    std::function<void(NetScene&)> change;
    bool classic;
  };
  const std::vector<Case> cases = {
      {"one unnamed set", [](NetScene&) {}, true},
      {"great circles only change the drawing", [](NetScene& s) { s.planes[0].style.drawing = PlaneDrawing::Both; }, true},
      {"a name", [](NetScene& s) { s.planes[0].name = "A"; }, false},
      {"a colour", [](NetScene& s) { s.planes[0].style.colour = 0x123456; }, false},
      {"a shape", [](NetScene& s) { s.planes[0].style.symbol = PlaneSymbolShape::Square; }, false},
      {"a size", [](NetScene& s) { s.planes[0].style.size = 2; }, false},
      {"a second set", [](NetScene& s) { s.planes.push_back(SetOf("", 2)); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NetScene scene;
    scene.planes = {SetOf("", 3)};
    c.change(scene);
    EXPECT_EQ(ClassicPlaneLook(scene), c.classic);
    const PlaneSetLook look = ScenePlaneSetLook(scene, 0);
    EXPECT_EQ(look.classic, c.classic);
    if (c.classic) {
      EXPECT_EQ(look.reactivatedColour, kClassicReactivatedRgb);
      EXPECT_EQ(look.stableColour, kClassicStableRgb);
    }
    // A legend with more than one set or a named set; a colour, shape or
    // size alone draws the set its own way without one.
    EXPECT_EQ(SceneHasLegend(scene), scene.planes.size() > 1 || !scene.planes[0].name.empty());
  }
  NetScene none;
  EXPECT_FALSE(SceneHasLegend(none));
  EXPECT_FALSE(ClassicPlaneLook(none));
}

TEST(PlaneSetLooks, SetsTakeThePaletteInOrderOrTheirOwnColourAndShape) {
  NetScene scene;
  for (std::size_t k = 0; k < kPlaneSetPaletteSize + 1; ++k) scene.planes.push_back(SetOf("", 1));
  scene.planes[2].style.colour = 0x2060A0;  // channel sum 288, a read-out grey: moved off it
  scene.planes[3].style.symbol = PlaneSymbolShape::Diamond;
  scene.planes[3].style.size = 1.5;
  std::set<std::uint32_t> colours;
  for (std::size_t k = 0; k < scene.planes.size(); ++k) {
    SCOPED_TRACE(k);
    const PlaneSetLook look = ScenePlaneSetLook(scene, k);
    EXPECT_FALSE(look.classic);
    EXPECT_FALSE(IsReadoutGrey(look.reactivatedColour));
    EXPECT_FALSE(IsReadoutGrey(look.stableColour));
    EXPECT_FALSE(IsReadoutGrey(look.outline));
    if (k == 2) {
      EXPECT_EQ(look.reactivatedColour, 0x20609F);
    } else if (k < kPlaneSetPaletteSize) {
      EXPECT_EQ(look.reactivatedColour, PaletteColour(k));
      colours.insert(look.reactivatedColour);
    }
    // Past the palette the colours repeat with the next shape.
    EXPECT_EQ(look.symbol, k == 3                      ? PlaneSymbolShape::Diamond
                           : k == kPlaneSetPaletteSize ? PlaneSymbolShape::Square
                                                       : PlaneSymbolShape::Circle);
    EXPECT_EQ(look.size, k == 3 ? 1.5 : 1);
  }
  // The palette cycles; its colours are distinct.
  EXPECT_EQ(ScenePlaneSetLook(scene, kPlaneSetPaletteSize).reactivatedColour, PaletteColour(0));
  EXPECT_EQ(colours.size(), kPlaneSetPaletteSize - 1);
  // White rings and circles are drawn dark, visible on a white net.
  NetScene light;
  light.planes = {SetOf("", 1), SetOf("", 1)};
  light.planes[0].style.colour = 0xFFFFFE;
  EXPECT_EQ(ScenePlaneSetLook(light, 0).stableColour, kSymbolOutlineColour);
  EXPECT_EQ(ScenePlaneSetLook(light, 1).stableColour, PaletteColour(1));
  // At least twelve colours before any repeats, each far from the others
  // (Okabe-Ito, then Tol's muted), so sets can be told apart.
  ASSERT_GE(kPlaneSetPaletteSize, 12u);
  for (std::size_t i = 0; i < kPlaneSetPaletteSize; ++i)
    for (std::size_t j = i + 1; j < kPlaneSetPaletteSize; ++j)
      EXPECT_GT(ChannelDistance(PaletteColour(i), PaletteColour(j)), 60) << i << " " << j;
}

TEST(PlaneSetLooks, ThePaletteStaysOffTheColourMapsEnds) {
  const std::vector<std::uint32_t> ends = {MapEntry(ColourMap::Viridis, 0), MapEntry(ColourMap::Viridis, 255),
                                           MapEntry(ColourMap::Diverging, 0), MapEntry(ColourMap::Diverging, 255)};
  for (std::size_t k = 0; k < kPlaneSetPaletteSize; ++k) {
    SCOPED_TRACE(k);
    EXPECT_FALSE(IsReadoutGrey(PaletteColour(k)));
    for (const std::uint32_t end : ends) EXPECT_GT(ChannelDistance(PaletteColour(k), end), 120);
  }
}

TEST(PlaneSetLooks, ReadoutGreysAreMovedOneStep) {
  EXPECT_TRUE(IsReadoutGrey(0xFFFFFF));
  EXPECT_TRUE(IsReadoutGrey(0x000000));
  EXPECT_EQ(NotReadoutGrey(0xFFFFFF), 0xFFFFFEu);
  EXPECT_EQ(NotReadoutGrey(0x000000), 0x000001u);
  EXPECT_EQ(NotReadoutGrey(0xFF8C00), 0xFF8C00u);  // not a grey: unchanged
}

TEST(PlaneSetLooks, TallyCountsTheReactivatedPlanes) {
  ScenePlaneSet set = SetOf("A", 4);
  set.reactivated = {1, 0, 1, 1};
  EXPECT_EQ(TallyOf(set).count, 4u);
  EXPECT_EQ(TallyOf(set).reactivated, 3u);
  set.reactivated.resize(2);  // flags missing: not re-activated
  EXPECT_EQ(TallyOf(set).reactivated, 1u);
}

}  // namespace
}  // namespace faldoran

namespace faldoran {
namespace {

// A set's great circles show on the white net: a light ring colour gives
// way to the set's dark outline; any other stays.
TEST(PlaneSetLooks, GreatCirclesOfALightSetTakeItsOutline) {
  PlaneSetLook light;
  light.stableColour = 0xFFFFFE;
  light.outline = 0x202060;
  EXPECT_EQ(SetLineColour(light), 0x202060u);
  PlaneSetLook orange;
  orange.stableColour = 0xFF8C00;
  orange.outline = 0x202060;
  EXPECT_EQ(SetLineColour(orange), 0xFF8C00u);
}

}  // namespace
}  // namespace faldoran
