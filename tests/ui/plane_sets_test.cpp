// Sets of measured planes on the net: "Añadir planos medidos…" adds a set,
// "Planos medidos…" replaces them, the import dialog's "Agrupar por"
// splits a file, the table shows every set's planes with their set, the
// legend on the net and its editor (double click or menu), and the menus
// that draw every set as poles, great circles or both with the poles'
// density, remembered between runs.

#include <QMouseEvent>
#include <QSettings>
#include <QTest>
#include <QLabel>
#include <QXmlStreamReader>
#include <cmath>
#include <QTest>

#include "FileCommandFixture.h"
#include "help/HelpTopics.h"
#include "NetSceneDrawing.h"
#include "PlaneSetLooks.h"
#include "import/PlaneSetsDlg.h"
#include "import/PlanesImportDlg.h"
#include "import/PlanesTableForm.h"
#include "import/PlanesTableModel.h"
#include "controls/Preferences.h"
#include "ShadedNet.h"
#include "NetColours.h"
#include "StressLabels.h"

namespace faldoran::test {
namespace {

class PlaneSetsTest : public FileCommandTest {
 protected:
  void SetUp() override {
    FileCommandTest::SetUp();
    previousImport_ = SetPlanesImportPresenter([this](TPlanesImportDlg& dialog) {
      if (groupBy_ >= 0) dialog.GroupBox->setCurrentIndex(groupBy_);
      dialog.LoadButton->click();
      return dialog.result() == QDialog::Accepted;
    });
    previousEditor_ = SetPlaneSetsPresenter([this](TPlaneSetsDlg& dialog) {
      ++editorShown;
      if (!editor_) return false;
      editor_(dialog);
      return true;
    });
    WriteBytes(Path("norte.csv"), "dd,dip,sitio\n120,45,A\n300,60,B\n");
    WriteBytes(Path("sur.csv"), "dd,dip\n10,80\n200,30\n210,35\n");
    // No header: the import dialog reads it, and can group it by column 3.
    WriteBytes(Path("sitios.txt"), "120 45 X\n300 60 Y\n125 50 X\n10 80 Z\n");
  }
  void TearDown() override {
    SetPlanesImportPresenter(std::move(previousImport_));
    SetPlaneSetsPresenter(std::move(previousEditor_));
    FileCommandTest::TearDown();
  }

  void Open(const QString& name) {
    answer = Path(name);
    EANetForm->OpenPlanesAction->trigger();
  }
  void Add(const QString& name, int groupBy = -1) {
    groupBy_ = groupBy;
    answer = Path(name);
    EANetForm->AddPlanesAction->trigger();
    groupBy_ = -1;
  }
  static std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const ScenePlaneSet& set : MainForm->Scene().planes) names.push_back(set.name);
    return names;
  }
  static QRect Legend() {
    return SceneLegendBox(MainForm->Scene(), EANetForm->Surface(), StressLabelFont());
  }
  static QString Header(int column) {
    return PlanesTableForm->Model->headerData(column, Qt::Horizontal).toString();
  }
  static QString Cell(int row, int column) {
    return PlanesTableForm->Model->data(PlanesTableForm->Model->index(row, column)).toString();
  }

  int editorShown = 0;
  std::function<void(TPlaneSetsDlg&)> editor_;

 private:
  int groupBy_ = -1;
  PlanesImportPresenter previousImport_;
  PlaneSetsPresenter previousEditor_;
};

TEST_F(PlaneSetsTest, OneFileStaysOneUnnamedSetWithoutLegendOrSetColumn) {
  Open("norte.csv");
  ASSERT_EQ(MainForm->PlaneSets().size(), 1u);
  ASSERT_EQ(MainForm->Scene().planes.size(), 1u);
  EXPECT_EQ(MainForm->Scene().planes[0].name, "");
  EXPECT_TRUE(ClassicPlaneLook(MainForm->Scene()));
  EXPECT_TRUE(Legend().isEmpty());
  EXPECT_EQ(MainForm->MeasuredPlanes.Set().extraNames, std::vector<std::string>{"sitio"});
  EXPECT_EQ(Header(TPlanesTableModel::kColumns), "sitio");
  EXPECT_EQ(PlanesTableForm->Model->columnCount(), TPlanesTableModel::kColumns + 1);
}

