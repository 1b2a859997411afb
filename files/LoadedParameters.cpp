#include "LoadedParameters.h"

#include <algorithm>
#include <cmath>

#include "ControlRounding.h"
#include "ParamFile.h"
#include "ParameterRanges.h"

namespace faldoran {

namespace {

int BarPosition(Real value) { return std::clamp(RoundScaled(value, 10), 0, 10); }

// The spinner's number for `field`, and `field` := number * scale + offset,
// what the spinner's handler writes for it.
int ShowOnSpinner(Real AnalysisParameters::*field, Real scale, Real offset, int maximum,
                  AnalysisState& state) {
  const int value = std::clamp(RoundScaled(state.*field, 1 / scale), 0, maximum);
  state.*field = static_cast<Real>(value) * scale + offset;
  return value;
}

}  // namespace

LoadedParameterSet LoadedParameters(const AnalysisParameters& read, int regimeCode) {
  LoadedParameterSet out{};
  out.state.Parameters() = read;
  AnalysisState& s = out.state;
  ParameterControls& c = out.controls;
  ApplyLoadedRegime(s, regimeCode);
  // A bar cannot show a value beyond its ends: such a value is loaded as the
  // end the bar shows, so that what is computed is what the dialog shows.
  for (Real AnalysisParameters::*bar : {&AnalysisParameters::FrictionRock, &AnalysisParameters::PPF1,
                                        &AnalysisParameters::ShapeFactorR, &AnalysisParameters::Friction2,
                                        &AnalysisParameters::PPF2}) {
    const ParameterRange range = *ValidRange(bar);
    if (!range.Contains(s.*bar) && !std::isnan(s.*bar)) s.*bar = ClampToRange(s.*bar, range);
  }

  c.frictionRock = BarPosition(s.FrictionRock);
  c.ppf1 = BarPosition(s.PPF1);
  c.shapeFactorR = std::clamp(10 - RoundScaled(s.ShapeFactorR, 10), 0, 10);
  c.friction2 = BarPosition(s.Friction2);
  c.ppf2 = BarPosition(s.PPF2);

  c.regimeIndex = ItemIndexOfFileCode(regimeCode);
  if (c.regimeIndex >= 0) s.VerticalAxis = VerticalAxisForItemIndex(c.regimeIndex);

  c.depthKm = ShowOnSpinner(&AnalysisParameters::Depth, 1000, 0, 30, s);
  c.density = ShowOnSpinner(&AnalysisParameters::Density, 1, 0, 30000, s);
  c.cohesion1MPa = ShowOnSpinner(&AnalysisParameters::Cohesion1, 1000000, 0, 200, s);
  c.cohesion2MPa = ShowOnSpinner(&AnalysisParameters::Cohesion2, 1000000, 0.0001L, 200, s);
  for (const ParamField& f : kParamFields)
    if (!ValidRange(f.field)->Contains(read.*f.field) && !(std::isnan(read.*f.field) && std::isnan(s.*f.field)))
      out.clamped.push_back({&f, read.*f.field, s.*f.field});
  return out;
}

}  // namespace faldoran
