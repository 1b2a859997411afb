#pragma once
// The one parameter set an analysis runs on, with the working values of the
// orientation being evaluated. Units are SI (Pa, m, kg/m3, m/s2); only DeltaD
// is in MPa. Compression is positive, sigma1 >= sigma2 >= sigma3.

#include "Real.h"
#include "Regime.h"
#include "Vector3.h"

namespace faldoran {

/// Fields in their declared order. Every value is extended.
struct AnalysisState {
  Real DiffRock = 0;      ///< (Pa) working: differential stress at which intact rock fails
  Real DiffPlane = 0;     ///< (Pa) working: differential stress at which the current plane slips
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
  Real DeltaD = 0;        ///< (MPa) working: margin of the current orientation
  /// Regime: 1 at the principal stress (sigma1, sigma2, sigma3) that is vertical.
  Vector3 VerticalAxis{0, 0, 0};
  /// Working: direction cosines of the current pole w.r.t. sigma1, sigma2, sigma3.
  Vector3 Cosines{0, 0, 0};
  /// (degrees clockwise from north) azimuth of the maximum horizontal stress
  /// SHmax: places the stress frame in geographic axes for measured planes
  /// (StressAtRockFailure). The sweep and its net do not use it.
  Real ShmaxAzimuth = 0;
};

/// One parameter of the state, as a pointer to its field (a control's
/// handler says which field it writes).
using ParameterField = Real AnalysisState::*;

/// Writes the defaults into DiffRock, DiffPlane, the ten parameters,
/// VerticalAxis (normal regime), Cosines and ShmaxAzimuth (0). DeltaD is
/// left alone.
void DefaultAnalysisState(AnalysisState& state);

/// The vertical coefficient V = a1^2 + R * a2^2 (1, R or 0): where the
/// vertical stress lies between sigma3 and sigma1.
Real VerticalCoefficient(const AnalysisState& state);

}  // namespace faldoran
