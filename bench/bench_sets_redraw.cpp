// The net window's redraw after a change that leaves the sweep as it is,
// with seven sets of measured planes, each with its Kamb contours, over the
// fine sweep (0.2 degrees): a set's colour edited, and the density bands
// switched on and off. Target: 16 ms a redraw (one frame at 60 Hz).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <random>

#include "controls/ErrorBox.h"
#include "FaldoranApplication.h"
#include "MainForm.h"
#include "net/NetForm.h"
#include "ParameterDlg.h"
#include "import/PlanesImportDlg.h"
#include "StartedForms.h"
#include "Sweep.h"

namespace {

using namespace faldoran;

constexpr int kSets = 7;
constexpr int kPlanesPerSet = 300;

// Seven clusters of planes about their own mean, as field data come.
void LoadSevenSets() {
  std::mt19937 random(2027);
  std::normal_distribution<double> spread(0, 12);
  for (int k = 0; k < kSets; ++k) {
    TPlanesFileRead read;
    read.fileName = QStringLiteral("conjunto%1.csv").arg(k + 1);
    read.path = read.fileName;
    const double dd0 = 360.0 * k / kSets, dip0 = 25 + 8 * k;
    for (int i = 0; i < kPlanesPerSet; ++i) {
      double dd = std::fmod(dd0 + spread(random) + 360, 360);
      double dip = std::clamp(dip0 + spread(random), 1.0, 89.0);
      read.set.planes.push_back({i + 2, {dd, dip}, {}});
    }
    MainForm->TakePlanes(read, k > 0);
  }
  TPlanesDrawChoice choice = MainForm->PlanesDrawChoice();
  choice.density = DensityMethod::Kamb;
  MainForm->SetPlanesDrawChoice(choice);
}

void StartWithSets() {
  StartProgram();
  MainForm->FaultPlanes(*MainForm->Net, EANetForm->Surface(), SweepStep(true), ParameterDlg->RadioGroup1->ItemIndex());
  LoadSevenSets();
}

std::vector<std::size_t> AllSets() {
  std::vector<std::size_t> kept(MainForm->PlaneSets().size());
  for (std::size_t k = 0; k < kept.size(); ++k) kept[k] = k;
  return kept;
}

// A look changed in the sets' editor: the planes, the sweep and the
// densities stay.
void BM_SevenSetsColourEdited(benchmark::State& state) {
  StartWithSets();
  const std::vector<std::size_t> kept = AllSets();
  std::vector<PlaneSetStyle> styles;
  for (const TPlaneSetEntry& entry : MainForm->PlaneSets()) styles.push_back(entry.style);
  bool other = false;
  for (auto _ : state) {
    other = !other;
    styles[3].colour = other ? std::optional<std::uint32_t>(0x336699u) : std::nullopt;
    MainForm->EditPlaneSets(styles, kept);
    benchmark::DoNotOptimize(EANetForm->Surface().Picture().constBits());
  }
  state.counters["sets"] = kSets;
  state.counters["planes"] = kSets * kPlanesPerSet;
  StopProgram();
}
BENCHMARK(BM_SevenSetsColourEdited)->Unit(benchmark::kMillisecond);

// "Rellenar" toggled in the density menu.
void BM_SevenSetsDensityFilled(benchmark::State& state) {
  StartWithSets();
  TPlanesDrawChoice choice = MainForm->PlanesDrawChoice();
  for (auto _ : state) {
    choice.densityFilled = !choice.densityFilled;
    MainForm->SetPlanesDrawChoice(choice);
    benchmark::DoNotOptimize(EANetForm->Surface().Picture().constBits());
  }
  StopProgram();
}
BENCHMARK(BM_SevenSetsDensityFilled)->Unit(benchmark::kMillisecond);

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
