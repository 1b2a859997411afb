// Choosing the language: the open windows and Qt's own dialogs follow at
// once, the choice is remembered, and going back gives exactly the Spanish
// texts. Messages made in Spanish below the windows are translated where
// they are shown.
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <vector>

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBrowser>

#include "AnnotatedPicture.h"
#include "net/ColourBarView.h"
#include "FigureTexts.h"
#include "help/HelpTopics.h"
#include "Language.h"
#include "mohr/MohrForm.h"
#include "import/PlanesTableForm.h"
#include "controls/Preferences.h"
#include "StartOptions.h"
#include "studies/StudyForm.h"
#include "SystemErrorText.h"
#include "studies/UncertaintyForm.h"
#include "UiFixture.h"

namespace faldoran::test {
namespace {

bool QtSpanishInstalled() {
  return QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_es.qm"));
}

// The cancel button of Qt's save dialog and the title it gets.
QString FileDialogCancelText() {
  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  const auto* buttons = dialog.findChild<QDialogButtonBox*>();
  return buttons ? buttons->button(QDialogButtonBox::Cancel)->text().remove('&') : QString();
}

QString YesButtonText() {
  QMessageBox question(QMessageBox::Question, "t", "x", QMessageBox::Yes | QMessageBox::No);
  return question.button(QMessageBox::Yes)->text().remove('&');
}

class LanguageTest : public StartedProgram {
 protected:
  void TearDown() override {
    TFaldoranApplication::SetLanguage(Language::Spanish);
    StartedProgram::TearDown();
  }

