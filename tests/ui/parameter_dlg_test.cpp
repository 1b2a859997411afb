// The parameter dialog: its controls as designed, each handler's field and
// conversion, the two states, the track bars and the radio group set by the
// user and from code, the sweeps started from the dialog and a failing sweep.
#include <QCursor>
#include <QLabel>
#include <QStyle>
#include <QStyleOption>
#include <QToolTip>
#include <cfenv>
#include <functional>

#include "FloatFaults.h"
#include "help/HelpContexts.h"
#include "UiFixture.h"

namespace faldoran::test {
namespace {

using DialogTest = StartedProgram;

struct ControlCase {
  const char* name;
  const char* className;
  const char* parent;
  QRect bounds;
  const char* hint;
  int helpContext;
};

const ControlCase kControls[] = {
    {"sbOpenFile", "QToolButton", "Panel1", {5, 5, 25, 25}, "Lee un archivo de parámetros Faldoran", 0},
    {"sbSaveFile", "QToolButton", "Panel1", {35, 5, 25, 25}, "Guarda un archivo de parámetros Faldoran", 0},
    {"sbSaveImage", "QToolButton", "Panel1", {65, 5, 25, 25},
     "Guarda una copia de la red de proyección en formato BMP", 0},
    {"GroupBox4", "QGroupBox", "Panel1", {95, 0, 146, 36},
     "Permite variar la densidad de puntos calculados", 210},
    {"CheckBox1", "QCheckBox", "GroupBox4", {10, 16, 60, 17}, "", 210},
    {"GroupBox3", "QGroupBox", "Panel1", {0, 37, 241, 163}, "", 0},
    {"GroupBox1", "QGroupBox", "Panel1", {0, 199, 241, 118}, "", 0},
    {"GroupBox2", "QGroupBox", "Panel1", {0, 316, 241, 118}, "", 0},
    {"RadioGroup1", "faldoran::TRadioGroup", "GroupBox3", {7, 26, 124, 79},
     "Seleccione un régimen de fallamiento", 30},
    {"tbShapeFactorR", "faldoran::TTrackBar", "GroupBox3", {130, 26, 37, 85},
     "Fije el factor de forma del elipsoide de esfuerzos con ratón o teclado", 40},
    {"DepthSpinner", "faldoran::TSpinEdit", "GroupBox3", {20, 112, 59, 22},
     "Fije la profundidad (km) con ratón o teclado", 50},
    {"DensitySpinner", "faldoran::TSpinEdit", "GroupBox3", {20, 133, 59, 22},
     "Fije la densidad media de las rocas (kg/m3) con ratón o teclado", 60},
    {"tbFrictionRock", "faldoran::TTrackBar", "GroupBox1", {13, 20, 122, 33},
     "Fije el coeficiente de fricción de la roca intacta con ratón o teclado", 70},
    {"tbPPF1", "faldoran::TTrackBar", "GroupBox1", {13, 52, 122, 33},
     "Fije el Factor de Presión de Fluido en Poros (FFP=Pf/Pl) de la roca intacta", 80},
    {"spCohesion1Spinner", "faldoran::TSpinEdit", "GroupBox1", {59, 90, 65, 22},
     "Fije la cohesión (MPa) de la roca intacta con ratón o teclado", 90},
    {"tbFriction2", "faldoran::TTrackBar", "GroupBox2", {13, 20, 122, 33},
     "Fije el coeficiente de fricción en fracturas con ratón o teclado", 100},
    {"tbPPF2", "faldoran::TTrackBar", "GroupBox2", {13, 52, 122, 33},
     "Fije el Factor de Fluido en Poros (FFP=Pf/Pl) con ratón o teclado", 110},
    {"spCohesion2Spinner", "faldoran::TSpinEdit", "GroupBox2", {59, 90, 65, 22},
     "Fije la cohesión de las fracturas (MPa) con ratón o teclado", 120},
    {"btnHelpButton", "QPushButton", "Panel1", {0, 446, 26, 25}, "Mostrar pantalla de ayuda", 10},
    {"btnExitButton", "QPushButton", "Panel1", {59, 446, 85, 25}, "Salir del programa", 130},
    {"btnIterateButton", "QPushButton", "Panel1", {157, 446, 84, 25},
     "Calcular planos de reactivación utilizando los valores vigentes", 140},
    {"StaticText16", "QLabel", "GroupBox3", {188, 24, 52, 84}, "", 40},
    {"StaticText10", "QLabel", "GroupBox3", {84, 116, -1, -1}, "", 50},
    {"StaticText11", "QLabel", "GroupBox3", {84, 137, -1, -1}, "", 61},
    {"Label1", "QLabel", "GroupBox3", {169, 26, -1, -1}, "", 0},
    {"Label2", "QLabel", "GroupBox3", {169, 98, -1, -1}, "", 0},
    {"StaticText17", "QLabel", "GroupBox1", {7, 44, -1, -1}, "", 0},
    {"StaticText18", "QLabel", "GroupBox1", {130, 44, -1, -1}, "", 0},
    {"StaticText12", "QLabel", "GroupBox2", {7, 44, -1, -1}, "", 0},
    {"StaticText13", "QLabel", "GroupBox2", {130, 44, -1, -1}, "", 0},
};

TEST_F(DialogTest, ControlsHaveTheirKindPlaceHintAndHelpContext) {
  for (const ControlCase& c : kControls) {
    SCOPED_TRACE(c.name);
    auto* w = ParameterDlg->findChild<QWidget*>(QLatin1String(c.name));
    ASSERT_NE(w, nullptr);
    EXPECT_STREQ(w->metaObject()->className(), c.className);
    EXPECT_EQ(w->parentWidget()->objectName(), QLatin1String(c.parent));
    if (c.bounds.width() > 0) {
      EXPECT_EQ(w->geometry(), c.bounds);
    } else {
      EXPECT_EQ(w->pos(), c.bounds.topLeft());
    }
    EXPECT_EQ(w->toolTip(), QString::fromUtf8(c.hint));
    EXPECT_EQ(HelpContext(w), c.helpContext);
  }
  EXPECT_EQ(ParameterDlg->StaticText11->text(), "Densidad  (kg/m3)");
  EXPECT_EQ(ParameterDlg->btnIterateButton->text(), "&Calcular");
  EXPECT_EQ(ParameterDlg->btnExitButton->text(), "&Salir");
}

TEST_F(DialogTest, RangesAndStepsAreAsDesigned) {
  const TParameterDlg* d = ParameterDlg;
  for (TTrackBar* t : {d->tbShapeFactorR, d->tbFrictionRock, d->tbPPF1, d->tbFriction2, d->tbPPF2}) {
    SCOPED_TRACE(t->objectName().toStdString());
    EXPECT_EQ(t->minimum(), 0);
    EXPECT_EQ(t->maximum(), 10);
    EXPECT_EQ(t->singleStep(), 1);
    EXPECT_EQ(t->tickInterval(), 1);
    EXPECT_EQ(t->pageStep(), t == d->tbFrictionRock ? 1 : 2);
  }
  EXPECT_EQ(d->tbShapeFactorR->orientation(), Qt::Vertical);
  EXPECT_EQ(d->tbShapeFactorR->tickPosition(), QSlider::TicksRight);
  EXPECT_EQ(d->tbFrictionRock->tickPosition(), QSlider::TicksBelow);
  EXPECT_EQ(d->tbPPF1->tickPosition(), QSlider::TicksAbove);
  const struct {
    TSpinEdit* s;
    int max, step;
  } spinners[] = {{d->DepthSpinner, 30, 1},
                  {d->DensitySpinner, 30000, 100},
                  {d->spCohesion1Spinner, 200, 1},
                  {d->spCohesion2Spinner, 200, 1}};
  for (const auto& s : spinners) {
    EXPECT_EQ(s.s->MinValue(), 0);
    EXPECT_EQ(s.s->MaxValue(), s.max);
    EXPECT_EQ(s.s->Increment(), s.step);
  }
}

// One user action on a control, the field it writes and the value expected.
struct HandlerCase {
  const char* what;
  std::function<void()> act;
  std::function<Real()> field;
  Real expected;
};

void TypeInto(TSpinEdit* s, const QString& text) {
  s->setFocus();
  s->selectAll();
  QTest::keyClick(s, Qt::Key_Backspace);
  QTest::keyClicks(s, text);
}

TEST_F(DialogTest, EachHandlerWritesItsFieldAndEntersTheModifiedState) {
  TParameterDlg* d = ParameterDlg;
  AnalysisState& s = State();
  const HandlerCase cases[] = {
      {"friction rock End", [&] { QTest::keyClick(d->tbFrictionRock, Qt::Key_End); },
       [&] { return s.FrictionRock; }, 10 * 0.1L},
      {"friction rock Left", [&] { QTest::keyClick(d->tbFrictionRock, Qt::Key_Left); },
       [&] { return s.FrictionRock; }, 9 * 0.1L},
      {"PPF1 Home", [&] { QTest::keyClick(d->tbPPF1, Qt::Key_Home); }, [&] { return s.PPF1; }, 0},
      {"friction 2 PageUp", [&] { QTest::keyClick(d->tbFriction2, Qt::Key_PageUp); },
       [&] { return s.Friction2; }, 8 * 0.1L},
      {"PPF2 Right", [&] { QTest::keyClick(d->tbPPF2, Qt::Key_Right); }, [&] { return s.PPF2; },
       5 * 0.1L},
      {"shape factor Home (top)", [&] { QTest::keyClick(d->tbShapeFactorR, Qt::Key_Home); },
       [&] { return s.ShapeFactorR; }, 10 * 0.1L},
      {"shape factor End (bottom)", [&] { QTest::keyClick(d->tbShapeFactorR, Qt::Key_End); },
       [&] { return s.ShapeFactorR; }, 0},
      {"depth 12", [&] { TypeInto(d->DepthSpinner, "12"); }, [&] { return s.Depth; }, 12000},
      {"density 2700", [&] { TypeInto(d->DensitySpinner, "2700"); }, [&] { return s.Density; },
       2700},
      {"cohesion 1 at 0", [&] { TypeInto(d->spCohesion1Spinner, "0"); },
       [&] { return s.Cohesion1; }, 0},
      {"cohesion 1 at 7", [&] { TypeInto(d->spCohesion1Spinner, "7"); },
       [&] { return s.Cohesion1; }, 7000000},
      {"cohesion 2 at 1", [&] { TypeInto(d->spCohesion2Spinner, "1"); },
       [&] { return s.Cohesion2; }, 1000000.0001L},
      {"cohesion 2 at 0", [&] { TypeInto(d->spCohesion2Spinner, "0"); },
       [&] { return s.Cohesion2; }, 0.0001L},
      {"regime Inverso", [&] { QTest::mouseClick(d->RadioGroup1->Item(2), Qt::LeftButton); },
       [&] { return s.VerticalAxis[2] * 100 + s.VerticalAxis[0] * 10 + s.VerticalAxis[1]; }, 100},
  };
  for (const HandlerCase& c : cases) {
    SCOPED_TRACE(c.what);
    d->DisableButtons();
    ASSERT_TRUE(InComputedState());
    c.act();
    EXPECT_EQ(c.field(), c.expected);
    EXPECT_TRUE(InModifiedState());
  }
}

TEST_F(DialogTest, TheVerticalBarRunsFromOneAtTheTopToZeroAtTheBottom) {
  TTrackBar* bar = ParameterDlg->tbShapeFactorR;
  bar->SetPosition(5);
  QTest::keyClick(bar, Qt::Key_Up);  // the thumb moves up, toward "1.0"
  EXPECT_EQ(bar->Position(), 4);
  EXPECT_EQ(State().ShapeFactorR, 6 * 0.1L);
  QTest::keyClick(bar, Qt::Key_PageDown);  // page step 2, toward "0.0"
  EXPECT_EQ(bar->Position(), 6);
  EXPECT_EQ(State().ShapeFactorR, 4 * 0.1L);
  // A vertical slider draws its minimum at the top when its appearance is inverted.
  EXPECT_TRUE(bar->invertedAppearance());
}

TEST_F(DialogTest, TrackBarsSetFromCodeRunNoHandlerAndClamp) {
  TParameterDlg* d = ParameterDlg;
  const AnalysisState before = State();
  d->tbFrictionRock->SetPosition(9);
  d->tbShapeFactorR->SetPosition(15);
  d->tbPPF2->SetPosition(-3);
  EXPECT_EQ(d->tbFrictionRock->Position(), 9);
  EXPECT_EQ(d->tbShapeFactorR->Position(), 10);
  EXPECT_EQ(d->tbPPF2->Position(), 0);
  EXPECT_EQ(State().FrictionRock, before.FrictionRock);
  EXPECT_EQ(State().ShapeFactorR, before.ShapeFactorR);
  EXPECT_EQ(State().PPF2, before.PPF2);
  EXPECT_TRUE(InComputedState());
}

TEST(TrackBarTenths, RoundsHalvesToEvenAndClamps) {
  const struct {
    Real value;
    int position;
  } cases[] = {{0.6L, 6}, {0.4L, 4}, {0.25L, 2}, {0.35L, 4}, {0.05L, 0}, {-0.2L, 0},
               {1.7L, 10}, {std::numeric_limits<Real>::quiet_NaN(), 0}};
  for (const auto& c : cases) EXPECT_EQ(TTrackBar::TenthsPosition(c.value), c.position);
}

TEST_F(DialogTest, MovingABarAndBackLeavesTheModifiedState) {
  QTest::keyClick(ParameterDlg->tbPPF1, Qt::Key_Right);
  QTest::keyClick(ParameterDlg->tbPPF1, Qt::Key_Left);
  EXPECT_EQ(State().PPF1, 4 * 0.1L);
  EXPECT_TRUE(InModifiedState());
}

TEST_F(DialogTest, RadioGroupRunsItsHandlerOnlyWhenTheIndexChanges) {
  TRadioGroup* group = ParameterDlg->RadioGroup1;
  // Clicking the selected item does nothing.
  QTest::mouseClick(group->Item(0), Qt::LeftButton);
  EXPECT_TRUE(InComputedState());

  QTest::mouseClick(group->Item(1), Qt::LeftButton);
  EXPECT_EQ(State().VerticalAxis, (Vector3{0, 1, 0}));
  EXPECT_TRUE(InModifiedState());

  // From code: -1 selects nothing and runs nothing.
  ParameterDlg->DisableButtons();
  State().VerticalAxis = {9, 9, 9};
  group->SetItemIndex(-1);
  EXPECT_EQ(group->ItemIndex(), -1);
  for (int i = 0; i < group->Count(); ++i) EXPECT_FALSE(group->Item(i)->isChecked());
  EXPECT_EQ(State().VerticalAxis, (Vector3{9, 9, 9}));
  EXPECT_TRUE(InComputedState());

  // A change to an item runs the handler once; setting it again does nothing.
  group->SetItemIndex(7);  // clamped to 2
  EXPECT_EQ(group->ItemIndex(), 2);
  EXPECT_TRUE(group->Item(2)->isChecked());
  EXPECT_EQ(State().VerticalAxis, (Vector3{0, 0, 1}));
  EXPECT_TRUE(InModifiedState());
  ParameterDlg->DisableButtons();
  State().VerticalAxis = {9, 9, 9};
  group->SetItemIndex(2);
  EXPECT_EQ(State().VerticalAxis, (Vector3{9, 9, 9}));
  EXPECT_TRUE(InComputedState());

  // After -1 the user can select an item again.
  group->SetItemIndex(-1);
  QTest::mouseClick(group->Item(0), Qt::LeftButton);
  EXPECT_EQ(group->ItemIndex(), 0);
  EXPECT_EQ(State().VerticalAxis, (Vector3{1, 0, 0}));
}

TEST_F(DialogTest, AltaRecomputesAtOnceInBothDirections) {
  QTest::keyClick(ParameterDlg->tbFriction2, Qt::Key_Right);  // a pending change
  QTest::keyClick(ParameterDlg->tbFriction2, Qt::Key_Left);
  ASSERT_TRUE(InModifiedState());
  QTest::mouseClick(ParameterDlg->CheckBox1, Qt::LeftButton);
  EXPECT_TRUE(ParameterDlg->CheckBox1->isChecked());
  EXPECT_EQ(MainForm->Net->Points.Count(), 65199);
  EXPECT_EQ(EANetForm->Gauge1->Progress(), 51);
  EXPECT_TRUE(InComputedState());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  QTest::mouseClick(ParameterDlg->CheckBox1, Qt::LeftButton);
  EXPECT_FALSE(ParameterDlg->CheckBox1->isChecked());
  EXPECT_EQ(MainForm->Net->Points.Count(), 2638);
  EXPECT_EQ(EANetForm->Gauge1->Progress(), 50);
  EXPECT_TRUE(InComputedState());
}

TEST_F(DialogTest, CalcularComputesThePendingParameters) {
  const struct {
    int regime;
    int marks;
    int gauge;
  } cases[] = {{1, 1899, 36}, {2, 803, 15}, {0, 2638, 50}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.regime);
    QTest::mouseClick(ParameterDlg->RadioGroup1->Item(c.regime), Qt::LeftButton);
    ASSERT_TRUE(InModifiedState());
    QTest::mouseClick(ParameterDlg->btnIterateButton, Qt::LeftButton);
    EXPECT_EQ(MainForm->Net->Points.Count(), c.marks);
    EXPECT_EQ(EANetForm->Gauge1->Progress(), c.gauge);
    EXPECT_TRUE(InComputedState());
  }
  EXPECT_TRUE(boxes.empty());
}

TEST_F(DialogTest, NothingIsReactivatedWithoutRockStrength) {
  QTest::keyClick(ParameterDlg->tbFrictionRock, Qt::Key_Home);
  TypeInto(ParameterDlg->spCohesion1Spinner, "0");
  QTest::mouseClick(ParameterDlg->btnIterateButton, Qt::LeftButton);
  EXPECT_EQ(MainForm->Net->Points.Count(), 0);
  EXPECT_EQ(EANetForm->Gauge1->Progress(), 0);
  EXPECT_TRUE(boxes.empty());
}

// A depth no dialog can give (a parameter file could) overflows the stresses:
// the sweep's floating-point fault shows in the error box, the dialog stays
// in the modified state and the program goes on.
TEST_F(DialogTest, AFloatingPointFaultShowsTheErrorBoxAndTheProgramGoesOn) {
  ParameterDlg->EnableButtons();
  State().Depth = 1e4930L;
  QTest::mouseClick(ParameterDlg->btnIterateButton, Qt::LeftButton);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].kind, BoxKind::Error);
  EXPECT_EQ(boxes[0].title, "FaldoranW");
  const QString invalid =
      QString::fromStdString(FloatFaultMessage(EFloatingPointFault::Kind::InvalidOperation));
  const QString overflow =
      QString::fromStdString(FloatFaultMessage(EFloatingPointFault::Kind::Overflow));
  EXPECT_TRUE(boxes[0].text == invalid + "." || boxes[0].text == overflow + ".")
      << boxes[0].text.toStdString();
  EXPECT_TRUE(InModifiedState());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  TypeInto(ParameterDlg->DepthSpinner, "10");
  QTest::mouseClick(ParameterDlg->btnIterateButton, Qt::LeftButton);
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_EQ(MainForm->Net->Points.Count(), 2638);
  EXPECT_EQ(EANetForm->Gauge1->Progress(), 50);
  EXPECT_TRUE(InComputedState());
}

