/*
 * Gives a shaded net its values, scale and colours for one chosen quantity. A NetShading builds a
 * PlaneClassifier from a stress and a strength, and SetScale then derives the colour scale from
 * it. ValuesAt turns a line of the net into a pole vector and classifies it, ShadeValueOf picks
 * the shaded quantity, and ColourOf maps a value through the scale, or to a grey for the margin.
 * The margin is costly, so the stress loses its analysis parameters whenever another quantity is
 * shaded.
 */
#include "ShadeQuantity.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "AngleHelpers.h"
#include "GreyShade.h"
#include "Regime.h"

namespace faldoran {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Unit vector (north, east, down) of a line, with azimuth clockwise from north and plunge
// downwards: azimuth 90, plunge 0 gives (0, 1, 0).
Vector3 LineVector(double azimuth, double plunge) {
  Real sa = 0, ca = 1, sp = 0, cp = 1;
  SinCosDegrees(azimuth, sa, ca);
  SinCosDegrees(plunge, sp, cp);
  return {ca * cp, sa * cp, sp};
}

// The largest finite |value| of the quantity on a 1-degree grid of the
// lower hemisphere's quarter (the values are symmetric about both
// horizontal axes of the stress frame).
double LargestOnGrid(const PlaneClassifier& classifier, ShadeQuantity q) {
  // Stays 0 when no grid value is finite; the callers then fall back to a scale limit of 1.
  double largest = 0;
  for (int plunge = 0; plunge <= 90; ++plunge)
    for (int azimuth = 0; azimuth <= 90; ++azimuth) {
      const double v = ShadeValueOf(q, classifier.ClassifyPole(LineVector(azimuth, plunge)));
      if (std::isfinite(v)) largest = std::max(largest, std::fabs(v));
    }
  return largest;
}

}  // namespace

const char* ShadeQuantityWord(ShadeQuantity q) {
  switch (q) {
    case ShadeQuantity::Margin: return "margin";
    case ShadeQuantity::Slip: return "slip";
    case ShadeQuantity::SlipNorm: return "slip-norm";
    case ShadeQuantity::Dilation: return "dilation";
    case ShadeQuantity::Dpf: return "dpf";
  }
  return "";
}

std::optional<ShadeQuantity> ShadeQuantityOfWord(std::string_view word) {
  // Searches with ShadeQuantityWord itself, so the two directions cannot disagree; a new quantity
  // must be added to this list as well as to the switch.
  for (ShadeQuantity q : {ShadeQuantity::Margin, ShadeQuantity::Slip, ShadeQuantity::SlipNorm, ShadeQuantity::Dilation,
                          ShadeQuantity::Dpf})
    if (word == ShadeQuantityWord(q)) return q;
  return std::nullopt;
}

const char* ShadeQuantityName(ShadeQuantity q) {
  switch (q) {
    case ShadeQuantity::Margin: return "Margen";
    case ShadeQuantity::Slip: return "Tendencia de deslizamiento";
    case ShadeQuantity::SlipNorm: return "Tendencia de deslizamiento normalizada";
    case ShadeQuantity::Dilation: return "Tendencia de dilatación";
    case ShadeQuantity::Dpf: return "ΔPf";
  }
  return "";
}

const char* ShadeQuantityUnit(ShadeQuantity q) {
  return q == ShadeQuantity::Margin || q == ShadeQuantity::Dpf ? "MPa" : "";
}

double ShadeValueOf(ShadeQuantity q, const PlaneValues& v) {
  switch (q) {
    case ShadeQuantity::Margin: return v.margin ? *v.margin : kNaN;
    case ShadeQuantity::Slip: return v.slipTendency;
    case ShadeQuantity::SlipNorm: return v.slipTendencyNorm;
    case ShadeQuantity::Dilation: return v.dilationTendency;
    case ShadeQuantity::Dpf: return v.criticalDpf;
  }
  return kNaN;
}

