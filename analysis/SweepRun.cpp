#include "SweepRun.h"

#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "AngleHelpers.h"
#include "Criteria.h"
#include "FloatFaults.h"
#include "PoleAttitude.h"
#include "Regime.h"
#include "SampledOrientations.h"
#include "WarmSweep.h"

namespace faldoran {

std::vector<SweepOrientation> SweepOrientations(const Vector3& verticalAxis, double step) {
  CheckSweepStep(step);
  // The same rings and spacing as SampleOrientations; the direction cosines
  // come from the same evaluation, so every attitude is bit for bit the one
  // the sweep reports.
  AnalysisState state;
  DefaultAnalysisState(state);
  state.VerticalAxis = verticalAxis;
  std::vector<SweepOrientation> orientations;
  ForEachSampledOrientation(state, step, RockDifferentialStress(state), [&] {
    double dipDirection = 0, dip = 0;
    Dip_DipDir(state.VerticalAxis, state.Cosines, dipDirection, dip);
    orientations.push_back({AngleSum(dipDirection, 180), static_cast<double>(90.0L - dip)});
  });
  ClearFloatFaults();
  return orientations;
}

namespace {

using OrientationList = std::shared_ptr<const std::vector<SweepOrientation>>;

// The orientations of each sampling used so far, computed once.
OrientationList CachedOrientations(const Vector3& verticalAxis, double step) {
  static std::mutex mutex;
  static std::map<std::pair<int, double>, OrientationList> cache;
  const std::pair<int, double> key{VerticalIndex(verticalAxis), step};
  std::lock_guard<std::mutex> lock(mutex);
  auto it = cache.find(key);
  if (it == cache.end())
    it = cache.emplace(key, std::make_shared<const std::vector<SweepOrientation>>(SweepOrientations(verticalAxis, step)))
             .first;
  return it->second;
}

}  // namespace

// The warm geometry of each sampling used so far, built once and shared by
// every thread (it is immutable).
std::shared_ptr<const SweepGeometry> CachedGeometry(int vertical, double step) {
  return SharedSweepGeometry(static_cast<Regime>(vertical), step);
}

SweepRunResult RunOneSweep(const AnalysisState& state, double step, std::vector<std::uint8_t>* reactivated) {
  AnalysisState working = state;
  SweepRunResult result;
  const int vertical = VerticalIndex(state.VerticalAxis);
  if (vertical >= 0) {
    // The warm sweep: bit for bit the cold sweep's counts, margins, poles in
    // order and faults, with the geometry of the sampling computed once.
    CheckSweepStep(step);
    const std::shared_ptr<const SweepGeometry> geometry = CachedGeometry(vertical, step);
    thread_local WarmSweepPoles poles;
    poles.clear();
    result.counts = RunWarmSweep(*geometry, working, reactivated ? &poles : nullptr, 1);
    if (reactivated) {
      reactivated->assign(geometry->Size(), 0);
      for (const std::uint32_t i : poles.index) (*reactivated)[i] = 1;
    }
  } else if (!reactivated) {
    result.counts = SampleOrientations(working, step, {});
  } else {
    // A regime vector that names no regime: the cold sweep, its poles found
    // among the sampled orientations in sweep order.
    const OrientationList list = CachedOrientations(state.VerticalAxis, step);
    const std::vector<SweepOrientation>& all = *list;
    reactivated->assign(all.size(), 0);
    std::size_t next = 0;
    result.counts = SampleOrientations(working, step, [&](const ReactivatedPole& p) {
      while (next < all.size() && !(all[next].azimuth == p.azimuth && all[next].plunge == p.plunge)) ++next;
      if (next == all.size()) throw std::logic_error("a re-activated pole is not among the sampled orientations");
      (*reactivated)[next++] = 1;
    });
    if (static_cast<std::size_t>(result.counts.sampled) != all.size())
      throw std::logic_error("the sweep sampled another number of orientations");
  }
  result.gauge = GaugePercent(result.counts.reactivated, result.counts.sampled);
  result.diffRock = working.DiffRock;
  return result;
}

}  // namespace faldoran
