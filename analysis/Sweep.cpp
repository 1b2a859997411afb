#include "Sweep.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <vector>

#include <memory>

#include <tbb/parallel_pipeline.h>
#include <tbb/task_arena.h>

#include "Criteria.h"
#include "CriteriaTerms.h"
#include "FloatFaults.h"
#include "AngleHelpers.h"
#include "PoleAttitude.h"
#include "SamplingWalk.h"

namespace faldoran {

namespace {

// Sweeps of fewer rings run on the caller's thread alone (the coarse sweep
// has 91); from this many on (the fine one has 451) the rings are spread
// over the pool's threads.
constexpr std::size_t kRingsForThreads = 200;

// About this many orientations make one block of rings on a thread: enough
// to outweigh handing a block over, few enough to keep every core busy.
constexpr double kOrientationsPerBlock = 4096;

// Blocks in flight at once for each thread of the pool: what bounds the
// poles held while they wait for the blocks before them.
constexpr int kBlocksPerThread = 2;

// What every ring of one sweep shares.
struct SweepFrame {
  CriteriaTerms terms;
  int vertical;
  std::optional<NetAxes> axes;
  SamplingWalk walk;
};

// The orientations of the ring at `theta`, each evaluated into `work` and
// counted into `counts`, a re-activated one's pole handed to `onPole` when
// `kPoles`. With `kChecked` the fault flags are tested at every
// orientation, so that a fault is thrown where it rises, carrying its
// working values. Without, the caller tests them once the ring is done (a
// raised flag stays raised) and sweeps the ring again checked if one is;
// and where sigma1 or sigma2 is vertical the criteria need only cos(phi):
// the ring's last orientation and every re-activated pole get their full
// cosines (the same values), as the working values and attitudes need.
// The attitudes come from the cosines alone, which lie in [0, 1], and raise
// no flag.
template <bool kPoles, bool kChecked, class Sink>
void SweepRing(const SweepFrame& f, double theta, OrientationWork& work, SweepCounts& counts, const Sink& onPole) {
  const RingTerms ring = RingTermsFor(theta);
  const double dphi = f.walk.Spacing(theta);
  const bool cosineOnly = !kChecked && (f.vertical == 0 || f.vertical == 1);
  double lastPhi = 0;
  SamplingWalk::ForEachPhi(theta, dphi, [&](double phi) {
    if (cosineOnly) {
      const Real phiRad = DegToRad(phi);
      const Real a = static_cast<double>(ring.w * std::cos(phiRad));
      const Real c = ring.c;
      work.DiffRock = f.terms.diffRock;
      work.DiffPlane = f.vertical == 0 ? PlaneDifferentialStress(f.terms, c, a) : PlaneDifferentialStress(f.terms, a, c);
      work.DeltaD = MarginOfPlane(f.terms, work.DiffPlane);
      lastPhi = phi;
    } else {
      work.Cosines = CosinesOnRing(ring, phi, f.vertical, work.Cosines);
      EvaluateInPlace(f.terms, work);
    }
    ++counts.sampled;
    if (work.DeltaD > 0) {
      if constexpr (kChecked) ThrowOnFloatFault(work);
      if constexpr (kPoles) {
        if (cosineOnly) work.Cosines = CosinesOnRing(ring, phi, f.vertical, work.Cosines);
        ReactivatedPole pole{};
        Dip_DipDir(f.axes, work.Cosines, pole.dipDirection, pole.dip);
        pole.azimuth = AngleSum(pole.dipDirection, 180);
        pole.plunge = static_cast<double>(90.0L - pole.dip);
        pole.margin = static_cast<double>(work.DeltaD);
        onPole(pole);
      }
      if (work.DeltaD > counts.dmax) counts.dmax = static_cast<double>(work.DeltaD);
      ++counts.reactivated;
    } else if constexpr (kChecked) {
      ThrowOnFloatFault(work);
    }
  });
  if (cosineOnly) work.Cosines = CosinesOnRing(ring, lastPhi, f.vertical, work.Cosines);
  if constexpr (kChecked) ThrowOnFloatFault(work);
}

// The sweep's loop over the rings [begin, end) of `thetas`: every
// orientation evaluated into `work`, counted into `counts`, its pole handed
// to `onPole` when it re-activates (`kPoles`), and a floating-point fault
// thrown at the orientation where it rises, carrying its working values.
// Each ring is swept with its flags tested once at its end, its poles and
// counts held until then; a ring that raised one (or that starts with one
// raised) is swept again from its start, testing them at every
// orientation, so the fault, the poles before it and the working values
// are those of testing every orientation.
template <bool kPoles, class Sink>
void SweepRings(const SweepFrame& f, const std::vector<double>& thetas, std::size_t begin, std::size_t end,
                OrientationWork& work, SweepCounts& counts, const Sink& onPole) {
  std::vector<ReactivatedPole> ringPoles;
  const auto hold = [&ringPoles](const ReactivatedPole& p) { ringPoles.push_back(p); };
  for (std::size_t k = begin; k < end; ++k) {
    const double theta = thetas[k];
    if (FloatFaultRaised()) {
      SweepRing<kPoles, true>(f, theta, work, counts, onPole);
      continue;
    }
    const OrientationWork before = work;
    SweepCounts ring;
    ringPoles.clear();
    SweepRing<kPoles, false>(f, theta, work, ring, hold);
    if (FloatFaultRaised()) {
      ClearFloatFaults();
      work = before;
      SweepRing<kPoles, true>(f, theta, work, counts, onPole);
      continue;
    }
    if constexpr (kPoles)
      for (const ReactivatedPole& p : ringPoles) onPole(p);
    counts.sampled += ring.sampled;
    counts.reactivated += ring.reactivated;
    counts.dmax = std::max(counts.dmax, ring.dmax);
  }
}

// The rings [first, last) of one block, swept on a pool thread; the poles
// are kept for the in-order stage, which hands them on.
struct RingBlock {
  std::size_t first = 0;
  std::size_t last = 0;
  SweepCounts counts;
  OrientationWork work;
  std::vector<ReactivatedPole> poles;
  std::exception_ptr fault;
};

// Consecutive rings grouped into blocks of about kOrientationsPerBlock
// orientations each (a ring of spacing dphi has about 90 / dphi + 1).
std::vector<std::size_t> BlockStarts(const SweepFrame& f, const std::vector<double>& thetas) {
  std::vector<std::size_t> starts{0};
  double inBlock = 0;
  for (std::size_t k = 0; k < thetas.size(); ++k) {
    const double dphi = f.walk.Spacing(thetas[k]);
    inBlock += dphi > 0 ? 90 / dphi + 1 : 1;
    if (inBlock >= kOrientationsPerBlock && k + 1 < thetas.size()) {
      starts.push_back(k + 1);
      inBlock = 0;
    }
  }
  starts.push_back(thetas.size());
  return starts;
}

// The rings of `thetas` spread over the pool's threads in blocks, at most
// kBlocksPerThread per thread in flight; an in-order stage hands each
// block's poles to `onPole` and adds its counts. Each block runs in the
// caller's floating-point environment with its own flags, and starts from
// `fallbackCosines` (a regime vector of no regime leaves the cosines there
// throughout, so every block starts where one thread would be). So the
// poles come in sweep order, the result is one thread's, and a fault is
// thrown after every pole before it; the poles held at once are bounded by
// the blocks in flight, never by the sweep.
SweepResult SweepRingsInBlocks(const SweepFrame& f, const std::vector<double>& thetas, const PoleSink& onPole,
                               const Vector3& fallbackCosines) {
  const std::vector<std::size_t> starts = BlockStarts(f, thetas);
  std::fenv_t env;
  std::fegetenv(&env);
  const int threads = tbb::this_task_arena::max_concurrency();
  const std::size_t tokens = static_cast<std::size_t>(std::max(1, threads) * kBlocksPerThread);

  SweepResult result;
  result.last.Cosines = fallbackCosines;
  std::exception_ptr fault;
  std::size_t next = 0;
  tbb::parallel_pipeline(
      tokens,
      tbb::make_filter<void, std::shared_ptr<RingBlock>>(
          tbb::filter_mode::serial_in_order,
          [&](tbb::flow_control& fc) -> std::shared_ptr<RingBlock> {
            if (fault || next + 1 >= starts.size()) {
              fc.stop();
              return nullptr;
            }
            auto block = std::make_shared<RingBlock>();
            block->first = starts[next];
            block->last = starts[next + 1];
            block->work.Cosines = fallbackCosines;
            ++next;
            return block;
          }) &
          tbb::make_filter<std::shared_ptr<RingBlock>, std::shared_ptr<RingBlock>>(
              tbb::filter_mode::parallel,
              [&](std::shared_ptr<RingBlock> block) {
                std::fenv_t own;
                std::fegetenv(&own);
                std::fesetenv(&env);
                // The first block keeps the flags the caller's set-up raised
                // (a fault of the orientation-free terms is the first
                // orientation's); the others start clean.
                if (block->first != 0) ClearFloatFaults();
                try {
                  if (onPole) {
                    SweepRings<true>(f, thetas, block->first, block->last, block->work, block->counts,
                                     [&block](const ReactivatedPole& p) { block->poles.push_back(p); });
                  } else {
                    SweepRings<false>(f, thetas, block->first, block->last, block->work, block->counts,
                                      [](const ReactivatedPole&) {});
                  }
                } catch (...) {
                  block->fault = std::current_exception();
                }
                std::fesetenv(&own);
                return block;
              }) &
          tbb::make_filter<std::shared_ptr<RingBlock>, void>(
              tbb::filter_mode::serial_in_order, [&](std::shared_ptr<RingBlock> block) {
                if (fault) return;  // a block after the fault: one thread never got there
                for (const ReactivatedPole& p : block->poles) onPole(p);
                if (block->fault) {
                  fault = block->fault;
                  return;
                }
                result.counts.sampled += block->counts.sampled;
                result.counts.reactivated += block->counts.reactivated;
                result.counts.dmax = std::max(result.counts.dmax, block->counts.dmax);
                result.last = block->work;
              }));
  if (fault) std::rethrow_exception(fault);
  return result;
}

}  // namespace

SweepResult SampleOrientations(const AnalysisParameters& parameters, SamplingStep step, const PoleSink& onPole,
                               const Vector3& fallbackCosines) {

  ClearFloatFaults();
  // DiffRock depends on the parameters only, and each ring's cos/sin terms
  // on theta only: they are computed once and give exactly the values that
  // evaluating every orientation from scratch gives.
  const Real diffRock = RockDifferentialStress(parameters);
  const SamplingWalk walk(step);
  ThrowOnFloatFault();
  // So are the criteria's orientation-free terms and the regime's index; a
  // flag their arithmetic raises is the first orientation's, as it would be
  // if they were computed there.
  const SweepFrame frame{CriteriaTermsOf(parameters, diffRock), VerticalIndex(parameters.VerticalAxis),
                         PoleAttitudeAxes(parameters.VerticalAxis), walk};
  const std::vector<double> thetas = walk.Thetas();

  if (thetas.size() >= kRingsForThreads) return SweepRingsInBlocks(frame, thetas, onPole, fallbackCosines);
  SweepCounts counts;
  OrientationWork work;
  work.Cosines = fallbackCosines;
  if (onPole) {
    SweepRings<true>(frame, thetas, 0, thetas.size(), work, counts, onPole);
  } else {
    SweepRings<false>(frame, thetas, 0, thetas.size(), work, counts, [](const ReactivatedPole&) {});
  }
  return {counts, work};
}

SweepCounts SampleOrientations(AnalysisState& state, SamplingStep step, const PoleSink& onPole) {
  return SweepIntoState(state, [&] { return SampleOrientations(state.Parameters(), step, onPole, state.Cosines); });
}

int GaugePercent(long reactivated, long sampled) {
  return static_cast<int>(std::lrint(static_cast<Real>(reactivated) * 100.0L / sampled));
}

}  // namespace faldoran
