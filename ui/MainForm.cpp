#include "MainForm.h"

#include <QFile>
#include <cmath>
#include <stdexcept>
#include <QFileInfo>

#include "BusyCursor.h"
#include "ErrorBox.h"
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
    outcome.found = DrawSweep(AnalysisState, step, net, surface);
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
  emit Swept(outcome);
  if (MeasuredPlanes.Loaded()) {
    MeasuredPlanes.Classify(SweptState);
    emit PlanesClassified(MeasuredPlanes.Set(), MeasuredPlanes.Values());
    DrawPlanes();
  }
  return outcome;
}

void TMainForm::DrawPlanes() {
  std::vector<TPlaneMarker> markers;
  if (NetSurface && MeasuredPlanes.Loaded()) {
    MeasuredPlanes.Draw(*NetSurface);
    markers = MeasuredPlanes.Markers(*NetSurface);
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
  {
    TBusyCursor busy;
    try {
      set = ReadPlaneFile(QFile::encodeName(path).toStdString());
    } catch (const EPlaneFile& e) {
      throw std::runtime_error(shortName.toStdString() + ": " + TranslateMessage(std::string(e.what())));
    }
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

}  // namespace faldoran
