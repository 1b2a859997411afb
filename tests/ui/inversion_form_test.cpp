// The stress inversion in the program: "Fallas con estrías…" in the net
// window's menu, the inversion window's run, results, plots and exports,
// and "Usar este esfuerzo" / "Quitar" in the session.
#include <QImage>
#include <QTextStream>
#include <numeric>

#include "FileCommandFixture.h"
#include "FaldoranApplication.h"
#include "FaultFile.h"
#include "help/HelpTopics.h"
#include "inversion/InversionForm.h"
#include "import/PlanesImportDlg.h"
#include "Regime.h"

namespace faldoran::test {
namespace {

const QString kAngelier = QStringLiteral(FALDORAN_TEST_DATA "/angelier_data.txt");

class InversionFormTest : public FileCommandTest {
 protected:
  void SetUp() override {
    FileCommandTest::SetUp();
    previousImport_ = SetPlanesImportPresenter([this](TPlanesImportDlg&) {
      ++imports;
      return importAnswer;
    });
    previousSense_ = SetSenseChoicePresenter([this](const QString&) {
      ++senseQuestions;
      return sense;
    });
  }
  void TearDown() override {
    SetPlanesImportPresenter(std::move(previousImport_));
    SetSenseChoicePresenter(std::move(previousSense_));
    FileCommandTest::TearDown();
  }

  /// Chooses "Fallas con estrías…" and answers its file dialog with `path`.
  void OpenFaults(const QString& path) {
    answer = path;
    EANetForm->FaultsAction->trigger();
  }
  /// Loads the Crete faults with sense N and computes with Michael's method.
  void LoadAndComputeCrete(int resamples = 200) {
    OpenFaults(kAngelier);
    ASSERT_TRUE(InversionForm->Faults());
    InversionForm->MethodBox->setCurrentIndex(0);
    InversionForm->ResamplesEdit->setValue(resamples);
    Click(InversionForm->RunButton);
    InversionForm->Run()->Wait();
    ASSERT_TRUE(InversionForm->Result()) << InversionForm->StatusText->text().toStdString();
  }
  static QImage NetPicture() { return EANetForm->Surface().Picture().copy(); }

  int imports = 0;
  bool importAnswer = true;  ///< load as the import dialog proposes
  int senseQuestions = 0;
  std::optional<SlipSense> sense = SlipSense::Normal;

 private:
  PlanesImportPresenter previousImport_;
  SenseChoicePresenter previousSense_;
};

TEST_F(InversionFormTest, CreteFaultsLoadComputeAndPlot) {
  EXPECT_EQ(EANetForm->FaultsAction->text(), QString::fromUtf8("Fallas con estrías…"));
  OpenFaults(kAngelier);
  // The reader's notes: the commented header above the data taken, and
  // rakes without a letter are the striation's azimuth.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].kind, BoxKind::Message);
  EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("comentada"))) << boxes[0].text.toStdString();
  EXPECT_TRUE(boxes[1].text.contains(QStringLiteral("azimut"))) << boxes[1].text.toStdString();
  // No header: the import dialog; no sense column: the sense asked once.
  EXPECT_EQ(imports, 1);
  EXPECT_EQ(senseQuestions, 1);
  ASSERT_TRUE(InversionForm->Faults());
  EXPECT_EQ(InversionForm->Faults()->faults.size(), 38u);
  EXPECT_TRUE(InversionForm->isVisible());
  EXPECT_FALSE(InversionForm->UseButton->isEnabled());
  EXPECT_FALSE(InversionForm->NetExportButton->isEnabled());
  EXPECT_EQ(InversionForm->ResamplesEdit->value(), 500);

  InversionForm->ResamplesEdit->setValue(200);
  Click(InversionForm->RunButton);
  InversionForm->Run()->Wait();
  ASSERT_TRUE(InversionForm->Result());
  const auto& outcome = *InversionForm->Result();
  EXPECT_EQ(outcome.result.method, InversionMethod::Michael);
  EXPECT_GT(outcome.result.axisLines[0].plunge, 75);
  ASSERT_TRUE(outcome.bootstrap);
  EXPECT_EQ(outcome.bootstrap->fits.size() + static_cast<std::size_t>(outcome.bootstrap->underDetermined), 200u);
  // The same as the command line's computation on the same faults.
  const InversionResult direct = InvertStress(FaultsOf(*InversionForm->Faults()));
  EXPECT_EQ(direct.fit.ratio, outcome.result.fit.ratio);
  const QString text = InversionForm->ResultText->text();
  for (const char* term : {"σ1", "σ2", "σ3", "R = (σ2 − σ3)/(σ1 − σ3)", "cono del 95 %", "38 leídas", "38 usadas"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(term))) << term;

