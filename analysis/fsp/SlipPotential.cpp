#include "SlipPotential.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "PlaneNotation.h"
#include "PlaneStress.h"

namespace faldoran::fsp {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool Finite(Real v) { return std::isfinite(v); }

Real Draw(std::mt19937_64& generator, const Spread& s) {
  if (s.shape == SpreadShape::Normal) {
    std::normal_distribution<double> normal(0.0, 1.0);
    return static_cast<Real>(normal(generator)) * s.width;
  }
  std::uniform_real_distribution<double> uniform(-1.0, 1.0);
  return static_cast<Real>(uniform(generator)) * s.width;
}

Real ClampDip(Real dip) { return std::clamp<Real>(dip, 0, 90); }

// The stress inputs of a run, each moved by an offset.
struct StressOffsets {
  Real sv = 0, shmax = 0, shmin = 0, pp = 0, aphi = 0, azimuth = 0;
};

StressState StressWith(const FieldStress& base, const StressOffsets& d) {
  FieldStress s = base;
  s.sv += d.sv;
  s.shmax += d.shmax;
  s.shmin += d.shmin;
  s.pp += d.pp;
  s.aphi = std::clamp<Real>(s.aphi + d.aphi, 0, 3);
  return PlacedStress(ResolveMagnitudes(s), s.shmaxAzimuth + d.azimuth);
}

double DppOf(const PlaneValues& v, Real mu) {
  // sigma_n' - tau / mu, as PlaneClassifier's dPf with C = 0.
  const Real raw = mu > 0 ? static_cast<Real>(v.sigmaN) - static_cast<Real>(v.tau) / mu
                          : (v.tau >= 0 ? -std::numeric_limits<Real>::infinity() : 0);
  return raw > 0 ? static_cast<double>(raw) : 0.0;
}

}  // namespace

StressMagnitudes ResolveMagnitudes(const FieldStress& s) {
  if (!Finite(s.sv) || !Finite(s.pp)) throw EFspInput("Sv y Pp deben ser números finitos");
  StressMagnitudes m;
  m.sv = s.sv;
  m.pp = s.pp;
  if (s.source == StressSource::Magnitudes) {
    if (!Finite(s.shmax) || !Finite(s.shmin)) throw EFspInput("SHmax y Shmin deben ser números finitos");
    m.shmax = s.shmax;
    m.shmin = s.shmin;
    return m;
  }
  const Real a = s.aphi;
  if (!(Finite(a) && a >= 0 && a <= 3)) throw EFspInput("A-phi debe estar entre 0 y 3");
  const int n = a < 1 ? 0 : (a < 2 ? 1 : 2);
  const Real phi = n == 0 ? a : (n == 1 ? 2 - a : a - 2);
  if (s.aphiWithShmin) {
    if (!Finite(s.shmin)) throw EFspInput("Shmin debe ser un número finito");
    m.shmin = s.shmin;
    if (n == 0) {
      if (s.shmin > s.sv) throw EFspInput("con A-phi de régimen normal, Shmin no puede superar a Sv");
      m.shmax = s.shmin + phi * (s.sv - s.shmin);
    } else if (n == 1) {
      if (s.shmin > s.sv) throw EFspInput("con A-phi de desgarre, Shmin no puede superar a Sv");
      if (phi <= 0) throw EFspInput("con A-phi = 2 y Shmin dado, SHmax no tiene límite (phi = 0)");
      m.shmax = s.shmin + (s.sv - s.shmin) / phi;
    } else {
      if (s.shmin < s.sv) throw EFspInput("con A-phi de régimen inverso, Shmin no puede ser menor que Sv");
      if (phi <= 0) throw EFspInput("con A-phi = 2 y Shmin dado, SHmax no tiene límite (phi = 0)");
      m.shmax = s.sv + (s.shmin - s.sv) / phi;
    }
    return m;
  }
  const Real mu = s.aphiFriction;
  if (!(Finite(mu) && mu > 0)) throw EFspInput("la fricción de A-phi debe ser positiva");
  const Real root = std::sqrt(mu * mu + 1) + mu;
  const Real q = root * root;
  const Real ev = s.sv - s.pp;
  if (n == 0) {
    const Real s3 = s.pp + ev / q;
    m.shmin = s3;
    m.shmax = s3 + phi * (s.sv - s3);
  } else if (n == 1) {
    const Real e3 = ev / (1 + phi * (q - 1));
    m.shmin = s.pp + e3;
    m.shmax = s.pp + q * e3;
  } else {
    const Real s1 = s.pp + q * ev;
    m.shmax = s1;
    m.shmin = s.sv + phi * (s1 - s.sv);
  }
  return m;
}

