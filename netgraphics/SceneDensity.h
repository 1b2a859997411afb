#pragma once
// The density of a set's poles over the drawn net of a scene, for its
// contour lines and filled bands: each node of a square grid over the net
// is taken back through the scene's inverse projection (ViewLine of the
// frame's view, then GeographicOfNetLine) to the direction it shows, and
// the density (PoleDensity.h: Kamb or exponential Kamb, multiples of sigma
// of a uniform spread, axial) is evaluated there. So the contours follow
// the frame, the projection, the hemisphere and the turn exactly as the
// poles' symbols do. Geometry only, no Qt.
//
// Conventions: geographic vectors north-east-down; net positions on a net
// of radius 1, x to the right, y up.

#include <optional>
#include <string>
#include <vector>

#include "Contours.h"
#include "NetScene.h"
#include "PoleDensity.h"

namespace faldoran {

/// The command line's words: "kamb", "exp-kamb".
const char* DensityMethodWord(DensityMethod method);
std::optional<DensityMethod> DensityMethodOfWord(const std::string& word);

/// The command line's words of the conventions: "faldoran", "mplstereonet".
const char* DensityConventionWord(DensityConvention convention);
std::optional<DensityConvention> DensityConventionOfWord(const std::string& word);

/// The nodes of an n x n grid over the net's square (NetGridLayout) with
/// the geographic direction the scene's view shows at each: those inside
/// the primitive circle, and those within one and a half steps outside it
/// with the direction of the nearest point of the rim, so the contour
/// lines reach the circle (drawings clip them to it). n >= 2.
NetNodes SceneDensityNodes(const SceneFrame& frame, int n);

/// A set's density over the drawn net.
struct SceneDensityField {
  DensityMethod method = DensityMethod::Kamb;
  DensityConvention convention = DensityConvention::Faldoran;
  ContourGrid grid;                ///< multiples of sigma at the nodes; NaN off the net
  double highest = 0;              ///< the grid's largest value
  std::vector<double> levels;      ///< the set's levels, or DensityLevels(highest): 2 sigma steps
  std::vector<ContourLine> lines;  ///< the contour lines of the levels (net positions)
};

/// The density of the set's poles (it must have a method and at least one
/// pole) at `nodes`, counted by the set's convention. Throws std::invalid_argument for a set without them
/// or with a level that is not finite and positive.
SceneDensityField SceneSetDensity(const ScenePlaneSet& set, const NetNodes& nodes);

/// The grid's value at the net position (x, y), bilinear between its four
/// nodes; NaN outside the grid or where a node of some weight is NaN.
double GridValueAt(const ContourGrid& grid, double x, double y);

/// The band of `value`: how many of the (ascending) levels are at or below
/// it; 0 for NaN.
int DensityBand(const std::vector<double>& levels, double value);

}  // namespace faldoran
