// Pole density over the drawn net: at the grid's nodes it is the count of
// poles in Kamb's cone about the direction the view shows there, and a
// cluster's highest contour surrounds the cluster's pole wherever the
// frame, projection and hemisphere put it.
#include "SceneDensity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace faldoran {
namespace {

constexpr double kDeg = M_PI / 180;

Vector3 Direction(double trend, double plunge) {
  return {std::cos(trend * kDeg) * std::cos(plunge * kDeg), std::sin(trend * kDeg) * std::cos(plunge * kDeg),
          std::sin(plunge * kDeg)};
}

// A cluster of 60 poles within about 8 degrees of (120, 50) and 25 poles
// spread over the hemisphere, from a fixed seed.
ScenePlaneSet ClusterSet() {
  std::mt19937_64 random(7);
  std::normal_distribution<double> spread(0, 5);
  std::uniform_real_distribution<double> anywhere(0, 1);
  ScenePlaneSet set;
  for (int i = 0; i < 60; ++i) set.poles.push_back(Direction(120 + spread(random) / std::cos(50 * kDeg), 50 + spread(random)));
  for (int i = 0; i < 25; ++i)
    set.poles.push_back(Direction(360 * anywhere(random), std::asin(anywhere(random)) / kDeg));
  for (Vector3& p : set.poles)
    if (p[2] < 0) p = {-p[0], -p[1], -p[2]};
  set.reactivated.assign(set.poles.size(), 0);
  set.style.density = DensityMethod::Kamb;
  return set;
}

NetScene SceneOf(bool measured, NetFrame frame, ProjectionKind projection, Hemisphere hemisphere) {
  NetScene scene;
  scene.parameters = DefaultAnalysisParameters();
  scene.parameters.ShmaxAzimuth = 30;
  scene.step = 5;
  if (measured) {
    MeasuredStress m;
    m.stress = StressFromPrincipal(90, 60, 40, 20, {LineAttitude{200, 60}, std::nullopt, LineAttitude{20, 30}});
    m.magnitudes = {{"S1", 90}, {"S2", 60}, {"S3", 40}};
    m.shmaxAzimuth = ShmaxAzimuthOf(m.stress);
    scene.measured = m;
    scene.quantity = ShadeQuantity::Slip;
  }
  scene.frame = frame;
  scene.projection = projection;
  scene.hemisphere = hemisphere;
  return scene;
}

// Whether (x, y) lies inside the closed polyline (even-odd rule).
bool Inside(const std::vector<ContourPoint>& ring, double x, double y) {
  bool in = false;
  for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    const ContourPoint& a = ring[i];
    const ContourPoint& b = ring[j];
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

struct ViewCase {
  bool measured;
  NetFrame frame;
  ProjectionKind projection;
  Hemisphere hemisphere;
};

std::vector<ViewCase> ViewCases() {
  std::vector<ViewCase> cases;
  for (const bool measured : {false, true})
    for (const NetFrame f : {NetFrame::Stress, NetFrame::Geographic})
      for (const ProjectionKind p : {EqualArea, Stereographic})
        for (const Hemisphere h : {Hemisphere::Lower, Hemisphere::Upper}) cases.push_back({measured, f, p, h});
  return cases;
}

std::string Describe(const ViewCase& c) {
  return std::string(c.measured ? "measured " : "analysis ") + NetFrameWord(c.frame) + " " +
         ProjectionWord(c.projection) + " " + HemisphereWord(c.hemisphere);
}

TEST(SceneDensity, TheNodesCountThePolesInKambsConeAboutTheLineTheyShow) {
  const ScenePlaneSet set = ClusterSet();
  const double n = static_cast<double>(set.poles.size());
  const double area = 9 / (n + 9), sigma = n * 3 / (n + 9);
  for (const ViewCase& c : ViewCases()) {
    SCOPED_TRACE(Describe(c));
    const SceneFrame frame = ResolveSceneFrame(SceneOf(c.measured, c.frame, c.projection, c.hemisphere));
    const NetNodes nodes = SceneDensityNodes(frame, 41);
    const SceneDensityField field = SceneSetDensity(set, nodes);
    int checked = 0;
    for (int j = 0; j < 41; ++j)
      for (int i = 0; i < 41; ++i) {
        const double x = -1 + i * 0.05, y = -1 + j * 0.05;
        const double value = field.grid.values[static_cast<std::size_t>(j * 41 + i)];
        if (x * x + y * y > 1.16) {
          EXPECT_TRUE(std::isnan(value)) << x << "," << y;  // off the net
          continue;
        }
        if (x * x + y * y >= 1) continue;  // just outside: the rim's line
        const std::optional<LineAttitude> line = ViewLine(frame.view, x, y);
        ASSERT_TRUE(line);
        const Vector3 g = GeographicOfNetLine(frame, line->trend, line->plunge);
        int count = 0;
        for (const Vector3& p : set.poles) {
          const double d = std::fabs(static_cast<double>(p[0] * g[0] + p[1] * g[1] + p[2] * g[2]));
          if (std::fabs(d - (1 - area)) < 1e-9) goto edge;  // on the cone's edge: either count is right
          count += d >= 1 - area;
        }
        EXPECT_NEAR(value, count / sigma, 1e-9) << x << "," << y;
        ++checked;
      edge:;
      }
    EXPECT_GT(checked, 1000);
  }
}

TEST(SceneDensity, TheClustersHighestContourSurroundsItsPoleInEveryView) {
  ScenePlaneSet set = ClusterSet();
  const Vector3 mean = Direction(120, 50);
  for (const DensityMethod method : {DensityMethod::Kamb, DensityMethod::ExponentialKamb}) {
    set.style.density = method;
    for (const ViewCase& c : ViewCases()) {
      SCOPED_TRACE(std::string(DensityMethodWord(method)) + " " + Describe(c));
      const SceneFrame frame = ResolveSceneFrame(SceneOf(c.measured, c.frame, c.projection, c.hemisphere));
      const SceneDensityField field = SceneSetDensity(set, SceneDensityNodes(frame, 121));
      ASSERT_GE(field.levels.size(), 3u);  // a dense cluster: 2, 4, 6 sigma at least
      EXPECT_EQ(field.levels.front(), 2);
      EXPECT_LE(field.levels.back(), field.highest);
      const NetPosition at = ScenePosition(frame, mean);
      int around = 0;
      for (const ContourLine& line : field.lines)
        if (line.level == field.levels.back() && line.closed && Inside(line.points, at.x, at.y)) ++around;
      EXPECT_EQ(around, 1);
    }
  }
}

TEST(SceneDensity, LevelsGivenAreSortedAndCheckedAndASetNeedsAMethod) {
  const SceneFrame frame = ResolveSceneFrame(SceneOf(true, NetFrame::Geographic, EqualArea, Hemisphere::Lower));
  const NetNodes nodes = SceneDensityNodes(frame, 31);
  ScenePlaneSet set = ClusterSet();
  set.style.densityLevels = {6, 3, 6};
  EXPECT_EQ(SceneSetDensity(set, nodes).levels, (std::vector<double>{3, 6}));
  for (const double bad : {0.0, -2.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    set.style.densityLevels = {2, bad};
    EXPECT_THROW(SceneSetDensity(set, nodes), std::invalid_argument) << bad;
  }
  set.style.densityLevels.clear();
  set.style.density.reset();
  EXPECT_THROW(SceneSetDensity(set, nodes), std::invalid_argument);
  set.style.density = DensityMethod::Kamb;
  set.poles.clear();
  EXPECT_THROW(SceneSetDensity(set, nodes), std::invalid_argument);
}

TEST(SceneDensity, GridValuesAreBilinearAndBandsCountTheLevelsBelow) {
  ContourGrid grid = NetGridLayout(3);  // nodes at -1, 0, 1
  grid.values = {0, 1, 2, 3, 4, 5, 6, 7, std::numeric_limits<double>::quiet_NaN()};  // 3 y + x + 4 at (x, y) in nodes
  EXPECT_DOUBLE_EQ(GridValueAt(grid, -0.5, -0.5), 2);
  EXPECT_DOUBLE_EQ(GridValueAt(grid, 0, 0), 4);
  EXPECT_DOUBLE_EQ(GridValueAt(grid, -1, 1), 6);
  EXPECT_DOUBLE_EQ(GridValueAt(grid, 1, 0), 5);  // on an edge beside the NaN node
  EXPECT_TRUE(std::isnan(GridValueAt(grid, 0.5, 0.5)));   // a NaN corner
  EXPECT_TRUE(std::isnan(GridValueAt(grid, 1.01, 0)));    // outside
  EXPECT_TRUE(std::isnan(GridValueAt(grid, std::numeric_limits<double>::quiet_NaN(), 0)));
  struct Case {
    double value;
    int band;
  };
  const std::vector<double> levels = {2, 4, 6};
  for (const Case c : {Case{1.9, 0}, Case{2, 1}, Case{5, 2}, Case{6, 3}, Case{60, 3},
                       Case{std::numeric_limits<double>::quiet_NaN(), 0}})
    EXPECT_EQ(DensityBand(levels, c.value), c.band) << c.value;
}

TEST(SceneDensity, MethodWords) {
  for (const DensityMethod m : {DensityMethod::Kamb, DensityMethod::ExponentialKamb})
    EXPECT_EQ(DensityMethodOfWord(DensityMethodWord(m)), m);
  EXPECT_EQ(DensityMethodOfWord("exp-kamb"), DensityMethod::ExponentialKamb);
  EXPECT_FALSE(DensityMethodOfWord("Kamb"));
  EXPECT_FALSE(DensityMethodOfWord("fisher"));
}

// mplstereonet's convention: every node half a count (0.5 / sigma) lower,
// never below 0, for either method; the words of the conventions.
TEST(SceneDensity, TheMplstereonetConventionIsHalfACountLessOnEveryNode) {
  const SceneFrame frame = ResolveSceneFrame(SceneOf(false, NetFrame::Stress, EqualArea, Hemisphere::Lower));
  const NetNodes nodes = SceneDensityNodes(frame, 41);
  const double n = 85;
  for (const DensityMethod method : {DensityMethod::Kamb, DensityMethod::ExponentialKamb}) {
    SCOPED_TRACE(DensityMethodWord(method));
    ScenePlaneSet set = ClusterSet();
    set.style.density = method;
    const SceneDensityField ours = SceneSetDensity(set, nodes);
    set.style.densityConvention = DensityConvention::Mplstereonet;
    const SceneDensityField theirs = SceneSetDensity(set, nodes);
    EXPECT_EQ(ours.convention, DensityConvention::Faldoran);
    EXPECT_EQ(theirs.convention, DensityConvention::Mplstereonet);
    const double k = 2 * (1 + n / 9);
    const double sigma = method == DensityMethod::Kamb ? n * 3 / (n + 9) : std::sqrt(n * (k - 2) / (2 * k * k));
    int lowered = 0, clipped = 0;
    ASSERT_EQ(theirs.grid.values.size(), ours.grid.values.size());
    for (std::size_t i = 0; i < ours.grid.values.size(); ++i) {
      const double a = ours.grid.values[i], b = theirs.grid.values[i];
      if (std::isnan(a)) {
        EXPECT_TRUE(std::isnan(b));
        continue;
      }
      EXPECT_NEAR(b, std::max(0.0, a - 0.5 / sigma), 1e-12) << i;
      lowered += a > 0.5 / sigma;
      clipped += a < 0.5 / sigma;
    }
    EXPECT_GT(lowered, 100);
    EXPECT_NEAR(theirs.highest, ours.highest - 0.5 / sigma, 1e-12);
    if (method == DensityMethod::Kamb) EXPECT_GT(clipped, 10);  // the nodes whose cones hold no pole
  }
  for (const DensityConvention c : {DensityConvention::Faldoran, DensityConvention::Mplstereonet})
    EXPECT_EQ(DensityConventionOfWord(DensityConventionWord(c)), c);
  EXPECT_EQ(DensityConventionOfWord("mplstereonet"), DensityConvention::Mplstereonet);
  EXPECT_FALSE(DensityConventionOfWord("Mplstereonet"));
  EXPECT_FALSE(DensityConventionOfWord("mpl"));
}

}  // namespace
}  // namespace faldoran
