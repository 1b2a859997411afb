#pragma once
// The histogram of a stress inversion's misfit angles (degrees, 0 to 180:
// the angle between each fault's measured slip and the shear traction the
// fitted stress resolves on it): its bins and the ticks of both axes, so
// that the window and its export only paint them. No Qt.

#include <vector>

namespace faldoran {

struct MisfitHistogram {
  double binWidth = 10;      ///< (degrees)
  double top = 90;           ///< (degrees) the right end of the last bin
  std::vector<long> counts;  ///< bin k holds [k w, (k + 1) w); the last one also its right end
  std::vector<double> angleTicks;  ///< (degrees) 0 to top
  std::vector<long> countTicks;    ///< 0 to at least the largest count (CountTicks)
  long largest = 0;                ///< the largest count
};

/// The histogram of `misfits` in bins of `binWidth` degrees (above 0 and
/// dividing 180 into a whole number of bins, else std::invalid_argument):
/// the bins run from 0 to the smallest multiple of 30 degrees at least the
/// largest misfit, 90 at least and 180 at most. A value outside 0 to 180, or
/// not finite, throws std::invalid_argument (a misfit is never such).
MisfitHistogram MisfitHistogramOf(const std::vector<double>& misfits, double binWidth = 10);

}  // namespace faldoran
