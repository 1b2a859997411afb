// The ticks of count axes: whole numbers at steps of 1, 2 or 5 times a
// power of ten, from 0 up to the count.
#include <gtest/gtest.h>

#include "ChartTicks.h"

namespace faldoran {
namespace {

TEST(CountTicks, WholeNumbersAtOneTwoOrFiveTimesAPowerOfTen) {
  struct Case {
    long top;
    int maxIntervals;
    std::vector<long> ticks;
  };
  const Case cases[] = {
      {38, 4, {0, 10, 20, 30}},         // not 9.5, 19, 28.5, 38
      {40, 4, {0, 10, 20, 30, 40}},     // the count itself when it falls on a step
      {4, 4, {0, 1, 2, 3, 4}},
      {3, 4, {0, 1, 2, 3}},             // fewer planes than intervals: every count
      {1, 4, {0, 1}},
      {9, 4, {0, 2, 4, 6, 8}},          // four whole intervals, 9 left unmarked
      {8, 4, {0, 2, 4, 6, 8}},
      {199, 4, {0, 50, 100, 150}},
      {200, 4, {0, 50, 100, 150, 200}},
      {12345, 4, {0, 5000, 10000}},
      {100, 10, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
      {0, 4, {0, 1}},                   // an empty set is drawn as one
      {-3, 4, {0, 1}},
      {10, 0, {0, 10}},                 // at least one interval
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "top " << c.top << ", at most " << c.maxIntervals << " intervals");
    EXPECT_EQ(CountTicks(c.top, c.maxIntervals), c.ticks);
  }
}

}  // namespace
}  // namespace faldoran
