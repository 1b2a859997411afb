// Measured planes in the program: the net window's context menu, loading a
// planes file through the file dialog, the symbols over the net, SHmax's
// azimuth, the read-out over a symbol, the planes' table and the help topic.

#include <QContextMenuEvent>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QInputDialog>
#include <QLocale>
#include <QTimer>
#include <cmath>

#include "FaldoranApplication.h"
#include "FileCommandFixture.h"
#include "help/HelpTopics.h"
#include "PlaneSymbols.h"
#include "import/PlanesImportDlg.h"
#include "import/PlanesTableForm.h"
#include "import/PlanesTableModel.h"
#include "StressState.h"
#include "Sweep.h"

namespace faldoran::test {
namespace {

class MeasuredPlanesTest : public FileCommandTest {
 protected:
  // The import dialog, shown for files that do not tell their columns, is
  // answered with what it proposes.
  void SetUp() override {
    FileCommandTest::SetUp();
    previousImport_ = SetPlanesImportPresenter([this](TPlanesImportDlg& dialog) {
      ++imports;
      importReport = dialog.CountsLabel->text() + QLatin1Char('\n') + dialog.RejectedLabel->text();
      dialog.LoadButton->click();
      return dialog.result() == QDialog::Accepted;
    });
  }
  void TearDown() override {
    SetPlanesImportPresenter(std::move(previousImport_));
    FileCommandTest::TearDown();
  }

  int imports = 0;
  QString importReport;  ///< the counts and rejected lines the last import dialog showed
  PlanesImportPresenter previousImport_;

  static TMathImage& Net() { return EANetForm->Surface(); }

  // Whether a plane symbol's colour lies within `reach` pixels of the net
  // point (x, y) (world units: radius 1, x east, y north).
  static bool SymbolNear(double x, double y, int reach = 6) {
    const TMathImage& s = Net();
    const int col = s.WorldToPixelX(x), row = s.WorldToPixelY(y);
    for (int r = row - reach; r <= row + reach; ++r)
      for (int c = col - reach; c <= col + reach; ++c) {
        const std::uint32_t p = s.Pixel(c, r);
        if (p == kPlaneStableColour || p == kPlaneReactivatedColour) return true;
      }
    return false;
  }
  static int SymbolPixels() {
    const QImage& img = Net().Picture();
    int n = 0;
    for (int r = 0; r < img.height(); ++r)
      for (int c = 0; c < img.width(); ++c) {
        const std::uint32_t p = Net().Pixel(c, r);
        if (p == kPlaneStableColour || p == kPlaneReactivatedColour) ++n;
      }
    return n;
  }

  // Loads `text` as the planes file "planes.csv" through the menu.
  void Load(const QByteArray& text, const QString& name = QStringLiteral("planes.csv")) {
    WriteBytes(Path(name), text);
    answer = Path(name);
    EANetForm->OpenPlanesAction->trigger();
  }

