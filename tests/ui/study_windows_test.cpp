// The windows "Incertidumbre" and "Estudio de parámetros", from the net
// window's context menu: they compute on a worker thread with progress and
// cancel, show their results and export the study.

#include <QBuffer>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QImage>
#include <QSignalSpy>
#include <QPainter>
#include <QScreen>
#include <QSvgGenerator>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "FaldoranApplication.h"
#include "FileCommandFixture.h"
#include "help/HelpTopics.h"
#include "controls/Preferences.h"
#include "ProbabilityNet.h"
#include "studies/StudyForm.h"
#include "StudyTables.h"
#include "SweepRun.h"
#include "UiFixture.h"
#include "studies/UncertaintyForm.h"

namespace faldoran::test {
namespace {

class StudyWindowsTest : public StartedProgram {
 protected:
  static TUncertaintyForm* Uncertainty() { return UncertaintyForm; }
  static QComboBox* Shape(const char* name) {
    return UncertaintyForm->findChild<QComboBox*>(QStringLiteral("Shape_%1").arg(QLatin1String(name)));
  }
  static QDoubleSpinBox* Width(const char* name) {
    return UncertaintyForm->findChild<QDoubleSpinBox*>(QStringLiteral("Width_%1").arg(QLatin1String(name)));
  }
  template <class Form>
  static void RunAndWait(Form* form) {
    QSignalSpy ended(form, &Form::Ended);
    QTest::mouseClick(form->RunButton, Qt::LeftButton);
    ASSERT_TRUE(ended.wait(120000));
  }
};

TEST_F(StudyWindowsTest, UncertaintyWithoutSpreadShowsTheSweepAsCertain) {
  EANetForm->UncertaintyAction->trigger();
  ASSERT_TRUE(Uncertainty()->isVisible());
  Uncertainty()->SamplesEdit->setValue(4);
  Shape("Friction2")->setCurrentIndex(1);  // normal, deviation 0
  Width("Friction2")->setValue(0);
  RunAndWait(Uncertainty());
  ASSERT_TRUE(Uncertainty()->Result().has_value()) << Uncertainty()->StatusText->text().toStdString();
  std::vector<std::uint8_t> flags;
  const SweepRunResult single = RunOneSweep(MainForm->SweptState, 1.0, &flags);
  const MonteCarloResult& r = *Uncertainty()->Result();
  ASSERT_EQ(r.probability.size(), flags.size());
  for (std::size_t k = 0; k < flags.size(); ++k) ASSERT_EQ(r.probability[k], flags[k] ? 1.0 : 0.0) << k;
  EXPECT_EQ(r.gaugeMean, single.gauge);
  EXPECT_EQ(Uncertainty()->Picture().size(), QSize(421, 421 + kProbabilityBarHeight));
  EXPECT_TRUE(Uncertainty()->StatusText->text().contains(QStringLiteral("media 50.00")))
      << Uncertainty()->StatusText->text().toStdString();
  EXPECT_EQ(Uncertainty()->Progress->value(), 100);
  EXPECT_TRUE(Uncertainty()->RunButton->isEnabled());
  EXPECT_FALSE(Uncertainty()->CancelButton->isEnabled());
}

TEST_F(StudyWindowsTest, UncertaintyNetCarriesTheRunsStressLabelsAsTheCliPicture) {
  // SHmax turned off north: the net shows the stress axes, N and the SHmax
  // arrow of the run's stress, the labels the CLI's picture has.
  AnalysisParameters state = MainForm->SweptState;
  state.ShmaxAzimuth = 30;
  Uncertainty()->SetAnalysis(state);
  EANetForm->UncertaintyAction->trigger();
  Uncertainty()->SamplesEdit->setValue(4);
  Uncertainty()->FineCheck->setChecked(false);
  Shape("Friction2")->setCurrentIndex(1);
  Width("Friction2")->setValue(0);
  RunAndWait(Uncertainty());
  ASSERT_TRUE(Uncertainty()->Result().has_value()) << Uncertainty()->StatusText->text().toStdString();
  // Changed after the run: the shown net keeps the run's labels.
  AnalysisParameters later = state;
  later.ShmaxAzimuth = 80;
  Uncertainty()->SetAnalysis(later);
  const std::vector<double>& probability = Uncertainty()->Result()->probability;
  const std::vector<SweepOrientation> orientations = SweepOrientations(state.VerticalAxis, 1.0);
  NetScene scene;
  scene.parameters = state;
  scene.step = kCoarseStep;
  const QImage labelled = RenderProbabilityPicture(orientations, probability, 421, "c", scene).copy(0, 0, 421, 421);
  const QImage bare = RenderProbabilityPicture(orientations, probability, 421, "c").copy(0, 0, 421, 421);
  ASSERT_NE(labelled, bare);
  EXPECT_EQ(Uncertainty()->Picture().copy(0, 0, 421, 421), labelled);
}

TEST_F(StudyWindowsTest, UncertaintyCancelsAndRefusesBadInput) {
  Uncertainty()->SeedEdit->setText(QStringLiteral("semilla"));
  QTest::mouseClick(Uncertainty()->RunButton, Qt::LeftButton);
  EXPECT_FALSE(Uncertainty()->Running());
  EXPECT_TRUE(Uncertainty()->StatusText->text().contains(QStringLiteral("La semilla debe ser")));

  Uncertainty()->SeedEdit->setText(QStringLiteral("5"));
  Uncertainty()->SamplesEdit->setValue(100000);
  Shape("PPF2")->setCurrentIndex(2);
  Width("PPF2")->setValue(0.2);
  Uncertainty()->FineCheck->setChecked(true);
  QSignalSpy ended(Uncertainty(), &TUncertaintyForm::Ended);
  QTest::mouseClick(Uncertainty()->RunButton, Qt::LeftButton);
  // The window answers while the worker computes.
  ASSERT_TRUE(Uncertainty()->Running());
  EXPECT_FALSE(Uncertainty()->RunButton->isEnabled());
  ASSERT_TRUE(Uncertainty()->CancelButton->isEnabled());
  QTest::qWait(100);
  QTest::mouseClick(Uncertainty()->CancelButton, Qt::LeftButton);
  ASSERT_TRUE(ended.wait(60000));
  EXPECT_EQ(Uncertainty()->StatusText->text(), QStringLiteral("Cálculo cancelado"));
  EXPECT_FALSE(Uncertainty()->Result().has_value());
  EXPECT_TRUE(Uncertainty()->RunButton->isEnabled());
  EXPECT_LT(Uncertainty()->Progress->value(), 100);
}

TEST_F(StudyWindowsTest, StudyOfOneParameterChartsTheGaugeAndExports) {
  EANetForm->StudyAction->trigger();
  ASSERT_TRUE(StudyForm->isVisible());
  TStudyForm::ParameterRow& row = StudyForm->Rows[0];
  row.name->setCurrentIndex(1);  // Friction2
  row.from->setValue(0.2);
  row.to->setValue(0.8);
  row.count->setValue(4);
  RunAndWait(StudyForm);
  const std::vector<StudyRow>& rows = StudyForm->StudyRows();
  ASSERT_EQ(rows.size(), 4u) << StudyForm->StatusText->text().toStdString();
  for (const auto& [index, value] : {std::pair{0, 0.2L}, std::pair{3, 0.8L}}) {
    AnalysisParameters single = MainForm->SweptState;
    single.Friction2 = value;
    EXPECT_EQ(rows[static_cast<std::size_t>(index)].values[0], value);
    EXPECT_EQ(rows[static_cast<std::size_t>(index)].counts.reactivated, RunOneSweep(single, 1.0).counts.reactivated);
  }
  EXPECT_EQ(StudyForm->Views->currentWidget(), StudyForm->Chart);
  EXPECT_EQ(StudyForm->Chart->Xs(), (std::vector<double>{0.2, 0.4, 0.6, 0.8}));
  EXPECT_EQ(StudyForm->Chart->Gauge().front(), rows.front().gauge);
  EXPECT_TRUE(StudyForm->CsvButton->isEnabled());

  QTemporaryDir dir;
  const QString csv = dir.filePath(QStringLiteral("e.csv")), png = dir.filePath(QStringLiteral("e.png")),
                svg = dir.filePath(QStringLiteral("e.svg"));
  StudyForm->ExportCsv(csv);
  StudyForm->ExportPng(png);
  StudyForm->ExportSvg(svg);
  QFile csvFile(csv);
  ASSERT_TRUE(csvFile.open(QIODevice::ReadOnly));
  EXPECT_EQ(csvFile.readAll().toStdString(), StudyCsv(StudyForm->Varied(), rows, false));
  const QImage picture(png);
  ASSERT_FALSE(picture.isNull());
  long coloured = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const QColor c = picture.pixelColor(x, y);
      coloured += c.saturation() > 100;
    }
  EXPECT_GT(coloured, 200);  // the gauge's line and the current value's mark
  QFile svgFile(svg);
  ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
  const QByteArray svgText = svgFile.readAll();
  EXPECT_TRUE(svgText.contains("<svg"));
  // The parameter by the dialog's name, not the internal one.
  EXPECT_TRUE(QString::fromUtf8(svgText).contains(QStringLiteral("Coeficiente de fricción de las fracturas")));
  EXPECT_FALSE(svgText.contains("Friction2"));
  // A name that cannot be written: a clear error, nothing written.
  EXPECT_THROW(StudyForm->ExportCsv(dir.filePath(QStringLiteral("no/such/folder.csv"))), std::runtime_error);
}

// The chart's titles and legend follow the language; the planes' axis is
// marked in whole planes (38 planes: 0, 10, 20, 30, never 9.5 or 28.5).
TEST_F(StudyWindowsTest, ChartSpeaksTheProgramsLanguageAndCountsWholePlanes) {
  TStudyLineChart chart;
  chart.SetData(QStringLiteral("x"), {0.2, 0.4, 0.6}, {10, 50, 90}, {5, 20, 38}, 38, 0.4);
  EXPECT_EQ(chart.PlaneTicks(), (std::vector<long>{0, 10, 20, 30}));
  const auto svgTexts = [&chart] {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(800, 560));
    {
      QPainter painter(&svg);
      chart.Paint(painter, QRectF(0, 0, 800, 560));
    }
    QStringList texts;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd())
      if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
        texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    return texts;
  };
  QStringList texts = svgTexts();
  for (const char* t : {"Índice de reactivación (%)", "Planos medidos reactivados", "Valor actual", "10", "30"})
    EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t << " in " << texts.join('|').toStdString();
  for (const char* t : {"9.5", "19", "28.5"}) EXPECT_FALSE(texts.contains(QString::fromUtf8(t))) << t;

  TFaldoranApplication::SetLanguage(Language::English);
  texts = svgTexts();
  TFaldoranApplication::SetLanguage(Language::Spanish);
  for (const char* t : {"Re-activation index (%)", "Re-activated measured planes", "Current value"})
    EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t << " in " << texts.join('|').toStdString();
  EXPECT_FALSE(texts.join('|').contains(QStringLiteral("Índice")));
}

