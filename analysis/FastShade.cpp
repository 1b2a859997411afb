/*
 * Computes one shading quantity for a direction in double precision. The constructors work out the
 * terms that depend only on the stress, strength and parameters, in the extended type, and round
 * each into a member. ValueAt then just reads those members, so a pixel costs only its own cosines
 * and the final formula.
 */
#include "FastShade.h"

#include <cmath>
#include <limits>

#include "Criteria.h"
#include "CriteriaTerms.h"
#include "PlaneStress.h"

namespace faldoran {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

}  // namespace

void FastShade::SetStress(const StressState& stress, const PlaneStrength& strength) {
  for (std::size_t i = 0; i < 3; ++i) {
    s_[i] = static_cast<double>(stress.principal[i]);
    for (std::size_t k = 0; k < 3; ++k) axes_[i][k] = static_cast<double>(stress.axes[i][k]);
  }
  pore_ = static_cast<double>(stress.porePressure);
  const Real e1 = stress.principal[0] - stress.porePressure;
  const Real e3 = stress.principal[2] - stress.porePressure;
  // Largest ratio of shear to effective normal stress over all orientations: effective stresses 90
  // and 10 give 80 / (2 * 30) = 1.33. Equal stresses would give 0, a divisor in SlipNorm, so they
  // yield NaN, as does a sigma3' not above 0.
  maxSlip_ = (e3 > 0 && e1 > e3) ? static_cast<double>((e1 - e3) / (2 * std::sqrt(e1 * e3))) : kNaN;
  mu_ = static_cast<double>(strength.friction);
  cohesion_ = static_cast<double>(strength.cohesion);
}

FastShade::FastShade(const StressState& stress, const PlaneStrength& strength, ShadeQuantity quantity)
    : quantity_(quantity) {
  SetStress(stress, strength);
  // Without an analysis the margin's terms stay 0, so that quantity is refused; the others never
  // read them.
  if (stress.analysis) {
    SetMarginTerms(*stress.analysis);
  } else if (quantity == ShadeQuantity::Margin) {
    throw EStressInput("el margen solo se calcula con el estado de rotura de los parámetros del análisis");
  }
}

FastShade::FastShade(const AnalysisParameters& state, ShadeQuantity quantity)
    : FastShade(NetFrameStress(state), PlaneStrengthOf(state), quantity) {}

void FastShade::SetMarginTerms(const AnalysisParameters& state) {
  const Real mu2 = state.Friction2;
  diffRockMpa_ = static_cast<double>(RockDifferentialStress(state) * kMegapascalsPerPascal);
  numerator_ = static_cast<double>(mu2 * state.Density * state.Gravity * state.Depth * (1.0L - state.PPF2) +
                                   state.Cohesion2);
  r_ = static_cast<double>(state.ShapeFactorR);
  rr_ = static_cast<double>(state.ShapeFactorR * state.ShapeFactorR);
  // Weight of l^2 m^2 once the shear factor is expanded: 1 + R^2 - 2R.
  oneMinusR2_ = static_cast<double>((1 - state.ShapeFactorR) * (1 - state.ShapeFactorR));
  mu2_ = static_cast<double>(mu2);
  v_ = static_cast<double>(VerticalCoefficient(state));
}

double FastShade::ValueAt(double north, double east, double down) const {
  const double l = north * axes_[0][0] + east * axes_[0][1] + down * axes_[0][2];
  const double m = north * axes_[1][0] + east * axes_[1][1] + down * axes_[1][2];
  const double n = north * axes_[2][0] + east * axes_[2][1] + down * axes_[2][2];
  const double l2 = l * l, m2 = m * m, n2 = n * n;
  if (quantity_ == ShadeQuantity::Margin) {
    const double sn = l2 + r_ * m2;
    // EvaluateCosines' l^2 + rr m^2 - sn^2 with 1 - l^2 = m^2 + n^2 and
    // 1 - m^2 = l^2 + n^2: a sum of squares, free of the cancellation that
    // extended precision absorbs and double would not (poles near sigma1).
    const double q = l2 * n2 + rr_ * m2 * n2 + oneMinusR2_ * l2 * m2 + 0.0000001;
    const double diffPlane = numerator_ / (std::sqrt(q) + mu2_ * (v_ - sn));
    return diffPlane < 0 ? -1 : diffRockMpa_ - diffPlane * 0.000001;
  }
  const double sigmaN = s_[0] * l2 + s_[1] * m2 + s_[2] * n2;
  const double d13 = s_[0] - s_[2];
  // 1 for a pole along sigma3, 0 along sigma1, undefined when the two are equal.
  if (quantity_ == ShadeQuantity::Dilation) return d13 > 0 ? (s_[0] - sigmaN) / d13 : kNaN;
  const double d12 = s_[0] - s_[1], d23 = s_[1] - s_[2];
  const double tau = std::sqrt(d12 * d12 * l2 * m2 + d23 * d23 * m2 * n2 + d13 * d13 * l2 * n2);
  const double effective = sigmaN - pore_;
  switch (quantity_) {
    case ShadeQuantity::Slip: return effective > 0 ? tau / effective : kNaN;
    case ShadeQuantity::SlipNorm:
      return std::isnan(maxSlip_) || !(effective > 0) ? kNaN : tau / effective / maxSlip_;
    case ShadeQuantity::Dpf:
      // Solves tau = cohesion + mu (effective - dPf): effective 50, tau 30, cohesion 6 and mu 0.6
      // give 50 - 40 = 10. At zero friction pore pressure drops out of the criterion, so only the
      // sign of the infinity tells slipping from stable.
      if (mu_ > 0) return effective - (tau - cohesion_) / mu_;
      return tau >= cohesion_ ? -kInfinity : kInfinity;
    default: return kNaN;
  }
}

}  // namespace faldoran
