#include "MohrGeometry.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <stdexcept>

#include "AngleHelpers.h"
#include "Criteria.h"
#include "Sweep.h"
#include "WarmSweep.h"

namespace faldoran {

namespace {

double Wrap360(double a) {
  a = std::fmod(a, 360.0);
  if (a < 0) a += 360;
  return a >= 360 ? a - 360 : a;
}

}  // namespace

MohrStress MohrStressOf(const StressState& stress, PlaneStrength strength) {
  MohrStress m;
  for (std::size_t i = 0; i < 3; ++i)
    m.effective[i] = static_cast<double>(stress.principal[i] - stress.porePressure);
  const auto circle = [&](std::size_t i, std::size_t j) {
    return MohrCircle{static_cast<double>((stress.principal[i] + stress.principal[j]) / 2 - stress.porePressure),
                      static_cast<double>((stress.principal[i] - stress.principal[j]) / 2)};
  };
  m.circles = {circle(0, 2), circle(0, 1), circle(1, 2)};
  m.slipLine = {static_cast<double>(strength.cohesion), static_cast<double>(strength.friction)};
  if (stress.analysis) {
    const AnalysisParameters& a = *stress.analysis;
    const Real rockPore = a.PPF1 * a.Density * a.Gravity * a.Depth * 1e-6L;
    const Real mu1 = a.FrictionRock;
    m.rockEnvelope = MohrLine{static_cast<double>(a.Cohesion1 * 1e-6L + mu1 * (stress.porePressure - rockPore)),
                              static_cast<double>(mu1)};
  }
  return m;
}

MohrPoint MohrPointOfCosines(const StressState& stress, const Vector3& cosines) {
  const auto& s = stress.principal;
  const Real l2 = cosines[0] * cosines[0], m2 = cosines[1] * cosines[1], n2 = cosines[2] * cosines[2];
  const Real sigmaN = s[0] * l2 + s[1] * m2 + s[2] * n2;
  const Real d12 = s[0] - s[1], d23 = s[1] - s[2], d13 = s[0] - s[2];
  const Real tau = std::sqrt(d12 * d12 * l2 * m2 + d23 * d23 * m2 * n2 + d13 * d13 * l2 * n2);
  return {static_cast<double>(sigmaN - stress.porePressure), static_cast<double>(tau)};
}

std::optional<Vector3> SquaredCosinesAt(const MohrStress& mohr, MohrPoint point, double tolerance) {
  const Real s1 = mohr.effective[0], s2 = mohr.effective[1], s3 = mohr.effective[2];
  const Real sn = point.sigmaN, t2 = static_cast<Real>(point.tau) * point.tau;
  if (!(std::isfinite(static_cast<double>(sn)) && std::isfinite(point.tau))) return std::nullopt;
  if (!(s1 > s2 && s2 > s3)) return std::nullopt;
  Vector3 q{(t2 + (sn - s2) * (sn - s3)) / ((s1 - s2) * (s1 - s3)),
            (t2 + (sn - s3) * (sn - s1)) / ((s2 - s3) * (s2 - s1)),
            (t2 + (sn - s1) * (sn - s2)) / ((s3 - s1) * (s3 - s2))};
  for (Real& v : q) {
    if (!(v >= -tolerance && v <= 1 + tolerance)) return std::nullopt;
    v = std::clamp<Real>(v, 0, 1);
  }
  return q;
}

MohrSweep SampleMohrPoints(const AnalysisParameters& parameters, SamplingStep step) {
  const StressState stress = StressAtRockFailure(parameters);
  MohrSweep out;
  const auto add = [&](const Vector3& cosines, Real deltaD) {
    const MohrPoint p = MohrPointOfCosines(stress, cosines);
    const double margin = static_cast<double>(deltaD);
    out.samples.push_back({static_cast<float>(p.sigmaN), static_cast<float>(p.tau), static_cast<float>(margin)});
    if (deltaD > 0) {
      ++out.reactivated;
      if (margin > out.dmax) out.dmax = margin;
    }
  };
  // The orientations and margins of the sweep from its kept geometry (a
  // state without a regime has no stress: StressAtRockFailure refused it).
  const int vertical = VerticalIndex(parameters.VerticalAxis);
  const std::shared_ptr<const SweepGeometry> geometry = SharedSweepGeometry(static_cast<Regime>(vertical), step);
  std::vector<Real> margins;
  WarmSweepMargins(*geometry, parameters, margins);
  out.samples.reserve(geometry->Size());
  for (std::size_t i = 0; i < geometry->Size(); ++i) add(geometry->Cosines(i), margins[i]);
  return out;
}

MohrExtents MohrChartExtents(const MohrStress& mohr) {
  const double lo = std::min(0.0, mohr.effective[2]);
  const double hi = std::max(0.0, mohr.effective[0]);
  const double pad = std::max(1.0, 0.08 * (hi - lo));
  MohrExtents e;
  e.xmin = lo < 0 ? lo - pad : 0;
  e.xmax = hi + pad;
  e.ymax = std::max(mohr.circles[0].radius, 0.0) + pad;
  return e;
}

bool MohrChartFinite(const MohrStress& mohr) {
  const auto finite = [](std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
  };
  for (const double v : mohr.effective)
    if (!std::isfinite(v)) return false;
  for (const MohrCircle& c : mohr.circles)
    if (!finite({c.centre, c.radius})) return false;
  if (!finite({mohr.slipLine.intercept, mohr.slipLine.slope})) return false;
  if (mohr.rockEnvelope && !finite({mohr.rockEnvelope->intercept, mohr.rockEnvelope->slope})) return false;
  const MohrExtents e = MohrChartExtents(mohr);
  return finite({e.xmin, e.xmax, e.ymax, e.xmax - e.xmin});
}

std::vector<double> ChartTicks(double lo, double hi, int maxTicks) {
  if (!(std::isfinite(lo) && std::isfinite(hi) && lo < hi))
    throw std::invalid_argument("ChartTicks: the range must be finite and increasing");
  if (maxTicks < 2) throw std::invalid_argument("ChartTicks: at least two ticks");
  const double raw = (hi - lo) / (maxTicks - 1);
  double power = std::pow(10.0, std::floor(std::log10(raw)));
  double step = power;
  for (const double f : {1.0, 2.0, 5.0, 10.0}) {
    step = f * power;
    if (std::floor(hi / step) - std::ceil(lo / step) + 1 <= maxTicks) break;
  }
  std::vector<double> ticks;
  for (double k = std::ceil(lo / step); k * step <= hi; ++k) ticks.push_back(k * step == 0 ? 0.0 : k * step);
  return ticks;
}

MohrScale FitEqualScale(const MohrExtents& data, double width, double height) {
  const double w = std::max(1.0, width), h = std::max(1.0, height);
  const double xs = data.xmax - data.xmin, ys = data.ymax;
  MohrScale s;
  s.pixelsPerMPa = std::min(w / xs, h / ys);
  s.extents = data;
  s.extents.xmax = data.xmin + w / s.pixelsPerMPa;
  s.extents.ymax = h / s.pixelsPerMPa;
  return s;
}

Vector3 NetPoleCosines(Regime regime, double poleAzimuth, double polePlunge) {
  Real sa = 0, ca = 1, sp = 0, cp = 1;
  SinCosDegrees(poleAzimuth, sa, ca);
  SinCosDegrees(polePlunge, sp, cp);
  const NetAxes net = NetAxesFor(regime);
  Vector3 c{};
  c[static_cast<std::size_t>(net.vertical)] = sp;
  c[static_cast<std::size_t>(net.north)] = cp * ca;
  c[static_cast<std::size_t>(net.east)] = cp * sa;
  return c;
}

OrientationReadout ReadNetPole(const PlaneClassifier& classifier, const StressState& stress, Regime regime,
                               double poleAzimuth, double polePlunge, double dmax) {
  const Vector3 c = NetPoleCosines(regime, poleAzimuth, polePlunge);
  // The pole in north-east-down axes: its cosines along the principal axes.
  Vector3 pole{0, 0, 0};
  for (std::size_t i = 0; i < 3; ++i)
    for (std::size_t k = 0; k < 3; ++k) pole[k] += c[i] * stress.axes[i][k];
  OrientationReadout r;
  r.values = classifier.ClassifyPole(pole);
  r.dipDirection = Wrap360(poleAzimuth + 180);
  r.dip = 90 - polePlunge;
  if (r.values.margin && *r.values.margin > 0 && dmax > 0) r.marginPercent = *r.values.margin / dmax * 100;
  return r;
}

std::vector<std::array<double, 2>> NetPolesOfSquares(Regime regime, const Vector3& squares) {
  const NetAxes net = NetAxesFor(regime);
  const double down = std::sqrt(static_cast<double>(squares[static_cast<std::size_t>(net.vertical)]));
  const double north = std::sqrt(static_cast<double>(squares[static_cast<std::size_t>(net.north)]));
  const double east = std::sqrt(static_cast<double>(squares[static_cast<std::size_t>(net.east)]));
  const double plunge = RadToDeg(std::atan2(down, std::hypot(north, east)));
  std::vector<std::array<double, 2>> poles;
  for (const double sn : {1.0, -1.0})
    for (const double se : {1.0, -1.0}) {
      if ((sn < 0 && north == 0) || (se < 0 && east == 0)) continue;
      const double azimuth = (north == 0 && east == 0) ? 0 : Wrap360(RadToDeg(std::atan2(se * east, sn * north)));
      poles.push_back({azimuth, plunge});
    }
  return poles;
}

}  // namespace faldoran
