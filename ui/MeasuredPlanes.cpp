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
  auto planes = std::make_shared<TPlaneReadouts::Planes>();
  planes->set = std::move(set);
  planes->poles.reserve(planes->set.planes.size());
  for (const MeasuredPlane& plane : planes->set.planes) planes->poles.push_back(PoleVector(plane.plane));
  auto readouts = std::make_shared<TPlaneReadouts>();
  readouts->planes = std::move(planes);
  readouts_ = std::move(readouts);
  symbols_.clear();
  projected_.clear();
}

void TMeasuredPlanes::Clear() { Assign(PlaneSet{}); }

void TMeasuredPlanes::Classify(const AnalysisState& state) {
  // Unclassified until this classification is complete.
  if (!readouts_->values.empty()) {
    auto unclassified = std::make_shared<TPlaneReadouts>();
    unclassified->planes = readouts_->planes;
    readouts_ = std::move(unclassified);
  }
  symbols_.clear();
  projected_.clear();
  if (!Loaded()) return;
  auto readouts = std::make_shared<TPlaneReadouts>();
  readouts->planes = readouts_->planes;
  std::vector<PlaneValues>& values = readouts->values;
  const Regime regime = RegimeOfVerticalAxis(state.VerticalAxis);
  const StressState stress = StressAtRockFailure(state);
  // The net's north axis lies where SHmax's azimuth puts it.
  const double north = GeographicTurn(regime, static_cast<double>(state.ShmaxAzimuth));
  const PlaneClassifier classifier(stress, PlaneStrengthOf(state));
  values.reserve(readouts->planes->poles.size());
  symbols_.reserve(readouts->planes->poles.size());
  for (const Vector3& pole : readouts->planes->poles) {
    const PlaneValues v = classifier.ClassifyPole(pole);
    values.push_back(v);
    symbols_.push_back({NetPoleOf(pole, stress, regime, north), v.reactivated});
  }
  projected_.reserve(symbols_.size());
  for (const PlaneSymbol& symbol : symbols_) {
    Real x = 0, y = 0;
    ProjectXY(EqualArea, symbol.pole.trend, symbol.pole.plunge, x, y);
    projected_.push_back({x, y});
  }
  readouts_ = std::move(readouts);
}

void TMeasuredPlanes::Draw(TMathImage& surface, double turnDegrees) const {
  if (symbols_.empty()) return;
  // The colour-shaded views place the symbols by their own view; the
  // stress-frame net and its north-up turn by the turn.
  if (view_.IsDefault()) {
    DrawPlaneSymbolsAt(surface, Places(surface, turnDegrees));
  } else {
    DrawViewPlaneSymbols(surface, symbols_, view_);
  }
}

std::vector<PlaneSymbolPlace> TMeasuredPlanes::Places(const TMathImage& surface, double turnDegrees) const {
  Real sine = 0, cosine = 1;
  SinCosDegrees(turnDegrees, sine, cosine);
  std::vector<PlaneSymbolPlace> places;
  places.reserve(symbols_.size());
  for (std::size_t i = 0; i < symbols_.size() && i < projected_.size(); ++i) {
    const Real x = projected_[i][0], y = projected_[i][1];
    // Turned clockwise: north toward east.
    const double tx = static_cast<double>(x * cosine + y * sine);
    const double ty = static_cast<double>(y * cosine - x * sine);
    places.push_back({surface.WorldToPixelX(tx), surface.WorldToPixelY(ty), symbols_[i].reactivated});
  }
  return places;
}

std::vector<TPlaneMarker> TMeasuredPlanes::Markers(const TMathImage& surface, double turnDegrees) const {
  std::vector<TPlaneMarker> markers;
  markers.reserve(symbols_.size());
  const int radius = PlaneSymbolSize(std::min(surface.Width(), surface.Height()));
  if (view_.IsDefault()) {
    const std::vector<PlaneSymbolPlace> places = Places(surface, turnDegrees);
    for (std::size_t i = 0; i < places.size(); ++i)
      markers.push_back({places[i].col, places[i].row, radius, places[i].reactivated, readouts_, i});
    return markers;
  }
  for (std::size_t i = 0; i < symbols_.size(); ++i) {
    const NetPosition p = ViewPosition(view_, symbols_[i].pole.trend, symbols_[i].pole.plunge);
    markers.push_back({surface.WorldToPixelX(p.x), surface.WorldToPixelY(p.y), radius, symbols_[i].reactivated,
                       readouts_, i});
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

QString TPlaneReadouts::Text(std::size_t i) const {
  const PlaneAttitude& p = planes->set.planes.at(i).plane;
  // Rounded as the grey read-out writes attitudes: three digits and two.
  long dd = std::lrint(p.dipDirection);
  if (dd == 360) dd = 0;
  QString text = QCoreApplication::translate("TMeasuredPlanes", "Plano %1/%2")
                     .arg(dd, 3, 10, QLatin1Char('0'))
                     .arg(std::lrint(p.dip), 2, 10, QLatin1Char('0'));
  if (i < values.size()) {
    const PlaneValues& v = values[i];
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
