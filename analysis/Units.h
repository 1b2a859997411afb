#pragma once
// Units of the values a user types: stresses, lengths and stress
// gradients, each converted to SI (Pa, m, Pa/m). No Qt.
//
//   stress:   Pa, kPa, MPa, GPa, bar, psi, ksi
//   length:   m, km, ft (the international foot, 0.3048 m exactly)
//   gradient: Pa/m, kPa/m, MPa/m, MPa/km, bar/km, psi/ft
//
// A unit is written after the number, with or without blanks between
// ("45 MPa", "6500psi", "1.1 psi/ft"), in the case shown. A unit that is a
// power of ten of the SI unit scales the written number before its one
// rounding to the 80-bit value (so "0.1MPa" is exactly 100000); psi, ksi,
// ft and the gradients of them multiply that value by their exact factor
// in 80-bit arithmetic (1 psi = 4.4482216152605 N / 0.00064516 m²).

#include <optional>
#include <string>
#include <string_view>

#include "Real.h"

namespace faldoran {

/// What a unit measures.
enum class UnitDimension { Stress, Length, StressGradient };

/// A unit: what it measures, and its size in the SI unit as a power of
/// ten times a factor (1 for the power-of-ten units).
struct Unit {
  std::string_view name;
  UnitDimension dimension;
  int powerOfTen;
  Real factor;
};

/// The unit of a name, as listed above; nothing for any other.
std::optional<Unit> FindUnit(std::string_view name);

/// A typed value split into its number and its unit: the number is the
/// leading run of a decimal's characters (sign, digits, ".", an exponent),
/// the unit what follows it after any blanks (empty: none written).
struct ValueText {
  std::string_view number;
  std::string_view unit;
};
ValueText SplitValueUnit(std::string_view text);

/// The units of a dimension, as a message lists them ("Pa, kPa, MPa, GPa,
/// bar, psi, ksi").
std::string UnitList(UnitDimension dimension);

/// The SI value of `number` (already read, in `unit`): number x 10^power is
/// the caller's (read exactly), times the factor here.
inline Real ScaledByFactor(Real numberTimesPowerOfTen, const Unit& unit) {
  return unit.factor == 1 ? numberTimesPowerOfTen : numberTimesPowerOfTen * unit.factor;
}

}  // namespace faldoran