namespace {

// The stress a shading classifies with: the margin is worked out only
// when it is the quantity shaded (it is most of the cost of a plane).
StressState ShadingStress(const AnalysisParameters& state, ShadeQuantity quantity) {
  StressState stress = NetFrameStress(state);
  // Without the analysis parameters the classifier leaves the margin absent, and ShadeValueOf
  // would give NaN for it.
  if (quantity != ShadeQuantity::Margin) stress.analysis.reset();
  return stress;
}

}  // namespace

NetShading::NetShading(const AnalysisParameters& state, ShadeQuantity quantity, double dmax)
    : quantity_(quantity), classifier_(ShadingStress(state, quantity), PlaneStrengthOf(state)), dmax_(dmax),
      fast_(state, quantity) {
  // Must run after the members are built, because it queries classifier_ and reads dmax_.
  SetScale();
}

namespace {

// Takes the stress by value, so the caller's copy keeps its analysis. It runs in the initialiser
// list, so a refused margin throws before the classifier is built.
StressState WithoutMarginUnlessShaded(StressState stress, ShadeQuantity quantity) {
  if (quantity == ShadeQuantity::Margin && !stress.analysis)
    throw EStressInput("el margen solo se calcula con el estado de rotura de los parámetros del análisis");
  if (quantity != ShadeQuantity::Margin) stress.analysis.reset();
  return stress;
}

}  // namespace

NetShading::NetShading(const StressState& netStress, PlaneStrength strength, ShadeQuantity quantity, double dmax)
    : quantity_(quantity), classifier_(WithoutMarginUnlessShaded(netStress, quantity), strength), dmax_(dmax),
      fast_(netStress, strength, quantity) {
  SetScale();
}

void NetShading::SetScale() {
  const ShadeQuantity quantity = quantity_;
  const double dmax = dmax_;
  switch (quantity) {
    case ShadeQuantity::Margin:
      scale_ = {0, dmax > 0 ? dmax : 1, ColourMap::Viridis};
      break;
    case ShadeQuantity::Slip: {
      const double top = classifier_.MaxSlipTendency();
      // The closed maximum may be infinite or not positive; the scale then ends at the largest
      // finite value found on the grid. The fallback of 1 below keeps Fraction from dividing by
      // zero.
      const double high = std::isfinite(top) && top > 0 ? top : LargestOnGrid(classifier_, quantity);
      scale_ = {0, high > 0 ? high : 1, ColourMap::Viridis};
      break;
    }
    case ShadeQuantity::SlipNorm:
    case ShadeQuantity::Dilation:
      scale_ = {0, 1, ColourMap::Viridis};
      break;
    case ShadeQuantity::Dpf: {
      const double m = LargestOnGrid(classifier_, quantity);
      // Equal limits on both sides put 0 at the middle of the diverging map: with m = 20,
      // Fraction(0) = 20 / 40 = 0.5.
      scale_ = {m > 0 ? -m : -1, m > 0 ? m : 1, ColourMap::Diverging};
      break;
    }
  }
}

PlaneValues NetShading::ValuesAt(double azimuth, double plunge) const {
  return classifier_.ClassifyPole(LineVector(azimuth, plunge));
}

double NetShading::Fraction(double value) const { return (value - scale_.low) / (scale_.high - scale_.low); }

std::uint32_t NetShading::ColourOf(double value) const {
  if (quantity_ == ShadeQuantity::Margin) {
    // The negated test also sends NaN to white, and a dmax of 0 makes the whole net white.
    if (!(value > 0 && dmax_ > 0)) return 0xFFFFFF;
    const int level = ShadeLevel(std::min(value, dmax_), dmax_);
    // Repeats the level in the red, green and blue bytes: 128 becomes 0x808080.
    return static_cast<std::uint32_t>(level) * 0x010101u;
  }
  // Infinite values are settled here, before Fraction, and take the end colours of the map.
  if (std::isinf(value)) return MapColour(scale_.map, value > 0 ? 1.0 : 0.0);
  return MapColour(scale_.map, Fraction(value));
}

}  // namespace faldoran