  // The equal-area radius of a line of plunge `plunge` degrees.
  static double Radius(double plunge) { return std::sqrt(2.0) * std::sin((90 - plunge) * M_PI / 360); }
};

TEST_F(MeasuredPlanesTest, ContextMenuOpensOnRightClickAndMenuKeyWithQuitarDisabledWithoutPlanes) {
  for (const auto reason : {QContextMenuEvent::Mouse, QContextMenuEvent::Keyboard}) {
    QContextMenuEvent event(reason, QPoint(100, 100), EANetForm->mapToGlobal(QPoint(100, 100)));
    QApplication::sendEvent(EANetForm->MathImage1, &event);
    EXPECT_TRUE(EANetForm->NetMenu->isVisible());
    EANetForm->NetMenu->hide();
  }
  QStringList texts;
  for (QAction* a : EANetForm->NetMenu->actions())
    if (!a->isSeparator()) texts << a->text();
  EXPECT_EQ(texts, (QStringList{"Planos medidos…", "Importar…", "Añadir planos medidos…", "Tabla de planos medidos…",
                                "Conjuntos de planos…", "Quitar planos medidos", "Fallas con estrías…",
                                "Orientación de SHmax…", "Esfuerzo medido…", "Quitar esfuerzo medido",
                                "Vista geográfica (norte arriba)",
                                "Sombrear por", "Proyección", "Hemisferio", "Dibujar planos como",
                                "Densidad de polos", "Exportar figura…",
                                "Diagrama de Mohr…", "Exportar diagrama de Mohr…", "Estudio de parámetros…",
                                "Incertidumbre…",
                                "Cálculo inmediato", "Idioma / Language", "Restablecer preferencias",
                                "Ayuda sobre planos medidos", "Ayuda sobre conjuntos y densidad de polos",
                                "Ayuda sobre sombreado y figuras",
                                "Ayuda sobre el cálculo inmediato", "Ayuda sobre idioma y preferencias"}));
  EXPECT_TRUE(EANetForm->OpenPlanesAction->isEnabled());
  EXPECT_TRUE(EANetForm->AddPlanesAction->isEnabled());
  EXPECT_FALSE(EANetForm->ClearPlanesAction->isEnabled());
  EXPECT_FALSE(EANetForm->PlaneSetsAction->isEnabled());
}

TEST_F(MeasuredPlanesTest, LoadedPlanesAreDrawnAtTheirPolesKeptOverRedrawsAndRemovedToTheDefaultNet) {
  const QImage defaultNet = Net().Picture();
  EXPECT_EQ(SymbolPixels(), 0);
  // Normal regime, SHmax north: sigma2 north, sigma3 east, as geographic
  // axes. Dip direction 090, dip 60: pole 270/30, on the west radius.
  Load("dip_direction,dip\n90,60\n");
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].settings.kind, FileDialogKind::Open);
  EXPECT_TRUE(dialogs[0].settings.filter.contains("*.csv;*.txt;*.tsv"));
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(EANetForm->ClearPlanesAction->isEnabled());
  EXPECT_TRUE(SymbolNear(-Radius(30), 0));
  EXPECT_FALSE(SymbolNear(Radius(30), 0));  // the mirror place has the same shading, no symbol
  EXPECT_FALSE(SymbolNear(0, Radius(30)));

  // Kept over a new layout and over a new sweep.
  EANetForm->FormResize();
  EXPECT_TRUE(SymbolNear(-Radius(30), 0));
  MainForm->FaultPlanes(*MainForm->Net, Net(), SweepStep(false), 0);
  EXPECT_TRUE(SymbolNear(-Radius(30), 0));

  EANetForm->ClearPlanesAction->trigger();
  EXPECT_FALSE(EANetForm->ClearPlanesAction->isEnabled());
  EXPECT_EQ(Net().Picture(), defaultNet);
}

// A file without a header goes through the import dialog (accepted here
// with the dip direction/dip it proposes); its rejected lines are reported
// once, in the dialog, the azimuth out of range with the box that wraps it.
// A file whose header tells everything loads without the dialog and
// reports them in a message.
TEST_F(MeasuredPlanesTest, AFileWithoutHeaderIsImportedAndItsRejectedLinesReportedAndTheGoodPlanesLoaded) {
  Load("90 60\n400 30\n120 95\n200 30\n", QStringLiteral("planes.txt"));
  EXPECT_EQ(imports, 1);
  EXPECT_TRUE(boxes.empty()) << boxes.front().text.toStdString();
  EXPECT_TRUE(importReport.contains("Líneas rechazadas: 2")) << importReport.toStdString();
  EXPECT_TRUE(importReport.contains("Línea 2: dirección de buzamiento fuera de rango (0 a 360) (marque «Tomar los "
                                    "azimuts módulo 360»"))
      << importReport.toStdString();
  EXPECT_TRUE(importReport.contains("Línea 3: ")) << importReport.toStdString();
  EXPECT_EQ(MainForm->MeasuredPlanes.Set().planes.size(), 2u);
  EXPECT_TRUE(SymbolNear(-Radius(30), 0));

  Load("dip_direction,dip\n90,60\n400,30\n", QStringLiteral("named.csv"));
  EXPECT_EQ(imports, 1);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].kind, BoxKind::Message);
  EXPECT_TRUE(boxes[0].text.startsWith("named.csv: 1 línea rechazada")) << boxes[0].text.toStdString();
  EXPECT_TRUE(boxes[0].text.contains("Línea 3: ")) << boxes[0].text.toStdString();
}

