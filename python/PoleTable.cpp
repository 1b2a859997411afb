#include "PoleTable.h"

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <stdexcept>

#include "FloatFaults.h"
#include "ParamFields.h"
#include "ParameterRanges.h"
#include "ParameterStudy.h"
#include "Sweep.h"

namespace faldoran::python {

namespace {

// Sets the analysis's floating-point environment for its lifetime and puts
// the caller's (Python's) back afterwards, whatever happens.
class AnalysisFloatEnvironment {
 public:
  AnalysisFloatEnvironment() {
    std::fegetenv(&saved_);
    SetFloatingPointEnvironment();
  }
  ~AnalysisFloatEnvironment() { std::fesetenv(&saved_); }
  AnalysisFloatEnvironment(const AnalysisFloatEnvironment&) = delete;
  AnalysisFloatEnvironment& operator=(const AnalysisFloatEnvironment&) = delete;

 private:
  std::fenv_t saved_;
};

}  // namespace

std::string OutOfRangeText(const ParamField& field, const std::string& text, const ParameterRange& range) {
  const std::string unit(SiUnit(field.quantity));
  return "el valor \"" + text + "\" de " + field.name + " está fuera de su intervalo válido, de " +
         StudyNumber(range.min) + " a " + StudyNumber(range.max) + (unit.empty() ? "" : " " + unit);
}

AnalysisParameters StateFor(const std::string& regime, const std::vector<std::pair<std::string, std::string>>& params) {
  AnalysisParameters state = DefaultAnalysisParameters();
  if (regime == "normal") state.VerticalAxis = VerticalAxisFor(Regime::Normal);
  else if (regime == "lateral") state.VerticalAxis = VerticalAxisFor(Regime::Lateral);
  else if (regime == "inverso") state.VerticalAxis = VerticalAxisFor(Regime::Inverso);
  else throw std::invalid_argument("régimen desconocido: \"" + regime + "\" (normal, lateral o inverso)");
  for (const auto& [name, text] : params) {
    const ParamField* field = FindParamField(name);
    if (!field) throw std::invalid_argument("parámetro desconocido: \"" + name + "\"");
    const ParsedParamValue parsed = ParseParamValue(*field, text);
    if (!parsed.value) throw std::invalid_argument(parsed.error);
    const std::optional<ParameterRange> range = ValidRange(field->field);
    if (range && !range->Contains(*parsed.value)) throw std::invalid_argument(OutOfRangeText(*field, text, *range));
    state.*(field->field) = *parsed.value;
  }
  return state;
}

PoleTable SweepPoles(const AnalysisParameters& state, SamplingStep step) {
  PoleTable table;
  SweepCounts counts;
  Real diffRock = 0;
  {
    AnalysisFloatEnvironment environment;
    const SweepResult swept = SampleOrientations(state, step, [&table](const ReactivatedPole& p) {
      table.azimuth.push_back(p.azimuth);
      table.plunge.push_back(p.plunge);
      table.dipDirection.push_back(p.dipDirection);
      table.dip.push_back(p.dip);
      table.marginMpa.push_back(p.margin);
    });
    counts = swept.counts;
    diffRock = swept.last.DiffRock;
    // The grey levels need Dmax, known only once the sweep is over.
    table.greyLevel.reserve(table.marginMpa.size());
    for (double margin : table.marginMpa) table.greyLevel.push_back(ShadeLevel(margin, counts.dmax));
    table.gauge = GaugePercent(counts.reactivated, counts.sampled);
  }
  if (!(std::isfinite(diffRock) && std::fabs(diffRock) <= DBL_MAX))
    throw std::overflow_error("el esfuerzo diferencial de rotura de la roca intacta no cabe en un número doble");
  table.sampled = counts.sampled;
  table.reactivated = counts.reactivated;
  table.dmax = counts.reactivated > 0 ? counts.dmax : 0.0;
  table.diffRockPa = static_cast<double>(diffRock);
  return table;
}

}  // namespace faldoran::python
