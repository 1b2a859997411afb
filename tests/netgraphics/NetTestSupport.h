#pragma once
// Helpers shared by the drawing-layer tests: small surfaces with simple
// world frames, patterned backgrounds and pixel statistics.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "MathImage.h"

namespace faldoran::test {

/// A surface of w x h pixels whose world coordinates equal pixel columns
/// and (upside-down) rows: world (c, h - 1 - r) is pixel (c, r).
inline void PixelWorld(TMathImage& s) {
  s.SetWorld2D(0, 0, s.Width() - 1, s.Height() - 1);
  s.RecomputeMapping();
}

/// Fills the picture with a pattern of distinct, non-grey colours so that a
/// drawing that fails to restore what lay beneath shows up.
inline void FillPattern(TMathImage& s) {
  for (int r = 0; r < s.Height(); ++r)
    for (int c = 0; c < s.Width(); ++c)
      s.SetPixel(c, r, static_cast<std::uint32_t>((c * 37 + r * 101) % 256) |
                           (static_cast<std::uint32_t>((c * 13) % 256) << 8) |
                           (static_cast<std::uint32_t>((r * 7 + 3) % 256) << 16));
}

/// The set of colours in the control area.
inline std::set<std::uint32_t> Colours(const TMathImage& s) {
  std::set<std::uint32_t> out;
  for (int r = 0; r < s.Height(); ++r)
    for (int c = 0; c < s.Width(); ++c) out.insert(s.Pixel(c, r));
  return out;
}

/// True when red, green and blue of a 0x00BBGGRR colour are equal.
inline bool IsGrey(std::uint32_t c) {
  return (c & 0xFF) == ((c >> 8) & 0xFF) && (c & 0xFF) == ((c >> 16) & 0xFF) && c <= 0xFFFFFF;
}

/// Expects `action` to throw exactly an E whose message is `message`.
template <class E, class F>
void ExpectFailure(F action, const char* message) {
  try {
    action();
    ADD_FAILURE() << "no failure, expected: " << message;
  } catch (const E& e) {
    EXPECT_STREQ(e.what(), message);
  }
}

}  // namespace faldoran::test