StressState PlacedStress(const StressMagnitudes& m, Real shmaxAzimuth) {
  try {
    if (m.shmax < m.shmin)
      return StressFromMagnitudes(static_cast<double>(m.sv), static_cast<double>(m.shmin),
                                  static_cast<double>(m.shmax), static_cast<double>(m.pp),
                                  static_cast<double>(shmaxAzimuth + 90));
    return StressFromMagnitudes(static_cast<double>(m.sv), static_cast<double>(m.shmax), static_cast<double>(m.shmin),
                                static_cast<double>(m.pp), static_cast<double>(shmaxAzimuth));
  } catch (const EStressInput& e) {
    throw EFspInput(e.what());
  }
}

FaultMechanics MechanicsOf(const StressState& stress, Real strike, Real dip, Real mu) {
  mu = std::max<Real>(mu, 0);
  const PlaneClassifier classifier(stress, PlaneStrength{mu, 0});
  const PlaneValues v = classifier.Classify(PlaneFromStrike(static_cast<double>(strike), static_cast<double>(ClampDip(dip))));
  FaultMechanics f;
  f.sigmaN = v.sigmaN;
  f.tau = v.tau;
  f.slipTendency = v.slipTendency;
  f.alreadySlips = v.criticalDpf <= 0;
  f.dppToSlip = f.alreadySlips ? 0.0 : v.criticalDpf;
  f.cff = static_cast<double>(static_cast<Real>(v.tau) - mu * static_cast<Real>(v.sigmaN));
  f.scu = (v.sigmaN > 0 && mu > 0) ? static_cast<double>(static_cast<Real>(v.tau) / (mu * static_cast<Real>(v.sigmaN)))
                                   : kNaN;
  return f;
}

const char* FspInputText(FspInputName name) {
  static const char* const names[kFspInputCount] = {"Sv",       "SHmax",     "Shmin",        "Pp",
                                                    "APhi",     "ShmaxAzimuth", "Strike",    "Dip",
                                                    "Friction", "Thickness", "Porosity", "Permeability", "Rates"};
  return names[static_cast<int>(name)];
}

bool FspSpreads::Hydrology() const {
  for (FspInputName n : {FspInputName::Thickness, FspInputName::Porosity, FspInputName::Permeability, FspInputName::Rates})
    if ((*this)[n].width > 0) return true;
  return false;
}

void CheckFspRun(const FspRun& run) {
  if (run.faults.empty()) throw EFspInput("no hay fallas");
  for (const MappedFault& f : run.faults) {
    if (!Finite(f.strike)) throw EFspInput("la falla " + f.id + " no tiene un rumbo válido");
    if (!(Finite(f.dip) && f.dip >= 0 && f.dip <= 90))
      throw EFspInput("la falla " + f.id + " tiene un buzamiento fuera de 0 a 90");
    if (!(Finite(f.friction) && f.friction >= 0))
      throw EFspInput("la falla " + f.id + " tiene un coeficiente de fricción no válido");
    if (!Finite(f.east) || !Finite(f.north)) throw EFspInput("la falla " + f.id + " no tiene una posición válida");
  }
  if (run.samples < 0 || run.samples > kMaxMonteCarloSamples)
    throw EFspInput("el número de muestras debe estar entre 1 y " + std::to_string(kMaxMonteCarloSamples));
  if (static_cast<long long>(run.samples) * static_cast<long long>(run.faults.size()) > kMaxMonteCarloPlaneValues)
    throw EFspInput("muestras por fallas pasan de " + std::to_string(kMaxMonteCarloPlaneValues) +
                    ": reduzca las muestras o las fallas");
  for (int k = 0; k < kFspInputCount; ++k) {
    const Spread& s = run.spreads.of[static_cast<std::size_t>(k)];
    if (!(Finite(s.width) && s.width >= 0))
      throw EFspInput(std::string("la dispersión de ") + FspInputText(static_cast<FspInputName>(k)) +
                      " debe ser un número no negativo");
  }
  // The base stress must be valid on its own, SHmax the greater horizontal
  // stress (only a Monte Carlo draw may cross them).
  const StressMagnitudes m = ResolveMagnitudes(run.stress);
  if (run.stress.source == StressSource::Magnitudes && m.shmax < m.shmin)
    throw EFspInput("SHmax no puede ser menor que Shmin");
  PlacedStress(m, run.stress.shmaxAzimuth);
}

