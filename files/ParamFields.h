#pragma once
// The nine user parameters of the analysis by name: the one table that the
// parameter file (its line order), the command line (--set Name=value and
// its unit suffixes) and the help texts share.
//
// Units inside the state are SI: cohesions in Pa, depth in m, density in
// kg/m3; frictions, pore-fluid factors (Pf / sigma_v) and R have none.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "AnalysisState.h"

namespace faldoran {

/// What a parameter measures, for its unit suffixes.
enum class ParamQuantity {
  None,      ///< a plain number: friction, pore-fluid factor, R
  Pressure,  ///< Pa: Pa, kPa, MPa, GPa
  Length,    ///< m: m, km
  Density,   ///< kg/m3: kg/m3, g/cm3
};

/// One user parameter: its field name (used on the command line), the state
/// field, what it measures and the name windows show for it.
struct ParamField {
  const char* name;
  Real AnalysisParameters::*field;
  ParamQuantity quantity;
  /// The name as the parameter dialog says it (its group's words joined to
  /// its label), in Spanish and without a unit; shown through the
  /// translation of messages (files/MessageTexts.cpp lists it).
  const char* displayName;
};

/// The nine parameters in the parameter file's line order (lines 1 to 9).
inline constexpr std::array<ParamField, 9> kParamFields = {{
    {"FrictionRock", &AnalysisParameters::FrictionRock, ParamQuantity::None, "Coeficiente de fricción de la roca intacta"},
    {"Friction2", &AnalysisParameters::Friction2, ParamQuantity::None, "Coeficiente de fricción de las fracturas"},
    {"Density", &AnalysisParameters::Density, ParamQuantity::Density, "Densidad"},
    {"PPF1", &AnalysisParameters::PPF1, ParamQuantity::None, "Factor de presión de fluido en poro de la roca intacta"},
    {"PPF2", &AnalysisParameters::PPF2, ParamQuantity::None, "Factor de presión de fluido en poro de las fracturas"},
    {"Depth", &AnalysisParameters::Depth, ParamQuantity::Length, "Profundidad"},
    {"Cohesion1", &AnalysisParameters::Cohesion1, ParamQuantity::Pressure, "Cohesión de la roca intacta"},
    {"Cohesion2", &AnalysisParameters::Cohesion2, ParamQuantity::Pressure, "Cohesión de las fracturas"},
    {"ShapeFactorR", &AnalysisParameters::ShapeFactorR, ParamQuantity::None, "Factor de forma del elipsoide de esfuerzos"},
}};

/// The state's fields stored in the parameter file, in the file's order.
inline constexpr std::array<Real AnalysisParameters::*, 9> kParamFileFields = [] {
  std::array<Real AnalysisParameters::*, 9> fields{};
  for (std::size_t i = 0; i < fields.size(); ++i) fields[i] = kParamFields[i].field;
  return fields;
}();

/// The parameter called `name` (exact, case-sensitive), or null.
const ParamField* FindParamField(std::string_view name);

/// The SI unit of a quantity ("Pa", "m", "kg/m3"; "" for none).
std::string_view SiUnit(ParamQuantity quantity);

/// The unit suffixes a quantity accepts, comma-separated ("" for none).
std::string UnitSuffixList(ParamQuantity quantity);

/// A parameter value read from text: the value in SI units, or a Spanish
/// reason why the text was refused.
struct ParsedParamValue {
  std::optional<Real> value;
  std::string error;
};

/// Reads a value for `field`: a decimal number (as ParseDecimalReal, "."
/// always the decimal point) optionally followed by blanks and a unit
/// suffix of the field's quantity: Pa, kPa, MPa, GPa for cohesions; m, km
/// for depth; kg/m3 (or kg/m³), g/cm3 (or g/cm³) for density. A bare number
/// is in SI units. Every suffix is a power of ten, which is added to the
/// number's decimal exponent before the one conversion, so the result is
/// the decimal value in SI units rounded once to the nearest long double
/// (ties to even): "0.1MPa" gives exactly 100000, like "100000".
ParsedParamValue ParseParamValue(const ParamField& field, std::string_view text);

}  // namespace faldoran