// A start-up that failed before the net was made: computing reports it in
// the error box instead of stopping the program.
TEST_F(DialogTest, ComputingWithoutANetShowsTheErrorBox) {
  std::unique_ptr<TProjectionNet> net = std::move(MainForm->Net);
  ParameterDlg->EnableButtons();
  QTest::mouseClick(ParameterDlg->btnIterateButton, Qt::LeftButton);
  MainForm->Net = std::move(net);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "FaldoranW");
  EXPECT_EQ(boxes[0].text, QString::fromUtf8("La red de proyección no está disponible."));
  EXPECT_TRUE(InModifiedState());
}

TEST_F(DialogTest, FocusFollowsTheDesignedOrder) {
  TParameterDlg* d = ParameterDlg;
  d->EnableButtons();  // "&Calcular" takes focus only when enabled
  const QWidget* order[] = {d->btnIterateButton, d->btnExitButton,     d->tbFrictionRock,
                            d->tbPPF1,           d->spCohesion1Spinner, d->tbFriction2,
                            d->tbPPF2,           d->spCohesion2Spinner, d->RadioGroup1->Item(0),
                            d->tbShapeFactorR,   d->DepthSpinner,       d->DensitySpinner,
                            d->btnHelpButton,    d->CheckBox1};
  d->btnIterateButton->setFocus();
  for (std::size_t i = 1; i < std::size(order); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), order[i]) << i;
  }
  for (QWidget* speed : {static_cast<QWidget*>(d->sbOpenFile), static_cast<QWidget*>(d->sbSaveFile),
                         static_cast<QWidget*>(d->sbSaveImage)})
    EXPECT_EQ(speed->focusPolicy(), Qt::NoFocus);
}


