// Exact decimal digits of long doubles: the base of the file writer's and
// the captions' rounding, so it must be exact at the extremes of the range
// and round halves up on the binary value, not on a printed approximation.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <stdexcept>

#include "DecimalDigits.h"

namespace faldoran {
namespace {

struct DigitsCase {
  Real value;
  int count;
  const char* digits;
  int exponent;
  bool negative;
};

// The digit loop ends on any input: what no finite value can give is refused.
TEST(DigitsOfBinary, EndsOnEveryInput) {
  const DecimalDigits three = DigitsOfBinary(3, -1, 2);  // 1.5
  EXPECT_EQ(three.digits, "15");
  EXPECT_EQ(three.exponent, 0);
  const DecimalDigits top = DigitsOfBinary(UINT64_MAX, 16384 - 64, 3);  // LDBL_MAX
  EXPECT_EQ(top.digits, "118");
  EXPECT_EQ(top.exponent, 4932);
  EXPECT_THROW(DigitsOfBinary(0, 0, 3), std::domain_error);
  EXPECT_THROW(DigitsOfBinary(0, -16000, 3), std::domain_error);
  EXPECT_THROW(DigitsOfBinary(1ULL << 63, 1 << 30, 3), std::domain_error);
  EXPECT_THROW(DigitsOfBinary(1ULL << 63, -(1 << 30), 3), std::domain_error);
  EXPECT_THROW(DigitsOfBinary(1, 0, 0), std::domain_error);
}

TEST(ExactLeadingDigits, GivesTheBinaryValuesDigitsTruncated) {
  const DigitsCase cases[] = {
      {0.6L, 25, "6000000000000000000216840", -1, false},  // 0.6L lies just above 0.6
      {0.005L, 20, "49999999999999999998", -3, false},      // 0.005L lies just below
      {1, 5, "10000", 0, false},
      {-2650, 6, "265000", 3, true},
      {18446744073709551616.0L, 22, "1844674407370955161600", 19, false},  // 2^64, padded
      {LDBL_MAX, 19, "1189731495357231765", 4932, false},
      {std::numeric_limits<Real>::denorm_min(), 18, "364519953188247460", -4951, false},
      {0, 3, "000", 0, false},
      {-0.0L, 2, "00", 0, true},
  };
  for (const auto& c : cases) {
    const DecimalDigits d = ExactLeadingDigits(c.value, c.count);
    EXPECT_EQ(d.digits, c.digits) << static_cast<double>(c.value);
    EXPECT_EQ(d.exponent, c.exponent) << static_cast<double>(c.value);
    EXPECT_EQ(d.negative, c.negative) << static_cast<double>(c.value);
  }
}

TEST(RoundedDigits, RoundsHalvesAwayFromZeroAndCarries) {
  const DigitsCase cases[] = {
      {2.5L, 1, "3", 0, false},
      {-2.5L, 1, "3", 0, true},
      {0.125L, 2, "13", -1, false},
      {0.124L, 2, "12", -1, false},
      {9.9996L, 4, "1000", 1, false},
      {999999999999999.5L, 15, "100000000000000", 15, false},
      {0.5L, 0, "1", 0, false},     // count 0: rounds at the next power of ten
      {0.4L, 0, "", -1, false},     // ... or to nothing
      {0.005L, 1, "5", -3, false},  // 4.99...e-3 rounds up to 5e-3
  };
  for (const auto& c : cases) {
    const DecimalDigits d = RoundedDigits(c.value, c.count);
    EXPECT_EQ(d.digits, c.digits) << static_cast<double>(c.value) << " to " << c.count;
    EXPECT_EQ(d.exponent, c.exponent) << static_cast<double>(c.value);
    EXPECT_EQ(d.negative, c.negative) << static_cast<double>(c.value);
  }
}

TEST(ExactLeadingDigits, RefusesNonFiniteValues) {
  EXPECT_THROW(ExactLeadingDigits(std::numeric_limits<Real>::infinity(), 3), std::domain_error);
  EXPECT_THROW(RoundedDigits(std::numeric_limits<Real>::quiet_NaN(), 3), std::domain_error);
}

// glibc prints long doubles exactly; 61 printed digits decide the first 25
// unless 36 digits in a row are nines, which random values never give.
// Mostly magnitudes from 1e-30 to 1e30, some from the whole range.
TEST(ExactLeadingDigits, AgreesWithExactPrintingOnRandomBitPatterns) {
  std::mt19937_64 random(20240601);
  for (int i = 0; i < 12000; ++i) {
    Real value;
    std::uint64_t mantissa = random() | (std::uint64_t{1} << 63);
    std::uint16_t signAndExponent = static_cast<std::uint16_t>(
        i % 8 == 0 ? 1 + random() % 0x7ffe : 16383 - 100 + random() % 200);
    if (i % 80 == 0) {  // denormals too
      mantissa >>= 1 + random() % 63;
      signAndExponent = 0;
    }
    if (random() & 1) signAndExponent |= 0x8000;
    unsigned char bytes[sizeof(Real)] = {};
    std::memcpy(bytes, &mantissa, 8);
    std::memcpy(bytes + 8, &signAndExponent, 2);
    std::memcpy(&value, bytes, sizeof value);
    if (value == 0) continue;

    char printed[128];
    std::snprintf(printed, sizeof printed, "%.60Le", value);
    std::string expected;
    for (const char* p = printed; *p != 'e'; ++p)
      if (*p >= '0' && *p <= '9') expected += *p;
    const int exponent = std::atoi(std::strchr(printed, 'e') + 1);

    const DecimalDigits d = ExactLeadingDigits(value, 25);
    ASSERT_EQ(d.digits, expected.substr(0, 25)) << printed;
    ASSERT_EQ(d.exponent, exponent) << printed;
  }
}

}  // namespace
}  // namespace faldoran
