// The status bar's texts as a function of the cursor, without a window:
// off the net, over a plane's symbol, on the classic grey net, on a shaded
// net (the exact value of the quantity) and on the turned grey net.
#include <gtest/gtest.h>

#include <QLocale>

#include "DefaultState.h"
#include "NetStatusTexts.h"

namespace faldoran {
namespace {

using test::Defaults;

NetScene SceneOf(ShadeQuantity quantity, NetFrame frame = NetFrame::Stress) {
  NetScene scene;
  scene.parameters = Defaults(Regime::Normal).Parameters();
  scene.step = 3;
  scene.quantity = quantity;
  scene.frame = frame;
  return scene;
}

NetCursor At(double x, double y, int grey = 128, std::optional<QString> marker = std::nullopt) {
  NetCursor c;
  c.x = x;
  c.y = y;
  c.greyLevel = grey;
  c.marker = std::move(marker);
  c.classicAttitude = QStringLiteral("123/45");
  return c;
}

NetStatusTexts Panels(const char* attitude, const QString& value) {
  NetStatusTexts t;
  t.panels = true;
  t.panel = {QStringLiteral("Azimut/Inclinación:"), QString::fromUtf8(attitude), value};
  return t;
}

TEST(NetStatusTexts, TheClassicNetOffTheNetAndASymbol) {
  QLocale::setDefault(QLocale::c());
  const NetScene grey = SceneOf(ShadeQuantity::Margin);
  const NetSceneReadout readout(grey, 10);
  NetStatusTexts symbol;
  symbol.simple = QStringLiteral("Plano 3: 120/40");
  const struct {
    const char* what;
    const NetScene* scene;
    const NetSceneReadout* readout;
    NetCursor at;
    NetStatusTexts expected;
  } cases[] = {
      {"off the net", &grey, &readout, At(0.8, 0.7), NetStatusTexts{}},
      {"on the rim", &grey, &readout, At(1, 0), NetStatusTexts{}},
      {"a symbol wins", &grey, &readout, At(0.1, 0.1, 0, QStringLiteral("Plano 3: 120/40")), symbol},
      {"the classic mark and the grey", &grey, &readout, At(0.1, 0.1, 0), Panels("123/45", "%Dmax: 100.00")},
      {"a grey half way", &grey, &readout, At(0.1, 0.1, 128), Panels("123/45", "%Dmax: 49.80")},
      {"white is no margin", &grey, &readout, At(0.1, 0.1, 255), Panels("123/45", "%Dmax no definido")},
      {"not a grey", &grey, &readout, At(0.1, 0.1, -1), Panels("123/45", "%Dmax no definido")},
      {"before any scene", nullptr, nullptr, At(0.1, 0.1, 0), Panels("123/45", "%Dmax: 100.00")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<NetStatusTexts> texts = NetStatusAt(c.scene, c.readout, false, c.at);
    ASSERT_TRUE(texts);
    EXPECT_EQ(*texts, c.expected);
  }
}

TEST(NetStatusTexts, AShadedNetReadsTheExactValueInTheDrawnFrame) {
  QLocale::setDefault(QLocale::c());
  const struct {
    ShadeQuantity quantity;
    const char* symbol;
    const char* unit;
  } cases[] = {{ShadeQuantity::Slip, "Ts: ", ""},
               {ShadeQuantity::SlipNorm, "Ts/Tsmax: ", ""},
               {ShadeQuantity::Dilation, "Td: ", ""},
               {ShadeQuantity::Dpf, "ΔPf: ", " MPa"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.symbol);
    const NetScene scene = SceneOf(c.quantity);
    const NetSceneReadout readout(scene, 10);
    const std::optional<SceneReadout> r = readout.At(0.31, -0.47);
    ASSERT_TRUE(r);
    const std::optional<NetStatusTexts> texts = NetStatusAt(&scene, &readout, true, At(0.31, -0.47));
    ASSERT_TRUE(texts);
    const QString value = QString::fromUtf8(c.symbol) +
                          ShadeValueText(c.quantity, ShadeValueOf(c.quantity, r->readout.values)) +
                          QString::fromUtf8(c.unit);
    EXPECT_EQ(*texts, Panels(PlaneAttitudeText(r->framePlane).toUtf8().constData(), value));
    EXPECT_NE(texts->panel[1], QStringLiteral("123/45"));  // the scene's attitude, not the classic mark's
    // Not shaded (the sweep's marks shown): the classic read-out.
    EXPECT_EQ(NetStatusAt(&scene, &readout, false, At(0.31, -0.47))->panel[1], QStringLiteral("123/45"));
  }
}

TEST(NetStatusTexts, TheTurnedGreyNetReadsGeographicAttitudesAndTheGrey) {
  QLocale::setDefault(QLocale::c());
  NetScene scene = SceneOf(ShadeQuantity::Margin, NetFrame::Geographic);
  scene.parameters.ShmaxAzimuth = 40;
  const NetSceneReadout readout(scene, 10);
  const std::optional<SceneReadout> r = readout.At(0.2, 0.3);
  ASSERT_TRUE(r);
  const std::optional<NetStatusTexts> texts = NetStatusAt(&scene, &readout, false, At(0.2, 0.3, 0));
  ASSERT_TRUE(texts);
  EXPECT_EQ(*texts, Panels(PlaneAttitudeText(r->framePlane).toUtf8().constData(), QStringLiteral("%Dmax: 100.00")));
}

TEST(NetStatusTexts, AttitudesAndValuesAreWrittenAsTheStatusBarWritesThem) {
  QLocale::setDefault(QLocale::c());
  const struct {
    PlaneAttitude plane;
    const char* text;
  } attitudes[] = {{{0, 0}, "000/00"}, {{7.4, 3.6}, "007/04"}, {{359.6, 89.5}, "000/90"}, {{123.5, 45.2}, "124/45"}};
  for (const auto& a : attitudes) EXPECT_EQ(PlaneAttitudeText(a.plane), QString::fromUtf8(a.text));
  EXPECT_EQ(ShadeValueText(ShadeQuantity::Dpf, 12.345), QStringLiteral("12.35"));
  EXPECT_EQ(ShadeValueText(ShadeQuantity::Slip, 0.5), QStringLiteral("0.500"));
  EXPECT_EQ(ShadeValueText(ShadeQuantity::Slip, std::nan("")), QStringLiteral("—"));
  EXPECT_EQ(ShadeValueText(ShadeQuantity::Dpf, -INFINITY), QStringLiteral("−∞"));
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  EXPECT_EQ(ShadeValueText(ShadeQuantity::Dpf, 1234.5), QStringLiteral("1234,50"));  // no grouping
  EXPECT_EQ(DmaxStatusText(0), QStringLiteral("%Dmax: 100,00"));
  QLocale::setDefault(QLocale::c());
}

}  // namespace
}  // namespace faldoran