// A click on "&Calcular" gives it the focus, and computing disables it: the
// focus must not pass to "&Salir", where a Space would end the program.
TEST_F(DialogTest, TheFocusNeverFallsOnSalirWhenCalcularDisablesItself) {
  TParameterDlg* d = ParameterDlg;
  for (const bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "Space on Calcular" : "click on Calcular");
    d->EnableButtons();
    if (byKey) {
      d->btnIterateButton->setFocus();
      QTest::keyClick(d->btnIterateButton, Qt::Key_Space);
    } else {
      QTest::mouseClick(d->btnIterateButton, Qt::LeftButton);
    }
    ASSERT_TRUE(InComputedState());
    EXPECT_NE(QApplication::focusWidget(), d->btnExitButton);
    EXPECT_NE(d->focusWidget(), d->btnExitButton);
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : d;
    QTest::keyClick(target, Qt::Key_Space);
    EXPECT_TRUE(d->isVisible());
  }
}

// The arrow keys on "Alta" and the accelerator Alt+C are other ways to the
// same trap: neither may leave the focus on "&Salir".
TEST_F(DialogTest, NeitherArrowsOnAltaNorAltCPutTheFocusOnSalir) {
  TParameterDlg* d = ParameterDlg;
  d->EnableButtons();
  for (QWidget* w : {static_cast<QWidget*>(d->CheckBox1), static_cast<QWidget*>(d->btnIterateButton),
                     static_cast<QWidget*>(d->btnHelpButton)}) {
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) {
      SCOPED_TRACE(w->objectName().toStdString() + " key " + std::to_string(key));
      w->setFocus();
      QTest::keyClick(w, key);
      EXPECT_EQ(QApplication::focusWidget(), w);
    }
  }
  // Alt+C as Qt delivers a button's mnemonic: focus to the button, then a click.
  d->CheckBox1->setFocus();
  QShortcutEvent shortcut(QKeySequence(Qt::ALT | Qt::Key_C), 0);
  QApplication::sendEvent(d->btnIterateButton, &shortcut);
  QTRY_VERIFY_WITH_TIMEOUT(InComputedState(), 2000);
  EXPECT_NE(QApplication::focusWidget(), d->btnExitButton);
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : d;
  QTest::keyClick(target, Qt::Key_Space);
  EXPECT_TRUE(d->isVisible());
}

