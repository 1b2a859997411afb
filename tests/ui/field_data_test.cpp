// Lines as a data kind (lineations, striae, fold axes): read by trend and
// plunge, drawn at themselves, never classified, with their own
// statistics; and the import dialog for any file, with every role, the
// data kind, lines to skip, decimal mark and encoding, its choices
// remembered for the next file like it.

#include <QTest>
#include <cmath>

#include "FileCommandFixture.h"
#include "import/LineReading.h"
#include "NetSceneDrawing.h"
#include "import/PlanesImportDlg.h"
#include "import/PlanesTableForm.h"
#include "StartedForms.h"

namespace faldoran::test {
namespace {

// ReadLineText, the glue that reads a set of lines: columns by the layout
// or the first two numbers, the rows' reasons, the decimal mark, the lines
// skipped and the encoding.
TEST(LineReading, ReadsTrendsAndPlungesAndSaysWhyALineIsRejected) {
  const auto layout = [](std::initializer_list<PlaneColumn> roles) {
    PlaneReadOptions o;
    for (PlaneColumn r : roles) o.layout.push_back({r, {}});
    return o;
  };
  PlaneReadOptions skipTwo;
  skipTwo.skipLines = 2;
  PlaneReadOptions wrap;
  wrap.wrapAzimuths = true;
  PlaneReadOptions blanks;
  blanks.separator = FieldSeparator::Blanks;
  PlaneReadOptions latin1;
  latin1.encoding = TextEncoding::Auto;
  const struct {
    const char* name;
    std::string text;
    PlaneReadOptions options;
    DecimalMark decimal;
    std::vector<std::pair<double, double>> lines;
    std::vector<std::string> extraNames;
    std::vector<int> rejectedLines;
  } cases[] = {
      // The first two numbers of the first line; a site's name passed through.
      {"first numbers", "A 10 20\nB 360 90\nC 30.5 0\n", {}, DecimalMark::Auto,
       {{10, 20}, {0, 90}, {30.5, 0}}, {"col1"}, {}},
      // The layout's columns, whatever their order; the others by name.
      {"layout", "sitio,plunge,trend\nX,20,200\n",
       [] {
         PlaneReadOptions o;
         o.header = HeaderLine::Present;
         o.layout = {{PlaneColumn::Site, "sitio"}, {PlaneColumn::LinePlunge, {}}, {PlaneColumn::LineTrend, {}}};
         return o;
       }(),
       DecimalMark::Auto, {{200, 20}}, {"sitio"}, {}},
      // ";" brings the decimal comma; a point is then no number.
      {"semicolon", "10,5;20,25\n11.5;3\n", {}, DecimalMark::Auto, {{10.5, 20.25}}, {}, {2}},
      // A decimal comma chosen in a blank-separated file.
      {"comma chosen", "10,5 20\n", blanks, DecimalMark::Comma, {{10.5, 20}}, {}, {}},
      // Out of range, not a number, a field missing: rejected with their lines.
      {"bad lines", "10 20\n400 10\n10 95\nx 10\n10\n-0 0\n",
       layout({PlaneColumn::LineTrend, PlaneColumn::LinePlunge}), DecimalMark::Auto, {{10, 20}, {0, 0}}, {},
       {2, 3, 4, 5}},
      // Taken modulo 360 when asked.
      {"wrapped", "370 10\n-10 5\n", wrap, DecimalMark::Auto, {{10, 10}, {350, 5}}, {}, {}},
      // A title and a blank line above the header.
      {"skipped", "Estación 4\n\ntrend plunge\n120 35\n", skipTwo, DecimalMark::Auto, {{120, 35}}, {}, {}},
      // Windows-1252 bytes: the site's accent decoded.
      {"encoding", "10 20 Gij\xF3n\n", latin1, DecimalMark::Auto, {{10, 20}}, {"col3"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PlaneSet set = ReadLineText(c.text, c.options, c.decimal);
    ASSERT_EQ(set.planes.size(), c.lines.size());
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      EXPECT_EQ(set.planes[i].plane.dipDirection, c.lines[i].first) << i;
      EXPECT_EQ(set.planes[i].plane.dip, c.lines[i].second) << i;
      EXPECT_FALSE(std::signbit(set.planes[i].plane.dipDirection));
    }
    EXPECT_EQ(set.extraNames, c.extraNames);
    std::vector<int> rejected;
    for (const RejectedLine& r : set.rejected) {
      rejected.push_back(r.line);
      EXPECT_FALSE(r.reason.empty());
    }
    EXPECT_EQ(rejected, c.rejectedLines);
    EXPECT_EQ(set.rejectedCount, c.rejectedLines.size());
  }
  EXPECT_EQ(ReadLineText("10 20 Gij\xF3n\n", latin1).planes[0].extra[0], "Gij\xC3\xB3n");
  // The reasons say what is wrong.
  const PlaneSet bad = ReadLineText("400 10\n10 95\n", {});
  EXPECT_EQ(bad.rejected[0].reason, "dirección de la línea fuera de rango (0 a 360): \"400\"");
  EXPECT_TRUE(bad.rejected[0].azimuthOutOfRange);
  EXPECT_EQ(bad.rejected[1].reason, "inmersión de la línea fuera de rango (0 a 90): \"95\"");
  // No column of numbers: refused, not read as nothing.
  EXPECT_THROW(ReadLineText("a b\nc d\n", {}), EPlaneFile);
}

TEST(LineReading, TheEncodingIsGuessedFromTheBytes) {
  const struct {
    std::string bytes;
    TextEncoding guessed;
    std::string decoded;
  } cases[] = {
      {"dirección", TextEncoding::Utf8, "dirección"},
      {"\xEF\xBB\xBF" "dip", TextEncoding::Utf8Bom, "dip"},
      {"direcci\xF3n \x80", TextEncoding::Windows1252, "dirección €"},
      {std::string("\xFF\xFE" "d\0i\0p\0", 8), TextEncoding::Utf16LE, "dip"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GuessedEncoding(c.bytes), c.guessed) << c.decoded;
    EXPECT_EQ(DecodedUtf8(c.bytes, TextEncoding::Auto), c.decoded);
  }
  EXPECT_EQ(DecodedUtf8("\xF3", TextEncoding::Latin1), "ó");
}

class FieldDataTest : public FileCommandTest {
 protected:
  void SetUp() override {
    FileCommandTest::SetUp();
    // What the views of planes (Mohr, rose, studies) are given.
    QObject::connect(MainForm, &TMainForm::PlanesClassified, MainForm,
                     [this](const PlaneSet& set, const std::vector<PlaneValues>&) { planesShown = set.planes.size(); });
    previous_ = SetPlanesImportPresenter([this](TPlanesImportDlg& dialog) {
      ++shown;
      if (answer_) answer_(dialog);
      return dialog.result() == QDialog::Accepted;
    });
  }
  void TearDown() override {
    SetPlanesImportPresenter(std::move(previous_));
    FileCommandTest::TearDown();
  }

  // Writes `text` as `name` and loads it through `action`, `answer` driving
  // the import dialog when it shows.
  void LoadThrough(QAction* action, const QString& name, const QByteArray& text,
                   std::function<void(TPlanesImportDlg&)> answerDialog) {
    WriteBytes(Path(name), text);
    answer_ = std::move(answerDialog);
    answer = Path(name);
    action->trigger();
  }
  // Loads `text` as lines through "Importar…".
  void ImportLines(const QString& name, const QByteArray& text) {
    LoadThrough(EANetForm->ImportPlanesAction, name, text, [](TPlanesImportDlg& d) {
      d.KindBox->setCurrentIndex(static_cast<int>(DataKind::Lines));
      d.accept();
    });
  }

  int shown = 0;
  std::size_t planesShown = 0;

 private:
  std::function<void(TPlanesImportDlg&)> answer_;
  PlanesImportPresenter previous_;
};

// Two lines, 000/30 and 090/30: their unit vectors (cos 30, 0, sin 30) and
// (0, cos 30, sin 30) sum to (0.866, 0.866, 1), whose line trends 45° and
// plunges atan(1 / (0.866 √2)) = 39.23°. The same numbers read as planes'
// dip directions and dips would give poles at 180/60 and 270/60, and a
// mean pole trending 225°.
TEST_F(FieldDataTest, LinesAreDrawnAtThemselvesWithTheirOwnStatisticsAndNoStressValues) {
  ImportLines("lineaciones.txt", "0 30\n90 30\n");
  ASSERT_EQ(shown, 1);
  ASSERT_TRUE(MainForm->MeasuredPlanes.Loaded());
  EXPECT_EQ(MainForm->MeasuredPlanes.FirstLine(), 0u);
  ASSERT_EQ(MainForm->PlaneSets().size(), 1u);
  EXPECT_EQ(MainForm->PlaneSets()[0].kind, DataKind::Lines);

  // The scene's points are the lines themselves, flagged, never re-activated.
  const NetScene& scene = MainForm->Scene();
  ASSERT_EQ(scene.planes.size(), 1u);
  const ScenePlaneSet& set = scene.planes[0];
  EXPECT_TRUE(set.lines);
  ASSERT_EQ(set.poles.size(), 2u);
  const double c = std::cos(30 * M_PI / 180), s = 0.5;
  EXPECT_NEAR(static_cast<double>(set.poles[0][0]), c, 1e-15);
  EXPECT_NEAR(static_cast<double>(set.poles[0][2]), s, 1e-15);
  EXPECT_NEAR(static_cast<double>(set.poles[1][1]), c, 1e-15);
  EXPECT_EQ(set.reactivated, (std::vector<std::uint8_t>{0, 0}));
  // Its legend says what it holds.
  EXPECT_EQ(PlaneSetLegendText(scene, 0).toStdString(), "lineaciones.txt (líneas): 2 líneas");

  // The statistics panel: of the lines, by hand.
  TPlanesTableForm& table = *PlanesTableForm;
  EXPECT_EQ(table.Statistics->Kind(), DataKind::Lines);
  EXPECT_EQ(table.Statistics->KindBox->currentText(), "Líneas");
  EXPECT_FALSE(table.Statistics->KindBox->isEnabled());
  ASSERT_TRUE(table.Statistics->Statistics());
  EXPECT_NEAR(table.Statistics->Statistics()->meanTrend, 45, 1e-9);
  EXPECT_NEAR(table.Statistics->Statistics()->meanPlunge, std::atan(1 / (c * std::sqrt(2.0))) * 180 / M_PI, 1e-9);
  EXPECT_EQ(table.Statistics->MeanPole->text(), QString::fromUtf8("45.0° / 39.2°"));

  // The table: trend and plunge, "línea", no stress values.
  const TPlanesTableModel& model = *table.Model;
  ASSERT_EQ(model.rowCount(), 2);
  EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QString::fromUtf8("Dirección (°)"));
  EXPECT_EQ(model.index(1, 0).data().toString(), "90.0");
  EXPECT_EQ(model.index(1, 1).data().toString(), "30.0");
  EXPECT_EQ(model.index(1, 9).data().toString(), QString::fromUtf8("línea"));
  for (int column = 2; column < 9; ++column) EXPECT_EQ(model.index(1, column).data().toString(), "") << column;
  EXPECT_FALSE(table.ExportButton->isEnabled());  // no plane to classify

  // The net's read-out names a line; the Mohr diagram has no plane.
  EXPECT_EQ(MainForm->MeasuredPlanes.ReadoutText(1), QString::fromUtf8("Línea 090/30"));
  EXPECT_TRUE(MainForm->MeasuredPlanes.PlanesOnly().planes.empty());
  EXPECT_EQ(planesShown, 0u);
}

// A spreadsheet or a map file opens through its table, as the CLI reads it:
// "Planos medidos…" loads an .xlsx at once (its header tells the columns),
// "Importar…" shows its rows as CSV; and the role list's Structure (S/L per
// row) splits an apsg structures file into its planes and its lines.
TEST_F(FieldDataTest, SpreadsheetsAndMapFilesOpenThroughTheirTables) {
  const auto bytesOf = [](const char* name) {
    return ReadBytes(QString::fromUtf8(FALDORAN_TEST_DATA "/layouts/") + QString::fromUtf8(name));
  };
  LoadThrough(EANetForm->OpenPlanesAction, "planos.xlsx", bytesOf("planes.xlsx"), {});
  EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0].text.toStdString());
  ASSERT_EQ(MainForm->MeasuredPlanes.Set().planes.size(), 2u);
  EXPECT_EQ(MainForm->MeasuredPlanes.Set().planes[0].plane.dipDirection, 120.5);
  EXPECT_EQ(MainForm->MeasuredPlanes.Set().planes[0].extra.at(0), "Peñón");

