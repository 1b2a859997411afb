#include "import/MeasuredPlanes.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <cmath>

#include "AngleHelpers.h"
#include "OrientationStatistics.h"
#include "ProjectionFormulas.h"
#include "Regime.h"
#include "StressState.h"
#include "GeographicView.h"
#include "Language.h"
#include "ShadedNet.h"

namespace faldoran {

void TMeasuredPlanes::Assign(PlaneSet set, std::size_t firstLine) {
  auto planes = std::make_shared<TPlaneReadouts::Planes>();
  planes->set = std::move(set);
  firstLine = std::min(firstLine, planes->set.planes.size());
  planes->frictions = PlaneFrictions(planes->set, firstLine);  // the planes' own friction column
  planes->poles.reserve(planes->set.planes.size());
  // A plane is drawn at its pole, a line at itself.
  for (std::size_t i = 0; i < planes->set.planes.size(); ++i) {
    const MeasuredPlane& row = planes->set.planes[i];
    if (i < firstLine) {
      planes->poles.push_back(PoleVector(row.plane));
    } else {
      const UnitVector v = LineVector(row.plane.dipDirection, row.plane.dip);
      planes->poles.push_back({v[0], v[1], v[2]});
    }
  }
  auto readouts = std::make_shared<TPlaneReadouts>();
  readouts->planes = std::move(planes);
  readouts->firstLine = firstLine;
  readouts_ = std::move(readouts);
}

PlaneSet TMeasuredPlanes::PlanesOnly() const {
  const PlaneSet& all = Set();
  if (FirstLine() == all.planes.size()) return all;
  PlaneSet planes = all;
  planes.planes.resize(FirstLine());
  return planes;
}

std::vector<PlaneValues> TMeasuredPlanes::PlaneValuesOnly() const {
  std::vector<PlaneValues> values = Values();
  if (values.size() > FirstLine()) values.resize(FirstLine());
  return values;
}

void TMeasuredPlanes::Clear() { Assign(PlaneSet{}); }

void TMeasuredPlanes::Classify(const NetScene& scene) {
  // Unclassified until this classification is complete.
  if (!readouts_->values.empty()) {
    auto unclassified = std::make_shared<TPlaneReadouts>();
    unclassified->planes = readouts_->planes;
    unclassified->firstLine = readouts_->firstLine;
    readouts_ = std::move(unclassified);
  }
  if (!Loaded()) return;
  auto readouts = std::make_shared<TPlaneReadouts>();
  readouts->planes = readouts_->planes;
  readouts->firstLine = readouts_->firstLine;
  std::vector<PlaneValues>& values = readouts->values;
  // The planes' own stress in geographic axes: the same values as the CLI's table.
  const StressState stress = scene.measured ? scene.measured->stress : StressAtRockFailure(scene.parameters);
  const PlaneClassifier classifier(stress, PlaneStrengthOf(scene.parameters));
  values.reserve(readouts->planes->poles.size());
  // Lines are no planes: they keep the default values, never re-activated.
  const std::size_t firstLine = std::min(readouts->firstLine, readouts->planes->poles.size());
  const std::vector<std::optional<double>>& frictions = readouts->planes->frictions;
  for (std::size_t i = 0; i < firstLine; ++i)
    values.push_back(classifier.ClassifyPole(readouts->planes->poles[i], i < frictions.size() ? frictions[i] : std::nullopt));
  values.resize(readouts->planes->poles.size(), PlaneValues{});
  readouts_ = std::move(readouts);
}

ScenePlaneSet TMeasuredPlanes::OnNet() const {
  ScenePlaneSet set;
  set.poles = readouts_->planes->poles;
  set.reactivated.reserve(set.poles.size());
  for (std::size_t i = 0; i < set.poles.size(); ++i)
    set.reactivated.push_back(i < readouts_->values.size() && readouts_->values[i].reactivated ? 1 : 0);
  return set;
}

void TMeasuredPlanes::Draw(TMathImage& surface, const SceneFrame& frame) const {
  if (!Loaded()) return;
  DrawPlaneSymbolsAt(surface, Places(surface, frame));
}

std::vector<PlaneSymbolPlace> TMeasuredPlanes::Places(const TMathImage& surface, const SceneFrame& frame) const {
  const std::vector<Vector3>& poles = readouts_->planes->poles;
  const std::vector<PlaneValues>& values = readouts_->values;
  std::vector<PlaneSymbolPlace> places;
  places.reserve(poles.size());
  for (std::size_t i = 0; i < poles.size(); ++i) {
    const NetPosition p = ScenePosition(frame, poles[i]);
    places.push_back({surface.WorldToPixelX(p.x), surface.WorldToPixelY(p.y), i < values.size() && values[i].reactivated});
  }
  return places;
}

std::vector<TPlaneMarker> TMeasuredPlanes::Markers(const TMathImage& surface, const SceneFrame& frame,
                                                   const std::vector<int>& radii) const {
  std::vector<TPlaneMarker> markers;
  const int radius = PlaneSymbolSize(std::min(surface.Width(), surface.Height()));
  const std::vector<PlaneSymbolPlace> places = Places(surface, frame);
  markers.reserve(places.size());
  for (std::size_t i = 0; i < places.size(); ++i)
    markers.push_back(
        {places[i].col, places[i].row, i < radii.size() ? radii[i] : radius, places[i].reactivated, readouts_, i});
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
  if (i >= firstLine) {
    // A line: its trend and plunge, as read; lines have no stress values.
    long trend = std::lrint(p.dipDirection);
    if (trend == 360) trend = 0;
    return QCoreApplication::translate("TMeasuredPlanes", "Línea %1/%2")
        .arg(trend, 3, 10, QLatin1Char('0'))
        .arg(std::lrint(p.dip), 2, 10, QLatin1Char('0'));
  }
  // Rounded as the grey read-out writes attitudes: three digits and two.
  long dd = std::lrint(p.dipDirection);
  if (dd == 360) dd = 0;
  QString text = QCoreApplication::translate("TMeasuredPlanes", "Plano %1/%2")
                     .arg(dd, 3, 10, QLatin1Char('0'))
                     .arg(std::lrint(p.dip), 2, 10, QLatin1Char('0'));
  // A plane with an id column is named by it.
  const std::vector<std::string>& names = planes->set.extraNames;
  const std::vector<std::string>& extra = planes->set.planes.at(i).extra;
  for (std::size_t c = 0; c < names.size() && c < extra.size(); ++c) {
    const std::string key = ColumnNameKey(names[c]);
    if ((key == "id" || key == "identificador") && !extra[c].empty()) {
      text = QString::fromStdString(extra[c]) + QStringLiteral(": ") + text;
      break;
    }
  }
  if (i < values.size()) {
    const PlaneValues& v = values[i];
    text += QCoreApplication::translate("TMeasuredPlanes", "  ΔPf: %1 MPa  Ts: %2").arg(Number(v.criticalDpf, 2), Number(v.slipTendency, 3));
    if (v.reactivated) text += QCoreApplication::translate("TMeasuredPlanes", "  (reactivado)");
  }
  return text;
}

QString RejectedLinesText(const QString& fileName, const std::vector<RejectedLine>& rejected,
                          std::size_t shown) {
  return RejectedLinesText(fileName, rejected, rejected.size(), shown);
}

QString RejectedLinesText(const QString& fileName, const std::vector<RejectedLine>& rejected, std::size_t count,
                          std::size_t shown) {
  QString text = QCoreApplication::translate("TMeasuredPlanes", "%1: %2 líneas rechazadas").arg(fileName).arg(count);
  if (count == 1) text = QCoreApplication::translate("TMeasuredPlanes", "%1: 1 línea rechazada").arg(fileName);
  text += QLatin1Char('\n');
  const std::size_t listed = std::min({rejected.size(), shown, count});
  for (std::size_t i = 0; i < listed; ++i)
    text += QCoreApplication::translate("TMeasuredPlanes", "\nLínea %1: %2")
                .arg(rejected[i].line)
                .arg(TranslateMessage(QString::fromStdString(rejected[i].reason)));
  if (count > listed) text += QCoreApplication::translate("TMeasuredPlanes", "\n… y %1 más").arg(count - listed);
  return text;
}

bool NamedPlaneSets(const std::vector<TPlaneSetEntry>& sets) {
  return sets.size() > 1 || (sets.size() == 1 && sets.front().grouped);
}

std::size_t CombinedFirstLine(const std::vector<TPlaneSetEntry>& sets) {
  std::size_t planes = 0;
  for (const TPlaneSetEntry& entry : sets)
    if (entry.kind != DataKind::Lines) planes += entry.planes.planes.size();
  return planes;
}

std::size_t CombinedOffset(const std::vector<TPlaneSetEntry>& sets, std::size_t k) {
  const bool lines = sets.at(k).kind == DataKind::Lines;
  std::size_t at = lines ? CombinedFirstLine(sets) : 0;
  for (std::size_t j = 0; j < k; ++j)
    if ((sets[j].kind == DataKind::Lines) == lines) at += sets[j].planes.planes.size();
  return at;
}

PlaneSet CombinedPlaneSet(const std::vector<TPlaneSetEntry>& sets, const std::string& setColumn) {
  if (sets.empty()) return {};
  if (!NamedPlaneSets(sets)) return sets.front().planes;
  // The planes' sets first, then the lines'.
  std::vector<const TPlaneSetEntry*> ordered;
  for (const bool lines : {false, true})
    for (const TPlaneSetEntry& entry : sets)
      if ((entry.kind == DataKind::Lines) == lines) ordered.push_back(&entry);
  PlaneSet all;
  all.notation = sets.front().planes.notation;
  all.header = sets.front().planes.header;
  all.separator = sets.front().planes.separator;
  all.extraNames.push_back(setColumn);
  all.extraRoles.push_back(PlaneColumn::Set);
  // Each column keeps the role a set gives it (so a friction column is used).
  for (const TPlaneSetEntry& entry : sets)
    for (std::size_t c = 0; c < entry.planes.extraNames.size(); ++c) {
      const std::string& name = entry.planes.extraNames[c];
      const PlaneColumn role = c < entry.planes.extraRoles.size() ? entry.planes.extraRoles[c] : PlaneColumn::Extra;
      const auto at = std::find(all.extraNames.begin() + 1, all.extraNames.end(), name);
      if (at == all.extraNames.end()) {
        all.extraNames.push_back(name);
        all.extraRoles.push_back(role);
      } else if (all.extraRoles[static_cast<std::size_t>(at - all.extraNames.begin())] == PlaneColumn::Extra) {
        all.extraRoles[static_cast<std::size_t>(at - all.extraNames.begin())] = role;
      }
    }
  for (const TPlaneSetEntry* set : ordered) {
    const TPlaneSetEntry& entry = *set;
    // Where each of the set's own columns goes among the union's.
    std::vector<std::size_t> place;
    for (const std::string& name : entry.planes.extraNames)
      place.push_back(static_cast<std::size_t>(
          std::find(all.extraNames.begin() + 1, all.extraNames.end(), name) - all.extraNames.begin()));
    for (const MeasuredPlane& plane : entry.planes.planes) {
      MeasuredPlane p = plane;
      p.extra.assign(all.extraNames.size(), std::string());
      p.extra[0] = entry.name;
      for (std::size_t c = 0; c < place.size() && c < plane.extra.size(); ++c) p.extra[place[c]] = plane.extra[c];
      all.planes.push_back(std::move(p));
    }
    all.rejected.insert(all.rejected.end(), entry.planes.rejected.begin(), entry.planes.rejected.end());
    all.warnings.insert(all.warnings.end(), entry.planes.warnings.begin(), entry.planes.warnings.end());
  }
  return all;
}

std::vector<TPlaneSetEntry> SplitPlaneSet(PlaneSet set, std::size_t column, const std::string& emptyName) {
  std::vector<TPlaneSetEntry> out;
  std::vector<std::string> values;
  for (MeasuredPlane& plane : set.planes) {
    const std::string value = column < plane.extra.size() ? plane.extra[column] : std::string();
    const auto at = std::find(values.begin(), values.end(), value);
    const std::size_t k = static_cast<std::size_t>(at - values.begin());
    if (at == values.end()) {
      values.push_back(value);
      TPlaneSetEntry entry;
      entry.name = value.empty() ? emptyName : value;
      entry.grouped = true;
      entry.planes.notation = set.notation;
      entry.planes.header = set.header;
      entry.planes.separator = set.separator;
      entry.planes.extraNames = set.extraNames;
      entry.planes.extraRoles = set.extraRoles;
      out.push_back(std::move(entry));
    }
    out[k].planes.planes.push_back(std::move(plane));
  }
  if (!out.empty()) {
    out.front().planes.rejected = std::move(set.rejected);
    out.front().planes.warnings = std::move(set.warnings);
  }
  return out;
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