TEST_F(PlaneSetsTest, AddingASetNamesTheSetsShowsTheirPlanesInTheTableAndDrawsTheLegend) {
  Open("norte.csv");
  const QImage before = EANetForm->Surface().Picture().copy();
  Add("sur.csv");
  ASSERT_EQ(MainForm->PlaneSets().size(), 2u);
  EXPECT_EQ(SceneNames(), (std::vector<std::string>{"norte.csv", "sur.csv"}));
  EXPECT_EQ(MainForm->Scene().planes[0].poles.size(), 2u);
  EXPECT_EQ(MainForm->Scene().planes[1].poles.size(), 3u);
  EXPECT_FALSE(ClassicPlaneLook(MainForm->Scene()));
  // The table: every plane in set order, "Conjunto" first among the
  // passed-through columns, then the union of the files' own.
  ASSERT_EQ(PlanesTableForm->Model->rowCount(), 5);
  EXPECT_EQ(Header(TPlanesTableModel::kColumns), "Conjunto");
  EXPECT_EQ(Header(TPlanesTableModel::kColumns + 1), "sitio");
  const struct {
    int row;
    const char* set;
    const char* site;
  } rows[] = {{0, "norte.csv", "A"}, {1, "norte.csv", "B"}, {2, "sur.csv", ""}, {4, "sur.csv", ""}};
  for (const auto& r : rows) {
    EXPECT_EQ(Cell(r.row, TPlanesTableModel::kColumns), QString::fromLatin1(r.set)) << r.row;
    EXPECT_EQ(Cell(r.row, TPlanesTableModel::kColumns + 1), QString::fromLatin1(r.site)) << r.row;
  }
  // The legend is on the net: its near-white box at its place.
  const QRect box = Legend();
  ASSERT_FALSE(box.isEmpty());
  const TMathImage& s = EANetForm->Surface();
  EXPECT_EQ(s.Pixel(box.left() + 1, box.top() + 1), SurfaceColourOf(kSymbolHaloColour));
  EXPECT_EQ(s.Pixel(box.left(), box.top() + box.height() / 2), SurfaceColourOf(kSymbolOutlineColour));
  EXPECT_FALSE(s.Picture() == before);
  // "Planos medidos…" replaces every set.
  Open("sur.csv");
  ASSERT_EQ(MainForm->PlaneSets().size(), 1u);
  EXPECT_EQ(SceneNames(), std::vector<std::string>{""});
  EXPECT_EQ(PlanesTableForm->Model->rowCount(), 3);
  EXPECT_EQ(PlanesTableForm->Model->columnCount(), TPlanesTableModel::kColumns);
  EXPECT_TRUE(Legend().isEmpty());
}

TEST_F(PlaneSetsTest, GroupingByAColumnMakesOneSetPerValueInTheOrderTheyAppear) {
  Add("sitios.txt", 1);  // "Agrupar por": the first passed-through column
  ASSERT_EQ(MainForm->PlaneSets().size(), 3u);
  EXPECT_EQ(SceneNames(), (std::vector<std::string>{"X", "Y", "Z"}));
  EXPECT_EQ(MainForm->Scene().planes[0].poles.size(), 2u);
  EXPECT_FALSE(Legend().isEmpty());
  // Not grouped ("Ninguna", the default): one set, no legend.
  Open("sitios.txt");
  EXPECT_EQ(MainForm->PlaneSets().size(), 1u);
  EXPECT_TRUE(Legend().isEmpty());
  // One group alone is still named by its value, with a legend.
  WriteBytes(Path("uno.txt"), "120 45 X\n125 50 X\n");
  Open("uno.txt");
  EXPECT_EQ(SceneNames(), std::vector<std::string>{""});
  MainForm->ClearPlanes();
  Add("uno.txt", 1);
  EXPECT_EQ(SceneNames(), std::vector<std::string>{"X"});
  EXPECT_FALSE(Legend().isEmpty());
}

