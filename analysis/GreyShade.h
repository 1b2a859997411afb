#pragma once
// The grey shading of the re-activated poles and its read-back: a margin is
// painted as a grey level relative to the largest margin Dmax, and the
// cursor read-out decodes the grey of a pixel back to a percentage of Dmax.
// Colours are 0x00BBGGRR values (red in the lowest byte).

#include <cstdint>
#include <optional>

namespace faldoran {

/// Grey level of a mark: 255 - Round(margin / dmax * 255), halves to even.
/// The largest margin gives 0 (black); margins up to dmax/510 give 255.
/// `dmax` must be positive (it is whenever a mark exists).
int ShadeLevel(double margin, double dmax);

/// Colour with red = green = blue = level: level * 65793 (red in the lowest byte).
inline std::uint32_t GreyColor(int level) {
  return static_cast<std::uint32_t>(level) * 65793u;
}

/// The grey level a pixel colour stands for: its blue byte when the sum of
/// red, green and blue is a multiple of 3, else -1 (not grey). The channels
/// are split by truncating division of the colour taken as a signed 32-bit
/// value, so the invalid colour 0xFFFFFFFF gives -1. A colour that is not
/// grey but whose channel sum is a multiple of 3 gives its blue byte (pure
/// red reads as level 0).
int GreyLevel(std::uint32_t colour);

/// The margin a grey level stands for, as a percentage of Dmax:
/// (255 - level) * 100 / 255, computed in extended precision and rounded to
/// double; none for -1 (not grey) and 255 (white, the background).
std::optional<double> DmaxPercent(int greyLevel);

}  // namespace faldoran
