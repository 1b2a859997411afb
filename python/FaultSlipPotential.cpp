// faldoran.fault_slip_potential: the fault slip potential of mapped faults
// near injection wells as numpy arrays, from the same code as faldoran-cli
// --fault-map (analysis/fsp/, files/FaultMapFiles.h).

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "AnalysisState.h"
#include "Interruptible.h"
#include "FaultMapFiles.h"
#include "fsp/SlipPotential.h"
#include "fsp/Theis.h"

namespace py = pybind11;

namespace faldoran::python {

namespace {

using namespace faldoran::fsp;

std::string TypeOf(const py::handle& v) { return py::str(py::type::handle_of(v).attr("__name__")).cast<std::string>(); }

// A real number (int, float, numpy's), else a TypeError that names it.
double Number(const std::string& what, const py::handle& v) {
  if (py::isinstance<py::bool_>(v) || py::isinstance<py::str>(v) || py::isinstance<py::bytes>(v) ||
      PyComplex_Check(v.ptr()))
    throw py::type_error(what + " debe ser un número, no " + TypeOf(v));
  try {
    return py::float_(py::reinterpret_borrow<py::object>(v)).cast<double>();
  } catch (const py::error_already_set&) {
    throw py::type_error(what + " debe ser un número, no " + TypeOf(v));
  }
}

// A whole number (int, numpy's integers), else a TypeError that names it.
long long Whole(const std::string& what, const py::handle& v) {
  if (py::isinstance<py::bool_>(v) || !py::hasattr(v, "__index__"))
    throw py::type_error(what + " debe ser un entero, no " + TypeOf(v) + " (" + py::repr(v).cast<std::string>() + ")");
  return py::int_(py::reinterpret_borrow<py::object>(v)).cast<long long>();
}

double Get(const py::dict& d, const char* key, double fallback) {
  return d.contains(key) ? Number(std::string("aquifer[\"") + key + "\"]", d[key]) : fallback;
}

double StressValue(const py::dict& d, const char* key) { return Number(std::string("stress[\"") + key + "\"]", d[key]); }

std::vector<double> Column(const py::object& table, const char* key, std::size_t n, std::optional<double> fallback) {
  py::object value;
  if (py::isinstance<py::dict>(table) && table.cast<py::dict>().contains(key)) value = table.cast<py::dict>()[key];
  else if (py::hasattr(table, "columns") && py::bool_(table.attr("__contains__")(key))) value = table[py::str(key)];
  if (value.is_none() || !value) {
    if (!fallback) throw py::value_error(std::string("a la tabla de fallas le falta la columna ") + key);
    return std::vector<double>(n, *fallback);
  }
  auto a = py::array_t<double, py::array::c_style | py::array::forcecast>::ensure(value);
  if (!a || a.ndim() != 1 || static_cast<std::size_t>(a.shape(0)) != n)
    throw py::value_error(std::string("la columna ") + key + " debe ser un vector de " + std::to_string(n) + " números");
  return std::vector<double>(a.data(), a.data() + n);
}

py::dict FaultSlipPotential(const py::object& faults, const py::dict& stress, const py::object& shmaxAzimuthArg,
                            const py::object& wells, const py::dict& aquifer, const std::vector<std::string>& times,
                            const py::object& samplesArg, const py::object& seedArg, const py::dict& spreads,
                            const py::object& threadsArg, const py::object& progress) {
  const double shmaxAzimuth = Number("shmax_azimuth", shmaxAzimuthArg);
  const long samples = static_cast<long>(Whole("samples", samplesArg));
  const long long seedValue = Whole("seed", seedArg);
  if (seedValue < 0) throw py::value_error("seed debe ser un entero entre 0 y 2**63 - 1, no " + std::to_string(seedValue));
  const auto seed = static_cast<std::uint64_t>(seedValue);
  const long long threadsValue = Whole("threads", threadsArg);
  if (threadsValue < 0 || threadsValue > kMaxRunThreads)
    throw py::value_error("threads debe ser un entero entre 0 (uno por núcleo) y " + std::to_string(kMaxRunThreads) +
                          ", no " + std::to_string(threadsValue));
  const int threads = static_cast<int>(threadsValue);
  // Faults and wells.
  std::vector<FaultRow> faultRows;
  std::vector<WellRow> wellRows;
  std::string faultsName = "faults", wellsName = "wells";
  try {
    if (py::isinstance<py::str>(faults)) {
      faultsName = faults.cast<std::string>();
      faultRows = ReadFaultMapFile(faultsName);
    } else {
      py::object ids = py::isinstance<py::dict>(faults) ? faults.cast<py::dict>()["fault_id"] : faults[py::str("fault_id")];
      const auto names = py::list(ids);
      const std::size_t n = names.size();
      const auto x = Column(faults, "x_km", n, std::nullopt), y = Column(faults, "y_km", n, std::nullopt);
      const auto strike = Column(faults, "strike", n, std::nullopt), dip = Column(faults, "dip", n, std::nullopt);
      const auto friction = Column(faults, "friction", n, double(DefaultAnalysisParameters().Friction2));
      const auto length = Column(faults, "length_km", n, 0.0);
      for (std::size_t k = 0; k < n; ++k) {
        FaultRow r;
        r.line = int(k) + 1;
        r.id = py::str(names[k]);
        r.position = {false, x[k] * 1000, y[k] * 1000};
        r.strike = strike[k];
        r.dip = dip[k];
        r.friction = friction[k];
        if (length[k] > 0) r.lengthKm = length[k];
        faultRows.push_back(r);
      }
    }
    if (!wells.is_none()) {
      wellsName = wells.cast<std::string>();
      wellRows = ReadWellsFile(wellsName);
    }
  } catch (const EFaultMapFile& e) {
    throw py::value_error(e.what());
  }
  const PlacedMap map = [&] {
    try {
      return PlaceOnMap(faultRows, faultsName, wellRows, wellsName, double(DefaultAnalysisParameters().Friction2));
    } catch (const EFaultMapFile& e) {
      throw py::value_error(e.what());
    }
  }();

  FspRun run;
  run.faults = map.faults;
  run.samples = samples;
  run.seed = seed;
  if (stress.contains("aphi")) {
    run.stress.source = StressSource::APhi;
    run.stress.aphi = StressValue(stress, "aphi");
    run.stress.aphiWithShmin = stress.contains("Shmin");
    run.stress.shmin = stress.contains("Shmin") ? StressValue(stress, "Shmin") : 0;
    run.stress.aphiFriction = stress.contains("friction") ? StressValue(stress, "friction") : 0.6;
  } else {
    for (const char* k : {"SHmax", "Shmin"})
      if (!stress.contains(k)) throw py::value_error(std::string("al esfuerzo le falta ") + k + " (MPa)");
    run.stress.shmax = StressValue(stress, "SHmax");
    run.stress.shmin = StressValue(stress, "Shmin");
  }
  for (const char* k : {"Sv", "Pp"})
    if (!stress.contains(k)) throw py::value_error(std::string("al esfuerzo le falta ") + k + " (MPa)");
  run.stress.sv = StressValue(stress, "Sv");
  run.stress.pp = StressValue(stress, "Pp");
  run.stress.shmaxAzimuth = shmaxAzimuth;
  for (const auto& [key, value] : spreads) {
    const std::string name = py::str(key);
    int found = -1;
    for (int k = 0; k < kFspInputCount; ++k)
      if (name == FspInputText(static_cast<FspInputName>(k))) found = k;
    if (found < 0) throw py::value_error("dispersión desconocida: " + name);
    if (!py::isinstance<py::sequence>(value) || py::isinstance<py::str>(value) || py::len(value) != 2)
      throw py::value_error("spreads espera {nombre: (\"uniform\" o \"normal\", anchura)}");
    const auto t = py::reinterpret_borrow<py::sequence>(value);
    if (!py::isinstance<py::str>(t[0])) throw py::value_error("spreads espera {nombre: (\"uniform\" o \"normal\", anchura)}");
    const std::pair<std::string, double> pair{t[0].cast<std::string>(), Number("spreads[\"" + name + "\"]", t[1])};
    if (pair.first != "uniform" && pair.first != "normal")
      throw py::value_error("forma de dispersión desconocida: " + pair.first + " (uniform, normal)");
    run.spreads.of[static_cast<std::size_t>(found)] = {pair.first == "uniform" ? SpreadShape::Uniform : SpreadShape::Normal,
                                                       pair.second};
  }
  Aquifer a;
  a.thickness = Get(aquifer, "thickness", double(a.thickness));
  a.porosity = Get(aquifer, "porosity", double(a.porosity));
  a.permeability = Get(aquifer, "permeability", double(a.permeability));
  a.density = Get(aquifer, "density", double(a.density));
  a.viscosity = Get(aquifer, "viscosity", double(a.viscosity));
  a.fluidCompressibility = Get(aquifer, "fluid_compressibility", double(a.fluidCompressibility));
  a.rockCompressibility = Get(aquifer, "rock_compressibility", double(a.rockCompressibility));
  std::vector<Real> when;
  for (const std::string& t : times) {
    try {
      when.push_back(SecondsAtDateText(t));
    } catch (const std::invalid_argument& e) {
      throw py::value_error(e.what());
    }
  }

  const std::size_t nf = run.faults.size(), nt = when.size();
  std::vector<FaultMechanics> mech(nf);
  std::vector<double> pressure(nf * nt, 0.0), fsp(nf * nt, 0.0);
  std::vector<Quantiles> q(nf);
  try {
    CheckFspRun(run);
    const StressState base = PlacedStress(ResolveMagnitudes(run.stress), run.stress.shmaxAzimuth);
    for (std::size_t f = 0; f < nf; ++f)
      mech[f] = MechanicsOf(base, run.faults[f].strike, run.faults[f].dip, run.faults[f].friction);
    // The work's phases one after the other, their blocks counted as one
    // progress (done, total); Ctrl-C stops them before their next block.
    const bool pressures = !map.wells.empty() && nt > 0;
    const bool paired = samples > 0 && run.spreads.Hydrology() && !map.wells.empty();
    const long pressureBlocks = pressures ? static_cast<long>((nf + 15) / 16) : 0;
    const long sampleBlocks = samples > 0 ? (samples + 63) / 64 : 0;
    const long pairedBlocks = paired && nt > 0 ? (samples + 15) / 16 : 0;
    const long totalBlocks = pressureBlocks + sampleBlocks + pairedBlocks;
    RunControl control;
    control.threads = threads;
    RunInterruptibly(control, [&](const RunControl& outer) {
      const auto phase = [&](long offset) {
        RunControl c = outer;
        if (outer.progress) c.progress = [&outer, offset, totalBlocks](long d, long) { outer.progress(offset + d, totalBlocks); };
        return c;
      };
      if (pressures) {
        const PressureField field(a, map.wells);
        std::vector<std::array<Real, 2>> points;
        for (const auto& f : run.faults) points.push_back({f.east, f.north});
        pressure = field.RiseAtPoints(points, when, phase(0));
      }
      if (samples > 0) {
        const DppSamples d = SampleDppToSlip(run, paired, phase(pressureBlocks));
        for (std::size_t f = 0; f < nf; ++f)
          q[f] = {SortedQuantile(d.Fault(f), d.samples, 0.05), SortedQuantile(d.Fault(f), d.samples, 0.5),
                  SortedQuantile(d.Fault(f), d.samples, 0.95)};
        if (paired && nt > 0) fsp = PairedSlipPotential(run, d, a, map.wells, when, phase(pressureBlocks + sampleBlocks));
        else
          for (std::size_t f = 0; f < nf; ++f)
            for (std::size_t j = 0; j < nt; ++j) fsp[f * nt + j] = ShareAtOrBelow(d.Fault(f), d.samples, pressure[f * nt + j]);
      } else {
        for (std::size_t f = 0; f < nf; ++f)
          for (std::size_t j = 0; j < nt; ++j) fsp[f * nt + j] = mech[f].dppToSlip <= pressure[f * nt + j] ? 1.0 : 0.0;
      }
    }, progress);
  } catch (const EFspInput& e) {
    throw py::value_error(e.what());
  }

  const auto vector = [nf](auto get) {
    py::array_t<double> out(static_cast<py::ssize_t>(nf));
    auto w = out.mutable_unchecked<1>();
    for (std::size_t f = 0; f < nf; ++f) w(static_cast<py::ssize_t>(f)) = get(f);
    return out;
  };
  const auto matrix = [nf, nt](const std::vector<double>& v) {
    py::array_t<double> out({static_cast<py::ssize_t>(nf), static_cast<py::ssize_t>(nt)});
    std::copy(v.begin(), v.end(), out.mutable_data());
    return out;
  };
  py::dict out;
  py::list ids;
  for (const auto& f : run.faults) ids.append(f.id);
  out["fault_id"] = ids;
  out["x_km"] = vector([&](std::size_t f) { return double(run.faults[f].east) / 1000; });
  out["y_km"] = vector([&](std::size_t f) { return double(run.faults[f].north) / 1000; });
  out["strike"] = vector([&](std::size_t f) { return double(run.faults[f].strike); });
  out["dip"] = vector([&](std::size_t f) { return double(run.faults[f].dip); });
  out["friction"] = vector([&](std::size_t f) { return double(run.faults[f].friction); });
  out["sigma_n_mpa"] = vector([&](std::size_t f) { return mech[f].sigmaN; });
  out["tau_mpa"] = vector([&](std::size_t f) { return mech[f].tau; });
  out["slip_tendency"] = vector([&](std::size_t f) { return mech[f].slipTendency; });
  out["dpp_to_slip_mpa"] = vector([&](std::size_t f) { return mech[f].dppToSlip; });
  out["already_slips"] = vector([&](std::size_t f) { return mech[f].alreadySlips ? 1.0 : 0.0; });
  out["cff_mpa"] = vector([&](std::size_t f) { return mech[f].cff; });
  out["scu"] = vector([&](std::size_t f) { return mech[f].scu; });
  if (samples > 0) {
    out["dpp_to_slip_p05_mpa"] = vector([&](std::size_t f) { return q[f].p05; });
    out["dpp_to_slip_p50_mpa"] = vector([&](std::size_t f) { return q[f].p50; });
    out["dpp_to_slip_p95_mpa"] = vector([&](std::size_t f) { return q[f].p95; });
  }
  out["times"] = times;
  out["pressure_mpa"] = matrix(pressure);
  out["fsp"] = matrix(fsp);
  return out;
}

}  // namespace

void AddFaultSlipPotential(py::module_& m) {
  m.def("fault_slip_potential", &FaultSlipPotential, py::arg("faults"), py::arg("stress"), py::arg("shmax_azimuth"),
        py::arg("wells") = py::none(), py::arg("aquifer") = py::dict(), py::arg("times") = std::vector<std::string>{},
        py::arg("samples") = 0, py::arg("seed") = std::uint64_t{kDefaultMonteCarloSeed}, py::arg("spreads") = py::dict(),
        py::arg("threads") = 0, py::arg("progress") = py::none(),
        R"doc(The fault slip potential of mapped faults near injection wells, as
faldoran-cli --fault-map.

faults: the path of a faults file (CSV/TSV, GeoJSON or shapefile), or a dict or DataFrame with
  fault_id, x_km, y_km (local frame, km east and north), strike (right-hand rule), dip and,
  optional, friction (0.6) and length_km.
stress: dict in MPa, total, compression positive, at the faults' depth: Sv, SHmax, Shmin, Pp;
  or aphi, Sv, Pp and, optional, Shmin (without it, frictional equilibrium with friction).
shmax_azimuth: degrees clockwise from north.
wells: the path of a wells file (yearly or monthly), or None.
aquifer: dict in SI units (thickness m, porosity, permeability m2, density kg/m3, viscosity Pa s,
  fluid_compressibility and rock_compressibility 1/Pa); FSP's values for the keys left out.
times: dates YYYY-MM-DD at which the pressure and the potential are evaluated.
samples, seed, spreads: Monte Carlo; spreads {name: ("uniform"|"normal", width)} with the names
  of --spread (Sv, SHmax, Shmin, Pp, APhi, ShmaxAzimuth, Strike, Dip, Friction, Thickness,
  Porosity, Permeability, Rates) in MPa, degrees or SI units. threads: 0 (one per core) to 256.
progress: None or a callable (done, total) of the blocks of work (pressures, samples), called
  from this thread; Ctrl-C raises KeyboardInterrupt within a fraction of a second.
Returns a dict of per-fault arrays (fault_id, x_km, y_km, strike, dip, friction, sigma_n_mpa
(effective), tau_mpa, slip_tendency, dpp_to_slip_mpa, already_slips, cff_mpa, scu and, with
samples, the quantiles dpp_to_slip_p05/p50/p95_mpa) and pressure_mpa and fsp of shape (faults,
times): FSP is the share of the samples of the pore-pressure rise to slip that the pressure rise
reaches.)doc");
}

}  // namespace faldoran::python
