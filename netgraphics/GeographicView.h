#pragma once
// The geographic view of the net: north up. The sweep is computed as in
// the stress frame; its marks, the stress labels and the measured planes
// are turned at drawing time, clockwise about the centre, so that SHmax
// points to its azimuth. The grid and the primitive circle stay fixed.
// With a turn of 0 the drawing is the stress-frame drawing pixel for pixel.

#include <QFont>

#include "AnalysisState.h"
#include "NetPoles.h"
#include "ProjectionNet.h"
#include "Regime.h"
#include "SweepDrawing.h"

namespace faldoran {

/// DrawSweep with every mark's four positions (the pole mirrored about
/// both axes of the stress frame) turned by `turnDegrees` clockwise.
SweepDrawingResult DrawTurnedSweep(AnalysisState& state, SamplingStep step, TProjectionNet& net, TMathImage& surface,
                                   double turnDegrees);

/// DrawStressLabels with the east and north labels at the turned east and
/// north points of the primitive circle (the centre label stays).
void DrawTurnedStressLabels(TMathImage& surface, int regimeIndex, const QFont& font, double turnDegrees);

/// Marks north on the fixed grid of the north-up view: a short tick
/// outside the primitive circle at its top and the letter "N" beside it, on
/// the left so that a stress label turned to the top stays readable.
void DrawNorthMark(TMathImage& surface, const QFont& font);

}  // namespace faldoran
