/*
 * Limits a value before scaling and rounding it, relying on the default rounding mode for halves
 * to even: 2.5 gives 2.
 */
#include "ControlRounding.h"

#include <cmath>

namespace faldoran {

namespace {
constexpr Real kLimit = 1e9L;
}

int RoundScaled(Real value, Real scale) {
  if (std::isnan(value)) return 0;
  const Real bound = kLimit / scale;
  if (value >= bound) return static_cast<int>(kLimit);
  if (value <= -bound) return -static_cast<int>(kLimit);
  return static_cast<int>(std::nearbyint(value * scale));
}

}  // namespace faldoran
