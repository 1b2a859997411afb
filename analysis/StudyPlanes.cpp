/*
 * Builds a classifier from stress and strength alone, computing the failure stress only when none
 * is fixed.
 */
#include "StudyPlanes.h"

namespace faldoran {

PlaneClassifier StudyClassifier(const StudyPlanes& planes, const AnalysisParameters& state) {
  return PlaneClassifier(planes.fixedStress ? *planes.fixedStress : StressAtRockFailure(state), PlaneStrengthOf(state));
}

}  // namespace faldoran
