// The Python module `faldoran`: the re-activation sweep of faldoran-cli and
// the classification of measured planes, returned as numpy arrays and counts
// instead of CSV and JSON.

#include <Eigen/Geometry>
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "OrientationStatistics.h"
#include <vector>

#include "FaultFile.h"
#include "FloatFaults.h"
#include "MonteCarlo.h"
#include "ParamFields.h"
#include "ParameterStudy.h"
#include "PlaneTable.h"
#include "PoleTable.h"
#include "StressInversion.h"

namespace py = pybind11;

namespace {

// A numpy array that owns a copy of the column.
template <typename T>
py::array_t<T> Column(const std::vector<T>& values) {
  py::array_t<T> array(static_cast<py::ssize_t>(values.size()));
  std::copy(values.begin(), values.end(), array.mutable_data());
  return array;
}

// A parameter's value as the text `--set Name=text` would carry: strings as
// given (units allowed, "30 MPa"), integers in full, and any other number as
// the shortest decimal that reads back as the same float (Python's repr), so
// that 0.6 means the decimal 0.6, as on the command line.
std::string ValueText(const std::string& name, const py::handle& value) {
  if (py::isinstance<py::str>(value)) return value.cast<std::string>();
  if (py::isinstance<py::bool_>(value))
    throw py::type_error("el valor de " + name + " debe ser un número o un texto, no True/False");
  if (py::hasattr(value, "__index__")) return py::str(py::int_(py::reinterpret_borrow<py::object>(value)));
  try {
    return py::repr(py::float_(py::reinterpret_borrow<py::object>(value)));
  } catch (const py::error_already_set&) {
    throw py::type_error("el valor de " + name + " debe ser un número o un texto");
  }
}

// The (name, text) pairs of a params dict (None: none).
std::vector<std::pair<std::string, std::string>> Settings(const py::object& params) {
  std::vector<std::pair<std::string, std::string>> settings;
  if (!params.is_none()) {
    if (!py::isinstance<py::dict>(params)) throw py::type_error("params debe ser un dict {nombre: valor}");
    for (const auto& [key, value] : params.cast<py::dict>()) {
      if (!py::isinstance<py::str>(key)) throw py::type_error("los nombres de los parámetros son textos");
      const std::string name = key.cast<std::string>();
      settings.emplace_back(name, ValueText(name, value));
    }
  }
  return settings;
}

py::dict Sweep(const py::object& params, const std::string& regime, double step) {
  const auto settings = Settings(params);
  faldoran::python::PoleTable table;
  {
    const faldoran::AnalysisParameters state = faldoran::python::StateFor(regime, settings);
    py::gil_scoped_release release;
    table = faldoran::python::SweepPoles(state, step);
  }
  py::dict result;
  result["regime"] = regime;
  result["step"] = step;
  result["sampled"] = table.sampled;
  result["reactivated"] = table.reactivated;
  result["gauge"] = table.gauge;
  result["dmax"] = table.dmax;
  result["diff_rock_pa"] = table.diffRockPa;
  result["azimuth"] = Column(table.azimuth);
  result["plunge"] = Column(table.plunge);
  result["dip_direction"] = Column(table.dipDirection);
  result["dip"] = Column(table.dip);
  result["margin_mpa"] = Column(table.marginMpa);
  result["grey_level"] = Column(table.greyLevel);
  return result;
}

// The planes: a file's path, or (dip direction, dip) pairs in degrees. A
// file is read and checked as faldoran-cli reads it (ReadPlaneFileBytes),
// and its errors carry the CLI's message: OSError (with the errno, so a
// missing file is FileNotFoundError) when it cannot be read, ValueError
// when its layout gives no plane. The pairs take the reader's angle rule.
faldoran::PlaneSet PlanesOf(const py::object& planes) {
  if (py::isinstance<py::str>(planes) || py::hasattr(planes, "__fspath__")) {
    const std::string path = py::str(py::module_::import("os").attr("fspath")(planes));
    try {
      return faldoran::ReadPlaneFile(path);
    } catch (const faldoran::EPlaneFileAccess& e) {
      PyErr_SetObject(PyExc_OSError, py::make_tuple(e.error(), path + ": " + e.what()).ptr());
      throw py::error_already_set();
    } catch (const faldoran::EPlaneFile& e) {
      throw py::value_error(path + ": " + e.what());
    }
  }
  faldoran::PlaneSet set;
  int line = 0;
  for (const py::handle& pair : planes) {
    ++line;
    const auto values = py::reinterpret_borrow<py::sequence>(pair);
    if (!py::isinstance<py::sequence>(pair) || values.size() != 2)
      throw py::value_error("el plano " + std::to_string(line) + " no es un par (dirección de buzamiento, buzamiento)");
    try {
      set.planes.push_back(
          {line, faldoran::MeasuredDipDirectionPlane(values[0].cast<double>(), values[1].cast<double>()), {}});
    } catch (const faldoran::EPlaneNotation& e) {
      throw py::value_error("el plano " + std::to_string(line) + ": " + e.what());
    }
  }
  return set;
}

// A UserWarning for the caller's line (an exception when warnings are errors).
void Warn(const std::string& text) {
  if (PyErr_WarnEx(PyExc_UserWarning, text.c_str(), 1) != 0) throw py::error_already_set();
}

py::dict AxisDict(const faldoran::LineAttitude& line) {
  py::dict axis;
  axis["trend"] = line.trend;
  axis["plunge"] = line.plunge;
  return axis;
}

// The fit a dict of invert() gives (or any dict with sigma1 and sigma2 as
// {"trend", "plunge"} in degrees and stress_ratio): sigma3 completes the
// axes; sigma2 is made exactly perpendicular to sigma1 when within half a
// degree of it.
faldoran::StressFit FitOfDict(const py::dict& d) {
  for (const char* key : {"sigma1", "sigma2", "stress_ratio"})
    if (!d.contains(key)) throw py::value_error(std::string("falta \"") + key + "\" en use_inversion");
  const auto axis = [&](const char* key) {
    const auto a = d[key].cast<py::dict>();
    if (!a.contains("trend") || !a.contains("plunge"))
      throw py::value_error(std::string("use_inversion: ") + key + " necesita trend y plunge");
    return faldoran::LineVector({a["trend"].cast<double>(), a["plunge"].cast<double>()});
  };
  faldoran::StressFit fit;
  fit.axes[0] = axis("sigma1");
  Eigen::Vector3d s2 = axis("sigma2");
  const double cosine = fit.axes[0].dot(s2);
  if (!(std::fabs(cosine) <= std::sin(0.5 * M_PI / 180)))
    throw py::value_error("use_inversion: los ejes de sigma1 y sigma2 no son perpendiculares (tolerancia 0.5 grados)");
  fit.axes[1] = (s2 - cosine * fit.axes[0]).normalized();
  fit.axes[2] = fit.axes[0].cross(fit.axes[1]);
  fit.ratio = d["stress_ratio"].cast<double>();
  return fit;
}

py::dict Classify(const py::object& planes, const py::object& params, const std::string& regime,
                  double shmaxAzimuth, const py::object& stress, const py::object& useInversion) {
  faldoran::AnalysisParameters state = faldoran::python::StateFor(regime, Settings(params));
  state.ShmaxAzimuth = shmaxAzimuth;
  // The stress found by inversion: its regime, R and axes replace the
  // parameters' (which give only the magnitudes).
  std::optional<faldoran::StressState> turned;
  if (!useInversion.is_none()) {
    if (!stress.is_none()) throw py::value_error("use_inversion no se combina con stress: el esfuerzo lo da la inversión");
    if (regime != "normal" || shmaxAzimuth != 0)
      throw py::value_error("use_inversion no se combina con regime ni shmax_azimuth: los da la inversión");
    try {
      turned = faldoran::StressAtRockFailureAlong(state, FitOfDict(useInversion.cast<py::dict>()));
    } catch (const faldoran::EStressInput& e) {
      throw py::value_error(std::string("use_inversion: ") + e.what());
    }
    state = *turned->analysis;
  }
  std::optional<faldoran::python::StressMagnitudes> magnitudes;
  if (!stress.is_none()) {
    const auto s = stress.cast<py::dict>();
    for (const char* key : {"sv", "shmax", "shmin", "pp", "shmax_azimuth"})
      if (!s.contains(key)) throw py::value_error(std::string("falta \"") + key + "\" en stress");
    magnitudes = faldoran::python::StressMagnitudes{s["sv"].cast<double>(), s["shmax"].cast<double>(),
                                                    s["shmin"].cast<double>(), s["pp"].cast<double>(),
                                                    s["shmax_azimuth"].cast<double>()};
  }
  faldoran::PlaneSet set = PlanesOf(planes);
  const faldoran::StressState stressState = turned ? *turned : faldoran::python::StressFor(state, magnitudes);
  if (magnitudes)
    for (const std::string& text : faldoran::QuestionableStress(
             {{"Sv", magnitudes->sv}, {"SHmax", magnitudes->shmax}, {"Shmin", magnitudes->shmin}}, magnitudes->pp))
      Warn(text);
  const faldoran::python::PlaneTable table = faldoran::python::ClassifyPlanes(std::move(set), stressState, state);
  long open = 0;
  for (const faldoran::PlaneValues& v : table.values) open += v.sigmaN <= 0;
  if (open > 0) Warn(faldoran::EmptySlipTendencyNote(open, static_cast<long>(table.values.size())));

  const std::size_t n = table.values.size();
  std::vector<int> line(n);
  std::vector<double> dipDirection(n), dip(n), poleTrend(n), polePlunge(n), sigmaN(n), tau(n), ts(n), tsNorm(n),
      dilation(n), dpf(n), margin(n);
  std::vector<bool> reactivated(n);
  for (std::size_t i = 0; i < n; ++i) {
    const faldoran::MeasuredPlane& p = table.set.planes[i];
    const faldoran::PlaneValues& v = table.values[i];
    const faldoran::LineAttitude pole = faldoran::PoleOf(p.plane);
    line[i] = p.line;
    dipDirection[i] = p.plane.dipDirection;
    dip[i] = p.plane.dip;
    poleTrend[i] = pole.trend;
    polePlunge[i] = pole.plunge;
    sigmaN[i] = v.sigmaN;
    tau[i] = v.tau;
    ts[i] = v.slipTendency;
    tsNorm[i] = v.slipTendencyNorm;
    dilation[i] = v.dilationTendency;
    dpf[i] = v.criticalDpf;
    margin[i] = v.margin ? *v.margin : std::numeric_limits<double>::quiet_NaN();
    reactivated[i] = v.reactivated;
  }
  py::dict result;
  for (std::size_t c = 0; c < table.set.extraNames.size(); ++c) {
    py::list column;
    for (const faldoran::MeasuredPlane& p : table.set.planes) column.append(c < p.extra.size() ? p.extra[c] : "");
    result[py::str(table.set.extraNames[c])] = column;
  }
  result["line"] = Column(line);
  // The numeric columns under the classification table's own names, in its
  // order; its last column is the re-activated flag.
  const std::vector<double>* numeric[] = {&dipDirection, &dip, &poleTrend, &polePlunge, &sigmaN, &tau,
                                          &ts,           &tsNorm, &dilation, &dpf,       &margin};
  static_assert(std::size(numeric) + 1 == std::size(faldoran::kClassificationColumns));
  for (std::size_t c = 0; c < std::size(numeric); ++c)
    result[faldoran::kClassificationColumns[c]] = Column(*numeric[c]);
  py::array_t<bool> flags(static_cast<py::ssize_t>(n));
  for (std::size_t i = 0; i < n; ++i) flags.mutable_data()[i] = reactivated[i];
  result[faldoran::kClassificationColumns[std::size(numeric)]] = flags;
  py::list rejected;
  for (const faldoran::RejectedLine& r : table.set.rejected) rejected.append(py::make_tuple(r.line, r.reason));
  result["rejected"] = rejected;
  result["warnings"] = py::cast(table.set.warnings);
  // The poles' orientation statistics, with the names --json gives them
  // (NaN where a statistic is undefined; the JSON writes null there).
  if (!table.set.planes.empty()) {
    std::vector<faldoran::UnitVector> poles;
    poles.reserve(table.set.planes.size());
    for (const faldoran::MeasuredPlane& p : table.set.planes) {
      const faldoran::Vector3 v = faldoran::PoleVector(p.plane);
      poles.push_back({static_cast<double>(v[0]), static_cast<double>(v[1]), static_cast<double>(v[2])});
    }
    const faldoran::OrientationStatistics o = faldoran::OrientationStatisticsOfVectors(poles);
    py::dict st;
    st["count"] = o.count;
    st["mean_trend"] = o.meanTrend;
    st["mean_plunge"] = o.meanPlunge;
    st["fisher_k"] = o.fisherK;
    st["alpha95"] = o.alpha95;
    st["eigenvalues"] = py::make_tuple(o.eigenvalues[0], o.eigenvalues[1], o.eigenvalues[2]);
    py::list vectors;
    for (const faldoran::LineAttitude& e : o.eigenvectors) vectors.append(AxisDict(e));
    st["eigenvectors"] = vectors;
    st["woodcock_k"] = o.woodcockK;
    st["woodcock_c"] = o.woodcockC;
    st["girdle_pole_trend"] = o.girdlePoleTrend;
    st["girdle_pole_plunge"] = o.girdlePolePlunge;
    result["statistics"] = st;
  }
  if (turned) {
    py::dict taken;
    taken["regime"] = faldoran::RegimeWord(faldoran::RegimeOfVerticalAxis(state.VerticalAxis));
    taken["stress_ratio"] = static_cast<double>(state.ShapeFactorR);
    for (std::size_t k = 0; k < 3; ++k) {
      const Eigen::Vector3d a(static_cast<double>(turned->axes[k][0]), static_cast<double>(turned->axes[k][1]),
                              static_cast<double>(turned->axes[k][2]));
      taken[py::str("sigma" + std::to_string(k + 1))] = AxisDict(faldoran::AxisLine(a));
      taken[py::str("sigma" + std::to_string(k + 1) + "_mpa")] = static_cast<double>(turned->principal[k]);
    }
    taken["shmax_azimuth"] = static_cast<double>(state.ShmaxAzimuth);
    taken["pore_pressure_mpa"] = static_cast<double>(turned->porePressure);
    result["stress_from_inversion"] = taken;
  }
  return result;
}

// Parameter studies and uncertainty runs.

// The threads a study or uncertainty run may be asked for: the CLI's limit.
int CheckedThreads(int threads) {
  if (threads < 0 || threads > faldoran::kMaxRunThreads)
    throw py::value_error("threads debe ser un entero entre 0 (uno por núcleo) y " +
                          std::to_string(faldoran::kMaxRunThreads) + ", no " + std::to_string(threads));
  return threads;
}

// The field named `name` and a value of it (number or text with unit) in SI units.
std::pair<const faldoran::ParamField*, faldoran::Real> FieldValue(const std::string& name, const py::handle& value) {
  const faldoran::ParamField* field = faldoran::FindParamField(name);
  if (!field) throw py::value_error("parámetro desconocido: \"" + name + "\"");
  const faldoran::ParsedParamValue parsed = faldoran::ParseParamValue(*field, ValueText(name, value));
  if (!parsed.value) throw py::value_error(parsed.error);
  return {field, *parsed.value};
}

py::dict Study(const py::list& vary, const py::object& params, const std::string& regime, double step, int threads) {
  CheckedThreads(threads);
  const faldoran::AnalysisParameters state = faldoran::python::StateFor(regime, Settings(params));
  faldoran::CheckSweepStep(step);
  std::vector<faldoran::VariedParameter> varied;
  for (const py::handle& item : vary) {
    const auto t = py::reinterpret_borrow<py::sequence>(item);
    if (!py::isinstance<py::sequence>(item) || t.size() != 4)
      throw py::value_error("vary espera tuplas (nombre, desde, hasta, n)");
    const std::string name = t[0].cast<std::string>();
    const auto [field, from] = FieldValue(name, t[1]);
    const faldoran::Real to = FieldValue(name, t[2]).second;
    varied.push_back({field->name, field->field, from, to, t[3].cast<int>()});
  }
  std::vector<faldoran::StudyRow> rows;
  try {
    faldoran::RunControl control;
    control.threads = threads;
    py::gil_scoped_release release;
    rows = faldoran::RunParameterStudy(state, step, varied, nullptr, control);
  } catch (const faldoran::EStudyInput& e) {
    throw py::value_error(e.what());
  }
  py::dict result;
  for (std::size_t k = 0; k < varied.size(); ++k) {
    std::vector<double> values;
    for (const faldoran::StudyRow& r : rows) values.push_back(static_cast<double>(r.values[k]));
    result[py::str(varied[k].name)] = Column(values);
  }
  std::vector<long> sampled, reactivated, gauge;
  std::vector<double> dmax;
  for (const faldoran::StudyRow& r : rows) {
    sampled.push_back(r.counts.sampled);
    reactivated.push_back(r.counts.reactivated);
    gauge.push_back(r.gauge);
    dmax.push_back(r.counts.reactivated > 0 ? r.counts.dmax : 0.0);
  }
  result["sampled"] = Column(sampled);
  result["reactivated"] = Column(reactivated);
  result["gauge"] = Column(gauge);
  result["dmax"] = Column(dmax);
  return result;
}

py::dict MonteCarlo(long samples, const py::dict& spread, const py::object& params, const std::string& regime,
                    double step, std::uint64_t seed, int threads) {
  CheckedThreads(threads);
  faldoran::MonteCarloInput input;
  input.samples = samples;
  input.seed = seed;
  input.step = step;
  for (const auto& [key, value] : spread) {
    const std::string name = key.cast<std::string>();
    const auto t = py::reinterpret_borrow<py::sequence>(value);
    if (!py::isinstance<py::sequence>(value) || t.size() != 2)
      throw py::value_error("spread espera {nombre: (\"normal\" o \"uniform\", anchura)}");
    const std::string shape = t[0].cast<std::string>();
    if (shape != "normal" && shape != "uniform")
      throw py::value_error("distribución desconocida \"" + shape + "\" (normal o uniform)");
    const auto [field, width] = FieldValue(name, t[1]);
    input.spreads.push_back({field->name, field->field,
                             shape == "normal" ? faldoran::SpreadShape::Normal : faldoran::SpreadShape::Uniform, width});
  }
  const faldoran::AnalysisParameters state = faldoran::python::StateFor(regime, Settings(params));
  faldoran::MonteCarloResult r;
  std::vector<faldoran::SweepOrientation> orientations;
  try {
    faldoran::RunControl control;
    control.threads = threads;
    py::gil_scoped_release release;
    r = faldoran::RunMonteCarlo(state, input, nullptr, control);
    orientations = faldoran::SweepOrientations(state.VerticalAxis, step);
  } catch (const std::invalid_argument& e) {
    throw py::value_error(e.what());
  }
  std::vector<double> azimuth, plunge;
  for (const faldoran::SweepOrientation& o : orientations) {
    azimuth.push_back(o.azimuth);
    plunge.push_back(o.plunge);
  }
  py::dict result;
  result["samples"] = r.samples;
  result["seed"] = seed;
  result["azimuth"] = Column(azimuth);
  result["plunge"] = Column(plunge);
  result["probability"] = Column(r.probability);
  result["gauge_mean"] = r.gaugeMean;
  result["gauge_p05"] = r.gauge.p05;
  result["gauge_p50"] = r.gauge.p50;
  result["gauge_p95"] = r.gauge.p95;
  py::dict clamped;
  for (std::size_t k = 0; k < input.spreads.size(); ++k) clamped[py::str(input.spreads[k].name)] = r.clampedDraws[k];
  result["clamped"] = clamped;
  return result;
}

// Stress inversion from fault-slip data.

// The faults: a file's path (read as faldoran-cli --faults reads it, with
// `sense` for lines that give none), or (dip direction, dip, rake) triples
// in degrees, the rake signed (Aki-Richards).
faldoran::FaultSet FaultsOf(const py::object& faults, const std::optional<faldoran::SlipSense>& sense) {
  if (py::isinstance<py::str>(faults) || py::hasattr(faults, "__fspath__")) {
    const std::string path = py::str(py::module_::import("os").attr("fspath")(faults));
    faldoran::FaultReadOptions options;
    options.sense = sense;
    try {
      return faldoran::ReadFaultFile(path, options);
    } catch (const faldoran::EPlaneFileAccess& e) {
      PyErr_SetObject(PyExc_OSError, py::make_tuple(e.error(), path + ": " + e.what()).ptr());
      throw py::error_already_set();
    } catch (const faldoran::EPlaneFile& e) {
      throw py::value_error(path + ": " + e.what());
    }
  }
  if (sense) throw py::value_error("sense se usa con un archivo de fallas; las ternas llevan el rake con signo");
  faldoran::FaultSet set;
  int line = 0;
  for (const py::handle& triple : faults) {
    ++line;
    if (!py::isinstance<py::sequence>(triple) || py::len(triple) != 3)
      throw py::value_error("la falla " + std::to_string(line) + " no es una terna (dirección de buzamiento, buzamiento, rake)");
    const auto values = py::reinterpret_borrow<py::sequence>(triple);
    try {
      const faldoran::PlaneAttitude plane =
          faldoran::MeasuredDipDirectionPlane(values[0].cast<double>(), values[1].cast<double>());
      set.faults.push_back({line, faldoran::FaultFromRake(plane, values[2].cast<double>()), {}});
    } catch (const std::invalid_argument& e) {  // EPlaneNotation, EFaultSlip
      throw py::value_error("la falla " + std::to_string(line) + ": " + e.what());
    }
  }
  return set;
}

py::dict Invert(const py::object& faults, const std::string& method, long bootstrap, std::uint64_t seed, int threads,
                const std::optional<double>& maxMisfit, const std::optional<std::string>& sense) {
  CheckedThreads(threads);
  const auto inversionMethod = faldoran::InversionMethodOfWord(method);
  if (!inversionMethod) throw py::value_error("método desconocido: \"" + method + "\" (michael o angelier)");
  if (bootstrap < 0 || bootstrap > faldoran::kMaxBootstrapResamples)
    throw py::value_error("bootstrap debe ser un entero entre 0 (ninguno) y " +
                          std::to_string(faldoran::kMaxBootstrapResamples));
  std::optional<faldoran::SlipSense> slipSense;
  if (sense) {
    slipSense = faldoran::SlipSenseOfWord(*sense);
    if (!slipSense) throw py::value_error("sentido desconocido: \"" + *sense + "\" (N, I, D o S)");
  }
  const faldoran::FaultSet set = FaultsOf(faults, slipSense);
  if (set.faults.empty()) {
    if (set.rejected.empty()) throw py::value_error("ninguna falla aceptada (no hay datos)");
    throw py::value_error("ninguna falla aceptada (línea " + std::to_string(set.rejected.front().line) + ": " +
                          set.rejected.front().reason + ")");
  }
  for (const std::string& warning : set.warnings) Warn(warning);

  faldoran::InversionOptions options;
  options.method = *inversionMethod;
  options.maxMisfit = maxMisfit;
  faldoran::InversionResult r;
  std::optional<faldoran::BootstrapResult> b;
  std::string bootstrapFailure;
  try {
    const std::vector<faldoran::FaultSlip> slips = faldoran::FaultsOf(set);
    py::gil_scoped_release release;
    r = faldoran::InvertStress(slips, options);
    if (bootstrap > 0) {
      faldoran::RunControl control;
      control.threads = threads;
      try {
        b = faldoran::BootstrapStress(slips, r, {bootstrap, seed}, control);
      } catch (const faldoran::EInversionData& e) {
        bootstrapFailure = e.what();  // every resample under-determined: no confidence
      }
    }
  } catch (const faldoran::EInversionData& e) {
    throw py::value_error(e.what());
  }
  if (!bootstrapFailure.empty()) Warn(bootstrapFailure + ": sin intervalos de confianza");
  if (b && b->underDetermined > 0)
    Warn(std::to_string(b->underDetermined) + " de " + std::to_string(b->resamples) +
         " remuestreos no determinan el tensor y se dejan fuera de la confianza");

  py::dict result;
  result["method"] = faldoran::InversionMethodWord(r.method);
  result["faults_read"] = set.faults.size();
  result["faults_used"] = set.faults.size() - r.dropped.size();
  result["faults_rejected"] = set.rejected.size();
  for (std::size_t k = 0; k < 3; ++k) result[py::str("sigma" + std::to_string(k + 1))] = AxisDict(r.axisLines[k]);
  result["stress_ratio"] = r.fit.ratio;
  result["misfit_mean_deg"] = r.meanMisfit;
  result["misfit_max_deg"] = r.maxMisfit;
  if (b) {
    py::dict confidence;
    confidence["level"] = 0.95;
    for (std::size_t k = 0; k < 3; ++k)
      confidence[py::str("sigma" + std::to_string(k + 1) + "_deg")] = b->axisConfidence[k];
    confidence["stress_ratio_low"] = b->ratioLow;
    confidence["stress_ratio_high"] = b->ratioHigh;
    confidence["resamples"] = b->resamples;
    confidence["resamples_left_out"] = b->underDetermined;
    confidence["seed"] = seed;
    result["confidence"] = confidence;
    // Each resample's axes (trend, plunge per row) and R.
    py::dict samples;
    const auto n = static_cast<py::ssize_t>(b->fits.size());
    for (std::size_t k = 0; k < 3; ++k) {
      py::array_t<double> axes({n, py::ssize_t{2}});
      auto a = axes.mutable_unchecked<2>();
      for (py::ssize_t i = 0; i < n; ++i) {
        const faldoran::LineAttitude line = faldoran::AxisLine(b->fits[static_cast<std::size_t>(i)].axes[k]);
        a(i, 0) = line.trend;
        a(i, 1) = line.plunge;
      }
      samples[py::str("sigma" + std::to_string(k + 1))] = axes;
    }
    std::vector<double> ratios;
    for (const faldoran::StressFit& fit : b->fits) ratios.push_back(fit.ratio);
    samples["stress_ratio"] = Column(ratios);
    result["bootstrap"] = samples;
  } else {
    result["confidence"] = py::none();
    result["bootstrap"] = py::none();
  }
  const std::size_t n = set.faults.size();
  std::vector<int> line(n);
  std::vector<double> misfit(n), tendency(n);
  py::array_t<bool> used(static_cast<py::ssize_t>(n));
  for (std::size_t i = 0; i < n; ++i) {
    line[i] = set.faults[i].line;
    misfit[i] = r.faults[i].misfit;
    tendency[i] = r.faults[i].slipTendency;
    used.mutable_data()[i] = !r.faults[i].dropped;
  }
  result["line"] = Column(line);
  result["misfit_deg"] = Column(misfit);
  result["slip_tendency"] = Column(tendency);
  result["used"] = used;
  py::list dropped;
  for (const std::size_t i : r.dropped) dropped.append(set.faults[i].line);
  result["dropped"] = dropped;
  py::dict columns;
  for (std::size_t c = 0; c < set.extraNames.size(); ++c) {
    py::list column;
    for (const faldoran::MeasuredFault& f : set.faults) column.append(c < f.extra.size() ? f.extra[c] : "");
    columns[py::str(set.extraNames[c])] = column;
  }
  result["columns"] = columns;
  py::list rejected;
  for (const faldoran::RejectedLine& rl : set.rejected) rejected.append(py::make_tuple(rl.line, rl.reason));
  result["rejected"] = rejected;
  result["warnings"] = py::cast(set.warnings);
  return result;
}

}  // namespace