DppSamples SampleDppToSlip(const FspRun& run, bool keepBySample, const RunControl& control) {
  CheckFspRun(run);
  DppSamples out;
  const long n = run.samples;
  const std::size_t faults = run.faults.size();
  out.samples = n;
  std::vector<double> bySample(faults * static_cast<std::size_t>(n));
  const FspSpreads& sp = run.spreads;
  constexpr long kBlock = 64;
  const long blocks = (n + kBlock - 1) / kBlock;
  ParallelRuns(blocks, control, [&](long b, int) {
    for (long i = b * kBlock; i < std::min(n, (b + 1) * kBlock); ++i) {
      std::mt19937_64 g = SampleGenerator(run.seed, i);
      StressOffsets d;
      d.sv = Draw(g, sp[FspInputName::Sv]);
      d.shmax = Draw(g, sp[FspInputName::SHmax]);
      d.shmin = Draw(g, sp[FspInputName::Shmin]);
      d.pp = Draw(g, sp[FspInputName::Pp]);
      d.aphi = Draw(g, sp[FspInputName::APhi]);
      d.azimuth = Draw(g, sp[FspInputName::ShmaxAzimuth]);
      const StressState stress = run.stressSamples.empty()
                                     ? StressWith(run.stress, d)
                                     : run.stressSamples[static_cast<std::size_t>(i) % run.stressSamples.size()];
      const PlaneClassifier classifier(stress, PlaneStrength{1, 0});
      for (std::size_t f = 0; f < faults; ++f) {
        const MappedFault& fault = run.faults[f];
        const Real strike = fault.strike + Draw(g, sp[FspInputName::Strike]);
        const Real dip = ClampDip(fault.dip + Draw(g, sp[FspInputName::Dip]));
        const Real mu = std::max<Real>(0, fault.friction + Draw(g, sp[FspInputName::Friction]));
        const PlaneValues v =
            classifier.Classify(PlaneFromStrike(static_cast<double>(strike), static_cast<double>(dip)));
        bySample[f * static_cast<std::size_t>(n) + static_cast<std::size_t>(i)] = DppOf(v, mu);
      }
    }
  });
  out.sorted = bySample;
  RunControl sortControl = control;
  sortControl.progress = nullptr;
  ParallelRuns(static_cast<long>(faults), sortControl, [&](long f, int) {
    auto begin = out.sorted.begin() + f * n;
    std::sort(begin, begin + n);
  });
  if (keepBySample) out.bySample = std::move(bySample);
  return out;
}

double ShareAtOrBelow(const double* sorted, long count, double pressure) {
  if (count <= 0) return kNaN;
  const double* end = std::upper_bound(sorted, sorted + count, pressure);
  return static_cast<double>(end - sorted) / static_cast<double>(count);
}

double SortedQuantile(const double* sorted, long count, double p) {
  if (count <= 0) return kNaN;
  const Real h = static_cast<Real>(count - 1) * static_cast<Real>(p);
  const long lo = static_cast<long>(std::floor(h));
  if (lo >= count - 1) return sorted[count - 1];
  const Real frac = h - static_cast<Real>(lo);
  return static_cast<double>(sorted[lo] + frac * (static_cast<Real>(sorted[lo + 1]) - sorted[lo]));
}

