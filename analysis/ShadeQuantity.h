#pragma once
// What a shaded net shows at each orientation, and the scale it is read by.
//
// The net is drawn in the stress frame of the analysis: the principal axis
// of the regime at its centre, the others at its north and east
// (NetAxesFor). The stress is the one at which intact rock fails under the
// analysis parameters (StressAtRockFailure: compression positive, MPa,
// total stresses with the planes' pore pressure lambda2 rho g z). Every
// quantity is the measured planes' own (PlaneClassifier):
// - margin: the criteria's margin (MPa), shaded where > 0 only, as the
//   sweep's greys;
// - slip: slip tendency tau / sigma_n' (no unit), 0 to its largest value;
// - slip-norm: slip tendency / its largest value (0 to 1);
// - dilation: dilation tendency (sigma1 - sigma_n) / (sigma1 - sigma3) (0 to 1);
// - dpf: the critical pore-pressure increase dPf (MPa, <= 0 slips already),
//   on a scale symmetric about 0.
// dPf and the dilation tendency are defined on the whole hemisphere; the
// slip tendencies are NaN (no colour) where sigma_n' <= 0 (PlaneStress.h).

#include <optional>
#include <string_view>

#include "AnalysisState.h"
#include "ColourMaps.h"
#include "FastShade.h"
#include "PlaneStress.h"

namespace faldoran {

// ShadeQuantity itself is declared in FastShade.h, below this file.

/// The command line's word: "margin", "slip", "slip-norm", "dilation", "dpf".
const char* ShadeQuantityWord(ShadeQuantity q);
/// The quantity of a command-line word, spelt exactly as ShadeQuantityWord.
std::optional<ShadeQuantity> ShadeQuantityOfWord(std::string_view word);
/// The name on menus and colour bars (Spanish, UTF-8): "Margen",
/// "Tendencia de deslizamiento", "Tendencia de deslizamiento normalizada",
/// "Tendencia de dilatación", "ΔPf".
const char* ShadeQuantityName(ShadeQuantity q);
/// The unit: "MPa" for the margin and dPf, "" for the tendencies.
const char* ShadeQuantityUnit(ShadeQuantity q);

/// The quantity's value among a plane's values (NaN for a margin that is absent).
double ShadeValueOf(ShadeQuantity q, const PlaneValues& values);

/// The scale of a colour bar: values from `low` to `high` along `map`
/// (the margin uses greys instead, white at 0 and black at `high`).
struct ShadeScale {
  double low = 0;
  double high = 1;
  ColourMap map = ColourMap::Viridis;
};


/// The values of a quantity over the net of one analysis state.
class NetShading {
 public:
  /// Builds the stress and its scale. The scale of the slip tendency runs
  /// from 0 to its largest value over all orientations where that is
  /// finite, else to the largest finite value on a 1-degree grid; the scale
  /// of dPf runs from -M to M, M the largest finite |dPf| on that grid (1
  /// when none); the margin's from 0 to the sweep's Dmax `dmax` (MPa).
  /// Throws EStressInput as StressAtRockFailure.
  NetShading(const AnalysisParameters& state, ShadeQuantity quantity, double dmax = 0);
  /// The same over a net whose frame holds `netStress` (its axes in the
  /// net's north-east-down frame): a measured stress, or a stress frame
  /// turned otherwise. The margin needs netStress.analysis (the stress at
  /// rock failure of those parameters: laid along the net, NetFrameStress,
  /// or with its axes at any orientation of the net's frame, such as a
  /// stress turned to an inversion's axes seen in geographic axes); without
  /// it the margin is refused with EStressInput.
  NetShading(const StressState& netStress, PlaneStrength strength, ShadeQuantity quantity, double dmax = 0);

  ShadeQuantity Quantity() const { return quantity_; }
  const ShadeScale& Scale() const { return scale_; }

  /// All the values of the plane whose pole is the net's line (azimuth,
  /// plunge; degrees, lower hemisphere). The margin (and re-activated as
  /// the margin says) only when the margin is the quantity shaded; else
  /// the margin is absent and re-activated is dPf <= 0.
  PlaneValues ValuesAt(double azimuth, double plunge) const;
  /// The shaded quantity there.
  double ValueAt(double azimuth, double plunge) const { return ShadeValueOf(quantity_, ValuesAt(azimuth, plunge)); }
  /// Where a value lies on the scale: 0 at low, 1 at high (not clamped).
  double Fraction(double value) const;
  /// The colour of a value (0xRRGGBB): the scale's map for the tendencies
  /// and dPf (+infinity at the top, -infinity at the bottom); for the
  /// margin the sweep's grey of ShadeLevel(value, dmax) where value > 0,
  /// white elsewhere.
  std::uint32_t ColourOf(double value) const;
  /// ValueAt in double precision, at the line's unit vector in the net's
  /// frame (north, east, down): for colours (FastShade.h).
  double FastValueAt(double north, double east, double down) const { return fast_.ValueAt(north, east, down); }

 private:
  ShadeQuantity quantity_;
  PlaneClassifier classifier_;
  ShadeScale scale_;
  double dmax_;
  FastShade fast_;
  void SetScale();
};

}  // namespace faldoran
