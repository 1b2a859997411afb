// The import dialog of planes files that do not tell their columns: when it
// is shown, its proposal, the user's choices of separator, header,
// notation and column meanings with the live count of accepted and
// rejected lines, loading and cancelling, and the two real data sets read
// as the command line reads them.

#include <QTest>

#include "FileCommandFixture.h"
#include "help/HelpTopics.h"
#include "import/PlanesImportDlg.h"

namespace faldoran::test {
namespace {

class PlanesImportTest : public FileCommandTest {
 protected:
  void SetUp() override {
    FileCommandTest::SetUp();
    previous_ = SetPlanesImportPresenter([this](TPlanesImportDlg& dialog) {
      ++shown;
      dialog.show();
      if (answer_) answer_(dialog);
      return dialog.result() == QDialog::Accepted;
    });
  }
  void TearDown() override {
    SetPlanesImportPresenter(std::move(previous_));
    FileCommandTest::TearDown();
  }

  // Loads the file `path` through the menu; `answer` drives the dialog.
  void LoadFile(const QString& path, std::function<void(TPlanesImportDlg&)> answerDialog) {
    answer_ = std::move(answerDialog);
    answer = path;
    EANetForm->OpenPlanesAction->trigger();
  }
  void Load(const QByteArray& text, std::function<void(TPlanesImportDlg&)> answerDialog) {
    WriteBytes(Path("planes.txt"), text);
    LoadFile(Path("planes.txt"), std::move(answerDialog));
  }

  static void ExpectSamePlanes(const PlaneSet& a, const PlaneSet& b) {
    ASSERT_EQ(a.planes.size(), b.planes.size());
    EXPECT_EQ(a.extraNames, b.extraNames);
    for (std::size_t i = 0; i < a.planes.size(); ++i) {
      EXPECT_EQ(a.planes[i].line, b.planes[i].line);
      EXPECT_EQ(a.planes[i].plane.dipDirection, b.planes[i].plane.dipDirection) << i;
      EXPECT_EQ(a.planes[i].plane.dip, b.planes[i].plane.dip) << i;
      EXPECT_EQ(a.planes[i].extra, b.planes[i].extra) << i;
    }
    ASSERT_EQ(a.rejectedCount, b.rejectedCount);
  }

  int shown = 0;

