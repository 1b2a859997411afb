// The net window shows the session's scene: a measured stress entered in
// "Esfuerzo medido…" becomes the net's, the Mohr diagram's and the
// read-out's stress (the margin, which it has not, gives way to ΔPf), and
// "Quitar esfuerzo medido" gives back the net as it was; the title says the
// projection; a restored SHmax azimuth is said and drawn on the rim.

#include <QRegularExpression>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QTimer>
#include <QXmlStreamReader>
#include <cmath>

#include "FileCommandFixture.h"
#include "mohr/MohrForm.h"
#include "import/PlanesTableForm.h"
#include <QFileInfo>
#include "NetScene.h"
#include "controls/Preferences.h"

namespace faldoran::test {
namespace {

class NetSceneFormTest : public FileCommandTest {
 protected:
  static TMathImage& Net() { return EANetForm->Surface(); }

  // Enters Sv, SHmax, Shmin, Pp (MPa) and SHmax's azimuth in the dialog.
  static void EnterMeasuredStress(double sv, double shmax, double shmin, double pp, double azimuth) {
    QTimer::singleShot(0, [=] {
      auto* dialog = EANetForm->findChild<QDialog*>(QStringLiteral("MeasuredStressDialog"));
      ASSERT_NE(dialog, nullptr);
      const std::pair<const char*, double> values[] = {
          {"Sv", sv}, {"SHmax", shmax}, {"Shmin", shmin}, {"Pp", pp}, {"Azimuth", azimuth}};
      for (const auto& [name, value] : values) {
        auto* box = dialog->findChild<QDoubleSpinBox*>(QLatin1String(name));
        ASSERT_NE(box, nullptr) << name;
        box->setValue(value);
      }
      dialog->accept();
    });
    EANetForm->MeasuredStressAction->trigger();
  }
};

TEST_F(NetSceneFormTest, AMeasuredStressIsTheNetsTheMohrDiagramsAndTheReadoutsStress) {
  const QImage analysis = Net().Picture();
  EnterMeasuredStress(70, 60, 40, 25, 30);
  ASSERT_TRUE(boxes.empty()) << boxes.front().text.toStdString();
  const NetScene& scene = MainForm->Scene();
  ASSERT_TRUE(scene.measured.has_value());
  EXPECT_EQ(scene.quantity, ShadeQuantity::Dpf);  // the margin needs the failure state
  EXPECT_TRUE(EANetForm->ShadeActions[static_cast<int>(ShadeQuantity::Dpf)]->isChecked());
  EXPECT_FALSE(EANetForm->ShadeActions[static_cast<int>(ShadeQuantity::Margin)]->isEnabled());
  EXPECT_TRUE(EANetForm->ClearMeasuredStressAction->isEnabled());
  EXPECT_NE(Net().Picture(), analysis);

  // The tooltip at a pole's place gives that plane's values under the
  // measured stress, as the CLI classifies it.
  const StressState stress = StressFromMagnitudes(70, 60, 40, 25, 30);
  const PlaneClassifier classifier(stress, PlaneStrengthOf(MainForm->SweptState));
  const NetSceneReadout readout(scene, 0);
  for (const PlaneAttitude plane : {PlaneAttitude{120, 60}, PlaneAttitude{15, 35}}) {
    const Vector3 pole = PoleVector(plane);
    const NetPosition at = readout.PositionOf(pole);
    const QString text = EANetForm->ExactText(at.x, at.y);
    const PlaneValues v = classifier.ClassifyPole(pole);
    EXPECT_TRUE(text.contains(QStringLiteral("ΔPf: %1 MPa").arg(v.criticalDpf, 0, 'f', 2))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Ts: %1").arg(v.slipTendency, 0, 'f', 3))) << text.toStdString();
  }

  // The Mohr diagram draws the measured stress (its effective sigma1 is 45 MPa).
  MohrForm->show();
  ASSERT_FALSE(MohrForm->View->Scene().parameters.isEmpty());
  EXPECT_EQ(MohrForm->View->Scene().parameters.front(), QStringLiteral("Esfuerzo medido"));
  EXPECT_NEAR(MohrForm->View->Scene().stress.effective[0], 45, 1e-9);

  // Choosing the margin again is refused while the stress is measured; taking
  // the stress away gives the analysis back (the shading chosen stays).
  EANetForm->ClearMeasuredStressAction->trigger();
  EXPECT_FALSE(MainForm->Scene().measured.has_value());
  EXPECT_TRUE(EANetForm->ShadeActions[static_cast<int>(ShadeQuantity::Margin)]->isEnabled());
  EANetForm->ShadeActions[static_cast<int>(ShadeQuantity::Margin)]->trigger();
  // The stress's azimuth stays the session's one azimuth of SHmax; at 0
  // again the net is the analysis' net before, exactly.
  EXPECT_EQ(MainForm->AnalysisState.ShmaxAzimuth, 30);
  EXPECT_EQ(MainForm->Scene().parameters.ShmaxAzimuth, 30);
  MainForm->SetShmaxAzimuth(0);
  EXPECT_EQ(Net().Picture(), analysis);
  EXPECT_NE(MohrForm->View->Scene().parameters.front(), QStringLiteral("Esfuerzo medido"));
  MohrForm->hide();
}

// The Mohr export's caption states what made the diagram: under a measured
// stress that stress (its σ' and Pp), not the analysis parameters' depth,
// rock cohesion and R; without it, the parameters again.
TEST_F(NetSceneFormTest, TheMohrExportsCaptionStatesTheStressDrawn) {
  const auto captionOf = [this](const QString& name) {
    answer = Path(name);
    EANetForm->MohrExportAction->trigger();
    QXmlStreamReader xml(ReadBytes(Path(name)));
    QStringList texts;
    while (!xml.atEnd())
      if (xml.readNext() == QXmlStreamReader::Characters) texts << xml.text().toString().trimmed();
    EXPECT_FALSE(xml.hasError());
    return texts.join('|');
  };
  EnterMeasuredStress(70, 60, 40, 25, 30);
  ASSERT_TRUE(MainForm->Scene().measured.has_value());
  const QString measured = captionOf(QStringLiteral("medido.svg"));
  EXPECT_TRUE(measured.contains("Esfuerzo medido")) << measured.toStdString();
  EXPECT_TRUE(measured.contains("Pp = 25.00 MPa")) << measured.toStdString();
  EXPECT_TRUE(measured.contains("σ1' = 45.00")) << measured.toStdString();  // 70 - 25, effective
  for (const char* absent : {"Roca: C1", "z = ", "λ1", "R = "})
    EXPECT_FALSE(measured.contains(QString::fromUtf8(absent))) << absent << " in " << measured.toStdString();
  EANetForm->ClearMeasuredStressAction->trigger();
  const QString analysis = captionOf(QStringLiteral("analisis.svg"));
  EXPECT_TRUE(analysis.contains("z = 10000 m, R = 0.50")) << analysis.toStdString();
  EXPECT_FALSE(analysis.contains("Esfuerzo medido"));
}

TEST_F(NetSceneFormTest, TheTitleSaysTheProjection) {
  EXPECT_EQ(EANetForm->windowTitle(), QStringLiteral("Proyección equiareal de polos de planos de reactivación"));
  EANetForm->EqualAngleAction->trigger();
  EXPECT_EQ(EANetForm->windowTitle(), QStringLiteral("Proyección equiangular de polos de planos de reactivación"));
  EANetForm->EqualAreaAction->trigger();
  EXPECT_EQ(EANetForm->windowTitle(), QStringLiteral("Proyección equiareal de polos de planos de reactivación"));
}

// An azimuth remembered from the last run is said in the status bar and
// drawn on the rim of the stress-frame net; 0 is neither.
TEST_F(NetSceneFormTest, ARestoredShmaxAzimuthIsSaidAndDrawn) {
  const QImage plain = Net().Picture();
  StopProgram();
  SaveShmaxAzimuth(45);
  StartProgram();
  ActivateDialog();
  EXPECT_EQ(MainForm->Scene().parameters.ShmaxAzimuth, 45);
  EXPECT_TRUE(EANetForm->StatusBar1->SimpleText().contains(QStringLiteral("045"))) << EANetForm->StatusBar1->SimpleText().toStdString();
  EXPECT_NE(Net().Picture(), plain);
  // The status bar gives the stress frame's attitude; the tooltip's plane is
  // geographic and says so.
  EXPECT_TRUE(EANetForm->ExactText(0.3, 0.2).startsWith(QStringLiteral("Plano "))) << EANetForm->ExactText(0.3, 0.2).toStdString();
  EXPECT_TRUE(EANetForm->ExactText(0.3, 0.2).section('\n', 0, 0).endsWith(QStringLiteral("(geográfico)")));
  StopProgram();
  SaveShmaxAzimuth(0);
  StartProgram();
  ActivateDialog();
  EXPECT_EQ(Net().Picture(), plain);
  EXPECT_TRUE(EANetForm->StatusBar1->SimpleText().isEmpty());
  EXPECT_FALSE(EANetForm->ExactText(0.3, 0.2).contains(QStringLiteral("geográfico")));
}

// The status bar and the tooltip never give one point two attitudes
// without saying so: in every regime, with SHmax at 0 and at 30 degrees, at
// points all over the net, the tooltip's plane is the status bar's, or it
// is marked "(geográfico)" (the lateral and reverse nets have SHmax, which
// points north at 0, to their east).
TEST_F(NetSceneFormTest, TheStatusBarAndTheTooltipReadOnePlaneOrSayWhy) {
  const TMathImage& s = Net();
  for (const int regime : {0, 1, 2}) {
    for (const double azimuth : {0.0, 30.0}) {
      SCOPED_TRACE(testing::Message() << "regime " << regime << ", SHmax " << azimuth);
      MainForm->SetShmaxAzimuth(azimuth);
      MainForm->SetVerticalAxisIndex(regime);
      ParameterDlg->RadioGroup1->SetItemIndex(regime);
      MainForm->Compute(1, regime);
      for (const auto& [x, y] : std::vector<std::pair<double, double>>{{0.3, 0.2}, {-0.5, 0.4}, {0.1, -0.7}, {-0.6, -0.3}}) {
        const int col = s.WorldToPixelX(x), row = s.WorldToPixelY(y);
        EANetForm->MathImage1MouseMove({}, col, row);
        const QString status = EANetForm->StatusBar1->PanelText(1);
        const QString tip = EANetForm->ExactText(s.PixelToWorldX(col), s.PixelToWorldY(row)).section('\n', 0, 0);
        ASSERT_FALSE(status.isEmpty());
        // The same plane, to the degree each rounds to.
        const auto attitude = [](const QString& text) {
          const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("(\\d+)/(\\d+)")).match(text);
          return std::make_pair(m.captured(1).toInt(), m.captured(2).toInt());
        };
        const auto [sd, sp] = attitude(status);
        const auto [td, tp] = attitude(tip);
        const int turn = std::abs(sd - td) % 360;
        const bool same = std::min(turn, 360 - turn) <= 1 && std::abs(sp - tp) <= 1;
        EXPECT_TRUE(same || tip.endsWith(QStringLiteral("(geográfico)")))
            << "at " << x << "," << y << " the status bar reads " << status.toStdString() << ", the tooltip "
            << tip.toStdString();
      }
    }
  }
}

// "Polo medio, cono del 95 % y círculo π" draws each set's statistics on
// the net (in a colour of their own) and off again gives the net back.
TEST_F(NetSceneFormTest, TheSetsStatisticsAreDrawnFromTheMenu) {
  WriteBytes(Path("cluster.csv"), "dip_direction,dip\n120,40\n125,42\n118,38\n122,45\n300,80\n");
  answer = Path("cluster.csv");
  EANetForm->OpenPlanesAction->trigger();
  ASSERT_TRUE(boxes.empty());
  const QImage without = Net().Picture();
  EANetForm->StatisticsOnNetAction->trigger();
  ASSERT_FALSE(MainForm->Scene().planes.empty());
  EXPECT_TRUE(MainForm->Scene().planes.front().style.statistics);
  const QImage with = Net().Picture();
  EXPECT_NE(with, without);
  bool statisticsColour = false;
  for (int y = 0; y < with.height() && !statisticsColour; ++y)
    for (int x = 0; x < with.width(); ++x)
      if ((with.pixel(x, y) & 0xFFFFFF) == 0x20205A) statisticsColour = true;
  EXPECT_TRUE(statisticsColour);
  EANetForm->StatisticsOnNetAction->trigger();
  EXPECT_FALSE(MainForm->Scene().planes.front().style.statistics);
  EXPECT_EQ(Net().Picture(), without);
}

// Hovering over a plane with an id column names it by its id.
TEST_F(NetSceneFormTest, APlaneIsNamedByItsIdColumn) {
  WriteBytes(Path("ids.csv"), "id,dip_direction,dip\nF-7,120,40\n,200,30\n");
  answer = Path("ids.csv");
  EANetForm->OpenPlanesAction->trigger();
  ASSERT_TRUE(boxes.empty());
  EXPECT_TRUE(MainForm->MeasuredPlanes.ReadoutText(0).startsWith(QStringLiteral("F-7: Plano 120/40")))
      << MainForm->MeasuredPlanes.ReadoutText(0).toStdString();
  EXPECT_TRUE(MainForm->MeasuredPlanes.ReadoutText(1).startsWith(QStringLiteral("Plano 200/30")));
}

// The windows ask for their own files: the net window for planes and
// figures, the table for its export; the session only loads and writes.
TEST_F(NetSceneFormTest, EachWindowAsksForItsOwnFiles) {
  WriteBytes(Path("p.csv"), "dip_direction,dip\n120,40\n");
  answer = Path("p.csv");
  EANetForm->OpenPlanesAction->trigger();
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_TRUE(dialogs[0].settings.fileMustExist);
  EXPECT_EQ(dialogs[0].settings.folderKey, EANetForm->PlanesDialog.folderKey);
  answer = Path("f.svg");
  EANetForm->ExportFigureAction->trigger();
  ASSERT_EQ(dialogs.size(), 2u);
  EXPECT_EQ(dialogs[1].settings.defaultExt, QStringLiteral("svg"));
  EXPECT_TRUE(QFileInfo::exists(Path("f.svg")));
  answer = Path("t.csv");
  QTest::mouseClick(PlanesTableForm->ExportButton, Qt::LeftButton);
  ASSERT_EQ(dialogs.size(), 3u);
  EXPECT_EQ(dialogs[2].settings.defaultExt, QStringLiteral("csv"));
  EXPECT_EQ(dialogs[2].settings.folderKey, PlanesTableForm->ExportDialog.folderKey);
  EXPECT_TRUE(QFileInfo::exists(Path("t.csv")));
  EXPECT_TRUE(boxes.empty());
  answer.reset();  // cancelled: nothing asked of the session, nothing written
  EANetForm->ExportFigureAction->trigger();
  EXPECT_EQ(dialogs.size(), 4u);
  EXPECT_TRUE(boxes.empty());
}

}  // namespace
}  // namespace faldoran::test
