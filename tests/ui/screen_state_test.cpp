// What the windows show follows what is in force: one SHmax azimuth in the
// scene (the measured stress's, the SHmax dialog's, the one saved beside a
// parameter file and read back with it), the gauge under a measured stress,
// the dialog while the inversion's stress is used, a status-bar notice
// through a change of language and when it is longer than the bar, the
// Mohr diagram's selection after new planes, a double-click in a bar's
// channel, and a maximised net.

#include <QDialog>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QTimer>

#include "AnalysisSidecar.h"
#include "FileCommandFixture.h"
#include "Language.h"
#include "mohr/MohrForm.h"
#include "ReferenceParamFile.h"
#include "StressState.h"

namespace faldoran::test {
namespace {

class ScreenStateTest : public FileCommandTest {
 protected:
  // Enters Sv, SHmax, Shmin, Pp (MPa) and SHmax's azimuth in "Esfuerzo
  // medido…"; `proposed` receives the azimuth the dialog proposed.
  static void EnterMeasuredStress(double sv, double shmax, double shmin, double pp, double azimuth,
                                  double* proposed = nullptr) {
    QTimer::singleShot(0, [=] {
      auto* dialog = EANetForm->findChild<QDialog*>(QStringLiteral("MeasuredStressDialog"));
      ASSERT_NE(dialog, nullptr);
      if (proposed) *proposed = dialog->findChild<QDoubleSpinBox*>(QStringLiteral("Azimuth"))->value();
      const std::pair<const char*, double> values[] = {
          {"Sv", sv}, {"SHmax", shmax}, {"Shmin", shmin}, {"Pp", pp}, {"Azimuth", azimuth}};
      for (const auto& [name, value] : values) dialog->findChild<QDoubleSpinBox*>(QLatin1String(name))->setValue(value);
      dialog->accept();
    });
    EANetForm->MeasuredStressAction->trigger();
  }
  // Opens "Orientación de SHmax…" and gives back the azimuth it proposes;
  // accepts `chosen` when given, else cancels.
  static double AskShmax(std::optional<double> chosen = std::nullopt) {
    double proposed = -1;
    QTimer::singleShot(0, [&] {
      auto* dialog = EANetForm->findChild<QInputDialog*>(QStringLiteral("ShmaxDialog"));
      ASSERT_NE(dialog, nullptr);
      proposed = dialog->doubleValue();
      if (chosen) {
        dialog->setDoubleValue(*chosen);
        dialog->accept();
      } else {
        dialog->reject();
      }
    });
    EANetForm->ShmaxAction->trigger();
    return proposed;
  }
  void Open(const QString& name) {
    answer = Path(name);
    Click(ParameterDlg->sbOpenFile);
  }
  void Save(const QString& name) {
    answer = Path(name);
    Click(ParameterDlg->sbSaveFile);
  }
  void LoadPlanes(const QByteArray& text) {
    WriteBytes(Path("planes.csv"), text);
    answer = Path("planes.csv");
    EANetForm->OpenPlanesAction->trigger();
    answer.reset();
  }
};

TEST_F(ScreenStateTest, OneShmaxAzimuthIsTheMeasuredStresssTheDialogsAndStaysAfterIt) {
  EnterMeasuredStress(70, 60, 40, 25, 60);
  ASSERT_TRUE(boxes.empty()) << boxes.front().text.toStdString();
  ASSERT_TRUE(MainForm->Scene().measured);
  EXPECT_EQ(MainForm->AnalysisState.ShmaxAzimuth, 60);
  EXPECT_EQ(MainForm->Scene().parameters.ShmaxAzimuth, 60);
  EXPECT_EQ(AskShmax(), 60);  // not 0

  // A new azimuth turns the measured stress with it.
  EXPECT_EQ(AskShmax(90.0), 60);
  ASSERT_TRUE(MainForm->Scene().measured);
  EXPECT_EQ(MainForm->Scene().measured->shmaxAzimuth, 90);
  EXPECT_EQ(MainForm->Scene().measured->stress.axes, StressFromMagnitudes(70, 60, 40, 25, 90).axes);
  double proposed = -1;
  EnterMeasuredStress(70, 60, 40, 25, 90, &proposed);
  EXPECT_EQ(proposed, 90);

  // Without the measured stress the azimuth stays: no other one comes back.
  EANetForm->ClearMeasuredStressAction->trigger();
  EXPECT_FALSE(MainForm->Scene().measured);
  EXPECT_EQ(MainForm->AnalysisState.ShmaxAzimuth, 90);
  EXPECT_EQ(MainForm->Scene().parameters.ShmaxAzimuth, 90);
  EXPECT_EQ(AskShmax(), 90);
  EnterMeasuredStress(70, 60, 40, 25, 90, &proposed);
  EXPECT_EQ(proposed, 90);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ScreenStateTest, TheAzimuthIsSavedBesideTheParameterFileAndReadBackWithIt) {
  MainForm->SetShmaxAzimuth(60);
  const QImage turned = EANetForm->Surface().Picture().copy();
  Save(QStringLiteral("a.fdr"));
  EXPECT_EQ(ReadBytes(Path("a.fdr")), QByteArray(kDefaultParamFile));  // the classic ten lines
  std::optional<AnalysisSidecar> saved = LoadAnalysisSidecar(Path("a.fdr").toStdString());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->shmaxAzimuth, 60);

