#include "MainForm.h"

#include "BusyCursor.h"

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
    emit SweepFailed(regime);
    throw;
  }
  outcome.regime = regime;
  emit Swept(outcome);
  return outcome;
}

}  // namespace faldoran