TEST_F(PlaneSetsTest, AFileThatGivesNoPlaneAddsNothing) {
  Open("norte.csv");
  Add("sur.csv");
  WriteBytes(Path("vacio.csv"), "dd,dip\n");
  Add("vacio.csv");
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(MainForm->PlaneSets().size(), 2u);
  EXPECT_EQ(MainForm->MeasuredPlanes.Set().planes.size(), 5u);
}

TEST_F(PlaneSetsTest, TheLegendEditorChangesLooksAndRemovesSets) {
  Open("norte.csv");
  Add("sur.csv");
  const ColourPicker previousPicker = SetColourPicker([](const QColor&, QWidget*) { return QColor(10, 200, 40); });
  editor_ = [](TPlaneSetsDlg& d) {
    ASSERT_EQ(d.SetCount(), 2);
    EXPECT_EQ(d.NameLabel(0)->text(), "norte.csv");
    // Each colour button shows the set's colour now: the palette's first two.
    EXPECT_EQ(d.ColourButton(0)->text(), QStringLiteral("#%1").arg(PaletteColour(0), 6, 16, QLatin1Char('0')).toUpper());
    EXPECT_EQ(d.ColourButton(1)->text(), QStringLiteral("#%1").arg(PaletteColour(1), 6, 16, QLatin1Char('0')).toUpper());
    d.SymbolBox(0)->setCurrentIndex(static_cast<int>(PlaneSymbolShape::Triangle));
    d.ColourButton(0)->click();
    d.SizeBox(0)->setValue(2);
    d.DrawingBox(0)->setCurrentIndex(static_cast<int>(PlaneDrawing::Both));
  };
  // A double click on the legend opens the editor.
  const QPoint inLegend = Legend().center();
  QTest::mouseDClick(EANetForm->MathImage1, Qt::LeftButton, Qt::NoModifier, inLegend);
  SetColourPicker(previousPicker);
  ASSERT_EQ(editorShown, 1);
  const ScenePlaneSet& first = MainForm->Scene().planes.at(0);
  EXPECT_EQ(first.style.symbol, PlaneSymbolShape::Triangle);
  ASSERT_TRUE(first.style.colour.has_value());
  EXPECT_EQ(*first.style.colour, 0x0AC828u);
  EXPECT_EQ(first.style.size, 2);
  EXPECT_EQ(first.style.drawing, PlaneDrawing::Both);
  EXPECT_EQ(MainForm->Scene().planes.at(1).style.drawing, PlaneDrawing::Poles);
  // The set's symbols are drawn in its colour.
  const QImage& img = EANetForm->Surface().Picture();
  int own = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) own += (img.pixel(x, y) & 0xFFFFFFu) == 0x0AC828u;
  EXPECT_GT(own, 20);
  // A double click off the legend opens nothing.
  QTest::mouseDClick(EANetForm->MathImage1, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
  EXPECT_EQ(editorShown, 1);
  // "Quitar" from the menu's editor: the first set goes, the other stays alone.
  editor_ = [](TPlaneSetsDlg& d) { d.RemoveButton(0)->click(); };
  EANetForm->PlaneSetsAction->trigger();
  ASSERT_EQ(MainForm->PlaneSets().size(), 1u);
  EXPECT_EQ(MainForm->PlaneSets()[0].name, "sur.csv");
  EXPECT_EQ(MainForm->MeasuredPlanes.Set().planes.size(), 3u);
  EXPECT_EQ(PlanesTableForm->Model->rowCount(), 3);
  // Cancelled: nothing changes.
  editor_ = nullptr;
  const std::vector<TPlaneSetEntry> sets = MainForm->PlaneSets();
  EANetForm->PlaneSetsAction->trigger();
  EXPECT_EQ(MainForm->PlaneSets().size(), sets.size());
}