  std::vector<std::string> previewed;
  LoadThrough(EANetForm->ImportPlanesAction, "estaciones.geojson", bytesOf("stations.geojson"),
              [&previewed](TPlanesImportDlg& d) {
                for (int c = 0; c < d.ColumnCount(); ++c)
                  if (d.PreviewTable->item(1, c)) previewed.push_back(d.PreviewTable->item(1, c)->text().toStdString());
                d.accept();
              });
  EXPECT_TRUE(std::find(previewed.begin(), previewed.end(), "longitude") != previewed.end()) << previewed.size();
  EXPECT_EQ(MainForm->MeasuredPlanes.Set().planes.size(), 2u);
  EXPECT_EQ(MainForm->MeasuredPlanes.Set().planes[1].plane.dipDirection, 300);

  bool offered = false;
  LoadThrough(EANetForm->ImportPlanesAction, "estructuras.csv", bytesOf("apsg_structures.csv"),
              [&offered](TPlanesImportDlg& d) {
                for (int i = 0; i < d.ColumnBox(1)->count(); ++i)
                  offered = offered || d.ColumnBox(1)->itemText(i) == TPlanesImportDlg::RoleText(PlaneColumn::Structure);
                d.SetColumnRole(1, PlaneColumn::Structure);
                d.accept();
              });
  EXPECT_TRUE(offered);
  ASSERT_EQ(MainForm->MeasuredPlanes.Set().planes.size(), 4u);  // two planes, then two lines
  EXPECT_EQ(MainForm->MeasuredPlanes.FirstLine(), 2u);
  EXPECT_EQ(LineOfRow(MainForm->MeasuredPlanes.Set().planes[2]).trend, 200);
}