  // Texts of each window, the menu and the table, as shown now.
  static QStringList ShownTexts() {
    return {ParameterDlg->btnIterateButton->text(),
            ParameterDlg->btnExitButton->text(),
            ParameterDlg->GroupBox1->title(),
            ParameterDlg->RadioGroup1->Item(1)->text(),
            ParameterDlg->RadioGroup1->Item(2)->text(),
            ParameterDlg->CheckBox1->text(),
            ParameterDlg->tbFrictionRock->toolTip(),
            EANetForm->windowTitle(),
            EANetForm->Label1->text(),
            EANetForm->OpenPlanesAction->text(),
            EANetForm->ResetPreferencesAction->text(),
            EANetForm->Gauge1->toolTip(),
            PlanesTableForm->windowTitle(),
            PlanesTableForm->ExportButton->text(),
            PlanesTableForm->Model->headerData(9, Qt::Horizontal).toString(),
            TEANetForm::DmaxText(-1)};
  }
};

TEST_F(LanguageTest, OpenWindowsAndQtDialogsFollowTheChoiceAndComeBackExactly) {
  const QStringList spanish = ShownTexts();
  EXPECT_EQ(spanish,
            (QStringList{"&Calcular", "&Salir", QString::fromUtf8("Parámetros de roca intacta"), "Lateral",
                         "Inverso", "Alta",
                         QString::fromUtf8("Fije el coeficiente de fricción de la roca intacta con ratón o teclado"),
                         QString::fromUtf8("Proyección equiareal de polos de planos de reactivación"),
                         QString::fromUtf8("¡Ojo! Han sido"), QString::fromUtf8("Planos medidos…"),
                         "Restablecer preferencias", QString::fromUtf8("% de área ocupada por planos de reactivación"),
                         "Planos medidos", QString::fromUtf8("Exportar CSV…"), "Reactivado", "%Dmax no definido"}));

  TFaldoranApplication::SetLanguage(Language::English);
  EXPECT_EQ(ShownTexts(),
            (QStringList{"&Compute", "&Quit", "Intact rock parameters", "Strike-slip", "Reverse", "High",
                         "Set the friction coefficient of the intact rock with mouse or keyboard",
                         "Equal-area projection of the poles of re-activated planes", "Warning! The",
                         QString::fromUtf8("Measured planes…"), "Reset preferences",
                         "% of the area taken by re-activated planes", "Measured planes",
                         QString::fromUtf8("Export CSV…"), "Re-activated", "%Dmax undefined"}));
  EXPECT_EQ(FileDialogCancelText(), "Cancel");
  EXPECT_EQ(YesButtonText(), "Yes");

  TFaldoranApplication::SetLanguage(Language::Spanish);
  EXPECT_EQ(ShownTexts(), spanish);
  if (QtSpanishInstalled()) {
    EXPECT_EQ(FileDialogCancelText(), "Cancelar");
    EXPECT_EQ(YesButtonText(), QString::fromUtf8("Sí"));
  }
}

// The net's later menu entries and the extra windows, which are built
// after the language is set and so must retranslate themselves too.
TEST_F(LanguageTest, AddedMenuEntriesAndExtraWindowsFollowTheChoiceAndComeBackExactly) {
  struct Case {
    std::function<QString()> shown;
    const char* spanish;
    const char* english;
  };
  const std::vector<Case> cases = {
      {[] { return EANetForm->StudyAction->text(); }, "Estudio de parámetros…", "Parameter study…"},
      {[] { return EANetForm->UncertaintyAction->text(); }, "Incertidumbre…", "Uncertainty…"},
      {[] { return EANetForm->GeographicAction->text(); }, "Vista geográfica (norte arriba)",
       "North-up (geographic) view"},
      {[] { return EANetForm->ImmediateAction->text(); }, "Cálculo inmediato", "Immediate computation"},
      {[] { return EANetForm->ShadeMenu->title(); }, "Sombrear por", "Shade by"},
      {[] { return EANetForm->ShadeActions[1]->text(); }, "Tendencia de deslizamiento", "Slip tendency"},
      {[] { return EANetForm->EqualAngleAction->text(); }, "Igual ángulo", "Equal angle"},
      {[] { return EANetForm->UpperHemisphereAction->text(); }, "Superior", "Upper"},
      {[] { return EANetForm->ExportFigureAction->text(); }, "Exportar figura…", "Export figure…"},
      {[] { return EANetForm->MohrAction->text(); }, "Diagrama de Mohr…", "Mohr diagram…"},
      {[] { return MohrForm->windowTitle(); }, "Diagrama de Mohr", "Mohr diagram"},
      {[] { return MohrForm->ExportAction->text(); }, "Exportar diagrama de Mohr…", "Export Mohr diagram…"},
      {[] { return StudyForm->windowTitle(); }, "Estudio de parámetros", "Parameter study"},
      {[] { return StudyForm->SecondCheck->text(); }, "Segundo parámetro", "Second parameter"},
      {[] { return UncertaintyForm->windowTitle(); }, "Incertidumbre", "Uncertainty"},
      {[] { return UncertaintyForm->ShapeBoxes[0]->itemText(2); }, "uniforme", "uniform"},
      // The parameters by the dialog's names, with units; the study chart's
      // and the figures' words.
      {[] { return UncertaintyForm->SpreadLabels[1]->text(); }, "Coeficiente de fricción de las fracturas",
       "Friction coefficient of the fractures"},
      {[] { return UncertaintyForm->SpreadLabels[7]->text(); }, "Cohesión de las fracturas (MPa)",
       "Cohesion of the fractures (MPa)"},
      {[] { return StudyForm->Rows[1].name->itemText(2); }, "Densidad (kg/m3)", "Density (kg/m3)"},
      {[] { return StudyForm->Rows[0].name->itemText(4); }, "Factor de presión de fluido en poro de las fracturas",
       "Pore fluid pressure factor of the fractures"},
      {[] { return TStudyLineChart::GaugeTitle(); }, "Índice de reactivación (%)", "Re-activation index (%)"},
      {[] { return FigureText("Probabilidad de reactivación"); }, "Probabilidad de reactivación",
       "Re-activation probability"},
      {[] { return TranslatedCaptionLines(MainForm->SweptState, QStringLiteral(".")).at(5); },
       "Profundidad (metros): 10000.00", "Depth (metres): 10000.00"},
      {[] { return ShadeQuantityTitle(ShadeQuantity::Dilation); }, "Tendencia de dilatación", "Dilation tendency"},
      {[] { return HelpPopupHtml(kStudyHelpContext).section(QStringLiteral("</i>"), 0, 0).section(QStringLiteral("<i>"), 1); },
       "Estudio de parámetros…", "Parameter study…"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.shown(), QString::fromUtf8(c.spanish));

  TFaldoranApplication::SetLanguage(Language::English);
  for (const Case& c : cases) EXPECT_EQ(c.shown(), QString::fromUtf8(c.english)) << c.spanish;
  // The colour bar of a colour mode follows as well.
  EANetForm->ShadeActions[1]->trigger();
  EXPECT_TRUE(EANetForm->ColourBar->Title().startsWith("Slip tendency")) << EANetForm->ColourBar->Title().toStdString();

  TFaldoranApplication::SetLanguage(Language::Spanish);
  for (const Case& c : cases) EXPECT_EQ(c.shown(), QString::fromUtf8(c.spanish));
  EXPECT_TRUE(EANetForm->ColourBar->Title().startsWith(QString::fromUtf8("Tendencia de deslizamiento")));
  EANetForm->ShadeActions[0]->trigger();
}

TEST_F(LanguageTest, MenuChoiceSwitchesIsCheckedAndRemembered) {
  EXPECT_TRUE(EANetForm->SpanishAction->isChecked());
  EXPECT_EQ(SavedLanguage(), Language::Spanish);
  EANetForm->EnglishAction->trigger();
  EXPECT_EQ(ProgramLanguage(), Language::English);
  EXPECT_TRUE(EANetForm->EnglishAction->isChecked());
  EXPECT_FALSE(EANetForm->SpanishAction->isChecked());
  EXPECT_EQ(SavedLanguage(), Language::English);
  EXPECT_EQ(ParameterDlg->btnIterateButton->text(), "&Compute");
  // The submenu reads the same in both languages.
  EXPECT_EQ(EANetForm->LanguageMenu->title(), "Idioma / Language");

  EANetForm->SpanishAction->trigger();
  EXPECT_EQ(ProgramLanguage(), Language::Spanish);
  EXPECT_EQ(SavedLanguage(), Language::Spanish);
  EXPECT_EQ(ParameterDlg->btnIterateButton->text(), "&Calcular");
  EXPECT_TRUE(boxes.empty());
}

// Errors thrown below the windows in Spanish reach the error box in the
// chosen language; the English messages of the parameter file stay.
TEST_F(LanguageTest, ErrorBoxTranslatesMessagesOfTheLowerLayers) {
  TFaldoranApplication::SetLanguage(Language::English);
  RunGuarded([] { throw std::runtime_error("Operación de coma flotante no válida"); });
  RunGuarded([] { throw std::runtime_error("Invalid numeric input"); });
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "Invalid floating-point operation.");
  EXPECT_EQ(boxes[1].text, "Invalid numeric input.");
  TFaldoranApplication::SetLanguage(Language::Spanish);
  RunGuarded([] { throw std::runtime_error("Operación de coma flotante no válida"); });
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[2].text, QString::fromUtf8("Operación de coma flotante no válida."));
}

TEST_F(LanguageTest, HelpTopicsFollowTheLanguage) {
  const QString spanishTopic = HelpTopicHtml(10);
  const QString spanishPopup = HelpPopupHtml(30);
  EXPECT_TRUE(spanishTopic.startsWith(QString::fromUtf8("<h2>Faldoran: reactivación de planos de debilidad</h2>")));
  TFaldoranApplication::SetLanguage(Language::English);
  for (const int context : {10, 30, 40, 50, 60, 61, 70, 80, 90, 100, 110, 120, 130, 140, 210, 300, 350, 360, 361}) {
    const QString html = HelpTopicHtml(context);
    // No Spanish left in any topic of the program's own.
    for (const char* word : {"Cómo", " de la ", " los ", "Pulse", "Elija"})
      EXPECT_FALSE(html.contains(QString::fromUtf8(word))) << context << " " << word;
  }
  EXPECT_TRUE(HelpTopicHtml(10).contains("<h3>How to use it</h3>"));
  EXPECT_TRUE(HelpPopupHtml(30).startsWith("<b>Faulting regime</b>"));
  EXPECT_EQ(HelpTopicHtml(9999), "<p>There is no help for context 9999.</p>");
  TFaldoranApplication::SetLanguage(Language::Spanish);
  EXPECT_EQ(HelpTopicHtml(10), spanishTopic);
  EXPECT_EQ(HelpPopupHtml(30), spanishPopup);
}

// The help window, open while the language changes, shows its topic again.
TEST_F(LanguageTest, OpenHelpWindowFollowsTheLanguage) {
  const HelpPresenter capture = SetHelpPresenter({});  // the real viewer
  ShowHelpTopic(50);
  QWidget* window = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "HelpWindow") window = w;
  ASSERT_NE(window, nullptr);
  const auto text = [window] { return window->findChild<QTextBrowser*>()->toPlainText(); };
  EXPECT_TRUE(text().startsWith("Profundidad"));
  TFaldoranApplication::SetLanguage(Language::English);
  EXPECT_TRUE(text().startsWith("Depth")) << text().toStdString();
  EXPECT_EQ(window->windowTitle(), "Faldoran Help");
  TFaldoranApplication::SetLanguage(Language::Spanish);
  EXPECT_TRUE(text().startsWith("Profundidad"));
  EXPECT_EQ(window->windowTitle(), "Ayuda de Faldoran");
  window->close();
  SetHelpPresenter(capture);
}