// A new window opens beside the windows it must leave clear, on the screen;
// shown again, it keeps the place the user gave it.
TEST_F(StudyWindowsTest, NewWindowsOpenClearOfTheDialogAndTheNet) {
  QWidget dialog, net, window;
  dialog.setGeometry(10, 10, 200, 150);
  net.setGeometry(220, 10, 200, 150);
  window.setFixedSize(300, 200);
  dialog.show();
  net.show();
  PlaceNewWindow(&window, {&dialog, &net});
  window.show();
  const QRect screen = dialog.screen()->availableGeometry();
  EXPECT_TRUE(screen.contains(window.frameGeometry()));
  EXPECT_FALSE(window.frameGeometry().intersects(dialog.frameGeometry()));
  EXPECT_FALSE(window.frameGeometry().intersects(net.frameGeometry()));
  window.hide();
  window.move(window.pos() + QPoint(5, 5));
  const QPoint moved = window.pos();
  PlaceNewWindow(&window, {&dialog, &net});
  window.show();
  EXPECT_EQ(window.pos(), moved);

  // The program's study window is placed by the same rule: on this small
  // screen (800 x 800) no place is clear, and it still opens on the screen.
  EANetForm->StudyAction->trigger();
  EXPECT_TRUE(StudyForm->screen()->availableGeometry().contains(StudyForm->frameGeometry()));
}

