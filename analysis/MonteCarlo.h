#pragma once
// Uncertainty of the analysis by Monte Carlo: the user parameters drawn
// around their values, one sweep per sample. Parameter values and spreads
// in the state's SI units (Pa, m, kg/m3; the rest dimensionless); dPf in
// MPa, compression positive (the critical pore-pressure increase of
// PlaneStress.h); the gauge in percent.
//
// Sample i draws from its own generator, std::mt19937_64 seeded through
// std::seed_seq from (seed, i), so every sample and hence every result is
// the same whatever the number of threads. A drawn value outside the
// parameter's valid range (ParameterRanges.h) is clamped to it, and the
// clamped draws are counted.
//
// Its quantiles are Quantiles.h's.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "AnalysisState.h"
#include "ParallelRuns.h"
#include "Sweep.h"
#include "ParameterRanges.h"
#include "Quantiles.h"
#include "StressInversion.h"
#include "StudyPlanes.h"
#include "SweepRun.h"

namespace faldoran {

/// An uncertainty run that cannot be carried out as asked; what() says why
/// in Spanish.
class EMonteCarloInput : public std::invalid_argument {
  using invalid_argument::invalid_argument;
};

inline constexpr std::uint64_t kDefaultMonteCarloSeed = 20261216;
inline constexpr long kMaxMonteCarloSamples = 10000000;
/// Largest samples x measured planes kept for the dPf quantiles.
inline constexpr long long kMaxMonteCarloPlaneValues = 50000000;

enum class SpreadShape {
  Normal,   ///< width is the standard deviation
  Uniform,  ///< width is the half width: value +- width
};

/// How one parameter is spread around its value.
struct ParameterSpread {
  std::string name;                      ///< for messages
  Real AnalysisParameters::*field = nullptr;  ///< one of the nine user parameters
  SpreadShape shape = SpreadShape::Normal;
  Real width = 0;                        ///< finite, >= 0; in the parameter's unit
};

struct MonteCarloInput {
  long samples = 0;                       ///< 1 .. kMaxMonteCarloSamples
  std::uint64_t seed = kDefaultMonteCarloSeed;
  std::vector<ParameterSpread> spreads;   ///< each parameter at most once
  SamplingStep step = kCoarseStep;        ///< the sweep's sampling step
  /// Principal axes and R found by inversion (the bootstrap's resampled
  /// fits, or the one fit), taken in turn: sample i takes fit i mod their
  /// number, both its orientation and its R. The sample's stress is then
  /// its drawn parameters' failure state turned to that fit
  /// (StressAtRockFailureAlong: R and the regime of the axis nearest the
  /// vertical are the fit's; MPa, total, compression positive): its sweep
  /// runs in that regime and R, and the measured planes are classified
  /// under it, so their probabilities carry the inversion's uncertainty.
  /// Empty: the parameters' own stress. Not with a spread of ShapeFactorR,
  /// nor with planes of a fixed stress.
  std::vector<StressFit> stressFits;
};

/// Refuses a bad input with EMonteCarloInput: samples out of range, a
/// field that is no user parameter or is given twice, a width that is
/// negative or not finite, a base value outside its range; a stress fit
/// that is not valid (StressAtRockFailureAlong), or fits beside a spread of
/// ShapeFactorR.
void CheckMonteCarloInput(const AnalysisParameters& base, const MonteCarloInput& input);

/// The parameters of sample `index`: `base` with each spread parameter
/// drawn and clamped; `clamped` (when given, one flag per spread) says
/// which draws were clamped.
AnalysisParameters SampleParameters(const AnalysisParameters& base, const MonteCarloInput& input, long index,
                               std::vector<bool>* clamped = nullptr);

/// A measured plane across the samples.
struct PlaneUncertainty {
  double probability = 0;  ///< share of samples in which it re-activates
  Quantiles dpf;           ///< (MPa) quantiles of dPf
};

struct MonteCarloResult {
  long samples = 0;
  /// Per sampled orientation in sweep order, the share of samples in which
  /// it re-activates (exactly 0 or 1 when nothing varies).
  std::vector<double> probability;
  double gaugeMean = 0;  ///< (%) mean of the samples' gauges
  Quantiles gauge;       ///< (%)
  std::vector<PlaneUncertainty> planes;
  std::vector<long> clampedDraws;  ///< per spread, the samples whose draw was clamped
  /// With stressFits: the samples whose fit gave another regime than
  /// base's (their sweeps add to the same orientations, which then stand
  /// for other axes).
  long otherRegime = 0;
};

/// Runs input.samples sweeps of drawn parameters under `control` (cancel
/// and progress as in ParallelRuns). Throws EMonteCarloInput for bad input
/// and the sweep's errors, with the sample's number and values added, as
/// std::runtime_error.
MonteCarloResult RunMonteCarlo(const AnalysisParameters& base, const MonteCarloInput& input, const StudyPlanes* planes,
                               const RunControl& control = {});

}  // namespace faldoran