 private:
  std::function<void(TPlanesImportDlg&)> answer_;
  PlanesImportPresenter previous_;
};

TEST_F(PlanesImportTest, ShownOnlyWhenTheFileDoesNotTellItsColumnsAndNotation) {
  struct Case {
    const char* text;
    bool shown;
  };
  const Case cases[] = {
      {"dip_direction,dip\n90,60\n", false},
      {"strike|dip\n", true},  // one unknown name: a header not understood
      {"strike;dip\n0;30\n", false},     // semicolons separate
      {"strike,dip\n0,30\n", false},       // right-hand rule told by the name
      {"trend plunge\n270 30\n", false},   // poles
      {"90,60\n", true},                   // no header
      {"#Strike\tDip\n045\t61S\n", true},  // the header is a comment
      {"site,dip\nA,60\n", true},          // a header without a direction column
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    shown = 0;
    Load(c.text, [](TPlanesImportDlg& d) { d.reject(); });
    EXPECT_EQ(shown, c.shown ? 1 : 0);
  }
}

// Each data set as a user tells it in the dialog, against the reader with
// the command line's --notation and --columns.
// A folder is no planes file, whether chosen in the dialog or dropped: the
// reader's refusal in the error box, no import dialog, the planes kept.
TEST_F(PlanesImportTest, AFolderIsRefusedWithTheReadersMessageNotImported) {
  Load("dd,dip\n120,45\n", nullptr);
  ASSERT_EQ(MainForm->MeasuredPlanes.Set().planes.size(), 1u);
  ASSERT_TRUE(QDir(Path(QString())).mkdir(QStringLiteral("carpeta")));
  const QString folder = Path(QStringLiteral("carpeta"));
  const std::vector<std::pair<const char*, std::function<void()>>> routes = {
      {"dialog", [&] { LoadFile(folder, nullptr); }},
      {"drop", [&] { OpenDroppedFiles({folder}); }},
  };
  for (const auto& [route, open] : routes) {
    SCOPED_TRACE(route);
    boxes.clear();
    shown = 0;
    open();
    EXPECT_EQ(shown, 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, BoxKind::Error);
    EXPECT_EQ(boxes[0].text, QStringLiteral("carpeta: no se puede leer como archivo de planos (es una carpeta)"));
    EXPECT_EQ(MainForm->MeasuredPlanes.Set().planes.size(), 1u);
  }
}

TEST_F(PlanesImportTest, TheRealDataSetsLoadAsTheCommandLineReadsThem) {
  using C = PlaneColumn;
  struct Case {
    const char* file;
    std::vector<C> proposed;
    std::vector<C> chosen;
    PlaneNotation notation;
    std::vector<std::string> cliColumns;
    int planes;
    int rejected;
    bool header;  ///< Angelier's header is a comment right above the data, which the reader takes (and says so)
  };
  const Case cases[] = {
      {"kinematic_data1.txt", {C::DipDirection, C::Dip}, {C::Dip, C::DipDirection}, PlaneNotation::DipDirection,
       {"dip", "dip_direction"}, 199, 1, false},
      {"angelier_data.txt", {C::Strike, C::Dip, C::Rake}, {C::Strike, C::Dip, C::Extra}, PlaneNotation::Quadrant,
       {"strike", "dip", "rake"}, 38, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const QString path = QStringLiteral(FALDORAN_TEST_DATA "/") + c.file;
    bool answered = false;
    boxes.clear();
    LoadFile(path, [&](TPlanesImportDlg& d) {
      answered = true;
      EXPECT_EQ(d.HeaderBox->isChecked(), c.header);
      EXPECT_EQ(d.SeparatorBox->currentText(), "Automático");
      EXPECT_EQ(d.NotationBox->currentIndex(), static_cast<int>(c.notation));
      ASSERT_EQ(d.ColumnCount(), static_cast<int>(c.proposed.size()));
      for (int i = 0; i < d.ColumnCount(); ++i) {
        EXPECT_EQ(d.ColumnBox(i)->currentText(), TPlanesImportDlg::RoleText(c.proposed[i])) << i;
        d.SetColumnRole(i, c.chosen[i]);
      }
      EXPECT_EQ(d.CountsLabel->text(),
                QStringLiteral("Planos aceptados: %1    Líneas rechazadas: %2").arg(c.planes).arg(c.rejected));
      QTest::mouseClick(d.LoadButton, Qt::LeftButton);
    });
    ASSERT_TRUE(answered);
    // The dialog has reported the rejected lines: no message repeats them;
    // the commented header taken is said.
    if (c.header) {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_TRUE(boxes.front().text.contains(QStringLiteral("comentada"))) << boxes.front().text.toStdString();
      boxes.clear();
    }
    EXPECT_TRUE(boxes.empty()) << boxes.front().text.toStdString();
    PlaneReadOptions cli;
    cli.notation = c.notation;
    cli.columns = c.cliColumns;
    PlaneSet expected = ReadPlaneFile(QFile::encodeName(path).toStdString(), cli);
    // The dialog names a column without a header by place, else as the header does.
    if (c.chosen.size() == 3) expected.extraNames = {c.header ? "Rake" : "col3"};
    ExpectSamePlanes(MainForm->MeasuredPlanes.Set(), expected);
    EXPECT_EQ(MainForm->MeasuredPlanes.Values().size(), static_cast<std::size_t>(c.planes));
  }
}

TEST_F(PlanesImportTest, EveryChoiceRereadsTheFileAndCancellingKeepsWhatWasLoaded) {
  bool answered = false;
  Load("A 10 20\nB 30 40\nC 50 95\n", [&](TPlanesImportDlg& d) {
    answered = true;
    // The proposal passes the column of site names through and reads the
    // attitude from the two columns of numbers.
    EXPECT_EQ(d.ColumnCount(), 3);
    EXPECT_EQ(d.PreviewTable->rowCount(), 4);  // the meanings, then the lines
    EXPECT_EQ(d.PreviewTable->item(3, 2)->text(), "95");
    EXPECT_EQ(d.NotationBox->currentIndex(), static_cast<int>(PlaneNotation::DipDirection));
    EXPECT_EQ(d.ColumnBox(0)->currentText(), TPlanesImportDlg::RoleText(PlaneColumn::Extra));
    EXPECT_EQ(d.CountsLabel->text(), "Planos aceptados: 2    Líneas rechazadas: 1");

    // The site read as a dip direction: nothing loads.
    d.SetColumnRole(0, PlaneColumn::DipDirection);
    d.SetColumnRole(1, PlaneColumn::Dip);
    d.SetColumnRole(2, PlaneColumn::Extra);
    EXPECT_EQ(d.CountsLabel->text(), "Planos aceptados: 0    Líneas rechazadas: 3");
    EXPECT_FALSE(d.LoadButton->isEnabled());

    d.SetColumnRole(0, PlaneColumn::Extra);
    d.SetColumnRole(1, PlaneColumn::DipDirection);
    d.SetColumnRole(2, PlaneColumn::Dip);
    EXPECT_EQ(d.CountsLabel->text(), "Planos aceptados: 2    Líneas rechazadas: 1");
    EXPECT_TRUE(d.RejectedLabel->text().startsWith("Línea 3: ")) << d.RejectedLabel->text().toStdString();
    EXPECT_TRUE(d.LoadButton->isEnabled());

    // Another notation relabels the attitude's columns.
    d.NotationBox->setCurrentIndex(static_cast<int>(PlaneNotation::Pole));
    EXPECT_EQ(d.ColumnBox(1)->currentText(), TPlanesImportDlg::RoleText(PlaneColumn::Trend));
    EXPECT_EQ(d.ColumnBox(2)->currentText(), TPlanesImportDlg::RoleText(PlaneColumn::Plunge));
    EXPECT_EQ(d.CountsLabel->text(), "Planos aceptados: 2    Líneas rechazadas: 1");
    // A meaning of one notation brings it back.
    d.SetColumnRole(1, PlaneColumn::DipDirection);
    EXPECT_EQ(d.NotationBox->currentIndex(), static_cast<int>(PlaneNotation::DipDirection));
    EXPECT_EQ(d.ColumnBox(2)->currentText(), TPlanesImportDlg::RoleText(PlaneColumn::Dip));

    // The first line as a header: one plane less, its names shown apart.
    d.HeaderBox->setChecked(true);
    EXPECT_EQ(d.PreviewTable->verticalHeaderItem(1)->text(), "Cabecera");
    d.SetColumnRole(0, PlaneColumn::Extra);
    d.SetColumnRole(1, PlaneColumn::DipDirection);
    d.SetColumnRole(2, PlaneColumn::Dip);
    EXPECT_EQ(d.CountsLabel->text(), "Planos aceptados: 1    Líneas rechazadas: 1");
    d.HeaderBox->setChecked(false);

    // Commas split nothing here: one column, no dip, and why.
    d.SeparatorBox->setCurrentText("Coma");
    EXPECT_EQ(d.ColumnCount(), 1);
    EXPECT_EQ(d.CountsLabel->text(), "Así no se lee ningún plano:");
    EXPECT_FALSE(d.RejectedLabel->text().isEmpty());
    EXPECT_FALSE(d.LoadButton->isEnabled());

    // Help on the dialog.
    QTest::mouseClick(d.Buttons->button(QDialogButtonBox::Help), Qt::LeftButton);
    QTest::mouseClick(d.Buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
  });
  ASSERT_TRUE(answered);
  ASSERT_EQ(help.size(), 1u);
  EXPECT_EQ(help[0].context, kPlanesImportHelpContext);
  EXPECT_FALSE(MainForm->MeasuredPlanes.Loaded());
  EXPECT_TRUE(boxes.empty());
  EXPECT_FALSE(EANetForm->ClearPlanesAction->isEnabled());

  // Loaded as chosen, with the site passed through.
  Load("A 10 20\nB 30 40\nC 50 95\n", [](TPlanesImportDlg& d) {
    d.SetColumnRole(0, PlaneColumn::Extra);
    d.SetColumnRole(1, PlaneColumn::DipDirection);
    d.SetColumnRole(2, PlaneColumn::Dip);
    QTest::mouseClick(d.LoadButton, Qt::LeftButton);
  });
  ASSERT_EQ(MainForm->MeasuredPlanes.Set().planes.size(), 2u);
  EXPECT_EQ(MainForm->MeasuredPlanes.Set().extraNames, std::vector<std::string>{"col1"});
  EXPECT_EQ(MainForm->MeasuredPlanes.Set().planes[1].extra, std::vector<std::string>{"B"});
  EXPECT_TRUE(boxes.empty()) << boxes.front().text.toStdString();  // the dialog showed the rejected line

  // A second file cancelled keeps the first.
  Load("1 2 3\n", [](TPlanesImportDlg& d) { d.reject(); });
  EXPECT_EQ(MainForm->MeasuredPlanes.Set().planes.size(), 2u);
}

// A guess that rejects most lines is not loaded by Enter: the dialog says
// why and Enter cancels; once most lines read, Enter loads. kinematic_data1
// is dip/dip direction, so the proposed dip direction/dip accepts 37 wrong
// planes of 200.
TEST_F(PlanesImportTest, EnterDoesNotLoadWhenMostLinesAreRejected) {
  const QString path = QStringLiteral(FALDORAN_TEST_DATA "/kinematic_data1.txt");
  bool answered = false;
  LoadFile(path, [&](TPlanesImportDlg& d) {
    answered = true;
    EXPECT_EQ(d.CountsLabel->text(), "Planos aceptados: 37    Líneas rechazadas: 163");
    EXPECT_TRUE(d.LoadButton->isEnabled());
    EXPECT_FALSE(d.LoadButton->isDefault());
    EXPECT_TRUE(d.CancelButton->isDefault());
    EXPECT_TRUE(d.DoubtLabel->isVisible());
    EXPECT_TRUE(d.DoubtLabel->text().contains("más de la mitad")) << d.DoubtLabel->text().toStdString();
    d.LoadButton->setFocus();  // the focus does not make it the default
    QTest::keyClick(&d, Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());  // cancelled
  });
  ASSERT_TRUE(answered);
  EXPECT_FALSE(MainForm->MeasuredPlanes.Loaded());

  LoadFile(path, [&](TPlanesImportDlg& d) {
    d.SetColumnRole(0, PlaneColumn::Dip);
    d.SetColumnRole(1, PlaneColumn::DipDirection);
    EXPECT_TRUE(d.LoadButton->isDefault());
    EXPECT_FALSE(d.CancelButton->isDefault());
    EXPECT_FALSE(d.DoubtLabel->isVisible());
    QTest::keyClick(&d, Qt::Key_Return);
  });
  EXPECT_EQ(MainForm->MeasuredPlanes.Set().planes.size(), 199u);
}

// Columns of words (a site, a structure) are never proposed as the
// attitude, nor do their letters tell quadrant notation; an azimuth out of
// range is rejected with the box that takes it modulo 360, and the box
// reads it so.
TEST_F(PlanesImportTest, WordColumnsAreNoAttitudeAndTheWrapBoxTakesAzimuthsModulo360) {
  bool answered = false;
  Load("Cala falla 120 45\nPunta diaclasa 364 30\n", [&](TPlanesImportDlg& d) {
    answered = true;
    ASSERT_EQ(d.ColumnCount(), 4);
    EXPECT_EQ(d.NotationBox->currentIndex(), static_cast<int>(PlaneNotation::DipDirection));
    const PlaneColumn proposed[] = {PlaneColumn::Extra, PlaneColumn::Extra, PlaneColumn::DipDirection,
                                    PlaneColumn::Dip};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(d.ColumnBox(i)->currentText(), TPlanesImportDlg::RoleText(proposed[i])) << i;
    EXPECT_FALSE(d.WrapBox->isChecked());
    EXPECT_EQ(d.CountsLabel->text(), "Planos aceptados: 1    Líneas rechazadas: 1");
    EXPECT_EQ(d.RejectedLabel->text(), "Línea 2: dirección de buzamiento fuera de rango (0 a 360) (marque «Tomar los "
                                       "azimuts módulo 360» para tomarlo módulo 360)");
    d.WrapBox->setChecked(true);
    EXPECT_EQ(d.CountsLabel->text(), "Planos aceptados: 2    Líneas rechazadas: 0");
    QTest::mouseClick(d.LoadButton, Qt::LeftButton);
  });
  ASSERT_TRUE(answered);
  const PlaneSet& set = MainForm->MeasuredPlanes.Set();
  ASSERT_EQ(set.planes.size(), 2u);
  EXPECT_EQ(set.planes[1].plane.dipDirection, 4.0);
  EXPECT_EQ(set.planes[1].extra, (std::vector<std::string>{"Punta", "diaclasa"}));
}

// The dialog keeps only the rejected lines it lists, and counts the others.
TEST_F(PlanesImportTest, ManyRejectedLinesAreCountedNotKept) {
  std::string text = "10 20\n";
  for (int i = 0; i < 5000; ++i) text += "400 20\n";
  bool answered = false;
  Load(QByteArray::fromStdString(text), [&](TPlanesImportDlg& d) {
    answered = true;
    EXPECT_EQ(d.CountsLabel->text(), "Planos aceptados: 1    Líneas rechazadas: 5000");
    EXPECT_EQ(d.Result().rejected.size(), kImportRejectedListed);
    EXPECT_TRUE(d.RejectedLabel->text().endsWith("\n… y 4997 más")) << d.RejectedLabel->text().toStdString();
    d.reject();
  });
  ASSERT_TRUE(answered);
}

// The threshold: more than half of the lines with content rejected.
TEST(MostLinesRejected, CountsRejectedAgainstAcceptedLines) {
  struct Case {
    std::size_t accepted;
    std::size_t rejected;
    bool doubtful;
  };
  const Case cases[] = {{37, 163, true}, {199, 1, false}, {2, 2, false}, {2, 3, true}, {0, 1, true}, {1, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.accepted << " accepted, " << c.rejected << " rejected");
    PlaneSet set;
    set.planes.resize(c.accepted);
    set.rejectedCount = c.rejected;  // only the first few are kept
    set.rejected.resize(std::min<std::size_t>(c.rejected, 3));
    EXPECT_EQ(MostLinesRejected(set), c.doubtful);
  }
}

}  // namespace
}  // namespace faldoran::test