  // At the default azimuth a new parameter file has nothing beside it, and
  // opening a parameter file alone gives that default.
  MainForm->SetShmaxAzimuth(0);
  const QImage plain = EANetForm->Surface().Picture().copy();
  Save(QStringLiteral("b.fdr"));
  EXPECT_EQ(Names(), (QStringList{"a.fdr", "a.fdr.json", "b.fdr"}));

  // A colleague opens the pair: the same azimuth, the same net, proposed by
  // the SHmax dialog.
  Open(QStringLiteral("a.fdr"));
  ASSERT_TRUE(boxes.empty()) << boxes.front().text.toStdString();
  EXPECT_EQ(State().ShmaxAzimuth, 60);
  EXPECT_EQ(MainForm->Scene().parameters.ShmaxAzimuth, 60);
  EXPECT_EQ(EANetForm->Surface().Picture(), turned);
  EXPECT_EQ(AskShmax(), 60);
  Open(QStringLiteral("b.fdr"));
  EXPECT_EQ(State().ShmaxAzimuth, 0);
  EXPECT_EQ(EANetForm->Surface().Picture(), plain);
  EXPECT_EQ(AskShmax(), 0);

  // Saved again at 0, the file beside it says 0, not its old 60.
  Save(QStringLiteral("a.fdr"));
  saved = LoadAnalysisSidecar(Path("a.fdr").toStdString());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->shmaxAzimuth, 0);
  EXPECT_TRUE(boxes.empty());

  // A folder that is not there: the parameter file's own message, and nothing written.
  MainForm->SetShmaxAzimuth(60);
  Save(QStringLiteral("no_existe/c.fdr"));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, QStringLiteral("Invalid filename."));
  EXPECT_EQ(Names(), (QStringList{"a.fdr", "a.fdr.json", "b.fdr"}));
}

TEST_F(ScreenStateTest, ABadAnalysisFileRefusesTheLoadAndChangesNothing) {
  WriteBytes(Path("a.fdr"), "0.9\r\n0.9\r\n2650\r\n0.1\r\n0.1\r\n10000\r\n40000000\r\n0.0001\r\n0.2\r\n3\r\n");
  WriteBytes(Path("a.fdr.json"), R"({"format": "faldoran-analysis", "version": 1, "shmax_azimuth_deg": 400})");
  MainForm->SetShmaxAzimuth(30);
  const AnalysisState before = State();
  const QImage net = EANetForm->Surface().Picture().copy();
  Open(QStringLiteral("a.fdr"));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].kind, BoxKind::Error);
  EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("a.fdr.json: el archivo de análisis no da shmax_azimuth_deg")))
      << boxes[0].text.toStdString();
  EXPECT_EQ(State().FrictionRock, before.FrictionRock);
  EXPECT_EQ(State().VerticalAxis, before.VerticalAxis);
  EXPECT_EQ(State().ShmaxAzimuth, 30);
  EXPECT_TRUE(InComputedState());
  EXPECT_EQ(EANetForm->Surface().Picture(), net);
  EXPECT_EQ(ReadBytes(Path("a.fdr.json")),
            QByteArray(R"({"format": "faldoran-analysis", "version": 1, "shmax_azimuth_deg": 400})"));
}

