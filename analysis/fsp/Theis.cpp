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
// 0 is handled before the call.
using E1Policy = boost::math::policies::policy<boost::math::policies::underflow_error<boost::math::policies::ignore_error>,
                                               boost::math::policies::overflow_error<boost::math::policies::ignore_error>>;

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
  return boost::math::expint(1, x, E1Policy());
}

PressureField::PressureField(const Aquifer& aquifer, std::vector<InjectionWell> wells)
    : aquifer_(aquifer), wells_(std::move(wells)) {
  CheckAquifer(aquifer_);
  for (const InjectionWell& w : wells_) CheckWell(w);
  const Real t = Transmissivity(aquifer_);
  sOver4T_ = Storativity(aquifer_) / (4 * t);
  factor_ = aquifer_.density * kGravity / (4 * std::numbers::pi_v<Real> * t) * 1e-6L;
}

Real PressureField::RiseAt(Real east, Real north, Real t) const {
  Real total = 0;
  for (const InjectionWell& w : wells_) {
    const Real de = east - w.east, dn = north - w.north;
    const Real r2 = std::max(de * de + dn * dn, kWellRadius * kWellRadius);
    const Real a = r2 * sOver4T_;
    Real previous = 0, sum = 0;
    for (const RateStep& s : w.steps) {
      if (!(s.start < t)) break;
      const Real dq = s.rate - previous;
      previous = s.rate;
      if (dq != 0) sum += dq * ExponentialIntegralE1(a / (t - s.start));
    }
    total += sum;
  }
  return factor_ * total;
}

std::vector<double> PressureField::RiseAtPoints(const std::vector<std::array<Real, 2>>& points,
                                                const std::vector<Real>& times, const RunControl& control) const {
  std::vector<double> out(points.size() * times.size());
  const long blocks = static_cast<long>((points.size() + 15) / 16);
  ParallelRuns(blocks, control, [&](long b, int) {
    const std::size_t begin = static_cast<std::size_t>(b) * 16, end = std::min(points.size(), begin + 16);
    for (std::size_t p = begin; p < end; ++p)
      for (std::size_t j = 0; j < times.size(); ++j)
        out[p * times.size() + j] = static_cast<double>(RiseAt(points[p][0], points[p][1], times[j]));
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
