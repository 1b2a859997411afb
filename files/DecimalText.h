#pragma once
// Decimal numbers as text, independent of the user's locale: "." is always
// the decimal point. Used by the parameter file and the command line.

#include <optional>
#include <string_view>

#include "Real.h"

namespace faldoran {

/// Reads a real written as: optional "+" or "-", decimal digits, optionally
/// "." followed by decimal digits, optionally "E" or "e" with an optional
/// sign and at least one digit. At least one digit must stand before the
/// exponent; ".5" and "5." are accepted. The value is correctly rounded to
/// the nearest long double. Returns nothing for any other text (blanks,
/// a decimal comma, hexadecimal, "inf", "nan") and for a value beyond the
/// range of long double. A value too small for it reads as 0 or a denormal.
/// The floating-point status flags are left as they were.
std::optional<Real> ParseDecimalReal(std::string_view text);

/// The value of `text` (the same grammar as ParseDecimalReal) times
/// 10^power, rounded once: the power is added to the text's decimal
/// exponent before the conversion, so "0.1" with power 6 gives exactly
/// 100000. Nothing for text outside the grammar or a result beyond the range.
std::optional<Real> ParseDecimalRealTimesPowerOfTen(std::string_view text, int power);

/// Reads an optional sign and decimal digits fitting a 32-bit signed integer.
std::optional<int> ParseDecimalInt32(std::string_view text);

}  // namespace faldoran
