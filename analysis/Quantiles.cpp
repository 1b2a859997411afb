/*
 * Each quantile sorts its own copy of the sample, so QuantilesOf copies and sorts three times.
 */
#include "Quantiles.h"

#include <algorithm>
#include <cmath>

namespace faldoran {

double Quantile(std::vector<double> values, double p) {
  if (values.empty()) return std::nan("");
  // A NaN would break the strict weak ordering std::sort requires.
  for (double v : values)
    if (std::isnan(v)) return std::nan("");
  std::sort(values.begin(), values.end());
  const double h = static_cast<double>(values.size() - 1) * p;
  const double low = std::floor(h);
  const auto k = static_cast<std::size_t>(low);
  // With five values, p = 0.95 gives h = 3.8, four fifths of the way from values[3] to values[4];
  // p = 1 has no upper neighbour.
  if (k + 1 >= values.size()) return values.back();
  const double a = values[k], b = values[k + 1];
  // Equal neighbours (infinite ones included) give themselves.
  return a == b ? a : a + (h - low) * (b - a);
}

Quantiles QuantilesOf(std::vector<double> values) {
  return {Quantile(values, 0.05), Quantile(values, 0.50), Quantile(values, 0.95)};
}

}  // namespace faldoran