// The regime group is one stop between the fracture cohesion and the R bar,
// at its selected item, whichever it is; Tab from "Alta" does not reach it.
TEST_F(DialogTest, TheRegimeGroupIsOneTabStopBeforeTheShapeFactor) {
  TParameterDlg* d = ParameterDlg;
  for (int regime : {1, 2, 0}) {
    SCOPED_TRACE(regime);
    QTest::mouseClick(d->RadioGroup1->Item(regime), Qt::LeftButton);
    QTest::mouseClick(d->btnIterateButton, Qt::LeftButton);
    d->spCohesion2Spinner->setFocus();
    QTest::keyClick(d->spCohesion2Spinner, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), d->RadioGroup1->Item(regime));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), d->tbShapeFactorR);
    QTest::keyClick(d->tbShapeFactorR, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), d->RadioGroup1->Item(regime));
    d->CheckBox1->setFocus();
    QTest::keyClick(d->CheckBox1, Qt::Key_Tab);
    EXPECT_FALSE(d->RadioGroup1->isAncestorOf(QApplication::focusWidget()));
  }
}

// Hints show also while another window (the net window) is active.
TEST_F(DialogTest, HintsShowWhileTheNetWindowIsActive) {
  EANetForm->activateWindow();
  QApplication::setActiveWindow(EANetForm);
  ASSERT_TRUE(QTest::qWaitForWindowActive(EANetForm));
  QTest::mouseMove(ParameterDlg->tbPPF1, QPoint(5, 5));
  QTest::mouseMove(ParameterDlg->tbPPF1, QPoint(6, 6));
  EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000));
  EXPECT_EQ(QToolTip::text(), ParameterDlg->tbPPF1->toolTip());
  QToolTip::hideText();
}

