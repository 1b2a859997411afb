#include "MonteCarlo.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "ParameterStudy.h"

namespace faldoran {

void CheckMonteCarloInput(const AnalysisState& base, const MonteCarloInput& input) {
  if (input.samples < 1 || input.samples > kMaxMonteCarloSamples)
    throw EMonteCarloInput("el número de muestras debe estar entre 1 y " + std::to_string(kMaxMonteCarloSamples));
  CheckSweepStep(input.step);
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
  }
}

AnalysisState SampleParameters(const AnalysisState& base, const MonteCarloInput& input, long index,
                               std::vector<bool>* clamped) {
  const auto seed = input.seed;
  const auto i = static_cast<std::uint64_t>(index);
  std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                         static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(i >> 32)};
  std::mt19937_64 generator(sequence);
  AnalysisState state = base;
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

double Quantile(std::vector<double> values, double p) {
  if (values.empty()) return std::nan("");
  for (double v : values)
    if (std::isnan(v)) return std::nan("");
  std::sort(values.begin(), values.end());
  const double h = static_cast<double>(values.size() - 1) * p;
  const double low = std::floor(h);
  const auto k = static_cast<std::size_t>(low);
  if (k + 1 >= values.size()) return values.back();
  const double a = values[k], b = values[k + 1];
  // Equal neighbours (infinite ones included) give themselves.
  return a == b ? a : a + (h - low) * (b - a);
}

Quantiles QuantilesOf(std::vector<double> values) {
  return {Quantile(values, 0.05), Quantile(values, 0.50), Quantile(values, 0.95)};
}

MonteCarloResult RunMonteCarlo(const AnalysisState& base, const MonteCarloInput& input, const StudyPlanes* planes,
                               const RunControl& control) {
  CheckMonteCarloInput(base, input);
  const std::size_t planeCount = planes ? planes->poles.size() : 0;
  if (static_cast<long double>(planeCount) * static_cast<long double>(input.samples) >
      static_cast<long double>(kMaxMonteCarloPlaneValues))
    throw EMonteCarloInput("demasiados planos medidos por muestra: " + std::to_string(planeCount) + " planos x " +
                           std::to_string(input.samples) + " muestras pasan de " +
                           std::to_string(kMaxMonteCarloPlaneValues) + " valores");
  const std::size_t n = static_cast<std::size_t>(input.samples);
  const std::size_t orientations = SweepOrientations(base.VerticalAxis, input.step).size();

  std::vector<double> gauges(n);
  std::vector<double> dpf(planeCount * n);          // plane-major: dpf[p * n + i]
  std::vector<std::uint8_t> planeReactivated(planeCount * n);
  std::vector<std::uint8_t> clampedFlags(input.spreads.size() * n);
  // Each thread adds its samples' flags into its own counts; integer sums
  // do not depend on the order.
  std::vector<std::vector<std::uint32_t>> partialCounts(static_cast<std::size_t>(ThreadCount(control.threads)));

  const auto runs = [&](long index, int worker) {
    std::vector<std::uint32_t>& counts = partialCounts[static_cast<std::size_t>(worker)];
    if (counts.empty()) counts.assign(orientations, 0);
    std::vector<bool> clamped;
    const AnalysisState state = SampleParameters(base, input, index, &clamped);
    const auto i = static_cast<std::size_t>(index);
    try {
      std::vector<std::uint8_t> flags;
      const SweepRunResult run = RunOneSweep(state, input.step, &flags);
      for (std::size_t k = 0; k < flags.size(); ++k) counts[k] += flags[k];
      gauges[i] = run.gauge;
      if (planes) {
        const PlaneClassifier classifier = StudyClassifier(*planes, state);
        for (std::size_t p = 0; p < planeCount; ++p) {
          const PlaneValues v = classifier.ClassifyPole(planes->poles[p]);
          dpf[p * n + i] = v.criticalDpf;
          planeReactivated[p * n + i] = v.reactivated ? 1 : 0;
        }
      }
    } catch (const ERunsCancelled&) {
      throw;
    } catch (const std::exception& e) {
      std::string where = "muestra " + std::to_string(index + 1);
      for (const ParameterSpread& s : input.spreads) where += ", " + s.name + " = " + StudyNumber(state.*s.field);
      throw std::runtime_error(std::string(e.what()) + " (" + where + ")");
    }
    for (std::size_t k = 0; k < clamped.size(); ++k) clampedFlags[k * n + i] = clamped[k] ? 1 : 0;
  };
  ParallelRuns(input.samples, control, runs);

  MonteCarloResult result;
  result.samples = input.samples;
  std::vector<std::uint64_t> total(orientations, 0);
  for (const auto& counts : partialCounts)
    for (std::size_t k = 0; k < counts.size(); ++k) total[k] += counts[k];
  result.probability.resize(orientations);
  for (std::size_t k = 0; k < orientations; ++k)
    result.probability[k] = static_cast<double>(total[k]) / static_cast<double>(n);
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
  return result;
}

}  // namespace faldoran
