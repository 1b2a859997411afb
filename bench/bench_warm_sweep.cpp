// The fine sweep, compute only, side by side: today's cold sweep and the
// warm sweep on a geometry made once, with 1 and 2 threads. Target: the
// warm sweep at most 0.15 x the cold one.
#include <benchmark/benchmark.h>

#include "DefaultState.h"
#include "Sweep.h"
#include "WarmSweep.h"

namespace {

using faldoran::Regime;

void BM_ColdFineSweep(benchmark::State& bs) {
  faldoran::AnalysisState state = faldoran::test::Defaults(Regime::Normal);
  long reactivated = 0;
  for (auto _ : bs) {
    reactivated = faldoran::SampleOrientations(state, faldoran::kFineStep, nullptr).reactivated;
    benchmark::DoNotOptimize(reactivated);
  }
  bs.counters["reactivated"] = static_cast<double>(reactivated);
}

void BM_WarmFineSweep(benchmark::State& bs) {
  const auto threads = static_cast<unsigned>(bs.range(0));
  const faldoran::SweepGeometry geometry(faldoran::kFineStep, Regime::Normal);
  faldoran::AnalysisState state = faldoran::test::Defaults(Regime::Normal);
  faldoran::WarmSweepPoles poles;
  long reactivated = 0;
  for (auto _ : bs) {
    reactivated = faldoran::RunWarmSweep(geometry, state, &poles, threads).reactivated;
    benchmark::DoNotOptimize(reactivated);
  }
  bs.counters["reactivated"] = static_cast<double>(reactivated);
}

void BM_FineGeometry(benchmark::State& bs) {
  for (auto _ : bs) {
    const faldoran::SweepGeometry geometry(faldoran::kFineStep, Regime::Normal);
    benchmark::DoNotOptimize(geometry.Size());
  }
}

}  // namespace

BENCHMARK(BM_ColdFineSweep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WarmFineSweep)->ArgName("threads")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FineGeometry)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
