#pragma once
// Attitude of a plane from the direction cosines of its pole with respect to
// the principal stress axes, in the net's geographic frame.

#include <optional>

#include "AnalysisState.h"
#include "Regime.h"

namespace faldoran {

/// Dip direction and dip (degrees) of the plane whose pole has direction
/// cosines `cosines` (l, m, n w.r.t. sigma1, sigma2, sigma3), knowing which
/// principal stress is vertical (`verticalAxis`). North and east are the
/// horizontal principal axes as the net shows them: sigma2/sigma3 with sigma1
/// vertical, sigma3/sigma1 with sigma2 vertical, sigma2/sigma1 with sigma3
/// vertical.
///
/// A cosine equal to 1 exactly (tested in the order m, n, l) gives a fixed
/// result: dip 90 with dip direction 180 or 270 for a horizontal pole, dip 0
/// with dip direction 1e-8 rad for the vertical pole. Otherwise the general
/// formulas apply, with 1e-8 added to the denominators so that a zero
/// component gives a finite quotient. For the non-negative cosines of a
/// sweep the dip lies in [0, 90] and the dip direction in [180, 270].
void Dip_DipDir(Vector3 verticalAxis, Vector3 cosines, double& dipDirection, double& dip);

/// The net axes Dip_DipDir uses for `verticalAxis`: none where it names no
/// regime (Dip_DipDir then gives 0 and 0).
std::optional<NetAxes> PoleAttitudeAxes(const Vector3& verticalAxis);

/// Dip_DipDir with the axes found once (PoleAttitudeAxes), for the many
/// poles of one sweep: the same results.
void Dip_DipDir(const std::optional<NetAxes>& axes, const Vector3& cosines, double& dipDirection, double& dip);

}  // namespace faldoran
