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
    table.values.reserve(set.planes.size());
    for (const MeasuredPlane& p : set.planes) table.values.push_back(classifier.Classify(p.plane));
  } catch (...) {
    std::fesetenv(&saved);
    throw;
  }
  std::fesetenv(&saved);
  table.set = std::move(set);
  return table;
}

}  // namespace faldoran::python
