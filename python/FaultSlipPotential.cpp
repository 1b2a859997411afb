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
#include "FaultMapFiles.h"
#include "fsp/SlipPotential.h"
#include "fsp/Theis.h"

namespace py = pybind11;

namespace faldoran::python {

namespace {

using namespace faldoran::fsp;

double Get(const py::dict& d, const char* key, double fallback) {
  return d.contains(key) ? d[key].cast<double>() : fallback;
}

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

py::dict FaultSlipPotential(const py::object& faults, const py::dict& stress, double shmaxAzimuth,
                            const py::object& wells, const py::dict& aquifer, const std::vector<std::string>& times,
                            long samples, std::uint64_t seed, const py::dict& spreads, int threads) {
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
    run.stress.aphi = stress["aphi"].cast<double>();
    run.stress.aphiWithShmin = stress.contains("Shmin");
    run.stress.shmin = Get(stress, "Shmin", 0);
    run.stress.aphiFriction = Get(stress, "friction", 0.6);
  } else {
    for (const char* k : {"SHmax", "Shmin"})
      if (!stress.contains(k)) throw py::value_error(std::string("al esfuerzo le falta ") + k + " (MPa)");
    run.stress.shmax = stress["SHmax"].cast<double>();
    run.stress.shmin = stress["Shmin"].cast<double>();
  }
  for (const char* k : {"Sv", "Pp"})
    if (!stress.contains(k)) throw py::value_error(std::string("al esfuerzo le falta ") + k + " (MPa)");
  run.stress.sv = stress["Sv"].cast<double>();
  run.stress.pp = stress["Pp"].cast<double>();
  run.stress.shmaxAzimuth = shmaxAzimuth;
  for (const auto& [key, value] : spreads) {
    const std::string name = py::str(key);
    int found = -1;
    for (int k = 0; k < kFspInputCount; ++k)
      if (name == FspInputText(static_cast<FspInputName>(k))) found = k;
    if (found < 0) throw py::value_error("dispersión desconocida: " + name);
    const auto pair = value.cast<std::pair<std::string, double>>();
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
    py::gil_scoped_release release;
    RunControl control;
    control.threads = threads;
    if (!map.wells.empty() && nt > 0) {
      const PressureField field(a, map.wells);
      std::vector<std::array<Real, 2>> points;
      for (const auto& f : run.faults) points.push_back({f.east, f.north});
      pressure = field.RiseAtPoints(points, when, control);
    }
    if (samples > 0) {
      const bool paired = run.spreads.Hydrology() && !map.wells.empty();
      const DppSamples d = SampleDppToSlip(run, paired, control);
      for (std::size_t f = 0; f < nf; ++f)
        q[f] = {SortedQuantile(d.Fault(f), d.samples, 0.05), SortedQuantile(d.Fault(f), d.samples, 0.5),
                SortedQuantile(d.Fault(f), d.samples, 0.95)};
      if (paired && nt > 0) fsp = PairedSlipPotential(run, d, a, map.wells, when, control);
      else
        for (std::size_t f = 0; f < nf; ++f)
          for (std::size_t j = 0; j < nt; ++j) fsp[f * nt + j] = ShareAtOrBelow(d.Fault(f), d.samples, pressure[f * nt + j]);
    } else {
      for (std::size_t f = 0; f < nf; ++f)
        for (std::size_t j = 0; j < nt; ++j) fsp[f * nt + j] = mech[f].dppToSlip <= pressure[f * nt + j] ? 1.0 : 0.0;
    }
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
        py::arg("samples") = 0, py::arg("seed") = kDefaultMonteCarloSeed, py::arg("spreads") = py::dict(),
        py::arg("threads") = 0,
        R"doc(Potencial de deslizamiento de fallas cartografiadas junto a pozos de inyección, como
faldoran-cli --fault-map.

faults: ruta de un archivo de fallas (CSV/TSV, GeoJSON o shapefile), o un dict o DataFrame con
  fault_id, x_km, y_km (marco local, km este y norte), strike (regla de la mano derecha), dip y,
  optativos, friction (0.6) y length_km.
stress: dict en MPa, totales, compresión positiva, a la profundidad de las fallas: Sv, SHmax,
  Shmin, Pp; o aphi, Sv, Pp y, optativo, Shmin (sin él, equilibrio friccional con friction).
shmax_azimuth: grados desde el norte.
wells: ruta de un archivo de pozos (anual o mensual), o None.
aquifer: dict SI (thickness m, porosity, permeability m2, density kg/m3, viscosity Pa s,
  fluid_compressibility y rock_compressibility 1/Pa); lo que falte, los valores de FSP.
times: fechas AAAA-MM-DD de evaluación.
samples, seed, spreads: Monte Carlo; spreads {nombre: ("uniform"|"normal", anchura)} con los
  nombres de --spread (Sv, SHmax, Shmin, Pp, APhi, ShmaxAzimuth, Strike, Dip, Friction,
  Thickness, Porosity, Permeability, Rates) en MPa, grados o SI.
Devuelve un dict de arrays por falla (fault_id, x_km, y_km, strike, dip, friction, sigma_n_mpa,
tau_mpa, slip_tendency, dpp_to_slip_mpa, already_slips, cff_mpa, scu y, con muestras, los
cuantiles dpp_to_slip_p05/p50/p95_mpa) y pressure_mpa y fsp de forma (fallas, fechas): FSP es la
proporción de muestras de ΔPp para deslizar que la subida de presión alcanza.)doc");
}

}  // namespace faldoran::python
