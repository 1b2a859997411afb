// Help: each control's context and how a request passes up to the enclosing
// control and the dialog; F1, the help box's click and the help button; the
// topics behind the contexts.
#include <QHelpEvent>
#include <QTextBrowser>
#include <QWhatsThis>

#include "help/HelpContexts.h"
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>

#include "FaldoranApplication.h"
#include "net/NetForm.h"

#include "help/HelpTopics.h"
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

// The main topic (F1) names every menu of the net window's menu bar, every
// entry of those menus with its shortcut, in the program's language (the
// entries that open one help topic each are "the help of each topic").
TEST_F(HelpTest, TheMainTopicNamesEveryMenuEntryAndItsShortcut) {
  for (const Language language : {Language::Spanish, Language::English}) {
    SCOPED_TRACE(language == Language::Spanish ? "es" : "en");
    TFaldoranApplication::SetLanguage(language);
    const QString html = HelpTopicHtml(10);
    int entries = 0;
    for (QAction* title : EANetForm->MenuBar->actions()) {
      const QString menu = title->text().remove(u'&');
      EXPECT_TRUE(html.contains(QStringLiteral("<b>") + menu + QStringLiteral("</b>"))) << menu.toStdString();
      for (QAction* a : title->menu()->actions()) {
        if (a->isSeparator()) continue;
        const QString name = a->objectName();
        if (name.endsWith(QLatin1String("HelpAction")) && name != QLatin1String("HelpAction")) continue;
        ++entries;
        QString entry = QStringLiteral("<i>") + a->text().remove(u'&') + QStringLiteral("</i>");
        if (!a->shortcut().isEmpty()) {
          QString key = a->shortcut().toString(QKeySequence::PortableText);
          if (language == Language::Spanish) key.replace(QLatin1String("Shift"), QString::fromUtf8("Mayús"));
          entry += QStringLiteral(" (") + key + QStringLiteral(")");
        }
        EXPECT_TRUE(html.contains(entry)) << entry.toStdString();
      }
    }
    EXPECT_GT(entries, 0);
  }
  TFaldoranApplication::SetLanguage(Language::Spanish);
}

