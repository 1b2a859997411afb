// The Mohr diagram's window: opened from the net's menu and by Ctrl+M,
// redrawn after every sweep; hovering over the net highlights the
// orientation's point and hovering over the diagram marks the orientations
// on the net (on screen only); measured planes selected in any of the
// diagram, the net and the table are selected in the other two; the exact
// tooltip over the net; the export to SVG and PNG.

#include <QHelpEvent>
#include <QToolTip>
#include <QXmlStreamReader>
#include <cmath>

#include "FaldoranApplication.h"
#include "FileCommandFixture.h"
#include "mohr/MohrForm.h"
#include "NetReadout.h"
#include "import/PlanesTableForm.h"
#include "net/StatusBar.h"
#include "Sweep.h"

namespace faldoran::test {
namespace {

class MohrFormTest : public FileCommandTest {
 protected:
  static TMathImage& Net() { return EANetForm->Surface(); }
  static void OpenMohr() {
    EANetForm->MohrAction->trigger();
    ASSERT_TRUE(MohrForm->isVisible());
  }
  void Load(const QByteArray& text) {
    WriteBytes(Path("planes.csv"), text);
    answer = Path("planes.csv");
    EANetForm->OpenPlanesAction->trigger();
    answer.reset();
  }
  // The net pixel of the net position (x, y).
  static QPoint NetPixel(double x, double y) { return {Net().WorldToPixelX(x), Net().WorldToPixelY(y)}; }
};

TEST_F(MohrFormTest, OpensFromTheMenuAndShortcutAndRedrawsAfterEachSweep) {
  EXPECT_FALSE(MohrForm->isVisible());
  EXPECT_EQ(EANetForm->MohrAction->text(), "Diagrama de Mohr…");
  EXPECT_EQ(EANetForm->MohrAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
  EXPECT_TRUE(EANetForm->NetMenu->actions().contains(EANetForm->MohrExportAction));
  EANetForm->activateWindow();
  QApplication::setActiveWindow(EANetForm);
  ASSERT_TRUE(QTest::qWaitForWindowActive(EANetForm));
  QTest::keyClick(EANetForm, Qt::Key_M, Qt::ControlModifier);
  ASSERT_TRUE(MohrForm->isVisible());
  EXPECT_EQ(MohrForm->windowTitle(), "Diagrama de Mohr");

  // The first sweep (coarse, defaults) is drawn: every sampled orientation.
  AnalysisState coarse = State();
  const auto& scene = MohrForm->View->Scene();
  ASSERT_TRUE(scene.sweep);
  EXPECT_EQ(scene.sweep->samples.size(), SampleMohrPoints(coarse, kCoarseStep).samples.size());

  // Fine sampling recomputes at once; the diagram follows, same size and place.
  MohrForm->resize(700, 450);
  MohrForm->move(40, 50);
  const QRect geometry = MohrForm->geometry();
  ParameterDlg->CheckBox1->click();
  AnalysisState fine = State();
  ASSERT_TRUE(MohrForm->View->Scene().sweep);
  EXPECT_EQ(MohrForm->View->Scene().sweep->samples.size(), SampleMohrPoints(fine, kFineStep).samples.size());
  EXPECT_GT(MohrForm->View->Scene().sweep->samples.size(), 60000u);
  EXPECT_EQ(MohrForm->geometry(), geometry);

  // Another regime: another stress, drawn after "Calcular".
  const double before = MohrForm->View->Scene().stress.effective[0];
  ParameterDlg->RadioGroup1->SetItemIndex(2);
  QTest::mouseClick(ParameterDlg->btnIterateButton, Qt::LeftButton);
  EXPECT_NE(MohrForm->View->Scene().stress.effective[0], before);
  EXPECT_EQ(MohrForm->Readout().NetRegime(), Regime::Inverso);
  // A redraw paints without trouble at the new size.
  MohrForm->View->grab();
}

TEST_F(MohrFormTest, HoverOnTheNetHighlightsThePointAndTheTooltipReadsExactly) {
  OpenMohr();
  const AnalysisParameters swept = MainForm->SweptState;
  const StressState stress = StressAtRockFailure(swept);
  const PlaneClassifier classifier(stress, PlaneStrengthOf(swept));
  struct Row {
    double x, y;
  };
  for (const Row r : {Row{0.3, 0.2}, Row{-0.5, 0.1}, Row{0.05, -0.7}, Row{0, 0}}) {
    const QPoint px = NetPixel(r.x, r.y);
    EANetForm->MathImage1MouseMove({}, px.x(), px.y());
    const double x = Net().PixelToWorldX(px.x()), y = Net().PixelToWorldY(px.y());
    const auto want = ReadNetPosition(classifier, stress, Regime::Normal, x, y, 1);
    ASSERT_TRUE(want);
    const std::optional<MohrPoint> got = MohrForm->HighlightedPoint();
    ASSERT_TRUE(got) << r.x << " " << r.y;
    EXPECT_DOUBLE_EQ(got->sigmaN, want->values.sigmaN);
    EXPECT_DOUBLE_EQ(got->tau, want->values.tau);
    // The tooltip's exact values; the status bar keeps its grey read-out.
    const QString tip = EANetForm->ExactText(x, y);
    EXPECT_TRUE(tip.contains(QStringLiteral("σn': %1 MPa").arg(QString::number(want->values.sigmaN, 'f', 2)))) << tip.toStdString();
    EXPECT_TRUE(tip.contains("ΔPf: ")) << tip.toStdString();
    // Held still: the tooltip event shows it.
    QHelpEvent still(QEvent::ToolTip, px, EANetForm->MathImage1->mapToGlobal(px));
    QApplication::sendEvent(EANetForm->MathImage1, &still);
    EXPECT_EQ(QToolTip::text(), tip);
    EXPECT_TRUE(EANetForm->StatusBar1->PanelText(2).startsWith("%Dmax")) << EANetForm->StatusBar1->PanelText(2).toStdString();
  }
  // Off the net: no highlight, no tooltip.
  EANetForm->MathImage1MouseMove({}, 1, 1);
  EXPECT_FALSE(MohrForm->HighlightedPoint());
  EXPECT_TRUE(EANetForm->ExactText(0.9, 0.9).isEmpty());
}

TEST_F(MohrFormTest, HoverOnTheDiagramMarksTheOrientationsOnTheNetOnScreenOnly) {
  OpenMohr();
  MohrForm->resize(700, 450);
  MohrForm->move(800, 0);  // clear of the net window, so that the cursor is over the diagram
  QApplication::processEvents();
  const QImage netBefore = Net().Picture();
  const MohrStress& m = MohrForm->View->Scene().stress;
  const MohrChartLayout layout = MohrForm->View->Layout();
  // A point between the circles: the orientation with cosines 0.6, 0.48, 0.64.
  const MohrPoint target = MohrPointOfCosines(StressAtRockFailure(MainForm->SweptState), {0.6L, 0.48L, 0.64L});
  const QPointF pixel = layout.ToPixel(target.sigmaN, target.tau);
  QTest::mouseMove(MohrForm->View, pixel.toPoint());
  if (MohrForm->StatusLine->text().isEmpty()) MohrForm->ViewMouseMove(QPointF(pixel.toPoint()));  // platforms without move events
  const auto& marked = EANetForm->HighlightedOrientations();
  ASSERT_EQ(marked.size(), 4u) << MohrForm->StatusLine->text().toStdString() << " " << MohrForm->HighlightedPoint().has_value();
  EXPECT_EQ(EANetForm->MathImage1->Markers().size(), 4u);
  const double tolerance = 1 / layout.scale.pixelsPerMPa;  // a pixel
  const StressState stress = StressAtRockFailure(MainForm->SweptState);
  const PlaneClassifier classifier(stress, PlaneStrengthOf(MainForm->SweptState));
  for (const auto& p : marked) {
    const auto r = ReadNetPosition(classifier, stress, Regime::Normal, p[0], p[1], 1);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->values.sigmaN, target.sigmaN, tolerance);
    EXPECT_NEAR(r->values.tau, target.tau, tolerance);
  }
  // The exact read-out of the orientation (each item kept whole where the line wraps).
  const QString status = MohrForm->StatusLine->text().replace(QChar(0x00A0), QLatin1Char(' '));
  const auto hovered = MohrForm->Readout().AtMohr(MohrForm->View->Layout().ToData(QPointF(pixel.toPoint())));
  ASSERT_TRUE(hovered);
  EXPECT_EQ(status, TExactReadout::Text(*hovered));
  EXPECT_TRUE(status.startsWith("Plano ")) << status.toStdString();
  EXPECT_TRUE(status.contains("Margen: ")) << status.toStdString();
  EXPECT_EQ(Net().Picture(), netBefore) << "the marks are never drawn into the net's bitmap";

  // Outside the largest circle: nothing marked.
  const QPointF outside = layout.ToPixel(m.circles[0].centre, m.circles[0].radius * 1.1);
  MohrForm->ViewMouseMove(outside);
  EXPECT_TRUE(EANetForm->HighlightedOrientations().empty());
  EXPECT_TRUE(MohrForm->StatusLine->text().contains("ninguna orientación"));
}

TEST_F(MohrFormTest, MeasuredPlanesSelectedInOneWindowAreSelectedInTheOthers) {
  Load("dip_direction,dip\n90,60\n0,10\n");
  OpenMohr();
  EANetForm->TableAction->trigger();
  MohrForm->resize(700, 450);
  QApplication::processEvents();
  const auto& scene = MohrForm->View->Scene();
  ASSERT_EQ(scene.planes.size(), 2u);
  const std::vector<PlaneValues>& values = MainForm->MeasuredPlanes.Values();
  EXPECT_DOUBLE_EQ(scene.planes[1].sigmaN, values[1].sigmaN);
  EXPECT_DOUBLE_EQ(scene.planes[1].tau, values[1].tau);

  // A click on plane 1's point in the diagram.
  const QPointF p1 = MohrForm->View->Layout().ToPixel(values[1].sigmaN, values[1].tau);
  QTest::mouseClick(MohrForm->View, Qt::LeftButton, {}, p1.toPoint());
  EXPECT_EQ(MohrForm->SelectedPlane(), 1);
  EXPECT_EQ(PlanesTableForm->SelectedPlane(), 1);
  EXPECT_FALSE(EANetForm->MathImage1->Highlight().isEmpty());

  // The table's row of plane 0.
  const int row0 = PlanesTableForm->Proxy->mapFromSource(PlanesTableForm->Model->index(0, 0)).row();
  PlanesTableForm->Table->selectRow(row0);
  EXPECT_EQ(MohrForm->SelectedPlane(), 0);

  // A click on plane 1's symbol on the net (pole 180/80).
  const double r80 = std::sqrt(2.0) * std::sin(10 * M_PI / 360);
  QTest::mouseClick(EANetForm->MathImage1, Qt::LeftButton, {}, NetPixel(0, -r80));
  EXPECT_EQ(MohrForm->SelectedPlane(), 1);
  EXPECT_EQ(PlanesTableForm->SelectedPlane(), 1);

  // Removing the planes empties the diagram's planes.
  EANetForm->ClearPlanesAction->trigger();
  EXPECT_TRUE(MohrForm->View->Scene().planes.empty());
  EXPECT_EQ(MohrForm->SelectedPlane(), -1);
}

TEST_F(MohrFormTest, ExportsSvgAndPngAndRefusesOtherNamesWithoutWriting) {
  Load("dip_direction,dip\n90,60\n");
  // From the net's menu, without opening the window first.
  answer = Path("mohr.svg");
  EANetForm->MohrExportAction->trigger();
  ASSERT_EQ(dialogs.back().settings.kind, FileDialogKind::Save);
  EXPECT_TRUE(dialogs.back().settings.overwritePrompt);
  const QByteArray svg = ReadBytes(Path("mohr.svg"));
  QXmlStreamReader xml(svg);
  int ellipses = 0, texts = 0;
  bool parameters = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && (xml.name() == QLatin1String("ellipse") || xml.name() == QLatin1String("circle"))) ++ellipses;
    if (xml.isStartElement() && xml.name() == QLatin1String("text")) ++texts;
    if (xml.isCharacters() && xml.text().toString().contains(QStringLiteral("Régimen: Normal"))) parameters = true;
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_GE(ellipses, 4);  // the circles and the plane
  EXPECT_GT(texts, 10);
  EXPECT_TRUE(parameters);

