#include "ParamFields.h"

#include "DecimalText.h"
#include "Units.h"

namespace faldoran {

namespace {

struct UnitSuffix {
  std::string_view text;
  ParamQuantity quantity;
  int powerOfTen;  // the suffix's unit in SI units
};

// The first of each quantity is its SI unit.
constexpr UnitSuffix kSuffixes[] = {
    {"Pa", ParamQuantity::Pressure, 0},     {"kPa", ParamQuantity::Pressure, 3},
    {"MPa", ParamQuantity::Pressure, 6},    {"GPa", ParamQuantity::Pressure, 9},
    {"m", ParamQuantity::Length, 0},        {"km", ParamQuantity::Length, 3},
    {"kg/m3", ParamQuantity::Density, 0},   {"g/cm3", ParamQuantity::Density, 3},
    {"kg/m³", ParamQuantity::Density, 0},   {"g/cm³", ParamQuantity::Density, 3},
};

bool IsNumberChar(char c) { return (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E'; }

}  // namespace

const ParamField* FindParamField(std::string_view name) {
  for (const ParamField& f : kParamFields)
    if (name == f.name) return &f;
  return nullptr;
}

std::string_view SiUnit(ParamQuantity quantity) {
  for (const UnitSuffix& s : kSuffixes)
    if (s.quantity == quantity) return s.text;
  return {};
}

std::string UnitSuffixList(ParamQuantity quantity) {
  std::string list;
  for (const UnitSuffix& s : kSuffixes) {
    if (s.quantity != quantity || s.text.find("³") != std::string_view::npos) continue;
    if (!list.empty()) list += ", ";
    list += s.text;
  }
  return list;
}

ParsedParamValue ParseParamValue(const ParamField& field, std::string_view text) {
  // The number is the leading run of number characters; an "e" that starts
  // no exponent cannot occur in a suffix, as no suffix begins with "e".
  std::size_t end = 0;
  while (end < text.size() && IsNumberChar(text[end])) ++end;
  const std::string_view number = text.substr(0, end);
  std::string_view suffix = text.substr(end);
  while (!suffix.empty() && suffix.front() == ' ') suffix.remove_prefix(1);

  int power = 0;
  if (!suffix.empty()) {
    const UnitSuffix* unit = nullptr;
    for (const UnitSuffix& s : kSuffixes)
      if (s.text == suffix) unit = &s;
    // The field's other units (Units.h): psi and bar for a cohesion, ft for
    // the depth, a vertical stress gradient for the density (the gradient
    // over the analysis' g, 9.8 m/s2).
    const std::optional<Unit> other = unit ? std::nullopt : FindUnit(suffix);
    const std::optional<UnitDimension> dimension =
        field.quantity == ParamQuantity::Pressure  ? std::optional(UnitDimension::Stress)
        : field.quantity == ParamQuantity::Length  ? std::optional(UnitDimension::Length)
        : field.quantity == ParamQuantity::Density ? std::optional(UnitDimension::StressGradient)
                                                   : std::nullopt;
    if (other && other->dimension == dimension) {
      const std::optional<Real> scaled = ParseDecimalRealTimesPowerOfTen(number, other->powerOfTen);
      if (!scaled)
        return {std::nullopt, "valor numérico no válido para " + std::string(field.name) + ": \"" + std::string(text) + "\""};
      Real value = ScaledByFactor(*scaled, *other);
      if (other->dimension == UnitDimension::StressGradient) value /= DefaultAnalysisParameters().Gravity;
      return {value, {}};
    }
    if (unit == nullptr && !other)
      return {std::nullopt, "valor numérico no válido para " + std::string(field.name) + ": \"" + std::string(text) + "\""};
    if (other || unit->quantity != field.quantity) {
      std::string accepted = UnitSuffixList(field.quantity);
      if (dimension) {
        for (const std::string_view extra : {"bar", "psi", "ksi", "ft", "kPa/m", "MPa/km", "psi/ft"})
          if (const auto u = FindUnit(extra); u && u->dimension == *dimension) accepted += ", " + std::string(extra);
      }
      return {std::nullopt, "unidad no válida para " + std::string(field.name) + ": \"" + std::string(suffix) + "\" (" +
                                (accepted.empty() ? std::string("es un número sin unidad") : "unidades: " + accepted) +
                                ")"};
    }
    power = unit->powerOfTen;
  }
  const std::optional<Real> value = ParseDecimalRealTimesPowerOfTen(number, power);
  if (!value) return {std::nullopt, "valor numérico no válido para " + std::string(field.name) + ": \"" + std::string(text) + "\""};
  return {value, {}};
}

}  // namespace faldoran
