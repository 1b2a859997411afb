// Units of typed values: every unit's size in SI, the split of a value
// from its unit, and names that are no unit.
#include <gtest/gtest.h>

#include "Units.h"

namespace faldoran {
namespace {

TEST(Units, EveryUnitInSi) {
  const struct {
    const char* name;
    UnitDimension dimension;
    long double si;  // of one unit
  } cases[] = {
      {"Pa", UnitDimension::Stress, 1},
      {"kPa", UnitDimension::Stress, 1e3L},
      {"MPa", UnitDimension::Stress, 1e6L},
      {"GPa", UnitDimension::Stress, 1e9L},
      {"bar", UnitDimension::Stress, 1e5L},
      {"psi", UnitDimension::Stress, 6894.757293168361336723L},
      {"ksi", UnitDimension::Stress, 6894757.293168361336723L},
      {"m", UnitDimension::Length, 1},
      {"km", UnitDimension::Length, 1e3L},
      {"ft", UnitDimension::Length, 0.3048L},
      {"Pa/m", UnitDimension::StressGradient, 1},
      {"kPa/m", UnitDimension::StressGradient, 1e3L},
      {"MPa/m", UnitDimension::StressGradient, 1e6L},
      {"MPa/km", UnitDimension::StressGradient, 1e3L},
      {"psi/ft", UnitDimension::StressGradient, 22620.594793859453204L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<Unit> u = FindUnit(c.name);
    ASSERT_TRUE(u);
    EXPECT_EQ(u->dimension, c.dimension);
    long double size = u->factor;
    for (int i = 0; i < u->powerOfTen; ++i) size *= 10;
    EXPECT_NEAR(static_cast<double>(size / c.si), 1.0, 1e-15);
  }
  // The usual gradients: 1 psi/ft is 22.62 MPa/km, a hydrostatic 0.433 psi/ft is 9.79 kPa/m.
  EXPECT_NEAR(static_cast<double>(FindUnit("psi/ft")->factor / 1000), 22.6206, 1e-4);
}

TEST(Units, SplitsTheNumberFromItsUnitAndRefusesOtherNames) {
  const struct {
    const char* text;
    const char* number;
    const char* unit;
  } cases[] = {
      {"45 MPa", "45", "MPa"},     {"6500psi", "6500", "psi"}, {"1.1 psi/ft", "1.1", "psi/ft"},
      {"22.6 MPa/km", "22.6", "MPa/km"}, {"3 km", "3", "km"}, {"11000 ft", "11000", "ft"},
      {"1e3bar", "1e3", "bar"},    {"-2.5e-1 kPa/m", "-2.5e-1", "kPa/m"}, {"30", "30", ""},
  };
  for (const auto& c : cases) {
    const ValueText v = SplitValueUnit(c.text);
    EXPECT_EQ(v.number, c.number) << c.text;
    EXPECT_EQ(v.unit, c.unit) << c.text;
    if (*c.unit) EXPECT_TRUE(FindUnit(v.unit)) << c.text;
  }
  for (const char* name : {"mpa", "PSI", "Psi/ft", "feet", "MPa/ft", "bars", "kPa/km", "", " MPa"})
    EXPECT_FALSE(FindUnit(name)) << name;
  EXPECT_EQ(UnitList(UnitDimension::Length), "m, km, ft");
}

}  // namespace
}  // namespace faldoran