// Planes and lines loaded together: the planes first in the table, the
// Mohr diagram and the classification of the planes alone, the statistics
// of either kind as chosen.
TEST_F(FieldDataTest, PlanesAndLinesTogetherKeepTheirKinds) {
  LoadThrough(EANetForm->OpenPlanesAction, "planos.csv", "dip_direction,dip\n180,60\n270,60\n", {});
  ASSERT_EQ(shown, 0);  // told by its header: loaded at once
  LoadThrough(EANetForm->AddPlanesAction, "lineas.txt", "0 30\n90 30\n", [](TPlanesImportDlg& d) {
    d.KindBox->setCurrentIndex(static_cast<int>(DataKind::Lines));
    d.accept();
  });
  ASSERT_EQ(MainForm->MeasuredPlanes.Set().planes.size(), 4u);
  EXPECT_EQ(MainForm->MeasuredPlanes.FirstLine(), 2u);
  ASSERT_EQ(MainForm->MeasuredPlanes.Values().size(), 4u);
  EXPECT_TRUE(std::isfinite(MainForm->MeasuredPlanes.Values()[0].sigmaN));
  EXPECT_EQ(planesShown, 2u);
  EXPECT_FALSE(MainForm->Scene().planes[0].lines);
  EXPECT_TRUE(MainForm->Scene().planes[1].lines);

  TPlanesTableForm& table = *PlanesTableForm;
  EXPECT_EQ(table.Model->index(0, 9).data().toString() == QString::fromUtf8("línea"), false);
  EXPECT_EQ(table.Model->index(2, 9).data().toString(), QString::fromUtf8("línea"));
  EXPECT_TRUE(table.ExportButton->isEnabled());
  // The planes' poles (180/60 and 270/60 are the poles of 000/30 and 090/30),
  // then the lines: both mean 45/39.2, one trending 225 as planes' poles.
  ASSERT_TRUE(table.Statistics->KindBox->isEnabled());
  EXPECT_EQ(table.Statistics->Kind(), DataKind::Planes);
  EXPECT_NEAR(table.Statistics->Statistics()->meanTrend, 45, 1e-9);
  table.Statistics->KindBox->setCurrentIndex(1);
  EXPECT_EQ(table.Statistics->Kind(), DataKind::Lines);
  EXPECT_NEAR(table.Statistics->Statistics()->meanTrend, 45, 1e-9);
  EXPECT_EQ(table.Statistics->Statistics()->count, 2u);

  // The classification table holds the planes only.
  MainForm->ExportPlanes(Path("tabla.csv"));
  const QList<QByteArray> rows = ReadBytes(Path("tabla.csv")).split('\n');
  ASSERT_EQ(rows.size(), 4);  // header, two planes, the last line end
  EXPECT_TRUE(rows[1].startsWith("planos.csv,180,60,"));
}

