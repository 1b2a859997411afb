#include "WarmSweep.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <map>
#include <mutex>
#include <stdexcept>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include "AngleHelpers.h"
#include "Criteria.h"
#include "CriteriaTerms.h"
#include "FloatFaults.h"
#include "PoleAttitude.h"
#include "SamplingWalk.h"

namespace faldoran {

namespace {

constexpr int kFaultFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// Takes the fault flags raised so far and clears them.
int TakeFlags() {
  const int raised = std::fetestexcept(kFaultFlags);
  std::feclearexcept(kFaultFlags);
  return raised;
}

// Orientations per unit of work handed to a thread, and per test of the
// status flags inside it: testing them after every orientation would cost
// as much as the evaluation.
constexpr std::size_t kChunk = 8192;
constexpr std::size_t kBlock = 256;

// EvaluateCosines for cosines l, m with the terms hoisted out of the loop:
// DeltaD (MPa), -1 where DiffPlane < 0.
inline Real MarginOf(const CriteriaTerms& t, Real l, Real m) {
  return MarginOfPlane(t, PlaneDifferentialStress(t, l, m));
}

// What one chunk of orientations found.
struct ChunkResult {
  std::vector<std::uint32_t> index;
  std::vector<double> margin;
  long reactivated = 0;
  double dmax = -1000000;
  std::size_t fault = SIZE_MAX;  // the first orientation whose flags rose
};

}  // namespace

// --- SweepGeometry ---

// The walk of SampleOrientations without the parameters (SamplingWalk):
// the same rings, spacing and cosines, and the attitude of every
// orientation.
SweepGeometry::SweepGeometry(SamplingStep step, Regime regime) : step_(step.Degrees()), regime_(regime) {
  std::feclearexcept(kFaultFlags);
  // Testing the flags after every orientation would cost more than the
  // orientation: they are tested once, and only a geometry that raised one
  // is made again, noting where.
  Build(false);
  if (std::fetestexcept(kFaultFlags) != 0) Build(true);
  std::feclearexcept(kFaultFlags);
}

void SweepGeometry::Build(bool track) {
  for (auto* v : {&l_, &m_, &n_, &azimuth_, &plunge_, &dipDirection_, &dip_}) v->clear();
  ringEnds_.clear();
  flagEvents_.clear();
  std::feclearexcept(kFaultFlags);
  const int vertical = static_cast<int>(regime_);
  const Vector3 verticalAxis = VerticalAxisFor(regime_);
  const SamplingWalk walk(step_);
  preLoopFlags_ = track ? TakeFlags() : 0;
  if (preLoopFlags_ != 0) return;  // every sweep at this step faults first

  // About (90 / step)^2 pi / 4 orientations.
  const double expected = 0.8 * (90 / step_ + 1) * (90 / step_ + 1);
  if (expected < 1e8)
    for (auto* v : {&l_, &m_, &n_, &azimuth_, &plunge_, &dipDirection_, &dip_})
      v->reserve(static_cast<std::size_t>(expected));

  const Vector3 none{0, 0, 0};
  for (const double theta : walk.Thetas()) {
    const RingTerms ring = RingTermsFor(theta);
    SamplingWalk::ForEachPhi(theta, walk.Spacing(theta), [&](double phi) {
      const Vector3 c = RingCosines(ring, phi, vertical, none);
      const int always = track ? TakeFlags() : 0;
      double dipDirection = 0;
      double dip = 0;
      Dip_DipDir(verticalAxis, c, dipDirection, dip);
      const double azimuth = AngleSum(dipDirection, 180);
      const double plunge = static_cast<double>(90.0L - dip);
      const int ifReactivated = track ? TakeFlags() : 0;
      if (always != 0 || ifReactivated != 0) flagEvents_.push_back({l_.size(), always, ifReactivated, 0});
      l_.push_back(static_cast<double>(c[0]));
      m_.push_back(static_cast<double>(c[1]));
      n_.push_back(static_cast<double>(c[2]));
      azimuth_.push_back(azimuth);
      plunge_.push_back(plunge);
      dipDirection_.push_back(dipDirection);
      dip_.push_back(dip);
    });
    if (const int atEnd = track ? TakeFlags() : 0; atEnd != 0) {
      if (flagEvents_.empty() || flagEvents_.back().index != l_.size() - 1)
        flagEvents_.push_back({l_.size() - 1, 0, 0, 0});
      flagEvents_.back().atRingEnd = atEnd;
    }
    ringEnds_.push_back(l_.size());
  }
}

// --- the runs ---

class WarmSweepRunner {
 public:
  WarmSweepRunner(const SweepGeometry& g, const AnalysisParameters& p) : g_(g), p_(p) {}

  SweepResult Run(WarmSweepPoles* poles, const PoleSink& onPole, unsigned threads);

 private:
  SweepResult Careful(WarmSweepPoles* poles, const PoleSink& onPole, Real diffRock);
  void RunChunk(std::size_t chunk, const std::fenv_t& env, ChunkResult& out) const;
  void Report(WarmSweepPoles* poles, const PoleSink& onPole, std::uint32_t i, double margin) const;