HydrologySample SampleHydrology(const Aquifer& base, const FspSpreads& sp, std::uint64_t seed, long index) {
  std::mt19937_64 g = SampleGenerator(~seed, index);
  HydrologySample h;
  h.aquifer = base;
  h.aquifer.thickness = std::max(base.thickness * 1e-3L, base.thickness + Draw(g, sp[FspInputName::Thickness]));
  h.aquifer.porosity = std::clamp<Real>(base.porosity + Draw(g, sp[FspInputName::Porosity]), 0, 1);
  h.aquifer.permeability =
      std::max(base.permeability * 1e-3L, base.permeability + Draw(g, sp[FspInputName::Permeability]));
  h.rateFactor = std::max<Real>(0, 1 + Draw(g, sp[FspInputName::Rates]));
  return h;
}

std::vector<double> PairedSlipPotential(const FspRun& run, const DppSamples& dpp, const Aquifer& aquifer,
                                        const std::vector<InjectionWell>& wells, const std::vector<Real>& times,
                                        const RunControl& control) {
  const long n = dpp.samples;
  const std::size_t faults = run.faults.size(), nt = times.size();
  if (dpp.bySample.size() != faults * static_cast<std::size_t>(n))
    throw std::invalid_argument("PairedSlipPotential needs the samples in sample order");
  constexpr long kBlock = 16;
  const long blocks = (n + kBlock - 1) / kBlock;
  std::vector<std::vector<long>> counts(static_cast<std::size_t>(blocks));
  ParallelRuns(blocks, control, [&](long b, int) {
    std::vector<long>& c = counts[static_cast<std::size_t>(b)];
    c.assign(faults * nt, 0);
    for (long i = b * kBlock; i < std::min(n, (b + 1) * kBlock); ++i) {
      const HydrologySample h = SampleHydrology(aquifer, run.spreads, run.seed, i);
      std::vector<InjectionWell> scaled = wells;
      for (InjectionWell& w : scaled)
        for (RateStep& s : w.steps) s.rate *= h.rateFactor;
      const PressureField field(h.aquifer, std::move(scaled));
      for (std::size_t f = 0; f < faults; ++f) {
        const double d = dpp.bySample[f * static_cast<std::size_t>(n) + static_cast<std::size_t>(i)];
        for (std::size_t j = 0; j < nt; ++j)
          if (d <= static_cast<double>(field.RiseAt(run.faults[f].east, run.faults[f].north, times[j])))
            ++c[f * nt + j];
      }
    }
  });
  std::vector<double> out(faults * nt, 0);
  for (std::size_t k = 0; k < out.size(); ++k) {
    long total = 0;
    for (const auto& c : counts) total += c[k];
    out[k] = n > 0 ? static_cast<double>(total) / static_cast<double>(n) : kNaN;
  }
  return out;
}

std::vector<TornadoBar> Tornado(const FspRun& run, std::size_t fault) {
  CheckFspRun(run);
  const MappedFault& f = run.faults.at(fault);
  std::vector<TornadoBar> bars;
  for (int k = 0; k <= static_cast<int>(FspInputName::Friction); ++k) {
    const auto name = static_cast<FspInputName>(k);
    const Real w = run.spreads[name].width;
    if (!(w > 0)) continue;
    if (run.stress.source == StressSource::Magnitudes && name == FspInputName::APhi) continue;
    if (run.stress.source == StressSource::APhi && name == FspInputName::SHmax) continue;
    if (run.stress.source == StressSource::APhi && !run.stress.aphiWithShmin && name == FspInputName::Shmin) continue;
    double ends[2];
    for (int e = 0; e < 2; ++e) {
      const Real delta = e == 0 ? -w : w;
      StressOffsets d;
      Real strike = f.strike, dip = f.dip, mu = f.friction;
      switch (name) {
        case FspInputName::Sv: d.sv = delta; break;
        case FspInputName::SHmax: d.shmax = delta; break;
        case FspInputName::Shmin: d.shmin = delta; break;
        case FspInputName::Pp: d.pp = delta; break;
        case FspInputName::APhi: d.aphi = delta; break;
        case FspInputName::ShmaxAzimuth: d.azimuth = delta; break;
        case FspInputName::Strike: strike += delta; break;
        case FspInputName::Dip: dip += delta; break;
        default: mu += delta; break;
      }
      ends[e] = MechanicsOf(StressWith(run.stress, d), strike, dip, mu).dppToSlip;
    }
    bars.push_back({name, ends[0], ends[1]});
  }
  return bars;
}

}  // namespace faldoran::fsp
