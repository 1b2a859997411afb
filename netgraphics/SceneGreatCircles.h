#pragma once
// Great circles of measured planes on the drawn net of a scene: the
// plane's geographic pole taken through the scene's frame (NetScene.h), so
// the circle follows the frame, the projection, the hemisphere and the
// turn exactly as the plane's pole symbol does. Geometry only, no Qt.
//
// Conventions: geographic vectors north-east-down; net positions on a net
// of radius 1, x to the right, y up.

#include <optional>
#include <string>
#include <vector>

#include "NetScene.h"

namespace faldoran {

/// The command line's words: "poles", "circles", "both".
const char* PlaneDrawingWord(PlaneDrawing drawing);
std::optional<PlaneDrawing> PlaneDrawingOfWord(const std::string& word);

/// Whether a set drawn so shows its poles, its great circles.
inline bool DrawsPoles(PlaneDrawing d) { return d != PlaneDrawing::Circles; }
inline bool DrawsCircles(PlaneDrawing d) { return d != PlaneDrawing::Poles; }

using NetPolyline = std::vector<NetPosition>;

/// The great circle of the plane whose geographic unit normal is `pole`
/// (either end), as the scene's view draws it: the part of the circle in
/// the drawn hemisphere, split into polylines where it leaves it. Every
/// line of the plane shows once, so an inclined plane gives one arc from
/// the rim at its strike through its dip line to the rim at the opposite
/// strike; a horizontal plane gives the whole primitive circle, closed
/// (its first point repeated). `segments` (>= 4) is the number of chords
/// of the arc. None for a normal that is not finite or is zero.
std::vector<NetPolyline> SceneGreatCircle(const SceneFrame& frame, const Vector3& pole, int segments = 180);

}  // namespace faldoran
