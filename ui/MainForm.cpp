#include "MainForm.h"

#include "BusyCursor.h"
#include "ParameterDlg.h"
#include "EANetForm.h"
#include "FormInstances.h"
#include "PoleAttitude.h"
#include "SweepDrawing.h"
#include "TrackBar.h"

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

void TMainForm::FormCreate(QObject*) {
  DefaultAnalysisState(AnalysisState);

  ParameterDlg->tbFrictionRock->SetPosition(TTrackBar::TenthsPosition(AnalysisState.FrictionRock));
  ParameterDlg->tbPPF1->SetPosition(TTrackBar::TenthsPosition(AnalysisState.PPF1));
  ParameterDlg->tbFriction2->SetPosition(TTrackBar::TenthsPosition(AnalysisState.Friction2));
  ParameterDlg->tbPPF2->SetPosition(TTrackBar::TenthsPosition(AnalysisState.PPF2));

  for (QWidget* form : {static_cast<QWidget*>(EANetForm), static_cast<QWidget*>(ParameterDlg)}) {
    form->show();
    form->raise();
    form->activateWindow();
  }

  Net = std::make_unique<TProjectionNet>(EqualArea, PolarGrid, true, EANetForm->Surface());
  FaultPlanes(*Net);
  EANetForm->FormResize(this);
}

void TMainForm::FaultPlanes(TProjectionNet& net) {
  const double step = SweepStep(ParameterDlg->CheckBox1->isChecked());
  TBusyCursor busy;
  const SweepDrawingResult found = DrawSweep(AnalysisState, step, net, EANetForm->Surface());
  EANetForm->DrawLabels();
  EANetForm->Gauge1->SetProgress(found.gauge);
}

void TMainForm::Dip_DipDir(double& dipDirection, double& dip) const {
  ::faldoran::Dip_DipDir(AnalysisState.VerticalAxis, AnalysisState.Cosines, dipDirection, dip);
}

}  // namespace faldoran
