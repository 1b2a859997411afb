// The colour maps: their ends and midpoints, and that they read in grey.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ColourMaps.h"

using namespace faldoran;

TEST(ColourMaps, EndsAndMidpoints) {
  struct Case {
    ColourMap map;
    double fraction;
    std::uint32_t colour;
  };
  const Case cases[] = {
      {ColourMap::Viridis, 0.0, 0x440154},     // dark purple
      {ColourMap::Viridis, 0.5, 0x21918c},     // entry 128 (127.5 rounds to even), teal
      {ColourMap::Viridis, 1.0, 0xfde725},     // yellow
      {ColourMap::Diverging, 0.0, 0x67001f},   // deep red: slips already
      {ColourMap::Diverging, 0.5, 0xf7f7f7},   // white: on the slip line
      {ColourMap::Diverging, 1.0, 0x053061},   // deep blue: stable
      {ColourMap::Viridis, -3.0, 0x440154},    // clamped
      {ColourMap::Diverging, 7.0, 0x053061},
      {ColourMap::Viridis, std::numeric_limits<double>::quiet_NaN(), kNoDataColour},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MapColour(c.map, c.fraction), c.colour) << static_cast<int>(c.map) << " at " << c.fraction;
  // The diverging map's two middle entries are both the centre's white.
  EXPECT_EQ(MapEntry(ColourMap::Diverging, 127), 0xf7f7f7u);
  EXPECT_EQ(MapEntry(ColourMap::Diverging, 128), 0xf7f7f7u);
}

TEST(ColourMaps, ViridisLightensSteadilyAndTheDivergingMapIsLightestAtItsCentre) {
  for (int i = 1; i < kColourMapEntries; ++i)
    EXPECT_GT(GreyLightness(MapEntry(ColourMap::Viridis, i)), GreyLightness(MapEntry(ColourMap::Viridis, i - 1)) - 1e-3)
        << i;
  EXPECT_GT(GreyLightness(MapEntry(ColourMap::Viridis, 255)) - GreyLightness(MapEntry(ColourMap::Viridis, 0)), 0.7);
  for (int i = 1; i <= 127; ++i) {
    EXPECT_GE(GreyLightness(MapEntry(ColourMap::Diverging, i)), GreyLightness(MapEntry(ColourMap::Diverging, i - 1)) - 1e-3)
        << i;
    EXPECT_GE(GreyLightness(MapEntry(ColourMap::Diverging, 255 - i)),
              GreyLightness(MapEntry(ColourMap::Diverging, 256 - i)) - 1e-3)
        << i;
  }
  // Its two sides differ in hue: red on the low side, blue on the high one.
  const std::uint32_t low = MapEntry(ColourMap::Diverging, 40), high = MapEntry(ColourMap::Diverging, 215);
  EXPECT_GT(RedOf(low), BlueOf(low));
  EXPECT_GT(BlueOf(high), RedOf(high));
}
