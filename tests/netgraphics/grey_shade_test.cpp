// The shading of a pole and its read-back as one mechanism: a margin is
// shaded, the mark is painted in that grey on a surface, and the pixel under
// it is decoded back to a grey level and a percentage of Dmax. Colours that
// do not come from a margin (background, grid, green, pure red) are painted
// and read back the same way.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "GreyShade.h"
#include "NetColours.h"
#include "SymetricAxes.h"

namespace faldoran {
namespace {

TEST(GreyShade, MarginToShadeToPixelToPercentOfDmax) {
  const double dmax = 45.27852;
  const struct {
    const char* what;
    std::optional<double> margin;  // shaded by ShadeLevel when given
    std::uint32_t colour;          // painted as it is otherwise
    std::uint32_t painted;
    int grey;
    std::optional<double> percent;
  } rows[] = {
      {"largest margin", dmax, 0, 0x000000, 0, 100.0},
      {"half of dmax", dmax / 2, 0, 0x7F7F7F, 127, 12800.0 / 255},  // Round(127.5) = 128
      {"one grey step", dmax / 255, 0, 0xFEFEFE, 254, 100.0 / 255},
      {"just over dmax/510", dmax / 509, 0, 0xFEFEFE, 254, 100.0 / 255},
      {"just under dmax/510", std::nextafter(dmax / 510, 0.0), 0, 0xFFFFFF, 255, std::nullopt},
      {"white background", std::nullopt, 0xFFFFFF, 0xFFFFFF, 255, std::nullopt},
      {"grid colour (sum 575)", std::nullopt, NetGridColour, NetGridColour, -1, std::nullopt},
      {"green (sum 128)", std::nullopt, kNetGreen, kNetGreen, -1, std::nullopt},
      {"pure red (sum 255)", std::nullopt, 0x0000FF, 0x0000FF, 0, 100.0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    TMathImage surface(101, 101);
    TSymetricAxes mark(1, 30, 40, r.margin.value_or(0), Pixel, EqualArea, kNetGreen);
    const std::uint32_t colour = r.margin ? GreyColor(ShadeLevel(mark.Value, dmax)) : r.colour;
    mark.Recolor(colour, surface);

    const std::uint32_t pixel = surface.Pixel(surface.WorldToPixelX(mark.X), surface.WorldToPixelY(mark.Y));
    EXPECT_EQ(pixel, r.painted);
    EXPECT_EQ(GreyLevel(pixel), r.grey);
    const std::optional<double> percent = DmaxPercent(GreyLevel(pixel));
    ASSERT_EQ(percent.has_value(), r.percent.has_value());
    if (!percent) continue;
    EXPECT_DOUBLE_EQ(*percent, *r.percent);
    // A shaded margin reads back within half a grey step of its share of Dmax.
    if (r.margin) {
      EXPECT_NEAR(*percent, *r.margin / dmax * 100, 50.0 / 255 + 1e-12);
    }
  }
}

TEST(GreyShade, InvalidAndOutOfRangeColours) {
  EXPECT_EQ(GreyLevel(0xFFFFFFFF), -1);  // all bits set reads as -1
  EXPECT_EQ(GreyLevel(0x030000), 3);     // not grey, but its sum 3 is a multiple of 3
  EXPECT_FALSE(DmaxPercent(-1));
  EXPECT_FALSE(DmaxPercent(255));
  EXPECT_DOUBLE_EQ(*DmaxPercent(128), 12700.0 / 255);
}

}  // namespace
}  // namespace faldoran
