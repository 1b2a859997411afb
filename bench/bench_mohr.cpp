// The Mohr diagram of the fine sweep (0.2 degrees, default parameters,
// normal regime: every sampled orientation a point) drawn into an
// offscreen image of a typical window's size: the whole redraw (points
// rendered again, as after a resize or a sweep), the redraw over the points
// kept by the window (as when the highlight moves), and the computation of
// the points after a sweep. Medians of repeated runs.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "DefaultState.h"
#include "MohrDrawing.h"
#include "Sweep.h"

namespace {

using namespace faldoran;

const QSize kWindow(640, 400);

void BM_MohrRedraw(benchmark::State& bench) {
  const MohrScene scene = AnalysisMohrScene(test::Defaults(Regime::Normal), kFineStep);
  QImage image(kWindow, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : bench) {
    QPainter p(&image);
    DrawMohr(p, QSizeF(kWindow), scene);
    p.end();
    benchmark::DoNotOptimize(image.constBits());
  }
  bench.counters["points"] = static_cast<double>(scene.sweep->samples.size());
}

void BM_MohrRedrawKeptPoints(benchmark::State& bench) {
  MohrScene scene = AnalysisMohrScene(test::Defaults(Regime::Normal), kFineStep);
  const QImage cloud = RenderMohrCloud(*scene.sweep, MohrChartLayout(scene.stress, QSizeF(kWindow), false), 1);
  QImage image(kWindow, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : bench) {
    scene.highlight = MohrPoint{80, 30};
    QPainter p(&image);
    DrawMohr(p, QSizeF(kWindow), scene, &cloud);
    p.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}

void BM_MohrPointsOfSweep(benchmark::State& bench) {
  for (auto _ : bench) {
    const MohrScene scene = AnalysisMohrScene(test::Defaults(Regime::Normal), kFineStep);
    benchmark::DoNotOptimize(scene.sweep->samples.data());
  }
}

BENCHMARK(BM_MohrRedraw)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_MohrRedrawKeptPoints)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_MohrPointsOfSweep)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
