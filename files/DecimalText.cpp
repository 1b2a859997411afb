#include "DecimalText.h"

#include <locale.h>

#include <cerrno>
#include <cfenv>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace faldoran {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The "C" locale, made once, for strtold_l: the conversion must not follow
// the user's decimal separator.
locale_t CLocale() {
  static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return loc;
}

bool MatchesRealGrammar(std::string_view t) {
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < t.size() && IsDigit(t[i])) { ++i; ++digits; }
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && IsDigit(t[i])) { ++i; ++digits; }
  }
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t expDigits = 0;
    while (i < t.size() && IsDigit(t[i])) { ++i; ++expDigits; }
    if (expDigits == 0) return false;
  }
  return i == t.size();
}

using U128 = unsigned __int128;

int BitLength(U128 v) {
  const auto high = static_cast<std::uint64_t>(v >> 64);
  return high != 0 ? 128 - std::countl_zero(high) : 64 - std::countl_zero(static_cast<std::uint64_t>(v));
}

// The value of a plain decimal (no exponent) of at most 19 significant
// digits, at most 18 of them after the point, as strtold rounds it (to
// nearest, halves to even), found with integer arithmetic only, so that no
// floating-point flag is touched; none for any other text. The measured
// data are such numbers by the hundred thousand. `t` matches the grammar.
std::optional<Real> PlainDecimal(std::string_view t) {
  std::size_t i = 0;
  bool negative = false;
  if (t[i] == '+' || t[i] == '-') negative = t[i++] == '-';
  std::uint64_t m = 0;
  int significant = 0;
  int decimals = 0;
  bool point = false;
  for (; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '.') {
      point = true;
      continue;
    }
    if (!IsDigit(c)) return std::nullopt;  // an exponent
    if (point) ++decimals;
    if (m == 0 && c == '0') continue;  // leading zeros
    if (++significant > 19) return std::nullopt;
    m = m * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (decimals > 18) return std::nullopt;
  Real v = 0;
  if (m != 0 && decimals == 0) {
    v = static_cast<Real>(m);  // exact: a long double holds 64 bits
  } else if (m != 0) {
    std::uint64_t ten = 1;
    for (int k = 0; k < decimals; ++k) ten *= 10;
    // m / 10^d with at least 67 bits of quotient: 64 for the mantissa, the
    // rest and the remainder for the rounding.
    const int shift = 127 - BitLength(m);
    const U128 n = U128(m) << shift;
    const U128 q = n / ten;
    const bool remainder = n % ten != 0;
    int drop = BitLength(q) - 64;
    U128 mantissa = q >> drop;
    const U128 rest = q - (mantissa << drop);
    const U128 half = U128(1) << (drop - 1);
    if (rest > half || (rest == half && (remainder || (mantissa & 1) != 0))) ++mantissa;
    if (mantissa >> 64 != 0) {  // rounded up to the next power of two
      mantissa >>= 1;
      ++drop;
    }
    v = std::ldexp(static_cast<Real>(static_cast<std::uint64_t>(mantissa)), drop - shift);  // exact
  }
  return negative ? -v : v;
}

}  // namespace

std::optional<Real> ParseDecimalReal(std::string_view text) {
  if (!MatchesRealGrammar(text)) return std::nullopt;
  if (const std::optional<Real> plain = PlainDecimal(text)) return plain;
  const std::string copy(text);
  // The conversion raises the overflow flag for a value beyond the range;
  // that is reported by the result, so the caller's flags are left as found.
  std::fexcept_t flags;
  std::fegetexceptflag(&flags, FE_ALL_EXCEPT);
  errno = 0;
  char* end = nullptr;
  const Real v = strtold_l(copy.c_str(), &end, CLocale());
  std::fesetexceptflag(&flags, FE_ALL_EXCEPT);
  if (end != copy.c_str() + copy.size()) return std::nullopt;
  if (!std::isfinite(v)) return std::nullopt;
  if (errno == ERANGE && std::fabs(v) == std::numeric_limits<Real>::infinity()) return std::nullopt;
  if (errno == ERANGE && std::fabs(v) >= std::numeric_limits<Real>::max()) return std::nullopt;
  return v;
}

std::optional<Real> ParseDecimalRealTimesPowerOfTen(std::string_view text, int power) {
  if (!MatchesRealGrammar(text)) return std::nullopt;
  if (power == 0) return ParseDecimalReal(text);
  const std::size_t e = text.find_first_of("eE");
  long long exponent = power;
  if (e != std::string_view::npos) {
    // A written exponent far beyond any long double saturates: the sum only
    // has to keep its sign and stay far outside the range.
    std::size_t i = e + 1;
    const bool negative = text[i] == '-';
    if (text[i] == '+' || text[i] == '-') ++i;
    long long written = 0;
    for (; i < text.size(); ++i) written = std::min(written * 10 + (text[i] - '0'), 1000000000LL);
    exponent += negative ? -written : written;
  }
  std::string scaled(text.substr(0, e));
  scaled += 'e';
  scaled += std::to_string(exponent);
  return ParseDecimalReal(scaled);
}

std::optional<int> ParseDecimalInt32(std::string_view t) {
  std::size_t i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
  if (i == t.size()) return std::nullopt;
  long long v = 0;
  for (; i < t.size(); ++i) {
    if (!IsDigit(t[i])) return std::nullopt;
    v = v * 10 + (t[i] - '0');
    if (v > 2147483648LL) return std::nullopt;
  }
  if (negative) v = -v;
  if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min()) return std::nullopt;
  return static_cast<int>(v);
}

}  // namespace faldoran
