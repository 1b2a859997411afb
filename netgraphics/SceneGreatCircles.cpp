#include "SceneGreatCircles.h"

#include <cmath>

namespace faldoran {

namespace {

using V = std::array<double, 3>;

V Components(const std::array<Vector3, 3>& axes, const Vector3& g) {
  V c{};
  for (std::size_t i = 0; i < 3; ++i)
    c[i] = static_cast<double>(g[0] * axes[i][0] + g[1] * axes[i][1] + g[2] * axes[i][2]);
  return c;
}

double Norm(const V& v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

V Unit(const V& v) {
  const double n = Norm(v);
  return {v[0] / n, v[1] / n, v[2] / n};
}

V CrossV(const V& a, const V& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// Where the view shows the net frame's line along `c` (north, east, down
// components; either end): the lower-hemisphere end, or for a horizontal
// line the end `c` points to (so the arc's two ends lie on opposite sides).
NetPosition PositionOfComponents(const NetView& view, V c) {
  if (c[2] < 0) c = {-c[0], -c[1], -c[2]};
  const double horizontal = std::hypot(c[0], c[1]);
  double azimuth = horizontal == 0 ? 0 : std::atan2(c[1], c[0]) * 180 / M_PI;
  if (azimuth < 0) azimuth += 360;
  const double plunge = std::atan2(c[2], horizontal) * 180 / M_PI;
  return ViewPosition(view, azimuth, plunge);
}

}  // namespace

const char* PlaneDrawingWord(PlaneDrawing drawing) {
  switch (drawing) {
    case PlaneDrawing::Circles: return "circles";
    case PlaneDrawing::Both: return "both";
    case PlaneDrawing::Poles: break;
  }
  return "poles";
}

std::optional<PlaneDrawing> PlaneDrawingOfWord(const std::string& word) {
  for (PlaneDrawing d : {PlaneDrawing::Poles, PlaneDrawing::Circles, PlaneDrawing::Both})
    if (word == PlaneDrawingWord(d)) return d;
  return std::nullopt;
}

std::vector<NetPolyline> SceneGreatCircle(const SceneFrame& frame, const Vector3& pole, int segments) {
  segments = std::max(segments, 4);
  const V n = Components(frame.netAxes, pole);
  const double length = Norm(n);
  if (!(std::isfinite(length) && length > 0)) return {};
  const V u = Unit(n);
  NetPolyline line;
  line.reserve(static_cast<std::size_t>(segments) + 1);
  const double horizontal = std::hypot(u[0], u[1]);
  if (horizontal < 1e-12) {
    // A horizontal plane: its lines are the rim's, both ends of each shown.
    for (int k = 0; k <= segments; ++k) {
      const double a = 2 * M_PI * (k == segments ? 0 : k) / segments;
      line.push_back(ViewPosition(NetView{frame.view.projection, Hemisphere::Lower, frame.view.turn},
                                  a * 180 / M_PI, 0));
    }
    return {line};
  }
  // The strike (horizontal, in the plane) and the dip line (downward, in the
  // plane): the lower half of the circle runs from one strike end through
  // the dip line to the other.
  const V strike = Unit(CrossV(u, V{0, 0, 1}));
  V dip = CrossV(strike, u);
  if (dip[2] < 0) dip = {-dip[0], -dip[1], -dip[2]};
  for (int k = 0; k <= segments; ++k) {
    const double t = M_PI * k / segments;
    const double c = std::cos(t), s = std::sin(t);
    V v{c * strike[0] + s * dip[0], c * strike[1] + s * dip[1], c * strike[2] + s * dip[2]};
    if (k == 0 || k == segments) v[2] = 0;  // the ends exactly on the rim
    line.push_back(PositionOfComponents(frame.view, v));
  }
  return {line};
}

}  // namespace faldoran
