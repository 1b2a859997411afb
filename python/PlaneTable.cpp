#include "PlaneTable.h"

#include <cfenv>

#include "FloatFaults.h"

namespace faldoran::python {

StressState StressFor(const AnalysisParameters& analysis, const std::optional<StressMagnitudes>& magnitudes) {
  if (magnitudes) {
    const StressMagnitudes& m = *magnitudes;
    StressState stress = StressFromMagnitudes(m.sv, m.shmax, m.shmin, m.pp, m.shmaxAzimuth);
    return stress;
  }
  return StressAtRockFailure(analysis);
}

PlaneTable ClassifyPlanes(PlaneSet set, const StressState& stress, const AnalysisParameters& analysis) {
  std::fenv_t saved;
  std::fegetenv(&saved);
  SetFloatingPointEnvironment();
  PlaneTable table;
  try {
    const PlaneClassifier classifier(stress, PlaneStrengthOf(analysis));
    // A plane's own friction (a friction column) in place of Friction2.
    const std::vector<std::optional<double>> frictions = PlaneFrictions(set);
    table.values.reserve(set.planes.size());
    for (std::size_t i = 0; i < set.planes.size(); ++i)
      table.values.push_back(classifier.ClassifyPole(PoleVector(set.planes[i].plane), frictions[i]));
  } catch (...) {
    std::fesetenv(&saved);
    throw;
  }
  std::fesetenv(&saved);
  table.set = std::move(set);
  return table;
}

}  // namespace faldoran::python