struct MessageCase {
  const char* spanish;
  const char* english;
};

TEST(MessageTranslation, FixedTextsTemplatesAndUnknownMessages) {
  const MessageCase cases[] = {
      {"Operación de coma flotante no válida", "Invalid floating-point operation"},
      {"falta dirección de buzamiento", "missing dip direction"},
      {"rumbo no válido: \"N99Q\"", "invalid strike: \"N99Q\""},
      {"los ejes de S1 y S3 no son perpendiculares (tolerancia 0.5 grados)",
       "the axes of S1 and S3 are not perpendicular (tolerance 0.5 degrees)"},
      // Nested: a file's name, then the reader's message with its reason.
      {"p.csv: no se puede abrir el archivo de planos \"/x/p.csv\": permiso denegado",
       "p.csv: cannot open the planes file \"/x/p.csv\": permission denied"},
      // A variable part that looks like a placeholder stays as it is.
      {"a%2b: falta el rumbo", "a%2b: the strike is missing"},
      // The studies' checks and the windows' export errors.
      {"el valor 2 de Friction2 está fuera de su intervalo válido, de 0 a 1",
       "the value 2 of Friction2 is outside its valid range, 0 to 1"},
      {"x.bmp: el diagrama de Mohr se exporta a archivos .png o .svg",
       "x.bmp: the Mohr diagram is exported to .png or .svg files"},
      // Fault-slip data and the stress inversion: a note that closes another
      // message, and a template inside a file's message.
      {"datos insuficientes: 3 planos de falla distintos; hacen falta al menos 4 (tras descartar 2 fallas con "
       "desajuste mayor que 30 grados)",
       "insufficient data: 3 distinct fault planes; at least 4 are needed (after dropping 2 faults with a misfit "
       "above 30 degrees)"},
      {"fallas.txt: estría a 12.0 grados del plano de falla (más de 10)",
       "fallas.txt: striation 12.0 degrees off the fault plane (more than 10)"},
      {"datos insuficientes: todas las fallas son paralelas", "insufficient data: all the faults are parallel"},
      // The faults reader's lines and warnings, with their variable parts.
      {"el cabeceo \"-90\" no concuerda con el sentido inverso",
       "the rake \"-90\" does not agree with the sense reverse"},
      {"fallas.csv: falta el sentido del movimiento: la estría no dice hacia dónde se movió el bloque de techo",
       "fallas.csv: the sense of slip is missing: the striation does not say which way the hanging wall moved"},
      {"cabeceo: no es un número: \"1.2.3\"", "rake: not a number: \"1.2.3\""},
      {"la columna \"col3\" tiene cabeceos con letra: los valores sin letra se toman como la dirección (azimut) de "
       "la estría",
       "column \"col3\" holds quadrant rakes: the values without a letter are taken as the striation's trend "
       "(azimuth)"},
      // The atomic save's messages, with the reason in the language.
      {"no se puede crear /x/p.csv: permiso denegado", "cannot create /x/p.csv: permission denied"},
      {"no se puede llevar al disco /x/p.csv: error de entrada/salida",
       "cannot flush /x/p.csv: input/output error"},
      // The import dialog's refusals and the windows' names of the parameters.
      {"las columnas dadas necesitan una notación", "the columns given need a notation"},
      {"Cohesión de las fracturas", "Cohesion of the fractures"},
      // Messages the program writes in English, and unknown ones, stay.
      {"Invalid numeric input", "Invalid numeric input"},
      {"algo que no está en la tabla", "algo que no está en la tabla"},
  };
  SetProgramLanguage(Language::English);
  for (const MessageCase& c : cases)
    EXPECT_EQ(TranslateMessage(QString::fromUtf8(c.spanish)), QString::fromUtf8(c.english)) << c.spanish;
  SetProgramLanguage(Language::Spanish);
  for (const MessageCase& c : cases)
    EXPECT_EQ(TranslateMessage(QString::fromUtf8(c.spanish)), QString::fromUtf8(c.spanish)) << c.spanish;
}

