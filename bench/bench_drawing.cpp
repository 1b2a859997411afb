// The drawn sweep against the sampling alone: plotting, shading and drawing
// the marks of the fine sweep should cost little beside computing it.
#include <benchmark/benchmark.h>

#include "AnalysisState.h"
#include "DefaultState.h"
#include "SweepDrawing.h"

namespace {

using faldoran::AnalysisState;

using faldoran::test::Defaults;

// The baseline for the drawn sweep: the empty sink takes no poles, so the time is that of the
// sampling and its counts. The state is made once, outside the timing, and every pass sweeps it
// again.
void BM_SampleOnly(benchmark::State& bench, faldoran::Regime regime, double step) {
  AnalysisState state = Defaults(regime);
  for (auto _ : bench) {
    const auto counts = faldoran::SampleOrientations(state, step, {});
    benchmark::DoNotOptimize(counts);
  }
}

// Image and net are made before the loop and reused by every pass, so their construction is not
// timed.
void BM_DrawSweep(benchmark::State& bench, faldoran::Regime regime, double step) {
  AnalysisState state = Defaults(regime);
  faldoran::TMathImage surface(421, 421);
  faldoran::TProjectionNet net(faldoran::EqualArea, faldoran::PolarGrid, true, surface);
  for (auto _ : bench) {
    const auto result = faldoran::DrawSweep(state, step, net, surface);
    benchmark::DoNotOptimize(result);
  }
  // Read once after the loop, so that counting the marks adds nothing to the time.
  bench.counters["marks"] = net.Points.Count();
}

using faldoran::Regime;
// Compare this with the drawn case of the same regime and step: the difference is the cost of
// drawing.
BENCHMARK_CAPTURE(BM_SampleOnly, fine_normal, Regime::Normal, faldoran::kFineStep)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawSweep, fine_normal, Regime::Normal, faldoran::kFineStep)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SampleOnly, fine_inverso, Regime::Inverso, faldoran::kFineStep)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawSweep, fine_inverso, Regime::Inverso, faldoran::kFineStep)
    ->Unit(benchmark::kMillisecond);
// This case has no sampling-only partner, so it gives a total, not a drawing share.
BENCHMARK_CAPTURE(BM_DrawSweep, coarse_normal, Regime::Normal, faldoran::kCoarseStep)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
