/*
 * Converts between line attitudes and points on a net of radius 1, in both directions.
 * ViewPosition goes forward: it adds the upper hemisphere's half turn to the azimuth, projects,
 * then turns the point; ViewLine undoes these steps in the opposite order. The two must change
 * together, or a picked point no longer leads back to the line drawn there.
 */
#include "NetView.h"

#include <cmath>
#include <cstring>

#include "AngleHelpers.h"

namespace faldoran {

const char* ProjectionWord(ProjectionKind kind) { return kind == Stereographic ? "equal-angle" : "equal-area"; }

std::optional<ProjectionKind> ProjectionOfWord(const char* word) {
  if (std::strcmp(word, "equal-area") == 0) return EqualArea;
  if (std::strcmp(word, "equal-angle") == 0) return Stereographic;
  return std::nullopt;
}

const char* HemisphereWord(Hemisphere h) { return h == Hemisphere::Upper ? "upper" : "lower"; }

std::optional<Hemisphere> HemisphereOfWord(const char* word) {
  if (std::strcmp(word, "lower") == 0) return Hemisphere::Lower;
  if (std::strcmp(word, "upper") == 0) return Hemisphere::Upper;
  return std::nullopt;
}

const char* ProjectionName(ProjectionKind kind) { return kind == Stereographic ? "Igual ángulo" : "Igual área"; }

const char* HemisphereName(Hemisphere h) { return h == Hemisphere::Upper ? "superior" : "inferior"; }

NetPosition ViewPosition(const NetView& view, double azimuth, double plunge) {
  const double a = view.hemisphere == Hemisphere::Upper ? azimuth + 180 : azimuth;
  Real x = 0, y = 0;
  ProjectXY(view.projection, a, plunge, x, y);
  if (view.turn == 0) return {static_cast<double>(x), static_cast<double>(y)};
  Real s = 0, c = 1;
  // With a turn of 90, s = 1 and c = 0, so the north point (0, 1) moves to (1, 0), east.
  SinCosDegrees(view.turn, s, c);
  // Turned clockwise: north toward east.
  return {static_cast<double>(x * c + y * s), static_cast<double>(y * c - x * s)};
}

std::optional<LineAttitude> ViewLine(const NetView& view, double x, double y) {
  // NaN would pass the radius test below, since NaN > 1 is false.
  if (!(std::isfinite(x) && std::isfinite(y))) return std::nullopt;
  Real ux = x, uy = y;
  if (view.turn != 0) {
    Real s = 0, c = 1;
    SinCosDegrees(view.turn, s, c);
    ux = x * c - y * s;
    uy = y * c + x * s;
  }
  const Real rho2 = ux * ux + uy * uy;
  if (rho2 > 1) return std::nullopt;
  double azimuth = static_cast<double>(AzimuthAtPosition(ux, uy));
  const double plunge = static_cast<double>(PlungeAtPosition(view.projection, ux, uy));
  // The half turn goes whichever way keeps an azimuth below 360 in range: 200 becomes 20, and 20
  // becomes 200.
  if (view.hemisphere == Hemisphere::Upper) azimuth = azimuth >= 180 ? azimuth - 180 : azimuth + 180;
  return LineAttitude{azimuth, plunge};
}

}  // namespace faldoran
