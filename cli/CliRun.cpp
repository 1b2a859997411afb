#include "CliRun.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QString>

#include "AnnotatedPicture.h"
#include "InOutError.h"
#include "ParamFile.h"
#include "SafeSave.h"
#include "StressLabels.h"
#include "SweepDrawing.h"

namespace faldoran::cli {

namespace {

std::string Num17(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

std::string PolesCsv(const std::vector<ReactivatedPole>& poles, double dmax) {
  std::string csv = "azimuth,plunge,dip_direction,dip,margin_mpa,grey_level\n";
  for (const auto& p : poles) {
    csv += Num17(p.azimuth) + ',' + Num17(p.plunge) + ',' + Num17(p.dipDirection) + ',' +
           Num17(p.dip) + ',' + Num17(p.margin) + ',' + std::to_string(ShadeLevel(p.margin, dmax)) + '\n';
  }
  return csv;
}

bool EndsWithPng(const std::string& name) {
  return QString::fromStdString(name).endsWith(QStringLiteral(".png"), Qt::CaseInsensitive);
}

// The picture needs fonts, hence a GUI application object; the CLI never
// shows a window, so it uses the off-screen platform unless told otherwise.
void EnsureGuiApplication() {
  if (QGuiApplication::instance()) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    // Qt wants a private runtime folder; give it one in the temporary
    // folder instead of letting it warn on every run.
    const std::string dir = "/tmp/runtime-" + std::to_string(::getuid());
    ::mkdir(dir.c_str(), 0700);
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(dir));
  }
  static int argc = 1;
  static char name[] = "faldoran-cli";
  static char* argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
}

}  // namespace

std::string SummaryJson(const AnalysisState& state, Regime regime, double step,
                        const SweepCounts& counts, int gauge) {
  const double dmax = counts.reactivated > 0 ? counts.dmax : 0.0;
  return std::string("{") + "\"regime\": \"" + RegimeWord(regime) + "\", " +
         "\"step\": " + Num17(step) + ", " +
         "\"sampled\": " + std::to_string(counts.sampled) + ", " +
         "\"reactivated\": " + std::to_string(counts.reactivated) + ", " +
         "\"gauge\": " + std::to_string(gauge) + ", " +
         "\"dmax\": " + Num17(dmax) + ", " +
         "\"diff_rock_pa\": " + Num17(static_cast<double>(state.DiffRock)) + "}\n";
}

int RunCli(const CliOptions& o, std::ostream& out) {
  AnalysisState state;
  DefaultAnalysisState(state);
  if (!o.paramsFile.empty()) {
    // The values as the file holds them; the regime from line 10.
    try {
      const int code = LoadParamFile(o.paramsFile, state);
      ApplyLoadedRegime(state, code);
    } catch (const EInOutError& e) {
      throw std::runtime_error(o.paramsFile + ": " + e.what());
    }
  }
  if (o.regime) state.VerticalAxis = VerticalAxisFor(*o.regime);
  for (const auto& setting : o.settings) ApplyFieldSetting(state, setting);
  const Regime regime = RegimeOfVerticalAxis(state.VerticalAxis);

  std::vector<ReactivatedPole> poles;
  const bool keepPoles = !o.polesFile.empty();
  SweepCounts counts;
  int gauge = 0;
  PoleSink collect;
  if (keepPoles) collect = [&poles](const ReactivatedPole& p) { poles.push_back(p); };
  if (o.pictureFile.empty()) {
    counts = SampleOrientations(state, o.step, collect);
    gauge = GaugePercent(counts.reactivated, counts.sampled);
  } else {
    // The same drawing as the program's net window and its save-image
    // command: the net with its marks and stress labels, then the captions.
    EnsureGuiApplication();
    TMathImage surface(o.pictureSize, o.pictureSize);
    TProjectionNet net(EqualArea, PolarGrid, true, surface);
    const SweepDrawingResult drawn = DrawSweep(state, o.step, net, surface, collect);
    counts = drawn.counts;
    gauge = drawn.gauge;
    DrawStressLabels(surface, static_cast<int>(regime), StressLabelFont());
    const QImage picture = BuildAnnotatedPicture(surface.Picture(), state);
    const QByteArray bytes = EndsWithPng(o.pictureFile) ? EncodePng(picture) : EncodeBmp(picture);
    SaveEncodedPicture(QString::fromStdString(o.pictureFile), bytes);
  }

  if (keepPoles) SaveBytesAtomically(o.polesFile, PolesCsv(poles, counts.dmax));
  if (!o.saveParamsFile.empty()) {
    try {
      SaveParamFile(o.saveParamsFile, state, RegimeFileCode(regime));
    } catch (const EInOutError& e) {
      throw std::runtime_error(o.saveParamsFile + ": " + e.what());
    }
  }

  if (o.json) {
    out << SummaryJson(state, regime, o.step, counts, gauge);
  } else {
    char line[200];
    out << "Régimen: " << RegimeWord(regime) << "\n";
    std::snprintf(line, sizeof line, "Paso de muestreo: %g grados\n", o.step);
    out << line;
    out << "Orientaciones muestreadas: " << counts.sampled << "\n";
    out << "Orientaciones reactivadas: " << counts.reactivated << " (" << gauge << " %)\n";
    if (counts.reactivated > 0) {
      std::snprintf(line, sizeof line, "Dmax: %.4f MPa\n", counts.dmax);
      out << line;
    } else {
      out << "Dmax: sin planos reactivados\n";
    }
    std::snprintf(line, sizeof line, "Esfuerzo diferencial de rotura de la roca intacta: %.4f MPa\n",
                  static_cast<double>(state.DiffRock) * 1e-6);
    out << line;
  }
  return 0;
}

}  // namespace faldoran::cli