TEST_F(MeasuredPlanesTest, AFileWithoutPlanesIsAnErrorAndKeepsThePlanesLoaded) {
  Load("dip_direction,dip\n90,60\n");
  boxes.clear();
  Load("dip_direction,dip\n# nothing\n", QStringLiteral("empty.csv"));
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back().kind, BoxKind::Error);
  EXPECT_TRUE(boxes.back().text.contains("ningún plano"));
  EXPECT_EQ(MainForm->MeasuredPlanes.Set().planes.size(), 1u);
  EXPECT_TRUE(SymbolNear(-Radius(30), 0));

  // Cancelling the dialog changes nothing either.
  answer.reset();
  EANetForm->OpenPlanesAction->trigger();
  EXPECT_EQ(MainForm->MeasuredPlanes.Set().planes.size(), 1u);
}

TEST_F(MeasuredPlanesTest, ShmaxAzimuthTurnsThePlanesAgainstTheStressAndLeavesTheMarks) {
  const QImage defaultNet = Net().Picture();
  Load("dip_direction,dip\n90,60\n");
  // SHmax (sigma2) east: the net's north is east, so the pole toward the
  // west lies at the net's south.
  QTimer::singleShot(0, [] {
    auto* dialog = EANetForm->findChild<QInputDialog*>(QStringLiteral("ShmaxDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->doubleValue(), 0.0);
    dialog->setDoubleValue(90);
    dialog->accept();
  });
  EANetForm->ShmaxAction->trigger();
  EXPECT_EQ(State().ShmaxAzimuth, 90);
  EXPECT_TRUE(SymbolNear(0, -Radius(30)));
  EXPECT_FALSE(SymbolNear(-Radius(30), 0));

  // Cancelling keeps the azimuth; the dialog proposes the current one.
  QTimer::singleShot(0, [] {
    auto* dialog = EANetForm->findChild<QInputDialog*>(QStringLiteral("ShmaxDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->doubleValue(), 90.0);
    dialog->reject();
  });
  EANetForm->ShmaxAction->trigger();
  EXPECT_EQ(State().ShmaxAzimuth, 90);

  // Back at azimuth 0 and without planes the net is the default one again
  // (at any other azimuth SHmax stands on its rim).
  MainForm->SetShmaxAzimuth(0);
  EANetForm->ClearPlanesAction->trigger();
  EXPECT_EQ(Net().Picture(), defaultNet);
}

// Planes are classified against the parameters the net shows: a change not
// yet computed ("Calcular" pending) does not reach them until the sweep.
TEST_F(MeasuredPlanesTest, PlanesFollowTheComputedParametersNotPendingOnes) {
  Load("dip_direction,dip\n90,60\n");
  const double computed = MainForm->MeasuredPlanes.Values().at(0).criticalDpf;
  ParameterDlg->tbFriction2->setValue(2);  // the handler stores Friction2 = 0.2
  ASSERT_TRUE(ParameterDlg->btnIterateButton->isEnabled());
  Load("dip_direction,dip\n90,60\n");
  EXPECT_EQ(MainForm->MeasuredPlanes.Values().at(0).criticalDpf, computed);
  QTest::mouseClick(ParameterDlg->btnIterateButton, Qt::LeftButton);
  EXPECT_NE(MainForm->MeasuredPlanes.Values().at(0).criticalDpf, computed);
}

TEST_F(MeasuredPlanesTest, HoveringOverASymbolShowsThePlanesValuesInsteadOfTheGreyReadout) {
  Load("dip_direction,dip\n90,60\n");
  const TMathImage& s = Net();
  const int col = s.WorldToPixelX(-Radius(30)), row = s.WorldToPixelY(0);
  EANetForm->MathImage1MouseMove({}, col + 1, row);
  const QString text = EANetForm->StatusBar1->SimpleText();
  const PlaneValues v = MainForm->MeasuredPlanes.Values().at(0);
  EXPECT_TRUE(text.contains("090/60")) << text.toStdString();
  EXPECT_TRUE(text.contains("ΔPf: " + QString::number(v.criticalDpf, 'f', 2) + " MPa")) << text.toStdString();
  EXPECT_TRUE(text.contains("Ts: " + QString::number(v.slipTendency, 'f', 3))) << text.toStdString();
  EXPECT_TRUE(EANetForm->StatusBar1->PanelText(0).isEmpty());

  // Off the symbol (its mirror place): the grey read-out again.
  EANetForm->MathImage1MouseMove({}, s.WorldToPixelX(Radius(30)), row);
  EXPECT_EQ(EANetForm->StatusBar1->PanelText(0), "Azimut/Inclinación:");
  EXPECT_TRUE(EANetForm->StatusBar1->SimpleText().isEmpty());

  // Removed planes are no longer read out.
  EANetForm->ClearPlanesAction->trigger();
  EANetForm->MathImage1MouseMove({}, col, row);
  EXPECT_EQ(EANetForm->StatusBar1->PanelText(0), "Azimut/Inclinación:");
}

TEST_F(MeasuredPlanesTest, HelpTopicExplainsTheValuesConventionsAndNotations) {
  EANetForm->PlanesHelpAction->trigger();
  ASSERT_EQ(help.size(), 1u);
  EXPECT_EQ(help[0].context, kPlanesHelpContext);
  EXPECT_FALSE(help[0].popup);
  const QString html = HelpTopicHtml(kPlanesHelpContext);
  for (const char* part : {"σn'", "τ", "Ts", "Td", "ΔPf", "Margen", "compresión positiva", "efectivos", "MPa",
                           "N30E/45NW", "215/10E", "dip_direction", "strike", "trend", "Exportar CSV"})
    EXPECT_TRUE(html.contains(QString::fromUtf8(part))) << part;
}

TEST_F(MeasuredPlanesTest, TableListsSortsSelectsBothWaysAndExports) {
  EXPECT_FALSE(EANetForm->TableAction->isEnabled());
  // Pole 270/30 (west) and pole 180/80 (near the centre).
  Load("site,dip_direction,dip\nA,90,60\nB,0,10\n");
  ASSERT_TRUE(EANetForm->TableAction->isEnabled());
  EANetForm->TableAction->trigger();
  TPlanesTableForm* form = PlanesTableForm;
  ASSERT_TRUE(form->isVisible());
  EXPECT_EQ(form->windowTitle(), "Planos medidos");
  QAbstractItemModel* view = form->Table->model();
  ASSERT_EQ(view->rowCount(), 2);
  ASSERT_EQ(view->columnCount(), 11);  // the computed columns, then "site"
  EXPECT_EQ(view->headerData(7, Qt::Horizontal).toString(), "ΔPf (MPa)");
  EXPECT_EQ(view->headerData(10, Qt::Horizontal).toString(), "site");
  EXPECT_EQ(view->data(view->index(0, 0)).toString(), "90.0");
  EXPECT_EQ(view->data(view->index(1, 1)).toString(), "10.0");

  // Sorting by ΔPf, both ways, orders the rows by value.
  const std::vector<PlaneValues>& values = MainForm->MeasuredPlanes.Values();
  const int lower = values[0].criticalDpf < values[1].criticalDpf ? 0 : 1;
  ASSERT_NE(values[0].criticalDpf, values[1].criticalDpf);
  form->Table->sortByColumn(7, Qt::AscendingOrder);
  EXPECT_EQ(view->data(view->index(0, 0)).toString(), lower == 0 ? "90.0" : "0.0");
  form->Table->sortByColumn(7, Qt::DescendingOrder);
  EXPECT_EQ(view->data(view->index(0, 0)).toString(), lower == 0 ? "0.0" : "90.0");

  // A selected row rings its symbol on the net (on screen only).
  const QImage drawn = Net().Picture();
  const int col = Net().WorldToPixelX(-Radius(30)), row = Net().WorldToPixelY(0);
  form->Table->selectRow(lower == 0 ? 1 : 0);  // the row of plane 0 (dip direction 90)
  EXPECT_EQ(form->SelectedPlane(), 0);
  EXPECT_TRUE(EANetForm->MathImage1->Highlight().contains(col, row));
  EXPECT_EQ(Net().Picture(), drawn);

  // A click on the other symbol selects its row.
  const int col1 = Net().WorldToPixelX(0), row1 = Net().WorldToPixelY(-Radius(80));
  ASSERT_TRUE(SymbolNear(0, -Radius(80)));
  QTest::mouseClick(EANetForm->MathImage1, Qt::LeftButton, {}, QPoint(col1, row1));
  EXPECT_EQ(form->SelectedPlane(), 1);
  EXPECT_TRUE(EANetForm->MathImage1->Highlight().contains(col1, row1));

  // "Exportar CSV…" saves the classification table through the dialog.
  dialogs.clear();
  answer = Path("out.csv");
  QTest::mouseClick(form->ExportButton, Qt::LeftButton);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].settings.kind, FileDialogKind::Save);
  EXPECT_TRUE(dialogs[0].settings.overwritePrompt);
  const QByteArray csv = ReadBytes(Path("out.csv"));
  EXPECT_EQ(csv.toStdString(), FormatClassificationCsv(MainForm->MeasuredPlanes.Set(), values));
  EXPECT_TRUE(csv.startsWith("site,dip_direction,dip,"));

  // Removing the planes empties the table and drops the ring.
  EANetForm->ClearPlanesAction->trigger();
  EXPECT_EQ(view->rowCount(), 0);
  EXPECT_FALSE(form->ExportButton->isEnabled());
  EXPECT_TRUE(EANetForm->MathImage1->Highlight().isEmpty());
}

// A plane held open by its pore pressure (sigma_n' <= 0) has empty slip
// tendencies in the table, with the reason as the cells' tooltip; its other
// values stay.
TEST(PlanesTableModel, SlipTendenciesOfAnOpenPlaneAreEmptyWithTheReason) {
  PlaneSet set;
  set.planes = {{1, {0, 0}, {}}, {2, {90, 90}, {}}};  // sigma_n' 40 and -10
  const PlaneClassifier classifier(StressFromMagnitudes(100, 80, 50, 60, 0), {0.6L, 0});
  std::vector<PlaneValues> values;
  for (const MeasuredPlane& p : set.planes) values.push_back(classifier.Classify(p.plane));
  TPlanesTableModel model;
  model.SetPlanes(set, values);
  for (const int column : {4, 5}) {
    EXPECT_EQ(model.data(model.index(1, column)).toString(), QString()) << column;
    EXPECT_TRUE(model.data(model.index(1, column), Qt::ToolTipRole).toString().contains(QStringLiteral("σn' ≤ 0")));
    EXPECT_FALSE(model.data(model.index(0, column), Qt::ToolTipRole).isValid()) << column;
  }
  EXPECT_EQ(model.data(model.index(0, 4)).toString(), QLocale().toString(0.0, 'f', 4));
  EXPECT_FALSE(model.data(model.index(1, 2)).toString().isEmpty());  // sigma_n' itself
  EXPECT_FALSE(model.data(model.index(1, 6)).toString().isEmpty());  // Td
}

// A table that cannot be saved says why in the program's language, never
// in the C library's English ("No such file or directory"); the error box
// ends the message with a full stop.
TEST_F(MeasuredPlanesTest, AFailedExportSaysWhyInTheProgramsLanguage) {
  Load("dip_direction,dip\n90,60\n");
  const QString target = Path("falta/out.csv");
  for (const Language language : {Language::Spanish, Language::English}) {
    TFaldoranApplication::SetLanguage(language);
    boxes.clear();
    answer = target;
    EANetForm->TableAction->trigger();
    QTest::mouseClick(PlanesTableForm->ExportButton, Qt::LeftButton);
    ASSERT_EQ(boxes.size(), 1u);
    const QString expected = language == Language::Spanish
                                 ? "no se puede crear " + target + ": no existe el archivo o la carpeta."
                                 : "cannot create " + target + ": no such file or folder.";
    EXPECT_EQ(boxes[0].text.toStdString(), expected.toStdString());
  }
  TFaldoranApplication::SetLanguage(Language::Spanish);
  EXPECT_FALSE(QFileInfo::exists(target));
}

}  // namespace
}  // namespace faldoran::test

