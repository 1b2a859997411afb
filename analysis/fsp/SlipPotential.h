#pragma once
// Fault slip potential of mapped faults (after Walsh & Zoback 2016 and
// Walsh et al. 2017): the pore-pressure rise each fault needs to slip, its
// spread by Monte Carlo, and the share of it that the wells' pressure rise
// reaches through time.
//
// Conventions: stresses in MPa, total, compression positive, at the faults'
// depth (gradients times depth are worked out by the caller); effective
// stress sigma' = sigma - Pp; angles in degrees, strike by the right-hand
// rule (the fault dips to the strike's right), azimuths clockwise from
// north; axes north-east-down (StressState.h). The planes' stresses come from
// PlaneStress.h's PlaneClassifier (cohesionless: C = 0).
//
// Per fault:
// - sigma_n' and tau on the fault; slip tendency tau / sigma_n';
// - dPp to slip = max(sigma_n' - tau / mu, 0): the rise of Pp that brings
//   the fault onto tau = mu sigma_n'. A fault with sigma_n' - tau / mu <= 0
//   already slips: its dPp is 0 and alreadySlips says so;
// - Coulomb failure function CFF = tau - mu sigma_n' (MPa; >= 0 slips);
// - shear capacity utilisation SCU = tau / (mu sigma_n'); NaN where
//   sigma_n' <= 0 or mu = 0.
//
// Fault slip potential: FSP(t) of a fault is the share of its Monte Carlo
// samples of dPp to slip that are at or below the wells' pressure rise at
// the fault at t, P(dPp <= p(t)): the empirical CDF of dPp read at p(t).
// With a Monte Carlo of the hydrology too, sample i's dPp is paired with
// sample i's pressure rise (the same index) and FSP(t) is the share of
// pairs with dPp_i <= p_i(t).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "MonteCarlo.h"
#include "StressState.h"
#include "Theis.h"

