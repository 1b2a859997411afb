// The parameter table and values with unit suffixes: each suffix scales the
// decimal before its one rounding, so a value with a unit is exactly the
// same long double as the bare SI number.
#include <gtest/gtest.h>

#include <string>

#include "DecimalText.h"
#include "ParamFields.h"
#include "ParamFile.h"

namespace faldoran {
namespace {

TEST(ParamFields, NameTheNineFieldsInTheFileOrder) {
  const char* const names[] = {"FrictionRock", "Friction2", "Density",   "PPF1",        "PPF2",
                               "Depth",        "Cohesion1", "Cohesion2", "ShapeFactorR"};
  for (std::size_t i = 0; i < kParamFields.size(); ++i) {
    EXPECT_STREQ(kParamFields[i].name, names[i]);
    EXPECT_EQ(kParamFields[i].field, kParamFileFields[i]) << names[i];
    EXPECT_EQ(FindParamField(names[i]), &kParamFields[i]);
  }
  EXPECT_EQ(FindParamField("Gravity"), nullptr);
  EXPECT_EQ(FindParamField("depth"), nullptr);
}

TEST(ParseParamValue, ScalesByTheUnitBeforeTheOneRounding) {
  const struct {
    const char* field;
    const char* text;
    const char* si;  // the same value written bare in SI units
  } cases[] = {
      {"Cohesion1", "30MPa", "30000000"},
      {"Cohesion1", "30 MPa", "30000000"},
      {"Cohesion1", "500kPa", "500000"},
      {"Cohesion1", "0.1MPa", "100000"},
      {"Cohesion1", "0.261327MPa", "261327"},
      {"Cohesion2", "1.5e-3GPa", "1500000"},
      {"Cohesion2", "7Pa", "7"},
      {"Cohesion2", "0.0000000001MPa", "0.0001"},
      {"Depth", "10km", "10000"},
      {"Depth", "0.3km", "300"},
      {"Depth", "12.5e-1km", "1250"},
      {"Depth", "1250m", "1250"},
      {"Density", "2650kg/m3", "2650"},
      {"Density", "2.65g/cm3", "2650"},
      {"Density", "2.7g/cm³", "2700"},
      {"FrictionRock", "0.6", "0.6"},
      {"Cohesion1", "4e7", "4e7"},
      {"Depth", "1e-5000km", "0"},
  };
  for (const auto& c : cases) {
    const ParsedParamValue v = ParseParamValue(*FindParamField(c.field), c.text);
    ASSERT_TRUE(v.value) << c.text << ": " << v.error;
    EXPECT_EQ(*v.value, *ParseDecimalReal(c.si)) << c.text;
  }
  // Scaling after a first rounding would miss: 0.261327 is not exact in binary.
  EXPECT_NE(*ParseDecimalReal("0.261327") * 1000000, 261327);
}

TEST(ParseParamValue, RefusesWrongUnitsAndNumbersWithAReason) {
  const struct {
    const char* field;
    const char* text;
    const char* error;
  } cases[] = {
      {"Depth", "10MPa", "unidad no válida para Depth: \"MPa\" (unidades: m, km, ft)"},
      {"Cohesion1", "30km", "unidad no válida para Cohesion1: \"km\" (unidades: Pa, kPa, MPa, GPa, bar, psi, ksi)"},
      {"Cohesion1", "30ft", "unidad no válida para Cohesion1: \"ft\" (unidades: Pa, kPa, MPa, GPa, bar, psi, ksi)"},
      {"Density", "1psi", "unidad no válida para Density: \"psi\" (unidades: kg/m3, g/cm3, kPa/m, MPa/km, psi/ft)"},
      {"ShapeFactorR", "1bar", "unidad no válida para ShapeFactorR: \"bar\" (es un número sin unidad)"},
      {"Density", "2650kg", "valor numérico no válido para Density: \"2650kg\""},
      {"ShapeFactorR", "0.5m", "unidad no válida para ShapeFactorR: \"m\" (es un número sin unidad)"},
      {"Cohesion1", "30mpa", "valor numérico no válido para Cohesion1: \"30mpa\""},
      {"Cohesion1", "MPa", "valor numérico no válido para Cohesion1: \"MPa\""},
      {"Depth", "1,5km", "valor numérico no válido para Depth: \"1,5km\""},
      {"Depth", "1e99999km", "valor numérico no válido para Depth: \"1e99999km\""},
      {"Depth", "1e4930km", "valor numérico no válido para Depth: \"1e4930km\""},  // fits only without the km
      {"Depth", "", "valor numérico no válido para Depth: \"\""},
  };
  for (const auto& c : cases) {
    const ParsedParamValue v = ParseParamValue(*FindParamField(c.field), c.text);
    EXPECT_FALSE(v.value) << c.text;
    EXPECT_EQ(v.error, c.error);
  }
}

TEST(ParseDecimalRealTimesPowerOfTen, AddsThePowerToTheWrittenExponent) {
  EXPECT_EQ(ParseDecimalRealTimesPowerOfTen("0.1", 6), 100000);
  EXPECT_EQ(ParseDecimalRealTimesPowerOfTen("25e-3", 3), 25);
  EXPECT_EQ(ParseDecimalRealTimesPowerOfTen("-1.5E+2", 3), -150000);
  EXPECT_EQ(ParseDecimalRealTimesPowerOfTen("1e4930", 3), std::nullopt);
  EXPECT_EQ(ParseDecimalRealTimesPowerOfTen("1e4930", 0), ParseDecimalReal("1e4930"));
  EXPECT_EQ(ParseDecimalRealTimesPowerOfTen("1e999999999999999999999", -3), std::nullopt);
  EXPECT_EQ(ParseDecimalRealTimesPowerOfTen("1e-999999999999999999999", 9), 0);
  EXPECT_EQ(ParseDecimalRealTimesPowerOfTen("1,5", 3), std::nullopt);
  EXPECT_EQ(ParseDecimalRealTimesPowerOfTen("0.1", 0), ParseDecimalReal("0.1"));
}

}  // namespace
}  // namespace faldoran

namespace faldoran {
namespace {

// The field units of Units.h beyond the powers of ten: feet for the depth,
// psi and bar for a cohesion, a vertical stress gradient for the density
// (over g = 9.8 m/s2).
TEST(ParseParamValue, TakesFeetPsiBarAndGradients) {
  const struct {
    const char* field;
    const char* text;
    long double si;
  } cases[] = {
      {"Depth", "11000 ft", 3352.8L},
      {"Depth", "3 km", 3000},
      {"Cohesion1", "6500psi", 6500 * 6894.757293168361336723L},
      {"Cohesion1", "400 bar", 40000000},
      {"Cohesion2", "2ksi", 2000 * 6894.757293168361336723L},
      {"Density", "22.6 MPa/km", 22600 / 9.8L},
      {"Density", "1.1 psi/ft", 1.1L * 22620.594793859453204L / 9.8L},
      {"Density", "25 kPa/m", 25000 / 9.8L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const ParsedParamValue v = ParseParamValue(*FindParamField(c.field), c.text);
    ASSERT_TRUE(v.value) << v.error;
    EXPECT_NEAR(static_cast<double>(*v.value / c.si), 1.0, 1e-15);
  }
}

}  // namespace
}  // namespace faldoran
