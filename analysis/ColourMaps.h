#pragma once
// Colour maps for shaded nets, made for print and for readers with a colour
// vision deficiency:
// - viridis, perceptually uniform and sequential, its lightness rising from
//   dark purple to yellow (it reads as a grey ramp when printed in grey),
//   for the tendencies (0 to their largest value);
// - a diverging red-white-blue map for the critical pore-pressure increase
//   dPf (MPa), centred on 0: red where a plane slips already (dPf < 0),
//   white on the slip line, blue where it is stable. Its lightness is
//   symmetric about the centre, so in grey it shows |dPf| and the 0 level
//   (which the figure draws as a contour).
// Colours are 0xRRGGBB values (red in the highest of the three bytes).

#include <cstdint>

namespace faldoran {

enum class ColourMap : std::uint8_t { Viridis, Diverging };

/// Entries of each map's table.
inline constexpr int kColourMapEntries = 256;

/// The colour of `fraction` along a map: entry lrint(fraction * 255) of its
/// table (halves to even), fraction clamped to [0, 1]; NaN gives
/// kNoDataColour.
std::uint32_t MapColour(ColourMap map, double fraction);

/// Entry `index` (0..255) of a map's table; out of range is clamped.
std::uint32_t MapEntry(ColourMap map, int index);

/// Where a value is not defined: a neutral mid grey.
inline constexpr std::uint32_t kNoDataColour = 0x808080;

/// Red, green and blue bytes of a 0xRRGGBB colour.
inline int RedOf(std::uint32_t c) { return static_cast<int>((c >> 16) & 0xFF); }
inline int GreenOf(std::uint32_t c) { return static_cast<int>((c >> 8) & 0xFF); }
inline int BlueOf(std::uint32_t c) { return static_cast<int>(c & 0xFF); }

/// Relative luminance (0..1, Rec. 709 weights on the sRGB bytes taken as
/// linear): how light a colour prints in grey.
double GreyLightness(std::uint32_t colour);

}  // namespace faldoran
