#pragma once
// The sampling of pole orientations that every sweep walks, written once:
// the cold sweep (Sweep.cpp), the warm sweep's geometry (WarmSweep.cpp) and
// the visit of every sampled orientation (SampledOrientations.h) take their
// rings and the samples round each ring from here, so they sample the same
// orientations in the same order to the last bit.
//
// The rings are the colatitudes theta = 0, s, 2s, ... from the vertical
// stress's axis (degrees; each sum rounded to double, so every machine walks
// the same thetas) while theta <= 90. Round a ring of colatitude theta the
// samples stand at phi = 0, dphi, 2 dphi, ... while phi <= 90 (one octant of
// pole directions; the other seven are its mirror images), where dphi puts
// consecutive samples one step s apart along the great circle through them.
// Two points of a small circle of colatitude theta, dphi apart in longitude,
// subtend the angle s with sin(s / 2) = sin(theta) sin(dphi / 2) (half the
// chord, on the unit sphere, both ways), so
//   dphi = 2 arcsin(sin(s / 2) / sin(theta)),
// which grows toward the axis; the ring theta = 0 is the axis itself, one
// sample. For theta >= s the argument of arcsin is at most about 1/2.

#include <cmath>
#include <vector>

#include "AngleHelpers.h"
#include "Real.h"
#include "SamplingStep.h"

namespace faldoran {

class SamplingWalk {
 public:
  /// The walk at a sampling step of `step`.
  explicit SamplingWalk(SamplingStep step)
      : step_(step.Degrees()), halfStepSine_(std::sin(static_cast<Real>(DegToRad(step.Degrees() * 0.5)))) {}

  double Step() const { return step_; }

  /// The rings' colatitudes (degrees), from 0 up to at most 90.
  std::vector<double> Thetas() const {
    std::vector<double> thetas;
    for (double theta = 0; theta <= 90; theta = static_cast<double>(static_cast<Real>(theta) + step_))
      thetas.push_back(theta);
    return thetas;
  }

  /// The spacing dphi (degrees) of the samples round the ring at `theta`;
  /// 0 for the axis (theta = 0), which has a single sample.
  double Spacing(double theta) const {
    if (theta == 0) return 0;
    const double q = static_cast<double>(halfStepSine_ / std::sin(static_cast<Real>(DegToRad(theta))));
    return RadToDeg(static_cast<double>(2.0L * ArcSine(q)));
  }

  /// Calls visit(phi) for the samples of the ring at `theta`, whose
  /// spacing is `dphi` (Spacing(theta)), in order.
  template <class Visit>
  static void ForEachPhi(double theta, double dphi, Visit&& visit) {
    for (double phi = 0; phi <= 90;) {
      visit(phi);
      if (theta == 0) break;  // the axis has a single sample
      phi = static_cast<double>(static_cast<Real>(phi) + dphi);
    }
  }

 private:
  double step_;
  Real halfStepSine_;
};

}  // namespace faldoran
