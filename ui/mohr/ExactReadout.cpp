#include "mohr/ExactReadout.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

#include "NetReadout.h"
#include "NetScene.h"

namespace faldoran {

namespace {

QString Number(double v, int decimals) {
  if (std::isnan(v)) return QStringLiteral("—");
  if (std::isinf(v)) return v > 0 ? QStringLiteral("∞") : QStringLiteral("−∞");
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale.toString(v, 'f', decimals);
}

}  // namespace

void TExactReadout::SetState(const AnalysisParameters& swept, double dmax) {
  classifier_.reset();
  try {
    stress_ = StressAtRockFailure(swept);
    const PlaneStrength strength = PlaneStrengthOf(swept);
    mohr_ = MohrStressOf(stress_, strength);
    classifier_.emplace(stress_, strength);
  } catch (const EStressInput&) {
    return;  // no read-out for parameters without a finite stress
  }
  regime_ = RegimeOfVerticalAxis(swept.VerticalAxis);
  dmax_ = dmax;
}

void TExactReadout::SetStress(const StressState& stress, PlaneStrength strength) {
  classifier_.reset();
  try {
    stress_ = stress;
    stress_.analysis.reset();
    mohr_ = MohrStressOf(stress_, strength);
    classifier_.emplace(stress_, strength);
  } catch (const EStressInput&) {
    return;
  }
  regime_ = RegimeOfStress(stress_);
  dmax_ = 0;
}

std::optional<OrientationReadout> TExactReadout::AtNet(double x, double y) const {
  if (!classifier_) return std::nullopt;
  return ReadNetPosition(*classifier_, stress_, regime_, x, y, dmax_);
}

std::optional<OrientationReadout> TExactReadout::AtView(const NetView& view, double x, double y) const {
  if (!classifier_) return std::nullopt;
  return ReadViewPosition(*classifier_, stress_, regime_, view, x, y, dmax_);
}

std::optional<OrientationReadout> TExactReadout::AtMohr(MohrPoint point) const {
  if (!classifier_) return std::nullopt;
  const std::optional<Vector3> squares = SquaredCosinesAt(mohr_, point);
  if (!squares) return std::nullopt;
  const auto poles = NetPolesOfSquares(regime_, *squares);
  if (poles.empty()) return std::nullopt;
  return ReadNetPole(*classifier_, stress_, regime_, poles.front()[0], poles.front()[1], dmax_);
}

QString TExactReadout::Text(const OrientationReadout& r, const QString& separator, bool geographic) {
  long dd = std::lrint(r.dipDirection);
  if (dd == 360) dd = 0;
  const PlaneValues& v = r.values;
  QStringList items;
  // Two whole texts, so that lupdate finds both.
  const QString plane = geographic ? QCoreApplication::translate("TExactReadout", "Plano %1/%2 (geográfico)")
                                   : QCoreApplication::translate("TExactReadout", "Plano %1/%2");
  items << plane.arg(dd, 3, 10, QLatin1Char('0'))
               .arg(std::lrint(r.dip), 2, 10, QLatin1Char('0'));
  items << QStringLiteral("σn': %1 MPa").arg(Number(v.sigmaN, 2));
  items << QStringLiteral("τ: %1 MPa").arg(Number(v.tau, 2));
  if (v.margin) {
    QString m = QCoreApplication::translate("TExactReadout", "Margen: %1 MPa").arg(Number(*v.margin, 2));
    if (r.marginPercent) m += QCoreApplication::translate("TExactReadout", " (%1 % de Dmax)").arg(Number(*r.marginPercent, 2));
    items << m;
  }
  items << QStringLiteral("Ts: %1").arg(Number(v.slipTendency, 3));
  items << QStringLiteral("Td: %1").arg(Number(v.dilationTendency, 3));
  items << QStringLiteral("ΔPf: %1 MPa").arg(Number(v.criticalDpf, 2));
  items << (v.reactivated ? QCoreApplication::translate("TExactReadout", "reactivado") : QCoreApplication::translate("TExactReadout", "no reactivado"));
  return items.join(separator);
}

}  // namespace faldoran
