#include "NetScene.h"

#include <cmath>

#include "AngleHelpers.h"
#include "NetPoles.h"

namespace faldoran {

namespace {

Real Dot(const Vector3& a, const Vector3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

Vector3 Cross(const Vector3& a, const Vector3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

Vector3 Negated(const Vector3& v) { return {-v[0], -v[1], -v[2]}; }

Vector3 HorizontalAt(double azimuth) {
  Real s = 0, c = 1;
  SinCosDegrees(azimuth, s, c);
  return {c, s, 0};
}

double Wrap(double degrees) {
  double a = std::fmod(degrees, 360.0);
  if (a < 0) a += 360;
  return a >= 360 ? 0 : a;
}

// The components of `g` along three axes.
Vector3 ComponentsIn(const std::array<Vector3, 3>& axes, const Vector3& g) {
  return {Dot(g, axes[0]), Dot(g, axes[1]), Dot(g, axes[2])};
}

// The line (azimuth, plunge) of components (north, east, down), brought
// into the lower hemisphere.
LineAttitude LineOfComponents(Vector3 c) {
  if (c[2] < 0) c = Negated(c);
  const double n = static_cast<double>(c[0]), e = static_cast<double>(c[1]), d = static_cast<double>(c[2]);
  LineAttitude line{0, 0};
  line.trend = (n == 0 && e == 0) ? 0 : Wrap(RadToDeg(std::atan2(e, n)));
  line.plunge = RadToDeg(std::atan2(d, std::hypot(n, e)));
  return line;
}

Vector3 VectorOfLine(double azimuth, double plunge) {
  Real sa = 0, ca = 1, sp = 0, cp = 1;
  SinCosDegrees(azimuth, sa, ca);
  SinCosDegrees(plunge, sp, cp);
  return {ca * cp, sa * cp, sp};
}

Vector3 FromComponents(const std::array<Vector3, 3>& axes, const Vector3& c) {
  Vector3 g{0, 0, 0};
  for (std::size_t i = 0; i < 3; ++i)
    for (std::size_t k = 0; k < 3; ++k) g[k] += c[i] * axes[i][k];
  return g;
}

// The stress with its axes given in the frame of `axes`.
StressState InFrame(const StressState& stress, const std::array<Vector3, 3>& axes) {
  StressState s = stress;
  for (std::size_t i = 0; i < 3; ++i) s.axes[i] = ComponentsIn(axes, stress.axes[i]);
  return s;
}

// The stress frame of a measured stress: the regime's centre axis taken
// down, its north axis with the horizontal part toward `northAzimuth`
// (degrees), east completing a right-handed frame.
std::array<Vector3, 3> StressFrameAxes(const StressState& stress, Regime regime, double northAzimuth) {
  const NetAxes net = NetAxesFor(regime);
  Vector3 v = stress.axes[static_cast<std::size_t>(net.vertical)];
  Vector3 n = stress.axes[static_cast<std::size_t>(net.north)];
  if (v[2] < 0) v = Negated(v);
  const Vector3 toward = HorizontalAt(northAzimuth);
  if (Dot(n, toward) < 0) n = Negated(n);
  return {n, Cross(v, n), v};
}

// A position on the rim at the horizontal direction of components `c`
// (the paper's azimuth: the hemisphere does not change where north is).
NetPosition RimPosition(const SceneFrame& frame, const Vector3& c) {
  const double az = RadToDeg(std::atan2(static_cast<double>(c[1]), static_cast<double>(c[0])));
  NetView flat = frame.view;
  flat.hemisphere = Hemisphere::Lower;
  return ViewPosition(flat, Wrap(az), 0);
}

}  // namespace

const char* NetFrameWord(NetFrame frame) { return frame == NetFrame::Geographic ? "geographic" : "stress"; }

void CheckScene(const NetScene& scene) {
  if (scene.turnedAxes) {
    if (scene.measured) throw EStressInput("un esfuerzo medido no admite ejes girados: ya da los suyos");
    // Unit and perpendicular to a part in a million; NaN fails every test.
    const auto& a = *scene.turnedAxes;
    for (std::size_t i = 0; i < 3; ++i) {
      const bool unit = std::fabs(static_cast<double>(Dot(a[i], a[i])) - 1) < 1e-6;
      const bool perpendicular = std::fabs(static_cast<double>(Dot(a[i], a[(i + 1) % 3]))) < 1e-6;
      if (!(unit && perpendicular))
        throw EStressInput("los ejes principales girados deben ser unitarios y perpendiculares");
    }
  }
  if (scene.measured && scene.quantity == ShadeQuantity::Margin && !scene.plain)
    throw EStressInput(
        "el margen necesita el estado de rotura de los parámetros del análisis; con un esfuerzo medido, sombree "
        "por ΔPf, la tendencia de deslizamiento o la de dilatación");
}

double ShmaxAzimuthOf(const StressState& stress) {
  // The horizontal part of the tensor: sum of s_i a_i a_i^T over north and east.
  double nn = 0, ne = 0, ee = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    const double s = static_cast<double>(stress.principal[i]);
    const double n = static_cast<double>(stress.axes[i][0]), e = static_cast<double>(stress.axes[i][1]);
    nn += s * n * n;
    ne += s * n * e;
    ee += s * e * e;
  }
  // The larger eigenvector of [[nn, ne], [ne, ee]] is at half the angle of (nn - ee, 2 ne).
  if (ne == 0 && nn == ee) return 0;
  double a = RadToDeg(0.5 * std::atan2(2 * ne, nn - ee));
  if (a < 0) a += 180;
  return a >= 180 ? a - 180 : a;
}

Regime RegimeOfStress(const StressState& stress) {
  std::size_t best = 0;
  for (std::size_t i = 1; i < 3; ++i)
    if (std::fabs(stress.axes[i][2]) > std::fabs(stress.axes[best][2])) best = i;
  for (Regime r : {Regime::Normal, Regime::Lateral, Regime::Inverso})
    if (static_cast<std::size_t>(NetAxesFor(r).vertical) == best) return r;
  return Regime::Normal;
}

SceneFrame ResolveSceneFrame(const NetScene& scene) {
  CheckScene(scene);
  SceneFrame f;
  f.frame = scene.frame;
  f.view.projection = scene.projection;
  f.view.hemisphere = scene.hemisphere;
  if (!scene.measured && scene.turnedAxes) {
    // The parameters' failure state along the given axes: its stress frame
    // is built from those axes as a measured stress's is, and laid along
    // it the stress is the sweep's own.
    f.analysis = true;
    f.stress = StressAtRockFailure(scene.parameters);
    f.stress.axes = *scene.turnedAxes;
    f.regime = RegimeOfVerticalAxis(scene.parameters.VerticalAxis);
    f.shmaxAzimuth = ShmaxAzimuthOf(f.stress);
    f.stressAxes = StressFrameAxes(f.stress, f.regime, f.shmaxAzimuth - NetShmaxAzimuth(f.regime));
    if (scene.frame == NetFrame::Geographic) {
      f.netAxes = {Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, 0, 1}};
      f.netStress = f.stress;
    } else {
      f.netAxes = f.stressAxes;
      f.netStress = NetFrameStress(scene.parameters);
    }
    return f;
  }
  if (!scene.measured) {
    f.analysis = true;
    f.stress = StressAtRockFailure(scene.parameters);
    f.regime = RegimeOfVerticalAxis(scene.parameters.VerticalAxis);
    f.shmaxAzimuth = static_cast<double>(scene.parameters.ShmaxAzimuth);
    const double turn = GeographicTurn(f.regime, f.shmaxAzimuth);
    f.stressAxes = {HorizontalAt(turn), HorizontalAt(turn + 90), Vector3{0, 0, 1}};
    // Drawn in the stress frame; the geographic frame turns the picture.
    f.netAxes = f.stressAxes;
    f.netStress = NetFrameStress(scene.parameters);
    if (scene.frame == NetFrame::Geographic) f.view.turn = turn;
    return f;
  }
  f.analysis = false;
  f.stress = scene.measured->stress;
  f.regime = RegimeOfStress(f.stress);
  f.shmaxAzimuth = scene.measured->shmaxAzimuth;
  f.stressAxes = StressFrameAxes(f.stress, f.regime, f.shmaxAzimuth - NetShmaxAzimuth(f.regime));
  if (scene.frame == NetFrame::Geographic) {
    f.netAxes = {Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, 0, 1}};
    f.netStress = f.stress;
  } else {
    f.netAxes = f.stressAxes;
    f.netStress = InFrame(f.stress, f.netAxes);
  }
  return f;
}

