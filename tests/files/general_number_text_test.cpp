// AppendGeneral17 and WriteGeneral17 against std::to_chars(general, 17),
// the "%.17g" text the poles file has always had: a table of edge values
// (powers of ten and their neighbours, carries, ties, the ends of the fast
// range) and a large seeded sample of random doubles over every magnitude.
#include "GeneralNumberText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <iterator>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace faldoran {
namespace {

std::string Reference(double v) {
  char buffer[64];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 17);
  return std::string(buffer, r.ptr);
}

// Both ways of the fast text: appended to a string, and written into a
// buffer of the room it asks for, filled beforehand with bytes it must not
// leave in the text; they must agree.
std::string Fast(double v) {
  std::string s = "x";  // appends, keeping what is there
  AppendGeneral17(s, v);
  char buffer[kGeneral17Room];
  std::fill(std::begin(buffer), std::end(buffer), '7');
  const char* end = WriteGeneral17(buffer, v);
  const std::string written(static_cast<const char*>(buffer), end);
  EXPECT_EQ(written, s.substr(1)) << std::bit_cast<std::uint64_t>(v);
  return s.substr(1);
}

TEST(GeneralNumberText, KnownTexts) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{0.0, "0"},
               {-0.0, "-0"},
               {1.0, "1"},
               {0.1, "0.10000000000000001"},
               {225.0, "225"},
               {45.278512345, "45.278512345000003"},
               {-2.5, "-2.5"},
               {1e-4, "0.0001"},
               {1e-5, "1.0000000000000001e-05"},
               {1e16, "10000000000000000"},
               {1e17, "1e+17"},
               {123456789012345678.0, "1.2345678901234568e+17"},
               {std::numeric_limits<double>::infinity(), "inf"}};
  for (const auto& c : cases) EXPECT_EQ(Fast(c.value), c.text) << c.text;
}

TEST(GeneralNumberText, EdgeValuesMatchTheReference) {
  std::vector<double> values;
  for (int p = -30; p <= 30; ++p) {
    const double ten = std::pow(10.0, p);
    for (double v : {ten, std::nextafter(ten, 0.0), std::nextafter(ten, 1e300), 9.99999999999999999 * ten,
                     0.5 * ten, 1.5 * ten, 2.5 * ten})
      values.push_back(v);
  }
  for (int b = -80; b <= 80; ++b) {
    const double two = std::ldexp(1.0, b);
    for (double v : {two, std::nextafter(two, 0.0), std::nextafter(two, 1e300), 3 * two, 5 * two}) values.push_back(v);
  }
  // Values with few significant bits, whose 17-digit expansion may end in a tie.
  for (std::uint64_t m = 1; m < 4096; m += 7)
    for (int b = -60; b <= 60; b += 3) values.push_back(std::ldexp(static_cast<double>(m), b));
  values.push_back(std::numeric_limits<double>::min());
  values.push_back(std::numeric_limits<double>::denorm_min());
  values.push_back(std::numeric_limits<double>::max());
  values.push_back(std::numeric_limits<double>::quiet_NaN());
  values.push_back(-std::numeric_limits<double>::infinity());
  for (double v : values) {
    ASSERT_EQ(Fast(v), Reference(v)) << std::bit_cast<std::uint64_t>(v);
    ASSERT_EQ(Fast(-v), Reference(-v)) << std::bit_cast<std::uint64_t>(v);
  }
}

TEST(GeneralNumberText, RandomDoublesMatchTheReference) {
  std::mt19937_64 random(17);
  std::uniform_int_distribution<std::uint64_t> anyBits;
  std::uniform_real_distribution<double> angle(0, 360);
  std::uniform_real_distribution<double> exponent(-8, 18);
  for (int i = 0; i < 300000; ++i) {
    const double bitsValue = std::bit_cast<double>(anyBits(random));
    const double scaled = std::pow(10.0, exponent(random)) * angle(random) / 360;
    const double degrees = angle(random);
    for (double v : {bitsValue, scaled, degrees}) ASSERT_EQ(Fast(v), Reference(v)) << std::bit_cast<std::uint64_t>(v);
  }
}

}  // namespace
}  // namespace faldoran
