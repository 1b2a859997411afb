#include "LoadedParameters.h"

#include <algorithm>

#include "ControlRounding.h"
#include "ParamFile.h"

namespace faldoran {

namespace {

int BarPosition(Real value) { return std::clamp(RoundScaled(value, 10), 0, 10); }

// The spinner's new number; when it differs from what was shown, the
// spinner's handler writes `field` := number * scale + offset.
int ShowOnSpinner(Real AnalysisState::*field, Real scale, Real offset, int maximum,
                  const std::optional<int>& shown, AnalysisState& state) {
  const int value = std::clamp(RoundScaled(state.*field, 1 / scale), 0, maximum);
  if (shown != value) state.*field = static_cast<Real>(value) * scale + offset;
  return value;
}

}  // namespace

LoadedParameterSet LoadedParameters(const AnalysisState& read, int regimeCode,
                                    const ShownBeforeLoad& before) {
  LoadedParameterSet out{read, {}};
  AnalysisState& s = out.state;
  ParameterControls& c = out.controls;
  ApplyLoadedRegime(s, regimeCode);

  c.frictionRock = BarPosition(s.FrictionRock);
  c.ppf1 = BarPosition(s.PPF1);
  c.shapeFactorR = std::clamp(10 - RoundScaled(s.ShapeFactorR, 10), 0, 10);
  c.friction2 = BarPosition(s.Friction2);
  c.ppf2 = BarPosition(s.PPF2);

  c.regimeIndex = std::clamp(regimeCode, 0, 3) - 1;
  if (c.regimeIndex >= 0 && c.regimeIndex != before.regimeIndex) {
    for (int i = 0; i < 3; ++i) s.VerticalAxis[i] = (i == c.regimeIndex) ? 1 : 0;
  }

  c.depthKm = ShowOnSpinner(&AnalysisState::Depth, 1000, 0, 30, before.depthKm, s);
  c.density = ShowOnSpinner(&AnalysisState::Density, 1, 0, 30000, before.density, s);
  c.cohesion1MPa =
      ShowOnSpinner(&AnalysisState::Cohesion1, 1000000, 0, 200, before.cohesion1MPa, s);
  c.cohesion2MPa =
      ShowOnSpinner(&AnalysisState::Cohesion2, 1000000, 0.0001L, 200, before.cohesion2MPa, s);
  return out;
}

}  // namespace faldoran
