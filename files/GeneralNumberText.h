#pragma once
// A double as printf's "%.17g" writes it in the C locale: 17 significant
// digits, correctly rounded (halves to even) from the exact binary value,
// trailing zeros dropped, exponent form below 1e-4 and from 1e17 on. The
// digits of the values the program writes by the hundred thousand (angles
// and margins) are found with 128-bit integer arithmetic; any other value
// goes through std::to_chars, which gives the same text more slowly.

#include <string>

namespace faldoran {

/// Appends the "%.17g" text of `value` (infinities "inf"/"-inf", NaN "nan"
/// or "-nan" as std::to_chars writes them) to `out`.
void AppendGeneral17(std::string& out, double value);

}  // namespace faldoran
