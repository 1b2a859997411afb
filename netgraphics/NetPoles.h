#pragma once
// Where measured poles and the geographic turn fall on the net: geometry
// only, no Qt, so that a run that draws nothing still classifies with the
// same frame as the drawing.

#include "PlaneNotation.h"
#include "Regime.h"
#include "StressState.h"

namespace faldoran {

/// A plane as drawn: its pole in the net's frame and whether it is re-activated.
struct PlaneSymbol {
  LineAttitude pole;  ///< (degrees) azimuth on the net and plunge, lower hemisphere
  bool reactivated = false;
};

/// The pole `pole` (north, east, down unit vector) as a line of the net of
/// `regime` for `stress`: its components along the principal axes that the
/// net shows at its centre (taken pointing down), north (taken with its
/// horizontal part toward `northAzimuth`, degrees) and east (completing a
/// right-handed frame), brought into the lower hemisphere. With a vertical
/// centre axis whose north axis has the azimuth `northAzimuth`, turning the
/// result by `northAzimuth` clockwise gives the pole's own trend and
/// plunge. A pole along the centre's axis gives plunge 90.
LineAttitude NetPoleOf(const Vector3& pole, const StressState& stress, Regime regime, double northAzimuth = 0);

/// The azimuth (degrees, [0, 360)) of the horizontal part of the principal
/// axis at the net's north for `regime`; 0 when that axis is vertical.
double NetNorthAzimuth(const StressState& stress, Regime regime);

/// The turn (degrees, clockwise) from the net of `regime` to geographic
/// axes when SHmax has the azimuth `shmaxAzimuth` (degrees clockwise from
/// north): the azimuth less SHmax's place on the net (0 in the normal
/// regime, 90 in the others).
double GeographicTurn(Regime regime, double shmaxAzimuth);

}  // namespace faldoran