TEST_F(ScreenStateTest, TheGaugeShowsNoShareUnderAMeasuredStress) {
  ASSERT_TRUE(EANetForm->Gauge1->HasValue());
  const int share = EANetForm->Gauge1->Progress();
  EXPECT_EQ(share, 50);
  EXPECT_TRUE(EANetForm->Gauge1->Note().isEmpty());
  EnterMeasuredStress(70, 60, 40, 25, 0);
  EXPECT_FALSE(EANetForm->Gauge1->HasValue());
  EXPECT_EQ(EANetForm->Gauge1->Note(), QStringLiteral("no aplica"));
  EXPECT_TRUE(EANetForm->Gauge1->toolTip().contains(QStringLiteral("esfuerzo medido"))) << EANetForm->Gauge1->toolTip().toStdString();
  // A sweep meanwhile does not bring a share back under it.
  MainForm->Compute(1, 0);
  EXPECT_FALSE(EANetForm->Gauge1->HasValue());
  EANetForm->ClearMeasuredStressAction->trigger();
  EXPECT_TRUE(EANetForm->Gauge1->HasValue());
  EXPECT_EQ(EANetForm->Gauge1->Progress(), share);
  EXPECT_TRUE(EANetForm->Gauge1->Note().isEmpty());
  EXPECT_EQ(EANetForm->Gauge1->toolTip(), QStringLiteral("% de área ocupada por planos de reactivación"));
}

// A read-out on the status bar was read under the scene of its moment: a
// measured stress (or any new scene) takes it away until the cursor moves.
TEST_F(ScreenStateTest, ANewStressTakesAwayTheReadoutMadeUnderTheOldOne) {
  TStatusBar* bar = EANetForm->StatusBar1;
  const TMathImage& s = EANetForm->Surface();
  const int col = s.WorldToPixelX(0.3);
  const int row = s.WorldToPixelY(0.2);
  EANetForm->MathImage1MouseMove({}, col, row);
  ASSERT_EQ(bar->PanelText(0), QStringLiteral("Azimut/Inclinación:"));
  const QString before = bar->PanelText(2);
  EnterMeasuredStress(70, 60, 40, 25, 30);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(bar->PanelText(i).isEmpty()) << i << " " << bar->PanelText(i).toStdString();
  EXPECT_TRUE(bar->SimpleText().isEmpty()) << bar->SimpleText().toStdString();
  // The cursor reads the new stress's value at once.
  EANetForm->MathImage1MouseMove({}, col, row);
  EXPECT_EQ(bar->PanelText(0), QStringLiteral("Azimut/Inclinación:"));
  EXPECT_TRUE(bar->PanelText(2).contains(QStringLiteral("ΔPf"))) << bar->PanelText(2).toStdString();
  EXPECT_NE(bar->PanelText(2), before);
}

// Nor while the net shows a measured stress: Sv 70 > SHmax 60 > Shmin 40
// is a normal regime with R = (60 - 40) / (70 - 40), whatever the dialog's
// regime item says; a reverse stress names Inverso.
TEST_F(ScreenStateTest, UnderAMeasuredStressTheDialogNamesItsRegimeAndRNotItsOwn) {
  TParameterDlg* d = ParameterDlg;
  const QString title = d->windowTitle();
  const QString regimeHint = d->RadioGroup1->toolTip();
  d->RadioGroup1->SetItemIndex(1);
  EnterMeasuredStress(70, 60, 40, 25, 0);
  EXPECT_FALSE(d->RadioGroup1->isEnabled());
  EXPECT_FALSE(d->tbShapeFactorR->isEnabled());
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Parámetros: esfuerzo medido (Normal, R = 0.67)"));
  EXPECT_TRUE(d->RadioGroup1->toolTip().contains(QStringLiteral("régimen Normal, R = 0.67")));
  EnterMeasuredStress(40, 90, 60, 25, 0);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Parámetros: esfuerzo medido (Inverso, R = 0.40)"));
  EANetForm->ClearMeasuredStressAction->trigger();
  EXPECT_TRUE(d->RadioGroup1->isEnabled());
  EXPECT_TRUE(d->tbShapeFactorR->isEnabled());
  EXPECT_EQ(d->windowTitle(), title);
  EXPECT_EQ(d->RadioGroup1->toolTip(), regimeHint);
}

