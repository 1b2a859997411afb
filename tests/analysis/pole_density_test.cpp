// Pole densities (Kamb, exponential Kamb) against direct counting over every
// pole, hand-computed counts, the uniform expectation of s sigma, the grid
// over a net and its contour levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <stdexcept>
#include <vector>

#include "PoleDensity.h"

using namespace faldoran;

namespace {

constexpr double kDeg = std::numbers::pi / 180;

double Dot(const UnitVector& a, const UnitVector& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// A mixed set: a cluster about 200/40, a girdle about the axis 020/10 and a
// scattered background, some given by their upward ends.
std::vector<LineAttitude> MixedPoles(int n, unsigned seed) {
  std::mt19937_64 random(seed);
  std::uniform_real_distribution<double> unit(0, 1);
  std::normal_distribution<double> scatter(0, 6);
  std::vector<LineAttitude> poles;
  for (int i = 0; i < n; ++i) {
    const int kind = i % 3;
    if (kind == 0) {
      poles.push_back({200 + scatter(random), 40 + scatter(random)});
      if (poles.back().plunge > 90) poles.back().plunge = 180 - poles.back().plunge;
    } else if (kind == 1) {
      // The circle normal to 020/10 passes through 110/00 and 290/80.
      const double psi = 360 * unit(random), spread = scatter(random) / 3;
      const UnitVector a = LineVector(110, 0), b = LineVector(290, 80), axis = LineVector(20, 10);
      UnitVector v;
      for (int k = 0; k < 3; ++k)
        v[k] = std::cos(psi * kDeg) * a[k] + std::sin(psi * kDeg) * b[k] + std::sin(spread * kDeg) * axis[k];
      const LineAttitude l = LowerHemisphereLine(v);
      poles.push_back(i % 2 ? l : LineAttitude{l.trend + 180, -l.plunge});
    } else {
      poles.push_back({360 * unit(random), std::asin(unit(random)) / kDeg});
    }
  }
  return poles;
}

// Directions to look at: random ones on the sphere, the poles themselves
// and horizontal ones.
std::vector<UnitVector> Probes(const std::vector<LineAttitude>& poles, int n, unsigned seed) {
  std::mt19937_64 random(seed);
  std::normal_distribution<double> normal(0, 1);
  std::vector<UnitVector> probes;
  for (int i = 0; i < n; ++i) {
    UnitVector v{normal(random), normal(random), normal(random)};
    const double r = std::sqrt(Dot(v, v));
    probes.push_back({v[0] / r, v[1] / r, v[2] / r});
  }
  for (std::size_t i = 0; i < poles.size(); i += 7) probes.push_back(LineVector(poles[i].trend, poles[i].plunge));
  for (int t = 0; t < 360; t += 15) probes.push_back(LineVector(t, 0));
  return probes;
}

}  // namespace

TEST(PoleDensity, MatchesDirectCountingOverEveryPole) {
  // Few poles sum over all of them; many go through the cells of space
  // (6000 poles make Kamb's cone narrower than two of the most cells).
  for (const int n : {5, 120, 600, 3000, 6000}) {
    const std::vector<LineAttitude> poles = MixedPoles(n, 17u + static_cast<unsigned>(n));
    const std::vector<UnitVector> vectors = PoleVectors(poles);
    const double count = n;
    const PoleDensity kamb(poles, DensityMethod::Kamb);
    const PoleDensity exponential(poles, DensityMethod::ExponentialKamb);
    const double area = 9 / (count + 9), sigma = std::sqrt(count * area * (1 - area));
    const double k = 2 * (1 + count / 9), sigmaExp = std::sqrt(count * (k - 2) / (2 * k * k));
    EXPECT_DOUBLE_EQ(kamb.Sigma(), sigma);
    EXPECT_DOUBLE_EQ(exponential.Sigma(), sigmaExp);
    EXPECT_DOUBLE_EQ(exponential.WeightExponent(), k);
    int nonZero = 0;
    for (const UnitVector& probe : Probes(poles, 400, 5u)) {
      int inside = 0;
      double weights = 0;
      for (const UnitVector& p : vectors) {
        const double c = std::fabs(Dot(p, probe));
        inside += c >= 1 - area;
        weights += std::exp(k * (c - 1));
      }
      nonZero += inside > 0;
      EXPECT_EQ(kamb.At(probe), inside / sigma) << n;
      // Weights below e^-(20 + ln N) are left out: at most e^-20 in all.
      EXPECT_NEAR(exponential.At(probe), weights / sigmaExp, std::exp(-20.0) / sigmaExp + 1e-12 * weights / sigmaExp)
          << n;
      // The other end of the line has the same density.
      const UnitVector opposite{-probe[0], -probe[1], -probe[2]};
      EXPECT_EQ(kamb.At(opposite), kamb.At(probe));
      EXPECT_NEAR(exponential.At(opposite), exponential.At(probe), 1e-12 * (1 + exponential.At(probe)));
    }
    EXPECT_GT(nonZero, 50) << n;  // the comparison is not all zeros
  }
}

TEST(PoleDensity, HandCountedCluster) {
  // 91 poles on 060/30: A = 9 / 100, the cone reaches |cos| = 0.91;
  // E = 8.19, sigma = sqrt(91 * 0.09 * 0.91) = 2.73.
  const std::vector<LineAttitude> poles(91, LineAttitude{60, 30});
  const PoleDensity kamb(poles, DensityMethod::Kamb);
  EXPECT_NEAR(kamb.CountingArea(), 0.09, 1e-15);
  EXPECT_NEAR(kamb.ExpectedCount(), 8.19, 1e-12);
  EXPECT_NEAR(kamb.Sigma(), 2.73, 1e-12);
  const UnitVector centre = LineVector(60, 30), across = LineVector(150, 0);
  struct Case {
    double cosine;  // between the direction and the poles
    double density;
  };
  for (const Case& c : {Case{1, 91 / 2.73}, Case{0.92, 91 / 2.73}, Case{-0.92, 91 / 2.73}, Case{0.90, 0},
                        Case{0, 0}}) {
    const double s = std::sqrt(1 - c.cosine * c.cosine);
    const UnitVector d{c.cosine * centre[0] + s * across[0], c.cosine * centre[1] + s * across[1],
                       c.cosine * centre[2] + s * across[2]};
    EXPECT_NEAR(kamb.At(d), c.density, 1e-12) << c.cosine;
  }
  // Exponential: 91 exp(k (c - 1)) / sigma with k = 2 (1 + 91 / 9).
  const PoleDensity exponential(poles, DensityMethod::ExponentialKamb);
  const double k = 2 * (1 + 91.0 / 9), sigma = std::sqrt(91 * (k - 2) / (2 * k * k));
  EXPECT_NEAR(exponential.At(centre), 91 / sigma, 1e-12);
  EXPECT_NEAR(exponential.At(across), 91 * std::exp(-k) / sigma, 1e-15);
}

TEST(PoleDensity, MplstereonetConventionIsHalfACountLessClippedAtZero) {
  // 6 poles on 060/30 and 4 on 150/00, at right angles to them. N = 10:
  // A = 9/19, the cone reaches |cos| = 10/19, sigma = sqrt(10 A (1 - A)) =
  // 30/19; a direction that counts m poles has the density 19 m / 30, and
  // 19 (m - 0.5) / 30 by mplstereonet's count, 0 where that is negative.
  std::vector<LineAttitude> poles(6, LineAttitude{60, 30});
  poles.insert(poles.end(), 4, LineAttitude{150, 0});
  const UnitVector a = LineVector(60, 30), b = LineVector(150, 0);
  const UnitVector between{(a[0] + b[0]) / std::sqrt(2.0), (a[1] + b[1]) / std::sqrt(2.0),
                           (a[2] + b[2]) / std::sqrt(2.0)};
  const UnitVector neither{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  const PoleDensity kamb(poles, DensityMethod::Kamb);
  const PoleDensity kambLess(poles, DensityMethod::Kamb, 3, DensityConvention::Mplstereonet);
  EXPECT_EQ(kamb.Convention(), DensityConvention::Faldoran);
  EXPECT_EQ(kambLess.Convention(), DensityConvention::Mplstereonet);
  ASSERT_NEAR(kambLess.Sigma(), 30.0 / 19, 1e-15);
  const struct {
    UnitVector direction;
    int count;
  } cases[] = {{a, 6}, {b, 4}, {between, 10}, {neither, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    EXPECT_NEAR(kamb.At(c.direction), 19.0 * c.count / 30, 1e-12);
    EXPECT_NEAR(kambLess.At(c.direction), std::max(0.0, 19 * (c.count - 0.5) / 30), 1e-12);
  }
  EXPECT_EQ(kambLess.At(neither), 0);  // clipped: not -19 / 60
  // The exponential count the same way: 0.5 / sigma less, clipped at 0.
  const PoleDensity exponential(poles, DensityMethod::ExponentialKamb);
  const PoleDensity exponentialLess(poles, DensityMethod::ExponentialKamb, 3, DensityConvention::Mplstereonet);
  for (const UnitVector& d : {a, b, between}) {
    ASSERT_GT(exponential.At(d), 0.5 / exponential.Sigma());
    EXPECT_NEAR(exponentialLess.At(d), exponential.At(d) - 0.5 / exponential.Sigma(), 1e-12);
  }
  ASSERT_LT(exponential.At(neither), 0.5 / exponential.Sigma());
  EXPECT_EQ(exponentialLess.At(neither), 0);
  // A direction that is not one stays NaN.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(std::isnan(kambLess.At(UnitVector{nan, 0, 1})));
  EXPECT_TRUE(std::isnan(exponentialLess.At(UnitVector{nan, 0, 1})));
}

TEST(PoleDensity, UniformSpreadAveragesSSigma) {
  // A Fibonacci spiral of 6000 nearly evenly spread poles: the mean density
  // is E / sigma = s (3 by Kamb's rule, or the s chosen).
  std::vector<LineAttitude> poles;
  const double golden = std::numbers::pi * (3 - std::sqrt(5.0));
  for (int i = 0; i < 6000; ++i) {
    const double z = (i + 0.5) / 6000;  // down component: the lower hemisphere
    poles.push_back({std::fmod(i * golden / kDeg, 360), std::asin(z) / kDeg});
  }
  const std::vector<UnitVector> probes = Probes({}, 3000, 9u);
  for (const double s : {3.0, 2.0}) {
    for (const DensityMethod method : {DensityMethod::Kamb, DensityMethod::ExponentialKamb}) {
      const PoleDensity density(poles, method, s);
      EXPECT_NEAR(density.ExpectedCount() / density.Sigma(), s, 1e-12);
      double sum = 0;
      for (const UnitVector& p : probes) sum += density.At(p);
      EXPECT_NEAR(sum / static_cast<double>(probes.size()), s, 0.03 * s) << s;
    }
  }
}

TEST(PoleDensity, GridOverANetAndItsContourLevels) {
  // A cluster at the centre of a net whose nodes look straight down at
  // (x, y) on the unit disc (x east, y north), none outside it.
  std::vector<LineAttitude> poles;
  for (int i = 0; i < 60; ++i) poles.push_back({i * 6.0, 85.0 + i % 5});
  const PoleDensity density(poles, DensityMethod::ExponentialKamb);
  const NetDirection look = [](double x, double y) -> std::optional<UnitVector> {
    const double r2 = x * x + y * y;
    if (r2 > 1) return std::nullopt;
    return UnitVector{y, x, std::sqrt(1 - r2)};
  };
  const ContourGrid grid = DensityGrid(density, NetGridLayout(41), look);
  ASSERT_EQ(grid.values.size(), 41u * 41u);
  EXPECT_EQ(grid.x0, -1);
  EXPECT_EQ(grid.dx, 0.05);
  for (int j = 0; j < 41; ++j)
    for (int i = 0; i < 41; ++i) {
      const double x = -1 + i * 0.05, y = -1 + j * 0.05, v = grid.values[j * 41 + i];
      const std::optional<UnitVector> d = look(x, y);
      if (d)
        EXPECT_EQ(v, density.At(*d));
      else
        EXPECT_TRUE(std::isnan(v));
    }
  // The nodes found once serve every data set, the callback called once per node.
  int calls = 0;
  const NetNodes nodes = NetNodesOf(NetGridLayout(41), [&](double x, double y) {
    ++calls;
    return look(x, y);
  });
  EXPECT_EQ(calls, 41 * 41);
  const PoleDensity other(MixedPoles(300, 3u), DensityMethod::Kamb);
  const ContourGrid reused = DensityGrid(other, nodes), once = DensityGrid(other, NetGridLayout(41), look);
  ASSERT_EQ(reused.values.size(), once.values.size());
  for (std::size_t k = 0; k < once.values.size(); ++k)
    if (std::isnan(once.values[k]))
      EXPECT_TRUE(std::isnan(reused.values[k])) << k;
    else
      EXPECT_EQ(reused.values[k], once.values[k]) << k;
  EXPECT_EQ(DensityGrid(density, nodes).values.size(), grid.values.size());

  const double highest = HighestDensity(grid);
  EXPECT_EQ(highest, grid.values[20 * 41 + 20]);  // the centre, a local maximum
  const std::vector<double> levels = DensityLevels(highest);
  ASSERT_GE(levels.size(), 3u);
  EXPECT_EQ(levels[0], 2);
  EXPECT_EQ(levels[1], 4);
  // Each level is one closed line round the cluster.
  const std::vector<ContourLine> lines = ContourLines(grid, levels);
  ASSERT_EQ(lines.size(), levels.size());
  for (const ContourLine& line : lines) {
    EXPECT_TRUE(line.closed) << line.level;
    for (const ContourPoint& p : line.points) EXPECT_LT(std::hypot(p.x, p.y), 0.8) << line.level;
  }
}

TEST(PoleDensity, Levels) {
  EXPECT_EQ(DensityLevels(9.5), (std::vector<double>{2, 4, 6, 8}));
  EXPECT_EQ(DensityLevels(8), (std::vector<double>{2, 4, 6, 8}));
  EXPECT_EQ(DensityLevels(9.5, 3), (std::vector<double>{3, 6, 9}));
  EXPECT_TRUE(DensityLevels(1.9).empty());
  EXPECT_TRUE(DensityLevels(std::nan("")).empty());
  for (const double step : {0.0, -2.0, std::nan(""), std::numeric_limits<double>::infinity()})
    EXPECT_THROW(DensityLevels(10, step), std::invalid_argument) << step;
  ContourGrid empty = NetGridLayout(2);
  empty.values.assign(4, std::nan(""));
  EXPECT_EQ(HighestDensity(empty), 0);
}

TEST(PoleDensity, RefusesWhatItCannotCount) {
  const std::vector<LineAttitude> some{{10, 20}, {30, 40}};
  const char* badSigmas =
      "el múltiplo de sigma del círculo de conteo debe ser un número mayor que 0 y no mayor que 100";
  struct Case {
    std::vector<LineAttitude> poles;
    double sigmas;
    const char* message;
  };
  const Case cases[] = {
      {{}, 3, "el conjunto de datos no tiene orientaciones"},
      {{{10, std::nan("")}}, 3, "una orientación no es un número finito"},
      {{{10, 95}}, 3, "inmersión fuera de rango (-90 a 90)"},
      {some, 0, badSigmas},
      {some, -3, badSigmas},
      {some, std::nan(""), badSigmas},
      {some, 100.5, badSigmas},
      {some, std::numeric_limits<double>::infinity(), badSigmas},
  };
  for (const Case& c : cases)
    for (const DensityMethod method : {DensityMethod::Kamb, DensityMethod::ExponentialKamb}) {
      try {
        PoleDensity(c.poles, method, c.sigmas);
        ADD_FAILURE() << c.message;
      } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), c.message);
      }
    }
  const PoleDensity density(some, DensityMethod::Kamb);
  for (const int n : {2, 4000}) {  // directly and through the cells
    const PoleDensity d(std::vector<LineAttitude>(static_cast<std::size_t>(n), LineAttitude{10, 20}),
                        DensityMethod::ExponentialKamb);
    EXPECT_TRUE(std::isnan(d.At(UnitVector{std::nan(""), 0, 1}))) << n;
    EXPECT_TRUE(std::isnan(d.At(UnitVector{0, std::numeric_limits<double>::infinity(), 0}))) << n;
  }
  ContourGrid bad = NetGridLayout(3);
  bad.dx = 0;
  EXPECT_THROW(DensityGrid(density, bad, [](double, double) { return std::nullopt; }), std::invalid_argument);
  EXPECT_THROW(NetGridLayout(1), std::invalid_argument);
}
