/*
 * Converts between positions on the drawn net and orientations. The two readers go from a position
 * to a pole and hand it to ReadNetPole for its values, while NetPositionsOfSquares projects poles
 * out to positions. Its rotation is the inverse of the one in ReadNetPosition, so a projected
 * point reads back as the same pole when both get the same turn.
 */
#include "NetReadout.h"

#include <cmath>

#include "AngleHelpers.h"
#include "ProjectionFormulas.h"

namespace faldoran {

std::optional<OrientationReadout> ReadNetPosition(const PlaneClassifier& classifier, const StressState& stress,
                                                  Regime regime, double x, double y, double dmax,
                                                  double turnDegrees) {
  if (!(std::isfinite(x) && std::isfinite(y) && x * x + y * y < 1)) return std::nullopt;
  // Undo the turn: back to the stress frame the sweep is computed in.
  Real s = 0, c = 1;
  SinCosDegrees(turnDegrees, s, c);
  // Rotates counter-clockwise by the turn: with 90 degrees, (0.5, 0) goes back to (0, 0.5), the
  // net's north side.
  const Real fx = x * c - y * s;
  const Real fy = y * c + x * s;
  const double plunge = static_cast<double>(PlungeAtPosition(EqualArea, fx, fy));
  const double azimuth = static_cast<double>(AzimuthAtPosition(fx, fy));
  return ReadNetPole(classifier, stress, regime, azimuth, plunge, dmax);
}

std::optional<OrientationReadout> ReadViewPosition(const PlaneClassifier& classifier, const StressState& stress,
                                                   Regime regime, const NetView& view, double x, double y,
                                                   double dmax) {
  if (!(std::isfinite(x) && std::isfinite(y) && x * x + y * y < 1)) return std::nullopt;
  const std::optional<LineAttitude> pole = ViewLine(view, x, y);
  if (!pole) return std::nullopt;
  // Classification uses the pole as ViewLine returns it; only the reported dip direction is
  // changed below.
  OrientationReadout r = ReadNetPole(classifier, stress, regime, pole->trend, pole->plunge, dmax);
  // The values are the stress frame's; the dip direction is told in the
  // view's own frame (north up when turned), as the view's status bar.
  if (view.turn != 0) {
    // fmod keeps the sign of its argument, hence the correction after it: 20 with a turn of -60
    // gives -40, then 320.
    r.dipDirection = std::fmod(r.dipDirection + view.turn, 360.0);
    if (r.dipDirection < 0) r.dipDirection += 360;
  }
  return r;
}

std::vector<std::array<double, 2>> NetPositionsOfSquares(Regime regime, const Vector3& squares, double turnDegrees) {
  Real s = 0, c = 1;
  SinCosDegrees(turnDegrees, s, c);
  std::vector<std::array<double, 2>> out;
  for (const auto& pole : NetPolesOfSquares(regime, squares)) {
    Real px = 0, py = 0;
    ProjectXY(EqualArea, pole[0], pole[1], px, py);
    // Clockwise rotation after projecting: with 90 degrees, (0, 0.5) lands at (0.5, 0).
    out.push_back({static_cast<double>(px * c + py * s), static_cast<double>(py * c - px * s)});
  }
  return out;
}

}  // namespace faldoran
