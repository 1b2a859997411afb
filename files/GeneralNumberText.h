#pragma once
// A double as printf's "%.17g" writes it in the C locale: 17 significant
// digits, correctly rounded (halves to even) from the exact binary value,
// trailing zeros dropped, exponent form below 1e-4 and from 1e17 on. The
// digits of the values the program writes by the hundred thousand (angles
// and margins) are found with 128-bit integer arithmetic (the first digit's
// decimal exponent from a table by binary exponent, one product, fixed-length
// copies); any other value goes through std::to_chars, which gives the same
// text more slowly.

#include <cstddef>
#include <string>

namespace faldoran {

/// Room WriteGeneral17 needs after `out`: it may store past the text's end.
inline constexpr std::size_t kGeneral17Room = 48;

/// Writes the "%.17g" text of `value` (as AppendGeneral17) at `out`, which
/// has kGeneral17Room bytes of room, and returns the text's end.
char* WriteGeneral17(char* out, double value);

/// Appends the "%.17g" text of `value` (infinities "inf"/"-inf", NaN "nan"
/// or "-nan" as std::to_chars writes them) to `out`.
void AppendGeneral17(std::string& out, double value);

}  // namespace faldoran
