// Parameter studies: the grid's values, refused grids, and rows that are
// exactly the single runs of their combinations, whatever the threads.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "DefaultState.h"
#include "ParameterStudy.h"
#include "StressState.h"

namespace faldoran {
namespace {

using test::Defaults;

// The ends are compared exactly, since from + (to - from) in binary arithmetic can miss the
// written end by a rounding. Descending grids and grids with equal ends are accepted too.
TEST(StudyGrid, EndsAreExactlyTheGivenValues) {
  struct Case {
    Real from, to;
    int count;
    Real middle;  // the value at (count - 1) / 2
  } cases[] = {
      {0.1L, 0.7L, 7, 0.4L},
      {0.7L, 0.1L, 3, 0.4L},     // descending
      {0, 30000, 31, 15000},
      {0.3L, 0.3L, 2, 0.3L},     // one value twice
      {1e-7L, 0.9999999L, 1001, 0.5L},
  };
  for (const Case& c : cases) {
    // Depth serves for every row because its valid interval, 0 to 30000, holds all the ends in the
    // table.
    const std::vector<Real> v = GridValues({"Depth", &AnalysisState::Depth, c.from, c.to, c.count});
    ASSERT_EQ(v.size(), static_cast<std::size_t>(c.count));
    EXPECT_EQ(v.front(), c.from);
    EXPECT_EQ(v.back(), c.to);
    // For odd counts size / 2 is the index (count - 1) / 2: 7 values give index 3. For the count
    // of 2 it is index 1 instead of 0, which does no harm as both values are 0.3.
    EXPECT_NEAR(static_cast<double>(v[v.size() / 2]), static_cast<double>(c.middle), 1e-12) << c.count;
    // Every value is the one its written digits name.
    for (const Real x : v) {
      // The text must read back to the identical Real, so printing a grid value loses nothing. If
      // parsing fails, from_chars leaves back at 0, which shows as a mismatch for any x other than
      // 0.
      const std::string text = StudyNumber(x);
      Real back = 0;
      std::from_chars(text.data(), text.data() + text.size(), back);
      EXPECT_EQ(back, x) << text;
    }
  }
  // A decimal step gives the decimals themselves: 0.1 + 0.6 * 3 / 6 is 0.4.
  EXPECT_EQ(GridValues({"PPF2", &AnalysisState::PPF2, 0.1L, 0.7L, 7})[3], 0.4L);
}

// Each message is looked for as a part of the error text, so a row may give only the piece that
// matters. The NaN row leaves out how the value itself is written.
TEST(StudyGrid, RefusesBadGridsNamingParameterAndValue) {
  struct Case {
    VariedParameter varied;
    const char* message;
  } cases[] = {
      {{"Friction2", &AnalysisState::Friction2, -0.1L, 0.5L, 5}, "el valor -0.1 de Friction2 está fuera de su intervalo válido, de 0 a 1"},
      {{"Depth", &AnalysisState::Depth, 0, 30001, 5}, "el valor 30001 de Depth está fuera de su intervalo válido, de 0 a 30000"},
      {{"PPF1", &AnalysisState::PPF1, 0, std::nanl(""), 5}, "de PPF1 está fuera"},
      {{"Cohesion1", &AnalysisState::Cohesion1, 0, 2.5e8L, 5}, "el valor 250000000 de Cohesion1"},
      {{"ShapeFactorR", &AnalysisState::ShapeFactorR, 0, 1, 1}, "entre 2 y 1001, no 1"},
      {{"ShapeFactorR", &AnalysisState::ShapeFactorR, 0, 1, 1002}, "entre 2 y 1001, no 1002"},
      {{"Gravity", &AnalysisState::Gravity, 9, 10, 3}, "\"Gravity\" no se puede variar"},
  };
  for (const Case& c : cases) {
    try {
      GridValues(c.varied);
      ADD_FAILURE() << c.message;
    } catch (const EStudyInput& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  const AnalysisState s = Defaults();
  // This grid is valid by itself, so the refusals below concern the list: an empty one, or one
  // that names the same parameter more than once.
  const VariedParameter r{"ShapeFactorR", &AnalysisState::ShapeFactorR, 0, 1, 3};
  EXPECT_THROW(RunParameterStudy(s, 1.0, {}, nullptr), EStudyInput);
  EXPECT_THROW(RunParameterStudy(s, 1.0, {r, r}, nullptr), EStudyInput);
  EXPECT_THROW(RunParameterStudy(s, 1.0, {r, r, r}, nullptr), EStudyInput);
}

// The planes along the three principal axes and two oblique ones.
StudyPlanes SomePlanes(bool fixedStress) {
  StudyPlanes planes;
  // The oblique poles are of unit length like the others: 0.36 + 0.64 = 1.
  planes.poles = {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, {0.6L, 0, 0.8L}, {0, 0.8L, 0.6L}};
  if (fixedStress) planes.fixedStress = StressFromMagnitudes(60, 50, 30, 20, 0);
  return planes;
}

// Each row is checked against an independent single run of the same combination, once with a fixed
// stress for the planes and once without. The two-thread study must then match the one-thread
// study row by row, order included.
TEST(ParameterStudy, RowsAreTheSingleRunsOfTheirCombinations) {
  for (const bool fixedStress : {false, true}) {
    AnalysisState base = Defaults(Regime::Lateral);
    const StudyPlanes planes = SomePlanes(fixedStress);
    const std::vector<VariedParameter> varied = {{"Friction2", &AnalysisState::Friction2, 0.2L, 0.8L, 4},
                                                 {"Cohesion2", &AnalysisState::Cohesion2, 0, 10e6L, 3}};
    RunControl one;
    one.threads = 1;
    RunControl two;
    two.threads = 2;
    const std::vector<StudyRow> rows = RunParameterStudy(base, 1.0, varied, &planes, one);
    const std::vector<StudyRow> again = RunParameterStudy(base, 1.0, varied, &planes, two);
    ASSERT_EQ(rows.size(), 12u);
    ASSERT_EQ(again.size(), 12u);
    long planesSeen = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // The first parameter outside, the second inside.
      AnalysisState single = base;
      // The 4 x 3 grid has the second parameter changing fastest. Row 7 has 7 / 3 = 2 and 7 % 3 =
      // 1, so friction 0.6 and cohesion 5e6. The exact comparison below works because the grid
      // yields the same decimals as these literals.
      single.Friction2 = std::array<Real, 4>{0.2L, 0.4L, 0.6L, 0.8L}[i / 3];
      single.Cohesion2 = std::array<Real, 3>{0, 5e6L, 10e6L}[i % 3];
      ASSERT_EQ(rows[i].values, (std::vector<Real>{single.Friction2, single.Cohesion2})) << i;
      const SweepRunResult run = RunOneSweep(single, 1.0);
      EXPECT_EQ(rows[i].counts.sampled, run.counts.sampled);
      EXPECT_EQ(rows[i].counts.reactivated, run.counts.reactivated) << i;
      EXPECT_EQ(rows[i].counts.dmax, run.counts.dmax) << i;
      EXPECT_EQ(rows[i].gauge, run.gauge);
      // Built anew for each row, because it takes the state that holds this row's friction and
      // cohesion.
      const PlaneClassifier classifier = StudyClassifier(planes, single);
      long reactivated = 0, dpf = 0;
      for (const Vector3& pole : planes.poles) {
        const PlaneValues v = classifier.ClassifyPole(pole);
        reactivated += v.reactivated;
        // The comparison adds 1 or 0, and a value of exactly 0 is counted.
        dpf += v.criticalDpf <= 0;
      }
      EXPECT_EQ(rows[i].planesReactivated, reactivated) << i;
      EXPECT_EQ(rows[i].planesDpfAtMostZero, dpf) << i;
      planesSeen += reactivated;
      EXPECT_EQ(again[i].values, rows[i].values);
      EXPECT_EQ(again[i].counts.reactivated, rows[i].counts.reactivated);
      EXPECT_EQ(again[i].counts.dmax, rows[i].counts.dmax);
      EXPECT_EQ(again[i].planesDpfAtMostZero, rows[i].planesDpfAtMostZero);
    }
    // The grid reaches both sides: some combination re-activates more than another.
    EXPECT_NE(rows.front().counts.reactivated, rows.back().counts.reactivated);
    // Guards against an empty agreement: if no plane were ever re-activated, the counts above
    // would match as zeros and show nothing.
    EXPECT_GT(planesSeen, 0);
  }
}

// The third report sets the flag, and the study must then throw instead of returning a partial
// table. One thread makes the stopping point certain: with more, runs already under way could
// still report after the third.
TEST(ParameterStudy, ReportsProgressAndStopsWhenCancelled) {
  const AnalysisState base = Defaults();
  const std::vector<VariedParameter> varied = {{"PPF2", &AnalysisState::PPF2, 0, 0.9L, 10}};
  std::atomic<bool> cancel{false};
  RunControl control;
  control.threads = 1;
  control.cancel = &cancel;
  long last = 0;
  control.progress = [&](long done, long total) {
    // The total is the size of the whole grid, 10 values here, and stays so in every report.
    EXPECT_EQ(total, 10);
    last = done;
    if (done == 3) cancel = true;
  };
  EXPECT_THROW(RunParameterStudy(base, 1.0, varied, nullptr, control), ERunsCancelled);
  // Still 3, so no fourth run was reported after the flag was set.
  EXPECT_EQ(last, 3);
}

}  // namespace
}  // namespace faldoran
