#include "MonteCarlo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <new>
#include <optional>
#include <random>
#include <stdexcept>

#include "ParameterStudy.h"

namespace faldoran {

void CheckMonteCarloInput(const AnalysisParameters& base, const MonteCarloInput& input) {
  if (input.samples < 1 || input.samples > kMaxMonteCarloSamples)
    throw EMonteCarloInput("el número de muestras debe estar entre 1 y " + std::to_string(kMaxMonteCarloSamples));
  for (std::size_t i = 0; i < input.spreads.size(); ++i) {
    const ParameterSpread& s = input.spreads[i];
    const auto range = s.field ? ValidRange(s.field) : std::nullopt;
    if (!range) throw EMonteCarloInput("el parámetro \"" + s.name + "\" no se puede dispersar");
    for (std::size_t j = 0; j < i; ++j)
      if (input.spreads[j].field == s.field) throw EMonteCarloInput("la dispersión de " + s.name + " se da dos veces");
    if (!(std::isfinite(s.width) && s.width >= 0))
      throw EMonteCarloInput("la dispersión de " + s.name + " debe ser un número finito no negativo, no " +
                             StudyNumber(s.width));
    if (!range->Contains(base.*s.field))
      throw EMonteCarloInput("el valor " + StudyNumber(base.*s.field) + " de " + s.name +
                             " está fuera de su intervalo válido, de " + StudyNumber(range->min) + " a " +
                             StudyNumber(range->max));
    if (!input.stressFits.empty() && s.field == &AnalysisParameters::ShapeFactorR)
      throw EMonteCarloInput("ShapeFactorR lo da la inversión: no se dispersa a la vez");
  }
  for (const StressFit& fit : input.stressFits) {
    try {
      StressAtRockFailureAlong(base, fit);
    } catch (const EStressInput& e) {
      throw EMonteCarloInput(std::string("un tensor de la inversión no sirve: ") + e.what());
    }
  }
}

AnalysisParameters SampleParameters(const AnalysisParameters& base, const MonteCarloInput& input, long index,
                               std::vector<bool>* clamped) {
  const auto seed = input.seed;
  const auto i = static_cast<std::uint64_t>(index);
  std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                         static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(i >> 32)};
  std::mt19937_64 generator(sequence);
  AnalysisParameters state = base;
  if (clamped) clamped->assign(input.spreads.size(), false);
  for (std::size_t k = 0; k < input.spreads.size(); ++k) {
    const ParameterSpread& s = input.spreads[k];
    // Every spread draws, even with width 0, so that the draws of the other
    // parameters do not depend on it.
    Real offset = 0;
    if (s.shape == SpreadShape::Normal) {
      std::normal_distribution<double> normal(0.0, 1.0);
      offset = static_cast<Real>(normal(generator)) * s.width;
    } else {
      std::uniform_real_distribution<double> uniform(-1.0, 1.0);
      offset = static_cast<Real>(uniform(generator)) * s.width;
    }
    const Real drawn = base.*s.field + offset;
    const Real kept = ClampToRange(drawn, *ValidRange(s.field));
    if (clamped && kept != drawn) (*clamped)[k] = true;
    state.*s.field = kept;
  }
  return state;
}


namespace {

// The samples' re-activated orientations added up: one count per
// orientation for the whole run, shared by the workers. The counts are cut
// into stripes, each under its own lock, so that workers adding at once
// rarely wait; integer sums do not depend on the order of the additions.
class OrientationCounts {
 public:
  explicit OrientationCounts(std::size_t orientations)
      : counts_(orientations, 0), stripeSize_(std::max<std::size_t>(1, (orientations + kStripes - 1) / kStripes)) {}

  /// Adds one to the count of each of `indices` (ascending); `worker`
  /// chooses the stripe to start at.
  void Add(const std::vector<std::uint32_t>& indices, int worker) {
    if (indices.empty()) return;
    const std::size_t first = static_cast<std::size_t>(worker) % kStripes;
    for (std::size_t k = 0; k < kStripes; ++k) {
      const std::size_t stripe = (first + k) % kStripes;
      const std::size_t begin = stripe * stripeSize_, end = begin + stripeSize_;
      auto i = std::lower_bound(indices.begin(), indices.end(), begin);
      if (i == indices.end() || *i >= end) continue;
      std::lock_guard<std::mutex> lock(locks_[stripe]);
      for (; i != indices.end() && *i < end; ++i) ++counts_[*i];
    }
  }

  const std::vector<std::uint32_t>& Counts() const { return counts_; }

 private:
  static constexpr std::size_t kStripes = 64;
  std::vector<std::uint32_t> counts_;
  std::size_t stripeSize_;
  std::array<std::mutex, kStripes> locks_;
};

std::string OutOfMemoryText(const MonteCarloInput& input, std::size_t orientations) {
  return "sin memoria suficiente para el cálculo de incertidumbre: " + std::to_string(input.samples) +
         " muestras de " + std::to_string(orientations) + " orientaciones";
}

}  // namespace