  // The histogram counts every fault used.
  ASSERT_TRUE(InversionForm->HistogramView->Histogram());
  const auto& counts = InversionForm->HistogramView->Histogram()->counts;
  EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0L), 38);

  // Every plot draws on the net, with the fit's axes and their clouds.
  ASSERT_TRUE(InversionForm->NetView->Data());
  EXPECT_EQ(InversionForm->NetView->Data()->resampled.size(), outcome.bootstrap->fits.size());
  std::vector<QImage> shown;
  for (int plot = 0; plot < 3; ++plot) {
    InversionForm->PlotBox->setCurrentIndex(plot);
    EXPECT_EQ(InversionForm->NetView->Data()->plot, static_cast<InversionPlot>(plot));
    shown.push_back(InversionForm->NetView->grab().toImage());
  }
  EXPECT_NE(shown[0], shown[1]);
  EXPECT_NE(shown[1], shown[2]);
}

TEST_F(InversionFormTest, ExportsWriteTheNetTheHistogramAndTheTable) {
  ASSERT_NO_FATAL_FAILURE(LoadAndComputeCrete(50));
  boxes.clear();
  struct Case {
    QAbstractButton* button;
    const char* name;
    const char* start;
  };
  const Case cases[] = {
      {InversionForm->NetExportButton, "red.png", "\x89PNG"},
      {InversionForm->NetExportButton, "red.svg", "<?xml"},
      {InversionForm->HistogramExportButton, "desajuste.png", "\x89PNG"},
      {InversionForm->HistogramExportButton, "desajuste.svg", "<?xml"},
      {InversionForm->TableExportButton, "fallas.csv", "line,"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    answer = Path(QString::fromLatin1(c.name));
    Click(c.button);
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0].text.toStdString());
    EXPECT_TRUE(ReadBytes(Path(QString::fromLatin1(c.name))).startsWith(c.start));
  }
  // The table is the command line's --inversion-table.
  std::string csv;
  WriteInversionCsv(*InversionForm->Faults(), InversionForm->Result()->result,
                    [&](std::string_view piece) { csv += piece; });
  EXPECT_EQ(ReadBytes(Path("fallas.csv")), QByteArray::fromStdString(csv));
  // A picture named otherwise, or a folder that does not exist: an error, nothing written.
  const QStringList before = Names();
  for (const char* name : {"red.bmp", "no_existe/red.png"}) {
    boxes.clear();
    answer = Path(QString::fromLatin1(name));
    Click(InversionForm->NetExportButton);
    EXPECT_EQ(boxes.size(), 1u) << name;
    EXPECT_EQ(Names(), before) << name;
  }
}

TEST_F(InversionFormTest, UsingTheStressTurnsTheNetAndRemovingItRestoresItExactly) {
  // The dialog's regime is reverse; the Crete faults give a normal regime.
  MainForm->SetVerticalAxisIndex(2);
  MainForm->Compute(1, 2);
  const QImage before = NetPicture();
  const AnalysisState parameters = MainForm->AnalysisState;
  EXPECT_FALSE(MainForm->Scene().turnedAxes);
  ASSERT_NO_FATAL_FAILURE(LoadAndComputeCrete(20));
  EXPECT_FALSE(InversionForm->ClearUseButton->isEnabled());
  boxes.clear();  // the reader's note on rakes without a letter

  Click(InversionForm->UseButton);
  ASSERT_TRUE(boxes.empty()) << boxes[0].text.toStdString();
  const StressFit& fit = InversionForm->Result()->result.fit;
  EXPECT_TRUE(InversionForm->StressInUse());
  EXPECT_TRUE(InversionForm->ClearUseButton->isEnabled());
  ASSERT_TRUE(MainForm->Scene().turnedAxes);
  EXPECT_EQ(RegimeOfFit(fit), Regime::Normal);
  EXPECT_EQ(RegimeOfVerticalAxis(MainForm->Scene().parameters.VerticalAxis), Regime::Normal);
  EXPECT_EQ(static_cast<double>(MainForm->Scene().parameters.ShapeFactorR), fit.ratio);
  EXPECT_NE(NetPicture(), before);
  // The parameters themselves, and so the dialog, keep their R and regime.
  EXPECT_EQ(MainForm->AnalysisState.ShapeFactorR, parameters.ShapeFactorR);
  EXPECT_EQ(MainForm->AnalysisState.VerticalAxis, parameters.VerticalAxis);
  const QString status = EANetForm->StatusBar1->SimpleText();
  EXPECT_TRUE(status.contains(QStringLiteral("Normal"))) << status.toStdString();
  EXPECT_TRUE(status.contains(QStringLiteral("R = "))) << status.toStdString();
  EXPECT_EQ(InversionForm->StatusText->text(), status);

  // A new "Calcular" keeps the inversion's stress.
  MainForm->Compute(1, 2);
  EXPECT_TRUE(MainForm->Scene().turnedAxes);
  EXPECT_EQ(RegimeOfVerticalAxis(MainForm->SweptState.VerticalAxis), Regime::Normal);

  Click(InversionForm->ClearUseButton);
  EXPECT_FALSE(InversionForm->StressInUse());
  EXPECT_FALSE(MainForm->Scene().turnedAxes);
  EXPECT_EQ(RegimeOfVerticalAxis(MainForm->Scene().parameters.VerticalAxis), Regime::Inverso);
  EXPECT_EQ(NetPicture(), before);
}

