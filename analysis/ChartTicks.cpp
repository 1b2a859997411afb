/*
 * Chooses a round step for a count axis by trying ever larger candidates, then lists its multiples
 * from 0.
 */
#include "ChartTicks.h"

#include <algorithm>

namespace faldoran {

std::vector<long> CountTicks(long top, int maxIntervals) {
  top = std::max(top, 1L);
  const long intervals = std::max(maxIntervals, 1);
  long step = 1;
  for (long decade = 1;; decade *= 10) {
    const long candidates[] = {decade, 2 * decade, 5 * decade};
    const long* fit = std::find_if(std::begin(candidates), std::end(candidates),
                                   [&](long s) { return top / s <= intervals; });
    // For top = 38 and 4 intervals, the quotients 38, 19 and 7 fail, then 38 / 10 = 3 fits and the
    // step is 10.
    if (fit != std::end(candidates)) {
      step = *fit;
      break;
    }
  }
  std::vector<long> ticks;
  for (long t = 0; t <= top; t += step) ticks.push_back(t);
  return ticks;
}

}  // namespace faldoran
