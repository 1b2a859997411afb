#include "MainForm.h"

#include <QFile>
#include <cmath>
#include <stdexcept>
#include <QFileInfo>

#include "BusyCursor.h"
#include "ErrorBox.h"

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
  PlanesDialog.filter = QStringLiteral("Planos medidos (*.csv;*.txt;*.tsv)|*.csv;*.txt;*.tsv|Todos (*.*)|*");
  PlanesDialog.fileMustExist = true;
  PlanesExportDialog.kind = FileDialogKind::Save;
  PlanesExportDialog.fileName = QStringLiteral("*.csv");
  PlanesExportDialog.defaultExt = QStringLiteral("csv");
  PlanesExportDialog.overwritePrompt = true;
}

TMainForm::~TMainForm() = default;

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
  SweptStep = step;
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
  const std::optional<QString> chosen = ExecuteFileDialog(PlanesDialog);
  if (!chosen) return;
  const QString shortName = QFileInfo(*chosen).fileName();
  PlaneSet set;
  {
    TBusyCursor busy;
    try {
      set = ReadPlaneFile(QFile::encodeName(*chosen).toStdString());
    } catch (const EPlaneFile& e) {
      throw std::runtime_error(shortName.toStdString() + ": " + e.what());
    }
  }
  for (const std::string& warning : set.warnings)
    ShowMessage(shortName + QStringLiteral(": ") + QString::fromStdString(warning));
  if (!set.rejected.empty()) ShowMessage(RejectedLinesText(shortName, set.rejected));
  if (set.planes.empty())
    throw std::runtime_error(shortName.toStdString() + ": el archivo no da ningún plano");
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
    throw std::invalid_argument("La orientación de SHmax debe estar entre 0 y 360 grados");
  AnalysisState.ShmaxAzimuth = degrees;
  SweptState.ShmaxAzimuth = degrees;
  emit ShmaxAzimuthChanged(degrees);
  if (MeasuredPlanes.Loaded()) {
    MeasuredPlanes.Classify(SweptState);
    emit PlanesClassified(MeasuredPlanes.Set(), MeasuredPlanes.Values());
    emit PlanesChanged(true);
  }
}

void TMainForm::ExportPlanes() {
  if (!MeasuredPlanes.Loaded()) return;
  const std::optional<QString> chosen = ExecuteFileDialog(PlanesExportDialog);
  if (!chosen) return;
  TBusyCursor busy;
  SaveClassificationCsv(QFile::encodeName(*chosen).toStdString(), MeasuredPlanes.Set(), MeasuredPlanes.Values());
}

}  // namespace faldoran
