#pragma once
// How a net is looked at: its projection, the hemisphere it shows and a
// turn about its centre. Lines are lower-hemisphere lines of the net's
// frame (azimuth degrees clockwise from the net's north, plunge degrees
// below the horizontal); positions are on a net of radius 1, x east, y north.
//
// The upper hemisphere shows each line's upward end, as seen from above:
// the line (A, p) falls where the lower-hemisphere net puts (A + 180, p).
// The turn (degrees, clockwise) is the geographic view's (GeographicView.h).

#include <cstdint>
#include <optional>

#include "PlaneNotation.h"
#include "ProjectionFormulas.h"

namespace faldoran {

enum class Hemisphere : std::uint8_t { Lower, Upper };

struct NetView {
  ProjectionKind projection = EqualArea;
  Hemisphere hemisphere = Hemisphere::Lower;
  double turn = 0;  ///< (degrees, clockwise)

  /// The net the sweep's own drawing shows: equal-area, lower, not turned.
  bool IsDefault() const { return projection == EqualArea && hemisphere == Hemisphere::Lower && turn == 0; }
};

/// The command line's words: "equal-area", "equal-angle"; "lower", "upper".
const char* ProjectionWord(ProjectionKind kind);
std::optional<ProjectionKind> ProjectionOfWord(const char* word);
const char* HemisphereWord(Hemisphere h);
std::optional<Hemisphere> HemisphereOfWord(const char* word);
/// The Spanish names: "Igual área", "Igual ángulo"; "inferior", "superior".
const char* ProjectionName(ProjectionKind kind);
const char* HemisphereName(Hemisphere h);

/// Where the view shows the lower-hemisphere line (azimuth, plunge).
NetPosition ViewPosition(const NetView& view, double azimuth, double plunge);

/// The lower-hemisphere line the view shows at (x, y); none outside the
/// primitive circle (radius > 1) or for a position that is not finite.
std::optional<LineAttitude> ViewLine(const NetView& view, double x, double y);

}  // namespace faldoran