TEST_F(StudyWindowsTest, StudyOfTwoParametersShadesAMap) {
  StudyForm->Rows[0].name->setCurrentIndex(1);  // Friction2
  StudyForm->Rows[0].from->setValue(0.2);
  StudyForm->Rows[0].to->setValue(0.8);
  StudyForm->Rows[0].count->setValue(4);
  StudyForm->SecondCheck->setChecked(true);
  StudyForm->Rows[1].name->setCurrentIndex(4);  // PPF2
  StudyForm->Rows[1].from->setValue(0);
  StudyForm->Rows[1].to->setValue(0.8);
  StudyForm->Rows[1].count->setValue(3);
  RunAndWait(StudyForm);
  ASSERT_EQ(StudyForm->StudyRows().size(), 12u) << StudyForm->StatusText->text().toStdString();
  EXPECT_EQ(StudyForm->Views->currentWidget(), StudyForm->Map);
  QTemporaryDir dir;
  const QString png = dir.filePath(QStringLiteral("m.png"));
  StudyForm->ExportPng(png);
  const QImage picture(png);
  ASSERT_FALSE(picture.isNull());
  // The cells: many colours of the map across the plot.
  QSet<QRgb> colours;
  for (int x = 100; x < 600; x += 5) colours.insert(picture.pixel(x, picture.height() / 2));
  EXPECT_GT(colours.size(), 3);

  // The same parameter twice is refused.
  StudyForm->Rows[1].name->setCurrentIndex(1);
  QTest::mouseClick(StudyForm->RunButton, Qt::LeftButton);
  EXPECT_FALSE(StudyForm->Run()->Running());
  EXPECT_TRUE(StudyForm->StatusText->text().contains(QStringLiteral("dos veces")));
}