  // From the diagram's own menu, to PNG.
  OpenMohr();
  answer = Path("mohr.PNG");
  MohrForm->ExportAction->trigger();
  const QImage png(Path("mohr.PNG"), "PNG");
  ASSERT_FALSE(png.isNull());
  EXPECT_EQ(png.size(), TMohrForm::ExportSize());

  // Another extension: a clear error and nothing written or replaced.
  WriteBytes(Path("keep.bmp"), "contenido anterior");
  boxes.clear();
  answer = Path("keep.bmp");
  MohrForm->ExportAction->trigger();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(boxes[0].text.contains(".png o .svg")) << boxes[0].text.toStdString();
  EXPECT_EQ(ReadBytes(Path("keep.bmp")), QByteArray("contenido anterior"));
  // A folder that does not exist: an error, nothing written.
  boxes.clear();
  answer = Path("no_existe/mohr.svg");
  MohrForm->ExportAction->trigger();
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_EQ(Names(), (QStringList{"keep.bmp", "mohr.PNG", "mohr.svg", "planes.csv"}));
}

// "Gráfico SVG" chosen with a name typed without extension writes an SVG
// named ".svg" (not a PNG under the default extension).
TEST_F(MohrFormTest, ExportTakesTheTypeChosenInTheDialog) {
  Load("dip_direction,dip\n90,60\n");
  const FileAnswerPresenter before =
      SetFileAnswerPresenter([&](const TFileDialogSettings& s, const QImage*) -> std::optional<TFileDialogAnswer> {
        EXPECT_TRUE(s.typeDecides);
        return TFileDialogAnswer{Path("diagrama"), 1};
      });
  EANetForm->MohrExportAction->trigger();
  SetFileAnswerPresenter(before);
  const QByteArray svg = ReadBytes(Path("diagrama.svg"));
  QXmlStreamReader xml(svg);
  while (!xml.atEnd()) xml.readNext();
  EXPECT_FALSE(xml.hasError()) << svg.left(40).toStdString();
  EXPECT_TRUE(svg.contains("<svg"));
  EXPECT_FALSE(Names().contains("diagrama.png"));
}

// Parameters whose stresses the net's extended arithmetic holds but the
// diagram's doubles do not: an empty diagram with the reason in the status
// line, in the program's language; no internal message, no box; the export
// refused with the same reason; the diagram back with parameters in range.
TEST_F(MohrFormTest, ParametersBeyondTheDiagramsRangeGiveAnEmptyDiagramAndTheReason) {
  OpenMohr();
  State().PPF2 = 1e4000L;  // the planes' pore pressure beyond double's range
  ParameterDlg->ComputeNow();
  ASSERT_TRUE(boxes.empty()) << boxes[0].text.toStdString();
  ASSERT_TRUE(InComputedState());
  const QString reason = QStringLiteral("los parámetros no dan esfuerzos finitos");
  EXPECT_EQ(MohrForm->Note(), reason);
  EXPECT_EQ(MohrForm->StatusLine->text(), reason);
  EXPECT_FALSE(MohrForm->View->Scene().sweep);
  MohrForm->View->grab();  // paints the empty chart
  MohrForm->ViewMouseMove(QPointF(MohrForm->View->width() / 2.0, MohrForm->View->height() / 2.0));
  EXPECT_EQ(MohrForm->StatusLine->text(), reason);
  MohrForm->HighlightNetPosition(0.1, 0.2);
  EXPECT_FALSE(MohrForm->HighlightedPoint());
  Load("dd,dip\n120,45\n300,60\n");  // planes loaded later: nothing to put them on
  ASSERT_TRUE(MainForm->MeasuredPlanes.Loaded());
  EXPECT_TRUE(MohrForm->View->Scene().planes.empty());
  MohrForm->View->grab();
  EXPECT_TRUE(boxes.empty());

  TFaldoranApplication::SetLanguage(Language::English);
  EXPECT_EQ(MohrForm->StatusLine->text(), QStringLiteral("the parameters give no finite stresses"));
  TFaldoranApplication::SetLanguage(Language::Spanish);

  dialogs.clear();
  answer = Path("mohr.png");
  EANetForm->MohrExportAction->trigger();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(boxes[0].text.startsWith(reason)) << boxes[0].text.toStdString();
  EXPECT_TRUE(dialogs.empty());
  EXPECT_FALSE(QFile::exists(Path("mohr.png")));

  State().PPF2 = 0.4L;
  ParameterDlg->ComputeNow();
  EXPECT_TRUE(MohrForm->Note().isEmpty());
  EXPECT_TRUE(MohrForm->StatusLine->text().isEmpty());
  EXPECT_TRUE(MohrForm->View->Scene().sweep);
  EXPECT_EQ(MohrForm->View->Scene().planes.size(), 2u);
}

}  // namespace
}  // namespace faldoran::test