// A sweep that fails from the computed state ("Alta" with a depth only a
// file could give) leaves the dialog modified, the gauge empty and the net
// without marks; the error box says why.
TEST_F(DialogTest, AFailedSweepLeavesTheModifiedStateAndNoStaleGauge) {
  ASSERT_TRUE(InComputedState());
  ASSERT_EQ(EANetForm->Gauge1->Progress(), 50);
  State().Depth = 1e4930L;
  QTest::mouseClick(ParameterDlg->CheckBox1, Qt::LeftButton);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(InModifiedState());
  EXPECT_FALSE(EANetForm->Gauge1->HasValue());
  EXPECT_EQ(EANetForm->Gauge1->Progress(), 0);
  EXPECT_EQ(MainForm->Net->Points.Count(), 0);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  State().Depth = 10000;
  QTest::mouseClick(ParameterDlg->btnIterateButton, Qt::LeftButton);
  EXPECT_TRUE(EANetForm->Gauge1->HasValue());
  EXPECT_EQ(EANetForm->Gauge1->Progress(), 51);
  EXPECT_TRUE(InComputedState());
}

// The handle's rectangle in the dialog's coordinates.
QRect HandleIn(TTrackBar* bar) {
  const QRect r = bar->HandleRect();
  return QRect(bar->mapTo(ParameterDlg, r.topLeft()), r.size());
}