TEST_F(PlaneSetsTest, EditingRefusesBadSizesAndStaleSetsAndKeepsTheSets) {
  Open("norte.csv");
  Add("sur.csv");
  const struct {
    const char* what;
    std::vector<double> sizes;
    std::vector<std::size_t> kept;
  } cases[] = {{"NaN size", {std::nan(""), 1}, {0, 1}},
               {"zero size", {0, 1}, {0, 1}},
               {"one style for two sets", {1}, {0}},
               {"a set that is gone", {1, 1}, {0, 5}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<PlaneSetStyle> styles(c.sizes.size());
    for (std::size_t i = 0; i < c.sizes.size(); ++i) styles[i].size = c.sizes[i];
    EXPECT_THROW(MainForm->EditPlaneSets(styles, c.kept), std::invalid_argument);
    EXPECT_EQ(MainForm->PlaneSets().size(), 2u);
    EXPECT_EQ(MainForm->Scene().planes.at(0).style.size, 1);
  }
}

TEST_F(PlaneSetsTest, TheMenusDrawEverySetAsChosenAndTheChoiceIsRemembered) {
  Open("norte.csv");
  Add("sur.csv");
  const QImage poles = EANetForm->Surface().Picture().copy();
  EANetForm->DrawPlanesActions[static_cast<int>(PlaneDrawing::Circles)]->trigger();
  for (const ScenePlaneSet& set : MainForm->Scene().planes) EXPECT_EQ(set.style.drawing, PlaneDrawing::Circles);
  const QImage circles = EANetForm->Surface().Picture().copy();
  EXPECT_FALSE(circles == poles);
  // A great circle's pixels: the second set's colour along its circle.
  const std::uint32_t colour = ScenePlaneSetLook(MainForm->Scene(), 1).stableColour;
  int onCircle = 0;
  for (int y = 0; y < circles.height(); ++y)
    for (int x = 0; x < circles.width(); ++x) onCircle += (circles.pixel(x, y) & 0xFFFFFFu) == colour;
  EXPECT_GT(onCircle, 300);
  // "Rellena" fills a density's bands: there is nothing to fill without one.
  EXPECT_FALSE(EANetForm->FilledDensityAction->isEnabled());
  EANetForm->KambAction->trigger();
  EXPECT_TRUE(EANetForm->FilledDensityAction->isEnabled());
  EANetForm->FilledDensityAction->trigger();
  for (const ScenePlaneSet& set : MainForm->Scene().planes) {
    ASSERT_TRUE(set.style.density.has_value());
    EXPECT_EQ(*set.style.density, DensityMethod::Kamb);
    EXPECT_TRUE(set.style.densityFilled);
  }
  EXPECT_FALSE(EANetForm->Surface().Picture() == circles);
  // A set loaded later is drawn the same way.
  WriteBytes(Path("tres.csv"), "dd,dip\n45,45\n");
  Add("tres.csv");
  EXPECT_EQ(MainForm->Scene().planes.at(2).style.drawing, PlaneDrawing::Circles);
  ASSERT_TRUE(MainForm->Scene().planes.at(2).style.density.has_value());
  // Remembered for the next run, and back to poles without density.
  StopProgram();
  StartProgram();
  EXPECT_TRUE(EANetForm->DrawPlanesActions[static_cast<int>(PlaneDrawing::Circles)]->isChecked());
  EXPECT_TRUE(EANetForm->KambAction->isChecked());
  EXPECT_TRUE(EANetForm->FilledDensityAction->isChecked());
  EXPECT_EQ(MainForm->PlanesDrawChoice(), EANetForm->PlanesDrawChoice());
  EANetForm->DrawPlanesActions[static_cast<int>(PlaneDrawing::Poles)]->trigger();
  EANetForm->NoDensityAction->trigger();
  EXPECT_EQ(SavedPlanesDrawChoice(), (TPlanesDrawChoice{PlaneDrawing::Poles, std::nullopt, true}));
  EXPECT_FALSE(EANetForm->FilledDensityAction->isEnabled());
}

// "Como mplstereonet" counts every set's density half a pole less: offered
// once a density is drawn, it changes the contours, and it is remembered.
TEST_F(PlaneSetsTest, TheDensityConventionIsChosenInTheDensityMenuAndRemembered) {
  Open("sur.csv");
  EXPECT_FALSE(EANetForm->MplstereonetDensityAction->isEnabled());
  EANetForm->KambAction->trigger();
  ASSERT_TRUE(EANetForm->MplstereonetDensityAction->isEnabled());
  EXPECT_FALSE(EANetForm->MplstereonetDensityAction->isChecked());
  EXPECT_EQ(MainForm->Scene().planes.at(0).style.densityConvention, DensityConvention::Faldoran);
  const QImage ours = EANetForm->Surface().Picture().copy();
  EANetForm->MplstereonetDensityAction->trigger();
  EXPECT_EQ(MainForm->Scene().planes.at(0).style.densityConvention, DensityConvention::Mplstereonet);
  EXPECT_FALSE(EANetForm->Surface().Picture() == ours);
  // A set added later is counted the same way.
  Add("norte.csv");
  EXPECT_EQ(MainForm->Scene().planes.at(1).style.densityConvention, DensityConvention::Mplstereonet);
  EXPECT_EQ(QSettings().value(QLatin1String(kDensityKey)).toString(), QStringLiteral("kamb mplstereonet"));
  StopProgram();
  StartProgram();
  EXPECT_TRUE(EANetForm->KambAction->isChecked());
  EXPECT_TRUE(EANetForm->MplstereonetDensityAction->isChecked());
  EXPECT_EQ(MainForm->PlanesDrawChoice().densityConvention, DensityConvention::Mplstereonet);
  EANetForm->MplstereonetDensityAction->trigger();
  EXPECT_EQ(MainForm->PlanesDrawChoice().densityConvention, DensityConvention::Faldoran);
  EXPECT_EQ(QSettings().value(QLatin1String(kDensityKey)).toString(), QStringLiteral("kamb"));
  // The saved words: "filled" before the convention, each at most once.
  const struct {
    const char* saved;
    bool read;
    bool filled;
    DensityConvention convention;
  } cases[] = {{"exp-kamb filled mplstereonet", true, true, DensityConvention::Mplstereonet},
               {"kamb mplstereonet", true, false, DensityConvention::Mplstereonet},
               {"kamb filled", true, true, DensityConvention::Faldoran},
               {"kamb mplstereonet filled", false, false, DensityConvention::Faldoran},
               {"kamb faldoran", false, false, DensityConvention::Faldoran},
               {"kamb mplstereonet mplstereonet", false, false, DensityConvention::Faldoran}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved);
    QSettings().setValue(QLatin1String(kDensityKey), QString::fromLatin1(c.saved));
    const std::optional<TPlanesDrawChoice> read = SavedPlanesDrawChoice();
    ASSERT_EQ(read.has_value(), c.read);
    if (!read) continue;
    EXPECT_EQ(read->densityFilled, c.filled);
    EXPECT_EQ(read->densityConvention, c.convention);
  }
}

