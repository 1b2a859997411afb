#include "Units.h"

namespace faldoran {

namespace {

// psi: a pound-force (4.4482216152605 N, exactly by definition) on a square
// inch (0.0254 m squared); computed once in 80-bit arithmetic.
const Real kPsi = 4.4482216152605L / (0.0254L * 0.0254L);
constexpr Real kFoot = 0.3048L;


constexpr std::size_t kUnitCount = 15;

const Unit* Units() {
  static const Unit kUnits[kUnitCount] = {
      {"Pa", UnitDimension::Stress, 0, 1},
      {"kPa", UnitDimension::Stress, 3, 1},
      {"MPa", UnitDimension::Stress, 6, 1},
      {"GPa", UnitDimension::Stress, 9, 1},
      {"bar", UnitDimension::Stress, 5, 1},
      {"psi", UnitDimension::Stress, 0, kPsi},
      {"ksi", UnitDimension::Stress, 3, kPsi},
      {"m", UnitDimension::Length, 0, 1},
      {"km", UnitDimension::Length, 3, 1},
      {"ft", UnitDimension::Length, 0, kFoot},
      {"Pa/m", UnitDimension::StressGradient, 0, 1},
      {"kPa/m", UnitDimension::StressGradient, 3, 1},
      {"MPa/m", UnitDimension::StressGradient, 6, 1},
      {"MPa/km", UnitDimension::StressGradient, 3, 1},
      {"psi/ft", UnitDimension::StressGradient, 0, kPsi / kFoot},
  };
  return kUnits;
}

bool IsNumberChar(char c) { return (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E'; }

}  // namespace

std::optional<Unit> FindUnit(std::string_view name) {
  for (std::size_t i = 0; i < kUnitCount; ++i)
    if (Units()[i].name == name) return Units()[i];
  return std::nullopt;
}

ValueText SplitValueUnit(std::string_view text) {
  std::size_t end = 0;
  // An "e" that starts no exponent belongs to no unit here either (none
  // begins with "e"), so the number's run may take it.
  while (end < text.size() && IsNumberChar(text[end])) ++end;
  std::string_view unit = text.substr(end);
  while (!unit.empty() && (unit.front() == ' ' || unit.front() == '\t')) unit.remove_prefix(1);
  while (!unit.empty() && (unit.back() == ' ' || unit.back() == '\t')) unit.remove_suffix(1);
  return {text.substr(0, end), unit};
}

std::string UnitList(UnitDimension dimension) {
  std::string list;
  for (std::size_t i = 0; i < kUnitCount; ++i) {
    if (Units()[i].dimension != dimension) continue;
    if (!list.empty()) list += ", ";
    list += Units()[i].name;
  }
  return list;
}

}  // namespace faldoran
