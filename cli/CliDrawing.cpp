#include "CliDrawing.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QLocale>
#include <QString>

#include "AnnotatedPicture.h"
#include "FigureExport.h"
#include "FigureTexts.h"
#include "Language.h"
#include "GeographicView.h"
#include "MohrOutput.h"
#include "RoseDrawing.h"
#include "PlaneSymbols.h"
#include "ProbabilityNet.h"
#include "ShadedNet.h"
#include "StressLabels.h"
#include "SweepDrawing.h"

namespace faldoran::cli {

namespace {

bool EndsWithPng(const std::string& name) {
  if (name.size() < 4) return false;
  std::string tail = name.substr(name.size() - 4);
  for (char& c : tail) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return tail == ".png";
}

std::string BytesOf(const QByteArray& a) { return std::string(a.constData(), static_cast<std::size_t>(a.size())); }

// What --shade, --projection and --hemisphere ask the net to show, turned
// by `turn` degrees for the geographic view.
NetShadeChoice ShadeChoiceOf(const CliOptions& o, double turn) {
  NetShadeChoice choice;
  choice.quantity = o.shade.value_or(ShadeQuantity::Margin);
  choice.view.projection = o.projection.value_or(EqualArea);
  choice.view.hemisphere = o.hemisphere.value_or(Hemisphere::Lower);
  choice.view.turn = turn;
  return choice;
}

// The turn of the geographic view: the planes' own, or SHmax's azimuth.
double TurnOf(const CliOptions& o, const AnalysisState& given, Regime regime, const PlanesOnNet& planes) {
  if (!o.geographic) return 0.0;
  return planes.symbols ? planes.turn : GeographicTurn(regime, static_cast<double>(given.ShmaxAzimuth));
}

}  // namespace

bool DrawingBuiltIn() { return true; }

void CheckFigureSizeOption(double widthMm, int dpi) { CheckFigureSize(widthMm, dpi); }

// The picture needs fonts, hence a GUI application object; the CLI never
// shows a window, so it uses Qt's off-screen platform plugin unless told
// otherwise.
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
  // The words drawn into figures follow --lang (QCoreApplication::translate).
  if (ProgramLanguage() == Language::English) QCoreApplication::installTranslator(&ProgramTranslator());
}

SweepPicture DrawSweepPicture(const CliOptions& o, AnalysisState& state, const AnalysisState& given, Regime regime,
                              const PlanesOnNet& planes, const PoleSink& keep) {
  // The same drawing as the program's net window and its save-image
  // command: the net with its marks and stress labels, then the captions.
  EnsureGuiApplication();
  SweepPicture result;
  TMathImage surface(o.pictureSize, o.pictureSize);
  TProjectionNet net(EqualArea, PolarGrid, true, surface);
  // In the geographic view the marks, labels and planes are turned so
  // that SHmax points to its azimuth; the net's grid stays.
  const double turn = TurnOf(o, given, regime, planes);
  const NetShadeChoice choice = ShadeChoiceOf(o, turn);
  result.polesReported = choice.IsSweepDrawing() && !o.geographic;  // a shaded or turned net reports no poles
  const SweepDrawingResult drawn =
      !choice.IsSweepDrawing() ? DrawShadedSweep(state, o.step, net, surface, choice)
      : o.geographic           ? DrawTurnedSweep(state, o.step, net, surface, turn)
                               : DrawSweep(state, o.step, net, surface, keep);
  result.counts = drawn.counts;
  result.gauge = drawn.gauge;
  if (o.geographic)
    DrawTurnedStressLabels(surface, static_cast<int>(regime), StressLabelFont(), turn);
  else
    DrawStressLabels(surface, static_cast<int>(regime), StressLabelFont());
  if (planes.symbols && choice.IsSweepDrawing()) DrawPlaneSymbols(surface, *planes.symbols, turn);
  if (planes.symbols && !choice.IsSweepDrawing()) DrawViewPlaneSymbols(surface, *planes.symbols, choice.view);
  const QImage picture = BuildAnnotatedPicture(surface.Picture(), state);
  result.bytes = BytesOf(EndsWithPng(o.pictureFile) ? EncodePng(picture) : EncodeBmp(picture));
  return result;
}

std::string DrawFigure(const CliOptions& o, const AnalysisState& given, Regime regime, const SweepCounts& counts,
                       const PlanesOnNet& planes) {
  // The figure: the same parameters, counts and planes as the picture.
  EnsureGuiApplication();
  FigureRequest request;
  request.choice = ShadeChoiceOf(o, TurnOf(o, given, regime, planes));
  request.widthMm = o.figureWidthMm.value_or(request.widthMm);
  request.dpi = o.figureDpi.value_or(request.dpi);
  if (planes.symbols) request.planes = *planes.symbols;
  request.regimeIndex = static_cast<int>(regime);
  request.decimalSeparator = QLocale::system().decimalPoint();
  request.captionLines = TranslatedCaptionLines(given, request.decimalSeparator);
  try {
    return BytesOf(RenderFigure(*FigureFormatOfName(o.figureFile), given, counts, o.step, request));
  } catch (const EStressInput& e) {
    throw std::runtime_error(std::string("--figure: ") + e.what());
  } catch (const EFigureInput& e) {
    throw std::runtime_error(std::string("--figure: ") + e.what());
  }
}

std::string DrawMohr(const CliOptions& o, const AnalysisState& given, const std::optional<StressState>& measured,
                     const std::vector<PlaneValues>& values) {
  EnsureGuiApplication();
  return BytesOf(MohrOutputBytes(*MohrFileKindOf(o.mohrFile), given, o.step, measured, values));
}

std::string DrawRose(const CliOptions& o, const PlaneSet& planes) {
  EnsureGuiApplication();
  std::vector<double> dipDirections;
  dipDirections.reserve(planes.planes.size());
  for (const MeasuredPlane& p : planes.planes) dipDirections.push_back(p.plane.dipDirection);
  const RoseDiagram rose = RoseDiagramOf(dipDirections, RoseAzimuth::Strike, 10);
  return BytesOf(*MohrFileKindOf(o.roseFile) == MohrFileKind::Svg ? RoseSvgBytes(rose, RoseExportSize())
                                                                  : RosePngBytes(rose, RoseExportSize()));
}

std::string DrawProbabilityPicture(const CliOptions& o, const std::vector<SweepOrientation>& orientations,
                                   const std::vector<double>& probability, long samples, std::uint64_t seed) {
  EnsureGuiApplication();
  const QString caption = FigureText("%1 muestras, semilla %2").arg(samples).arg(seed);
  const QImage picture = RenderProbabilityPicture(orientations, probability, o.pictureSize, caption);
  const bool png = o.pictureFile.size() >= 4 &&
                   QString::fromStdString(o.pictureFile).endsWith(QStringLiteral(".png"), Qt::CaseInsensitive);
  return BytesOf(png ? EncodePng(picture) : EncodeBmp(picture));
}

}  // namespace faldoran::cli
