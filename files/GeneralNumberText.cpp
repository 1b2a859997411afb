#include "GeneralNumberText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace faldoran {

namespace {

using U128 = unsigned __int128;

constexpr std::uint64_t kPow10[] = {1ULL,
                                    10ULL,
                                    100ULL,
                                    1000ULL,
                                    10000ULL,
                                    100000ULL,
                                    1000000ULL,
                                    10000000ULL,
                                    100000000ULL,
                                    1000000000ULL,
                                    10000000000ULL,
                                    100000000000ULL,
                                    1000000000000ULL,
                                    10000000000000ULL,
                                    100000000000000ULL,
                                    1000000000000000ULL,
                                    10000000000000000ULL,
                                    100000000000000000ULL,
                                    1000000000000000000ULL,
                                    10000000000000000000ULL};

U128 Pow10(int k) {
  return k <= 19 ? U128(kPow10[k]) : U128(kPow10[19]) * kPow10[k - 19];
}

void AppendSlow(std::string& out, double value) {
  char buffer[64];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
  out.append(buffer, r.ptr);
}

// m * 2^e * 10^k scaled to an integer, rounded halves to even, with the
// truncated value beside it. Requires 0 <= k <= 22 and -127 <= e <= 4.
void Scaled(std::uint64_t m, int e, int k, std::uint64_t& rounded, std::uint64_t& truncated) {
  const U128 p = U128(m) * Pow10(k);
  if (e >= 0) {
    rounded = truncated = static_cast<std::uint64_t>(p << e);
    return;
  }
  const int s = -e;
  const U128 q = p >> s;
  const U128 rest = p - (q << s);
  const U128 half = U128(1) << (s - 1);
  truncated = static_cast<std::uint64_t>(q);
  rounded = truncated + ((rest > half || (rest == half && (q & 1) != 0)) ? 1 : 0);
}

// "00" to "99", for two digits at a time.
constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
    pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// The 17 decimal digits of `digits` (< 10^17), leading zeros included:
// two at a time, on 32-bit halves.
void WriteDigits17(char* text, std::uint64_t digits) {
  auto low = static_cast<std::uint32_t>(digits % 100000000u);   // text[9..16]
  auto high = static_cast<std::uint32_t>(digits / 100000000u);  // text[0..8], under 10^9
  for (int i = 15; i >= 9; i -= 2) {
    std::memcpy(text + i, &kDigitPairs[2 * (low % 100)], 2);
    low /= 100;
  }
  for (int i = 7; i >= 1; i -= 2) {
    std::memcpy(text + i, &kDigitPairs[2 * (high % 100)], 2);
    high /= 100;
  }
  text[0] = static_cast<char>('0' + high);
}

}  // namespace

void AppendGeneral17(std::string& out, double value) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  const bool negative = (bits >> 63) != 0;
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((1ULL << 52) - 1);
  if (biased == 0 && fraction == 0) {
    out += negative ? "-0" : "0";
    return;
  }
  // Normal values from 2^-19 (about 1.9e-6) below 2^53: there 17 digits of
  // m 2^e need at most 10^22 times a 53-bit mantissa, under 2^128.
  const int e = biased - 1075;
  if (biased == 0 || biased == 0x7FF || e + 52 < -19 || e + 52 >= 53) {
    AppendSlow(out, value);
    return;
  }
  const std::uint64_t m = (1ULL << 52) | fraction;
  // The decimal exponent X of the first digit: 10^X <= |value| < 10^(X+1).
  int x = ((e + 52) * 78913) >> 18;  // floor((e + 52) log10 2), the estimate
  std::uint64_t digits = 0;
  for (;;) {
    const int k = 16 - x;
    if (k < 0 || k > 22) {
      AppendSlow(out, value);
      return;
    }
    std::uint64_t truncated = 0;
    Scaled(m, e, k, digits, truncated);
    if (truncated >= kPow10[17]) {
      ++x;
    } else if (truncated < kPow10[16]) {
      --x;
    } else {
      break;
    }
  }
  if (digits == kPow10[17]) {  // rounded up to the next power of ten
    digits = kPow10[16];
    ++x;
  }

  char text[17];
  WriteDigits17(text, digits);
  int last = 16;  // trailing zeros are dropped
  while (last > 0 && text[last] == '0') --last;

  // The text is put together here and appended once.
  char buffer[32];
  char* p = buffer;
  if (negative) *p++ = '-';
  if (x < -4 || x >= 17) {
    *p++ = text[0];
    if (last > 0) {
      *p++ = '.';
      p = std::copy(text + 1, text + last + 1, p);
    }
    *p++ = 'e';
    *p++ = x < 0 ? '-' : '+';
    const int a = x < 0 ? -x : x;
    if (a >= 100) *p++ = static_cast<char>('0' + a / 100);
    *p++ = static_cast<char>('0' + a / 10 % 10);
    *p++ = static_cast<char>('0' + a % 10);
  } else if (x >= 0) {
    p = std::copy(text, text + x + 1, p);
    if (last > x) {
      *p++ = '.';
      p = std::copy(text + x + 1, text + last + 1, p);
    }
  } else {
    *p++ = '0';
    *p++ = '.';
    p = std::fill_n(p, -x - 1, '0');
    p = std::copy(text, text + last + 1, p);
  }
  out.append(buffer, static_cast<std::size_t>(p - buffer));
}

}  // namespace faldoran
