#pragma once
// Quantiles of a sample, as linear interpolation between order statistics
// (Hyndman and Fan's definition 7, the default of R and NumPy): for n
// sorted values x[0..n-1], h = (n - 1) p and
// Q(p) = x[floor h] + (h - floor h) (x[floor h + 1] - x[floor h]).
// Used by the uncertainty runs and the inversion's bootstrap.

#include <vector>

namespace faldoran {

struct Quantiles {
  double p05 = 0;
  double p50 = 0;
  double p95 = 0;
};

/// Q(p) of `values` (sorted here) by definition 7 above; NaN when empty or
/// when a value is NaN.
double Quantile(std::vector<double> values, double p);
Quantiles QuantilesOf(std::vector<double> values);

}  // namespace faldoran
