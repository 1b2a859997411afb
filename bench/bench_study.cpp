// Uncertainty runs: Monte Carlo of 1 000 samples of the fine sweep on one
// and two threads (the same result either way), and the one sweep with and
// without its per-orientation flags.
#include <benchmark/benchmark.h>

#include "DefaultState.h"
#include "FloatFaults.h"
#include "MonteCarlo.h"

namespace {

using namespace faldoran;

MonteCarloInput FineInput(long samples) {
  MonteCarloInput input;
  input.samples = samples;
  input.step = kFineStep;
  input.spreads = {{"Friction2", &AnalysisState::Friction2, SpreadShape::Normal, 0.05L},
                   {"PPF2", &AnalysisState::PPF2, SpreadShape::Uniform, 0.1L},
                   {"Cohesion1", &AnalysisState::Cohesion1, SpreadShape::Normal, 5e6L}};
  return input;
}

void BM_MonteCarloFine(benchmark::State& bs) {
  SetFloatingPointEnvironment();
  const AnalysisState base = test::Defaults();
  const MonteCarloInput input = FineInput(bs.range(0));
  RunControl control;
  control.threads = static_cast<int>(bs.range(1));
  double mean = 0;
  for (auto _ : bs) {
    MonteCarloResult r = RunMonteCarlo(base, input, nullptr, control);
    // The whole result is what must not be optimised away: with a lone
    // double, GCC's register alternative of DoNotOptimize's "+m,r" gave
    // back garbage (a gauge mean of 6.9e-310).
    benchmark::DoNotOptimize(r);
    mean = r.gaugeMean;
  }
  bs.counters["gauge_mean"] = mean;
}

void BM_RunOneSweepFine(benchmark::State& bs) {
  SetFloatingPointEnvironment();
  const AnalysisState base = test::Defaults();
  const bool flags = bs.range(0) != 0;
  std::vector<std::uint8_t> reactivated;
  RunOneSweep(base, kFineStep, &reactivated);  // the orientations' list, computed once
  for (auto _ : bs) {
    const SweepRunResult r = RunOneSweep(base, kFineStep, flags ? &reactivated : nullptr);
    benchmark::DoNotOptimize(r.counts.reactivated);
  }
}

}  // namespace

BENCHMARK(BM_RunOneSweepFine)->ArgNames({"flags"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MonteCarloFine)
    ->ArgNames({"samples", "threads"})
    ->Args({1000, 1})
    ->Args({1000, 2})
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()  // the work is on several threads: wall time is what counts
    ->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
