// Help: each control's context and how a request passes up to the enclosing
// control and the dialog; F1, the help box's click and the help button; the
// topics behind the contexts.
#include <QHelpEvent>
#include <QTextBrowser>
#include <QWhatsThis>

#include "HelpContexts.h"
#include <QRegularExpression>

#include "HelpTopics.h"
#include "Language.h"
#include "UiFixture.h"

namespace faldoran::test {
namespace {

using HelpTest = StartedProgram;

struct ContextCase {
  const char* control;
  int context;
  const char* supplier;  ///< the widget that supplies the context
};

const ContextCase kContexts[] = {
    {"RadioGroup1", 30, "RadioGroup1"},       {"tbShapeFactorR", 40, "tbShapeFactorR"},
    {"StaticText16", 40, "StaticText16"},     {"DepthSpinner", 50, "DepthSpinner"},
    {"StaticText10", 50, "StaticText10"},     {"DensitySpinner", 60, "DensitySpinner"},
    {"StaticText11", 61, "StaticText11"},     {"tbFrictionRock", 70, "tbFrictionRock"},
    {"tbPPF1", 80, "tbPPF1"},                 {"spCohesion1Spinner", 90, "spCohesion1Spinner"},
    {"tbFriction2", 100, "tbFriction2"},      {"tbPPF2", 110, "tbPPF2"},
    {"spCohesion2Spinner", 120, "spCohesion2Spinner"},
    {"btnExitButton", 130, "btnExitButton"},  {"btnIterateButton", 140, "btnIterateButton"},
    {"btnHelpButton", 10, "btnHelpButton"},   {"CheckBox1", 210, "CheckBox1"},
    {"GroupBox4", 210, "GroupBox4"},          {"sbOpenFile", 10, "ParameterDlg"},
    {"sbSaveImage", 10, "ParameterDlg"},      {"StaticText5", 10, "ParameterDlg"},
    {"GroupBox1", 10, "ParameterDlg"},        {"Panel1", 10, "ParameterDlg"},
    {"Label1", 10, "ParameterDlg"},
};

TEST_F(HelpTest, ContextsPassUpToTheEnclosingControl) {
  for (const ContextCase& c : kContexts) {
    SCOPED_TRACE(c.control);
    auto* w = ParameterDlg->findChild<QWidget*>(QLatin1String(c.control));
    ASSERT_NE(w, nullptr);
    const ResolvedHelp r = ResolveHelpContext(w);
    EXPECT_EQ(r.context, c.context);
    EXPECT_EQ(r.supplier->objectName(), QLatin1String(c.supplier));
  }
  // A radio item and a spinner's arrow carry nothing and pass up.
  EXPECT_EQ(ResolveHelpContext(ParameterDlg->RadioGroup1->Item(2)).context, 30);
  EXPECT_EQ(ResolveHelpContext(ParameterDlg->DepthSpinner->UpButton()).context, 50);
  EXPECT_EQ(ResolveHelpContext(ParameterDlg).context, 10);
}

TEST_F(HelpTest, F1ShowsThePopupOfTheFocusedControlAtItsCorner) {
  const struct {
    QWidget* focus;
    QWidget* supplier;
    int context;
  } cases[] = {{ParameterDlg->tbPPF2, ParameterDlg->tbPPF2, 110},
               {ParameterDlg->DensitySpinner, ParameterDlg->DensitySpinner, 60},
               {ParameterDlg->RadioGroup1->Item(0), ParameterDlg->RadioGroup1, 30},
               {ParameterDlg->CheckBox1, ParameterDlg->CheckBox1, 210}};
  for (const auto& c : cases) {
    help.clear();
    c.focus->setFocus();
    QTest::keyClick(c.focus, Qt::Key_F1);
    ASSERT_EQ(help.size(), 1u) << c.context;
    EXPECT_TRUE(help[0].popup);
    EXPECT_EQ(help[0].context, c.context);
    EXPECT_EQ(help[0].at, c.supplier->mapToGlobal(QPoint(0, 0)));
  }
}

TEST_F(HelpTest, TheHelpBoxClickShowsThePopupOfTheClickedControl) {
  const struct {
    QWidget* clicked;
    QWidget* supplier;
    int context;
  } cases[] = {{ParameterDlg->StaticText11, ParameterDlg->StaticText11, 61},
               {ParameterDlg->StaticText5, ParameterDlg, 10},
               {ParameterDlg->btnIterateButton, ParameterDlg->btnIterateButton, 140}};
  for (const auto& c : cases) {
    help.clear();
    const QPoint inside(2, 2);
    QHelpEvent e(QEvent::WhatsThis, inside, c.clicked->mapToGlobal(inside));
    QApplication::sendEvent(c.clicked, &e);
    ASSERT_EQ(help.size(), 1u) << c.context;
    EXPECT_TRUE(help[0].popup);
    EXPECT_EQ(help[0].context, c.context);
    EXPECT_EQ(help[0].at, c.supplier->mapToGlobal(QPoint(0, 0)));
  }
}

TEST_F(HelpTest, TheHelpButtonShowsTheFullTopicOfTheDialog) {
  QTest::mouseClick(ParameterDlg->btnHelpButton, Qt::LeftButton);
  ASSERT_EQ(help.size(), 1u);
  EXPECT_FALSE(help[0].popup);
  EXPECT_EQ(help[0].context, 10);
}

TEST_F(HelpTest, NoHelpWhileTheDialogIsNotActive) {
  EANetForm->activateWindow();
  QApplication::setActiveWindow(EANetForm);
  ASSERT_TRUE(QTest::qWaitForWindowActive(EANetForm));
  ParameterDlg->HelpPopupFor(ParameterDlg->tbPPF1);
  QTest::keyClick(ParameterDlg->tbPPF1, Qt::Key_F1);
  EXPECT_TRUE(help.empty());
}

TEST_F(HelpTest, ShiftF1EntersTheHelpBoxMode) {
  QTest::keyClick(ParameterDlg->tbPPF1, Qt::Key_F1, Qt::ShiftModifier);
  EXPECT_TRUE(QWhatsThis::inWhatsThisMode());
  QWhatsThis::leaveWhatsThisMode();
  EXPECT_TRUE(help.empty());
}

// The default viewer puts the pop-up's top-left corner at the control's,
// also next to the screen's left edge (the dialog stands at x = 2).
TEST_F(HelpTest, ThePopupsTopLeftCornerIsTheControls) {
  const HelpPresenter capture = SetHelpPresenter({});
  for (QWidget* control : {static_cast<QWidget*>(ParameterDlg->GroupBox3),
                           static_cast<QWidget*>(ParameterDlg->tbPPF2),
                           static_cast<QWidget*>(ParameterDlg->DensitySpinner)}) {
    SCOPED_TRACE(control->objectName().toStdString());
    ParameterDlg->HelpPopupFor(control);
    QWidget* popup = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "HelpPopup" && w->isVisible()) popup = w;
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->pos(), ResolveHelpContext(control).supplier->mapToGlobal(QPoint(0, 0)));
    // The next key closes it.
    QTest::keyClick(popup, Qt::Key_Escape);
    EXPECT_FALSE(popup->isVisible());
  }
  SetHelpPresenter(capture);
}

