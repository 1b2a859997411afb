#pragma once
// Exact decimal digits of a long double, computed with integer arithmetic
// from its binary mantissa and exponent: no printf, no locale, no rounding
// mode. The parameter file writer and the picture captions round from these.

#include <cstdint>
#include <string>

#include "Real.h"

namespace faldoran {

/// A decimal digit string: |value| = d0.d1d2... x 10^exponent, where d0 is
/// the first non-zero digit (exponent 0 and no non-zero digit for zero).
struct DecimalDigits {
  bool negative = false;  ///< the sign bit of the value (set for -0 too)
  std::string digits;     ///< '0'..'9'; may be empty (the value rounded to zero)
  int exponent = 0;       ///< decimal exponent of digits[0]
};

/// The first `count` (>= 1) significant digits of a finite value, exact and
/// truncated toward zero; shorter expansions are padded with '0'. Zero gives
/// `count` zeros and exponent 0. Works for denormals (exponent down to -4951)
/// and the largest values (exponent up to 4932). Non-finite values are a
/// precondition failure (std::domain_error).
DecimalDigits ExactLeadingDigits(Real value, int count);

/// The first `count` (>= 1) significant digits of mantissa x 2^binaryExponent,
/// exact and truncated, with `negative` false. The loop that finds the
/// decimal exponent always ends: a zero mantissa, an exponent outside
/// -16600..16600 (no finite long double lies there) or an estimate that
/// does not settle within a few steps throws std::domain_error.
DecimalDigits DigitsOfBinary(std::uint64_t mantissa, int binaryExponent, int count);

/// |value| rounded half up (halves away from zero) to `count` (>= 0)
/// significant digits, decided on the exact binary value. A carry out of the
/// first digit gives "1" followed by zeros and raises the exponent by one
/// (9.996 to 3 digits: "100", exponent 1). count 0 rounds at the unit just
/// above the first digit: the result is either no digit (the value rounds to
/// zero) or "1" with exponent + 1. Zero gives `count` zeros.
DecimalDigits RoundedDigits(Real value, int count);

}  // namespace faldoran