PYBIND11_MODULE(faldoran, m) {
  m.doc() =
      "Faldoran: reactivación de planos de debilidad bajo un estado de esfuerzos.\n"
      "Compresión positiva; los márgenes y los esfuerzos diferenciales (sigma1 - sigma3)\n"
      "son iguales en esfuerzos totales y efectivos. Parámetros en unidades SI\n"
      "(Pa, m, kg/m3); márgenes en MPa.";
  m.attr("__license__") = "MIT";
  m.attr("__version__") = FALDORAN_VERSION;
  // pybind11 looks numpy's C API up in a function-local static the first
  // time an array is made. The lookup imports numpy, which lets other
  // threads take the GIL; one of them reaching the same static then waits
  // for it while holding the GIL that the import needs: a deadlock on first
  // use from two threads (pybind11 before 2.12). Done here, under the
  // import of this module, the lookup is over before any thread calls in.
  py::module_::import("numpy");
  py::detail::npy_api::get();
  static py::exception<faldoran::EFloatingPointFault> floatFault(m, "FloatingPointFault", PyExc_FloatingPointError);
  py::register_exception_translator([](std::exception_ptr p) {
    try {
      if (p) std::rethrow_exception(p);
    } catch (const faldoran::EFloatingPointFault& e) {
      floatFault(e.what());
    }
  });
  m.def("sweep", &Sweep, py::arg("params") = py::none(), py::arg("regime") = "normal", py::arg("step") = 1.0,
        R"doc(Recorre todas las orientaciones de planos de debilidad, como faldoran-cli.

params: dict {nombre: valor} con los nombres de faldoran-cli --set (FrictionRock,
    Friction2, Density, PPF1, PPF2, Depth, Cohesion1, Cohesion2, ShapeFactorR);
    números en unidades SI (Pa, m, kg/m3), o textos con unidad ("30 MPa",
    "10 km"). Un float vale su decimal más corto (repr), como en la línea de
    órdenes. Los nombres que faltan conservan su valor por omisión.
regime: "normal", "lateral" o "inverso" (qué esfuerzo principal es vertical).
step: paso de muestreo en grados, de 0.01 a 10 (1.0 normal, 0.2 fino).

Devuelve un dict: arrays de numpy de los polos reactivados en el orden del
recorrido (azimuth, plunge, dip_direction, dip en grados; margin_mpa en MPa,
positivo; grey_level de 0 a 255) y los recuentos: sampled, reactivated,
gauge (%), dmax (MPa, 0 si no se reactiva ninguno), diff_rock_pa (Pa, esfuerzo
diferencial de rotura de la roca intacta; compresión positiva), regime y step.
Lanza ValueError (o TypeError) ante un nombre, valor, régimen o paso no
válidos; FloatingPointFault (un FloatingPointError) cuando los parámetros
hacen fallar la aritmética.)doc");
  py::register_exception_translator([](std::exception_ptr p) {
    try {
      if (p) std::rethrow_exception(p);
    } catch (const faldoran::EPlaneFile& e) {
      PyErr_SetString(PyExc_ValueError, e.what());
    }
  });
  m.def("classify", &Classify, py::arg("planes"), py::arg("params") = py::none(), py::arg("regime") = "normal",
        py::arg("shmax_azimuth") = 0.0, py::arg("stress") = py::none(), py::arg("use_inversion") = py::none(),
        R"doc(Clasifica planos medidos bajo un estado de esfuerzos.

planes: la ruta de un archivo de planos (CSV, TSV o columnas; con cabecera
    o sin ella; notaciones dirección de buzamiento/buzamiento, regla de la mano
    derecha, cuadrantes o polo), o una lista de pares (dirección de
    buzamiento, buzamiento) en grados.
params, regime: como en sweep; el esfuerzo es el de rotura de la roca
    intacta, con SHmax hacia shmax_azimuth (grados desde el norte), y la
    resistencia de los planos es Friction2 y Cohesion2.
stress: o bien un dict de magnitudes medidas (MPa, totales, compresión
    positiva): sv, shmax, shmin, pp y shmax_azimuth (grados).
use_inversion: o bien el dict que devuelve invert() (o uno con sigma1 y
    sigma2 como {"trend", "plunge"} en grados y stress_ratio): el esfuerzo de
    rotura de los parámetros (MPa, totales, compresión positiva) toma sus
    ejes (norte-este-abajo) y su R; el régimen es el del eje más cercano a la
    vertical (sigma1 normal, sigma2 lateral, sigma3 inverso), donde actúa
    rho g z. Como faldoran-cli --use-inversion; no se combina con stress,
    regime ni shmax_azimuth. El resultado añade stress_from_inversion
    (regime, stress_ratio, sigma1..3 y sigma1_mpa..sigma3_mpa,
    shmax_azimuth, pore_pressure_mpa).

Devuelve un dict: las columnas extra del archivo (listas de textos), line y
arrays de numpy: dip_direction, dip, pole_trend, pole_plunge (grados),
sigma_n_mpa (efectivo), tau_mpa, slip_tendency, slip_tendency_norm,
dilation_tendency, critical_dpf_mpa, margin_mpa (NaN fuera del esfuerzo de
rotura), reactivated (bool); y rejected (líneas sin plano: (línea, motivo)) y
warnings.
Lanza OSError, con el mensaje de faldoran-cli, si el archivo no se puede leer
(no existe, es una carpeta, no es un archivo normal o pasa de 64 MiB), y
ValueError si sus columnas no dan ningún plano o si un par tiene un ángulo
fuera de rango (dirección de buzamiento de 0 a 360, buzamiento de 0 a 90),
como el lector de archivos. slip_tendency y slip_tendency_norm son NaN donde
sigma_n' <= 0 (la presión de poro mantiene abierto el plano), y lo avisa un
UserWarning; otro avisa de un esfuerzo medido dudoso (magnitudes <= 0, pp
negativa o mayor que el esfuerzo mínimo), que se calcula igual. NaN e
infinitos se rechazan.)doc");
  m.def("study", &Study, py::arg("vary"), py::arg("params") = py::none(), py::arg("regime") = "normal",
        py::arg("step") = 1.0, py::arg("threads") = 0,
        R"doc(Estudio de parámetros, como faldoran-cli --vary ... --study.

vary: lista de una o dos tuplas (nombre, desde, hasta, n): n valores de desde
    a hasta, ambos incluidos (números en unidades SI o textos con unidad).
params, regime, step: como en sweep. threads: hilos, de 0 (uno por núcleo)
    a 256; el resultado no depende de ellos.

Devuelve un dict de arrays de numpy, una fila por combinación (el primer
parámetro por fuera): los parámetros variados por su nombre (SI), sampled,
reactivated, gauge (%), dmax (MPa, 0 si no se reactiva ninguno).)doc");
  m.def("invert", &Invert, py::arg("faults"), py::arg("method") = "michael",
        py::arg("bootstrap") = faldoran::kDefaultBootstrapResamples, py::arg("seed") = faldoran::kDefaultBootstrapSeed,
        py::arg("threads") = 0, py::arg("max_misfit") = py::none(), py::arg("sense") = py::none(),
        R"doc(Inversión de esfuerzos con fallas estriadas, como faldoran-cli --faults --invert.

Ejes norte-este-abajo (azimut desde el norte en sentido horario, inmersión
hacia abajo), compresión positiva; el deslizamiento es el del bloque de techo.

faults: la ruta de un archivo de fallas (un plano por línea como en classify,
    y el deslizamiento: rake con signo de Aki-Richards, o rake por cuadrantes
    "30N", o striae_trend y striae_plunge, con la columna sense o el
    argumento sense), o una lista de ternas (dirección de buzamiento,
    buzamiento, rake) en grados, el rake con signo (-180 a 180: +90 inversa,
    -90 normal, 0 sinistral, 180 dextral).
method: "michael" o "angelier". bootstrap: remuestreos de la confianza del
    95 % (0: ninguno). seed: su semilla; el resultado no depende de threads
    (0, uno por núcleo, a 256). max_misfit: grados (más de 0, hasta 180); las
    fallas con más desajuste se dejan fuera y se invierte de nuevo.
sense: "N", "I" (o "R"), "D", "S" (o las palabras): para las líneas del
    archivo que no dan sentido.

Devuelve un dict: method, faults_read, faults_used, faults_rejected; sigma1,
sigma2, sigma3 ({"trend", "plunge"} en grados); stress_ratio R = (s2 - s3) /
(s1 - s3); misfit_mean_deg, misfit_max_deg; confidence (level, sigma1_deg,
sigma2_deg, sigma3_deg, stress_ratio_low, stress_ratio_high, resamples,
resamples_left_out, seed; None sin remuestreos); por falla, arrays de numpy
line, misfit_deg, slip_tendency (tau/sigma_n con el tensor reducido 1 + p,
R + p, p; p = 1) y used (bool); dropped (líneas descartadas); bootstrap
(arrays: sigma1, sigma2, sigma3 de n x 2, azimut e inmersión de cada
remuestreo, y stress_ratio; None sin remuestreos); columns (las columnas
extra del archivo), rejected ((línea, motivo)) y warnings.
Lanza OSError si el archivo no se puede leer y ValueError si no da ninguna
falla, si las fallas no determinan el tensor o ante un argumento no válido.)doc");
  m.def("monte_carlo", &MonteCarlo, py::arg("samples"), py::arg("spread"), py::arg("params") = py::none(),
        py::arg("regime") = "normal", py::arg("step") = 1.0, py::arg("seed") = faldoran::kDefaultMonteCarloSeed,
        py::arg("threads") = 0,
        R"doc(Incertidumbre por Monte Carlo, como faldoran-cli --monte-carlo.

samples: número de muestras. spread: dict {nombre: ("normal", desviación) o
    ("uniform", semiancho)}; los valores sorteados fuera de su intervalo
    válido se recortan a él (clamped dice cuántos, por parámetro).
seed: semilla; la misma semilla da el mismo resultado con cualquier threads
    (de 0, uno por núcleo, a 256).

Devuelve un dict: azimuth, plunge y probability (de reactivación), una por
orientación muestreada del octante en el orden del recorrido; gauge_mean,
gauge_p05, gauge_p50, gauge_p95 (%, cuantiles por interpolación lineal,
definición 7 de Hyndman y Fan); samples, seed, clamped.)doc");
}
