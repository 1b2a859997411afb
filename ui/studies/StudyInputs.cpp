#include "studies/StudyInputs.h"

#include <algorithm>

#include "Language.h"
#include "ParamFields.h"

namespace faldoran {

const std::array<ShownParameter, 9>& ShownParameters() {
  using S = AnalysisParameters;
  static const std::array<ShownParameter, 9> parameters = {{
      {"FrictionRock", &S::FrictionRock, "", 1, 3},
      {"Friction2", &S::Friction2, "", 1, 3},
      {"Density", &S::Density, "kg/m3", 1, 0},
      {"PPF1", &S::PPF1, "", 1, 3},
      {"PPF2", &S::PPF2, "", 1, 3},
      {"Depth", &S::Depth, "m", 1, 0},
      {"Cohesion1", &S::Cohesion1, "MPa", 1e6, 3},
      {"Cohesion2", &S::Cohesion2, "MPa", 1e6, 3},
      {"ShapeFactorR", &S::ShapeFactorR, "", 1, 3},
  }};
  return parameters;
}

QString ShownLabel(const ShownParameter& p) {
  QString label = TranslateMessage(QString::fromUtf8(FindParamField(p.name)->displayName));
  if (*p.unit) label += QStringLiteral(" (%1)").arg(QString::fromLatin1(p.unit));
  return label;
}

Real ShownToSi(const ShownParameter& p, double shown, int decimals) {
  const QString text = QString::number(shown, 'f', decimals) + QString::fromLatin1(p.unit);
  const ParsedParamValue parsed = ParseParamValue(*FindParamField(p.name), text.toStdString());
  return parsed.value ? *parsed.value : static_cast<Real>(shown) * static_cast<Real>(p.toSi);
}

void KeepStudyPoles(const PlaneSet& set, StudyPlanes& planes, std::vector<PlaneAttitude>& attitudes) {
  planes.fixedStress.reset();
  const bool same = attitudes.size() == set.planes.size() &&
                    std::equal(set.planes.begin(), set.planes.end(), attitudes.begin(),
                               [](const MeasuredPlane& m, const PlaneAttitude& a) {
                                 return m.plane.dipDirection == a.dipDirection && m.plane.dip == a.dip;
                               });
  if (same) return;
  planes.poles.clear();
  attitudes.clear();
  for (const MeasuredPlane& plane : set.planes) {
    planes.poles.push_back(PoleVector(plane.plane));
    attitudes.push_back(plane.plane);
  }
}

}  // namespace faldoran
