// The start-up sequence, the state it leaves, the windows' frames, the splash
// window and the end of the program.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <functional>

#include "Splash.h"
#include "MathImage.h"
#include "UiFixture.h"

namespace faldoran::test {
namespace {

using StartUpTest = StartedProgram;

TEST_F(StartUpTest, LeavesTheDefaultsAndTheComputedState) {
  AnalysisState defaults;
  DefaultAnalysisState(defaults);
  const AnalysisState& s = State();
  // The parameters exactly as the defaults wrote them: no handler rewrote one.
  EXPECT_EQ(s.FrictionRock, defaults.FrictionRock);
  EXPECT_EQ(s.Friction2, defaults.Friction2);
  EXPECT_EQ(s.Density, defaults.Density);
  EXPECT_EQ(s.PPF1, defaults.PPF1);
  EXPECT_EQ(s.PPF2, defaults.PPF2);
  EXPECT_EQ(s.Gravity, defaults.Gravity);
  EXPECT_EQ(s.Depth, defaults.Depth);
  EXPECT_EQ(s.Cohesion1, defaults.Cohesion1);
  EXPECT_EQ(s.Cohesion2, defaults.Cohesion2);
  EXPECT_EQ(s.ShapeFactorR, defaults.ShapeFactorR);
  EXPECT_EQ(s.VerticalAxis, defaults.VerticalAxis);

  const TParameterDlg* d = ParameterDlg;
  EXPECT_EQ(d->tbFrictionRock->Position(), 6);
  EXPECT_EQ(d->tbPPF1->Position(), 4);
  EXPECT_EQ(d->tbFriction2->Position(), 6);
  EXPECT_EQ(d->tbPPF2->Position(), 4);
  EXPECT_EQ(d->tbShapeFactorR->Position(), 5);
  EXPECT_EQ(d->DepthSpinner->text(), "10");
  EXPECT_EQ(d->DensitySpinner->text(), "2650");
  EXPECT_EQ(d->spCohesion1Spinner->text(), "40");
  EXPECT_EQ(d->spCohesion2Spinner->text(), "0");
  EXPECT_EQ(d->RadioGroup1->ItemIndex(), 0);
  EXPECT_FALSE(d->CheckBox1->isChecked());
  EXPECT_TRUE(InComputedState());
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(TFaldoranApplication::Title(), "FaldoranW");
}

// The session's state keeps the working values of the last orientation
// the first sweep sampled, and a later sweep's replace them.
TEST_F(StartUpTest, KeepsTheWorkingValuesOfTheLastOrientationSampled) {
  const auto lastOf = [](const AnalysisParameters& p, double step) { return SampleOrientations(p, step, {}).last; };
  const OrientationWork first = lastOf(DefaultAnalysisParameters(), kCoarseStep);
  EXPECT_EQ(State().Cosines, first.Cosines);
  EXPECT_EQ(State().DiffRock, first.DiffRock);
  EXPECT_EQ(State().DeltaD, first.DeltaD);

  MainForm->SetParameter(&AnalysisParameters::Depth, 5000);
  ParameterDlg->ComputeNow();
  const OrientationWork second = lastOf(State(), kCoarseStep);
  EXPECT_NE(second.DiffRock, first.DiffRock);
  EXPECT_EQ(State().DiffRock, second.DiffRock);
  EXPECT_EQ(State().DiffPlane, second.DiffPlane);
}

TEST_F(StartUpTest, DrawsTheFirstNetAtTheCoarseStep) {
  ASSERT_TRUE(MainForm->Net);
  EXPECT_EQ(MainForm->Net->Points.Count(), 2638);
  EXPECT_EQ(EANetForm->Gauge1->Progress(), 50);
  // The layout after the sweep: a 421 x 421 surface, the gauge 30 above its foot.
  const TMathImage& surface = EANetForm->Surface();
  EXPECT_EQ(surface.Width(), 421);
  EXPECT_EQ(surface.Height(), 421);
  EXPECT_EQ(EANetForm->MathImage1->size(), QSize(421, 421));
  EXPECT_EQ(EANetForm->Gauge1->geometry(), QRect(7, 391, 98, 20));
  EXPECT_TRUE(EANetForm->StatusBar1->SimplePanel());
  // The shading reached the picture: the largest margin is black.
  const QImage& picture = surface.Picture();
  int black = 0;
  for (int row = 0; row < picture.height(); ++row)
    for (int col = 0; col < picture.width(); ++col) black += surface.Pixel(col, row) == 0;
  EXPECT_GT(black, 0);
}

TEST_F(StartUpTest, ShowsOnlyTheDialogAndTheNetWindow) {
  EXPECT_EQ(SplashForm, nullptr);
  EXPECT_TRUE(ParameterDlg->isVisible());
  EXPECT_TRUE(EANetForm->isVisible());
  int visible = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) visible += w->isVisible();
  EXPECT_EQ(visible, 2);
}

TEST_F(StartUpTest, WindowsHaveTheirFramesPlacesAndCaptions) {
  const TParameterDlg* d = ParameterDlg;
  EXPECT_EQ(d->windowTitle(), "Parámetros");
  EXPECT_EQ(d->size(), QSize(248, 477));
  EXPECT_EQ(d->minimumSize(), d->maximumSize());
  EXPECT_EQ(d->pos(), QPoint(2, 1));
  const Qt::WindowFlags df = d->windowFlags();
  EXPECT_TRUE(df & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(df & Qt::WindowContextHelpButtonHint);
  EXPECT_FALSE(df & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(df & Qt::WindowMaximizeButtonHint);

  const TEANetForm* n = EANetForm;
  EXPECT_EQ(n->windowTitle(), "Proyección equiareal de polos de planos de reactivación");
  // The net and its status bar below the menu bar.
  EXPECT_EQ(n->size(), QSize(434, 440 + n->MenuBarHeight()));
  // It starts at its designed size and can be enlarged, down to a 300-pixel net.
  EXPECT_EQ(n->minimumSize(), QSize(300, 319 + n->MenuBarHeight()));
  EXPECT_GT(n->maximumSize().width(), 2000);
  EXPECT_EQ(n->pos(), QPoint(295, 1));
  const Qt::WindowFlags nf = n->windowFlags();
  EXPECT_EQ(nf & Qt::WindowType_Mask, Qt::Tool);
  EXPECT_TRUE(nf & Qt::WindowContextHelpButtonHint);
  EXPECT_FALSE(nf & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(nf & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(nf & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(n->StatusBar1->geometry(), QRect(0, 421, 434, 19));
}

TEST_F(StartUpTest, NetWindowControlsAreAsDesigned) {
  const TEANetForm* n = EANetForm;
  const TStatusBar* bar = n->StatusBar1;
  ASSERT_EQ(bar->PanelCount(), 4);
  const int widths[] = {120, 50, 100, 50};
  const Qt::Alignment alignments[] = {Qt::AlignRight, Qt::AlignLeft, Qt::AlignRight, Qt::AlignLeft};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(bar->PanelWidth(i), widths[i]);
    EXPECT_EQ(bar->PanelAlignment(i), alignments[i]);
  }
  EXPECT_EQ(n->Gauge1->toolTip(), "% de área ocupada por planos de reactivación");
  const struct {
    const QLabel* label;
    const char* text;
    QPoint at;
  } warning[] = {{n->Label1, "¡Ojo! Han sido", {0, 0}},
                 {n->Label2, "modificados los", {0, 20}},
                 {n->Label6, "parámetros", {0, 39}}};
  for (const auto& w : warning) {
    EXPECT_EQ(w.label->text(), QString::fromUtf8(w.text));
    EXPECT_EQ(w.label->pos(), w.at);
    EXPECT_EQ(w.label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(w.label->font().pixelSize(), 15);
  }
  EXPECT_EQ(n->Label1->size(), QSize(92, 20));
  EXPECT_TRUE(n->dummyLabel3->isHidden());
  EXPECT_EQ(n->dummyLabel3->font().pixelSize(), 16);
  EXPECT_EQ(n->dummyLabel3->palette().color(QPalette::WindowText), QColor(0, 128, 0));
  EXPECT_NE(n->ReadoutMark, nullptr);
}

// Every text of both windows shows whole in the box it was given.
TEST_F(StartUpTest, EveryTextShowsWhole) {
  for (QWidget* form : {static_cast<QWidget*>(ParameterDlg), static_cast<QWidget*>(EANetForm)}) {
    for (const QLabel* l : form->findChildren<QLabel*>()) {
      // dummyLabel3 is never shown: it only carries the stress labels' font.
      if (l->text().isEmpty() || l == EANetForm->dummyLabel3) continue;
      SCOPED_TRACE(l->objectName().toStdString());
      const QFontMetrics fm(l->font());
      if (l->wordWrap()) {
        EXPECT_LE(l->heightForWidth(l->width()), l->height());
        for (const QString& word : l->text().split(' '))
          EXPECT_LE(fm.horizontalAdvance(word), l->width());
      } else {
        EXPECT_LE(fm.horizontalAdvance(l->text()), l->width());
        EXPECT_LE(fm.height(), l->height());
      }
    }
    for (const QGroupBox* g : form->findChildren<QGroupBox*>()) {
      SCOPED_TRACE(g->objectName().toStdString());
      EXPECT_LE(QFontMetrics(g->font()).horizontalAdvance(g->title()), g->width() - 8);
    }
    for (const QAbstractButton* b : form->findChildren<QAbstractButton*>()) {
      if (!b->isVisibleTo(form)) continue;  // shows no text (the menu bar's overflow button)
      SCOPED_TRACE(b->objectName().toStdString());
      QString text = b->text();
      text.remove('&');
      const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
      EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(text) + icon, b->width() - 4);
    }
  }
}

TEST(SplashForm, IsABorderlessCentredWindowWithAShadedNet) {
  TSplashForm splash;
  EXPECT_EQ(splash.size(), QSize(250, 277));
  const Qt::WindowFlags f = splash.windowFlags();
  EXPECT_TRUE(f & Qt::FramelessWindowHint);
  EXPECT_TRUE(f & Qt::WindowStaysOnTopHint);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_LE(std::abs(splash.geometry().center().x() - screen.center().x()), 1);
  EXPECT_LE(std::abs(splash.geometry().center().y() - screen.center().y()), 1);
  EXPECT_EQ(splash.Label1->text(), "Faldoran v. 2.4");
  EXPECT_EQ(splash.Label1->font().pixelSize(), 19);  // 14 pt
  EXPECT_EQ(splash.Image1->geometry(), QRect(65, 25, 119, 127));

  const QImage net = TSplashForm::NetPicture();
  EXPECT_EQ(net.size(), QSize(119, 127));
  int black = 0, green = 0;
  for (int y = 0; y < net.height(); ++y)
    for (int x = 0; x < net.width(); ++x) {
      const QRgb c = net.pixel(x, y) & 0xFFFFFF;
      black += c == 0;
      green += c == 0x008000;
    }
  EXPECT_GT(black, 0);
  EXPECT_GT(green, 0);
}

// Runs the message loop until the program ends, or fails after 5 s. The
// guard dies with the call, so it cannot end a later test's event loop.
int RunLoop(const std::function<void()>& action) {
  QTimer::singleShot(0, action);
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  guard.start(5000);
  return QApplication::exec();
}

TEST_F(StartUpTest, SalirEndsTheProgramAtOnce) {
  EXPECT_EQ(RunLoop([] { QTest::mouseClick(ParameterDlg->btnExitButton, Qt::LeftButton); }), 0);
  EXPECT_FALSE(ParameterDlg->isVisible());
  EXPECT_TRUE(boxes.empty());
}

TEST_F(StartUpTest, ClosingTheDialogInTheModifiedStateEndsWithoutAQuestion) {
  QTest::keyClick(ParameterDlg->tbPPF2, Qt::Key_End);
  ASSERT_TRUE(InModifiedState());
  EXPECT_EQ(RunLoop([] { ParameterDlg->close(); }), 0);
  EXPECT_TRUE(boxes.empty());
}

// The program's entry owns the forms StartUp makes (the splash gone once
// it returns) and DestroyForms ends every one.
TEST(StartUpOrder, TheEntryOwnsTheFormsAndDestroysThemAll) {
  StartProgram();
  EXPECT_EQ(SplashForm, nullptr);
  const void* forms[] = {MainForm, ParameterDlg, EANetForm, PlanesTableForm, UncertaintyForm, StudyForm, MohrForm};
  for (const void* form : forms) EXPECT_NE(form, nullptr);
  StopProgram();
  EXPECT_EQ(MainForm, nullptr);
  EXPECT_EQ(ParameterDlg, nullptr);
}

}  // namespace
}  // namespace faldoran::test
