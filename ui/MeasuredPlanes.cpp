#include "MeasuredPlanes.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <cmath>

#include "AngleHelpers.h"
#include "ProjectionFormulas.h"
#include "Regime.h"
#include "StressState.h"
#include "GeographicView.h"
#include "Language.h"
#include "ShadedNet.h"

namespace faldoran {

void TMeasuredPlanes::Assign(PlaneSet set) {
  set_ = std::move(set);
  values_.clear();
  symbols_.clear();
}

void TMeasuredPlanes::Clear() { Assign(PlaneSet{}); }

void TMeasuredPlanes::Classify(const AnalysisState& state) {
  values_.clear();
  symbols_.clear();
  if (!Loaded()) return;
  const Regime regime = RegimeOfVerticalAxis(state.VerticalAxis);
  const StressState stress = StressAtRockFailure(state);
  // The net's north axis lies where SHmax's azimuth puts it.
  const double north = GeographicTurn(regime, static_cast<double>(state.ShmaxAzimuth));
  const PlaneClassifier classifier(stress, PlaneStrengthOf(state));
  values_.reserve(set_.planes.size());
  symbols_.reserve(set_.planes.size());
  for (const MeasuredPlane& plane : set_.planes) {
    const Vector3 pole = PoleVector(plane.plane);
    const PlaneValues v = classifier.ClassifyPole(pole);
    values_.push_back(v);
    symbols_.push_back({NetPoleOf(pole, stress, regime, north), v.reactivated});
  }
}

void TMeasuredPlanes::Draw(TMathImage& surface, double turnDegrees) const {
  if (symbols_.empty()) return;
  // The colour-shaded views place the symbols by their own view; the
  // stress-frame net and its north-up turn by the turn.
  if (view_.IsDefault()) {
    DrawPlaneSymbols(surface, symbols_, turnDegrees);
  } else {
    DrawViewPlaneSymbols(surface, symbols_, view_);
  }
}

std::vector<TPlaneMarker> TMeasuredPlanes::Markers(const TMathImage& surface, double turnDegrees) const {
  std::vector<TPlaneMarker> markers;
  markers.reserve(symbols_.size());
  const int radius = PlaneSymbolSize(std::min(surface.Width(), surface.Height()));
  Real sine = 0, cosine = 1;
  SinCosDegrees(turnDegrees, sine, cosine);
  for (std::size_t i = 0; i < symbols_.size(); ++i) {
    if (!view_.IsDefault()) {
      const NetPosition p = ViewPosition(view_, symbols_[i].pole.trend, symbols_[i].pole.plunge);
      markers.push_back({surface.WorldToPixelX(p.x), surface.WorldToPixelY(p.y), radius,
                         symbols_[i].reactivated, ReadoutText(i)});
      continue;
    }
    Real x = 0, y = 0;
    ProjectXY(EqualArea, symbols_[i].pole.trend, symbols_[i].pole.plunge, x, y);
    // Turned clockwise as DrawPlaneSymbols turns them.
    const double tx = static_cast<double>(x * cosine + y * sine);
    const double ty = static_cast<double>(y * cosine - x * sine);
    markers.push_back({surface.WorldToPixelX(tx), surface.WorldToPixelY(ty), radius, symbols_[i].reactivated,
                       ReadoutText(i)});
  }
  return markers;
}

namespace {

QString Number(double v, int decimals) {
  if (std::isnan(v)) return QStringLiteral("—");
  if (std::isinf(v)) return v > 0 ? QStringLiteral("∞") : QStringLiteral("−∞");
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale.toString(v, 'f', decimals);
}

}  // namespace

QString TMeasuredPlanes::ReadoutText(std::size_t i) const {
  const PlaneAttitude& p = set_.planes.at(i).plane;
  // Rounded as the grey read-out writes attitudes: three digits and two.
  long dd = std::lrint(p.dipDirection);
  if (dd == 360) dd = 0;
  QString text = QCoreApplication::translate("TMeasuredPlanes", "Plano %1/%2")
                     .arg(dd, 3, 10, QLatin1Char('0'))
                     .arg(std::lrint(p.dip), 2, 10, QLatin1Char('0'));
  if (i < values_.size()) {
    const PlaneValues& v = values_[i];
    text += QCoreApplication::translate("TMeasuredPlanes", "  ΔPf: %1 MPa  Ts: %2").arg(Number(v.criticalDpf, 2), Number(v.slipTendency, 3));
    if (v.reactivated) text += QCoreApplication::translate("TMeasuredPlanes", "  (reactivado)");
  }
  return text;
}

QString RejectedLinesText(const QString& fileName, const std::vector<RejectedLine>& rejected,
                          std::size_t shown) {
  QString text = QCoreApplication::translate("TMeasuredPlanes", "%1: %2 líneas rechazadas").arg(fileName).arg(rejected.size());
  if (rejected.size() == 1) text = QCoreApplication::translate("TMeasuredPlanes", "%1: 1 línea rechazada").arg(fileName);
  text += QLatin1Char('\n');
  for (std::size_t i = 0; i < rejected.size() && i < shown; ++i)
    text += QCoreApplication::translate("TMeasuredPlanes", "\nLínea %1: %2")
                .arg(rejected[i].line)
                .arg(TranslateMessage(QString::fromStdString(rejected[i].reason)));
  if (rejected.size() > shown) text += QCoreApplication::translate("TMeasuredPlanes", "\n… y %1 más").arg(rejected.size() - shown);
  return text;
}

std::optional<std::size_t> MarkerAt(const std::vector<TPlaneMarker>& markers, int col, int row) {
  std::optional<std::size_t> best;
  long bestDistance = 0;
  bool bestFilled = false;
  for (std::size_t i = 0; i < markers.size(); ++i) {
    const TPlaneMarker& m = markers[i];
    const int dx = col - m.col, dy = row - m.row;
    if (std::abs(dx) > m.radius + 1 || std::abs(dy) > m.radius + 1) continue;
    const long d = static_cast<long>(dx) * dx + static_cast<long>(dy) * dy;
    if (!best || (m.reactivated && !bestFilled) || (m.reactivated == bestFilled && d < bestDistance)) {
      best = i;
      bestDistance = d;
      bestFilled = m.reactivated;
    }
  }
  return best;
}

}  // namespace faldoran
