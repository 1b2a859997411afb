#include "Sweep.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <vector>

#include <tbb/task_group.h>

#include "Criteria.h"
#include "CriteriaTerms.h"
#include "FloatFaults.h"
#include "AngleHelpers.h"
#include "PoleAttitude.h"

namespace faldoran {

void CheckSweepStep(double step) {
  if (!(std::isfinite(step) && step > 0))
    throw std::invalid_argument("El paso de muestreo debe ser un número positivo");
}

namespace {

// Sweeps at and above this many rings run their later rings on a second
// thread (the fine sweep has 451; the coarse one, 91, stays on one).
constexpr std::size_t kRingsForTwoThreads = 200;

// What every ring of one sweep shares.
struct SweepFrame {
  CriteriaTerms terms;
  int vertical;
  std::optional<NetAxes> axes;
  Real halfStepSine;
};

// The sweep's loop over the rings [begin, end) of `thetas`: every
// orientation evaluated into `work`, counted into `counts`, its pole handed
// to `onPole` when it re-activates, and a floating-point fault thrown at the
// orientation where it rises, carrying its working values.
void SweepRings(const SweepFrame& f, const std::vector<double>& thetas, std::size_t begin, std::size_t end,
                OrientationWork& work, SweepCounts& counts, const PoleSink& onPole) {
  for (std::size_t k = begin; k < end; ++k) {
    const double theta = thetas[k];
    const RingTerms ring = RingTermsFor(theta);
    // Spacing round the ring: consecutive samples one step apart along the
    // great circle through them, sin(s/2) = sin(theta) sin(dphi/2).
    double dphi = 0;
    if (theta != 0) {
      const double q = static_cast<double>(f.halfStepSine / std::sin(static_cast<Real>(DegToRad(theta))));
      dphi = RadToDeg(static_cast<double>(2.0L * ArcSine(q)));
    }
    for (double phi = 0; phi <= 90;) {
      work.Cosines = CosinesOnRing(ring, phi, f.vertical, work.Cosines);
      EvaluateInPlace(f.terms, work);
      ++counts.sampled;
      if (work.DeltaD > 0) {
        ReactivatedPole pole{};
        Dip_DipDir(f.axes, work.Cosines, pole.dipDirection, pole.dip);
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
}

}  // namespace

SweepResult SampleOrientations(const AnalysisParameters& parameters, double step, const PoleSink& onPole,
                               const Vector3& fallbackCosines) {
  CheckSweepStep(step);

  ClearFloatFaults();
  // DiffRock depends on the parameters only, and each ring's cos/sin terms
  // on theta only: they are computed once and give exactly the values that
  // evaluating every orientation from scratch gives.
  const Real diffRock = RockDifferentialStress(parameters);
  const Real halfStepSine = std::sin(static_cast<Real>(DegToRad(step * 0.5)));
  ThrowOnFloatFault();
  // So are the criteria's orientation-free terms and the regime's index; a
  // flag their arithmetic raises is the first orientation's, as it would be
  // if they were computed there.
  const SweepFrame frame{CriteriaTermsOf(parameters, diffRock), VerticalIndex(parameters.VerticalAxis),
                         PoleAttitudeAxes(parameters.VerticalAxis), halfStepSine};
  // The rings theta = 0, s, 2s, ... (double sums) while theta <= 90.
  std::vector<double> thetas;
  for (double theta = 0; theta <= 90; theta = static_cast<double>(static_cast<Real>(theta) + step))
    thetas.push_back(theta);

  SweepCounts counts;
  OrientationWork work;
  work.Cosines = fallbackCosines;
  if (thetas.size() < kRingsForTwoThreads) {
    SweepRings(frame, thetas, 0, thetas.size(), work, counts, onPole);
    return {counts, work};
  }

  // Two threads: the rings up to theta 62 degrees (about half the
  // orientations) here, handing their poles over as found; the rest on a
  // second thread with its own floating-point flags, its poles kept and
  // handed over afterwards. Every orientation is evaluated as on one thread
  // (a regime vector of no regime leaves the cosines at the fallback, so
  // the second part starts from the same), and the result, the poles in
  // order and a fault with the poles before it are the one thread's.
  const std::size_t split = static_cast<std::size_t>(
      std::upper_bound(thetas.begin(), thetas.end(), 62.0) - thetas.begin());
  std::fenv_t env;
  std::fegetenv(&env);
  SweepCounts laterCounts;
  OrientationWork later;
  later.Cosines = fallbackCosines;
  std::vector<ReactivatedPole> laterPoles;
  std::exception_ptr laterFault;
  tbb::task_group group;
  group.run([&] {
    std::fenv_t own;
    std::fegetenv(&own);
    std::fesetenv(&env);
    ClearFloatFaults();
    try {
      SweepRings(frame, thetas, split, thetas.size(), later, laterCounts,
                 [&laterPoles](const ReactivatedPole& p) { laterPoles.push_back(p); });
    } catch (...) {
      laterFault = std::current_exception();
    }
    std::fesetenv(&own);
  });
  try {
    SweepRings(frame, thetas, 0, split, work, counts, onPole);
  } catch (...) {
    group.wait();
    throw;
  }
  group.wait();
  if (onPole)
    for (const ReactivatedPole& p : laterPoles) onPole(p);
  if (laterFault) std::rethrow_exception(laterFault);
  counts.sampled += laterCounts.sampled;
  counts.reactivated += laterCounts.reactivated;
  counts.dmax = std::max(counts.dmax, laterCounts.dmax);
  return {counts, later};
}

SweepCounts SampleOrientations(AnalysisState& state, double step, const PoleSink& onPole) {
  return SweepIntoState(state, [&] { return SampleOrientations(state.Parameters(), step, onPole, state.Cosines); });
}

int GaugePercent(long reactivated, long sampled) {
  return static_cast<int>(std::lrint(static_cast<Real>(reactivated) * 100.0L / sampled));
}

}  // namespace faldoran
