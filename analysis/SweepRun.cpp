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

std::vector<SweepOrientation> SweepOrientations(const Vector3& verticalAxis, SamplingStep step) {
  // The same rings and spacing as SampleOrientations; the direction cosines
  // come from the same evaluation, so every attitude is bit for bit the one
  // the sweep reports.
  AnalysisParameters parameters = DefaultAnalysisParameters();
  parameters.VerticalAxis = verticalAxis;
  std::vector<SweepOrientation> orientations;
  ForEachSampledOrientation(parameters, step, RockDifferentialStress(parameters), [&](const OrientationWork& work) {
    double dipDirection = 0, dip = 0;
    Dip_DipDir(parameters.VerticalAxis, work.Cosines, dipDirection, dip);
    orientations.push_back({AngleSum(dipDirection, 180), static_cast<double>(90.0L - dip)});
  });
  ClearFloatFaults();
  return orientations;
}

namespace {

using OrientationList = std::shared_ptr<const std::vector<SweepOrientation>>;

// The orientations of each sampling used so far, computed once.
OrientationList CachedOrientations(const Vector3& verticalAxis, SamplingStep step) {
  static std::mutex mutex;
  static std::map<std::pair<int, double>, OrientationList> cache;
  const std::pair<int, double> key{VerticalIndex(verticalAxis), step.Degrees()};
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
std::shared_ptr<const SweepGeometry> CachedGeometry(int vertical, SamplingStep step) {
  return SharedSweepGeometry(static_cast<Regime>(vertical), step);
}

namespace {

// One sweep; `indices` (may be null) gets the re-activated orientations.
SweepRunResult SweepOnce(const AnalysisParameters& state, SamplingStep step, std::vector<std::uint32_t>* indices) {
  SweepRunResult result;
  SweepResult swept;
  const int vertical = VerticalIndex(state.VerticalAxis);
  if (vertical >= 0) {
    // The warm sweep: bit for bit the cold sweep's counts, margins, poles in
    // order and faults, with the geometry of the sampling computed once.
    const std::shared_ptr<const SweepGeometry> geometry = CachedGeometry(vertical, step);
    WarmSweepPoles poles;
    swept = RunWarmSweep(*geometry, state, indices ? &poles : nullptr, 1);
    if (indices) indices->swap(poles.index);
  } else if (!indices) {
    swept = SampleOrientations(state, step, {});
  } else {
    // A regime vector that names no regime: the cold sweep, its poles found
    // among the sampled orientations in sweep order.
    const OrientationList list = CachedOrientations(state.VerticalAxis, step);
    const std::vector<SweepOrientation>& all = *list;
    indices->clear();
    std::size_t next = 0;
    swept = SampleOrientations(state, step, [&](const ReactivatedPole& p) {
      while (next < all.size() && !(all[next].azimuth == p.azimuth && all[next].plunge == p.plunge)) ++next;
      if (next == all.size()) throw std::logic_error("a re-activated pole is not among the sampled orientations");
      indices->push_back(static_cast<std::uint32_t>(next++));
    });
    if (static_cast<std::size_t>(swept.counts.sampled) != all.size())
      throw std::logic_error("the sweep sampled another number of orientations");
  }
  result.counts = swept.counts;
  result.gauge = GaugePercent(result.counts.reactivated, result.counts.sampled);
  result.diffRock = swept.last.DiffRock;
  return result;
}

}  // namespace

SweepRunResult RunOneSweep(const AnalysisParameters& state, SamplingStep step, std::vector<std::uint8_t>* reactivated) {
  if (!reactivated) return SweepOnce(state, step, nullptr);
  std::vector<std::uint32_t> indices;
  const SweepRunResult result = SweepOnce(state, step, &indices);
  reactivated->assign(static_cast<std::size_t>(result.counts.sampled), 0);
  for (const std::uint32_t i : indices) (*reactivated)[i] = 1;
  return result;
}

SweepRunResult RunOneSweepIndices(const AnalysisParameters& state, SamplingStep step, std::vector<std::uint32_t>& reactivated) {
  return SweepOnce(state, step, &reactivated);
}

std::size_t SweepOrientationCount(const Vector3& verticalAxis, SamplingStep step) {
  const int vertical = VerticalIndex(verticalAxis);
  if (vertical >= 0) return CachedGeometry(vertical, step)->Size();
  return CachedOrientations(verticalAxis, step)->size();
}

std::size_t SweepRunBytes(std::size_t orientations, bool indices) {
  // The warm sweep's chunks keep an index and a margin per re-activated
  // orientation (12 bytes, at most all of them); with indices the merged
  // list is as large again. Room for the growth of vectors and the thread.
  const std::size_t perOrientation = indices ? 2 * 12 : 12;
  return orientations * perOrientation * 3 / 2 + (std::size_t{1} << 20);
}

}  // namespace faldoran
