// Plane attitudes in every notation: one table of planes written each way,
// the quadrant strings as field geologists write them, and the strings
// that must be refused.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "PlaneNotation.h"

namespace faldoran {
namespace {

TEST(PlaneNotation, EachPlaneInEveryNotation) {
  const struct {
    double dd, dip, strike, trend, plunge;
    const char* quadrant;
  } rows[] = {
      {120, 45, 30, 300, 45, "N30E/45SE"},
      {300, 45, 210, 120, 45, "N30E/45NW"},
      {0, 30, 270, 180, 60, "N90E/30N"},       // east-west strike
      {90, 90, 0, 270, 0, "N0E/90E"},          // vertical: horizontal pole
      {180, 0, 90, 0, 90, "N90E/0S"},          // horizontal: vertical pole
      {359.5, 10, 269.5, 179.5, 80, "N89.5E/10NW"},
      {225, 60, 135, 45, 30, "N45W/60SW"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.quadrant);
    const PlaneAttitude p = PlaneFromDipDirection(r.dd, r.dip);
    EXPECT_DOUBLE_EQ(StrikeOf(p), r.strike);
    const PlaneAttitude fromStrike = PlaneFromStrike(r.strike, r.dip);
    EXPECT_DOUBLE_EQ(fromStrike.dipDirection, r.dd);
    const LineAttitude pole = PoleOf(p);
    EXPECT_DOUBLE_EQ(pole.trend, r.trend);
    EXPECT_DOUBLE_EQ(pole.plunge, r.plunge);
    const PlaneAttitude fromPole = PlaneFromPole(r.trend, r.plunge);
    EXPECT_DOUBLE_EQ(fromPole.dipDirection, r.dd);
    EXPECT_DOUBLE_EQ(fromPole.dip, r.dip);
    EXPECT_EQ(QuadrantText(p), r.quadrant);
    const PlaneAttitude fromQuadrant = ParseQuadrantPlane(r.quadrant);
    EXPECT_NEAR(fromQuadrant.dipDirection, r.dd, 1e-12);
    EXPECT_DOUBLE_EQ(fromQuadrant.dip, r.dip);
    // The pole vector points to the pole's trend and plunge.
    const Vector3 v = PoleVector(p);
    const double rad = M_PI / 180;
    EXPECT_NEAR(static_cast<double>(v[0]), std::cos(r.trend * rad) * std::cos(r.plunge * rad), 1e-15);
    EXPECT_NEAR(static_cast<double>(v[1]), std::sin(r.trend * rad) * std::cos(r.plunge * rad), 1e-15);
    EXPECT_NEAR(static_cast<double>(v[2]), std::sin(r.plunge * rad), 1e-15);
  }
}

TEST(PlaneNotation, QuadrantStringsAsWrittenInTheField) {
  const struct {
    const char* text;
    double dd, dip;
  } rows[] = {
      {"N30E/45NW", 300, 45}, {"N30E 45NW", 300, 45}, {"215/10E", 125, 10},
      {"E10N 20N", 350, 20},  {"045 61S", 135, 61},   {"n30e/45nw", 300, 45},
      {"S45W/30NW", 315, 30}, {"W/45N", 0, 45},       {"360/45E", 90, 45},
      {"E10S/5S", 190, 5},    {"W10S 80N", 350, 80},  {"N30W/50NE", 60, 50},
      {"S20E/70 W", 250, 70}, {"N0E/90", 90, 90},     {"N90E/0", 180, 0},
      {"189 47W", 279, 47},   {"037 77E", 127, 77},   {"090 80N", 0, 80},
      // A quadrant takes the dip direction on its edge; one letter a side.
      {"N0E/45NE", 90, 45},   {"N80E 45N", 350, 45},  {"N10E 45N", 280, 45},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.text);
    const PlaneAttitude p = ParseQuadrantPlane(r.text);
    EXPECT_NEAR(p.dipDirection, r.dd, 1e-12);
    EXPECT_EQ(p.dip, r.dip);
  }
  EXPECT_NEAR(ParseStrike("S30E"), 150, 1e-12);
  EXPECT_NEAR(ParseStrike("S30W"), 210, 1e-12);
  EXPECT_NEAR(ParseStrike("W10N"), 280, 1e-12);
  EXPECT_EQ(ParseStrike("360"), 0);
  // Azimuths beyond a turn only when asked, modulo 360.
  EXPECT_THROW(ParseStrike("370"), EAzimuthRange);
  EXPECT_EQ(ParseStrike("370", true), 10);
  EXPECT_EQ(ParseStrike("-90", true), 270);
  EXPECT_NEAR(ParseQuadrantPlane("N30E/45NW").dipDirection, PlaneFromQuadrant("390", "45NW", true).dipDirection, 1e-12);
}

TEST(PlaneNotation, RefusesWhatIsNoAttitude) {
  const struct {
    const char* text;
    const char* reason;
  } rows[] = {
      {"N30E/45", "falta el cuadrante del buzamiento"},
      {"N0E/45N", "no indica el lado del rumbo"},   // letters along the strike
      // A quadrant that neither dip direction falls in (134 and 314 here).
      {"N44E/45NE", "no indica el lado del rumbo"},
      {"N44E 45SW", "no indica el lado del rumbo"},
      {"N46E/45NE", "no indica el lado del rumbo"},
      {"N100E/45S", "fuera de rango (0 a 90)"},
      {"N30E/95SE", "buzamiento fuera de rango (0 a 90)"},
      {"N30E/-5SE", "buzamiento fuera de rango (0 a 90)"},
      {"361/45N", "rumbo fuera de rango (0 a 360)"},
      {"X30E/45S", "rumbo no válido"},
      {"N30E/45Q", "cuadrante del buzamiento desconocido"},
      {"N30E", "falta el buzamiento"},
      {"N30/45S", "rumbo en cuadrantes no válido"},
  };
  for (const auto& r : rows) {
    try {
      ParseQuadrantPlane(r.text);
      ADD_FAILURE() << r.text << " was read";
    } catch (const EPlaneNotation& e) {
      EXPECT_NE(std::string(e.what()).find(r.reason), std::string::npos) << r.text << ": " << e.what();
    }
  }
  EXPECT_THROW(PlaneFromDipDirection(NAN, 10), EPlaneNotation);
  EXPECT_THROW(PlaneFromDipDirection(10, NAN), EPlaneNotation);
  EXPECT_THROW(PlaneFromDipDirection(10, 90.5), EPlaneNotation);
  EXPECT_THROW(PlaneFromStrike(INFINITY, 10), EPlaneNotation);
  EXPECT_THROW(PlaneFromPole(10, -1), EPlaneNotation);
  EXPECT_EQ(PlaneFromDipDirection(360, 20).dipDirection, 0);
  EXPECT_EQ(PlaneFromDipDirection(-90, 20).dipDirection, 270);
}

TEST(PlaneNotation, Words) {
  for (PlaneNotation n : {PlaneNotation::DipDirection, PlaneNotation::RightHandRule,
                          PlaneNotation::Quadrant, PlaneNotation::Pole})
    EXPECT_EQ(NotationOfWord(NotationWord(n)), n);
  EXPECT_FALSE(NotationOfWord("DD"));
}

}  // namespace
}  // namespace faldoran