namespace faldoran::test {
namespace {

// A measured stress while the inversion's stress is in use: the net cannot
// show both (the measured stress gives its own axes), so it is refused with
// the reason and nothing changes; the net is still computed afterwards.
TEST_F(MeasuredPlanesTest, AMeasuredStressIsRefusedWhileTheInversionsStressIsInUse) {
  StressFit fit;
  fit.axes = {Eigen::Vector3d(0, 0, 1), Eigen::Vector3d(1, 0, 0), Eigen::Vector3d(0, 1, 0)};
  fit.ratio = 0.5;
  MainForm->UseInvertedStress(fit);
  MeasuredStress m;
  m.stress = StressFromMagnitudes(70, 60, 40, 25, 30);
  m.magnitudes = {{"Sv", 70}, {"SHmax", 60}, {"Shmin", 40}};
  m.shmaxAzimuth = 30;
  try {
    MainForm->SetMeasuredStress(m);
    ADD_FAILURE() << "accepted";
  } catch (const EStressInput& e) {
    EXPECT_STREQ(e.what(), "un esfuerzo medido no admite ejes girados: ya da los suyos");
  }
  EXPECT_FALSE(EANetForm->ClearMeasuredStressAction->isEnabled());
  boxes.clear();
  QTest::keyClick(ParameterDlg->tbFriction2, Qt::Key_Right);
  ParameterDlg->btnIterateButtonClick();
  EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0].text.toStdString());
  EXPECT_TRUE(InComputedState());
}

