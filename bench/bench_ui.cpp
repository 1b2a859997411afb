// The desktop program on the offscreen platform: the start-up up to the
// first drawn net, and a sweep at the fine step through FaultPlanes.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "controls/ErrorBox.h"
#include "FaldoranApplication.h"
#include "MainForm.h"
#include "ParameterDlg.h"
#include "net/NetForm.h"
#include "StartedForms.h"
#include "Sweep.h"

namespace {

using namespace faldoran;

// Start-up: splash window, the three forms, the defaults, the first (coarse)
// sweep and the layout of the net window.
void BM_StartUpToFirstNet(benchmark::State& state) {
  for (auto _ : state) {
    StartProgram();
    benchmark::DoNotOptimize(EANetForm->Gauge1->Progress());
    state.PauseTiming();
    StopProgram();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartUpToFirstNet)->Unit(benchmark::kMillisecond);

// "Alta": 128 912 orientations, 65 199 marks drawn, labels and gauge.
void BM_FineSweepThroughFaultPlanes(benchmark::State& state) {
  StartProgram();
  ParameterDlg->CheckBox1->setChecked(true);  // no click: the sweep runs below
  for (auto _ : state) {
    MainForm->FaultPlanes(*MainForm->Net, EANetForm->Surface(), SweepStep(true),
                          ParameterDlg->RadioGroup1->ItemIndex());
    benchmark::DoNotOptimize(MainForm->Net->Points.Count());
  }
  state.counters["marks"] = MainForm->Net->Points.Count();
  StopProgram();
}
BENCHMARK(BM_FineSweepThroughFaultPlanes)->Unit(benchmark::kMillisecond);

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
