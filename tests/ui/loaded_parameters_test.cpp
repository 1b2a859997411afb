// What a loaded parameter set becomes: the controls' positions and values
// and the state once their handlers have written back what they show.
#include <gtest/gtest.h>

#include <limits>

#include "LoadedParameters.h"

namespace faldoran::test {
namespace {

// The defaults with the nine file fields as given (file order).
AnalysisState Read(Real frictionRock, Real friction2, Real density, Real ppf1, Real ppf2,
                   Real depth, Real cohesion1, Real cohesion2, Real r) {
  AnalysisState s;
  DefaultAnalysisState(s);
  s.FrictionRock = frictionRock;
  s.Friction2 = friction2;
  s.Density = density;
  s.PPF1 = ppf1;
  s.PPF2 = ppf2;
  s.Depth = depth;
  s.Cohesion1 = cohesion1;
  s.Cohesion2 = cohesion2;
  s.ShapeFactorR = r;
  s.Cosines = {0.5L, 0.5L, 0.5L};
  return s;
}

// The file the program saves at start-up, as read.
AnalysisState DefaultFileRead() {
  return Read(0.6L, 0.6L, 2650, 0.4L, 0.4L, 10000, 40e6L, 0.0001L, 0.5L);
}

struct Case {
  const char* what;
  AnalysisState read;
  int regimeCode;
  ParameterControls controls;  ///< what the controls show
  // The state's fields afterwards.
  Real depth, density, cohesion1, cohesion2;
  Vector3 axis;
};

constexpr Real kNaN = std::numeric_limits<Real>::quiet_NaN();

TEST(LoadedParameters, TurnsAReadSetIntoControlsAndState) {
  const Case cases[] = {
      {"the default file", DefaultFileRead(), 1, {6, 4, 5, 6, 4, 0, 10, 2650, 40, 0},
       10000, 2650, 40e6L, 0.0001L, {1, 0, 0}},
      {"depth 12500 m becomes 12 km and 12000 m",
       Read(0.6L, 0.6L, 2650, 0.4L, 0.4L, 12500, 40e6L, 0.0001L, 0.5L), 1,
       {6, 4, 5, 6, 4, 0, 12, 2650, 40, 0}, 12000, 2650, 40e6L, 0.0001L, {1, 0, 0}},
      {"a fracture cohesion of 0 Pa is what the box makes of 0 MPa",
       Read(0.6L, 0.6L, 2650, 0.4L, 0.4L, 10000, 40e6L, 0, 0.5L), 1,
       {6, 4, 5, 6, 4, 0, 10, 2650, 40, 0}, 10000, 2650, 40e6L, 0.0001L, {1, 0, 0}},
      {"15.29 MPa is computed as the 15 MPa the box shows",
       Read(0.6L, 0.6L, 2650, 0.4L, 0.4L, 10000, 15.29e6L, 0.0001L, 0.5L), 1,
       {6, 4, 5, 6, 4, 0, 10, 2650, 15, 0}, 10000, 2650, 15e6L, 0.0001L, {1, 0, 0}},
      {"regime 4 is Inverso", DefaultFileRead(), 4, {6, 4, 5, 6, 4, 2, 10, 2650, 40, 0}, 10000,
       2650, 40e6L, 0.0001L, {0, 0, 1}},
      {"regime 5 is Inverso", DefaultFileRead(), 5, {6, 4, 5, 6, 4, 2, 10, 2650, 40, 0}, 10000, 2650,
       40e6L, 0.0001L, {0, 0, 1}},
      {"regime 2 is Lateral", DefaultFileRead(), 2, {6, 4, 5, 6, 4, 1, 10, 2650, 40, 0}, 10000, 2650,
       40e6L, 0.0001L, {0, 1, 0}},
      {"regime 0: none selected", DefaultFileRead(), 0, {6, 4, 5, 6, 4, -1, 10, 2650, 40, 0}, 10000,
       2650, 40e6L, 0.0001L, {1, 0, 0}},
      {"negative regime: none selected", DefaultFileRead(), -7, {6, 4, 5, 6, 4, -1, 10, 2650, 40, 0},
       10000, 2650, 40e6L, 0.0001L, {1, 0, 0}},
      {"halves to even and clamps",
       Read(0.25L, 0.35L, 2650.5L, 1.7L, -0.2L, 30500, 200.5e6L, 7.6e6L, 0.25L), 3,
       {2, 10, 8, 4, 0, 2, 30, 2650, 200, 8}, 30000, 2650, 200e6L, 8e6L + 0.0001L,
       {0, 0, 1}},
      {"far beyond every range",
       Read(1e4000L, 1e4000L, 1e4000L, 1e4000L, 1e4000L, 1e4000L, 1e4000L, 1e4000L, 1e4000L),
       2147483647, {10, 10, 0, 10, 10, 2, 30, 30000, 200, 200}, 30000, 30000, 200e6L,
       200e6L + 0.0001L, {0, 0, 1}},
      {"NaN reads as 0",
       Read(kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN), 1,
       {0, 0, 10, 0, 0, 0, 0, 0, 0, 0}, 0, 0, 0, 0.0001L, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const LoadedParameterSet out = LoadedParameters(c.read, c.regimeCode);
    const ParameterControls& k = out.controls;
    const ParameterControls& e = c.controls;
    EXPECT_EQ(k.frictionRock, e.frictionRock);
    EXPECT_EQ(k.ppf1, e.ppf1);
    EXPECT_EQ(k.shapeFactorR, e.shapeFactorR);
    EXPECT_EQ(k.friction2, e.friction2);
    EXPECT_EQ(k.ppf2, e.ppf2);
    EXPECT_EQ(k.regimeIndex, e.regimeIndex);
    EXPECT_EQ(k.depthKm, e.depthKm);
    EXPECT_EQ(k.density, e.density);
    EXPECT_EQ(k.cohesion1MPa, e.cohesion1MPa);
    EXPECT_EQ(k.cohesion2MPa, e.cohesion2MPa);
    EXPECT_EQ(out.state.Depth, c.depth);
    EXPECT_EQ(out.state.Density, c.density);
    EXPECT_EQ(out.state.Cohesion1, c.cohesion1);
    EXPECT_EQ(out.state.Cohesion2, c.cohesion2);
    EXPECT_EQ(out.state.VerticalAxis, c.axis);
    EXPECT_EQ(out.state.Cosines, (Vector3{0, 0, 0}));
    // The track bars run no handler: their fields keep the values read
    // inside 0..1 (and NaN); a value beyond takes the end its bar shows.
    const auto same = [](Real a, Real b) { return a == b || (a != a && b != b); };
    const auto bar = [](Real v) { return v > 1 ? Real(1) : v < 0 ? Real(0) : v; };
    EXPECT_TRUE(same(out.state.FrictionRock, bar(c.read.FrictionRock)));
    EXPECT_TRUE(same(out.state.PPF1, bar(c.read.PPF1)));
    EXPECT_TRUE(same(out.state.Friction2, bar(c.read.Friction2)));
    EXPECT_TRUE(same(out.state.PPF2, bar(c.read.PPF2)));
    EXPECT_TRUE(same(out.state.ShapeFactorR, bar(c.read.ShapeFactorR)));
  }
}

// The values read outside their control's range are listed with what they
// became, in the file's order; a rounding inside the range is not.
TEST(LoadedParameters, ListsTheValuesOutsideTheirRange) {
  struct Listed {
    const char* name;
    Real read, loaded;
  };
  const struct {
    const char* what;
    AnalysisParameters read;
    std::vector<Listed> clamped;
  } cases[] = {
      {"the default file", DefaultFileRead(), {}},
      {"roundings inside the ranges", Read(0.25L, 0.35L, 2650.5L, 1, 0, 12500, 15.29e6L, 7.6e6L, 0.25L), {}},
      {"the ends of the ranges", Read(1, 0, 30000, 0, 1, 30000, 200e6L, 200e6L + 0.0001L, 1), {}},
      {"fracture friction -7", Read(0.6L, -7, 2650, 0.4L, 0.4L, 10000, 40e6L, 0.0001L, 0.5L),
       {{"Friction2", -7, 0}}},
      {"just beyond each end",
       Read(1.0000001L, -1e-30L, 30000.4L, 0.6L, 0.4L, 30400, -1, 200.4e6L, -0.01L),
       {{"FrictionRock", 1.0000001L, 1},
        {"Friction2", -1e-30L, 0},
        {"Density", 30000.4L, 30000},
        {"Depth", 30400, 30000},
        {"Cohesion1", -1, 0},
        {"Cohesion2", 200.4e6L, 200e6L + 0.0001L},
        {"ShapeFactorR", -0.01L, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const LoadedParameterSet out = LoadedParameters(c.read, 1);
    ASSERT_EQ(out.clamped.size(), c.clamped.size());
    for (std::size_t i = 0; i < c.clamped.size(); ++i) {
      EXPECT_STREQ(out.clamped[i].field->name, c.clamped[i].name);
      EXPECT_EQ(out.clamped[i].read, c.clamped[i].read);
      EXPECT_EQ(out.clamped[i].loaded, c.clamped[i].loaded);
      EXPECT_EQ(out.state.*(out.clamped[i].field->field), c.clamped[i].loaded);
    }
  }
}

}  // namespace
}  // namespace faldoran::test
