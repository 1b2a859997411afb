// Shaded nets in the program: the net window's "Sombrear por",
// "Proyección" and "Hemisferio" submenus, the colour bar, the exact
// read-out in the colour modes, the way back to the grey net and the
// figure export through the file dialog.

#include <QXmlStreamReader>
#include <cmath>
#include <QRegularExpression>

#include "FileCommandFixture.h"
#include "NetReadout.h"
#include "GeographicView.h"
#include "help/HelpTopics.h"
#include "ShadedNet.h"
#include "NetSceneDrawing.h"
#include "StressLabels.h"
#include "Sweep.h"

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

// "Sombrear por -> Nada": a plain stereonet, the bare grid with north and
// no sweep marks, stress labels or colour bar; "Margen" brings the grey
// net back bit for bit.
TEST_F(ShadedNetFormTest, NothingShadesAPlainNetAndMarginRestoresTheGreyNet) {
  const QImage grey = NetPicture();
  EANetForm->NoShadeAction->trigger();
  EXPECT_TRUE(EANetForm->NoShadeAction->isChecked());
  EXPECT_TRUE(EANetForm->ShadeChoice().plain);
  EXPECT_TRUE(EANetForm->ColourBar->isHidden());
  EXPECT_EQ(EANetForm->NoShadeAction->text(), "Nada");
  TMathImage bare(Net().Width(), Net().Height());
  TProjectionNet grid(EqualArea, PolarGrid, true, bare);
  grid.DrawNet(bare);
  NetScene plain;
  plain.parameters = MainForm->SweptState;
  plain.plain = true;
  DrawSceneLabels(plain, ResolveSceneFrame(plain), bare, StressLabelFont());
  EXPECT_EQ(NetPicture(), bare.Picture());
  EANetForm->ShadeActions[0]->trigger();
  EXPECT_FALSE(EANetForm->ShadeChoice().plain);
  EXPECT_EQ(NetPicture(), grey);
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

// The type chosen in the dialog decides: "Figura PDF" with a name typed
// without extension writes a PDF under that name with ".pdf"; "Figura PNG"
// with another extension gets ".png" added.
TEST_F(ShadedNetFormTest, ExportFigureTakesTheTypeChosenInTheDialog) {
  EANetForm->ShadeActions[2]->trigger();
  TFileDialogAnswer chosen;
  const FileAnswerPresenter before =
      SetFileAnswerPresenter([&](const TFileDialogSettings&, const QImage*) -> std::optional<TFileDialogAnswer> {
        return chosen;
      });
  chosen = {Path("figura"), 1};
  EANetForm->ExportFigureAction->trigger();
  EXPECT_TRUE(ReadBytes(Path("figura.pdf")).startsWith("%PDF-"));
  chosen = {Path("figura.v2"), 2};
  EANetForm->ExportFigureAction->trigger();
  EXPECT_FALSE(QImage(Path("figura.v2.png"), "PNG").isNull());
  SetFileAnswerPresenter(before);
  EXPECT_EQ(Names(), (QStringList{"figura.pdf", "figura.v2.png"}));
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

// A sweep that succeeds while the shaded net drawn from it fails: the
// gauge tells that sweep's counts, not the previous one's.
TEST_F(ShadedNetFormTest, WhenTheShadedNetFailsTheGaugeShowsTheSweepsOwnCounts) {
  EANetForm->ShadeActions[1]->trigger();  // Ts: drawn apart from the sweep
  State().PPF2 = 1;  // a first sweep with a high gauge
  State().Friction2 = 0;
  ParameterDlg->ComputeNow();
  ASSERT_TRUE(boxes.empty());
  const int before = EANetForm->Gauge1->Progress();
  State().Friction2 = 0.6L;
  State().PPF2 = 0.4L;
  State().VerticalAxis = {0, 0, 0};  // no principal stress is vertical: no stress to shade by
  ParameterDlg->ComputeNow();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("ningún esfuerzo principal es vertical"))) << boxes[0].text.toStdString();
  const SweepCounts& counts = MainForm->SweptCounts;
  const int gauge = GaugePercent(counts.reactivated, counts.sampled);
  ASSERT_NE(gauge, before);
  EXPECT_TRUE(EANetForm->Gauge1->HasValue());
  EXPECT_EQ(EANetForm->Gauge1->Progress(), gauge);
}