// Every reason of a failed file operation has its English: the C
// library's texts are never shown, so none comes in the wrong language.
TEST(MessageTranslation, EverySystemErrorReasonHasItsEnglish) {
  SetProgramLanguage(Language::English);
  for (int error = 1; error < 134; ++error) {
    const QString spanish = QString::fromStdString(SystemErrorText(error));
    const QString english = TranslateMessage(spanish);
    EXPECT_NE(english, spanish) << error;
    EXPECT_FALSE(english.isEmpty()) << error;
  }
  EXPECT_EQ(TranslateMessage(QString::fromStdString(SystemErrorText(EACCES))), "permission denied");
  SetProgramLanguage(Language::Spanish);
  EXPECT_EQ(TranslateMessage(QString::fromStdString(SystemErrorText(EACCES))), "permiso denegado");
}

TEST(StartOptions, FilesNamedAreKeptInOrderBesideTheLanguage) {
  const StartOptions o = ParseStartOptions({"datos.fdr", "--lang", "en", "planos.csv"});
  EXPECT_TRUE(o.error.isEmpty());
  EXPECT_EQ(o.language, Language::English);
  EXPECT_EQ(o.files, (QStringList{"datos.fdr", "planos.csv"}));
  EXPECT_TRUE(ParseStartOptions({"--lang", "es"}).files.isEmpty());
}

TEST(StartOptions, LanguageOptionAndWrongCommandLines) {
  struct Case {
    QStringList args;
    std::optional<Language> language;
    bool error;
  } cases[] = {
      {{}, std::nullopt, false},
      {{"--lang", "en"}, Language::English, false},
      {{"--lang=ES"}, Language::Spanish, false},
      {{"--lang", "fr"}, std::nullopt, true},
      {{"--lang"}, std::nullopt, true},
      {{"--idioma", "en"}, std::nullopt, true},
      {{"-x", "planos.csv"}, std::nullopt, true},
  };
  for (const Case& c : cases) {
    const StartOptions o = ParseStartOptions(c.args);
    EXPECT_EQ(o.language, c.language) << c.args.join(' ').toStdString();
    EXPECT_EQ(!o.error.isEmpty(), c.error) << c.args.join(' ').toStdString();
  }
}

}  // namespace
}  // namespace faldoran::test
