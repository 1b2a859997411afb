/*
 * Converts lines to unit vectors and back, and reduces a set of poles to axial statistics.
 * Attitudes are validated by PoleVectors and then handed on as vectors to
 * OrientationStatisticsOfVectors, which does the computing. There the eigenvectors of the
 * orientation tensor must come first, because the mean and the Fisher values need the first one to
 * choose a side for each pole.
 */
#include "OrientationStatistics.h"

#include <Eigen/Eigenvalues>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

namespace faldoran {

namespace {

constexpr double kDegree = std::numbers::pi / 180;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// ln(a / b) of eigenvalues, with a zero eigenvalue as the limit and a
// logarithm within 1e-9 of 0 made 0 (equal eigenvalues up to rounding).
double LogRatio(double a, double b) {
  // Two zeros count as equal; their quotient would be NaN.
  if (a == 0 && b == 0) return 0;
  if (b == 0) return kInfinity;
  const double r = std::log(a / b);
  return std::fabs(r) <= 1e-9 ? 0 : r;
}

}  // namespace

UnitVector LineVector(double trend, double plunge) {
  const double t = trend * kDegree, p = plunge * kDegree;
  return {std::cos(p) * std::cos(t), std::cos(p) * std::sin(t), std::sin(p)};
}

// For (0, -1, 0) atan2 gives -90; the vector is horizontal, so it is turned round and the trend
// becomes 90.
LineAttitude LowerHemisphereLine(const UnitVector& v) {
  const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  double n = v[0], e = v[1], d = v[2];
  const bool horizontal = std::fabs(d) <= 1e-12 * length;
  if (horizontal) d = 0;
  // Upward vectors, and horizontal ones trending in [180, 360), turn round.
  double trend = std::atan2(e, n) / kDegree;
  if (d < 0 || (horizontal && (trend < 0 || trend >= 180))) {
    n = -n, e = -e, d = -d;
    trend = std::atan2(e, n) / kDegree;
  }
  if (trend < 0) trend += 360;
  // A tiny negative trend plus 360 can round to exactly 360, which belongs at 0.
  if (trend >= 360) trend -= 360;
  // Rounding can lift the quotient just above 1, where asin gives NaN.
  const double plunge = horizontal ? 0.0 : std::asin(std::min(1.0, d / length)) / kDegree;
  return {trend, plunge};
}

std::vector<UnitVector> PoleVectors(const std::vector<LineAttitude>& poles) {
  std::vector<UnitVector> vectors;
  vectors.reserve(poles.size());
  for (const LineAttitude& p : poles) {
    if (!(std::isfinite(p.trend) && std::isfinite(p.plunge)))
      throw std::invalid_argument("una orientación no es un número finito");
    if (!(p.plunge >= -90 && p.plunge <= 90)) throw std::invalid_argument("inmersión fuera de rango (-90 a 90)");
    vectors.push_back(LineVector(p.trend, p.plunge));
  }
  return vectors;
}

OrientationStatistics OrientationStatisticsOf(const std::vector<LineAttitude>& poles) {
  return OrientationStatisticsOfVectors(PoleVectors(poles));
}

OrientationStatistics OrientationStatisticsOfVectors(const std::vector<UnitVector>& poles) {
  if (poles.empty()) throw std::invalid_argument("el conjunto de datos no tiene orientaciones");
  OrientationStatistics s;
  s.count = poles.size();
  const double n = static_cast<double>(poles.size());

  Eigen::Matrix3d tensor = Eigen::Matrix3d::Zero();
  for (const UnitVector& p : poles) {
    const Eigen::Vector3d v(p[0], p[1], p[2]);
    tensor += v * v.transpose();
  }
  tensor /= n;
  const Eigen::SelfAdjointEigenSolver<Eigen::Matrix3d> solver(tensor);
  // Eigen gives the eigenvalues in increasing order.
  const Eigen::Vector3d values = solver.eigenvalues().cwiseMax(0.0);
  // Dividing by the sum restores a total of 1 after rounding and after negative eigenvalues were
  // raised to 0.
  const double trace = values.sum();
  std::array<UnitVector, 3> axes;
  for (int i = 0; i < 3; ++i) {
    // Reverses Eigen's order, so that index 0 holds the largest eigenvalue.
    const int k = 2 - i;
    const double value = values[k] / trace;
    // An exact 0 is what LogRatio tests for when it takes its limits.
    s.eigenvalues[i] = value < 1e-12 ? 0 : value;
    const Eigen::Vector3d e = solver.eigenvectors().col(k);
    axes[i] = {e[0], e[1], e[2]};
    s.eigenvectors[i] = LowerHemisphereLine(axes[i]);
  }
  s.girdlePoleTrend = s.eigenvectors[2].trend;
  s.girdlePolePlunge = s.eigenvectors[2].plunge;

  const double s1 = s.eigenvalues[0], s2 = s.eigenvalues[1], s3 = s.eigenvalues[2];
  const double shape = LogRatio(s1, s2), flatness = LogRatio(s2, s3);
  // Comparing with 0 is exact because LogRatio snaps near-equal values. A single pole has S2 = S3
  // = 0, hence flatness 0 and an infinite shape, and gets infinity.
  if (flatness == 0)
    s.woodcockK = shape == 0 ? kNaN : kInfinity;
  else
    s.woodcockK = shape / flatness;  // 0 for an infinite flatness (S3 = 0)
  s.woodcockC = LogRatio(s1, s3);

  // Each pole turned to the first eigenvector's hemisphere, then summed.
  const UnitVector& e1 = axes[0];
  double sum[3] = {0, 0, 0};
  for (const UnitVector& p : poles) {
    const double side = p[0] * e1[0] + p[1] * e1[1] + p[2] * e1[2] < 0 ? -1.0 : 1.0;
    for (int i = 0; i < 3; ++i) sum[i] += side * p[i];
  }
  const double r = std::sqrt(sum[0] * sum[0] + sum[1] * sum[1] + sum[2] * sum[2]);
  // Rounding could push R above N and make N - R negative.
  s.resultantLength = std::min(r, n);
  const LineAttitude mean = LowerHemisphereLine({sum[0], sum[1], sum[2]});
  s.meanTrend = mean.trend;
  s.meanPlunge = mean.plunge;

  const double spread = n - s.resultantLength;  // N - R
  // Handled apart because N - 1 = 0 would be a divisor in the cone's exponent.
  if (poles.size() < 2) {
    s.fisherK = kNaN;
    s.alpha95 = kNaN;
  } else if (spread <= n * 1e-14) {
    s.fisherK = kInfinity;
    s.alpha95 = 0;
  } else {
    s.fisherK = (n - 1) / spread;
    // For N = 2 and R = 1.9 the factor is 20 - 1 = 19, so the cosine is 1 - 0.1 / 1.9 * 19 = 0 and
    // the cone 90 degrees.
    const double cosine = 1 - spread / s.resultantLength * (std::pow(1 / 0.05, 1 / (n - 1)) - 1);
    s.alpha95 = cosine < -1 ? kNaN : std::acos(std::min(1.0, cosine)) / kDegree;
  }
  return s;
}

}  // namespace faldoran
