// The desktop program's redraw with 10 000 measured planes loaded: a sweep
// through FaultPlanes (sweep, shading, classifying and drawing the planes),
// coarse and fine, in the stress-frame and the north-up view; and the net
// window's layout redraw (net, marks, labels and planes, no sweep); and the
// planes' own share of it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <random>

#include "net/NetForm.h"
#include "controls/ErrorBox.h"
#include "FaldoranApplication.h"
#include "StartedForms.h"
#include "MainForm.h"
#include "ParameterDlg.h"
#include "Sweep.h"

namespace {

using namespace faldoran;

constexpr int kPlanes = 10000;

void LoadRandomPlanes() {
  std::mt19937 random(2024);
  std::uniform_real_distribution<double> dd(0, 360), dip(0, 90);
  PlaneSet set;
  for (int i = 0; i < kPlanes; ++i) set.planes.push_back({i + 2, {dd(random), dip(random)}, {}});
  MainForm->MeasuredPlanes.Assign(std::move(set));
  MainForm->MeasuredPlanes.Classify(MainForm->Scene());
}

void BM_FaultPlanesWithPlanes(benchmark::State& state, bool fine, bool geographic, bool afterFirst = false) {
  StartProgram();
  LoadRandomPlanes();
  MainForm->GeographicView = geographic;
  MainForm->AnalysisState.ShmaxAzimuth = 30;
  // The first sweep of a step and regime also builds its kept geometry;
  // "after first" times the sweeps that follow (a control moved, the
  // button pressed again).
  if (afterFirst)
    MainForm->FaultPlanes(*MainForm->Net, EANetForm->Surface(), SweepStep(fine), ParameterDlg->RadioGroup1->ItemIndex());
  for (auto _ : state) {
    MainForm->FaultPlanes(*MainForm->Net, EANetForm->Surface(), SweepStep(fine),
                          ParameterDlg->RadioGroup1->ItemIndex());
    benchmark::DoNotOptimize(MainForm->Net->Points.Count());
  }
  state.counters["marks"] = MainForm->Net->Points.Count();
  state.counters["planes"] = kPlanes;
  StopProgram();
}
BENCHMARK_CAPTURE(BM_FaultPlanesWithPlanes, coarse, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FaultPlanesWithPlanes, fine, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FaultPlanesWithPlanes, coarse_north_up, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FaultPlanesWithPlanes, fine_north_up, true, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FaultPlanesWithPlanes, fine_after_first, true, false, true)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// The layout redraw (a resize, a new azimuth, planes loaded or removed).
void BM_NetRedrawWithPlanes(benchmark::State& state, bool fine) {
  StartProgram();
  MainForm->FaultPlanes(*MainForm->Net, EANetForm->Surface(), SweepStep(fine), ParameterDlg->RadioGroup1->ItemIndex());
  LoadRandomPlanes();
  for (auto _ : state) {
    EANetForm->FormResize();
    benchmark::DoNotOptimize(EANetForm->Surface().Picture().constBits());
  }
  state.counters["marks"] = MainForm->Net->Points.Count();
  StopProgram();
}
BENCHMARK_CAPTURE(BM_NetRedrawWithPlanes, coarse, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NetRedrawWithPlanes, fine, true)->Unit(benchmark::kMillisecond);

// The planes' share of a redraw: their symbols drawn, and their markers
// (places and read-out texts) made.
void BM_PlaneSymbolsOnly(benchmark::State& state) {
  StartProgram();
  LoadRandomPlanes();
  const SceneFrame frame = ResolveSceneFrame(MainForm->Scene());
  for (auto _ : state) {
    MainForm->MeasuredPlanes.Draw(EANetForm->Surface(), frame);
    benchmark::DoNotOptimize(EANetForm->Surface().Picture().constBits());
  }
  StopProgram();
}
BENCHMARK(BM_PlaneSymbolsOnly)->Unit(benchmark::kMillisecond);

void BM_PlaneMarkersOnly(benchmark::State& state) {
  StartProgram();
  LoadRandomPlanes();
  const SceneFrame frame = ResolveSceneFrame(MainForm->Scene());
  for (auto _ : state) {
    const auto markers = MainForm->MeasuredPlanes.Markers(EANetForm->Surface(), frame);
    benchmark::DoNotOptimize(markers.data());
  }
  StopProgram();
}
BENCHMARK(BM_PlaneMarkersOnly)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  TFaldoranApplication app(argc, argv);
  // A failure would otherwise wait on a modal box.
  SetBoxPresenter([](BoxKind, const QString& title, const QString& text) {
    qFatal("%s: %s", qPrintable(title), qPrintable(text));
  });
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