TEST_F(StudyWindowsTest, DestroyingTheWindowsDuringARunStopsIt) {
  Uncertainty()->SamplesEdit->setValue(100000);
  Shape("PPF2")->setCurrentIndex(1);
  Width("PPF2")->setValue(0.1);
  QTest::mouseClick(Uncertainty()->RunButton, Qt::LeftButton);
  StudyForm->Rows[0].count->setValue(201);
  StudyForm->FineCheck->setChecked(true);
  QTest::mouseClick(StudyForm->RunButton, Qt::LeftButton);
  ASSERT_TRUE(Uncertainty()->Running());
  ASSERT_TRUE(StudyForm->Run()->Running());
  QTest::qWait(50);
  // The forms go while their workers compute: each stops and joins its worker
  // before its results go away (the sanitizer build checks the order).
  delete UncertaintyForm;
  StartedForms().UncertaintyForm = UncertaintyForm = nullptr;
  delete StudyForm;
  StartedForms().StudyForm = StudyForm = nullptr;
}

TEST_F(StudyWindowsTest, UncertaintyInputsAreLabelled) {
  const auto* form = UncertaintyForm->findChild<QFormLayout*>();
  ASSERT_NE(form, nullptr);
  for (const auto& [name, text] : {std::pair{"SamplesEdit", "Muestras"}, std::pair{"SeedEdit", "Semilla"},
                                   std::pair{"FineCheck", "Muestreo"}}) {
    auto* field = UncertaintyForm->findChild<QWidget*>(QString::fromLatin1(name));
    ASSERT_NE(field, nullptr) << name;
    const auto* label = qobject_cast<QLabel*>(form->labelForField(field));
    ASSERT_NE(label, nullptr) << name;
    EXPECT_EQ(label->text(), QString::fromUtf8(text)) << name;
  }
}

TEST_F(StudyWindowsTest, HelpButtonsShowTheWindowsTopics) {
  struct Case {
    QPushButton* button;
    int context;
    const char* says;  // a word the topic must carry
  } cases[] = {
      {UncertaintyForm->HelpButton, kUncertaintyHelpContext, "recorta"},
      {StudyForm->HelpButton, kStudyHelpContext, "Exportar SVG"},
  };
  for (const Case& c : cases) {
    help.clear();
    QTest::mouseClick(c.button, Qt::LeftButton);
    ASSERT_EQ(help.size(), 1u) << c.context;
    EXPECT_EQ(help[0].context, c.context);
    EXPECT_FALSE(help[0].popup);
    EXPECT_TRUE(HelpTopicHtml(c.context).contains(QString::fromUtf8(c.says))) << c.context;
  }
  for (const int context : {332, 333}) EXPECT_NE(FindHelpTopic(context), nullptr) << context;
}

// The study's exports answered through the file-dialog seam, and a cancelled
// study that leaves the one before it whole.
class StudyFileTest : public FileCommandTest {
 protected:
  static void RunAndWait() {
    QSignalSpy ended(StudyForm, &TStudyForm::Ended);
    QTest::mouseClick(StudyForm->RunButton, Qt::LeftButton);
    ASSERT_TRUE(ended.wait(120000));
  }
  // A quick study of Friction2 over four values.
  static void RunSmallStudy() {
    StudyForm->SecondCheck->setChecked(false);
    StudyForm->FineCheck->setChecked(false);
    StudyForm->Rows[0].name->setCurrentIndex(1);  // Friction2
    StudyForm->Rows[0].count->setValue(4);
    RunAndWait();
  }
};