TEST_F(ScreenStateTest, WhileTheInvertedStressIsUsedTheDialogDoesNotClaimItsRegimeAndR) {
  TParameterDlg* d = ParameterDlg;
  const QString title = d->windowTitle();
  const QString regimeHint = d->RadioGroup1->toolTip();
  const QString ratioHint = d->tbShapeFactorR->toolTip();
  const QRect regimeAt = d->RadioGroup1->geometry();
  const QRect ratioAt = d->tbShapeFactorR->geometry();
  // A fit with sigma1 vertical (normal regime) and R = 0.3; the dialog says Normal and R 0.5.
  StressFit fit;
  fit.axes = {Eigen::Vector3d(0, 0, 1), Eigen::Vector3d(1, 0, 0), Eigen::Vector3d(0, 1, 0)};
  fit.ratio = 0.3;
  MainForm->SetVerticalAxisIndex(2);
  d->RadioGroup1->SetItemIndex(2);
  MainForm->Compute(1, 2);
  MainForm->UseInvertedStress(fit);
  EXPECT_FALSE(d->RadioGroup1->isEnabled());
  EXPECT_FALSE(d->tbShapeFactorR->isEnabled());
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Parámetros: esfuerzo de la inversión (Normal, R = 0.30)"));
  EXPECT_TRUE(d->RadioGroup1->toolTip().contains(QStringLiteral("régimen Normal, R = 0.30")));
  EXPECT_EQ(d->tbShapeFactorR->toolTip(), d->RadioGroup1->toolTip());
  EXPECT_EQ(d->RadioGroup1->geometry(), regimeAt);  // the layout stays
  EXPECT_EQ(d->tbShapeFactorR->geometry(), ratioAt);
  // Its axes place SHmax: a new azimuth is refused, not kept aside for later.
  boxes.clear();
  EXPECT_EQ(AskShmax(45.0), 0);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("antes de cambiar la orientación de SHmax")));
  EXPECT_EQ(State().ShmaxAzimuth, 0);
  TFaldoranApplication::SetLanguage(Language::English);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Parameters: stress from the inversion (Normal, R = 0.30)"));
  TFaldoranApplication::SetLanguage(Language::Spanish);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Parámetros: esfuerzo de la inversión (Normal, R = 0.30)"));

  MainForm->UseInvertedStress(std::nullopt);
  EXPECT_TRUE(d->RadioGroup1->isEnabled());
  EXPECT_TRUE(d->tbShapeFactorR->isEnabled());
  EXPECT_EQ(d->windowTitle(), title);
  EXPECT_EQ(d->RadioGroup1->toolTip(), regimeHint);
  EXPECT_EQ(d->tbShapeFactorR->toolTip(), ratioHint);
  EXPECT_EQ(d->RadioGroup1->ItemIndex(), 2);
  EXPECT_EQ(AskShmax(), 0);  // nothing comes back after "Quitar"
  EXPECT_EQ(State().ShmaxAzimuth, 0);
}

TEST_F(ScreenStateTest, ANoticeIsSaidAgainInTheNewLanguageAndAToolTipHoldsItWhenCut) {
  TStatusBar* bar = EANetForm->StatusBar1;
  EANetForm->ShowShmaxRestored(45);
  EXPECT_EQ(bar->SimpleText(), QStringLiteral("SHmax a 045° (de la sesión anterior; menú «Orientación de SHmax…»)"));
  TFaldoranApplication::SetLanguage(Language::English);
  EXPECT_EQ(bar->SimpleText(), QStringLiteral("SHmax at 045° (from the last session; menu “SHmax orientation…”)"));
  TFaldoranApplication::SetLanguage(Language::Spanish);
  EXPECT_TRUE(bar->SimpleText().startsWith(QStringLiteral("SHmax a 045°")));

  // Longer than the bar: cut with "…", whole in the tooltip; a short one has none.
  const QString longText = QStringLiteral("El análisis usa el esfuerzo de la inversión: ").repeated(4);
  EANetForm->ShowNotice([longText] { return longText; });
  EXPECT_EQ(bar->SimpleText(), longText);
  EXPECT_TRUE(bar->ShownSimpleText().endsWith(QStringLiteral("…"))) << bar->ShownSimpleText().toStdString();
  EXPECT_LE(bar->fontMetrics().horizontalAdvance(bar->ShownSimpleText()), bar->width());
  EXPECT_EQ(bar->toolTip(), longText);
  EANetForm->ShowNotice([] { return QStringLiteral("corto"); });
  EXPECT_EQ(bar->ShownSimpleText(), QStringLiteral("corto"));
  EXPECT_TRUE(bar->toolTip().isEmpty());
}

