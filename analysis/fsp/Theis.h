#pragma once
// The pore-pressure rise that injection wells put at a point of a confined
// aquifer: radial flow from each well (Theis 1935), rates changing by step
// superposition, wells adding up:
//
//   dp(r, t) = rho g / (4 pi T) sum_i dQ_i E1(r^2 S / (4 T (t - t_i)))
//
// over the steps i with t_i < t (a step at or after t adds nothing), with
// dQ_i the change of rate at t_i, storativity S = rho g h (alpha + phi beta)
// and transmissivity T = k rho g h / mu. E1 is the exponential integral
// (E1(x) = -Ei(-x)), Boost.Math's expint(1, x) in double arithmetic (its
// rational approximations, relative error near 1e-16): a physical model
// whose inputs are known to a few digits, and eight times faster than the
// extended type's; the sums over steps and wells are extended.
//
// Units: SI throughout (m, s, m3/s, Pa, kg/m3, Pa s, 1/Pa, m2); positions
// east and north in metres of one local metric frame; times in seconds
// from any common origin (the files' readers use 1970-01-01 00:00 UTC); the
// pressure rise in MPa, a rise of the pore pressure (positive).
//
// The point of a well itself has an infinite rise: a distance below
// kWellRadius is taken as kWellRadius, so the rise near a well stays
// bounded (the value at the wellbore's face).

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "ParallelRuns.h"
#include "Real.h"

namespace faldoran::fsp {

/// Bad input of a fault slip potential run; what() says why (Spanish).
class EFspInput : public std::invalid_argument {
  using invalid_argument::invalid_argument;
};

/// (m) the radius below which a distance to a well is taken as this radius.
inline constexpr Real kWellRadius = 0.1L;
/// (m/s2) gravity of the hydrology.
inline constexpr Real kGravity = 9.81L;

/// The aquifer; FSP's defaults: h 100 ft, phi 10 %, k 200 mD, rho 1000
/// kg/m3, mu 0.0008 Pa s, beta 3.6e-10 /Pa, alpha 1.08e-9 /Pa.
struct Aquifer {
  Real thickness = 30.48L;                   ///< (m) h
  Real porosity = 0.10L;                     ///< phi, 0 to 1
  Real permeability = 200 * 9.869233e-16L;   ///< (m2) k; 1 mD = 9.869233e-16 m2
  Real density = 1000;                       ///< (kg/m3) rho of the fluid
  Real viscosity = 0.0008L;                  ///< (Pa s) mu of the fluid
  Real fluidCompressibility = 3.6e-10L;      ///< (1/Pa) beta
  Real rockCompressibility = 1.08e-9L;       ///< (1/Pa) alpha
};

/// Refuses with EFspInput an aquifer whose values are not finite and
/// positive (porosity 0 to 1, compressibilities >= 0 with a positive S).
void CheckAquifer(const Aquifer& aquifer);

/// (m) storativity S = rho g h (alpha + phi beta), dimensionless.
Real Storativity(const Aquifer& aquifer);
/// (m2/s) transmissivity T = k rho g h / mu.
Real Transmissivity(const Aquifer& aquifer);

/// A rate from its start on, until the next step's start.
struct RateStep {
  Real start = 0;  ///< (s) from the common origin
  Real rate = 0;   ///< (m3/s) >= 0; a shut-in is a step of rate 0
};

struct InjectionWell {
  std::string id;
  Real east = 0, north = 0;     ///< (m) in the local frame
  std::vector<RateStep> steps;  ///< by start, strictly increasing
};

/// Refuses with EFspInput a well without steps, with steps out of order,
/// or a rate or position that is not finite or a negative rate; the
/// message names the well.
void CheckWell(const InjectionWell& well);

/// E1(x) for x > 0 (Boost.Math, double arithmetic), +infinity at 0.
Real ExponentialIntegralE1(Real x);

/// The wells and aquifer of a pressure computation, with the aquifer's
/// terms worked out once.
class PressureField {
 public:
  /// Checks the aquifer and every well (EFspInput).
  PressureField(const Aquifer& aquifer, std::vector<InjectionWell> wells);

  /// (MPa) the pressure rise at (east, north) (m) at time t (s).
  Real RiseAt(Real east, Real north, Real t) const;

  /// (MPa) RiseAt at each point for each time: result[p * times + j]; the
  /// points run over threads (the same numbers with any count).
  std::vector<double> RiseAtPoints(const std::vector<std::array<Real, 2>>& points, const std::vector<Real>& times,
                                   const RunControl& control = {}) const;

  const std::vector<InjectionWell>& Wells() const { return wells_; }
  /// (s) the start of the first step of any well.
  Real FirstInjection() const;

 private:
  struct AtTime;
  AtTime Prepare(Real t) const;
  Real RiseWith(const AtTime& p, Real east, Real north) const;

  Aquifer aquifer_;
  std::vector<InjectionWell> wells_;
  Real sOver4T_ = 0;   ///< (s/m2) S / (4 T)
  Real factor_ = 0;    ///< (MPa s/m3) rho g / (4 pi T) / 1e6
};

}  // namespace faldoran::fsp
