/*
 * Fills in the starting parameters and run state, and computes the vertical coefficient from the
 * regime axis and R.
 */
#include "AnalysisState.h"

namespace faldoran {

AnalysisParameters DefaultAnalysisParameters() {
  AnalysisParameters p;
  p.FrictionRock = 0.6L;
  p.Friction2 = 0.6L;
  p.Density = 2650;
  p.PPF1 = 0.4L;
  p.PPF2 = 0.4L;
  p.Gravity = 9.8L;
  p.Depth = 10000;
  p.Cohesion1 = 40000000;
  p.Cohesion2 = 0.0001L;
  p.ShapeFactorR = 0.5L;
  p.VerticalAxis = VerticalAxisFor(Regime::Normal);
  p.ShmaxAzimuth = 0;
  return p;
}

void DefaultAnalysisState(AnalysisState& s) {
  // Assigning through the base reference replaces the parameters as a block and cannot touch the
  // working values, DeltaD among them.
  s.Parameters() = DefaultAnalysisParameters();
  s.DiffRock = 0;
  s.DiffPlane = 0;
  s.Cosines = {0, 0, 0};
}

Real VerticalCoefficient(const AnalysisParameters& p) {
  const Vector3& a = p.VerticalAxis;
  return a[0] * a[0] + p.ShapeFactorR * a[1] * a[1];
}

}  // namespace faldoran