TEST(HelpViewer, ShowsTheFullTopicInTheHelpWindow) {
  ShowHelpTopic(50);
  QWidget* window = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "HelpWindow") window = w;
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  const QString text = window->findChild<QTextBrowser*>()->toPlainText();
  EXPECT_TRUE(text.startsWith("Profundidad"));
  EXPECT_TRUE(text.contains(QString::fromUtf8("ρ·g·z")));
  window->close();
}

TEST(HelpTopics, EveryContextHasASpanishTopic) {
  for (int context : {10, 30, 40, 50, 60, 61, 70, 80, 90, 100, 110, 120, 130, 140, 210}) {
    const HelpTopic* t = FindHelpTopic(context);
    ASSERT_NE(t, nullptr) << context;
    EXPECT_TRUE(HelpTopicHtml(context).contains(QString::fromUtf8(t->title)));
    EXPECT_TRUE(HelpPopupHtml(context).contains(QString::fromUtf8(t->title)));
  }
  EXPECT_EQ(FindHelpTopic(20), nullptr);
  EXPECT_TRUE(HelpTopicHtml(20).contains("No hay ayuda"));
  // The dialog's topic explains how to read the net.
  const QString main = HelpTopicHtml(10);
  for (const char* term : {"equiareal", "hemisferio inferior", "polos", "σ1", "%Dmax"})
    EXPECT_TRUE(main.contains(QString::fromUtf8(term))) << term;
  // ... and how to get help: F1, Shift+F1 then a click, the "?" button.
  for (const char* term : {"<b>F1</b>", "<b>Mayús+F1</b>", "clic", "<b>?</b>"})
    EXPECT_TRUE(main.contains(QString::fromUtf8(term))) << term;
}

// The fault-slip topic states every convention the inversion's numbers follow.
TEST(HelpTopics, FaultSlipTopicStatesItsConventions) {
  const QString html = HelpTopicHtml(kFaultSlipHelpContext);
  for (const char* term : {"norte-este-abajo", "<b>Compresión positiva</b>", "R = (σ2 − σ3)/(σ1 − σ3)",
                           "<b>bloque de techo</b>", "Aki-Richards", "10°", "--invert", "faldoran.invert()"})
    EXPECT_TRUE(html.contains(QString::fromUtf8(term))) << term;
}

// The sets' and density topic states what its contours mean and where.
TEST(HelpTopics, PlaneSetsTopicStatesTheDensityConventions) {
  const QString html = HelpTopicHtml(kPlaneSetsHelpContext);
  for (const char* term : {"<b>leyenda</b>", "Agrupar por", "<b>círculo máximo</b>", "<b>cono de conteo</b>",
                           "A = s²/(N + s²)", "Vollmer, 1995", "k = 2(1 + N/s²)", "<b>múltiplos de σ</b>",
                           "<b>ejes</b>", "<b>hemisferio inferior</b>", "<b>efectivos</b>", "<b>MPa</b>",
                           "compresión positiva"})
    EXPECT_TRUE(html.contains(QString::fromUtf8(term))) << term;
}

// A topic points to another by its title, in either language: a number
// means nothing to the reader.
TEST(HelpTopics, ATopicNamesAnotherByItsTitleNotItsNumber) {
  const QRegularExpression number(QStringLiteral("\\((tema|topic) \\d+\\)"));
  for (const Language language : {Language::Spanish, Language::English}) {
    SetProgramLanguage(language);
    for (const HelpTopic& t : HelpTopics()) {
      const QString html = HelpTopicHtml(t.context);
      EXPECT_FALSE(html.contains(number)) << t.context << ": " << html.toStdString();
    }
  }
  SetProgramLanguage(Language::Spanish);
  EXPECT_TRUE(HelpTopicHtml(330).contains(QString::fromUtf8("«Intervalos válidos de los parámetros»")));
}

}  // namespace
}  // namespace faldoran::test
