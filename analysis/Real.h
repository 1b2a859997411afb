#pragma once
// The extended type every analysis value and intermediate is computed in.
// The results must agree bit for bit with the 80-bit x87 format (64-bit
// mantissa); a platform whose long double is anything else fails the build
// rather than drifting silently to double.

#include <limits>

namespace faldoran {

using Real = long double;

static_assert(std::numeric_limits<Real>::digits == 64,
              "Faldoran needs the 80-bit extended type (64-bit mantissa) as long double");

}  // namespace faldoran
