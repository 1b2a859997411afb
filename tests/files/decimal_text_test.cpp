// Locale-free number text: the grammar the parameter file accepts, correct
// rounding to long double, the 32-bit regime, and floating-point flags that
// a rejected number must not leave raised for the next fault check; plain
// decimals read by integer arithmetic exactly as strtold reads them.
#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "DecimalText.h"

namespace faldoran {
namespace {

TEST(ParseDecimalReal, AcceptsTheRealGrammarOnly) {
  const struct {
    const char* text;
    std::optional<Real> value;
  } cases[] = {
      {"0.6", 0.6L},
      {"+2650", 2650},
      {"-0.4", -0.4L},
      {"1e-4", 1e-4L},
      {"4E+007", 4e7L},
      {" 6.00000000000000E-0001", std::nullopt},  // blanks are not part of a run
      {"6.00000000000000E-0001", 0.6L},
      {".5", 0.5L},
      {"5.", 5},
      {"0,6", std::nullopt},
      {"1e", std::nullopt},
      {"1e+", std::nullopt},
      {"e5", std::nullopt},
      {"-", std::nullopt},
      {"", std::nullopt},
      {"0x10", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"1e5000", std::nullopt},
      {"-1e5000", std::nullopt},
      {"1e-5000", 0},
      {"1.18973149535723176502e4932", LDBL_MAX},
      {"0.1000000000000000000000000000000000000000000000000000000000001", 0.1L},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseDecimalReal(c.text), c.value) << c.text;
}

// Plain decimals of up to 19 significant digits (read without strtold):
// the very long double strtold gives, over every digit count and point
// position, halfway cases and carries into the next power of two included.
TEST(ParseDecimalReal, PlainDecimalsAsStrtoldRoundsThem) {
  std::mt19937_64 random(41);
  std::vector<std::string> texts = {"0.05", "-0.0", "000123.4500", "18446744073709551615", "9999999999999999999",
                                    "1.000000000000000000", "0.999999999999999999", "9223372036854775808.5",
                                    "0.000000000000000001", "359.9", "-90", "+12.5"};
  for (int n = 0; n < 200000; ++n) {
    const int digits = 1 + static_cast<int>(random() % 19);
    std::string t = random() % 4 == 0 ? "-" : "";
    std::string d;
    for (int k = 0; k < digits; ++k) d += static_cast<char>('0' + random() % 10);
    const int point = static_cast<int>(random() % (digits + 1));
    t += d.substr(0, static_cast<std::size_t>(point)) + "." + d.substr(static_cast<std::size_t>(point));
    texts.push_back(t);
  }
  for (const std::string& t : texts) {
    std::feclearexcept(FE_ALL_EXCEPT);
    const std::optional<Real> v = ParseDecimalReal(t);
    ASSERT_FALSE(std::fetestexcept(FE_ALL_EXCEPT)) << t;
    ASSERT_TRUE(v.has_value()) << t;
    const Real expected = std::strtold(t.c_str(), nullptr);
    ASSERT_EQ(std::memcmp(&*v, &expected, 10), 0) << t;  // the same bits, the sign of zero too
  }
  std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(ParseDecimalReal, LeavesTheFloatingPointFlagsAsFound) {
  for (const char* text : {"1e5000", "1e-5000", "0.6"}) {
    std::feclearexcept(FE_ALL_EXCEPT);
    (void)ParseDecimalReal(text);
    EXPECT_FALSE(std::fetestexcept(FE_OVERFLOW | FE_UNDERFLOW | FE_INVALID | FE_INEXACT)) << text;
  }
  std::feraiseexcept(FE_DIVBYZERO);
  (void)ParseDecimalReal("1e5000");
  EXPECT_TRUE(std::fetestexcept(FE_DIVBYZERO));
  std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(ParseDecimalInt32, AcceptsSignedIntegersThatFit) {
  const struct {
    const char* text;
    std::optional<int> value;
  } cases[] = {
      {"1", 1},          {"+3", 3},           {"-3", -3},           {"007", 7},
      {"2147483647", INT_MAX},                {"-2147483648", INT_MIN},
      {"2147483648", std::nullopt},           {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt}, {"1.0", std::nullopt},
      {"", std::nullopt}, {"+", std::nullopt}, {"1 ", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseDecimalInt32(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace faldoran