// What each topic must state, in Spanish and in its English: the dialogs'
// own words and the conventions of every quantity.
TEST(HelpTopics, TopicsStateTheFormsChoicesAndConventions) {
  const struct {
    int context;
    std::vector<const char*> spanish;
    std::vector<const char*> english;
  } cases[] = {
      // "Esfuerzo medido…": its three forms, units and conventions; lines;
      // the table's edits and the one history; the kinds of files read.
      {kPlanesHelpContext,
       {"<b>Sv, SHmax, Shmin y azimut de SHmax</b>", "<b>S1, S2, S3 y los ejes de dos de ellos</b>",
        "<b>Gradientes a una profundidad</b>", "<b>0,5°</b>", "<b>MPa/km</b>", "<b>psi/ft</b>", "<b>m</b>", "<b>ft</b>",
        "<b>totales</b>", "<b>compresión positiva</b>", "norte-este-abajo", "regla de la mano derecha",
        "<b>Ctrl+Z</b>", "<b>Ctrl+Y</b>", "<b>Añadir fila</b>", "<b>Borrar fila</b>", "<b>Guardar CSV…</b>",
        "<b>líneas</b>", "<b>punto</b>", "<b>estadísticas</b>", "<b>nunca se clasifica</b>", "<tt>.xlsx</tt>",
        "GeoJSON", "Windows-1252"},
       {"<b>Sv, SHmax, Shmin and the azimuth of SHmax</b>", "<b>S1, S2, S3 and the axes of two of them</b>",
        "<b>Gradients at a depth</b>", "<b>0.5°</b>", "<b>MPa/km</b>", "<b>psi/ft</b>", "<b>total</b>",
        "<b>compression positive</b>", "north-east-down", "right-hand rule", "<b>Ctrl+Z</b>", "<b>Ctrl+Y</b>",
        "<b>Add row</b>", "<b>Delete row</b>", "<b>Save CSV…</b>", "<b>lines</b>", "<b>point</b>",
        "<b>statistics</b>", "<b>never classified</b>", "<tt>.xlsx</tt>", "GeoJSON", "Windows-1252"}},
      // "Importar…": kinds, lines to skip, encoding, roles, remembered choices.
      {kPlanesImportHelpContext,
       {"<i>Importar…</i>", "<b>Contiene</b>", "<i>Líneas (lineaciones, estrías, ejes de pliegue)</i>",
        "<i>Fallas con estrías</i>", "<b>Líneas que saltar al principio</b>", "<b>Codificación</b>", "UTF-16 LE",
        "Windows-1252", "<i>Dirección de la línea</i>", "<i>Sentido</i>", "<i>Sitio</i>", "<tt>--skip</tt>",
        "<tt>--encoding</tt>", "<b>recuerdan</b>", "<i>Restablecer preferencias</i>"},
       {"<i>Import…</i>", "<b>Holds</b>", "<i>Lines (lineations, striae, fold axes)</i>", "<i>Faults with striations</i>",
        "<b>Lines to skip at the top</b>", "<b>Encoding</b>", "UTF-16 LE", "Windows-1252", "<i>Line trend</i>",
        "<i>Sense</i>", "<i>Site</i>", "<tt>--skip</tt>", "<tt>--encoding</tt>", "<b>remembered</b>",
        "<i>Reset preferences</i>"}},
      {kFiguresHelpContext, {"<i>Sombrear por → Nada</i>", "<i>Margen</i> vuelve a la red gris"},
       {"<i>Shade by → None</i>", "<i>Margin</i> brings the grey net back"}},
      // The fault slip potential: the CLI's options and every convention.
      {kFaultSlipPotentialHelpContext,
       {"<tt>--fault-map", "<tt>--wells", "<tt>--stress-gradients</tt>", "<tt>--aphi</tt>", "<tt>--units psi</tt>",
        "<tt>--monte-carlo N</tt>", "<tt>--years DESDE:HASTA</tt>", "<tt>--pressure-at", "<tt>--map-figure</tt>",
        "<tt>--cdf-figure</tt>", "<tt>--fsp-figure</tt>", "faldoran.fault_slip_potential()", "<b>MPa</b>",
        "<b>psi</b>", "<b>totales</b>", "<b>efectivo</b>", "<b>compresión positiva</b>",
        "<b>regla de la mano derecha</b>", "<b>norte-este-abajo</b>", "ΔPp = máx(σn' − τ/μ, 0)"},
       {"<tt>--fault-map", "<tt>--wells", "<tt>--stress-gradients</tt>", "<tt>--aphi</tt>", "<tt>--units psi</tt>",
        "<tt>--monte-carlo N</tt>", "<tt>--years FIRST:LAST</tt>", "<tt>--pressure-at", "<tt>--map-figure</tt>",
        "<tt>--cdf-figure</tt>", "<tt>--fsp-figure</tt>", "faldoran.fault_slip_potential()", "<b>MPa</b>",
        "<b>psi</b>", "<b>total</b>", "<b>effective</b>", "<b>compression positive</b>", "<b>right-hand rule</b>",
        "<b>north-east-down</b>", "ΔPp = max(σn' − τ/μ, 0)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.context);
    TFaldoranApplication::SetLanguage(Language::Spanish);
    const QString spanish = HelpTopicHtml(c.context);
    for (const char* term : c.spanish) EXPECT_TRUE(spanish.contains(QString::fromUtf8(term))) << term;
    TFaldoranApplication::SetLanguage(Language::English);
    const QString english = HelpTopicHtml(c.context);
    for (const char* term : c.english) EXPECT_TRUE(english.contains(QString::fromUtf8(term))) << term;
  }
  TFaldoranApplication::SetLanguage(Language::Spanish);
}

// Every topic has its English: a text left untranslated would show the
// English reader Spanish.
TEST(HelpTopics, EveryTopicHasItsEnglish) {
  for (const HelpTopic& t : HelpTopics()) {
    SCOPED_TRACE(t.context);
    for (const char* text : {t.title, t.summary, t.body}) {
      if (!*text) continue;
      TFaldoranApplication::SetLanguage(Language::English);
      const QString english = QCoreApplication::translate("HelpTopics", text);
      TFaldoranApplication::SetLanguage(Language::Spanish);
      EXPECT_NE(english, QString::fromUtf8(text)) << text;
    }
  }
  TFaldoranApplication::SetLanguage(Language::Spanish);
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
