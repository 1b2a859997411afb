// "Cálculo inmediato" in the net window's menu: while on, a track bar move
// recomputes and redraws the net without "Calcular", at both sampling
// densities, a burst of moves computing once; while off nothing is
// computed and the dialog stays modified.
#include <QCoreApplication>
#include <QTest>

#include "FileCommandFixture.h"
#include "ParamFile.h"
#include "SweepDrawing.h"
#include "UiFixture.h"

namespace faldoran {
namespace {

class ImmediateModeTest : public test::StartedProgram {
 protected:
  void SetUp() override {
    StartedProgram::SetUp();
    QObject::connect(MainForm, &TMainForm::Swept, [this] { ++sweeps; });
  }

  static QImage NetPicture() { return EANetForm->Surface().Picture().copy(); }

  // The re-activated count of the dialog's current parameters, by the cold sweep.
  static long ExpectedMarks() {
    AnalysisState s = State();
    return SampleOrientations(s, SweepStep(ParameterDlg->CheckBox1->isChecked()), {}).reactivated;
  }

  static void RunEventLoopOnce() { QCoreApplication::processEvents(); }

  int sweeps = 0;
};

TEST_F(ImmediateModeTest, IsOffAtStartAndInTheNetMenu) {
  EXPECT_TRUE(EANetForm->NetMenu->actions().contains(EANetForm->ImmediateAction));
  EXPECT_EQ(EANetForm->ImmediateAction->text(), QStringLiteral("Cálculo inmediato"));
  EXPECT_TRUE(EANetForm->ImmediateAction->isCheckable());
  EXPECT_FALSE(EANetForm->ImmediateAction->isChecked());
  EANetForm->ImmediateHelpAction->trigger();
  ASSERT_EQ(help.size(), 1u);
  EXPECT_EQ(help[0].context, 340);
  EXPECT_FALSE(help[0].popup);
}

TEST_F(ImmediateModeTest, ATrackBarMoveRedrawsWithoutCalcular) {
  for (const bool fine : {false, true}) {
    SCOPED_TRACE(fine ? "fine" : "coarse");
    if (ParameterDlg->CheckBox1->isChecked() != fine) QTest::mouseClick(ParameterDlg->CheckBox1, Qt::LeftButton);
    EANetForm->ImmediateAction->setChecked(true);
    const QImage before = NetPicture();
    sweeps = 0;
    QTest::keyClick(ParameterDlg->tbFriction2, Qt::Key_Left);
    RunEventLoopOnce();
    EXPECT_EQ(sweeps, 1);
    EXPECT_TRUE(InComputedState());
    EXPECT_EQ(MainForm->SweptState.Friction2, State().Friction2);
    EXPECT_EQ(MainForm->Net->Points.Count(), ExpectedMarks());
    EXPECT_NE(NetPicture(), before);
    // Back where it was: the first picture again.
    QTest::keyClick(ParameterDlg->tbFriction2, Qt::Key_Right);
    RunEventLoopOnce();
    EXPECT_EQ(sweeps, 2);
    EXPECT_EQ(NetPicture(), before);
  }
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ImmediateModeTest, ABurstOfMovesComputesOnceWithTheLastValues) {
  EANetForm->ImmediateAction->setChecked(true);
  for (int i = 0; i < 4; ++i) QTest::keyClick(ParameterDlg->tbPPF2, Qt::Key_Right);
  QTest::keyClick(ParameterDlg->tbShapeFactorR, Qt::Key_Down);
  EXPECT_EQ(sweeps, 0);  // nothing until the event loop runs
  RunEventLoopOnce();
  EXPECT_EQ(sweeps, 1);
  EXPECT_EQ(MainForm->SweptState.PPF2, State().PPF2);
  EXPECT_EQ(MainForm->SweptState.ShapeFactorR, State().ShapeFactorR);
  EXPECT_EQ(MainForm->Net->Points.Count(), ExpectedMarks());
  EXPECT_TRUE(InComputedState());
}

TEST_F(ImmediateModeTest, OffNothingIsComputedUntilCalcular) {
  const QImage before = NetPicture();
  QTest::keyClick(ParameterDlg->tbFriction2, Qt::Key_Left);
  RunEventLoopOnce();
  EXPECT_EQ(sweeps, 0);
  EXPECT_TRUE(InModifiedState());
  EXPECT_EQ(MainForm->Net->Points.Count(), 2638);
  EXPECT_EQ(NetPicture(), before);

  // Turned on and off again with nothing pending in between: still nothing.
  QTest::mouseClick(ParameterDlg->btnIterateButton, Qt::LeftButton);
  EXPECT_EQ(sweeps, 1);
  EANetForm->ImmediateAction->setChecked(true);
  EANetForm->ImmediateAction->setChecked(false);
  QTest::keyClick(ParameterDlg->tbFriction2, Qt::Key_Right);
  RunEventLoopOnce();
  EXPECT_EQ(sweeps, 1);
  EXPECT_TRUE(InModifiedState());
}

TEST_F(ImmediateModeTest, TurningItOnComputesWhatIsPending) {
  QTest::keyClick(ParameterDlg->tbFriction2, Qt::Key_Left);
  ASSERT_TRUE(InModifiedState());
  EANetForm->ImmediateAction->trigger();  // as the menu does
  EXPECT_TRUE(EANetForm->ImmediateAction->isChecked());
  RunEventLoopOnce();
  EXPECT_EQ(sweeps, 1);
  EXPECT_TRUE(InComputedState());
}

TEST_F(ImmediateModeTest, AFailedComputationIsReportedOnceAndNotRetried) {
  EANetForm->ImmediateAction->setChecked(true);
  State().Density = 1e4930L;  // rho g z overflows: every sweep faults
  QTest::keyClick(ParameterDlg->tbFriction2, Qt::Key_Left);
  RunEventLoopOnce();
  RunEventLoopOnce();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(InModifiedState());
  EXPECT_EQ(MainForm->Net->Points.Count(), 0);
  // The next change tries again.
  QTest::keyClick(ParameterDlg->tbFriction2, Qt::Key_Right);
  RunEventLoopOnce();
  EXPECT_EQ(boxes.size(), 2u);
}

// A parameter file with a value beyond its control's range, opened or
// dropped in immediate mode: it loads as the control shows it and is
// computed once, with one box that says what was changed.
class ImmediateModeFileTest : public test::FileCommandTest {};

TEST_F(ImmediateModeFileTest, AFileOutOfRangeLoadsClampedWithOneBox) {
  AnalysisState s = State();
  s.FrictionRock = 1e4000L;  // the rock's differential stress would overflow
  SaveParamFile(Path(QStringLiteral("falla.fdr")).toStdString(), s, 3);
  EANetForm->ImmediateAction->setChecked(true);
  const std::vector<std::pair<const char*, std::function<void()>>> routes = {
      {"Abrir", [&] {
         answer = Path(QStringLiteral("falla.fdr"));
         Click(ParameterDlg->sbOpenFile);
       }},
      {"drop", [&] { OpenDroppedFiles({Path(QStringLiteral("falla.fdr"))}); }},
  };
  for (const auto& [route, open] : routes) {
    SCOPED_TRACE(route);
    boxes.clear();
    open();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, BoxKind::Message);
    EXPECT_TRUE(boxes[0].text.endsWith(QStringLiteral("Coeficiente de fricción de la roca intacta: inf → 1")))
        << boxes[0].text.toStdString();
    EXPECT_TRUE(InComputedState());
    EXPECT_EQ(State().FrictionRock, 1);
  }
}

}  // namespace
}  // namespace faldoran