// "Importar…" shows the dialog even for a file that "Planos medidos…"
// loads at once, and its rejected lines are told there, once.
TEST_F(FieldDataTest, ImportShowsEveryFileAndTellsItsRejectedLinesOnce) {
  const QByteArray text = "dip_direction,dip,rake\n10,20,45\n30,95,10\n";
  LoadThrough(EANetForm->OpenPlanesAction, "a.csv", text, {});
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(boxes.size(), 1u);  // its rejected line, in a box
  boxes.clear();
  QString rejected;
  LoadThrough(EANetForm->ImportPlanesAction, "a.csv", text, [&](TPlanesImportDlg& d) {
    // Every role offered in every column, in the dialog's words.
    ASSERT_EQ(d.ColumnCount(), 3);
    for (PlaneColumn role : {PlaneColumn::DipDirection, PlaneColumn::LineTrend, PlaneColumn::Rake,
                             PlaneColumn::StriaePlunge, PlaneColumn::Sense, PlaneColumn::Set, PlaneColumn::Weight,
                             PlaneColumn::Friction, PlaneColumn::Latitude, PlaneColumn::Id, PlaneColumn::Ignored})
      EXPECT_GE(d.ColumnBox(2)->findText(TPlanesImportDlg::RoleText(role)), 0) << static_cast<int>(role);
    // The names proposed: the rake's column is a rake, and so the set faults.
    EXPECT_EQ(d.ColumnBox(2)->currentText(), TPlanesImportDlg::RoleText(PlaneColumn::Rake));
    EXPECT_EQ(d.Kind(), DataKind::Faults);
    EXPECT_EQ(d.EncodingBox->currentText(), "UTF-8");
    rejected = d.RejectedLabel->text();
    d.accept();
  });
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(rejected.startsWith(QString::fromUtf8("Línea 3: "))) << rejected.toStdString();
  EXPECT_TRUE(boxes.empty());
  ASSERT_EQ(MainForm->MeasuredPlanes.Set().planes.size(), 1u);
  // The rake passed through under its name.
  EXPECT_EQ(MainForm->MeasuredPlanes.Set().extraNames, std::vector<std::string>{"rake"});
}