TEST_F(InversionFormTest, BadFilesAndCancelsLeaveEverythingAsItWas) {
  ASSERT_NO_FATAL_FAILURE(LoadAndComputeCrete(10));
  const std::size_t faults = InversionForm->Faults()->faults.size();
  const double ratio = InversionForm->Result()->result.fit.ratio;
  WriteBytes(Path("binario.txt"), QByteArray("dd,dip,rake\n\x01\x02\x03", 15));
  WriteBytes(Path("vacio.csv"), "dd,dip,rake\n");
  WriteBytes(Path("malas.csv"), "dd,dip,rake\n90,60,200\n0,95,-90\n");
  struct Case {
    QString path;
    bool importAnswer;
    std::optional<SlipSense> sense;
    std::size_t errorBoxes;
  };
  const Case cases[] = {
      {Path("no_existe.csv"), true, SlipSense::Normal, 1},
      {Path("binario.txt"), true, SlipSense::Normal, 1},
      {Path("vacio.csv"), true, SlipSense::Normal, 1},
      {Path("malas.csv"), true, SlipSense::Normal, 1},  // and the rejected lines' message
      {kAngelier, false, SlipSense::Normal, 0},          // the import dialog cancelled
      {kAngelier, true, std::nullopt, 0},                // the sense not given
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    boxes.clear();
    importAnswer = c.importAnswer;
    sense = c.sense;
    OpenFaults(c.path);
    std::size_t errors = 0;
    for (const CapturedBox& b : boxes) errors += b.kind == BoxKind::Error;
    EXPECT_EQ(errors, c.errorBoxes);
    ASSERT_TRUE(InversionForm->Faults());
    EXPECT_EQ(InversionForm->Faults()->faults.size(), faults);
    ASSERT_TRUE(InversionForm->Result());
    EXPECT_EQ(InversionForm->Result()->result.fit.ratio, ratio);
  }
}

TEST_F(InversionFormTest, TooFewFaultsAndABadSeedAreSaidInTheWindow) {
  WriteBytes(Path("tres.csv"), "dd,dip,rake\n90,60,-90\n0,45,-90\n180,50,-80\n");
  OpenFaults(Path("tres.csv"));
  ASSERT_TRUE(boxes.empty()) << boxes[0].text.toStdString();
  ASSERT_TRUE(InversionForm->Faults());
  EXPECT_EQ(senseQuestions, 0);  // signed rakes say their sense
  InversionForm->SeedEdit->setText(QStringLiteral("semilla"));
  Click(InversionForm->RunButton);
  EXPECT_FALSE(InversionForm->Run()->Running());
  EXPECT_TRUE(InversionForm->StatusText->text().contains(QStringLiteral("semilla")));
  InversionForm->SeedEdit->setText(QStringLiteral("7"));
  Click(InversionForm->RunButton);
  InversionForm->Run()->Wait();
  EXPECT_FALSE(InversionForm->Result());
  EXPECT_TRUE(InversionForm->StatusText->text().contains(QStringLiteral("datos insuficientes")))
      << InversionForm->StatusText->text().toStdString();
  EXPECT_FALSE(InversionForm->UseButton->isEnabled());
}

TEST_F(InversionFormTest, HelpTellsTheConventionsAndTheWindowSpeaksEnglish) {
  Click(InversionForm->HelpButton);
  ASSERT_EQ(help.size(), 1u);
  EXPECT_EQ(help[0].context, kInversionHelpContext);
  EXPECT_FALSE(help[0].popup);
  const QString html = HelpTopicHtml(kInversionHelpContext);
  for (const char* term : {"<b>bloque de techo</b>", "<b>norte-este-abajo</b>", "<b>Compresión positiva</b>", "10°",
                           "N normal, I inversa, D dextral, S sinistral", "<b>Michael</b> (1984)",
                           "<b>Angelier</b> (1990)", "R = (σ2 − σ3)/(σ1 − σ3)", "<b>remuestreo</b>",
                           "Diagrama de Angelier", "Diedros rectos", "Usar este esfuerzo",
                           "el eje más cercano a la vertical"})
    EXPECT_TRUE(html.contains(QString::fromUtf8(term))) << term;

  TFaldoranApplication::SetLanguage(Language::English);
  EXPECT_EQ(InversionForm->windowTitle(), "Stress inversion");
  EXPECT_EQ(InversionForm->UseButton->text(), "Use this stress");
  EXPECT_EQ(InversionForm->PlotBox->itemText(0), "Angelier plot");
  EXPECT_EQ(EANetForm->FaultsAction->text(), QString::fromUtf8("Faults with striations…"));
  EXPECT_TRUE(HelpTopicHtml(kInversionHelpContext).contains("<b>hanging wall</b>"));
  TFaldoranApplication::SetLanguage(Language::Spanish);
  EXPECT_EQ(InversionForm->UseButton->text(), "Usar este esfuerzo");
}

}  // namespace
}  // namespace faldoran::test
