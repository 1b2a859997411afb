// The compute-only sweep (no drawing) for each regime at both steps.
#include <benchmark/benchmark.h>

#include "DefaultState.h"
#include "Sweep.h"

namespace {

// Only SampleOrientations is timed; the default state is built once before the loop. The count of
// the last iteration becomes the counter shown beside the time.
void BM_SampleOrientations(benchmark::State& bs) {
  const auto regime = static_cast<faldoran::Regime>(bs.range(0));
  const bool fine = bs.range(1) != 0;
  faldoran::AnalysisState state = faldoran::test::Defaults(regime);
  long reactivated = 0;
  for (auto _ : bs) {
    const auto counts = faldoran::SampleOrientations(state, faldoran::SweepStep(fine), nullptr);
    reactivated = counts.reactivated;
    benchmark::DoNotOptimize(reactivated);
  }
  bs.counters["reactivated"] = static_cast<double>(reactivated);
}

}  // namespace

// Gives six runs, three regime codes times two steps, read as range(0) and range(1).
BENCHMARK(BM_SampleOrientations)
    ->ArgNames({"regime", "fine"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
