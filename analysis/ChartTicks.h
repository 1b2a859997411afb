#pragma once
// Tick values of chart axes that count things (planes, samples): whole
// numbers only, so that an axis of 38 planes is marked 0, 10, 20, 30 and
// never 9.5 or 28.5.

#include <vector>

namespace faldoran {

/// The ticks of a count axis running from 0 to `top` (a count; below 1 it
/// is taken as 1): 0 and the multiples of the step up to `top`, the step
/// being the smallest of 1, 2, 5, 10, 20, 50, ... that gives at most
/// `maxIntervals` intervals (below 1 it is taken as 1). The last tick is
/// `top` itself only when `top` is a multiple of the step.
std::vector<long> CountTicks(long top, int maxIntervals = 4);

}  // namespace faldoran
