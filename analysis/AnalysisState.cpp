#include "AnalysisState.h"

namespace faldoran {

void DefaultAnalysisState(AnalysisState& s) {
  s.DiffRock = 0;
  s.DiffPlane = 0;
  s.FrictionRock = 0.6L;
  s.Friction2 = 0.6L;
  s.Density = 2650;
  s.PPF1 = 0.4L;
  s.PPF2 = 0.4L;
  s.Gravity = 9.8L;
  s.Depth = 10000;
  s.Cohesion1 = 40000000;
  s.Cohesion2 = 0.0001L;
  s.ShapeFactorR = 0.5L;
  s.VerticalAxis = VerticalAxisFor(Regime::Normal);
  s.Cosines = {0, 0, 0};
  s.ShmaxAzimuth = 0;
}

Real VerticalCoefficient(const AnalysisState& s) {
  const Vector3& a = s.VerticalAxis;
  return a[0] * a[0] + s.ShapeFactorR * a[1] * a[1];
}

}  // namespace faldoran