TEST_F(DialogTest, AMovingBarShowsItsValueBesideTheHandle) {
  TParameterDlg* d = ParameterDlg;
  const struct {
    TTrackBar* bar;
    Qt::Key key;
    const char* text;
  } cases[] = {{d->tbFrictionRock, Qt::Key_Right, "0.7"}, {d->tbPPF1, Qt::Key_End, "1.0"},
               {d->tbFriction2, Qt::Key_Left, "0.5"},   {d->tbPPF2, Qt::Key_Home, "0.0"},
               {d->tbShapeFactorR, Qt::Key_Down, "0.4"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    c.bar->setFocus();
    QTest::keyClick(c.bar, c.key);
    QLabel* bubble = c.bar->ValueBubble();
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_EQ(bubble->text(), c.text);
    const QRect handle = HandleIn(c.bar);
    const QRect at = bubble->geometry();
    if (c.bar->orientation() == Qt::Horizontal) {
      EXPECT_LE(std::abs(at.center().x() - handle.center().x()), 1);
      EXPECT_LT(at.bottom(), handle.top());
      EXPECT_GE(at.bottom(), handle.top() - 3);
    } else {
      EXPECT_LE(std::abs(at.center().y() - handle.center().y()), 1);
      EXPECT_LT(at.right(), handle.left());
    }
    // The hint stays the tooltip.
    EXPECT_TRUE(c.bar->toolTip().startsWith("Fije"));
    // Leaving the bar hides the bubble.
    d->btnHelpButton->setFocus();
    EXPECT_FALSE(bubble->isVisible());
  }

  // Dragging the handle: shown from the press to the release.
  TTrackBar* bar = d->tbFriction2;
  const QPoint grip = bar->mapFrom(d, HandleIn(bar).center());
  QTest::mousePress(bar, Qt::LeftButton, {}, grip);
  ASSERT_NE(bar->ValueBubble(), nullptr);
  EXPECT_TRUE(bar->ValueBubble()->isVisible());
  EXPECT_EQ(bar->ValueBubble()->text(), "0.5");
  QTest::mouseRelease(bar, Qt::LeftButton, {}, grip);
  EXPECT_FALSE(bar->ValueBubble()->isVisible());

  // A position set from code shows nothing.
  d->tbPPF1->SetPosition(3);
  EXPECT_FALSE(d->tbPPF1->ValueBubble()->isVisible());
}

// Every text of the two rock groups stands clear of the group's frame line
// and its caption: below the caption's cell.
TEST_F(DialogTest, TheRockGroupsTextsStandClearOfTheCaption) {
  for (QGroupBox* group : {ParameterDlg->GroupBox1, ParameterDlg->GroupBox2}) {
    SCOPED_TRACE(group->objectName().toStdString());
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.lineWidth = 1;
    option.textAlignment = group->alignment();
    const QRect caption = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, group);
    const QRect frame = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                       QStyle::SC_GroupBoxFrame, group);
    for (const QLabel* l : group->findChildren<QLabel*>()) {
      SCOPED_TRACE(l->objectName().toStdString());
      // The first line's ink: the label's top plus the font's leading.
      const int inkTop = l->y() + (l->wordWrap() ? 0 : (l->height() - l->fontMetrics().height()) / 2);
      EXPECT_GT(inkTop, std::max(caption.bottom(), frame.top() + 1));
    }
  }
}

}  // namespace
}  // namespace faldoran::test