LineAttitude NetLineOf(const SceneFrame& frame, const Vector3& g) { return LineOfComponents(ComponentsIn(frame.netAxes, g)); }

Vector3 GeographicOfNetLine(const SceneFrame& frame, double azimuth, double plunge) {
  Vector3 g = FromComponents(frame.netAxes, VectorOfLine(azimuth, plunge));
  if (g[2] < 0) g = Negated(g);
  return g;
}

NetPosition ScenePosition(const SceneFrame& frame, const Vector3& g) {
  const LineAttitude l = NetLineOf(frame, g);
  return ViewPosition(frame.view, l.trend, l.plunge);
}

LineAttitude StressFrameLineOf(const SceneFrame& frame, const Vector3& g) {
  return LineOfComponents(ComponentsIn(frame.stressAxes, g));
}

Vector3 GeographicOfStressFrameLine(const SceneFrame& frame, double azimuth, double plunge) {
  Vector3 g = FromComponents(frame.stressAxes, VectorOfLine(azimuth, plunge));
  if (g[2] < 0) g = Negated(g);
  return g;
}

NetSceneReadout::NetSceneReadout(const NetScene& scene, double dmax)
    : frame_(ResolveSceneFrame(scene)), classifier_(frame_.netStress, PlaneStrengthOf(scene.parameters)), dmax_(dmax) {}

