// Shaded nets in the program: the net window's "Sombrear por",
// "Proyección" and "Hemisferio" submenus, the colour bar, the exact
// read-out in the colour modes, the way back to the grey net and the
// figure export through the file dialog.

#include <QXmlStreamReader>
#include <cmath>

#include "FileCommandFixture.h"
#include "HelpTopics.h"
#include "ShadedNet.h"

namespace faldoran::test {
namespace {

class ShadedNetFormTest : public FileCommandTest {
 protected:
  static TMathImage& Net() { return EANetForm->Surface(); }
  static QImage NetPicture() { return Net().Picture().copy(); }
  static QString ReadoutAt(int col, int row) {
    EANetForm->MathImage1MouseMove({}, col, row);
    return EANetForm->StatusBar1->PanelText(2);
  }
};

TEST_F(ShadedNetFormTest, MenusOfferEveryQuantityProjectionAndHemisphereWithTheDefaultChecked) {
  QStringList shade;
  for (QAction* a : EANetForm->ShadeActions) shade << a->text();
  EXPECT_EQ(shade, (QStringList{"Margen", "Tendencia de deslizamiento", "Tendencia de deslizamiento normalizada",
                                "Tendencia de dilatación", "ΔPf"}));
  EXPECT_EQ(EANetForm->ShadeMenu->title(), "Sombrear por");
  EXPECT_EQ(EANetForm->ProjectionMenu->title(), "Proyección");
  EXPECT_EQ(EANetForm->HemisphereMenu->title(), "Hemisferio");
  EXPECT_EQ(EANetForm->ExportFigureAction->text(), "Exportar figura…");
  EXPECT_TRUE(EANetForm->ShadeActions[0]->isChecked());
  EXPECT_TRUE(EANetForm->EqualAreaAction->isChecked());
  EXPECT_TRUE(EANetForm->LowerHemisphereAction->isChecked());
  EXPECT_TRUE(EANetForm->ColourBar->isHidden());
}

TEST_F(ShadedNetFormTest, ColourModeRedrawsShowsTheBarAndReadsTheExactValueThenMarginRestoresTheGreyNet) {
  const QImage grey = NetPicture();
  const TMathImage& s = Net();
  const int col = s.WorldToPixelX(0.31), row = s.WorldToPixelY(-0.47);
  const QString greyReadout = ReadoutAt(col, row);
  EXPECT_TRUE(greyReadout.startsWith("%Dmax")) << greyReadout.toStdString();

  struct Case {
    int action;
    ShadeQuantity quantity;
    const char* symbol;
  };
  for (const Case& c : {Case{1, ShadeQuantity::Slip, "Ts: "}, Case{3, ShadeQuantity::Dilation, "Td: "},
                        Case{4, ShadeQuantity::Dpf, "ΔPf: "}}) {
    EANetForm->ShadeActions[c.action]->trigger();
    EXPECT_EQ(EANetForm->ShadeChoice().quantity, c.quantity);
    EXPECT_NE(NetPicture(), grey) << c.symbol;
    EXPECT_TRUE(EANetForm->ColourBar->isVisible());
    EXPECT_TRUE(EANetForm->ColourBar->Title().startsWith(QString::fromUtf8(ShadeQuantityName(c.quantity))));
    // The value computed for the orientation under the cursor, not decoded from its colour.
    const NetShading shading(MainForm->SweptState, c.quantity);
    const auto line = ViewLine(NetView{}, s.PixelToWorldX(col), s.PixelToWorldY(row));
    ASSERT_TRUE(line);
    QString expected = QString::fromUtf8(c.symbol) + ShadeValueText(c.quantity, shading.ValueAt(line->trend, line->plunge));
    if (c.quantity == ShadeQuantity::Dpf) expected += " MPa";
    EXPECT_EQ(ReadoutAt(col, row), expected);
    EXPECT_EQ(EANetForm->StatusBar1->PanelText(0), "Azimut/Inclinación:");
  }
  // A new "Calcular" keeps the mode: the net is shaded again, not grey.
  EANetForm->ShadeActions[1]->trigger();
  const QImage slip = NetPicture();
  MainForm->FaultPlanes(*MainForm->Net, Net(), kCoarseStep, 0);
  EXPECT_EQ(NetPicture(), slip);

  EANetForm->ShadeActions[0]->trigger();
  EXPECT_EQ(NetPicture(), grey);  // bit for bit
  EXPECT_TRUE(EANetForm->ColourBar->isHidden());
  EXPECT_EQ(ReadoutAt(col, row), greyReadout);
}

TEST_F(ShadedNetFormTest, ProjectionAndHemisphereMoveTheReadoutsAttitude) {
  const QImage grey = NetPicture();
  const TMathImage& s = Net();
  // The pole of plunge 30 due north on the equal-angle upper net lies south.
  const double r = std::tan(M_PI / 6);
  EANetForm->EqualAngleAction->trigger();
  EANetForm->UpperHemisphereAction->trigger();
  EXPECT_EQ(EANetForm->ShadeChoice().view.projection, Stereographic);
  EXPECT_EQ(EANetForm->ShadeChoice().view.hemisphere, Hemisphere::Upper);
  EXPECT_NE(NetPicture(), grey);
  EXPECT_TRUE(EANetForm->ColourBar->isHidden());  // still the margin's greys
  EANetForm->MathImage1MouseMove({}, s.WorldToPixelX(0), s.WorldToPixelY(-r));
  EXPECT_EQ(EANetForm->StatusBar1->PanelText(1), "180/60");  // dip direction of the plane, its dip
  EXPECT_TRUE(EANetForm->StatusBar1->PanelText(2).startsWith("%Dmax"));
  EANetForm->EqualAreaAction->trigger();
  EANetForm->LowerHemisphereAction->trigger();
  EXPECT_EQ(NetPicture(), grey);
}

TEST_F(ShadedNetFormTest, ExportFigureWritesTheChosenFormatThroughTheFileDialog) {
  EANetForm->ShadeActions[2]->trigger();
  answer = Path("figura.svg");
  EANetForm->ExportFigureAction->trigger();
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].settings.defaultExt, "svg");
  EXPECT_TRUE(dialogs[0].settings.overwritePrompt);
  const QByteArray svg = ReadBytes(Path("figura.svg"));
  QXmlStreamReader xml(svg);
  int images = 0;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == QLatin1String("image")) ++images;
  }
  EXPECT_FALSE(xml.hasError());
  EXPECT_EQ(images, 1);
  EXPECT_TRUE(svg.contains("Tendencia de deslizamiento normalizada"));

  answer = Path("figura.pdf");
  EANetForm->ExportFigureAction->trigger();
  EXPECT_TRUE(ReadBytes(Path("figura.pdf")).startsWith("%PDF-"));

  // Another extension is refused with a message, and nothing is written.
  answer = Path("figura.bmp");
  boxes.clear();
  EANetForm->ExportFigureAction->trigger();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(boxes[0].text.contains(".svg, .pdf o .png")) << boxes[0].text.toStdString();
  EXPECT_FALSE(Names().contains("figura.bmp"));
}

TEST_F(ShadedNetFormTest, HelpTopicExplainsQuantitiesConventionsMapsAndProjections) {
  const QString html = HelpTopicHtml(kFiguresHelpContext);
  for (const char* text : {"Tendencia de deslizamiento", "ΔPf", "compresión positiva", "MPa", "viridis",
                           "rojo–blanco–azul", "Igual área", "Igual ángulo", "superior"})
    EXPECT_TRUE(html.contains(QString::fromUtf8(text))) << text;
  EANetForm->FiguresHelpAction->trigger();
  ASSERT_FALSE(help.empty());
  EXPECT_EQ(help.back().context, kFiguresHelpContext);
}

}  // namespace
}  // namespace faldoran::test
