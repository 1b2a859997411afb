// The north-up view of the net window: off at start; on, the sweep's
// marks, the stress labels and the measured planes turned so that SHmax
// points to its azimuth, north marked; off again, the stress-frame net bit
// for bit; the read-out over planes and over the shading in that view.

#include <QInputDialog>
#include <QTimer>
#include <cmath>

#include "FileCommandFixture.h"
#include "help/HelpTopics.h"
#include "ParameterDlg.h"
#include "PlaneSymbols.h"
#include "Sweep.h"

namespace faldoran::test {
namespace {

class GeographicViewTest : public FileCommandTest {
 protected:
  static TMathImage& Net() { return EANetForm->Surface(); }
  static double Radius(double plunge) { return std::sqrt(2.0) * std::sin((90 - plunge) * M_PI / 360); }

  static void SetAzimuth(double degrees) {
    QTimer::singleShot(0, [degrees] {
      auto* dialog = EANetForm->findChild<QInputDialog*>(QStringLiteral("ShmaxDialog"));
      ASSERT_NE(dialog, nullptr);
      dialog->setDoubleValue(degrees);
      dialog->accept();
    });
    EANetForm->ShmaxAction->trigger();
  }
  void LoadPlanes(const QByteArray& text) {
    WriteBytes(Path("planes.csv"), text);
    answer = Path("planes.csv");
    EANetForm->OpenPlanesAction->trigger();
  }
  static bool SymbolAt(double x, double y) {
    const TMathImage& s = Net();
    const int col = s.WorldToPixelX(x), row = s.WorldToPixelY(y);
    for (int r = row - 4; r <= row + 4; ++r)
      for (int c = col - 4; c <= col + 4; ++c)
        if (s.Pixel(c, r) == kPlaneStableColour || s.Pixel(c, r) == kPlaneReactivatedColour) return true;
    return false;
  }
};

// Closing the parameter dialog ends the message loop; while none runs (a
// test, the monkey starting the program again) it leaves no exit pending
// that would end the SHmax dialog before it shows.
TEST_F(GeographicViewTest, TheShmaxDialogStillOpensAfterTheDialogWasClosed) {
  ParameterDlg->close();
  ParameterDlg->show();
  bool shown = false;
  QTimer::singleShot(0, [&shown] {
    if (auto* dialog = EANetForm->findChild<QInputDialog*>(QStringLiteral("ShmaxDialog"))) {
      shown = true;
      dialog->reject();
    }
  });
  EANetForm->ShmaxAction->trigger();
  EXPECT_TRUE(shown);
}

// North up combines with every shading, projection and hemisphere: nothing
// is disabled, and a colour shading turns with the frame (SHmax 30°, so
// the turned net differs from the stress frame's).
TEST_F(GeographicViewTest, NorthUpCombinesWithEveryShadingProjectionAndHemisphere) {
  SetAzimuth(30);
  for (QAction* view : {EANetForm->EqualAreaAction, EANetForm->EqualAngleAction})
    for (QAction* half : {EANetForm->LowerHemisphereAction, EANetForm->UpperHemisphereAction}) {
      view->trigger();
      half->trigger();
      EANetForm->ShadeActions[1]->trigger();
      const QImage stressFrame = Net().Picture();
      EANetForm->GeographicAction->setChecked(true);
      for (QMenu* m : {EANetForm->ShadeMenu, EANetForm->ProjectionMenu, EANetForm->HemisphereMenu})
        EXPECT_TRUE(m->isEnabled()) << m->objectName().toStdString();
      EXPECT_TRUE(EANetForm->GeographicAction->isEnabled());
      EXPECT_EQ(MainForm->Scene().frame, NetFrame::Geographic);
      EXPECT_NE(Net().Picture(), stressFrame);
      EANetForm->GeographicAction->setChecked(false);
      EXPECT_EQ(Net().Picture(), stressFrame);
    }
}

TEST_F(GeographicViewTest, TogglingTurnsTheNetAndOffRestoresItBitForBit) {
  EXPECT_TRUE(EANetForm->GeographicAction->isCheckable());
  EXPECT_FALSE(EANetForm->GeographicAction->isChecked());
  // Each regime, with and without planes, SHmax off the net's own axis.
  for (const int regime : {0, 1, 2}) {
    SCOPED_TRACE(regime);
    ParameterDlg->RadioGroup1->SetItemIndex(regime);
    QTest::mouseClick(ParameterDlg->btnIterateButton, Qt::LeftButton);
    SetAzimuth(30);
    for (const bool planes : {false, true}) {
      if (planes) LoadPlanes("dip_direction,dip\n90,60\n200,30\n");
      const QImage stressFrame = Net().Picture();
      const int gauge = EANetForm->Gauge1->Progress();
      EANetForm->GeographicAction->setChecked(true);
      EXPECT_TRUE(MainForm->GeographicView);
      EXPECT_NE(Net().Picture(), stressFrame);
      EXPECT_EQ(EANetForm->Gauge1->Progress(), gauge);  // the same sweep, only turned
      EANetForm->GeographicAction->setChecked(false);
      EXPECT_EQ(Net().Picture(), stressFrame);
    }
    EANetForm->ClearPlanesAction->trigger();
  }
  EXPECT_TRUE(boxes.empty());
}

// Normal regime: sigma2 = SHmax at the net's top. With SHmax at 90 the
// stress-frame net has a west pole at its bottom; north up puts it west.
TEST_F(GeographicViewTest, PlanesAndReadoutsAreGeographicNorthUp) {
  LoadPlanes("dip_direction,dip\n90,60\n");
  SetAzimuth(90);
  ASSERT_TRUE(SymbolAt(0, -Radius(30)));
  EANetForm->GeographicAction->setChecked(true);
  EXPECT_TRUE(SymbolAt(-Radius(30), 0));
  EXPECT_FALSE(SymbolAt(0, -Radius(30)));
  // Hovering over the plane's symbol shows its values.
  const TMathImage& s = Net();
  EANetForm->MathImage1MouseMove({}, s.WorldToPixelX(-Radius(30)), s.WorldToPixelY(0));
  EXPECT_TRUE(EANetForm->StatusBar1->SimpleText().contains("090/60")) << EANetForm->StatusBar1->SimpleText().toStdString();
  // Elsewhere the attitude is geographic: a pole toward north plunging 30
  // is the plane dipping 60 toward 180.
  EANetForm->MathImage1MouseMove({}, s.WorldToPixelX(0), s.WorldToPixelY(Radius(30)));
  EXPECT_EQ(EANetForm->StatusBar1->PanelText(1), "180/60");

  // A new azimuth turns the view again.
  SetAzimuth(0);
  EXPECT_TRUE(SymbolAt(-Radius(30), 0));
  EXPECT_TRUE(EANetForm->GeographicAction->isChecked());
}

TEST(GeographicViewHelp, TopicsSayWhatTheViewAndTheImportDialogDo) {
  struct Case {
    int context;
    std::vector<const char*> parts;
  };
  const Case cases[] = {
      {kGeographicViewHelpContext,
       {"Vista geográfica (norte arriba)", "SHmax", "norte arriba", "«N»", "Azimut/Inclinación", "%Dmax",
        "exactamente"}},
      {kPlanesImportHelpContext,
       {"Separador", "cabecera", "N30E/45NW", "Pasar a la salida", "Ignorar", "rechazadas", "Cargar",
        "--columns dip,dip_direction"}},
  };
  for (const Case& c : cases) {
    const QString html = HelpTopicHtml(c.context);
    for (const char* part : c.parts) EXPECT_TRUE(html.contains(QString::fromUtf8(part))) << c.context << ": " << part;
  }
}

}  // namespace
}  // namespace faldoran::test
