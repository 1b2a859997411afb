#pragma once
// The mark of a re-activated pole: an attitude mark that carries a value and
// draws itself at the four positions mirrored about both axes of the net,
// the other octants of an orthorhombic stress state.

#include <cstddef>
#include <cstdint>

#include "ProjectionNet.h"

namespace faldoran {

class TSymetricAxes : public TAxis {
 public:
  /// As TAxis, carrying `value` (in the analysis the margin DeltaD, MPa).
  TSymetricAxes(int size, double azimuth, double plunge, double value, std::uint8_t glyph,
                std::uint8_t projection, std::uint32_t colour)
      : TAxis(size, azimuth, plunge, glyph, projection, colour), Value(value) {}
  /// The same at a position projected beforehand.
  TSymetricAxes(int size, NetPosition at, double value, std::uint8_t glyph, std::uint8_t projection,
                std::uint32_t colour)
      : TAxis(size, at, glyph, projection, colour), Value(value) {}

  double Value;  ///< the value the mark carries

  /// Unless shown: the glyph in Colour at (X, Y), (-X, Y), (X, -Y), (-X, -Y),
  /// in that order, in the pen's current mode (copy after the net's drawing,
  /// so the pixels replace what was there); then the control's pen and brush.
  void Show(TMathImage& surface) override;
  /// Only forgets that it is shown: the mark leaves the surface when the
  /// whole surface is cleared.
  void Hide(TMathImage& surface) override;

  /// A fine sweep makes and frees tens of thousands of these marks each
  /// time: freed storage is kept on a free list and reused by the next ones.
  /// Not in AddressSanitizer builds: there each mark gets fresh storage and
  /// gives it back at once, so that the sanitizer sees a use after free.
  static void* operator new(std::size_t size);
  static void operator delete(void* p, std::size_t size) noexcept;
  /// Whether freed storage is reused (false under AddressSanitizer).
  static bool RecyclesStorage();
};

}  // namespace faldoran
