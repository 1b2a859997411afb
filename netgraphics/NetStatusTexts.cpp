#include "NetStatusTexts.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

#include "AngleHelpers.h"
#include "GreyShade.h"

namespace faldoran {

namespace {

NetStatusTexts Panels(const QString& attitude, const QString& value) {
  NetStatusTexts t;
  t.panels = true;
  // The status bar's words are the net window's.
  t.panel = {QCoreApplication::translate("faldoran::TEANetForm", "Azimut/Inclinación:"), attitude, value};
  return t;
}

}  // namespace

QString ShadeValueText(ShadeQuantity quantity, double value) {
  if (std::isnan(value)) return QStringLiteral("—");
  if (std::isinf(value)) return value > 0 ? QStringLiteral("∞") : QStringLiteral("−∞");
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  const bool mpa = quantity == ShadeQuantity::Margin || quantity == ShadeQuantity::Dpf;
  return locale.toString(value, 'f', mpa ? 2 : 3);
}

QString DmaxStatusText(int greyLevel) {
  const std::optional<double> percent = DmaxPercent(greyLevel);
  if (!percent) return QCoreApplication::translate("faldoran::TEANetForm", "%Dmax no definido");
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return QStringLiteral("%Dmax: ") + locale.toString(*percent, 'f', 2);
}

QString PlaneAttitudeText(const PlaneAttitude& plane) {
  long dipDirection = std::lrint(plane.dipDirection);
  if (dipDirection >= 360) dipDirection -= 360;
  const long dip = std::lrint(plane.dip);
  return QStringLiteral("%1/%2").arg(dipDirection, 3, 10, QLatin1Char('0')).arg(dip, 2, 10, QLatin1Char('0'));
}

std::optional<NetStatusTexts> NetStatusAt(const NetScene* scene, const NetSceneReadout* readout, bool shaded,
                                          const NetCursor& at) {
  if (Hypotenuse(at.x, at.y) >= 1) return NetStatusTexts{};
  if (at.marker) {
    NetStatusTexts t;
    t.simple = *at.marker;
    return t;
  }
  if (scene && readout && shaded && !scene->IsSweepDrawing()) {
    if (const std::optional<SceneReadout> r = readout->At(at.x, at.y)) {
      const QString attitude = PlaneAttitudeText(r->framePlane);
      if (scene->quantity == ShadeQuantity::Margin) return Panels(attitude, DmaxStatusText(at.greyLevel));
      const double value = ShadeValueOf(scene->quantity, r->readout.values);
      const QString unit = QString::fromUtf8(ShadeQuantityUnit(scene->quantity));
      const QString symbol = scene->quantity == ShadeQuantity::Slip       ? QStringLiteral("Ts")
                             : scene->quantity == ShadeQuantity::SlipNorm ? QStringLiteral("Ts/Tsmax")
                             : scene->quantity == ShadeQuantity::Dilation ? QStringLiteral("Td")
                                                                          : QStringLiteral("ΔPf");
      return Panels(attitude, symbol + QStringLiteral(": ") + ShadeValueText(scene->quantity, value) +
                                  (unit.isEmpty() ? QString() : QLatin1Char(' ') + unit));
    }
  }
  if (scene && readout && scene->frame == NetFrame::Geographic) {
    // The turned grey net: the attitude read in geographic axes, the
    // margin from the pixel's grey.
    const std::optional<SceneReadout> r = readout->At(at.x, at.y);
    if (!r) return std::nullopt;
    return Panels(PlaneAttitudeText(r->framePlane), DmaxStatusText(at.greyLevel));
  }
  return Panels(at.classicAttitude, DmaxStatusText(at.greyLevel));
}

}  // namespace faldoran
