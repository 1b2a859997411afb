#pragma once
// The geographic view of the net: north up. The sweep is computed as in
// the stress frame; its marks, the stress labels and the measured planes
// are turned at drawing time, clockwise about the centre, so that SHmax
// points to its azimuth. The grid and the primitive circle stay fixed.
// With a turn of 0 the drawing is the stress-frame drawing pixel for pixel.

#include <QFont>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "AnalysisState.h"
#include "NetPoles.h"
#include "ProjectionNet.h"
#include "Regime.h"
#include "SweepDrawing.h"
#include "WarmSweepDrawing.h"

namespace faldoran {

/// DrawSweep with every mark's four positions (the pole mirrored about
/// both axes of the stress frame) turned by `turnDegrees` clockwise.
SweepDrawingResult DrawTurnedSweep(AnalysisState& state, SamplingStep step, TProjectionNet& net, TMathImage& surface,
                                   double turnDegrees);

/// The turned pixels of a sweep layout's marks: for each orientation of
/// its geometry, the four pixels (col, row) DrawTurnedSweep's mark writes,
/// in its order, on one surface mapping and one turn (remade when the
/// geometry, the mapping or the turn changes). Belongs to one surface and
/// one thread, as the layout does.
class TurnedMarkPixels {
 public:
  struct Pixels {
    std::array<std::int16_t, 4> col, row;
  };
  const std::vector<Pixels>& For(const SweepMarkLayout& layout, const TMathImage& surface, double sine, double cosine);

 private:
  std::shared_ptr<const SweepGeometry> geometry_;
  std::array<double, 6> mapping_{};
  double sine_ = 0, cosine_ = 1;
  std::vector<Pixels> pixels_;
};

/// DrawTurnedSweep through the warm sweep of `layout`'s geometry: the same
/// picture, marks (of DrawTurnedSweep's kind, carrying DeltaD) and result,
/// the marks' turned pixels from `turned`. The state's VerticalAxis must be
/// of the geometry's regime (std::invalid_argument before anything is
/// touched). A floating-point fault throws as DrawTurnedSweep does, the
/// marks of the poles before it left in the net, not shaded and not shown.
SweepDrawingResult DrawTurnedWarmSweep(SweepMarkLayout& layout, TurnedMarkPixels& turned, AnalysisState& state,
                                       TProjectionNet& net, TMathImage& surface, double turnDegrees);

/// DrawStressLabels with the east and north labels at the turned east and
/// north points of the primitive circle (the centre label stays).
void DrawTurnedStressLabels(TMathImage& surface, int regimeIndex, const QFont& font, double turnDegrees);

/// Marks north on the fixed grid of the north-up view: a short tick
/// outside the primitive circle at its top and the letter "N" beside it, on
/// the left so that a stress label turned to the top stays readable.
void DrawNorthMark(TMathImage& surface, const QFont& font);

}  // namespace faldoran
