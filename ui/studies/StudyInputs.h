#pragma once
// The user parameters as the study and uncertainty windows show them: the
// name, the unit shown and the factor from it to the state's SI unit
// (cohesions in MPa, the rest in their SI units).

#include <QString>
#include <array>
#include <vector>

#include "AnalysisState.h"
#include "PlaneFile.h"
#include "StudyPlanes.h"

namespace faldoran {

struct ShownParameter {
  const char* name;                ///< the parameter's name, as on the command line
  Real AnalysisParameters::*field;
  const char* unit;                ///< "" for none
  double toSi;                     ///< SI value = shown value * toSi
  int decimals;                    ///< decimals of its spin boxes
};

/// The nine parameters in the parameter file's order.
const std::array<ShownParameter, 9>& ShownParameters();

/// The parameter's name as the dialog says it, in the program's language,
/// with the unit shown: "Coeficiente de fricción de las fracturas",
/// "Cohesión de la roca intacta (MPa)".
QString ShownLabel(const ShownParameter& p);

/// A value shown with `decimals` decimals, in SI units: the decimal as
/// shown, with its unit, rounded once (as --set reads it), so that 0.2
/// shown is the parameter value 0.2 exactly.
Real ShownToSi(const ShownParameter& p, double shown, int decimals);

/// Keeps `planes` holding the poles of `set`, and `attitudes` the planes
/// they were made from. Every sweep hands the windows the same planes
/// again, so the poles are made only when the planes change; the fixed
/// stress is cleared either way.
void KeepStudyPoles(const PlaneSet& set, StudyPlanes& planes, std::vector<PlaneAttitude>& attitudes);

}  // namespace faldoran