// Great circles through the centre do not hide the stress label there:
// the labels are drawn again over them.
TEST_F(PlaneSetsTest, GreatCirclesLeaveTheStressLabelsReadable) {
  WriteBytes(Path("verticales.csv"), "dd,dip\n90,89\n0,89\n45,89\n135,89\n");
  Open("verticales.csv");
  const TMathImage& s = EANetForm->Surface();
  const auto labelPixels = [&s] {
    int n = 0;
    const int c = s.WorldToPixelX(0), r = s.WorldToPixelY(0);
    for (int y = r - 15; y <= r + 15; ++y)
      for (int x = c - 15; x <= c + 15; ++x) n += s.Pixel(x, y) == kNetGreen;
    return n;
  };
  const int withPoles = labelPixels();
  ASSERT_GT(withPoles, 10);
  EANetForm->DrawPlanesActions[static_cast<int>(PlaneDrawing::Circles)]->trigger();
  EXPECT_GE(labelPixels(), withPoles);
}

// Set names from a file's column reach "Exportar figura…" as text: the SVG
// is one well-formed document without a script, each name shown in its
// legend and description; the sets' editor shows them as plain text.
TEST_F(PlaneSetsTest, HostileSetNamesStayTextInTheExportedFigure) {
  // No header, so that the import dialog groups it (a control character
  // would make it a binary file, refused before: the figure tests cover those).
  WriteBytes(Path("hostiles.txt"), "120\t45\t</desc><script>alert(1)</script><desc>\n130\t50\tA&B\n"
                                   "300\t60\tq\"uote's <x a='b'>\n10\t80\tbad\xff\n");
  Add("hostiles.txt", 1);
  ASSERT_EQ(MainForm->PlaneSets().size(), 4u);
  EANetForm->KambAction->trigger();
  answer = Path("sitios.svg");
  EANetForm->ExportFigureAction->trigger();
  QXmlStreamReader xml(ReadBytes(Path("sitios.svg")));
  QString data;
  int scripts = 0;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == QLatin1String("script")) ++scripts;
    if (xml.isCharacters()) data += xml.text();
  }
  ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_EQ(scripts, 0);
  for (const QString& shown : {QStringLiteral("</desc><script>alert(1)</script><desc>: "), QStringLiteral("A&B: "),
                               QStringLiteral("q\"uote's <x a='b'>: "),
                               // 0xFF of a text that is no UTF-8: Windows-1252's "ÿ"
                               QStringLiteral("bad") + QChar(0xFF) + QStringLiteral(": ")})
    EXPECT_EQ(data.count(shown), 3) << shown.toStdString();  // the legend, the caption, the description
  editor_ = [](TPlaneSetsDlg& dialog) {
    for (QLabel* label : dialog.findChildren<QLabel*>())
      if (label->text().contains(QStringLiteral("script"))) EXPECT_EQ(label->textFormat(), Qt::PlainText);
  };
  EANetForm->PlaneSetsAction->trigger();
  EXPECT_EQ(editorShown, 1);
}

