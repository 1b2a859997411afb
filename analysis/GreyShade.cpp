/*
 * Converts margins to grey levels and pixel colours back to percentages of Dmax.
 */
#include "GreyShade.h"

#include <cmath>

#include "Real.h"

namespace faldoran {

int ShadeLevel(double margin, double dmax) {
  // Half of dmax gives 127.5, rounded to the even 128, hence level 127; DmaxPercent reads that
  // back as about 50.2.
  return 255 - static_cast<int>(std::lrint(static_cast<Real>(margin) / dmax * 255.0L));
}

int GreyLevel(std::uint32_t colour) {
  const auto c = static_cast<std::int32_t>(colour);
  const std::int32_t b = c / 65536;
  const std::int32_t rest = c - b * 65536;
  const std::int32_t g = rest / 256;
  const std::int32_t r = rest - g * 256;
  return (r + g + b) % 3 == 0 ? b : -1;
}

std::optional<double> DmaxPercent(int greyLevel) {
  if (greyLevel == -1 || greyLevel == 255) return std::nullopt;
  return static_cast<double>((255 - greyLevel) * 100.0L / 255);
}

}  // namespace faldoran
