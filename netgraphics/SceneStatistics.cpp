#include "SceneStatistics.h"

#include <cmath>

#include "AngleHelpers.h"

namespace faldoran {

namespace {

Vector3 LineVectorOf(double trend, double plunge) {
  Real st = 0, ct = 1, sp = 0, cp = 1;
  SinCosDegrees(trend, st, ct);
  SinCosDegrees(plunge, sp, cp);
  return {ct * cp, st * cp, sp};
}

Real Dot(const Vector3& a, const Vector3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// The down component of a geographic vector in the net's own frame.
Real NetDown(const SceneFrame& frame, const Vector3& g) { return Dot(g, frame.netAxes[2]); }

}  // namespace

std::vector<NetPolyline> SceneSmallCircle(const SceneFrame& frame, const Vector3& axis, double radiusDegrees,
                                          int segments) {
  std::vector<NetPolyline> lines;
  const Real norm = std::sqrt(Dot(axis, axis));
  if (!(std::isfinite(static_cast<double>(norm)) && norm > 0 && std::isfinite(radiusDegrees) && radiusDegrees > 0))
    return lines;
  if (segments < 4) segments = 4;
  const Vector3 m{axis[0] / norm, axis[1] / norm, axis[2] / norm};
  // Two unit vectors perpendicular to the axis.
  const Vector3 helper = std::fabs(static_cast<double>(m[2])) < 0.9 ? Vector3{0, 0, 1} : Vector3{1, 0, 0};
  Vector3 u{m[1] * helper[2] - m[2] * helper[1], m[2] * helper[0] - m[0] * helper[2], m[0] * helper[1] - m[1] * helper[0]};
  const Real un = std::sqrt(Dot(u, u));
  u = {u[0] / un, u[1] / un, u[2] / un};
  const Vector3 v{m[1] * u[2] - m[2] * u[1], m[2] * u[0] - m[0] * u[2], m[0] * u[1] - m[1] * u[0]};
  Real sr = 0, cr = 1;
  SinCosDegrees(radiusDegrees, sr, cr);
  // The circle about each end of the axis; each keeps its points in the
  // drawn (net frame's lower) hemisphere.
  for (const Real end : {Real(1), Real(-1)}) {
    NetPolyline current;
    for (int k = 0; k <= segments; ++k) {
      Real sf = 0, cf = 1;
      SinCosDegrees(360.0 * k / segments, sf, cf);
      Vector3 p{};
      for (std::size_t i = 0; i < 3; ++i) p[i] = end * cr * m[i] + sr * (cf * u[i] + sf * v[i]);
      if (NetDown(frame, p) >= 0) {
        current.push_back(ScenePosition(frame, p));
      } else if (!current.empty()) {
        if (current.size() > 1) lines.push_back(current);
        current.clear();
      }
    }
    if (current.size() > 1) lines.push_back(current);
  }
  return lines;
}

std::optional<SceneSetStatistics> SceneStatisticsOf(const SceneFrame& frame, const ScenePlaneSet& set) {
  if (set.poles.size() < 2) return std::nullopt;
  std::vector<UnitVector> poles;
  poles.reserve(set.poles.size());
  for (const Vector3& p : set.poles)
    poles.push_back({static_cast<double>(p[0]), static_cast<double>(p[1]), static_cast<double>(p[2])});
  SceneSetStatistics s;
  s.statistics = OrientationStatisticsOfVectors(poles);
  const OrientationStatistics& o = s.statistics;
  if (std::isfinite(o.meanTrend) && std::isfinite(o.meanPlunge)) {
    const Vector3 mean = LineVectorOf(o.meanTrend, o.meanPlunge);
    s.mean = ScenePosition(frame, mean);
    if (std::isfinite(o.alpha95) && o.alpha95 > 0) s.cone = SceneSmallCircle(frame, mean, o.alpha95);
  }
  if (std::isfinite(o.girdlePoleTrend) && std::isfinite(o.girdlePolePlunge)) {
    const Vector3 girdle = LineVectorOf(o.girdlePoleTrend, o.girdlePolePlunge);
    s.girdlePole = ScenePosition(frame, girdle);
    s.piCircle = SceneGreatCircle(frame, girdle);
  }
  return s;
}

}  // namespace faldoran
