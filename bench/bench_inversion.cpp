// Stress inversion: 200 synthetic faults (5 degree rake errors) inverted and
// bootstrapped with 500 resamples, by each method on one and two threads.
// Targets: 60 ms for Michael's, 1 s for Angelier's. And Angelier's of
// 100 000 faults with 1000 resamples on every core: 2 s.
#include <benchmark/benchmark.h>

#include "StressInversion.h"
#include "SyntheticFaults.h"

namespace {

using namespace faldoran;

void BM_InversionWithBootstrap(benchmark::State& bs) {
  const auto method = bs.range(0) == 0 ? InversionMethod::Michael : InversionMethod::Angelier;
  const Eigen::Matrix3d axes = Eigen::AngleAxisd(0.6, Eigen::Vector3d(1, 1, 0).normalized()).toRotationMatrix();
  const auto faults = test::SyntheticFaults(test::FitOf(axes, 0.4), 200, 5, 2026);
  InversionOptions options;
  options.method = method;
  RunControl control;
  control.threads = static_cast<int>(bs.range(1));
  double cone = 0;
  for (auto _ : bs) {
    const InversionResult fit = InvertStress(faults, options);
    const BootstrapResult b = BootstrapStress(faults, fit, {500, 1}, control);
    benchmark::DoNotOptimize(b);
    // (A double lvalue given to DoNotOptimize comes back wrong with GCC and
    // this library's "+m,r" constraint; the result object goes in memory.)
    cone = b.axisConfidence[0];
  }
  bs.counters["sigma1_cone_deg"] = benchmark::Counter(cone);
}

// Angelier's inversion of 100 000 faults with 1000 resamples on every
// core: the single fit, then the bootstrap. One run is some seconds.
void BM_AngelierManyFaults(benchmark::State& bs) {
  const Eigen::Matrix3d axes = Eigen::AngleAxisd(0.6, Eigen::Vector3d(1, 1, 0).normalized()).toRotationMatrix();
  const auto faults = test::SyntheticFaults(test::FitOf(axes, 0.4), 100000, 5, 2026);
  InversionOptions options;
  options.method = InversionMethod::Angelier;
  double cone = 0;
  for (auto _ : bs) {
    const InversionResult fit = InvertStress(faults, options);
    const BootstrapResult b = BootstrapStress(faults, fit, {1000, 1}, {});
    benchmark::DoNotOptimize(b);
    cone = b.axisConfidence[0];
  }
  bs.counters["sigma1_cone_deg"] = benchmark::Counter(cone);
}

}  // namespace

BENCHMARK(BM_AngelierManyFaults)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

BENCHMARK(BM_InversionWithBootstrap)
    ->ArgNames({"angelier", "threads"})
    ->Args({0, 1})
    ->Args({0, 2})
    ->Args({1, 1})
    ->Args({1, 2})
    ->UseRealTime()  // the work is on several threads: wall time is what counts
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
