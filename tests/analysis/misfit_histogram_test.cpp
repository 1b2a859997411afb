#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <stdexcept>

#include "MisfitHistogram.h"

namespace faldoran {
namespace {

long Sum(const std::vector<long>& v) { return std::accumulate(v.begin(), v.end(), 0L); }

TEST(MisfitHistogram, BinsEdgesAndTheAxisTop) {
  struct Case {
    std::vector<double> misfits;
    double width;
    double top;
    std::vector<long> counts;
  };
  const Case cases[] = {
      // A value on an edge counts in the bin above it; the top stays 90.
      {{0, 9.99, 10, 45, 89.9}, 10, 90, {2, 1, 0, 0, 1, 0, 0, 0, 1}},
      // The top edge itself counts in the last bin.
      {{90}, 30, 90, {0, 0, 1}},
      // A misfit above 90 raises the top to the next 30.
      {{5, 91}, 30, 120, {1, 0, 0, 1}},
      {{180, 0}, 20, 180, {1, 0, 0, 0, 0, 0, 0, 0, 1}},
      // No misfit: empty bins up to 90.
      {{}, 15, 90, {0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const MisfitHistogram h = MisfitHistogramOf(c.misfits, c.width);
    EXPECT_EQ(h.top, c.top);
    EXPECT_EQ(h.counts, c.counts);
    EXPECT_EQ(Sum(h.counts), static_cast<long>(c.misfits.size()));
  }
}

TEST(MisfitHistogram, TicksCoverTheLargestBinInWholeCounts) {
  std::vector<double> misfits(37, 3.0);  // 37 in the first bin
  misfits.push_back(50);
  const MisfitHistogram h = MisfitHistogramOf(misfits);
  EXPECT_EQ(h.largest, 37);
  ASSERT_FALSE(h.countTicks.empty());
  EXPECT_EQ(h.countTicks.front(), 0);
  EXPECT_GE(h.countTicks.back(), 37);
  EXPECT_EQ(h.angleTicks, (std::vector<double>{0, 30, 60, 90}));
}

TEST(MisfitHistogram, RefusesWhatNoInversionGives) {
  const double nan = std::nan("");
  for (const double width : {0.0, -10.0, 7.0, nan, 360.0})
    EXPECT_THROW(MisfitHistogramOf({1}, width), std::invalid_argument) << width;
  for (const double misfit : {-1.0, 180.5, nan})
    EXPECT_THROW(MisfitHistogramOf({1, misfit}), std::invalid_argument) << misfit;
}

}  // namespace
}  // namespace faldoran