// The other way round, while no net is drawn (nothing to find the clash
// with): the inversion's stress is refused while a measured stress is shown.
TEST_F(MeasuredPlanesTest, TheInversionsStressIsRefusedWhileAMeasuredStressIsShown) {
  MeasuredStress m;
  m.stress = StressFromMagnitudes(70, 60, 40, 25, 30);
  m.magnitudes = {{"Sv", 70}, {"SHmax", 60}, {"Shmin", 40}};
  m.shmaxAzimuth = 30;
  const Real friction = State().FrictionRock;
  State().FrictionRock = 1e4000L;  // the rock's differential stress overflows: no net is drawn
  ParameterDlg->ComputeNow();
  ASSERT_EQ(boxes.size(), 1u);
  MainForm->SetMeasuredStress(m);
  StressFit fit;
  fit.axes = {Eigen::Vector3d(0, 0, 1), Eigen::Vector3d(1, 0, 0), Eigen::Vector3d(0, 1, 0)};
  fit.ratio = 0.5;
  EXPECT_THROW(MainForm->UseInvertedStress(fit), EStressInput);
  boxes.clear();
  State().FrictionRock = friction;
  ParameterDlg->ComputeNow();
  EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0].text.toStdString());
  EXPECT_TRUE(InComputedState());
}

}  // namespace
}  // namespace faldoran::test
