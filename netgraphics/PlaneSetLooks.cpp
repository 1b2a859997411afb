#include "PlaneSetLooks.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace faldoran {

namespace {

// Okabe and Ito's colour-blind-safe colours (their yellow and black left
// out: too near viridis' yellow end, and a grey), then Paul Tol's muted
// ones; a blue channel moved by one where the channel sum was a multiple of 3.
constexpr std::array<std::uint32_t, kPlaneSetPaletteSize> kPalette = {
    0xE69F00,  // orange
    0x56B4E9,  // sky blue
    0x009E74,  // bluish green
    0x0072B2,  // blue
    0xD55E00,  // vermillion
    0xCC79A6,  // reddish purple
    0xDDCC77,  // sand
    0x44AA99,  // teal
    0xCC6677,  // rose
    0x999934,  // olive
    0xAA4499,  // purple
    0x117733,  // green
};

int ChannelSum(std::uint32_t rgb) {
  return static_cast<int>(((rgb >> 16) & 0xFF) + ((rgb >> 8) & 0xFF) + (rgb & 0xFF));
}

// Light colours (white, cyan) draw their hollow rings and great circles in
// the dark outline, which shows on the white net and on light shading.
bool IsLight(std::uint32_t rgb) {
  const double r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
  return 0.299 * r + 0.587 * g + 0.114 * b > 200;
}

}  // namespace

std::uint32_t PaletteColour(std::size_t index) { return kPalette[index % kPalette.size()]; }

bool IsReadoutGrey(std::uint32_t rgb) { return ChannelSum(rgb & 0xFFFFFF) % 3 == 0; }

std::uint32_t NotReadoutGrey(std::uint32_t rgb) {
  rgb &= 0xFFFFFF;
  if (!IsReadoutGrey(rgb)) return rgb;
  const std::uint32_t b = rgb & 0xFF;
  // A step of one in blue moves the sum off the multiple of 3, and its direction keeps blue within
  // 0 to 255: 0xFF0000 (sum 255) becomes 0xFF0001, 0xFFFFFF becomes 0xFFFFFE.
  return (rgb & 0xFFFF00) | (b >= 128 ? b - 1 : b + 1);
}

bool ClassicPlaneLook(const NetScene& scene) {
  if (scene.planes.size() != 1) return false;
  const ScenePlaneSet& set = scene.planes.front();
  return set.name.empty() && !set.style.colour && set.style.symbol == PlaneSymbolShape::Circle && set.style.size == 1;
}

PlaneSetLook ScenePlaneSetLook(const NetScene& scene, std::size_t index) {
  PlaneSetLook look;
  if (ClassicPlaneLook(scene)) {
    look.classic = true;
    return look;
  }
  const ScenePlaneSet& set = scene.planes.at(index);
  const std::uint32_t colour = NotReadoutGrey(set.style.colour.value_or(PaletteColour(index)));
  // Past the palette the colours repeat with the next shape, so no two
  // sets of the first 48 look alike.
  constexpr PlaneSymbolShape kShapes[] = {PlaneSymbolShape::Circle, PlaneSymbolShape::Square,
                                          PlaneSymbolShape::Triangle, PlaneSymbolShape::Diamond};
  const bool ownShape = set.style.symbol != PlaneSymbolShape::Circle;
  look.symbol = ownShape ? set.style.symbol : kShapes[(index / kPalette.size()) % 4];
  look.reactivatedColour = colour;
  look.stableColour = IsLight(colour) ? kSymbolOutlineColour : colour;
  look.outline = kSymbolOutlineColour;
  look.size = std::isfinite(set.style.size) && set.style.size > 0 ? set.style.size : 1;
  return look;
}

std::uint32_t DensityColour(const PlaneSetLook& look) {
  return look.classic ? kSymbolOutlineColour : look.stableColour;
}

double DensityBandOpacity(int band, int bands) {
  // Also keeps the division below from a zero divisor. With 4 bands, band 2 gets 0.12 + 0.36 / 3 =
  // 0.24.
  if (bands <= 1) return 0.3;
  return 0.12 + 0.36 * (std::clamp(band, 1, bands) - 1) / (bands - 1);
}

bool SceneHasLegend(const NetScene& scene) {
  if (scene.planes.size() > 1) return true;
  return scene.planes.size() == 1 && !scene.planes.front().name.empty();
}

PlaneSetTally TallyOf(const ScenePlaneSet& set) {
  PlaneSetTally t;
  t.count = set.poles.size();
  // Stops at the shorter list, so poles without a flag are counted but not as re-activated: 5
  // poles with 3 flags give at most 3.
  for (std::size_t i = 0; i < set.poles.size() && i < set.reactivated.size(); ++i) t.reactivated += set.reactivated[i] != 0;
  return t;
}

std::uint32_t SetLineColour(const PlaneSetLook& look) {
  const std::uint32_t rgb = look.stableColour & 0xFFFFFF;
  const double r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
  const double luminance = (0.2126 * r + 0.7152 * g + 0.0722 * b) / 255;
  // This test is separate from IsLight, with other weights and another limit: lime (0x7FFF00)
  // comes to about 0.82 and its circles take the outline colour, while cyan, at about 0.79, keeps
  // its own.
  return luminance > 0.8 ? (look.outline & 0xFFFFFF) : rgb;
}

}  // namespace faldoran
