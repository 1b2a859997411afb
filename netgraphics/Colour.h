#pragma once
// One colour type for every net: red, green, blue and opacity as bytes.
// Colours are written once, as 0xRRGGBB (Colour::Rgb(0x20205A)); the
// surface's packed 0x00BBGGRR (TMathImage) and Qt's 0xAARRGGBB are
// conversions at the edge, never a bare integer passed between layers.
// No Qt.

#include <cstdint>

namespace faldoran {

struct Colour {
  std::uint8_t r = 0, g = 0, b = 0;
  std::uint8_t a = 255;  ///< opacity: 255 opaque, 0 transparent

  /// From 0xRRGGBB (the higher bits ignored), opaque.
  static constexpr Colour Rgb(std::uint32_t rrggbb) {
    return {static_cast<std::uint8_t>((rrggbb >> 16) & 0xFF), static_cast<std::uint8_t>((rrggbb >> 8) & 0xFF),
            static_cast<std::uint8_t>(rrggbb & 0xFF), 255};
  }
  /// From the surface's 0x00BBGGRR, opaque.
  static constexpr Colour Surface(std::uint32_t bbggrr) {
    return {static_cast<std::uint8_t>(bbggrr & 0xFF), static_cast<std::uint8_t>((bbggrr >> 8) & 0xFF),
            static_cast<std::uint8_t>((bbggrr >> 16) & 0xFF), 255};
  }
  /// 0xRRGGBB.
  constexpr std::uint32_t RgbValue() const {
    return (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) | b;
  }
  /// The surface's 0x00BBGGRR.
  constexpr std::uint32_t SurfaceValue() const {
    return (static_cast<std::uint32_t>(b) << 16) | (static_cast<std::uint32_t>(g) << 8) | r;
  }
  /// The same colour with opacity `alpha` (0 to 1).
  constexpr Colour WithOpacity(double alpha) const {
    const double clamped = alpha < 0 ? 0 : alpha > 1 ? 1 : alpha;
    return {r, g, b, static_cast<std::uint8_t>(clamped * 255 + 0.5)};
  }
  constexpr bool operator==(const Colour&) const = default;
};

}  // namespace faldoran