MonteCarloResult RunMonteCarlo(const AnalysisParameters& base, const MonteCarloInput& input, const StudyPlanes* planes,
                               const RunControl& control) {
  CheckMonteCarloInput(base, input);
  if (!input.stressFits.empty() && planes && planes->fixedStress)
    throw EMonteCarloInput("un esfuerzo medido no se combina con los tensores de la inversión");
  const std::size_t planeCount = planes ? planes->poles.size() : 0;
  if (static_cast<long double>(planeCount) * static_cast<long double>(input.samples) >
      static_cast<long double>(kMaxMonteCarloPlaneValues))
    throw EMonteCarloInput("demasiados planos medidos por muestra: " + std::to_string(planeCount) + " planos x " +
                           std::to_string(input.samples) + " muestras pasan de " +
                           std::to_string(kMaxMonteCarloPlaneValues) + " valores");
  const std::size_t n = static_cast<std::size_t>(input.samples);
  const std::size_t orientations = SweepOrientationCount(base.VerticalAxis, input.step);
  try {
    // Per sample only its few numbers; per orientation one count for the
    // whole run. A worker holds one sweep at a time, and no more workers
    // run at once than the memory budget allows, so the memory does not
    // grow with the thread count.
    std::vector<double> gauges(n);
    std::vector<double> dpf(planeCount * n);  // plane-major: dpf[p * n + i]
    std::vector<std::uint8_t> planeReactivated(planeCount * n);
    std::vector<std::uint8_t> clampedFlags(input.spreads.size() * n);
    std::vector<std::uint8_t> otherRegime(input.stressFits.empty() ? 0 : n);
    OrientationCounts counts(orientations);
    // Every regime's sweep samples the same number of orientations; the
    // counts of samples in other regimes add up in the same slots.
    for (const StressFit& fit : input.stressFits)
      if (SweepOrientationCount(VerticalAxisFor(RegimeOfFit(fit)), input.step) != orientations)
        throw std::logic_error("the regimes' sweeps sample different orientations");
    const Regime baseRegime = RegimeOfVerticalAxis(base.VerticalAxis);

    const auto runs = [&](long index, int worker) {
      std::vector<bool> clamped;
      AnalysisParameters state = SampleParameters(base, input, index, &clamped);
      const auto i = static_cast<std::size_t>(index);
      try {
        // The sample's stress turned to its fit, when the run has fits.
        std::optional<StressState> turned;
        if (!input.stressFits.empty()) {
          const StressFit& fit = input.stressFits[i % input.stressFits.size()];
          turned = StressAtRockFailureAlong(state, fit);
          state = *turned->analysis;
          otherRegime[i] = RegimeOfFit(fit) != baseRegime ? 1 : 0;
        }
        std::vector<std::uint32_t> reactivated;
        const SweepRunResult run = RunOneSweepIndices(state, input.step, reactivated);
        counts.Add(reactivated, worker);
        gauges[i] = run.gauge;
        if (planes) {
          const PlaneClassifier classifier =
              turned ? PlaneClassifier(*turned, PlaneStrengthOf(state)) : StudyClassifier(*planes, state);
          for (std::size_t p = 0; p < planeCount; ++p) {
            const PlaneValues v = classifier.ClassifyPole(planes->poles[p]);
            dpf[p * n + i] = v.criticalDpf;
            planeReactivated[p * n + i] = v.reactivated ? 1 : 0;
          }
        }
      } catch (const ERunsCancelled&) {
        throw;
      } catch (const std::bad_alloc&) {
        throw;
      } catch (const std::exception& e) {
        std::string where = "muestra " + std::to_string(index + 1);
        for (const ParameterSpread& s : input.spreads) where += ", " + s.name + " = " + StudyNumber(state.*s.field);
        throw std::runtime_error(std::string(e.what()) + " (" + where + ")");
      }
      for (std::size_t k = 0; k < clamped.size(); ++k) clampedFlags[k * n + i] = clamped[k] ? 1 : 0;
    };
    RunControl bounded = control;
    bounded.threads = ThreadsWithinMemory(control.threads, SweepRunBytes(orientations, true));
    ParallelRuns(input.samples, bounded, runs);

    MonteCarloResult result;
    result.samples = input.samples;
    result.probability.resize(orientations);
    for (std::size_t k = 0; k < orientations; ++k)
      result.probability[k] = static_cast<double>(counts.Counts()[k]) / static_cast<double>(n);
    long double gaugeSum = 0;
    for (double g : gauges) gaugeSum += g;
    result.gaugeMean = static_cast<double>(gaugeSum / static_cast<long double>(n));
    result.gauge = QuantilesOf(gauges);
    for (std::size_t p = 0; p < planeCount; ++p) {
      long hits = 0;
      for (std::size_t i = 0; i < n; ++i) hits += planeReactivated[p * n + i];
      PlaneUncertainty u;
      u.probability = static_cast<double>(hits) / static_cast<double>(n);
      u.dpf = QuantilesOf(std::vector<double>(dpf.begin() + static_cast<long>(p * n),
                                              dpf.begin() + static_cast<long>((p + 1) * n)));
      result.planes.push_back(u);
    }
    for (std::size_t k = 0; k < input.spreads.size(); ++k) {
      long c = 0;
      for (std::size_t i = 0; i < n; ++i) c += clampedFlags[k * n + i];
      result.clampedDraws.push_back(c);
    }
    for (std::uint8_t other : otherRegime) result.otherRegime += other;
    return result;
  } catch (const std::bad_alloc&) {
    throw std::runtime_error(OutOfMemoryText(input, orientations));
  }
}

}  // namespace faldoran
