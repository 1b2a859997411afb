#include "GeneralNumberText.h"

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

constexpr U128 Pow10(int k) {
  return k <= 19 ? U128(kPow10[k]) : U128(kPow10[19]) * kPow10[k - 19];
}

char* WriteSlow(char* out, double value) {
  const auto r = std::to_chars(out, out + kGeneral17Room, value, std::chars_format::general, 17);
  return r.ptr;
}

// The fast range: normal values of binary exponent E = -19 to 52 (about
// 1.9e-6 up to 2^53), where 17 digits of m 2^(E-52) need at most 10^22
// times a 53-bit mantissa m, under 2^128.
constexpr int kLowestExponent = -19;
constexpr int kHighestExponent = 52;
constexpr int kExponents = kHighestExponent - kLowestExponent + 1;

// The decimal exponent of the first digit of m 2^(E-52), 2^52 <= m < 2^53:
// floor(E log10 2) for every m below Threshold[E], one more from it on.
struct DecimalExponent {
  int low;
  std::uint64_t threshold;  // above every mantissa when the exponent is always `low`
};

constexpr std::array<DecimalExponent, kExponents> kDecimalExponents = [] {
  std::array<DecimalExponent, kExponents> table{};
  for (int E = kLowestExponent; E <= kHighestExponent; ++E) {
    const int low = (E * 78913) >> 18;  // floor(E log10 2) over this range
    // The least m with m 2^(E-52) >= 10^(low+1): ceil(10^(low+1) 2^(52-E)),
    // as the ratio of two integers.
    const int up = low + 1;
    U128 numerator = up >= 0 ? Pow10(up) : 1;
    U128 denominator = up >= 0 ? 1 : Pow10(-up);
    if (52 - E >= 0) {
      numerator <<= (52 - E);
    } else {
      denominator <<= (E - 52);
    }
    const U128 least = (numerator + denominator - 1) / denominator;
    const U128 limit = U128(1) << 53;
    table[static_cast<std::size_t>(E - kLowestExponent)] = {
        low, least >= limit ? ~std::uint64_t{0} : static_cast<std::uint64_t>(least)};
  }
  return table;
}();

// m 2^e 10^k rounded to an integer, halves to even. Requires 0 <= k <= 22
// and -127 <= e <= 4.
std::uint64_t Scaled(std::uint64_t m, int e, int k) {
  const U128 p = U128(m) * Pow10(k);
  if (e >= 0) return static_cast<std::uint64_t>(p << e);
  const int s = -e;
  const U128 q = p >> s;
  const U128 rest = p - (q << s);
  const U128 half = U128(1) << (s - 1);
  return static_cast<std::uint64_t>(q) + ((rest > half || (rest == half && (q & 1) != 0)) ? 1 : 0);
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

// The count of digits of the 17-digit text once its trailing zeros are
// dropped (at least 1): the last byte that is not '0', found in the text's
// last two words of eight bytes.
int SignificantDigits(const char* text) {
  static_assert(std::endian::native == std::endian::little, "the bytes of a word are read in memory order");
  constexpr std::uint64_t kZeros = 0x3030303030303030ULL;  // "00000000"
  std::uint64_t word = 0;
  for (const int start : {9, 1}) {
    std::memcpy(&word, text + start, 8);
    word ^= kZeros;
    if (word != 0) {
      const int highest = (63 - std::countl_zero(word)) / 8;  // little-endian: the last such byte
      return start + highest + 1;
    }
  }
  return 1;
}

}  // namespace

char* WriteGeneral17(char* out, double value) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  const bool negative = (bits >> 63) != 0;
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((1ULL << 52) - 1);
  if (biased == 0 && fraction == 0) {
    if (negative) *out++ = '-';
    *out++ = '0';
    return out;
  }
  const int E = biased - 1023;  // 2^E <= |value| < 2^(E+1)
  if (biased == 0 || biased == 0x7FF || E < kLowestExponent || E > kHighestExponent) return WriteSlow(out, value);
  const std::uint64_t m = (1ULL << 52) | fraction;
  const DecimalExponent& d = kDecimalExponents[static_cast<std::size_t>(E - kLowestExponent)];
  int x = d.low + (m >= d.threshold ? 1 : 0);  // 10^x <= |value| < 10^(x+1)
  const int k = 16 - x;
  if (k < 0 || k > 22) return WriteSlow(out, value);
  std::uint64_t digits = Scaled(m, E - 52, k);
  if (digits == kPow10[17]) {  // rounded up to the next power of ten
    digits = kPow10[16];
    ++x;
  }

  // 17 digits and room after them: the copies below move fixed lengths
  // (whole registers) and the text's end is counted, not copied.
  char text[32];
  WriteDigits17(text, digits);
  std::memset(text + 17, '0', sizeof text - 17);
  const int significant = SignificantDigits(text);

  char* p = out;
  if (negative) *p++ = '-';
  if (x < -4 || x >= 17) {
    *p++ = text[0];
    if (significant > 1) {
      *p++ = '.';
      std::memcpy(p, text + 1, 16);
      p += significant - 1;
    }
    *p++ = 'e';
    *p++ = x < 0 ? '-' : '+';
    const int a = x < 0 ? -x : x;
    if (a >= 100) *p++ = static_cast<char>('0' + a / 100);
    *p++ = static_cast<char>('0' + a / 10 % 10);
    *p++ = static_cast<char>('0' + a % 10);
  } else if (x >= 0) {
    std::memcpy(p, text, 17);
    p += x + 1;
    if (significant > x + 1) {
      *p++ = '.';
      std::memcpy(p, text + x + 1, 16);
      p += significant - (x + 1);
    }
  } else {
    // 0.000ddd: the zeros, then the digits.
    std::memcpy(p, "0.000000", 8);
    p += 1 - x;
    std::memcpy(p, text, 17);
    p += significant;
  }
  return p;
}

void AppendGeneral17(std::string& out, double value) {
  char buffer[kGeneral17Room];
  out.append(buffer, WriteGeneral17(buffer, value));
}

}  // namespace faldoran
