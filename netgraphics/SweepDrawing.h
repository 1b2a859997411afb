#pragma once
// The drawing half of the re-activation sweep, shared by the program and the
// command line: clear and draw the net, plot one mark per re-activated pole,
// shade the marks by their margin and redraw. Cursor, labels and gauge are
// the caller's.

#include <QImage>
#include <functional>
#include <memory>

#include "AnalysisState.h"
#include "ProjectionNet.h"
#include "Sweep.h"
#include "MathImage.h"
#include "SymetricAxes.h"

namespace faldoran {

/// What a drawn sweep found.
struct SweepDrawingResult {
  SweepCounts counts;  ///< sampled and re-activated orientations, Dmax (MPa)
  int gauge = 0;       ///< Round(re-activated * 100 / sampled), halves to even
};

/// Runs the sweep at `step` degrees (finite, > 0; otherwise
/// std::invalid_argument before anything is touched) on `state` and draws it on `net` and `surface`, in this order:
/// ClearMarks, ClearNet, DrawNet; SampleOrientations, adding for each
/// re-activated pole a TSymetricAxes (size 1, the pole's azimuth and plunge,
/// value DeltaD, glyph Pixel, EqualArea, green) to the net; when marks exist,
/// Recolor of every mark in list order with
/// GreyColor(ShadeLevel(value, Dmax)); Redraw. The surface's change listener
/// hears of it once, at the end.
///
/// Each re-activated pole is also handed to `onPole` (may be empty), in
/// sweep order, for callers that want the attitudes as well.
///
/// A floating-point fault in the sampling throws EFloatingPointFault; the
/// marks made until then stay in the net, not shaded and not shown.
SweepDrawingResult DrawSweep(AnalysisState& state, SamplingStep step, TProjectionNet& net,
                             TMathImage& surface, const PoleSink& onPole = {});

/// Makes the mark of one re-activated pole; DrawSweep's makes the plain
/// green pixel mark, a view may make one that draws itself elsewhere.
using SweepMarkMaker = std::function<std::unique_ptr<TSymetricAxes>(const ReactivatedPole&)>;

/// DrawSweep with the marks made by `makeMark` (it must keep the pole's
/// margin as the mark's Value): the same clearing, sampling, shading and
/// redrawing, in the same order.
SweepDrawingResult DrawSweepWith(AnalysisState& state, SamplingStep step, TProjectionNet& net,
                                 TMathImage& surface, const SweepMarkMaker& makeMark,
                                 const PoleSink& onPole = {});

/// A picture of a sweep and what it found.
struct SweepPicture {
  QImage picture;
  SweepDrawingResult result;
};

/// Draws the sweep of `state` at `step` degrees on a new side x side surface
/// (side >= 1, else std::invalid_argument) with an equal-area net and its
/// polar grid, and returns the picture (RGB32).
SweepPicture RenderSweepPicture(AnalysisState& state, SamplingStep step, int side);

}  // namespace faldoran