namespace faldoran::fsp {

/// The stress of the analysis before it is placed: measured magnitudes, or
/// A-phi (Simpson 1997).
enum class StressSource : std::uint8_t { Magnitudes, APhi };

/// (MPa, total) the stress at the faults' depth.
struct FieldStress {
  StressSource source = StressSource::Magnitudes;
  Real sv = 0;     ///< vertical stress
  Real shmax = 0;  ///< Magnitudes only
  Real shmin = 0;  ///< Magnitudes; APhi when aphiWithShmin
  Real pp = 0;     ///< pore pressure
  /// A-phi = (n + 0.5) + (-1)^n (phi - 0.5), n = 0, 1, 2 for the normal,
  /// strike-slip and reverse regimes, phi = (S2 - S3) / (S1 - S3); 0 to 3.
  Real aphi = 0;
  /// With Shmin: the horizontal stresses from Sv, Shmin and phi. Without:
  /// the least and greatest stresses in frictional equilibrium,
  /// (S1 - Pp) / (S3 - Pp) = (sqrt(mu^2 + 1) + mu)^2 with mu = aphiFriction.
  bool aphiWithShmin = false;
  Real aphiFriction = 0.6L;
  Real shmaxAzimuth = 0;  ///< (degrees) of SHmax
};

/// (MPa, total) the magnitudes the stress stands for.
struct StressMagnitudes {
  Real sv = 0, shmax = 0, shmin = 0, pp = 0;
};

/// The magnitudes of `stress`; EFspInput for values that are not finite,
/// an A-phi outside 0 to 3, an A-phi whose phi leaves SHmax unbounded with
/// Shmin (phi = 0 in the strike-slip and reverse regimes), or Shmin out of
/// its regime's order.
StressMagnitudes ResolveMagnitudes(const FieldStress& stress);

/// The stress placed in north-east-down axes (StressFromMagnitudes); when
/// SHmax < Shmin (a Monte Carlo draw) the two are swapped and the azimuth
/// turned by 90 degrees, which is the same tensor.
StressState PlacedStress(const StressMagnitudes& m, Real shmaxAzimuth);

/// A mapped fault.
struct MappedFault {
  std::string id;
  Real east = 0, north = 0;  ///< (m) in the local frame
  Real strike = 0;           ///< (degrees) right-hand rule
  Real dip = 0;              ///< (degrees) 0 to 90
  Real friction = 0.6L;      ///< mu, >= 0
  std::optional<Real> lengthKm;
};

struct FaultMechanics {
  double sigmaN = 0;        ///< (MPa) effective normal stress
  double tau = 0;           ///< (MPa) shear stress
  double slipTendency = 0;  ///< tau / sigma_n'; NaN where sigma_n' <= 0
  double dppToSlip = 0;     ///< (MPa) >= 0
  bool alreadySlips = false;
  double cff = 0;           ///< (MPa) tau - mu sigma_n'
  double scu = 0;           ///< tau / (mu sigma_n'); NaN where undefined
};

/// The mechanics of a fault of right-hand-rule `strike`, `dip` (degrees,
/// dip clamped to 0 to 90) and friction `mu` (clamped to >= 0) under
/// `stress`.
FaultMechanics MechanicsOf(const StressState& stress, Real strike, Real dip, Real mu);

/// How one input is spread: uniform +- width (the field's convention) or
/// normal with width as its standard deviation. Width 0: not spread.
struct Spread {
  SpreadShape shape = SpreadShape::Uniform;
  Real width = 0;  ///< in the input's unit (MPa, degrees, mu; m, m2; a fraction of the rates)
};

/// The inputs a Monte Carlo spreads.
enum class FspInputName : std::uint8_t {
  Sv, SHmax, Shmin, Pp, APhi, ShmaxAzimuth, Strike, Dip, Friction,  // mechanics
  Thickness, Porosity, Permeability, Rates,                         // hydrology
};
inline constexpr int kFspInputCount = 13;
/// Whether an input is the hydrology's (Thickness, Porosity, Permeability, Rates).
inline bool IsHydrologyInput(FspInputName n) { return static_cast<int>(n) >= static_cast<int>(FspInputName::Thickness); }
/// The name of an input as the command line writes it ("Sv", "ShmaxAzimuth", ...).
const char* FspInputText(FspInputName name);

struct FspSpreads {
  std::array<Spread, kFspInputCount> of{};
  Spread& operator[](FspInputName n) { return of[static_cast<int>(n)]; }
  const Spread& operator[](FspInputName n) const { return of[static_cast<int>(n)]; }
  /// Whether any of the hydrology's inputs is spread.
  bool Hydrology() const;
};

struct FspRun {
  FieldStress stress;
  std::vector<MappedFault> faults;
  long samples = 0;                    ///< 0: deterministic only; else 1 .. kMaxMonteCarloSamples
  std::uint64_t seed = kDefaultMonteCarloSeed;
  FspSpreads spreads;
  /// Stress tensors taken in turn instead of the drawn stress (an
  /// inversion's bootstrap, scaled to magnitudes): sample i takes
  /// stressSamples[i mod size]. Empty: the drawn stress.
  std::vector<StressState> stressSamples;
};

/// Refuses a run that cannot be carried out (EFspInput): no faults, a
/// fault with a strike, dip or friction that is not valid (naming it), a
/// sample count out of range or whose product with the faults passes
/// kMaxMonteCarloPlaneValues (the samples are kept), a spread width negative
/// or not finite.
void CheckFspRun(const FspRun& run);

/// The Monte Carlo of dPp to slip.
struct DppSamples {
  long samples = 0;
  /// (MPa) per fault, its samples sorted ascending: values[f * samples + k].
  std::vector<double> sorted;
  /// (MPa) per fault, its samples in sample order (for pairing with the
  /// hydrology's samples); only when kept.
  std::vector<double> bySample;
  const double* Fault(std::size_t f) const { return sorted.data() + f * samples; }
};

/// Sample i draws, from SampleGenerator(seed, i), first the stress inputs
/// (Sv, SHmax, Shmin, Pp, A-phi, SHmax azimuth, in that order, each
/// drawing even when not spread), then for each fault in order its strike,
/// dip and friction. Dips are clamped to 0 to 90, friction to >= 0, A-phi
/// to 0 to 3. Runs over threads by sample; the result does not depend on
/// their number.
DppSamples SampleDppToSlip(const FspRun& run, bool keepBySample, const RunControl& control = {});

/// The share of `sorted` (ascending) at or below `pressure`.
double ShareAtOrBelow(const double* sorted, long count, double pressure);

/// Definition-7 quantile (Quantiles.h) of an ascending sample.
double SortedQuantile(const double* sorted, long count, double p);

/// The aquifer and rates of hydrology sample `index`, drawn from
/// SampleGenerator(~seed, index) (a stream of its own, so the mechanics'
/// draws stay as they are): thickness, porosity, permeability and one
/// factor 1 + (the rate spread's draw) for every rate of every well, in that
/// order. Thickness and permeability are kept above 0.1 % of their value,
/// porosity within 0 to 1, the factor >= 0.
struct HydrologySample {
  Aquifer aquifer;
  Real rateFactor = 1;
};
HydrologySample SampleHydrology(const Aquifer& base, const FspSpreads& spreads, std::uint64_t seed, long index);

/// FSP with the hydrology spread too: per fault f and time j, the share of
/// samples i with dPp_i <= p_i(t_j), p_i from HydrologySample i.
/// result[f * times + j].
std::vector<double> PairedSlipPotential(const FspRun& run, const DppSamples& dpp, const Aquifer& aquifer,
                                        const std::vector<InjectionWell>& wells, const std::vector<Real>& times,
                                        const RunControl& control = {});

/// One bar of a fault's tornado: its dPp to slip with one input at its
/// low and its high end (value - width, value + width), the others at
/// their values. Only inputs of the mechanics with a width > 0.
struct TornadoBar {
  FspInputName input;
  double low = 0;   ///< (MPa) dPp with the input at value - width
  double high = 0;  ///< (MPa) dPp with the input at value + width
};
std::vector<TornadoBar> Tornado(const FspRun& run, std::size_t fault);

}  // namespace faldoran::fsp
