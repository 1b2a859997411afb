#pragma once
// The shaded quantities of a net (ShadeQuantity.h) in double precision, for
// colours: a shaded picture evaluates every pixel, and its colour (one of
// 256 entries of a map, or one grey level) needs no more than double. The
// formulas are those of PlaneClassifier::ClassifyPole and EvaluateCosines,
// with the per-stress terms worked out once; the values differ from the
// extended ones by rounding only, so a colour can change only where a value
// lies on the boundary between two entries. Read-outs keep the extended
// path (NetShading::ValueAt).

#include <cstdint>

#include "AnalysisState.h"
#include "PlaneStress.h"
#include "StressState.h"

namespace faldoran {

/// What a shaded net shows (ShadeQuantity.h names and scales them).
enum class ShadeQuantity : std::uint8_t { Margin, Slip, SlipNorm, Dilation, Dpf };

class FastShade {
 public:
  FastShade() = default;
  /// The terms of `quantity` for `state`'s stress at rock failure in the
  /// net's frame (NetFrameStress). Throws EStressInput as that does.
  FastShade(const AnalysisParameters& state, ShadeQuantity quantity);
  /// The terms of `quantity` for `stress` (axes in the net's frame, at any
  /// orientation: laid along the net, turned about the vertical or tilted)
  /// and the planes' `strength`. The margin needs stress.analysis (the
  /// stress at rock failure of those parameters, however its axes lie):
  /// its criteria take the cosines with the stress's own axes. Throws
  /// EStressInput for the margin without it.
  FastShade(const StressState& stress, const PlaneStrength& strength, ShadeQuantity quantity);

  /// The quantity at the line whose lower-hemisphere unit vector in the
  /// net's frame is (north, east, down); as NetShading::ValueAt to rounding
  /// (NaN for an absent value, +-infinity where that gives them).
  double ValueAt(double north, double east, double down) const;

 private:
  void SetStress(const StressState& stress, const PlaneStrength& strength);
  void SetMarginTerms(const AnalysisParameters& state);
  ShadeQuantity quantity_{};
  double s_[3] = {};        // principal stresses (MPa)
  double axes_[3][3] = {};  // principal axes, north-east-down
  double pore_ = 0;         // planes' pore pressure (MPa)
  double maxSlip_ = 0;      // largest slip tendency, NaN when none
  double mu_ = 0, cohesion_ = 0;
  // The margin's terms, as EvaluateCosines takes them.
  double diffRockMpa_ = 0, numerator_ = 0, r_ = 0, rr_ = 0, oneMinusR2_ = 0, mu2_ = 0, v_ = 0;
};

}  // namespace faldoran
