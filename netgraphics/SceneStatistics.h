#pragma once
// The orientation statistics of a set of measured planes drawn on the net
// of a scene (NetScene.h): the mean pole with its 95 % confidence cone
// (Fisher's alpha95, a small circle about the mean axis) and the best-fit
// great circle of the poles (the pi-circle) with its pole, placed through
// the scene's frame so they follow the frame, projection and hemisphere as
// the symbols do. Poles are axes (OrientationStatistics.h). Geometry only,
// no Qt.
//
// Conventions: geographic vectors north-east-down; net positions on a net
// of radius 1, x to the right, y up.

#include <optional>
#include <vector>

#include "NetScene.h"
#include "OrientationStatistics.h"
#include "SceneGreatCircles.h"

namespace faldoran {

struct SceneSetStatistics {
  OrientationStatistics statistics;
  std::optional<NetPosition> mean;  ///< where the mean pole is drawn (none when undefined)
  /// The 95 % cone: the small circle of radius alpha95 about the mean
  /// axis, its part in the drawn hemisphere (both ends of the axis), split
  /// where it leaves it; none when alpha95 is undefined or 0.
  std::vector<NetPolyline> cone;
  std::optional<NetPosition> girdlePole;  ///< the pi-circle's pole
  std::vector<NetPolyline> piCircle;      ///< the best-fit great circle of the poles
};

/// The statistics of `set`'s poles as the scene draws them; none for a set
/// of fewer than two poles.
std::optional<SceneSetStatistics> SceneStatisticsOf(const SceneFrame& frame, const ScenePlaneSet& set);

/// The small circle of angular radius `radiusDegrees` about the axis `axis`
/// (geographic unit vector, either end), in the drawn hemisphere; `segments`
/// chords per full circle.
std::vector<NetPolyline> SceneSmallCircle(const SceneFrame& frame, const Vector3& axis, double radiusDegrees,
                                          int segments = 180);

}  // namespace faldoran
