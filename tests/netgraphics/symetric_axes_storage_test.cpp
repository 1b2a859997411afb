// The storage of the sweep's marks: freed storage is reused by the next
// marks, except under AddressSanitizer, where a mark used after it was freed
// must be reported.
#include <gtest/gtest.h>

#include <memory>

#include "SymetricAxes.h"

namespace faldoran {
namespace {

std::unique_ptr<TSymetricAxes> NewMark(double value) {
  return std::make_unique<TSymetricAxes>(1, 45, 45, value, Pixel, EqualArea, 0);
}

TEST(SymetricAxesStorage, FreedStorageIsReusedOnlyWithoutAddressSanitizer) {
  auto first = NewMark(1);
  const void* firstStorage = first.get();
  first.reset();
  const auto second = NewMark(2);
  EXPECT_EQ(second.get() == firstStorage, TSymetricAxes::RecyclesStorage());
  EXPECT_EQ(second->Value, 2.0);
}

#if defined(__SANITIZE_ADDRESS__)
TEST(SymetricAxesStorageDeathTest, AddressSanitizerReportsAFreedMarkInUse) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_FALSE(TSymetricAxes::RecyclesStorage());
  EXPECT_DEATH(
      {
        auto* mark = new TSymetricAxes(1, 45, 45, 3, Pixel, EqualArea, 0);
        delete mark;
        volatile double value = mark->Value;  // deliberately after the delete
        (void)value;
      },
      "heap-use-after-free");
}
#endif

}  // namespace
}  // namespace faldoran
