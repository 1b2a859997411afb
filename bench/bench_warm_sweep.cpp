// The fine sweep side by side: today's cold sweep and the warm sweep on a
// geometry made once, with 1 and 2 threads; compute only (target: warm at
// most 0.15 x cold) and shaded and drawn into the net window's bitmap
// (target: warm at most 8 ms). Wall-clock time, as threads are measured.
#include <benchmark/benchmark.h>

#include <memory>

#include "DefaultState.h"
#include "SweepDrawing.h"
#include "WarmSweepDrawing.h"
#include "Sweep.h"
#include "WarmSweep.h"

namespace {

using faldoran::Regime;

// Baseline for BM_WarmFineSweep: same step, regime and default state, and the same counter, so
// that equal counts show both sweeps found the same number of orientations.
void BM_ColdFineSweep(benchmark::State& bs) {
  faldoran::AnalysisState state = faldoran::test::Defaults(Regime::Normal);
  long reactivated = 0;
  for (auto _ : bs) {
    reactivated = faldoran::SampleOrientations(state, faldoran::kFineStep, nullptr).reactivated;
    benchmark::DoNotOptimize(reactivated);
  }
  bs.counters["reactivated"] = static_cast<double>(reactivated);
}

// The geometry is built before the timed loop, so its cost is left out here and measured by
// BM_FineGeometry instead.
void BM_WarmFineSweep(benchmark::State& bs) {
  const auto threads = static_cast<unsigned>(bs.range(0));
  const faldoran::SweepGeometry geometry(faldoran::kFineStep, Regime::Normal);
  faldoran::AnalysisState state = faldoran::test::Defaults(Regime::Normal);
  // One poles object serves the whole run, so its construction is not part of an iteration's time.
  faldoran::WarmSweepPoles poles;
  long reactivated = 0;
  for (auto _ : bs) {
    reactivated = faldoran::RunWarmSweep(geometry, state, &poles, threads).reactivated;
    benchmark::DoNotOptimize(reactivated);
  }
  bs.counters["reactivated"] = static_cast<double>(reactivated);
}

// The net window's surface.
constexpr int kNetSide = 352;

// Surface and net are made once and drawn into again by each iteration; only DrawSweep is timed.
// The marks counter is read after the loop, from the net as the last iteration left it.
void BM_ColdFineSweepDrawn(benchmark::State& bs) {
  faldoran::AnalysisState state = faldoran::test::Defaults(Regime::Normal);
  faldoran::TMathImage surface(kNetSide, kNetSide);
  faldoran::TProjectionNet net(faldoran::EqualArea, faldoran::PolarGrid, true, surface);
  for (auto _ : bs) {
    const auto result = faldoran::DrawSweep(state, faldoran::kFineStep, net, surface);
    benchmark::DoNotOptimize(result);
  }
  bs.counters["marks"] = net.Points.Count();
}

// Same surface and net as in BM_ColdFineSweepDrawn, so the two times differ by the sweep and its
// drawing. The layout, which shares ownership of the fine geometry, is also made outside the
// timing.
void BM_WarmFineSweepDrawn(benchmark::State& bs) {
  const auto threads = static_cast<unsigned>(bs.range(0));
  faldoran::AnalysisState state = faldoran::test::Defaults(Regime::Normal);
  faldoran::TMathImage surface(kNetSide, kNetSide);
  faldoran::TProjectionNet net(faldoran::EqualArea, faldoran::PolarGrid, true, surface);
  faldoran::SweepMarkLayout layout(std::make_shared<const faldoran::SweepGeometry>(faldoran::kFineStep, Regime::Normal));
  for (auto _ : bs) {
    const auto result = faldoran::DrawWarmSweep(layout, state, net, surface, threads);
    benchmark::DoNotOptimize(result);
  }
  bs.counters["marks"] = net.Points.Count();
}

// Times what the warm runs pay once. Passing Size() to DoNotOptimize keeps the construction from
// being optimised away.
void BM_FineGeometry(benchmark::State& bs) {
  for (auto _ : bs) {
    const faldoran::SweepGeometry geometry(faldoran::kFineStep, Regime::Normal);
    benchmark::DoNotOptimize(geometry.Size());
  }
}

}  // namespace

BENCHMARK(BM_ColdFineSweep)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WarmFineSweep)->ArgName("threads")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ColdFineSweepDrawn)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WarmFineSweepDrawn)->ArgName("threads")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FineGeometry)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