TEST_F(PlaneSetsTest, TheMenuAndTheEditorShowTheSetsHelpTopic) {
  EANetForm->PlaneSetsHelpAction->trigger();
  ASSERT_EQ(help.size(), 1u);
  EXPECT_EQ(help[0].context, kPlaneSetsHelpContext);
  EXPECT_FALSE(help[0].popup);
  Open("norte.csv");
  editor_ = [](TPlaneSetsDlg& d) { d.Buttons->button(QDialogButtonBox::Help)->click(); };
  EANetForm->PlaneSetsAction->trigger();
  ASSERT_EQ(help.size(), 2u);
  EXPECT_EQ(help[1].context, kPlaneSetsHelpContext);
}

TEST(PlanesDrawPreferences, UnreadableValuesGiveTheDefault) {
  const struct {
    const char* drawing;
    const char* density;
    bool read;
  } cases[] = {{"circles", "exp-kamb filled", true}, {"both", "none", true},   {"", "none", false},
               {"rings", "none", false},             {"poles", "kamb hot", false}, {"poles", "fisher", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.drawing) + "/" + c.density);
    QSettings settings;
    settings.setValue(QLatin1String(kPlaneDrawingKey), QString::fromLatin1(c.drawing));
    settings.setValue(QLatin1String(kDensityKey), QString::fromLatin1(c.density));
    EXPECT_EQ(SavedPlanesDrawChoice().has_value(), c.read);
  }
  ResetPreferences();
}

}  // namespace
}  // namespace faldoran::test