// A header that names a line's trend and plunge, and no plane, tells a
// lines file: "Planos medidos…" loads it at once as lines (the reader knows
// the columns), and "Importar…" shows it with the kind and roles proposed.
TEST_F(FieldDataTest, TheColumnsNamesTellALinesFile) {
  const QByteArray text = "line_trend,line_plunge,sitio\n120,35,A\n300,10,B\n";
  LoadThrough(EANetForm->OpenPlanesAction, "l.csv", text, [](TPlanesImportDlg& d) { d.reject(); });
  EXPECT_EQ(shown, 0);
  for (const bool imported : {false, true}) {
    SCOPED_TRACE(imported ? "Importar" : "Planos medidos");
    if (imported) {
      LoadThrough(EANetForm->ImportPlanesAction, "l.csv", text, [](TPlanesImportDlg& d) {
        EXPECT_EQ(d.Kind(), DataKind::Lines);
        EXPECT_EQ(d.ColumnBox(0)->currentText(), TPlanesImportDlg::RoleText(PlaneColumn::LineTrend));
        EXPECT_EQ(d.ColumnBox(1)->currentText(), TPlanesImportDlg::RoleText(PlaneColumn::LinePlunge));
        EXPECT_EQ(d.ColumnBox(2)->currentText(), TPlanesImportDlg::RoleText(PlaneColumn::Site));
        EXPECT_TRUE(d.LoadButton->isDefault());
        d.accept();
      });
      EXPECT_EQ(shown, 1);
    }
    ASSERT_EQ(MainForm->PlaneSets().size(), 1u);
    EXPECT_EQ(MainForm->PlaneSets()[0].kind, DataKind::Lines);
    ASSERT_EQ(MainForm->MeasuredPlanes.Set().planes.size(), 2u);
    EXPECT_EQ(MainForm->MeasuredPlanes.Set().planes[1].plane.dipDirection, 300);
    EXPECT_EQ(MainForm->MeasuredPlanes.Set().planes[1].plane.dip, 10);
    EXPECT_EQ(MainForm->MeasuredPlanes.Set().extraNames, std::vector<std::string>{"sitio"});
  }
}

