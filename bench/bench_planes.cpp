// Classifying measured planes: 100 000 planes under a stress of measured
// magnitudes and under the analysis stress (which adds the criteria's
// margin per plane); target under 50 ms. Reading such a file is timed too.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "DefaultState.h"
#include "PlaneFile.h"
#include "PlaneStress.h"

namespace faldoran {
namespace {

// At this count the 50 ms target allows 500 ns a plane.
constexpr int kPlanes = 100000;

// The fixed seed gives the same planes on every call, so both classifying benchmarks work on
// identical input.
std::vector<PlaneAttitude> RandomPlanes() {
  std::mt19937 random(12345);
  std::uniform_real_distribution<double> dd(0, 360), dip(0, 90);
  std::vector<PlaneAttitude> planes;
  planes.reserve(kPlanes);
  // Braces evaluate left to right, so the direction is drawn before the dip; swapping the draws
  // would change the set.
  for (int i = 0; i < kPlanes; ++i) planes.push_back({dd(random), dip(random)});
  return planes;
}

void Classify(benchmark::State& bench, const StressState& stress, PlaneStrength strength) {
  const std::vector<PlaneAttitude> planes = RandomPlanes();
  std::vector<PlaneValues> values(planes.size());
  for (auto _ : bench) {
    // Made inside the loop, so its set-up is timed too, though spread over all the planes of a
    // pass.
    const PlaneClassifier classifier(stress, strength);
    for (std::size_t i = 0; i < planes.size(); ++i) values[i] = classifier.Classify(planes[i]);
    benchmark::DoNotOptimize(values.data());
  }
  bench.counters["planes"] = kPlanes;
}

void BM_ClassifyMagnitudes(benchmark::State& bench) {
  Classify(bench, StressFromMagnitudes(100, 80, 50, 40, 30), {0.6L, 0});
}

void BM_ClassifyAnalysisStress(benchmark::State& bench) {
  AnalysisState a = test::Defaults();
  // Set before the call below, since both the stress and the strength are derived from this state.
  a.ShmaxAzimuth = 30;
  Classify(bench, StressAtRockFailure(a), PlaneStrengthOf(a));
}

void BM_ReadPlaneText(benchmark::State& bench) {
  std::string text = "site,dip_direction,dip\n";
  // The text is built before timing starts. std::to_string writes six decimals, so a row reads
  // like A,12.500000,45.000000.
  for (const PlaneAttitude& p : RandomPlanes())
    text += "A," + std::to_string(p.dipDirection) + ',' + std::to_string(p.dip) + '\n';
  for (auto _ : bench) {
    // The set lives for one pass, so releasing it is part of the measured time.
    const PlaneSet set = ReadPlaneText(text);
    benchmark::DoNotOptimize(set.planes.data());
  }
}

BENCHMARK(BM_ClassifyMagnitudes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClassifyAnalysisStress)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadPlaneText)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace faldoran

BENCHMARK_MAIN();
