// Pole densities for contouring: 10 000 poles (Kamb and exponential Kamb)
// over the grid of a 421 px equal-area net, nodes every 2, 3 or 4 px
// (about 35 500, 16 000 or 9 100 nodes on the net and a step round it; the
// contour lines come from this grid and a filled picture interpolates its
// pixels from it). Timed: the poles put in cells and the density at every
// node, the nodes' directions found once per net (BM_NetNodes times that).
// Target: <= 15 ms at 4 px (about 1.2 degrees between nodes, finer than
// the 1.5 degree cone of the exponential weights of 10 000 poles).
// Two sets: a mixed one (a cluster, a girdle and a scattered third) and
// the worst case for the cells, every pole in one tight cluster. Real time
// and the processor time of every thread are reported.
#include <benchmark/benchmark.h>

#include <cmath>
#include <optional>
#include <random>
#include <vector>

#include "NetView.h"
#include "PoleDensity.h"

namespace faldoran {
namespace {

constexpr int kPoles = 10000;
constexpr int kNetPixels = 421;

std::vector<LineAttitude> MixedPoles() {
  std::mt19937_64 random(2024);
  std::uniform_real_distribution<double> unit(0, 1);
  std::normal_distribution<double> scatter(0, 6);
  std::vector<LineAttitude> poles;
  const UnitVector a = LineVector(110, 0), b = LineVector(290, 80), axis = LineVector(20, 10);
  for (int i = 0; i < kPoles; ++i) {
    if (i % 3 == 0) {
      poles.push_back({200 + scatter(random), std::min(90.0, std::fabs(40 + scatter(random)))});
    } else if (i % 3 == 1) {
      const double psi = 2 * M_PI * unit(random), off = scatter(random) / 3 * M_PI / 180;
      UnitVector v;
      for (int k = 0; k < 3; ++k) v[k] = std::cos(psi) * a[k] + std::sin(psi) * b[k] + std::sin(off) * axis[k];
      poles.push_back(LowerHemisphereLine(v));
    } else {
      poles.push_back({360 * unit(random), std::asin(unit(random)) * 180 / M_PI});
    }
  }
  return poles;
}

std::vector<LineAttitude> TightCluster() {
  std::mt19937_64 random(7);
  std::normal_distribution<double> scatter(0, 3);
  std::vector<LineAttitude> poles;
  for (int i = 0; i < kPoles; ++i) poles.push_back({60 + scatter(random), std::min(90.0, 50 + scatter(random))});
  return poles;
}

// The grid of nodes every `step` pixels over the net's square, on a net of
// radius 1; nodes within a step outside the primitive circle look at the
// nearest point on it, so the lines reach the circle.
ContourGrid NetLayout(int step) {
  const int n = (kNetPixels - 1) / step + 1;
  return NetGridLayout(n);
}

NetDirection LowerEqualArea(double reach) {
  return [reach](double x, double y) -> std::optional<UnitVector> {
    const double r = std::hypot(x, y);
    if (r > 1 + reach) return std::nullopt;
    if (r > 1) x /= r, y /= r;
    const std::optional<LineAttitude> l = ViewLine(NetView{}, x * (1 - 1e-12), y * (1 - 1e-12));
    if (!l) return std::nullopt;
    return LineVector(l->trend, l->plunge);
  };
}

// The nodes' directions are found once per net (NetNodes), as the net
// window keeps them; what is timed is the work of each data set.
void Density(benchmark::State& bench, const std::vector<LineAttitude>& poles, DensityMethod method) {
  const int step = static_cast<int>(bench.range(0));
  const ContourGrid layout = NetLayout(step);
  const NetNodes nodes = NetNodesOf(layout, LowerEqualArea(layout.dx * std::sqrt(2.0)));
  for (auto _ : bench) {
    const PoleDensity density(poles, method);
    const ContourGrid grid = DensityGrid(density, nodes);
    benchmark::DoNotOptimize(grid.values.data());
  }
  bench.counters["nodes"] = static_cast<double>(nodes.directions.size());
}

// The nodes' directions through the inverse projection, for comparison.
void BM_NetNodes(benchmark::State& bench) {
  const ContourGrid layout = NetLayout(static_cast<int>(bench.range(0)));
  for (auto _ : bench) {
    const NetNodes nodes = NetNodesOf(layout, LowerEqualArea(layout.dx * std::sqrt(2.0)));
    benchmark::DoNotOptimize(nodes.directions.data());
  }
}

void BM_KambMixed(benchmark::State& bench) { Density(bench, MixedPoles(), DensityMethod::Kamb); }
void BM_ExponentialKambMixed(benchmark::State& bench) {
  Density(bench, MixedPoles(), DensityMethod::ExponentialKamb);
}
void BM_KambCluster(benchmark::State& bench) { Density(bench, TightCluster(), DensityMethod::Kamb); }
void BM_ExponentialKambCluster(benchmark::State& bench) {
  Density(bench, TightCluster(), DensityMethod::ExponentialKamb);
}

#define DENSITY_BENCHMARK(name) \
  BENCHMARK(name)->Arg(4)->Arg(3)->Arg(2)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime() \
      ->Repetitions(5)->ReportAggregatesOnly(true)
DENSITY_BENCHMARK(BM_KambMixed);
DENSITY_BENCHMARK(BM_ExponentialKambMixed);
DENSITY_BENCHMARK(BM_KambCluster);
DENSITY_BENCHMARK(BM_ExponentialKambCluster);
DENSITY_BENCHMARK(BM_NetNodes);

}  // namespace
}  // namespace faldoran

BENCHMARK_MAIN();
