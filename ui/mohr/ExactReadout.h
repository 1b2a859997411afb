#pragma once
// The exact read-out of an orientation, shared by the net window's tooltip
// and the Mohr window's status line: the values are computed from the
// orientation under the cursor, not from a pixel's grey. Stresses in MPa,
// compression positive, sigma_n' effective (the planes' pore pressure).

#include <QString>
#include <optional>

#include "AnalysisState.h"
#include "MohrGeometry.h"
#include "NetView.h"
#include "PlaneStress.h"
#include "StressState.h"

namespace faldoran {

class TExactReadout {
 public:
  /// Follows the parameters of the last sweep and its Dmax (MPa). Parameters
  /// that give no finite stress leave the read-out empty (Valid() false).
  void SetState(const AnalysisParameters& swept, double dmax);
  /// Follows a measured stress (geographic axes, MPa, total) with the
  /// planes' `strength`: no margin; the net's axes those of its regime.
  void SetStress(const StressState& stress, PlaneStrength strength);
  bool Valid() const { return classifier_.has_value(); }
  Regime NetRegime() const { return regime_; }
  const StressState& Stress() const { return stress_; }
  const MohrStress& Mohr() const { return mohr_; }

  /// The orientation whose pole the net shows at (x, y) (radius 1, x east,
  /// y north); none off the net or without a state.
  std::optional<OrientationReadout> AtNet(double x, double y) const;
  /// The same on a net drawn in `view` (a shaded net): the pole the view
  /// shows at (x, y), as the shaded net's status bar reads it.
  std::optional<OrientationReadout> AtView(const NetView& view, double x, double y) const;
  /// The orientation whose point is `point` on the Mohr diagram (the one
  /// of its four mirror poles that lies in the net's north-east quarter);
  /// none outside the region between the circles or without a state.
  std::optional<OrientationReadout> AtMohr(MohrPoint point) const;

  /// One line: "dd/buz." and the values, with units; `separator` between
  /// the items (two blanks for a status line, a line break for a tooltip).
  /// `geographic`: the plane is named "(geográfico)", for a net whose own
  /// frame (the status bar's) is not the geographic one.
  static QString Text(const OrientationReadout& r, const QString& separator = QStringLiteral("  "),
                      bool geographic = false);

 private:
  StressState stress_;
  MohrStress mohr_;
  std::optional<PlaneClassifier> classifier_;
  Regime regime_ = Regime::Normal;
  double dmax_ = -1;
};

}  // namespace faldoran