TEST_F(StudyFileTest, ExportsAskThroughTheFileDialogSeamAndRememberTheFolder) {
  RunSmallStudy();
  ASSERT_EQ(StudyForm->StudyRows().size(), 4u) << StudyForm->StatusText->text().toStdString();
  struct Case {
    QPushButton* button;
    const char* suffix;
    const char* start;  // the file's first bytes
  };
  ASSERT_TRUE(QDir(Path(QString())).mkdir(QStringLiteral("sub")));
  for (const Case& c : {Case{StudyForm->CsvButton, "csv", "Friction2"}, Case{StudyForm->PngButton, "png", "\x89PNG"},
                        Case{StudyForm->SvgButton, "svg", "<?xml"}}) {
    SCOPED_TRACE(c.suffix);
    dialogs.clear();
    answer = Path(QStringLiteral("sub/estudio"));  // typed without an extension
    Click(c.button);
    ASSERT_EQ(dialogs.size(), 1u);
    const TFileDialogSettings& shown = dialogs[0].settings;
    EXPECT_EQ(shown.kind, FileDialogKind::Save);
    EXPECT_TRUE(shown.overwritePrompt);
    EXPECT_EQ(shown.folderKey, QLatin1String(kStudyExportFolder));
    EXPECT_EQ(shown.title, QStringLiteral("Exportar el estudio"));
    EXPECT_TRUE(shown.filter.endsWith(QStringLiteral("|*.") + QLatin1String(c.suffix)));
    const QString written = Path(QStringLiteral("sub/estudio.") + QLatin1String(c.suffix));
    EXPECT_TRUE(ReadBytes(written).startsWith(c.start));
    EXPECT_EQ(LastFolder(QLatin1String(kStudyExportFolder)), QFileInfo(written).absolutePath());
  }
  // The next dialog opens where the last one chose; a cancel writes nothing.
  dialogs.clear();
  answer.reset();
  const QStringList before = QDir(Path(QStringLiteral("sub"))).entryList(QDir::Files);
  Click(StudyForm->CsvButton);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].settings.directory, QFileInfo(Path(QStringLiteral("sub/x"))).absolutePath());
  EXPECT_EQ(QDir(Path(QStringLiteral("sub"))).entryList(QDir::Files), before);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(StudyFileTest, ACancelledStudyLeavesThePreviousStudyAndItsExportWhole) {
  RunSmallStudy();
  const std::vector<StudyRow> rows = StudyForm->StudyRows();
  ASSERT_EQ(rows.size(), 4u) << StudyForm->StatusText->text().toStdString();
  ASSERT_EQ(StudyForm->Varied().size(), 1u);
  const std::string csv = StudyCsv(StudyForm->Varied(), rows, false);
  // A long study of two other parameters, cancelled at once.
  StudyForm->Rows[0].name->setCurrentIndex(4);  // PPF2
  StudyForm->Rows[0].count->setValue(201);
  StudyForm->SecondCheck->setChecked(true);
  StudyForm->Rows[1].name->setCurrentIndex(0);
  StudyForm->Rows[1].count->setValue(201);
  StudyForm->FineCheck->setChecked(true);
  QSignalSpy ended(StudyForm, &TStudyForm::Ended);
  QTest::mouseClick(StudyForm->RunButton, Qt::LeftButton);
  ASSERT_TRUE(StudyForm->Run()->Running());
  QTest::mouseClick(StudyForm->CancelButton, Qt::LeftButton);
  ASSERT_TRUE(ended.wait(60000));
  ASSERT_EQ(StudyForm->StudyRows().size(), rows.size());
  ASSERT_EQ(StudyForm->Varied().size(), 1u);
  EXPECT_EQ(StudyForm->Varied()[0].field, &AnalysisState::Friction2);
  EXPECT_TRUE(StudyForm->CsvButton->isEnabled());
  answer = Path(QStringLiteral("estudio.csv"));
  Click(StudyForm->CsvButton);
  EXPECT_EQ(ReadBytes(Path(QStringLiteral("estudio.csv"))).toStdString(), csv);
  EXPECT_TRUE(boxes.empty());
}

}  // namespace
}  // namespace faldoran::test
