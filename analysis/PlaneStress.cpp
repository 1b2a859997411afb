#include "PlaneStress.h"

#include <cmath>
#include <limits>

#include "Criteria.h"

namespace faldoran {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

Real Dot(const Vector3& a, const Vector3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

}  // namespace

PlaneStrength PlaneStrengthOf(const AnalysisParameters& state) {
  return {state.Friction2, state.Cohesion2 * 1e-6L};
}

PlaneClassifier::PlaneClassifier(const StressState& stress, PlaneStrength strength)
    : stress_(stress), strength_(strength) {
  if (!(std::isfinite(strength.friction) && strength.friction >= 0))
    throw EStressInput("el coeficiente de fricción de los planos debe ser un número no negativo");
  if (!std::isfinite(strength.cohesion)) throw EStressInput("cohesión de los planos no válida");
  const Real e1 = stress.principal[0] - stress.porePressure;
  const Real e3 = stress.principal[2] - stress.porePressure;
  maxSlipTendency_ = (e3 > 0 && e1 > e3) ? static_cast<double>((e1 - e3) / (2 * std::sqrt(e1 * e3))) : kNaN;
  if (stress.analysis) diffRock_ = RockDifferentialStress(*stress.analysis);
}

PlaneValues PlaneClassifier::ClassifyPole(const Vector3& pole) const {
  return ClassifyWith(pole, strength_.friction, stress_.analysis ? &*stress_.analysis : nullptr);
}

PlaneValues PlaneClassifier::ClassifyPole(const Vector3& pole, Real friction) const {
  if (!(std::isfinite(friction) && friction >= 0))
    throw EStressInput("el coeficiente de fricción de un plano debe ser un número no negativo");
  if (!stress_.analysis) return ClassifyWith(pole, friction, nullptr);
  AnalysisParameters own = *stress_.analysis;
  own.Friction2 = friction;
  return ClassifyWith(pole, friction, &own);
}

PlaneValues PlaneClassifier::ClassifyWith(const Vector3& pole, Real friction, const AnalysisParameters* analysis) const {
  const auto& s = stress_.principal;
  // Direction cosines of the pole w.r.t. sigma1, sigma2, sigma3.
  const Real l = Dot(pole, stress_.axes[0]);
  const Real m = Dot(pole, stress_.axes[1]);
  const Real n = Dot(pole, stress_.axes[2]);
  const Real l2 = l * l, m2 = m * m, n2 = n * n;
  const Real sigmaN = s[0] * l2 + s[1] * m2 + s[2] * n2;
  // tau^2 as a sum of squares, free of the cancellation of
  // sum(sigma_i^2 l_i^2) - sigma_n^2.
  const Real d12 = s[0] - s[1], d23 = s[1] - s[2], d13 = s[0] - s[2];
  const Real tau = std::sqrt(d12 * d12 * l2 * m2 + d23 * d23 * m2 * n2 + d13 * d13 * l2 * n2);
  const Real effective = sigmaN - stress_.porePressure;

  PlaneValues v;
  v.sigmaN = static_cast<double>(effective);
  v.tau = static_cast<double>(tau);
  v.slipTendency = effective > 0 ? static_cast<double>(tau / effective) : kNaN;
  v.slipTendencyNorm = std::isnan(maxSlipTendency_) ? kNaN : v.slipTendency / maxSlipTendency_;
  v.dilationTendency = d13 > 0 ? static_cast<double>((s[0] - sigmaN) / d13) : kNaN;
  const Real mu = friction;
  const Real c = strength_.cohesion;
  if (mu > 0) {
    v.criticalDpf = static_cast<double>(effective - (tau - c) / mu);
  } else {
    v.criticalDpf = tau >= c ? -kInfinity : kInfinity;
  }

  if (analysis) {
    const OrientationWork work =
        EvaluateCosines(*analysis, {std::fabs(l), std::fabs(m), std::fabs(n)}, diffRock_);
    v.margin = static_cast<double>(work.DeltaD);
    v.reactivated = work.DeltaD > 0;
  } else {
    v.reactivated = v.criticalDpf <= 0;
  }
  return v;
}

std::string EmptySlipTendencyNote(long open, long total) {
  return "tendencia al deslizamiento vacía en " + std::to_string(open) + " de " + std::to_string(total) +
         " planos: su esfuerzo normal efectivo σn' es ≤ 0 (la presión de poro alcanza el esfuerzo normal y los "
         "mantiene abiertos, sin fricción que los sujete)";
}

}  // namespace faldoran
