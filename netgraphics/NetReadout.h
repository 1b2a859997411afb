#pragma once
// The exact read-out of a position on the net: the orientation whose pole
// the equal-area net shows there (inverse projection, the net's axes for
// the regime, as the sweep places its poles) and that orientation's values,
// computed from the orientation and not from a pixel. No Qt.
//
// Positions are in the net's units: radius 1, x east, y north. Stresses in
// MPa, compression positive, sigma_n' effective (see MohrGeometry.h).

#include <array>
#include <optional>
#include <vector>

#include "MohrGeometry.h"
#include "NetView.h"

namespace faldoran {

/// The read-out at (x, y) on the net of `regime` drawn turned by
/// `turnDegrees` clockwise (0: the stress frame); none outside the
/// primitive circle (x^2 + y^2 >= 1) or for a position that is not finite.
std::optional<OrientationReadout> ReadNetPosition(const PlaneClassifier& classifier, const StressState& stress,
                                                  Regime regime, double x, double y, double dmax,
                                                  double turnDegrees = 0);

/// The read-out at (x, y) of a net drawn in `view` (a shaded net's
/// projection and hemisphere, the north-up view's turn): the values of the
/// pole ViewLine finds there, its dip direction in the view's frame (the
/// turn added back), which is what the view's status bar reads too. None outside the
/// primitive circle (x^2 + y^2 >= 1) or for a position that is not finite.
std::optional<OrientationReadout> ReadViewPosition(const PlaneClassifier& classifier, const StressState& stress,
                                                   Regime regime, const NetView& view, double x, double y,
                                                   double dmax);

/// The net positions (x, y; radius 1, x east, y north) of the orientations
/// with squared cosines `squares` on the net of `regime` turned by
/// `turnDegrees` clockwise.
std::vector<std::array<double, 2>> NetPositionsOfSquares(Regime regime, const Vector3& squares,
                                                         double turnDegrees = 0);

}  // namespace faldoran
