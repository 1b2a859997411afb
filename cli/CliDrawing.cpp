#include "CliDrawing.h"
#include "GuiApplication.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QLocale>
#include <QString>

#include "AnnotatedPicture.h"
#include "FigureExport.h"
#include "FigureTexts.h"
#include "Language.h"
#include "NetSceneDrawing.h"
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

QStringList MeasuredPictureCaption(const NetScene& scene) {
  const QString separator = QLocale::system().decimalPoint();
  QStringList lines = MeasuredStressLines(scene, separator);
  lines << FigureText(QT_TRANSLATE_NOOP("Figures", "SHmax: %1°")).arg(static_cast<long>(std::lrint(scene.measured->shmaxAzimuth)) % 360, 3, 10,
                                       QLatin1Char('0'));
  const QString unit = QString::fromUtf8(ShadeQuantityUnit(scene.quantity));
  const QString name = ShadeQuantityText(scene.quantity);
  lines << FigureText(QT_TRANSLATE_NOOP("Figures", "Sombreado: %1")).arg(unit.isEmpty() ? name : name + QStringLiteral(" (") + unit + QLatin1Char(')'));
  return lines;
}

}  // namespace

bool DrawingBuiltIn() { return true; }


SweepPicture DrawSweepPicture(const CliOptions& o, const NetScene& scene, const PoleSink& keep) {
  // The same drawing as the program's net window and its save-image
  // command: the scene's net, its labels and planes, then the captions.
  EnsureGuiApplication();
  SweepPicture result;
  TMathImage surface(o.pictureSize, o.pictureSize);
  TProjectionNet net(EqualArea, PolarGrid, true, surface);
  const SceneFrame frame = ResolveSceneFrame(scene);
  // A shaded or turned net reports no poles.
  result.polesReported = scene.IsSweepDrawing() && frame.view.turn == 0;
  const SweepDrawingResult drawn = DrawNetScene(scene, net, surface, PlainSweepDrawer(keep));
  result.counts = drawn.counts;
  result.gauge = drawn.gauge;
  DrawSceneOverlay(scene, frame, surface, StressLabelFont());
  // The classic nine captions state the parameters that made the net; a
  // measured stress's net states that stress, its SHmax and the shading.
  const QImage picture =
      scene.measured ? BuildAnnotatedPicture(surface.Picture(), MeasuredPictureCaption(scene))
                     : BuildAnnotatedPicture(surface.Picture(), scene.parameters);
  result.bytes = BytesOf(EndsWithPng(o.pictureFile) ? EncodePng(picture) : EncodeBmp(picture));
  return result;
}

std::string DrawFigure(const CliOptions& o, const NetScene& scene, const SweepCounts& counts) {
  // The figure: the same scene and counts as the picture.
  EnsureGuiApplication();
  FigureRequest request;
  request.widthMm = o.figureWidthMm.value_or(request.widthMm);
  request.dpi = o.figureDpi.value_or(request.dpi);
  request.caption = o.caption.value_or(CaptionMode::Full);
  request.decimalSeparator = QLocale::system().decimalPoint();
  request.captionLines = TranslatedCaptionLines(scene.parameters, request.decimalSeparator);
  try {
    return BytesOf(RenderFigure(*FigureFormatOfName(o.figureFile), scene, counts, request));
  } catch (const EStressInput& e) {
    throw std::runtime_error(std::string("--figure: ") + e.what());
  } catch (const EFigureInput& e) {
    throw std::runtime_error(std::string("--figure: ") + e.what());
  }
}

std::string DrawMohr(const CliOptions& o, const AnalysisParameters& given, const std::optional<StressState>& measured,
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
                                   const std::vector<double>& probability, long samples, std::uint64_t seed,
                                   const AnalysisParameters& base) {
  EnsureGuiApplication();
  const QString caption = FigureText(QT_TRANSLATE_NOOP("Figures", "%1 muestras, semilla %2")).arg(samples).arg(seed);
  NetScene scene;
  scene.parameters = base;
  scene.step = o.step;
  const QImage picture = RenderProbabilityPicture(orientations, probability, o.pictureSize, caption, scene);
  const bool png = o.pictureFile.size() >= 4 &&
                   QString::fromStdString(o.pictureFile).endsWith(QStringLiteral(".png"), Qt::CaseInsensitive);
  return BytesOf(png ? EncodePng(picture) : EncodeBmp(picture));
}

}  // namespace faldoran::cli
