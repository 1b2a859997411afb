#pragma once
// The parameter set an analysis runs on, the working values of one
// evaluated orientation, and the run's state that holds both. Units are SI
// (Pa, m, kg/m3, m/s2); only DeltaD is in MPa. Compression is positive,
// sigma1 >= sigma2 >= sigma3; stresses are total unless named effective.

#include "Real.h"
#include "Regime.h"
#include "Vector3.h"

namespace faldoran {

/// The inputs of an analysis: a value type, passed const or by value to
/// whatever evaluates it (sweeps, read-outs, threads of a study).
struct AnalysisParameters {
  Real FrictionRock = 0;  ///< mu1, friction coefficient of intact rock
  Real Friction2 = 0;     ///< mu2, friction coefficient of the anisotropy planes
  Real Density = 0;       ///< (kg/m3) rho, mean density of the rock column
  Real PPF1 = 0;          ///< lambda1, pore-fluid pressure factor Pf/sigma_v of intact rock
  Real PPF2 = 0;          ///< lambda2, pore-fluid pressure factor of the planes
  Real Gravity = 0;       ///< (m/s2) g
  Real Depth = 0;         ///< (m) z, depth of the analysis
  Real Cohesion1 = 0;     ///< (Pa) C1, cohesion of intact rock
  Real Cohesion2 = 0;     ///< (Pa) C2, cohesion of the planes
  Real ShapeFactorR = 0;  ///< R = (sigma2 - sigma3) / (sigma1 - sigma3)
  /// Regime: 1 at the principal stress (sigma1, sigma2, sigma3) that is vertical.
  Vector3 VerticalAxis{0, 0, 0};
  /// (degrees clockwise from north) azimuth of the maximum horizontal stress
  /// SHmax: places the stress frame in geographic axes for measured planes
  /// (StressAtRockFailure). The sweep and its net do not use it.
  Real ShmaxAzimuth = 0;
};

/// The working values of one orientation, as the evaluation returns them.
struct OrientationWork {
  Real DiffRock = 0;   ///< (Pa) differential stress at which intact rock fails
  Real DiffPlane = 0;  ///< (Pa) differential stress at which a plane of this orientation slips
  Real DeltaD = 0;     ///< (MPa) margin DiffRock - DiffPlane; -1 where DiffPlane < 0
  /// Direction cosines of the pole w.r.t. sigma1, sigma2, sigma3.
  Vector3 Cosines{0, 0, 0};
};

/// The state of a run: its parameters and the working values of the
/// orientation it evaluated last. A sweep of a regime vector that names no
/// regime evaluates every orientation at the cosines left here by the sweep
/// before, so the run's state carries them from sweep to sweep.
struct AnalysisState : AnalysisParameters, OrientationWork {
  AnalysisParameters& Parameters() { return *this; }
  const AnalysisParameters& Parameters() const { return *this; }
  OrientationWork& Work() { return *this; }
  const OrientationWork& Work() const { return *this; }
};

/// One parameter, as a pointer to its field (a control's handler says which
/// field it writes).
using ParameterField = Real AnalysisParameters::*;

/// The defaults: the ten parameters, VerticalAxis of the normal regime and
/// ShmaxAzimuth 0.
AnalysisParameters DefaultAnalysisParameters();

/// Writes the defaults into DiffRock, DiffPlane, the ten parameters,
/// VerticalAxis (normal regime), Cosines and ShmaxAzimuth (0). DeltaD is
/// left alone.
void DefaultAnalysisState(AnalysisState& state);

/// The vertical coefficient V = a1^2 + R * a2^2 (1, R or 0): where the
/// vertical stress lies between sigma3 and sigma1.
Real VerticalCoefficient(const AnalysisParameters& parameters);

}  // namespace faldoran
