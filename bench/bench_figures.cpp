// Shaded nets and figures: the per-pixel shading of the net window's net,
// and whole figures at the default size (160 mm at 300 dpi) in each format.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "DefaultState.h"
#include "FigureExport.h"
#include "ShadedNet.h"

namespace {

using namespace faldoran;

void BM_ShadingImage(benchmark::State& bench, ShadeQuantity q, int side) {
  const AnalysisState state = test::Defaults();
  const NetShading shading(state, q, 45.2785);
  for (auto _ : bench) {
    const QImage image = ShadingImage(shading, NetView{}, side);
    benchmark::DoNotOptimize(image.constBits());
  }
  bench.counters["pixels"] = static_cast<double>(side) * side;
}

void BM_Figure(benchmark::State& bench, FigureFormat format, ShadeQuantity q) {
  const AnalysisState state = test::Defaults();
  AnalysisState swept = state;
  const SweepCounts counts = SampleOrientations(swept, kCoarseStep, {});
  FigureRequest request;
  request.choice.quantity = q;
  for (auto _ : bench) {
    const QByteArray bytes = RenderFigure(format, state, counts, kCoarseStep, request);
    benchmark::DoNotOptimize(bytes.constData());
  }
}

BENCHMARK_CAPTURE(BM_ShadingImage, slip_421, ShadeQuantity::Slip, 421)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ShadingImage, margin_421, ShadeQuantity::Margin, 421)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Figure, slip_svg, FigureFormat::Svg, ShadeQuantity::Slip)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Figure, dpf_pdf, FigureFormat::Pdf, ShadeQuantity::Dpf)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Figure, margin_png, FigureFormat::Png, ShadeQuantity::Margin)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);  // fonts for the figures' texts
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
