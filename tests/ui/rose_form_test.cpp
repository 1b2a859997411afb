// The rose diagram window: opened from the planes table window, following
// the planes loaded, its azimuths and petal widths, and its PNG and SVG
// exports through the file dialogs.
#include <QFileInfo>
#include <QImage>

#include "FaldoranApplication.h"
#include "FileCommandFixture.h"
#include "help/HelpTopics.h"
#include "import/PlanesTableForm.h"
#include "RoseDrawing.h"
#include "mohr/RoseForm.h"

namespace faldoran::test {
namespace {

class RoseFormTest : public FileCommandTest {
 protected:
  /// Loads `text` as the planes file `name` (its header tells the columns).
  void LoadPlanes(const QString& name, const QByteArray& text) {
    WriteBytes(Path(name), text);
    EANetForm->OpenPlanesFile(Path(name), false);
  }
};

// Dip directions 10, 12, 15 and 100: strikes 280, 282, 285 and 10.
const char* const kFourPlanes = "dip_direction,dip,site\n10,30,A\n12,40,A\n15,50,B\n100,60,B\n";


TEST_F(RoseFormTest, OpensFromTheTableAndFollowsThePlanesAzimuthsAndWidths) {
  // Without planes: no rose, nothing to export.
  PlanesTableForm->show();
  EXPECT_EQ(PlanesTableForm->RoseButton->text(), QString::fromUtf8("Diagrama de rosas…"));
  Click(PlanesTableForm->RoseButton);
  ASSERT_TRUE(RoseForm->isVisible());
  EXPECT_EQ(RoseForm->windowTitle(), "Diagrama de rosas");
  EXPECT_FALSE(RoseForm->Rose());
  EXPECT_FALSE(RoseForm->PngButton->isEnabled());
  EXPECT_FALSE(RoseForm->SvgButton->isEnabled());

  LoadPlanes("cuatro.csv", kFourPlanes);
  ASSERT_TRUE(boxes.empty()) << boxes[0].text.toStdString();
  ASSERT_TRUE(RoseForm->Rose());
  const struct {
    int azimuthItem;
    double width;
    RoseAzimuth azimuth;
    std::vector<int> filledBins;  // bins with a count, from north
  } cases[] = {
      // Strikes by default, 10° petals: 10 and 280..285, mirrored.
      {0, 10, RoseAzimuth::Strike, {1, 10, 19, 28}},
      {0, 30, RoseAzimuth::Strike, {0, 3, 6, 9}},
      {1, 30, RoseAzimuth::DipDirection, {0, 3}},
      {1, 5, RoseAzimuth::DipDirection, {2, 3, 20}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    RoseForm->AzimuthCombo->setCurrentIndex(c.azimuthItem);
    RoseForm->WidthCombo->setCurrentIndex(RoseForm->WidthCombo->findData(c.width));
    ASSERT_TRUE(RoseForm->Rose());
    const RoseDiagram& rose = *RoseForm->Rose();
    EXPECT_EQ(rose.azimuth, c.azimuth);
    EXPECT_EQ(rose.binWidth, c.width);
    EXPECT_EQ(rose.count, 4u);
    std::vector<int> filled;
    for (std::size_t b = 0; b < rose.counts.size(); ++b)
      if (rose.counts[b] > 0) filled.push_back(static_cast<int>(b));
    EXPECT_EQ(filled, c.filledBins);
    EXPECT_TRUE(RoseForm->PngButton->isEnabled());
  }
  // Removing the planes empties the window.
  MainForm->ClearPlanes();
  EXPECT_FALSE(RoseForm->Rose());
  EXPECT_FALSE(RoseForm->SvgButton->isEnabled());
}

TEST_F(RoseFormTest, ExportsThePictureShownAsPngAndSvg) {
  LoadPlanes("cuatro.csv", kFourPlanes);
  ASSERT_TRUE(RoseForm->Rose());
  answer = Path("rosa");  // typed without the extension
  Click(RoseForm->PngButton);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].settings.kind, FileDialogKind::Save);
  EXPECT_TRUE(dialogs[0].settings.overwritePrompt);
  EXPECT_EQ(dialogs[0].settings.folderKey, "RoseExport");
  QImage png;
  ASSERT_TRUE(png.load(Path("rosa.png"), "PNG"));
  EXPECT_EQ(png.size(), RoseExportSize());

  answer = Path("rosa.svg");
  Click(RoseForm->SvgButton);
  EXPECT_EQ(ReadBytes(Path("rosa.svg")), RoseSvgBytes(*RoseForm->Rose(), RoseExportSize()));
  EXPECT_TRUE(boxes.empty());

  // Cancelled: nothing written.
  answer.reset();
  Click(RoseForm->SvgButton);
  EXPECT_EQ(Names(), (QStringList{"cuatro.csv", "rosa.png", "rosa.svg"}));

  // A folder that does not exist: the error box, no file.
  answer = Path("falta/rosa.png");
  Click(RoseForm->PngButton);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].kind, BoxKind::Error);
  EXPECT_TRUE(boxes[0].text.startsWith("No se puede guardar " + Path("falta/rosa.png") + ": "))
      << boxes[0].text.toStdString();
  EXPECT_FALSE(QFileInfo::exists(Path("falta")));

  // Without planes an export asked from code is refused with the reason.
  MainForm->ClearPlanes();
  EXPECT_THROW(RoseForm->ExportPng(Path("vacia.png")), std::runtime_error);
  EXPECT_FALSE(QFileInfo::exists(Path("vacia.png")));
}

TEST_F(RoseFormTest, TextsFollowTheLanguage) {
  TFaldoranApplication::SetLanguage(Language::English);
  EXPECT_EQ(RoseForm->windowTitle(), "Rose diagram");
  EXPECT_EQ(RoseForm->AzimuthCombo->itemText(1), "Dip directions");
  EXPECT_EQ(PlanesTableForm->RoseButton->text(), QString::fromUtf8("Rose diagram…"));
  EXPECT_EQ(RoseTitle(RoseDiagramOf({10}, RoseAzimuth::Strike, 10)),
            "Right-hand-rule strikes, axial");
  // The planes' help tells the rose's and the statistics' conventions.
  const QString english = HelpTopicHtml(kPlanesHelpContext);
  for (const char* part : {"<h3>Rose diagram</h3>", "<h3>Pole statistics</h3>", "north-east-down", "equal-area"})
    EXPECT_TRUE(english.contains(QString::fromUtf8(part))) << part;
  TFaldoranApplication::SetLanguage(Language::Spanish);
  EXPECT_EQ(RoseForm->windowTitle(), "Diagrama de rosas");
  const QString spanish = HelpTopicHtml(kPlanesHelpContext);
  for (const char* part : {"<h3>Diagrama de rosas</h3>", "<h3>Estadísticas de los polos</h3>", "norte-este-abajo",
                           "igual área", "regla de la mano derecha"})
    EXPECT_TRUE(spanish.contains(QString::fromUtf8(part))) << part;
}

}  // namespace
}  // namespace faldoran::test
