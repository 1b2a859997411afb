#pragma once
// Where the parts of a rose diagram lie, without Qt: each petal's outline,
// the scale rings with the counts they stand for, and the mean direction's
// line, on a circle of radius 1 (the largest petal's radius). x points
// east and y north (the drawing turns y down for the screen); an azimuth θ
// (degrees clockwise from north) is the point (sin θ, cos θ).
//
// Petals are equal-area (RoseDiagram.h): a petal of count c reaches
// sqrt(c / largest), so a ring standing for the count c lies at the same
// radius, and twice the area is twice the count.

#include <cstddef>
#include <vector>

#include "RoseDiagram.h"

namespace faldoran {

struct RosePoint {
  double x = 0;  ///< east
  double y = 0;  ///< north
};

/// One petal: a sector from the centre between the azimuths of its bin.
struct RosePetal {
  std::size_t bin = 0;
  int count = 0;
  double fromAzimuth = 0;  ///< (degrees) the bin's start
  double toAzimuth = 0;    ///< (degrees) its end
  double radius = 0;       ///< sqrt(count / largest count)
  /// The closed outline: the centre, then the arc from fromAzimuth to
  /// toAzimuth in steps of at most the layout's arc step.
  std::vector<RosePoint> outline;
};

/// A scale ring: the circle a petal of `count` planes reaches.
struct RoseRing {
  int count = 0;
  double radius = 0;
};

struct RoseLayout {
  std::vector<RosePetal> petals;  ///< bins with a count, from north clockwise
  std::vector<RoseRing> rings;    ///< whole counts up to the largest, inside out
  /// The mean direction as segments from the centre to the rim: one for dip
  /// directions, two opposite ones (a diameter) for strikes; none when the
  /// mean is undefined.
  std::vector<RosePoint> meanEnds;
  int largestCount = 0;
};

/// The layout of `rose`, arcs in steps of at most `arcStepDegrees` (> 0).
/// The rings mark the counts CountTicks gives for the largest count (at
/// most `maxRings` of them, 0 left out), so that they are whole numbers.
RoseLayout LayOutRose(const RoseDiagram& rose, double arcStepDegrees = 2, int maxRings = 4);

/// The point at azimuth `azimuthDegrees` and distance `radius` from the
/// centre.
RosePoint RoseAt(double azimuthDegrees, double radius);

}  // namespace faldoran
