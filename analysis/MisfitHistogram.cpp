/*
 * Bins misfit angles and prepares the ticks of both axes. A first pass checks the values and finds
 * the largest, which fixes the axis top and the number of bins; the counting pass relies on those
 * checks for its indices.
 */
#include "MisfitHistogram.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "ChartTicks.h"

namespace faldoran {

MisfitHistogram MisfitHistogramOf(const std::vector<double>& misfits, double binWidth) {
  // Written so that NaN fails: only a width that divides 180 passes.
  const double bins180 = 180 / binWidth;
  if (!(binWidth > 0 && bins180 >= 1 && std::abs(bins180 - std::round(bins180)) < 1e-9))
    throw std::invalid_argument("misfit histogram: the bin width must divide 180 degrees");
  double largest = 0;
  for (const double m : misfits) {
    if (!(m >= 0 && m <= 180)) throw std::invalid_argument("misfit histogram: a misfit outside 0 to 180 degrees");
    largest = std::max(largest, m);
  }
  MisfitHistogram h;
  h.binWidth = binWidth;
  // A largest misfit of 95 gives ceil(3.17) * 30 = 120; an empty list gives 90.
  h.top = std::clamp(std::ceil(largest / 30) * 30, 90.0, 180.0);
  const auto bins = static_cast<std::size_t>(std::max(1.0, std::round(h.top / binWidth)));
  h.counts.assign(bins, 0);
  for (const double m : misfits) {
    // A misfit equal to the top would index one past the end: 90 in bins of 10 gives 9, capped to
    // bin 8.
    const auto k = std::min(bins - 1, static_cast<std::size_t>(std::floor(m / binWidth)));
    ++h.counts[k];
  }
  h.largest = *std::max_element(h.counts.begin(), h.counts.end());
  for (double a = 0; a <= h.top + 1e-9; a += 30) h.angleTicks.push_back(a);
  h.countTicks = CountTicks(h.largest, 4);
  // The axis reaches a whole tick at or above the largest count.
  if (h.countTicks.size() >= 2 && h.countTicks.back() < h.largest)
    h.countTicks.push_back(h.countTicks.back() + (h.countTicks[1] - h.countTicks[0]));
  return h;
}

}  // namespace faldoran
