#include "MainForm.h"

#include <algorithm>

#include <QFile>
#include <cmath>
#include <stdexcept>
#include <QFileInfo>

#include "BusyCursor.h"
#include "ErrorBox.h"
#include "GeographicView.h"
#include "Regime.h"
#include "PlanesImportDlg.h"
#include "Language.h"
#include "Preferences.h"

namespace faldoran {

TMainForm::TMainForm(QObject* parent) : QObject(parent) {
  setObjectName(QStringLiteral("MainForm"));
  OpenDialog1.kind = FileDialogKind::Open;
  OpenDialog1.fileName = QStringLiteral("*.fdr");
  SaveDialog1.kind = FileDialogKind::Save;
  SaveDialog1.fileName = QStringLiteral("*.fdr");
  SaveDialog1.overwritePrompt = true;
  SavePictureDialog1.kind = FileDialogKind::SavePicture;
  SavePictureDialog1.fileName = QStringLiteral("*.bmp");
  SavePictureDialog1.overwritePrompt = true;
  SavePictureDialog1.filter = QStringLiteral(
      "All (*.bmp;*.ico;*.emf;*.wmf)|*.bmp;*.ico;*.emf;*.wmf|Bitmaps (*.bmp)|*.bmp|Icons "
      "(*.ico)|*.ico|Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf");
  PlanesDialog.kind = FileDialogKind::Open;
  PlanesDialog.filter = PlanesFilter();
  PlanesDialog.fileMustExist = true;
  PlanesExportDialog.kind = FileDialogKind::Save;
  PlanesExportDialog.fileName = QStringLiteral("*.csv");
  PlanesExportDialog.defaultExt = QStringLiteral("csv");
  PlanesExportDialog.overwritePrompt = true;
  // Each dialog opens in the folder it last chose from (Preferences.h).
  OpenDialog1.folderKey = QLatin1String(kParamOpenFolder);
  SaveDialog1.folderKey = QLatin1String(kParamSaveFolder);
  SavePictureDialog1.folderKey = QLatin1String(kPictureFolder);
  PlanesDialog.folderKey = QLatin1String(kPlanesFolder);
  PlanesExportDialog.folderKey = QLatin1String(kPlanesExportFolder);
}

TMainForm::~TMainForm() = default;

QString TMainForm::PlanesFilter() {
  return tr("Planos medidos (*.csv;*.txt;*.tsv)|*.csv;*.txt;*.tsv|Todos (*.*)|*");
}

void TMainForm::FormCreate(TMathImage& surface, double step, int regime) {
  NetSurface = &surface;
  DefaultAnalysisState(AnalysisState);
  emit DefaultsApplied(AnalysisState);
  emit ShowForms();
  Net = std::make_unique<TProjectionNet>(EqualArea, PolarGrid, true, surface);
  FaultPlanes(*Net, surface, step, regime);
  emit NetCreated();
}

SweepOutcome TMainForm::FaultPlanes(TProjectionNet& net, TMathImage& surface, double step,
                                    int regime) {
  TBusyCursor busy;
  SweepOutcome outcome;
  try {
    swept_ = false;
    const double turn = GeographicView ? GeographicTurn(RegimeOfVerticalAxis(AnalysisState.VerticalAxis),
                                                        static_cast<double>(AnalysisState.ShmaxAzimuth))
                                       : 0.0;
    emit ViewTurned(GeographicView, turn);
    outcome.found = GeographicView ? DrawTurnedSweep(AnalysisState, step, net, surface, turn)
                                   : DrawCurrentSweep(net, surface, step);
  } catch (...) {
    // The marks of the failed sweep were never shaded or shown: none stays
    // behind for a later redraw.
    net.ClearMarks(surface);
    emit PlanesDrawn({});  // no symbol is drawn over the bare grid
    emit SweepFailed(regime);
    throw;
  }
  outcome.regime = regime;
  SweptState = AnalysisState;
  sweptStep_ = step;
  sweptRegime_ = regime;
  swept_ = true;
  SweptCounts = outcome.found.counts;
  SweptStep = step;
  outcome.state = SweptState;
  emit Swept(outcome);
  emit AnalysisShown(SweptState);
  if (MeasuredPlanes.Loaded()) {
    MeasuredPlanes.Classify(SweptState);
    emit PlanesClassified(MeasuredPlanes.Set(), MeasuredPlanes.Values());
    DrawPlanes();
  }
  return outcome;
}

SweepDrawingResult TMainForm::DrawCurrentSweep(TProjectionNet& net, TMathImage& surface, double step) {
  const int vertical = VerticalIndex(AnalysisState.VerticalAxis);
  if (vertical < 0) return DrawSweep(AnalysisState, step, net, surface);
  CheckSweepStep(step);
  std::unique_ptr<SweepMarkLayout>& layout = warmLayouts_[{step, vertical}];
  if (!layout)
    layout = std::make_unique<SweepMarkLayout>(std::make_shared<const SweepGeometry>(step, static_cast<Regime>(vertical)));
  return DrawWarmSweep(*layout, AnalysisState, net, surface);
}

void TMainForm::DrawPlanes() {
  std::vector<TPlaneMarker> markers;
  if (NetSurface && MeasuredPlanes.Loaded()) {
    MeasuredPlanes.Draw(*NetSurface, ViewTurn());
    markers = MeasuredPlanes.Markers(*NetSurface, ViewTurn());
  }
  emit PlanesDrawn(markers);
}

void TMainForm::OpenPlanes() {
  PlanesDialog.filter = PlanesFilter();  // in the language now chosen
  const std::optional<QString> chosen = ExecuteFileDialog(PlanesDialog);
  if (!chosen) return;
  LoadPlanesFile(*chosen);
}

void TMainForm::LoadPlanesFile(const QString& path) {
  const QString shortName = QFileInfo(path).fileName();
  PlaneSet set;
  std::string bytes;
  bool needsImport = false;
  {
    TBusyCursor busy;
    try {
      bytes = ReadPlaneFileBytes(QFile::encodeName(path).toStdString());
    } catch (const EPlaneFile& e) {
      throw std::runtime_error(shortName.toStdString() + ": " + TranslateMessage(std::string(e.what())));
    }
    // A binary file (a picture, a program) is no planes file: refused here
    // rather than shown as columns of noise in the import dialog.
    const bool binary = std::any_of(bytes.begin(), bytes.end(), [](char c) {
      const auto u = static_cast<unsigned char>(c);
      return (u < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') || u == 0x7f;
    });
    if (binary)
      throw std::runtime_error(
          tr("%1: no es un archivo de texto (tiene caracteres de control)").arg(shortName).toStdString());
    // A header that tells the columns and the notation loads at once;
    // otherwise the user tells them in the import dialog.
    try {
      set = ReadPlaneText(bytes);
      needsImport = NeedsPlanesImport(set);
    } catch (const EPlaneFile&) {
      needsImport = true;
    }
  }
  if (needsImport) {
    std::optional<PlaneSet> imported = ExecutePlanesImport(std::move(bytes), shortName);
    if (!imported) return;  // cancelled: the planes loaded stay
    set = std::move(*imported);
  }
  for (const std::string& warning : set.warnings)
    ShowMessage(shortName + QStringLiteral(": ") + TranslateMessage(QString::fromStdString(warning)));
  if (!set.rejected.empty()) ShowMessage(RejectedLinesText(shortName, set.rejected));
  if (set.planes.empty())
    throw std::runtime_error(tr("%1: el archivo no da ningún plano").arg(shortName).toStdString());
  TMeasuredPlanes loaded;
  loaded.Assign(std::move(set));
  loaded.Classify(SweptState);  // a failure here keeps the planes loaded before
  MeasuredPlanes = std::move(loaded);
  emit PlanesClassified(MeasuredPlanes.Set(), MeasuredPlanes.Values());
  emit PlanesChanged(true);
}

void TMainForm::ClearPlanes() {
  MeasuredPlanes.Clear();
  emit PlanesClassified(MeasuredPlanes.Set(), MeasuredPlanes.Values());
  emit PlanesChanged(false);
}

void TMainForm::SetShmaxAzimuth(double degrees) {
  if (!(std::isfinite(degrees) && degrees >= 0 && degrees <= 360))
    throw std::invalid_argument(tr("La orientación de SHmax debe estar entre 0 y 360 grados").toStdString());
  AnalysisState.ShmaxAzimuth = degrees;
  SaveShmaxAzimuth(degrees);
  SweptState.ShmaxAzimuth = degrees;
  emit ShmaxAzimuthChanged(degrees);
  emit AnalysisShown(SweptState);
  if (GeographicView) {
    RedrawSweptNet();  // the marks turn with the azimuth; the planes follow
    return;
  }
  if (MeasuredPlanes.Loaded()) {
    MeasuredPlanes.Classify(SweptState);
    emit PlanesClassified(MeasuredPlanes.Set(), MeasuredPlanes.Values());
    emit PlanesChanged(true);
  }
}

void TMainForm::RestoreShmaxAzimuth() {
  const std::optional<double> saved = SavedShmaxAzimuth();
  if (!saved) return;
  AnalysisState.ShmaxAzimuth = *saved;
  SweptState.ShmaxAzimuth = *saved;
  emit ShmaxAzimuthChanged(*saved);
}

void TMainForm::ExportPlanes() {
  if (!MeasuredPlanes.Loaded()) return;
  const std::optional<QString> chosen = ExecuteFileDialog(PlanesExportDialog);
  if (!chosen) return;
  TBusyCursor busy;
  SaveClassificationCsv(QFile::encodeName(*chosen).toStdString(), MeasuredPlanes.Set(), MeasuredPlanes.Values());
}

double TMainForm::ViewTurn() const {
  if (!GeographicView) return 0;
  return GeographicTurn(RegimeOfVerticalAxis(SweptState.VerticalAxis), static_cast<double>(SweptState.ShmaxAzimuth));
}

void TMainForm::SetGeographicView(bool on) {
  if (on == GeographicView) return;
  GeographicView = on;
  RedrawSweptNet();
}

void TMainForm::RedrawSweptNet() {
  if (!Net || !NetSurface || !swept_) {
    emit ViewTurned(GeographicView, ViewTurn());
    emit PlanesChanged(MeasuredPlanes.Loaded());  // the labels and planes redrawn in the view
    return;
  }
  // Drawn from the parameters the net shows; pending changes stay pending.
  const ::faldoran::AnalysisState pending = AnalysisState;
  AnalysisState = SweptState;
  try {
    FaultPlanes(*Net, *NetSurface, sweptStep_, sweptRegime_);
  } catch (...) {
    AnalysisState = pending;
    throw;
  }
  AnalysisState = pending;
  emit PlanesChanged(MeasuredPlanes.Loaded());  // the window lays out its surface again
}

}  // namespace faldoran