  const SweepGeometry& g_;
  const AnalysisParameters& p_;
  CriteriaTerms terms_{};
};

void WarmSweepRunner::Report(WarmSweepPoles* poles, const PoleSink& onPole, std::uint32_t i,
                             double margin) const {
  if (poles) {
    poles->index.push_back(i);
    poles->margin.push_back(margin);
  }
  if (onPole) onPole(g_.Pole(i, margin));
}

// The cold sweep's loop over the stored geometry: EvaluateCosines itself on
// every orientation, and the geometry's own flags raised where the cold
// sweep would have tested them. For the rare geometries or parameters whose
// computation raises flags outside the evaluation of one orientation.
SweepResult WarmSweepRunner::Careful(WarmSweepPoles* poles, const PoleSink& onPole, Real diffRock) {
  SweepCounts counts;
  OrientationWork work;
  auto event = g_.flagEvents_.begin();
  std::size_t i = 0;
  for (const std::size_t ringEnd : g_.ringEnds_) {
    for (; i < ringEnd; ++i) {
      const bool flagged = event != g_.flagEvents_.end() && event->index == i;
      if (flagged && event->always) std::feraiseexcept(event->always);
      work = EvaluateCosines(p_, g_.Cosines(i), diffRock);
      ++counts.sampled;
      if (work.DeltaD > 0) {
        if (flagged && event->ifReactivated) std::feraiseexcept(event->ifReactivated);
        const double margin = static_cast<double>(work.DeltaD);
        ThrowOnFloatFault(work);
        Report(poles, onPole, static_cast<std::uint32_t>(i), margin);
        if (work.DeltaD > counts.dmax) counts.dmax = static_cast<double>(work.DeltaD);
        ++counts.reactivated;
      } else {
        ThrowOnFloatFault(work);
      }
      if (flagged && event->atRingEnd) std::feraiseexcept(event->atRingEnd);
      if (flagged) ++event;
    }
    ThrowOnFloatFault(work);
  }
  return {counts, work};
}

void WarmSweepRunner::RunChunk(std::size_t chunk, const std::fenv_t& env, ChunkResult& out) const {
  // Each thread has its own floating-point environment and status flags.
  std::fesetenv(&env);
  std::feclearexcept(kFaultFlags);
  const std::size_t begin = chunk * kChunk;
  const std::size_t end = std::min(g_.Size(), begin + kChunk);
  const double* l = g_.l_.data();
  const double* m = g_.m_.data();
  for (std::size_t block = begin; block < end; block += kBlock) {
    const std::size_t blockEnd = std::min(end, block + kBlock);
    const std::size_t kept = out.index.size();
    for (std::size_t i = block; i < blockEnd; ++i) {
      const Real deltaD = MarginOf(terms_, l[i], m[i]);
      if (deltaD > 0) {
        const double margin = static_cast<double>(deltaD);
        out.index.push_back(static_cast<std::uint32_t>(i));
        out.margin.push_back(margin);
        if (deltaD > out.dmax) out.dmax = margin;
      }
    }
    if (std::fetestexcept(kFaultFlags) == 0) continue;
    // A flag rose in this block: find the orientation, keeping only the
    // poles before it.
    std::feclearexcept(kFaultFlags);
    out.index.resize(kept);
    out.margin.resize(kept);
    for (std::size_t i = block; i < blockEnd; ++i) {
      const Real deltaD = MarginOf(terms_, l[i], m[i]);
      if (deltaD > 0) {
        const double margin = static_cast<double>(deltaD);
        if (std::fetestexcept(kFaultFlags) != 0) {
          out.fault = i;
          break;
        }
        out.index.push_back(static_cast<std::uint32_t>(i));
        out.margin.push_back(margin);
      } else if (std::fetestexcept(kFaultFlags) != 0) {
        out.fault = i;
        break;
      }
    }
    std::feclearexcept(kFaultFlags);
    return;
  }
  out.reactivated = static_cast<long>(out.index.size());
}

SweepResult WarmSweepRunner::Run(WarmSweepPoles* poles, const PoleSink& onPole, unsigned threads) {
  if (VerticalIndex(p_.VerticalAxis) != static_cast<int>(g_.GetRegime()))
    throw std::invalid_argument("La geometría del muestreo es de otro régimen");
  if (poles) poles->clear();

  ClearFloatFaults();
  const Real diffRock = RockDifferentialStress(p_);
  if (g_.preLoopFlags_ != 0) std::feraiseexcept(g_.preLoopFlags_);
  ThrowOnFloatFault();

  // The orientation-free terms of every evaluation; should they raise a
  // flag, the cold sweep raises it at the first orientation, which only the
  // careful loop reproduces.
  terms_ = CriteriaTermsOf(p_, diffRock);
  if (std::fetestexcept(kFaultFlags) != 0 || !g_.flagEvents_.empty()) {
    ClearFloatFaults();
    return Careful(poles, onPole, diffRock);
  }

  std::fenv_t env;
  std::fegetenv(&env);
  const std::size_t chunks = (g_.Size() + kChunk - 1) / kChunk;
  std::vector<ChunkResult> results(chunks);
  if (threads <= 1 || chunks <= 1) {
    for (std::size_t c = 0; c < chunks; ++c) {
      RunChunk(c, env, results[c]);
      if (results[c].fault != SIZE_MAX) break;
    }
  } else {
    tbb::task_arena arena(static_cast<int>(threads));
    arena.execute([&] {
      tbb::parallel_for(tbb::blocked_range<std::size_t>(0, chunks, 1),
                        [&](const tbb::blocked_range<std::size_t>& range) {
                          for (std::size_t c = range.begin(); c != range.end(); ++c) RunChunk(c, env, results[c]);
                        });
    });
    std::fesetenv(&env);
  }
  ClearFloatFaults();

  // Merged in sweep order up to the first fault.
  SweepCounts counts;
  std::size_t fault = SIZE_MAX;
  if (poles) {
    std::size_t total = 0;
    for (const ChunkResult& c : results) total += c.index.size();
    poles->index.reserve(total);
    poles->margin.reserve(total);
  }
  for (std::size_t c = 0; c < chunks; ++c) {
    const ChunkResult& r = results[c];
    if (poles) {
      poles->index.insert(poles->index.end(), r.index.begin(), r.index.end());
      poles->margin.insert(poles->margin.end(), r.margin.begin(), r.margin.end());
    }
    if (onPole)
      for (std::size_t k = 0; k < r.index.size(); ++k) onPole(g_.Pole(r.index[k], r.margin[k]));
    if (r.fault != SIZE_MAX) {
      fault = r.fault;
      break;
    }
    counts.reactivated += r.reactivated;
    counts.dmax = std::max(counts.dmax, r.dmax);
  }

  // The working values of the last orientation, or of the faulting one,
  // whose evaluation raises its flags again here.
  const std::size_t last = fault != SIZE_MAX ? fault : g_.Size() - 1;
  const OrientationWork work = EvaluateCosines(p_, g_.Cosines(last), diffRock);
  if (fault != SIZE_MAX) {
    if (work.DeltaD > 0) {
      volatile double margin = static_cast<double>(work.DeltaD);  // as the sweep converts it
      static_cast<void>(margin);
    }
    ThrowOnFloatFault(work);
    throw std::logic_error("warm sweep: a fault flag rose that its orientation does not raise");
  }
  counts.sampled = static_cast<long>(g_.Size());
  return {counts, work};
}

SweepResult RunWarmSweep(const SweepGeometry& geometry, const AnalysisParameters& parameters,
                         WarmSweepPoles* poles, unsigned threads) {
  return WarmSweepRunner(geometry, parameters).Run(poles, {}, threads);
}

SweepResult RunWarmSweep(const SweepGeometry& geometry, const AnalysisParameters& parameters,
                         const PoleSink& onPole, unsigned threads) {
  return WarmSweepRunner(geometry, parameters).Run(nullptr, onPole, threads);
}

SweepCounts RunWarmSweep(const SweepGeometry& geometry, AnalysisState& state, WarmSweepPoles* poles,
                         unsigned threads) {
  return SweepIntoState(state, [&] { return RunWarmSweep(geometry, state.Parameters(), poles, threads); });
}

SweepCounts RunWarmSweep(const SweepGeometry& geometry, AnalysisState& state, const PoleSink& onPole,
                         unsigned threads) {
  return SweepIntoState(state, [&] { return RunWarmSweep(geometry, state.Parameters(), onPole, threads); });
}

void WarmSweepMargins(const SweepGeometry& geometry, const AnalysisParameters& parameters,
                      std::vector<Real>& margins) {
  if (VerticalIndex(parameters.VerticalAxis) != static_cast<int>(geometry.GetRegime()))
    throw std::invalid_argument("La geometría del muestreo es de otro régimen");
  const CriteriaTerms terms = CriteriaTermsOf(parameters, RockDifferentialStress(parameters));
  margins.resize(geometry.Size());
  for (std::size_t i = 0; i < geometry.Size(); ++i) {
    const Vector3 c = geometry.Cosines(i);
    margins[i] = MarginOf(terms, c[0], c[1]);
  }
}

std::shared_ptr<const SweepGeometry> SharedSweepGeometry(Regime regime, SamplingStep step) {
  static std::mutex mutex;
  static std::map<std::pair<int, double>, std::shared_ptr<const SweepGeometry>> kept;
  const std::pair<int, double> key{static_cast<int>(regime), step.Degrees()};
  const std::lock_guard<std::mutex> lock(mutex);
  auto it = kept.find(key);
  if (it == kept.end()) it = kept.emplace(key, std::make_shared<const SweepGeometry>(step, regime)).first;
  return it->second;
}

}  // namespace faldoran