// On a shaded net, every projection and hemisphere: the tooltip's exact
// read-out names the orientation the status bar reads at the same place.
TEST_F(ShadedNetFormTest, TooltipAndStatusBarReadTheSameOrientationInEveryView) {
  struct Case {
    QAction* shade;
    QAction* projection;
    QAction* hemisphere;
  };
  const std::vector<Case> cases = {
      {EANetForm->ShadeActions[0], EANetForm->EqualAngleAction, EANetForm->LowerHemisphereAction},
      {EANetForm->ShadeActions[0], EANetForm->EqualAreaAction, EANetForm->UpperHemisphereAction},
      {EANetForm->ShadeActions[0], EANetForm->EqualAngleAction, EANetForm->UpperHemisphereAction},
      {EANetForm->ShadeActions[1], EANetForm->EqualAreaAction, EANetForm->LowerHemisphereAction},
      {EANetForm->ShadeActions[1], EANetForm->EqualAngleAction, EANetForm->UpperHemisphereAction},
  };
  TMathImage& net = EANetForm->Surface();
  for (const Case& c : cases) {
    c.shade->trigger();
    c.projection->trigger();
    c.hemisphere->trigger();
    SCOPED_TRACE((c.shade->text() + QLatin1Char(' ') + c.projection->text() + QLatin1Char(' ') + c.hemisphere->text()).toStdString());
    ASSERT_FALSE(EANetForm->ShadeChoice().IsSweepDrawing());
    for (const auto& [wx, wy] : {std::pair{0.3, 0.2}, std::pair{-0.5, 0.1}, std::pair{0.05, -0.7}, std::pair{-0.6, -0.6}}) {
      const int col = net.WorldToPixelX(wx), row = net.WorldToPixelY(wy);
      EANetForm->MathImage1MouseMove({}, col, row);
      const QString status = EANetForm->StatusBar1->PanelText(1);
      const QString tip = EANetForm->ExactText(net.PixelToWorldX(col), net.PixelToWorldY(row));
      ASSERT_FALSE(status.isEmpty());
      EXPECT_TRUE(tip.startsWith(QStringLiteral("Plano ") + status + QLatin1Char('\n')))
          << wx << " " << wy << ": status bar " << status.toStdString() << ", tooltip " << tip.toStdString();
    }
  }
  // The grey net turned north up: both read the turned net's orientation,
  // and the tooltip's values are those of the orientation shown there.
  EANetForm->ShadeActions[0]->trigger();
  EANetForm->EqualAreaAction->trigger();
  EANetForm->LowerHemisphereAction->trigger();
  ASSERT_TRUE(EANetForm->ShadeChoice().IsSweepDrawing());
  MainForm->SetShmaxAzimuth(90);
  EANetForm->GeographicAction->setChecked(true);
  const QRegularExpression attitude(QStringLiteral("(\\d+)/(\\d+)"));
  const AnalysisParameters swept = MainForm->SweptState;
  const StressState stress = StressAtRockFailure(swept);
  const PlaneClassifier classifier(stress, PlaneStrengthOf(swept));
  NetView turned;
  turned.turn = GeographicTurn(RegimeOfVerticalAxis(swept.VerticalAxis), 90);
  ASSERT_NE(turned.turn, 0);
  for (const auto& [wx, wy] : {std::pair{0.3, 0.2}, std::pair{-0.5, 0.1}, std::pair{0.05, -0.7}}) {
    const int col = net.WorldToPixelX(wx), row = net.WorldToPixelY(wy);
    EANetForm->MathImage1MouseMove({}, col, row);
    const double x = net.PixelToWorldX(col), y = net.PixelToWorldY(row);
    const QRegularExpressionMatch status = attitude.match(EANetForm->StatusBar1->PanelText(1));
    const QString tip = EANetForm->ExactText(x, y);
    const QRegularExpressionMatch read = attitude.match(tip);
    ASSERT_TRUE(status.hasMatch() && read.hasMatch()) << tip.toStdString();
    EXPECT_EQ(status.captured(1).toInt() % 360, read.captured(1).toInt() % 360) << wx << " " << wy;
    EXPECT_NEAR(status.captured(2).toInt(), read.captured(2).toInt(), 1) << wx << " " << wy;
    const auto want = ReadViewPosition(classifier, stress, RegimeOfVerticalAxis(swept.VerticalAxis), turned, x, y, 1);
    ASSERT_TRUE(want);
    EXPECT_TRUE(tip.contains(QStringLiteral("σn': %1 MPa").arg(QString::number(want->values.sigmaN, 'f', 2)))) << tip.toStdString();
  }
  EXPECT_TRUE(boxes.empty());
}

}  // namespace
}  // namespace faldoran::test
