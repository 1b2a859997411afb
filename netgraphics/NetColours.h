#pragma once
// The colours of the net and its labels, as 0x00BBGGRR values (red in the
// lowest byte). The shades of the marks are GreyColor levels (GreyShade.h);
// none of the colours here is such a grey, so the cursor read-out never
// takes them for a margin.

#include <cstdint>

namespace faldoran {

/// The program's green (red 0, green 128, blue 0): the primitive circle,
/// new marks before they are shaded, the stress labels, the gauge's bar and
/// the net window's warning. Channel sum 128, not a multiple of 3.
inline constexpr std::uint32_t kNetGreen = 0x008000;

/// Colour of the grid: red 191, green 192, blue 192. Its channel sum (575)
/// is not a multiple of 3, so no grey shade of a mark can be mistaken for it.
inline constexpr std::uint32_t NetGridColour = 0xC0C0BF;

}  // namespace faldoran