// A file of planes and lines (a structure column, S and L) loads as two
// sets, one of each kind.
TEST_F(FieldDataTest, AFileOfPlanesAndLinesLoadsAsTwoSets) {
  LoadThrough(EANetForm->OpenPlanesAction, "s.csv",
              "site,structure,azi,inc\nA,S1,120,35\nA,L1,200,20\nB,S1,130,40\n",
              [](TPlanesImportDlg& d) { d.accept(); });
  ASSERT_EQ(MainForm->PlaneSets().size(), 2u);
  EXPECT_EQ(MainForm->PlaneSets()[0].kind, DataKind::Planes);
  EXPECT_EQ(MainForm->PlaneSets()[0].planes.planes.size(), 2u);
  EXPECT_EQ(MainForm->PlaneSets()[1].kind, DataKind::Lines);
  ASSERT_EQ(MainForm->PlaneSets()[1].planes.planes.size(), 1u);
  EXPECT_EQ(MainForm->PlaneSets()[1].planes.planes[0].plane.dipDirection, 200);
  EXPECT_EQ(MainForm->PlaneSets()[1].planes.planes[0].plane.dip, 20);
}

// The choices made for one file are offered for the next one whose
// columns look the same (the same header, or without one the same count of
// columns holding numbers and words), and not for another.
TEST_F(FieldDataTest, TheChoicesAreRememberedForTheNextFileLikeIt) {
  LoadThrough(EANetForm->ImportPlanesAction, "uno.txt", "Campaña 2026\nX 120 35\nY 130 40\n",
              [](TPlanesImportDlg& d) {
                EXPECT_FALSE(d.ChoicesRemembered());
                d.SkipBox->setValue(1);
                d.KindBox->setCurrentIndex(static_cast<int>(DataKind::Lines));
                d.SetColumnRole(0, PlaneColumn::Site);
                EXPECT_EQ(d.CountsLabel->text(), QString::fromUtf8("Líneas estructurales aceptadas: 2    Líneas "
                                                                   "rechazadas: 0"));
                d.accept();
              });
  ASSERT_EQ(MainForm->MeasuredPlanes.Set().planes.size(), 2u);
  EXPECT_EQ(MainForm->PlaneSets()[0].kind, DataKind::Lines);
  const struct {
    const char* name;
    QByteArray text;
    bool remembered;
  } cases[] = {
      {"dos.txt", "Otra campaña\nZ 10 5\n", true},
      {"tres.txt", "10 5\n20 6\n", false},  // two columns of numbers: another signature
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bool asked = false;
    LoadThrough(EANetForm->ImportPlanesAction, c.name, c.text, [&](TPlanesImportDlg& d) {
      asked = true;
      EXPECT_EQ(d.ChoicesRemembered(), c.remembered);
      EXPECT_EQ(d.SkipBox->value(), c.remembered ? 1 : 0);
      EXPECT_EQ(d.Kind(), c.remembered ? DataKind::Lines : DataKind::Planes);
      if (c.remembered) {
        EXPECT_EQ(d.ColumnBox(0)->currentText(), TPlanesImportDlg::RoleText(PlaneColumn::Site));
        EXPECT_EQ(d.ColumnBox(1)->currentText(), TPlanesImportDlg::RoleText(PlaneColumn::LineTrend));
      }
      d.reject();
    });
    EXPECT_TRUE(asked);
  }
}

// A file in Windows-1252: the encoding guessed and shown, the preview
// decoded, and another encoding chosen re-reads it.
TEST_F(FieldDataTest, TheDialogShowsTheEncodingItGuessedAndDecodesThePreview) {
  LoadThrough(EANetForm->ImportPlanesAction, "latin.txt",
              "direcci\xF3n de buzamiento,buzamiento,sitio\n120,35,Le\xF3n\n", [](TPlanesImportDlg& d) {
                EXPECT_EQ(d.EncodingBox->currentText(), "Windows-1252");
                EXPECT_EQ(d.PreviewTable->item(2, 2)->text(), QString::fromUtf8("León"));
                EXPECT_EQ(d.ColumnBox(0)->currentText(), TPlanesImportDlg::RoleText(PlaneColumn::DipDirection));
                d.EncodingBox->setCurrentText("UTF-8");
                EXPECT_EQ(d.Options().encoding, TextEncoding::Utf8);
                EXPECT_NE(d.PreviewTable->item(2, 2)->text(), QString::fromUtf8("León"));
                d.EncodingBox->setCurrentText("Windows-1252");
                d.KindBox->setCurrentIndex(static_cast<int>(DataKind::Lines));
                d.accept();
              });
  // Read as the preview showed it (the lines' reading decodes it).
  ASSERT_EQ(MainForm->MeasuredPlanes.Set().planes.size(), 1u);
  EXPECT_EQ(MainForm->MeasuredPlanes.Set().planes[0].extra, std::vector<std::string>{"León"});
}

}  // namespace
}  // namespace faldoran::test
