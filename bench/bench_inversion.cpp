// Stress inversion: 200 synthetic faults (5 degree rake errors) inverted and
// bootstrapped with 500 resamples, by each method on one and two threads.
// Targets: 60 ms for Michael's, 1 s for Angelier's.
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

}  // namespace

BENCHMARK(BM_InversionWithBootstrap)
    ->ArgNames({"angelier", "threads"})
    ->Args({0, 1})
    ->Args({0, 2})
    ->Args({1, 1})
    ->Args({1, 2})
    ->UseRealTime()  // the work is on several threads: wall time is what counts
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
