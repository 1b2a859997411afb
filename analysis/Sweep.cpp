#include "Sweep.h"

#include <cmath>
#include <stdexcept>

#include "Criteria.h"
#include "FloatFaults.h"
#include "AngleHelpers.h"
#include "PoleAttitude.h"

namespace faldoran {

void CheckSweepStep(double step) {
  if (!(std::isfinite(step) && step > 0))
    throw std::invalid_argument("El paso de muestreo debe ser un número positivo");
}

SweepResult SampleOrientations(const AnalysisParameters& parameters, double step, const PoleSink& onPole,
                               const Vector3& fallbackCosines) {
  CheckSweepStep(step);

  ClearFloatFaults();
  SweepCounts counts;
  OrientationWork work;
  work.Cosines = fallbackCosines;
  // DiffRock depends on the parameters only, and each ring's cos/sin terms
  // on theta only: they are computed once and give exactly the values that
  // evaluating every orientation from scratch gives.
  const Real diffRock = RockDifferentialStress(parameters);
  const Real halfStepSine = std::sin(static_cast<Real>(DegToRad(step * 0.5)));
  ThrowOnFloatFault();
  const std::optional<NetAxes> axes = PoleAttitudeAxes(parameters.VerticalAxis);  // the poles' frame, found once

  for (double theta = 0; theta <= 90; theta = static_cast<double>(static_cast<Real>(theta) + step)) {
    const RingTerms ring = RingTermsFor(theta);
    // Spacing round the ring: consecutive samples one step apart along the
    // great circle through them, sin(s/2) = sin(theta) sin(dphi/2).
    double dphi = 0;
    if (theta != 0) {
      const double q = static_cast<double>(halfStepSine / std::sin(static_cast<Real>(DegToRad(theta))));
      dphi = RadToDeg(static_cast<double>(2.0L * ArcSine(q)));
    }
    for (double phi = 0; phi <= 90;) {
      work = EvaluateOnRing(parameters, ring, phi, diffRock, work.Cosines);
      ++counts.sampled;
      if (work.DeltaD > 0) {
        ReactivatedPole pole{};
        Dip_DipDir(axes, work.Cosines, pole.dipDirection, pole.dip);
        pole.azimuth = AngleSum(pole.dipDirection, 180);
        pole.plunge = static_cast<double>(90.0L - pole.dip);
        pole.margin = static_cast<double>(work.DeltaD);
        ThrowOnFloatFault(work);
        if (onPole) onPole(pole);
        if (work.DeltaD > counts.dmax) counts.dmax = static_cast<double>(work.DeltaD);
        ++counts.reactivated;
      } else {
        ThrowOnFloatFault(work);
      }
      if (theta == 0) {
        phi = 100;  // the vertical pole's ring has a single sample
      } else {
        phi = static_cast<double>(static_cast<Real>(phi) + dphi);
      }
    }
    ThrowOnFloatFault(work);
  }
  return {counts, work};
}

SweepCounts SampleOrientations(AnalysisState& state, double step, const PoleSink& onPole) {
  return SweepIntoState(state, [&] { return SampleOrientations(state.Parameters(), step, onPole, state.Cosines); });
}

int GaugePercent(long reactivated, long sampled) {
  return static_cast<int>(std::lrint(static_cast<Real>(reactivated) * 100.0L / sampled));
}

}  // namespace faldoran
