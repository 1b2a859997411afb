// Shaded nets and figures: the per-pixel shading of the net window's net
// (as an image, and redrawn on the window's surface as while a control is
// dragged), the table of the pixels' lines that both keep, and whole
// figures at the default size (160 mm at 300 dpi) in each format.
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

// The net window's redraw of a colour shading (net, grid and every pixel),
// the view unchanged: what follows a dragged control with "Cálculo inmediato".
void BM_ShadedNetRedraw(benchmark::State& bench, ShadeQuantity q, NetView view) {
  const AnalysisState state = test::Defaults();
  AnalysisState swept = state;
  const SweepCounts counts = SampleOrientations(swept, kCoarseStep, {});
  TMathImage surface(421, 421);
  TProjectionNet net(EqualArea, PolarGrid, true, surface);
  NetShadeChoice choice;
  choice.quantity = q;
  choice.view = view;
  for (auto _ : bench) {
    DrawShadedNet(net, surface, state, counts, choice);
    benchmark::DoNotOptimize(surface.Picture().constBits());
  }
}

// The table of the lines at every pixel, made afresh (a new size or view).
void BM_PixelLinesTable(benchmark::State& bench, int side) {
  const std::vector<double> xs = ShadingImagePositions(side);
  std::vector<double> ys(xs.rbegin(), xs.rend());
  for (auto _ : bench) {
    const PixelLines table(xs, ys, NetView{});
    benchmark::DoNotOptimize(table.Down().data());
  }
}

void BM_Figure(benchmark::State& bench, FigureFormat format, ShadeQuantity q) {
  NetScene scene;
  scene.parameters = test::Defaults();
  scene.step = kCoarseStep;
  scene.quantity = q;
  AnalysisParameters swept = scene.parameters;
  const SweepCounts counts = SampleOrientations(swept, kCoarseStep, {}).counts;
  const FigureRequest request;
  for (auto _ : bench) {
    const QByteArray bytes = RenderFigure(format, scene, counts, request);
    benchmark::DoNotOptimize(bytes.constData());
  }
}

BENCHMARK_CAPTURE(BM_ShadingImage, slip_421, ShadeQuantity::Slip, 421)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ShadingImage, margin_421, ShadeQuantity::Margin, 421)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ShadingImage, dilation_421, ShadeQuantity::Dilation, 421)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ShadingImage, dpf_421, ShadeQuantity::Dpf, 421)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ShadedNetRedraw, slip, ShadeQuantity::Slip, NetView{})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ShadedNetRedraw, dilation, ShadeQuantity::Dilation, NetView{})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ShadedNetRedraw, dpf, ShadeQuantity::Dpf, NetView{})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ShadedNetRedraw, margin_upper, ShadeQuantity::Margin, NetView{EqualArea, Hemisphere::Upper, 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PixelLinesTable, 421, 421)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PixelLinesTable, figure_1134, 1134)->Unit(benchmark::kMillisecond);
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