TEST_F(ScreenStateTest, NewPlanesClearTheMohrSelectionAndANewSweepKeepsIt) {
  const QByteArray first = "dip_direction,dip\n120,60\n200,30\n300,80\n";
  LoadPlanes(first);
  EANetForm->MohrAction->trigger();
  MohrForm->SelectPlane(2);
  EXPECT_EQ(MohrForm->SelectedPlane(), 2);
  MainForm->Compute(1, 0);  // the same planes with their values again
  EXPECT_EQ(MohrForm->SelectedPlane(), 2);
  LoadPlanes("dip_direction,dip\n10,20\n40,50\n70,80\n");
  EXPECT_EQ(MohrForm->SelectedPlane(), -1);
  // Also while the diagram's window is hidden.
  MohrForm->SelectPlane(1);
  MohrForm->hide();
  LoadPlanes(first);
  MohrForm->show();
  EXPECT_EQ(MohrForm->SelectedPlane(), -1);
  MohrForm->hide();
}

TEST_F(ScreenStateTest, ADoubleClickInTheChannelOpensTheEditorOnTheValueBefore) {
  TTrackBar* bar = ParameterDlg->tbFriction2;
  ASSERT_EQ(bar->Position(), 6);
  const Real before = State().Friction2;
  // At the far end of the channel from the handle: a click there pages.
  const QPoint handle = bar->HandleRect().center();
  const QPoint groove = bar->orientation() == Qt::Vertical
                            ? QPoint(handle.x(), handle.y() > bar->height() / 2 ? 3 : bar->height() - 4)
                            : QPoint(handle.x() > bar->width() / 2 ? 3 : bar->width() - 4, handle.y());
  ASSERT_FALSE(bar->HandleRect().contains(groove));
  QTest::mousePress(bar, Qt::LeftButton, {}, groove);
  QTest::mouseRelease(bar, Qt::LeftButton, {}, groove);
  ASSERT_NE(bar->Position(), 6);  // the first click paged, as every click there does
  QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(groove), bar->mapToGlobal(QPointF(groove)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(bar, &twice);
  EXPECT_EQ(bar->Position(), 6);
  EXPECT_EQ(State().Friction2, before);
  ASSERT_NE(bar->ExactEditor(), nullptr);
  EXPECT_EQ(bar->ExactEditor()->text(), QStringLiteral("0.6"));
  QTest::keyClick(bar->ExactEditor(), Qt::Key_Escape);

  // An exact value the bar held comes back too.
  bar->SetExactValue(0.65L);
  MainForm->SetParameter(&AnalysisParameters::Friction2, 0.65L);
  QTest::mousePress(bar, Qt::LeftButton, {}, groove);
  QTest::mouseRelease(bar, Qt::LeftButton, {}, groove);
  QApplication::sendEvent(bar, &twice);
  EXPECT_EQ(State().Friction2, 0.65L);
  EXPECT_EQ(bar->ExactValue(), std::optional<Real>(0.65L));
  ASSERT_NE(bar->ExactEditor(), nullptr);
  EXPECT_EQ(bar->ExactEditor()->text(), QStringLiteral("0.65"));
  QTest::keyClick(bar->ExactEditor(), Qt::Key_Escape);
}

TEST_F(ScreenStateTest, TheEnglishTitleNamesThePlanesAlikeInBothProjections) {
  TFaldoranApplication::SetLanguage(Language::English);
  EXPECT_EQ(EANetForm->windowTitle(), QStringLiteral("Equal-area projection of the poles of re-activated planes"));
  EANetForm->EqualAngleAction->trigger();
  EXPECT_EQ(EANetForm->windowTitle(), QStringLiteral("Equal-angle projection of the poles of re-activated planes"));
  EANetForm->EqualAreaAction->trigger();
  TFaldoranApplication::SetLanguage(Language::Spanish);
}

TEST_F(ScreenStateTest, AMaximisedNetIsInTheMiddleOfItsWindow) {
  const int bar = EANetForm->MenuBarHeight();  // the menu bar over the net
  EANetForm->resize(1200, 619 + bar);
  const int side = 600;
  ASSERT_EQ(EANetForm->Surface().Width(), side);
  const int left = (1200 - side) / 2;
  EXPECT_EQ(EANetForm->MathImage1->geometry(), QRect(left, 0, side, side));
  EXPECT_EQ(EANetForm->Gauge1->pos(), QPoint(left + 7, side - 30));
  EXPECT_EQ(EANetForm->Label1->x(), left);
  EXPECT_EQ(EANetForm->StatusBar1->geometry(), QRect(0, 600, 1200, 19));
  EANetForm->resize(434, 440 + bar);  // the designed size: at the left edge again
  EXPECT_EQ(EANetForm->MathImage1->pos(), QPoint(0, 0));
  EXPECT_EQ(EANetForm->Gauge1->pos(), QPoint(7, 421 - 30));
}

}  // namespace
}  // namespace faldoran::test