SceneReadout NetSceneReadout::OfPole(const Vector3& pole) const {
  SceneReadout r;
  r.pole = pole[2] < 0 ? Negated(pole) : pole;
  const LineAttitude g = LineOfComponents(r.pole);
  r.plane = {Wrap(g.trend + 180), 90 - g.plunge};
  r.stressLine = StressFrameLineOf(frame_, r.pole);
  if (frame_.frame == NetFrame::Geographic) {
    r.framePlane = r.plane;  // the geographic frame reads geographic attitudes
  } else {
    const LineAttitude n = NetLineOf(frame_, r.pole);
    r.framePlane = {Wrap(n.trend + 180), 90 - n.plunge};
  }
  // The values of the drawn net: the net frame's stress at the net frame's
  // components, as the shading computes them.
  const Vector3 c = ComponentsIn(frame_.netAxes, r.pole);
  r.readout.values = classifier_.ClassifyPole(c[2] < 0 ? Negated(c) : c);
  r.readout.dipDirection = r.plane.dipDirection;
  r.readout.dip = r.plane.dip;
  if (r.readout.values.margin && *r.readout.values.margin > 0 && dmax_ > 0)
    r.readout.marginPercent = *r.readout.values.margin / dmax_ * 100;
  return r;
}

std::optional<SceneReadout> NetSceneReadout::At(double x, double y) const {
  if (!(std::isfinite(x) && std::isfinite(y) && x * x + y * y < 1)) return std::nullopt;
  const std::optional<LineAttitude> line = ViewLine(frame_.view, x, y);
  if (!line) return std::nullopt;
  SceneReadout r = OfPole(GeographicOfNetLine(frame_, line->trend, line->plunge));
  if (frame_.frame == NetFrame::Stress) {
    // The stress frame's own reading, exactly the line under the cursor.
    r.framePlane = {Wrap(line->trend + 180), 90 - line->plunge};
  }
  return r;
}

NetPosition NetSceneReadout::PositionOfStressLine(double azimuth, double plunge) const {
  return ScenePosition(frame_, GeographicOfStressFrameLine(frame_, azimuth, plunge));
}

std::vector<std::array<double, 2>> NetSceneReadout::PositionsOfSquares(const Vector3& squares) const {
  std::vector<std::array<double, 2>> out;
  for (const auto& pole : NetPolesOfSquares(frame_.regime, squares)) {
    const NetPosition p = PositionOfStressLine(pole[0], pole[1]);
    out.push_back({p.x, p.y});
  }
  return out;
}

std::array<NetPosition, 3> PrincipalAxisPositions(const SceneFrame& frame) {
  const NetAxes places = NetAxesFor(frame.regime);
  std::array<NetPosition, 3> out{};
  for (int i = 0; i < 3; ++i) {
    // The end of the axis the stress frame shows: its centre, top or right.
    const std::size_t k = i == places.north ? 0 : i == places.east ? 1 : 2;
    const Vector3 c = ComponentsIn(frame.netAxes, frame.stressAxes[k]);
    if (std::fabs(static_cast<double>(c[2])) < 1e-9) {
      out[static_cast<std::size_t>(i)] = RimPosition(frame, c);
    } else {
      const LineAttitude l = LineOfComponents(c);
      out[static_cast<std::size_t>(i)] = ViewPosition(frame.view, l.trend, l.plunge);
    }
  }
  return out;
}

NetPosition NorthPosition(const SceneFrame& frame) { return RimPosition(frame, ComponentsIn(frame.netAxes, {1, 0, 0})); }

NetPosition ShmaxPosition(const SceneFrame& frame) {
  return RimPosition(frame, ComponentsIn(frame.netAxes, HorizontalAt(frame.shmaxAzimuth)));
}

bool ShowsRimMarks(const SceneFrame& frame) {
  return frame.frame == NetFrame::Geographic || !frame.analysis || frame.shmaxAzimuth != 0;
}

std::vector<double> RimMarkAngles(const SceneFrame& frame) {
  std::vector<double> angles;
  if (!ShowsRimMarks(frame)) return angles;
  if (frame.shmaxAzimuth != 0 || !frame.analysis) {
    const NetPosition a = ShmaxPosition(frame);
    const double end = std::atan2(a.x, a.y);
    angles.push_back(end);
    angles.push_back(std::remainder(end + M_PI, 2 * M_PI));
  }
  if (frame.frame != NetFrame::Geographic) {
    const NetPosition n = NorthPosition(frame);
    angles.push_back(std::atan2(n.x, n.y));
  }
  return angles;
}

NetPosition ClearOfRimMarks(NetPosition at, const std::vector<double>& marks) {
  const double r = std::hypot(at.x, at.y);
  if (r < 0.999) return at;
  double angle = std::atan2(at.x, at.y);
  // Moved clockwise past each mark it is near; a second mark met there
  // moves it on.
  bool any = false;
  for (std::size_t pass = 0; pass <= marks.size(); ++pass) {
    bool moved = false;
    for (const double mark : marks) {
      const double d = std::remainder(angle - mark, 2 * M_PI);
      if (std::fabs(d) < kRimLabelClearance - 1e-12) {
        angle = mark + kRimLabelClearance;
        moved = any = true;
      }
    }
    if (!moved) break;
  }
  if (!any) return at;
  return {r * std::sin(angle), r * std::cos(angle)};
}

}  // namespace faldoran
