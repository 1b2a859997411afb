#include "Theis.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include <boost/math/special_functions/expint.hpp>

namespace faldoran::fsp {

namespace {

bool Positive(Real v) { return std::isfinite(v) && v > 0; }

// Huge arguments underflow to 0 rather than being reported; an argument of
// 0 is handled before the call. Double arithmetic throughout (no promotion
// to the extended type inside Boost): see Theis.h.
namespace bp = boost::math::policies;
using E1Policy = bp::policy<bp::promote_double<false>, bp::underflow_error<bp::ignore_error>,
                            bp::overflow_error<bp::ignore_error>>;

}  // namespace

void CheckAquifer(const Aquifer& a) {
  if (!Positive(a.thickness)) throw EFspInput("el espesor del acuífero debe ser positivo");
  if (!(std::isfinite(a.porosity) && a.porosity >= 0 && a.porosity <= 1))
    throw EFspInput("la porosidad del acuífero debe estar entre 0 y 1");
  if (!Positive(a.permeability)) throw EFspInput("la permeabilidad del acuífero debe ser positiva");
  if (!Positive(a.density)) throw EFspInput("la densidad del fluido debe ser positiva");
  if (!Positive(a.viscosity)) throw EFspInput("la viscosidad del fluido debe ser positiva");
  if (!(std::isfinite(a.fluidCompressibility) && a.fluidCompressibility >= 0))
    throw EFspInput("la compresibilidad del fluido no puede ser negativa");
  if (!(std::isfinite(a.rockCompressibility) && a.rockCompressibility >= 0))
    throw EFspInput("la compresibilidad de la roca no puede ser negativa");
  if (!Positive(Storativity(a))) throw EFspInput("el coeficiente de almacenamiento del acuífero es nulo");
}

Real Storativity(const Aquifer& a) {
  return a.density * kGravity * a.thickness * (a.rockCompressibility + a.porosity * a.fluidCompressibility);
}

Real Transmissivity(const Aquifer& a) { return a.permeability * a.density * kGravity * a.thickness / a.viscosity; }

void CheckWell(const InjectionWell& well) {
  const std::string name = "el pozo " + well.id;
  if (!std::isfinite(well.east) || !std::isfinite(well.north)) throw EFspInput(name + " no tiene una posición válida");
  if (well.steps.empty()) throw EFspInput(name + " no tiene caudales");
  for (std::size_t i = 0; i < well.steps.size(); ++i) {
    const RateStep& s = well.steps[i];
    if (!std::isfinite(s.start)) throw EFspInput(name + " tiene una fecha no válida");
    if (!std::isfinite(s.rate) || s.rate < 0) throw EFspInput(name + " tiene un caudal negativo o no válido");
    if (i > 0 && !(s.start > well.steps[i - 1].start))
      throw EFspInput(name + " tiene intervalos de inyección desordenados o solapados");
  }
}

Real ExponentialIntegralE1(Real x) {
  if (x <= 0) return std::numeric_limits<Real>::infinity();
  return static_cast<Real>(boost::math::expint(1, static_cast<double>(x), E1Policy()));
}

PressureField::PressureField(const Aquifer& aquifer, std::vector<InjectionWell> wells)
    : aquifer_(aquifer), wells_(std::move(wells)) {
  CheckAquifer(aquifer_);
  for (const InjectionWell& w : wells_) CheckWell(w);
  const Real t = Transmissivity(aquifer_);
  sOver4T_ = Storativity(aquifer_) / (4 * t);
  factor_ = aquifer_.density * kGravity / (4 * std::numbers::pi_v<Real> * t) * 1e-6L;
}

namespace {

double E1Double(double x) { return boost::math::expint(1, x, E1Policy()); }

}  // namespace

// The steps of every well that act at time t: their changes of rate and
// 1 / (t - t_i), shared by every point.
struct PressureField::AtTime {
  std::vector<std::size_t> begin;  // per well, then the end
  std::vector<double> inverse;     // (1/s)
  std::vector<Real> change;        // (m3/s)
};

PressureField::AtTime PressureField::Prepare(Real t) const {
  AtTime p;
  for (const InjectionWell& w : wells_) {
    p.begin.push_back(p.inverse.size());
    Real previous = 0;
    for (const RateStep& s : w.steps) {
      if (!(s.start < t)) break;
      const Real dq = s.rate - previous;
      previous = s.rate;
      if (dq == 0) continue;
      p.inverse.push_back(static_cast<double>(1 / (t - s.start)));
      p.change.push_back(dq);
    }
  }
  p.begin.push_back(p.inverse.size());
  return p;
}

Real PressureField::RiseWith(const AtTime& p, Real east, Real north) const {
  Real total = 0;
  for (std::size_t k = 0; k < wells_.size(); ++k) {
    const InjectionWell& w = wells_[k];
    const Real de = east - w.east, dn = north - w.north;
    const Real r2 = std::max(de * de + dn * dn, kWellRadius * kWellRadius);
    // u = r^2 S / (4 T (t - t_i)), in double as E1 takes it.
    const double a = static_cast<double>(r2 * sOver4T_);
    Real sum = 0;
    for (std::size_t i = p.begin[k]; i < p.begin[k + 1]; ++i) sum += p.change[i] * static_cast<Real>(E1Double(a * p.inverse[i]));
    total += sum;
  }
  return factor_ * total;
}

Real PressureField::RiseAt(Real east, Real north, Real t) const { return RiseWith(Prepare(t), east, north); }

std::vector<double> PressureField::RiseAtPoints(const std::vector<std::array<Real, 2>>& points,
                                                const std::vector<Real>& times, const RunControl& control) const {
  std::vector<double> out(points.size() * times.size());
  std::vector<AtTime> prepared;
  for (Real t : times) prepared.push_back(Prepare(t));
  const long blocks = static_cast<long>((points.size() + 15) / 16);
  ParallelRuns(blocks, control, [&](long b, int) {
    const std::size_t begin = static_cast<std::size_t>(b) * 16, end = std::min(points.size(), begin + 16);
    for (std::size_t p = begin; p < end; ++p)
      for (std::size_t j = 0; j < times.size(); ++j)
        out[p * times.size() + j] = static_cast<double>(RiseWith(prepared[j], points[p][0], points[p][1]));
  });
  return out;
}

Real PressureField::FirstInjection() const {
  Real first = std::numeric_limits<Real>::infinity();
  for (const InjectionWell& w : wells_)
    if (!w.steps.empty()) first = std::min(first, w.steps.front().start);
  return first;
}

}  // namespace faldoran::fsp
