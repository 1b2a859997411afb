// The Python module `faldoran`: the re-activation sweep of faldoran-cli and
// the classification of measured planes, returned as numpy arrays and counts
// instead of CSV and JSON.

#include <Eigen/Geometry>
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>
#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <array>
#include <cfenv>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "OrientationStatistics.h"
#include <vector>

#include "FaultFile.h"
#include "Interruptible.h"
#include "PlaneStress.h"
#include "TextEncoding.h"
#include "FloatFaults.h"
#include "ParallelRuns.h"
#include "MonteCarlo.h"
#include "ParamFields.h"
#include "ParameterStudy.h"
#include "PlaneTable.h"
#include "PoleTable.h"
#include "StressInversion.h"

namespace py = pybind11;

namespace {

using faldoran::python::RunInterruptibly;

// A numpy array that owns a copy of the column.
template <typename T>
py::array_t<T> Column(const std::vector<T>& values) {
  py::array_t<T> array(static_cast<py::ssize_t>(values.size()));
  std::copy(values.begin(), values.end(), array.mutable_data());
  return array;
}

// Python's values as the analysis' arguments. Each is checked here and
// refused with a TypeError or ValueError that names the argument, rather
// than pybind11's "Unable to cast Python instance". No function-local
// static holds a Python object: its first initialisation, under the GIL,
// would be the deadlock the module's init avoids.

// A text of the reader or the analysis as a Python str: bytes that are not
// UTF-8 (a Latin-1 field of a planes file) come through as the surrogates
// of os.fsdecode, so nothing is lost and nothing fails to convert.
py::str Text(const std::string& text) {
  PyObject* decoded = PyUnicode_DecodeUTF8(text.data(), static_cast<py::ssize_t>(text.size()), "surrogateescape");
  if (!decoded) throw py::error_already_set();
  return py::reinterpret_steal<py::str>(decoded);
}

py::list TextList(const std::vector<std::string>& texts) {
  py::list list;
  for (const std::string& t : texts) list.append(Text(t));
  return list;
}

[[noreturn]] void Raise(PyObject* type, const py::object& message) {
  PyErr_SetObject(type, message.ptr());
  throw py::error_already_set();
}

std::string TypeName(const py::handle& value) {
  return py::str(py::type::handle_of(value).attr("__name__")).cast<std::string>();
}

// numpy's kind of a numpy value ('b' bool, 'c' complex, ...), 0 for another.
char NumpyKind(const py::handle& value) {
  if (!py::hasattr(value, "dtype")) return 0;
  const py::object kind = py::getattr(py::getattr(value, "dtype"), "kind", py::none());
  if (!py::isinstance<py::str>(kind)) return 0;
  const std::string k = kind.cast<std::string>();
  return k.size() == 1 ? k[0] : 0;
}

bool IsBool(const py::handle& value) { return py::isinstance<py::bool_>(value) || NumpyKind(value) == 'b'; }

// complex, numpy's complex scalars and arrays: their float() would drop the
// imaginary part.
bool IsComplex(const py::handle& value) { return PyComplex_Check(value.ptr()) || NumpyKind(value) == 'c'; }

bool IsText(const py::handle& value) { return py::isinstance<py::str>(value) || py::isinstance<py::bytes>(value); }

// A real number (int, float, numpy's integers and floats) as a double; NaN
// and infinities pass, for the checks of what they mean.
double RealArg(const std::string& what, const py::handle& value) {
  if (IsBool(value)) throw py::type_error(what + " debe ser un número, no True/False");
  if (IsComplex(value))
    throw py::type_error(what + " debe ser un número real, no el complejo " + py::repr(value).cast<std::string>());
  if (IsText(value)) throw py::type_error(what + " debe ser un número, no un texto (" + py::repr(value).cast<std::string>() + ")");
  try {
    if (py::hasattr(value, "__index__")) {
      const double d = PyLong_AsDouble(py::int_(py::reinterpret_borrow<py::object>(value)).ptr());
      if (PyErr_Occurred()) throw py::error_already_set();
      return d;
    }
    return py::float_(py::reinterpret_borrow<py::object>(value)).cast<double>();
  } catch (py::error_already_set& e) {
    if (e.matches(PyExc_OverflowError)) throw py::value_error(what + " no cabe en un número doble");
    throw py::type_error(what + " debe ser un número, no " + TypeName(value));
  }
}

// A whole number from `low` to `high`; `range` says which, for the message.
long long IntegerArg(const std::string& what, const py::handle& value, long long low, long long high,
                     const std::string& range) {
  if (IsBool(value) || !py::hasattr(value, "__index__") || IsComplex(value))
    throw py::type_error(what + " debe ser un entero, no " + TypeName(value) + " (" +
                         py::repr(value).cast<std::string>() + ")");
  const py::int_ n(py::reinterpret_borrow<py::object>(value));
  int overflow = 0;
  const long long v = PyLong_AsLongLongAndOverflow(n.ptr(), &overflow);
  if (PyErr_Occurred()) throw py::error_already_set();
  if (overflow != 0) throw py::value_error(what + " debe ser un entero " + range + ", no uno de tantas cifras");
  if (v < low || v > high) throw py::value_error(what + " debe ser un entero " + range + ", no " + std::to_string(v));
  return v;
}

// A seed: any unsigned 64-bit integer, as --seed.
std::uint64_t SeedArg(const py::handle& value) {
  const std::string range = "entre 0 y " + std::to_string(std::numeric_limits<std::uint64_t>::max());
  if (IsBool(value) || !py::hasattr(value, "__index__") || IsComplex(value))
    throw py::type_error("seed debe ser un entero, no " + TypeName(value) + " (" + py::repr(value).cast<std::string>() + ")");
  const py::int_ n(py::reinterpret_borrow<py::object>(value));
  const unsigned long long v = PyLong_AsUnsignedLongLong(n.ptr());
  if (PyErr_Occurred()) {
    PyErr_Clear();  // negative or beyond 64 bits
    int overflow = 0;
    const long long s = PyLong_AsLongLongAndOverflow(n.ptr(), &overflow);
    throw py::value_error("seed debe ser un entero " + range + ", no " +
                          (overflow == 0 ? std::to_string(s) : std::string("uno de tantas cifras")));
  }
  return v;
}

// A str as UTF-8; one with lone surrogates has none.
std::string Utf8(const std::string& what, const py::handle& value) {
  py::ssize_t size = 0;
  const char* text = PyUnicode_AsUTF8AndSize(value.ptr(), &size);
  if (!text) {
    PyErr_Clear();
    throw py::value_error(what + " no es un texto válido: " + py::repr(value).cast<std::string>());
  }
  return std::string(text, static_cast<std::size_t>(size));
}

std::string TextArg(const std::string& what, const py::handle& value) {
  if (!py::isinstance<py::str>(value))
    throw py::type_error(what + " debe ser un texto, no " + TypeName(value) + " (" + py::repr(value).cast<std::string>() + ")");
  return Utf8(what, value);
}

py::dict DictArg(const std::string& what, const py::handle& value, const std::string& form) {
  if (!py::isinstance<py::dict>(value)) throw py::type_error(what + " debe ser un dict " + form + ", no " + TypeName(value));
  return py::reinterpret_borrow<py::dict>(value);
}

// The sampling step of every sweep, as --step: 0.01 to 10 degrees; made
// here, where the number enters, and passed inward as it is.
faldoran::SamplingStep StepArg(const py::handle& value) {
  const double step = RealArg("step", value);
  if (!(step >= 0.01 && step <= 10)) throw py::value_error("el paso debe estar entre 0.01 y 10 grados");
  return faldoran::SamplingStep(step);
}

// An azimuth of SHmax in degrees, as --shmax-azimuth takes it.
double AzimuthArg(const std::string& what, const py::handle& value) {
  const double a = RealArg(what, value);
  if (!(std::isfinite(a) && std::fabs(a) <= 1e6))
    throw py::value_error("valor numérico no válido para " + what + ": " + py::repr(value).cast<std::string>() +
                          " (grados, de -1e6 a 1e6)");
  return a;
}

// A file's path: str (its undecodable bytes as surrogates), bytes or
// os.PathLike, as the bytes os.fsencode gives, which is what the CLI opens;
// `shown` the name for messages. None when `value` is no path.
struct FilePath {
  std::string bytes;
  py::str shown;
};

std::optional<FilePath> PathArg(const py::handle& value) {
  if (!py::isinstance<py::str>(value) && !py::isinstance<py::bytes>(value) && !py::hasattr(value, "__fspath__"))
    return std::nullopt;
  const py::module_ os = py::module_::import("os");
  FilePath path;
  path.bytes = os.attr("fsencode")(value).cast<std::string>();
  path.shown = os.attr("fsdecode")(py::bytes(path.bytes));
  if (path.bytes.find('\0') != std::string::npos)
    Raise(PyExc_ValueError, py::str("la ruta {!r} contiene un carácter nulo").format(path.shown));
  return path;
}

// An error of reading the file at `path`: the CLI's message after the name.
[[noreturn]] void RaiseFileError(PyObject* type, const FilePath& path, const std::string& what) {
  Raise(type, py::str(path.shown.attr("__add__")(Text(": " + what))));
}

[[noreturn]] void RaiseOSError(const FilePath& path, int error, const std::string& what) {
  Raise(PyExc_OSError, py::make_tuple(error, path.shown.attr("__add__")(Text(": " + what))));
}

// A parameter's value as the text `--set Name=text` would carry: strings as
// given (units allowed, "30 MPa"), integers in full, and any other number as
// the shortest decimal that reads back as the same float (Python's repr), so
// that 0.6 means the decimal 0.6, as on the command line.
std::string ValueText(const std::string& name, const py::handle& value) {
  if (py::isinstance<py::str>(value)) return Utf8("el valor de " + name, value);
  if (IsBool(value)) throw py::type_error("el valor de " + name + " debe ser un número o un texto, no True/False");
  if (IsComplex(value))
    throw py::type_error("el valor de " + name + " debe ser un número real o un texto, no el complejo " +
                         py::repr(value).cast<std::string>());
  if (py::hasattr(value, "__index__")) {
    try {
      return py::str(py::int_(py::reinterpret_borrow<py::object>(value))).cast<std::string>();
    } catch (py::error_already_set& e) {  // more digits than Python writes
      if (!e.matches(PyExc_ValueError)) throw;
      throw py::value_error("el valor de " + name + " es un entero de demasiadas cifras");
    }
  }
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
      const std::string name = Utf8("el nombre de un parámetro", key);
      settings.emplace_back(name, ValueText(name, value));
    }
  }
  return settings;
}

py::dict Sweep(const py::object& params, const std::string& regime, const py::object& stepArg) {
  const auto settings = Settings(params);
  const faldoran::SamplingStep step = StepArg(stepArg);
  faldoran::python::PoleTable table;
  {
    const faldoran::AnalysisParameters state = faldoran::python::StateFor(regime, settings);
    py::gil_scoped_release release;
    table = faldoran::python::SweepPoles(state, step);
  }
  py::dict result;
  result["regime"] = regime;
  result["step"] = step.Degrees();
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

// The message of a planes file (or table) that holds lines only: lines are
// never classified as planes.
std::string OnlyLinesMessage(std::size_t lines) {
  return "solo hay líneas (" + std::to_string(lines) +
         ", lineaciones o estrías) y ningún plano: solo se clasifican planos; faldoran.lines() da su estadística";
}

// The planes: a file's path (str, bytes or os.PathLike), or (dip
// direction, dip) pairs in degrees. A file is read and checked as
// faldoran-cli reads it (ReadPlaneFileBytes), and its errors carry the
// CLI's message: OSError (with the errno, so a missing file is
// FileNotFoundError) when it cannot be read, ValueError when its layout or
// its lines give no plane. The pairs take the reader's angle rule.
faldoran::PlaneSet PlanesOf(const py::object& planes, const faldoran::PlaneReadOptions& options = {}) {
  if (const std::optional<FilePath> path = PathArg(planes)) {
    faldoran::PlaneSet set;
    try {
      set = faldoran::ReadPlaneFile(path->bytes, options);
    } catch (const faldoran::EPlaneFileAccess& e) {
      RaiseOSError(*path, e.error(), e.what());
    } catch (const faldoran::EPlaneFile& e) {
      RaiseFileError(PyExc_ValueError, *path, e.what());
    }
    // A table of no plane would pass for a result, as it would for the CLI;
    // lines are never classified as planes.
    if (set.planes.empty()) {
      if (!set.lines.empty()) RaiseFileError(PyExc_ValueError, *path, OnlyLinesMessage(set.lines.size()));
      if (set.rejected.empty())
        RaiseFileError(PyExc_ValueError, *path, "ningún plano aceptado (el archivo no tiene líneas de datos)");
      const faldoran::RejectedLine& first = set.rejected.front();
      RaiseFileError(PyExc_ValueError, *path,
                     "ningún plano aceptado (línea " + std::to_string(first.line) + ": " + first.reason + ")");
    }
    return set;
  }
  faldoran::PlaneSet set;
  int line = 0;
  for (const py::handle& pair : planes) {
    ++line;
    const std::string which = "el plano " + std::to_string(line);
    if (!py::isinstance<py::sequence>(pair) || IsText(pair) || py::len(pair) != 2)
      throw py::value_error(which + " no es un par (dirección de buzamiento, buzamiento)");
    const auto values = py::reinterpret_borrow<py::sequence>(pair);
    const double dipDirection = RealArg(which + ": la dirección de buzamiento", values[0]);
    const double dip = RealArg(which + ": el buzamiento", values[1]);
    try {
      set.planes.push_back({line, faldoran::MeasuredDipDirectionPlane(dipDirection, dip), {}});
    } catch (const faldoran::EPlaneNotation& e) {
      throw py::value_error("el plano " + std::to_string(line) + ": " + e.what());
    }
  }
  return set;
}

// Numeric columns as one contiguous float64 array each: numpy's own
// arrays of that type pass as they are, others are converted once, whole.
using Doubles = py::array_t<double, py::array::c_style | py::array::forcecast>;

Doubles DoublesArg(const std::string& what, const py::handle& value) {
  Doubles a = Doubles::ensure(value);
  if (!a) {
    PyErr_Clear();
    throw py::type_error(what + " debe ser una columna de números, no " + TypeName(value));
  }
  if (a.ndim() != 1) throw py::value_error(what + " debe ser una columna (un array de una dimensión)");
  return a;
}

// An azimuth of a column: taken modulo 360 when `wrap`, refused outside 0
// to 360 otherwise, as the reader does.
double ColumnAzimuth(double a, bool wrap, const char* what) {
  if (wrap && std::isfinite(a)) {
    a = std::fmod(a, 360.0);
    if (a < 0) a += 360;
  }
  if (!(a >= 0 && a <= 360)) throw faldoran::EPlaneNotation(std::string(what) + " fuera de rango (0 a 360)");
  return a;
}

// The planes of two numeric columns in a notation ("dd": dip direction and
// dip; "rhr": right-hand-rule strike and dip; "pole": the pole's trend and
// plunge), degrees. A row the reader would refuse (an angle out of range,
// NaN) is a rejected line numbered from 1 in row order, with the reader's
// reason; the others are planes. Runs without the GIL.
faldoran::PlaneSet PlanesOfColumns(const std::string& notation, const py::handle& first, const py::handle& second,
                                   bool wrap) {
  const Doubles a = DoublesArg("la primera columna de las orientaciones", first);
  const Doubles b = DoublesArg("la segunda columna de las orientaciones", second);
  if (a.shape(0) != b.shape(0)) throw py::value_error("las columnas de las orientaciones no tienen la misma longitud");
  const auto n = static_cast<std::size_t>(a.shape(0));
  const double* x = a.data();
  const double* y = b.data();
  faldoran::PlaneSet set;
  const auto kind = notation == "dd" ? 0 : notation == "rhr" ? 1 : notation == "pole" ? 2 : -1;
  if (kind < 0) throw py::value_error("notación desconocida: \"" + notation + "\" (dd, rhr o pole)");
  set.notation = kind == 0 ? faldoran::PlaneNotation::DipDirection
                 : kind == 1 ? faldoran::PlaneNotation::RightHandRule
                             : faldoran::PlaneNotation::Pole;
  py::gil_scoped_release release;
  // Each row read on its own in blocks on oneTBB's pool (its plane, or its
  // reason when refused, in its own slot), then the rejected rows taken out
  // in row order.
  std::vector<faldoran::MeasuredPlane> planes(n);
  std::vector<std::string> refused(n);
  std::atomic<bool> anyRefused{false};
  const auto read = [&](std::size_t i) {
    const int line = static_cast<int>(i + 1);
    try {
      faldoran::PlaneAttitude plane{0, 0};
      if (kind == 0) {
        plane = faldoran::MeasuredDipDirectionPlane(ColumnAzimuth(x[i], wrap, "dirección de buzamiento"), y[i]);
      } else if (kind == 1) {
        const double strike = ColumnAzimuth(x[i], wrap, "rumbo");
        plane = faldoran::MeasuredDipDirectionPlane(std::fmod(strike + 90.0, 360.0), y[i]);
      } else {
        const double trend = ColumnAzimuth(x[i], wrap, "dirección del polo");
        if (!(y[i] >= 0 && y[i] <= 90)) throw faldoran::EPlaneNotation("inmersión del polo fuera de rango (0 a 90)");
        const faldoran::PlaneAttitude p = faldoran::PlaneFromPole(trend, y[i]);
        plane = faldoran::MeasuredDipDirectionPlane(p.dipDirection, p.dip);
      }
      planes[i].line = line;
      planes[i].plane = plane;
    } catch (const faldoran::EPlaneNotation& e) {
      refused[i] = e.what();
      anyRefused = true;
    }
  };
  std::fenv_t env;
  std::fegetenv(&env);
  tbb::parallel_for(tbb::blocked_range<std::size_t>(0, n, 4096), [&](const tbb::blocked_range<std::size_t>& r) {
    std::fenv_t own;
    std::fegetenv(&own);
    std::fesetenv(&env);
    for (std::size_t i = r.begin(); i < r.end(); ++i) read(i);
    std::fesetenv(&own);
  });
  if (!anyRefused) {
    set.planes = std::move(planes);
    return set;
  }
  set.planes.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    if (refused[i].empty()) {
      set.planes.push_back(std::move(planes[i]));
    } else {
      set.rejected.push_back({static_cast<int>(i + 1), std::move(refused[i])});
      ++set.rejectedCount;
    }
  }
  return set;
}

// A faldoran.DataWarning (a UserWarning) for the caller's line, in the
// package's language (an exception when warnings are errors).
void Warn(const std::string& text) { py::module_::import("faldoran._messages").attr("warn")(Text(text)); }

py::dict AxisDict(const faldoran::LineAttitude& line) {
  py::dict axis;
  axis["trend"] = line.trend;
  axis["plunge"] = line.plunge;
  return axis;
}

// The fit a dict of invert() gives (or any dict with sigma1 and sigma2 as
// {"trend", "plunge"} in degrees and stress_ratio): sigma3 completes the
// axes; sigma2 is made exactly perpendicular to sigma1 when within half a
// degree of it. The axes are lower-hemisphere lines, as invert() gives
// them: trend 0 to 360, plunge 0 to 90 degrees.
faldoran::StressFit FitOfDict(const py::handle& value) {
  const py::dict d = DictArg("use_inversion", value, "(el de invert())");
  for (const char* key : {"sigma1", "sigma2", "stress_ratio"})
    if (!d.contains(key)) throw py::value_error(std::string("falta \"") + key + "\" en use_inversion");
  const auto axis = [&](const char* key) {
    const std::string name = std::string("use_inversion[\"") + key + "\"]";
    const py::dict a = DictArg(name, d[key], "{\"trend\": grados, \"plunge\": grados}");
    if (!a.contains("trend") || !a.contains("plunge"))
      throw py::value_error(std::string("use_inversion: ") + key + " necesita trend y plunge");
    const double trend = RealArg(name + "[\"trend\"]", a["trend"]);
    const double plunge = RealArg(name + "[\"plunge\"]", a["plunge"]);
    if (!(trend >= 0 && trend <= 360))
      throw py::value_error("use_inversion: el azimut (trend) de " + std::string(key) +
                            " debe estar entre 0 y 360 grados, no " + py::repr(a["trend"]).cast<std::string>());
    if (!(plunge >= 0 && plunge <= 90))
      throw py::value_error("use_inversion: la inmersión (plunge) de " + std::string(key) +
                            " debe estar entre 0 y 90 grados, no " + py::repr(a["plunge"]).cast<std::string>());
    return faldoran::LineVector({trend, plunge});
  };
  faldoran::StressFit fit;
  fit.axes[0] = axis("sigma1");
  Eigen::Vector3d s2 = axis("sigma2");
  const double cosine = fit.axes[0].dot(s2);
  if (!(std::fabs(cosine) <= std::sin(0.5 * M_PI / 180)))
    throw py::value_error("use_inversion: los ejes de sigma1 y sigma2 no son perpendiculares (tolerancia 0.5 grados)");
  fit.axes[1] = (s2 - cosine * fit.axes[0]).normalized();
  fit.axes[2] = fit.axes[0].cross(fit.axes[1]);
  fit.ratio = RealArg("use_inversion[\"stress_ratio\"]", d["stress_ratio"]);
  return fit;
}

// The reading options of a planes file, as --columns, --notation and
// --wrap-azimuths give them; refused for planes that are no file.
// The encodings a file may be read in, by the names Python's codecs give
// them (the package passes codecs.lookup(name).name) or the CLI's words.
std::optional<faldoran::TextEncoding> EncodingOfName(const std::string& name) {
  return faldoran::TextEncodingOfWord(name);
}

faldoran::PlaneReadOptions ReadOptionsOf(const py::object& planes, const py::object& columns,
                                         const std::optional<std::string>& notation, bool wrapAzimuths,
                                         const py::object& skip = py::none(),
                                         const std::optional<std::string>& encoding = std::nullopt) {
  faldoran::PlaneReadOptions options;
  const bool file = PathArg(planes).has_value();
  if (!file && (!columns.is_none() || notation || wrapAzimuths || !skip.is_none() || encoding))
    throw py::value_error("columns, notation, wrap_azimuths, skip y encoding se usan con un archivo");
  if (!skip.is_none())
    options.skipLines = static_cast<std::size_t>(IntegerArg("skip", skip, 0, 1000000, "entre 0 y 1000000"));
  if (encoding) {
    const auto e = EncodingOfName(*encoding);
    if (!e)
      throw py::value_error("codificación no admitida: \"" + *encoding +
                            "\" (utf-8, utf-8-sig, utf-16-le, utf-16-be, cp1252 o latin-1)");
    options.encoding = *e;
  }
  if (!columns.is_none()) {
    if (py::isinstance<py::str>(columns)) {
      const std::string text = columns.cast<std::string>();
      std::size_t start = 0;
      while (start <= text.size()) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        options.columns.push_back(text.substr(start, end - start));
        start = end + 1;
      }
    } else {
      for (const py::handle& name : columns) {
        if (!py::isinstance<py::str>(name)) throw py::type_error("columns: cada nombre debe ser un texto");
        options.columns.push_back(name.cast<std::string>());
      }
    }
    for (const std::string& name : options.columns)
      if (name.empty()) throw py::value_error("columns tiene un nombre vacío");
  }
  if (notation) {
    options.notation = faldoran::NotationOfWord(*notation);
    if (!options.notation) throw py::value_error("notación desconocida: \"" + *notation + "\" (dd, rhr, quadrant o pole)");
  }
  options.wrapAzimuths = wrapAzimuths;
  return options;
}

// The orientation statistics of axes (poles or lines, a vector and its
// antipode one orientation), by the names faldoran-cli --json gives them.
py::dict StatisticsDict(const std::vector<faldoran::UnitVector>& axes) {
  const faldoran::OrientationStatistics o = faldoran::OrientationStatisticsOfVectors(axes);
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
  return st;
}

// The lines of a set (PlaneSet::lines): their extra columns (lists of
// texts), line numbers, trends and plunges (degrees, plunge downwards) and
// their statistics as axes.
py::dict LinesDict(const faldoran::PlaneSet& set) {
  py::dict result;
  const std::size_t n = set.lines.size();
  for (std::size_t c = 0; c < set.extraNames.size(); ++c) {
    py::list column;
    for (const faldoran::MeasuredLine& l : set.lines) column.append(Text(c < l.extra.size() ? l.extra[c] : ""));
    result[Text(set.extraNames[c])] = column;
  }
  py::array_t<int> line(static_cast<py::ssize_t>(n));
  py::array_t<double> trend(static_cast<py::ssize_t>(n)), plunge(static_cast<py::ssize_t>(n));
  std::vector<faldoran::UnitVector> axes;
  axes.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const faldoran::MeasuredLine& l = set.lines[i];
    line.mutable_data()[i] = l.line;
    trend.mutable_data()[i] = l.attitude.trend;
    plunge.mutable_data()[i] = l.attitude.plunge;
    axes.push_back(faldoran::LineVector(l.attitude.trend, l.attitude.plunge));
  }
  result["line"] = line;
  result["trend"] = trend;
  result["plunge"] = plunge;
  if (n > 0) result["statistics"] = StatisticsDict(axes);
  return result;
}

// Lines of two numeric columns (trend 0 to 360, 360 as 0, modulo 360 when
// `wrap`; plunge 0 to 90 downwards): a row the reader would refuse is a
// rejected line numbered from 1 in row order, with the reader's reason.
faldoran::PlaneSet LinesOfColumns(const py::handle& first, const py::handle& second, bool wrap) {
  const Doubles a = DoublesArg("la columna de la dirección de la línea", first);
  const Doubles b = DoublesArg("la columna de la inmersión de la línea", second);
  if (a.shape(0) != b.shape(0)) throw py::value_error("las columnas de las líneas no tienen la misma longitud");
  const auto n = static_cast<std::size_t>(a.shape(0));
  const double* x = a.data();
  const double* y = b.data();
  faldoran::PlaneSet set;
  set.kind = faldoran::DataKind::Lines;
  py::gil_scoped_release release;
  set.lines.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const int line = static_cast<int>(i + 1);
    try {
      double trend = ColumnAzimuth(x[i], wrap, "dirección de la línea");
      if (trend == 360) trend = 0;
      if (!(y[i] >= 0 && y[i] <= 90)) throw faldoran::EPlaneNotation("inmersión de la línea fuera de rango (0 a 90)");
      set.lines.push_back({line, {trend + 0.0, y[i] + 0.0}, {}});
    } catch (const faldoran::EPlaneNotation& e) {
      set.rejected.push_back({line, e.what()});
      ++set.rejectedCount;
    }
  }
  return set;
}

// Lines of a file or of two columns, with their statistics.
py::dict Lines(const py::object& data, const py::object& columns, const std::optional<std::string>& notation,
               bool wrapAzimuths, const py::object& skip, const std::optional<std::string>& encoding,
               const py::object& arrays) {
  if (!arrays.is_none() && !data.is_none()) throw py::value_error("lines o arrays, no ambos");
  faldoran::PlaneSet set;
  if (arrays.is_none()) {
    const std::optional<FilePath> path = PathArg(data);
    if (!path) throw py::type_error("lines: una ruta de archivo o un DataFrame, no " + TypeName(data));
    faldoran::PlaneReadOptions options = ReadOptionsOf(data, columns, notation, wrapAzimuths, skip, encoding);
    const auto read = [&] {
      try {
        set = faldoran::ReadPlaneFile(path->bytes, options);
      } catch (const faldoran::EPlaneFileAccess& e) {
        RaiseOSError(*path, e.error(), e.what());
      } catch (const faldoran::EPlaneFile& e) {
        RaiseFileError(PyExc_ValueError, *path, e.what());
      }
    };
    read();
    // A file of two columns without a header, or of a trend and a plunge
    // (a pole's names when alone), holds lines when lines are asked for;
    // a file of planes does not.
    if (set.lines.empty() && !set.planes.empty()) {
      if (set.header && set.notation != faldoran::PlaneNotation::Pole)
        RaiseFileError(PyExc_ValueError, *path,
                       "el archivo solo tiene planos (" + std::to_string(set.planes.size()) +
                           ") y ninguna línea: faldoran.classify() los clasifica");
      options.kind = faldoran::DataKind::Lines;
      read();
    }
    for (const std::string& warning : set.warnings) Warn(warning);
    if (set.lines.empty()) {
      if (set.rejected.empty())
        RaiseFileError(PyExc_ValueError, *path, "ninguna línea aceptada (el archivo no tiene líneas de datos)");
      const faldoran::RejectedLine& r = set.rejected.front();
      RaiseFileError(PyExc_ValueError, *path,
                     "ninguna línea aceptada (línea " + std::to_string(r.line) + ": " + r.reason + ")");
    }
  } else {
    const py::tuple t = py::reinterpret_borrow<py::tuple>(arrays);
    set = LinesOfColumns(t[0], t[1], wrapAzimuths);
    if (set.lines.empty())
      throw py::value_error(set.rejected.empty()
                                ? std::string("ninguna línea aceptada (no hay filas)")
                                : "ninguna línea aceptada (fila " + std::to_string(set.rejected.front().line) + ": " +
                                      set.rejected.front().reason + ")");
  }
  py::dict result = LinesDict(set);
  result["planes_left_aside"] = set.planes.size();
  py::list rejected;
  for (const faldoran::RejectedLine& r : set.rejected) rejected.append(py::make_tuple(r.line, Text(r.reason)));
  result["rejected"] = rejected;
  result["warnings"] = TextList(set.warnings);
  return result;
}

py::dict Classify(const py::object& planes, const py::object& params, const std::string& regime,
                  const py::object& shmaxAzimuthArg, const py::object& stress, const py::object& useInversion,
                  const py::object& columns, const std::optional<std::string>& notation, bool wrapAzimuths,
                  const py::object& skip, const std::optional<std::string>& encoding, const py::object& arrays) {
  if (!arrays.is_none() && !planes.is_none()) throw py::value_error("planes o arrays, no ambos");
  const faldoran::PlaneReadOptions readOptions =
      arrays.is_none() ? ReadOptionsOf(planes, columns, notation, wrapAzimuths, skip, encoding)
                       : faldoran::PlaneReadOptions{};
  faldoran::AnalysisParameters state = faldoran::python::StateFor(regime, Settings(params));
  const double shmaxAzimuth = AzimuthArg("shmax_azimuth", shmaxAzimuthArg);
  state.ShmaxAzimuth = shmaxAzimuth;
  // The stress found by inversion: its regime, R and axes replace the
  // parameters' (which give only the magnitudes).
  std::optional<faldoran::StressState> turned;
  if (!useInversion.is_none()) {
    if (!stress.is_none()) throw py::value_error("use_inversion no se combina con stress: el esfuerzo lo da la inversión");
    if (regime != "normal" || shmaxAzimuth != 0)
      throw py::value_error("use_inversion no se combina con regime ni shmax_azimuth: los da la inversión");
    try {
      turned = faldoran::StressAtRockFailureAlong(state, FitOfDict(useInversion));
    } catch (const faldoran::EStressInput& e) {
      throw py::value_error(std::string("use_inversion: ") + e.what());
    }
    state = *turned->analysis;
  }
  std::optional<faldoran::python::StressMagnitudes> magnitudes;
  if (!stress.is_none()) {
    const py::dict s = DictArg("stress", stress, "{\"sv\", \"shmax\", \"shmin\", \"pp\": MPa, \"shmax_azimuth\": grados}");
    for (const char* key : {"sv", "shmax", "shmin", "pp", "shmax_azimuth"})
      if (!s.contains(key)) throw py::value_error(std::string("falta \"") + key + "\" en stress");
    const auto mpa = [&](const char* key) { return RealArg(std::string("stress[\"") + key + "\"]", s[key]); };
    magnitudes = faldoran::python::StressMagnitudes{mpa("sv"), mpa("shmax"), mpa("shmin"), mpa("pp"),
                                                    AzimuthArg("stress[\"shmax_azimuth\"]", s["shmax_azimuth"])};
  }
  faldoran::PlaneSet set;
  if (arrays.is_none()) {
    set = PlanesOf(planes, readOptions);
    if (!set.lines.empty())
      Warn("se dejan aparte " + std::to_string(set.lines.size()) +
           " líneas (lineaciones o estrías): solo se clasifican planos; véase result.lines");
  } else {
    const py::tuple t = py::reinterpret_borrow<py::tuple>(arrays);
    set = PlanesOfColumns(t[0].cast<std::string>(), t[1], t[2], wrapAzimuths);
    if (set.planes.empty())
      throw py::value_error(set.rejected.empty()
                                ? std::string("ningún plano aceptado (no hay filas)")
                                : "ningún plano aceptado (fila " + std::to_string(set.rejected.front().line) + ": " +
                                      set.rejected.front().reason + ")");
  }
  // What the reader assumed (the notation of a file that does not say it)
  // is said as the CLI says it on stderr, not only kept in the result.
  for (const std::string& warning : set.warnings) Warn(warning);
  const faldoran::StressState stressState = turned ? *turned : faldoran::python::StressFor(state, magnitudes);
  if (magnitudes)
    for (const std::string& text : faldoran::QuestionableStress(
             {{"Sv", magnitudes->sv}, {"SHmax", magnitudes->shmax}, {"Shmin", magnitudes->shmin}}, magnitudes->pp))
      Warn(text);
  // The columns are numpy's own buffers, filled in one pass over the planes
  // in blocks on oneTBB's pool without the GIL (each plane's slots its own,
  // so the values do not depend on the threads), with no copy of a column.
  const std::size_t n = set.planes.size();
  const auto ssize = static_cast<py::ssize_t>(n);
  py::array_t<int> line(ssize);
  constexpr std::size_t kNumeric = std::size(faldoran::kClassificationColumns) - 1;
  std::vector<py::array_t<double>> numeric;
  for (std::size_t c = 0; c < kNumeric; ++c) numeric.emplace_back(ssize);
  py::array_t<bool> flags(ssize);
  std::vector<faldoran::UnitVector> poles;
  std::atomic<long> open{0};
  {
    int* lineOut = line.mutable_data();
    std::array<double*, kNumeric> out{};
    for (std::size_t c = 0; c < kNumeric; ++c) out[c] = numeric[c].mutable_data();
    bool* flagOut = flags.mutable_data();
    py::gil_scoped_release release;
    std::fenv_t saved;
    std::fegetenv(&saved);
    faldoran::SetFloatingPointEnvironment();
    try {
      const faldoran::PlaneClassifier classifier(stressState, faldoran::PlaneStrengthOf(state));
      // A plane's own friction (a friction column) in place of Friction2.
      const std::vector<std::optional<double>> frictions = faldoran::PlaneFrictions(set);
      poles.resize(n);
      std::fenv_t env;
      std::fegetenv(&env);
      tbb::parallel_for(tbb::blocked_range<std::size_t>(0, n, 1024), [&](const tbb::blocked_range<std::size_t>& r) {
        std::fenv_t own;
        std::fegetenv(&own);
        std::fesetenv(&env);
        long opened = 0;
        for (std::size_t i = r.begin(); i < r.end(); ++i) {
          const faldoran::MeasuredPlane& p = set.planes[i];
          const faldoran::PlaneValues v = classifier.ClassifyPole(faldoran::PoleVector(p.plane), frictions[i]);
          const faldoran::LineAttitude pole = faldoran::PoleOf(p.plane);
          const faldoran::Vector3 u = faldoran::PoleVector(p.plane);
          poles[i] = {static_cast<double>(u[0]), static_cast<double>(u[1]), static_cast<double>(u[2])};
          lineOut[i] = p.line;
          // In the classification table's order; its last column is the flag.
          const double row[kNumeric] = {p.plane.dipDirection, p.plane.dip, pole.trend, pole.plunge, v.sigmaN, v.tau,
                                        v.slipTendency, v.slipTendencyNorm, v.dilationTendency, v.criticalDpf,
                                        v.margin ? *v.margin : std::numeric_limits<double>::quiet_NaN()};
          for (std::size_t c = 0; c < kNumeric; ++c) out[c][i] = row[c];
          flagOut[i] = v.reactivated;
          opened += v.sigmaN <= 0;
        }
        open += opened;
        std::fesetenv(&own);
      });
    } catch (...) {
      std::fesetenv(&saved);
      throw;
    }
    std::fesetenv(&saved);
  }
  if (open > 0) Warn(faldoran::EmptySlipTendencyNote(open, static_cast<long>(n)));
  py::dict result;
  for (std::size_t c = 0; c < set.extraNames.size(); ++c) {
    py::list column;
    for (const faldoran::MeasuredPlane& p : set.planes) column.append(Text(c < p.extra.size() ? p.extra[c] : ""));
    result[Text(set.extraNames[c])] = column;
  }
  result["line"] = line;
  for (std::size_t c = 0; c < kNumeric; ++c) result[faldoran::kClassificationColumns[c]] = numeric[c];
  result[faldoran::kClassificationColumns[kNumeric]] = flags;
  py::list rejected;
  for (const faldoran::RejectedLine& r : set.rejected) rejected.append(py::make_tuple(r.line, Text(r.reason)));
  result["rejected"] = rejected;
  result["warnings"] = TextList(set.warnings);
  // The poles' orientation statistics, with the names --json gives them
  // (NaN where a statistic is undefined; the JSON writes null there).
  if (n > 0) result["statistics"] = StatisticsDict(poles);
  // The file's lines (lineations, striae) are never classified as planes:
  // they come apart, with their own statistics.
  if (!set.lines.empty()) result["lines"] = LinesDict(set);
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
int CheckedThreads(const py::handle& threads) {
  return static_cast<int>(IntegerArg("threads", threads, 0, faldoran::kMaxRunThreads,
                                     "entre 0 (uno por núcleo) y " + std::to_string(faldoran::kMaxRunThreads)));
}

// The field named `name` and a value of it (number or text with unit) in SI units.
std::pair<const faldoran::ParamField*, faldoran::Real> FieldValue(const std::string& name, const py::handle& value) {
  const faldoran::ParamField* field = faldoran::FindParamField(name);
  if (!field) throw py::value_error("parámetro desconocido: \"" + name + "\"");
  const faldoran::ParsedParamValue parsed = faldoran::ParseParamValue(*field, ValueText(name, value));
  if (!parsed.value) throw py::value_error(parsed.error);
  return {field, *parsed.value};
}

py::dict Study(const py::object& vary, const py::object& params, const std::string& regime, const py::object& stepArg,
               const py::object& threadsArg, const py::object& progress) {
  const int threads = CheckedThreads(threadsArg);
  const faldoran::AnalysisParameters state = faldoran::python::StateFor(regime, Settings(params));
  const faldoran::SamplingStep step = StepArg(stepArg);
  if (!py::isinstance<py::sequence>(vary) || IsText(vary))
    throw py::type_error("vary debe ser una lista de tuplas (nombre, desde, hasta, n), no " + TypeName(vary));
  std::vector<faldoran::VariedParameter> varied;
  for (const py::handle& item : vary) {
    if (!py::isinstance<py::sequence>(item) || IsText(item) || py::len(item) != 4)
      throw py::value_error("vary espera tuplas (nombre, desde, hasta, n)");
    const auto t = py::reinterpret_borrow<py::sequence>(item);
    const std::string name = TextArg("el nombre de un parámetro de vary", t[0]);
    const auto [field, from] = FieldValue(name, t[1]);
    const faldoran::Real to = FieldValue(name, t[2]).second;
    const auto count = static_cast<int>(IntegerArg("el número de valores de " + name, t[3], 2, faldoran::kMaxStudyValues,
                                                   "entre 2 y " + std::to_string(faldoran::kMaxStudyValues)));
    varied.push_back({field->name, field->field, from, to, count});
  }
  std::vector<faldoran::StudyRow> rows;
  try {
    faldoran::RunControl control;
    control.threads = threads;
    RunInterruptibly(control, [&](const faldoran::RunControl& c) {
      rows = faldoran::RunParameterStudy(state, step, varied, nullptr, c);
    }, progress);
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

py::dict MonteCarlo(const py::object& samples, const py::object& spreadArg, const py::object& params,
                    const std::string& regime, const py::object& stepArg, const py::object& seed,
                    const py::object& threadsArg, const py::object& progress) {
  const int threads = CheckedThreads(threadsArg);
  faldoran::MonteCarloInput input;
  input.samples = static_cast<long>(IntegerArg("el número de muestras (samples)", samples, 1, faldoran::kMaxMonteCarloSamples,
                                               "entre 1 y " + std::to_string(faldoran::kMaxMonteCarloSamples)));
  input.seed = SeedArg(seed);
  const faldoran::SamplingStep step = StepArg(stepArg);
  input.step = step;
  const py::dict spread = DictArg("spread", spreadArg, "{nombre: (\"normal\" o \"uniform\", anchura)}");
  for (const auto& [key, value] : spread) {
    const std::string name = TextArg("un nombre de spread", key);
    if (!py::isinstance<py::sequence>(value) || IsText(value) || py::len(value) != 2)
      throw py::value_error("spread espera {nombre: (\"normal\" o \"uniform\", anchura)}");
    const auto t = py::reinterpret_borrow<py::sequence>(value);
    const std::string shape = TextArg("la distribución de " + name, t[0]);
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
    RunInterruptibly(control, [&](const faldoran::RunControl& c) { r = faldoran::RunMonteCarlo(state, input, nullptr, c); }, progress);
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
// Faults of numeric columns (the package's DataFrames and arrays): the
// plane's dip direction and dip, and the slip as ("rake", rakes) or
// ("striae", trends, plunges, senses), the senses as codes 0 normal,
// 1 reverse, 2 dextral, 3 sinistral, -1 none (then `sense`). Rows the
// reader would refuse are rejected lines numbered from 1.
faldoran::FaultSet FaultsOfColumns(const py::tuple& t, const std::optional<faldoran::SlipSense>& sense, bool wrap) {
  const std::string kind = t[0].cast<std::string>();
  const Doubles dd = DoublesArg("la columna de la dirección de buzamiento", t[1]);
  const Doubles dip = DoublesArg("la columna del buzamiento", t[2]);
  const Doubles third = DoublesArg(kind == "rake" ? "la columna del rake" : "la columna de la dirección de la estría", t[3]);
  const bool striae = kind == "striae";
  const Doubles fourth = striae ? DoublesArg("la columna de la inmersión de la estría", t[4]) : dd;
  const py::array_t<int, py::array::c_style | py::array::forcecast> codes =
      striae ? py::array_t<int, py::array::c_style | py::array::forcecast>::ensure(t[5])
             : py::array_t<int, py::array::c_style | py::array::forcecast>(0);
  const py::ssize_t n = dd.shape(0);
  if (dip.shape(0) != n || third.shape(0) != n || fourth.shape(0) != n || (striae && codes.shape(0) != n))
    throw py::value_error("las columnas de las fallas no tienen la misma longitud");
  faldoran::FaultSet set;
  py::gil_scoped_release release;
  for (py::ssize_t i = 0; i < n; ++i) {
    const int line = static_cast<int>(i + 1);
    try {
      const faldoran::PlaneAttitude plane =
          faldoran::MeasuredDipDirectionPlane(ColumnAzimuth(dd.data()[i], wrap, "dirección de buzamiento"), dip.data()[i]);
      if (!striae) {
        set.faults.push_back({line, faldoran::FaultFromRake(plane, third.data()[i]), {}});
        continue;
      }
      std::optional<faldoran::SlipSense> s = sense;
      const int code = codes.data()[i];
      if (code >= 0 && code <= 3) s = static_cast<faldoran::SlipSense>(code);
      if (!s) throw faldoran::EFaultSlip("falta el sentido del deslizamiento");
      const double trend = ColumnAzimuth(third.data()[i], wrap, "dirección de la estría");
      set.faults.push_back({line, faldoran::FaultFromStriation(plane, {trend, fourth.data()[i]}, *s), {}});
    } catch (const std::invalid_argument& e) {  // EPlaneNotation, EFaultSlip
      set.rejected.push_back({line, e.what()});
      ++set.rejectedCount;
    }
  }
  return set;
}

faldoran::FaultSet FaultsOf(const py::object& faults, const std::optional<faldoran::SlipSense>& sense,
                            faldoran::PlaneReadOptions planeOptions = {}) {
  if (const std::optional<FilePath> path = PathArg(faults)) {
    faldoran::FaultReadOptions options;
    options.planes = std::move(planeOptions);
    options.sense = sense;
    try {
      return faldoran::ReadFaultFile(path->bytes, options);
    } catch (const faldoran::EPlaneFileAccess& e) {
      RaiseOSError(*path, e.error(), e.what());
    } catch (const faldoran::EPlaneFile& e) {
      RaiseFileError(PyExc_ValueError, *path, e.what());
    }
  }
  if (sense) throw py::value_error("sense se usa con un archivo de fallas; las ternas llevan el rake con signo");
  faldoran::FaultSet set;
  int line = 0;
  for (const py::handle& triple : faults) {
    ++line;
    const std::string which = "la falla " + std::to_string(line);
    if (!py::isinstance<py::sequence>(triple) || IsText(triple) || py::len(triple) != 3)
      throw py::value_error(which + " no es una terna (dirección de buzamiento, buzamiento, rake)");
    const auto values = py::reinterpret_borrow<py::sequence>(triple);
    const double dipDirection = RealArg(which + ": la dirección de buzamiento", values[0]);
    const double dip = RealArg(which + ": el buzamiento", values[1]);
    const double rake = RealArg(which + ": el rake", values[2]);
    try {
      const faldoran::PlaneAttitude plane = faldoran::MeasuredDipDirectionPlane(dipDirection, dip);
      set.faults.push_back({line, faldoran::FaultFromRake(plane, rake), {}});
    } catch (const std::invalid_argument& e) {  // EPlaneNotation, EFaultSlip
      throw py::value_error("la falla " + std::to_string(line) + ": " + e.what());
    }
  }
  return set;
}

py::dict Invert(const py::object& faults, const std::string& method, const py::object& bootstrapArg,
                const py::object& seedArg, const py::object& threadsArg, const py::object& maxMisfitArg,
                const std::optional<std::string>& sense, const py::object& columns,
                const std::optional<std::string>& notation, bool wrapAzimuths, const py::object& skip,
                const std::optional<std::string>& encoding, const py::object& arrays, const py::object& progress) {
  const int threads = CheckedThreads(threadsArg);
  const auto inversionMethod = faldoran::InversionMethodOfWord(method);
  if (!inversionMethod) throw py::value_error("método desconocido: \"" + method + "\" (michael o angelier)");
  const long bootstrap = static_cast<long>(IntegerArg("bootstrap", bootstrapArg, 0, faldoran::kMaxBootstrapResamples,
                                                      "entre 0 (ninguno) y " +
                                                          std::to_string(faldoran::kMaxBootstrapResamples)));
  if (bootstrap > 0 && bootstrap < faldoran::kMinConfidenceResamples)
    throw py::value_error("bootstrap: la confianza del 95 % necesita al menos " +
                          std::to_string(faldoran::kMinConfidenceResamples) + " remuestreos (0: ninguno)");
  const std::uint64_t seed = SeedArg(seedArg);
  std::optional<double> maxMisfit;
  if (!maxMisfitArg.is_none()) maxMisfit = RealArg("max_misfit", maxMisfitArg);
  std::optional<faldoran::SlipSense> slipSense;
  if (sense) {
    slipSense = faldoran::SlipSenseOfWord(*sense);
    if (!slipSense) throw py::value_error("sentido desconocido: \"" + *sense + "\" (N, I, D o S)");
  }
  if (!arrays.is_none() && !faults.is_none()) throw py::value_error("faults o arrays, no ambos");
  const faldoran::FaultSet set =
      arrays.is_none() ? FaultsOf(faults, slipSense, ReadOptionsOf(faults, columns, notation, wrapAzimuths, skip, encoding))
                       : FaultsOfColumns(py::reinterpret_borrow<py::tuple>(arrays), slipSense, wrapAzimuths);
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
    {
      py::gil_scoped_release release;
      r = faldoran::InvertStress(slips, options);
    }
    if (bootstrap > 0) {
      faldoran::RunControl control;
      control.threads = threads;
      RunInterruptibly(control, [&](const faldoran::RunControl& c) {
        try {
          b = faldoran::BootstrapStress(slips, r, {bootstrap, seed}, c);
        } catch (const faldoran::EInversionData& e) {
          bootstrapFailure = e.what();  // every resample under-determined: no confidence
        }
      }, progress);
    }
  } catch (const faldoran::EInversionData& e) {
    throw py::value_error(e.what());
  }
  if (!bootstrapFailure.empty()) Warn(bootstrapFailure + ": sin intervalos de confianza");
  if (b && b->underDetermined > 0)
    Warn(std::to_string(b->underDetermined) + " de " + std::to_string(b->resamples) +
         " remuestreos no determinan el tensor y se dejan fuera de la confianza");
  // Too few usable resamples for the level: no confidence, as the CLI.
  if (b && !(b->level > 0)) {
    Warn("solo " + std::to_string(b->resamples - b->underDetermined) +
         " remuestreos determinan el tensor; la confianza del 95 % necesita al menos " +
         std::to_string(faldoran::kMinConfidenceResamples) + ": sin intervalos de confianza");
    b.reset();
  }
  if (faldoran::AxisOfEqualStresses(r.fit, 2))
    Warn("R = " + std::to_string(r.fit.ratio) +
         ": σ2 y σ3 son iguales; sus ejes son cualquier par de rectas perpendiculares a σ1 y entre sí");
  else if (faldoran::AxisOfEqualStresses(r.fit, 0))
    Warn("R = " + std::to_string(r.fit.ratio) +
         ": σ1 y σ2 son iguales; sus ejes son cualquier par de rectas perpendiculares a σ3 y entre sí");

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
  py::dict extraColumns;
  for (std::size_t c = 0; c < set.extraNames.size(); ++c) {
    py::list column;
    for (const faldoran::MeasuredFault& f : set.faults) column.append(Text(c < f.extra.size() ? f.extra[c] : ""));
    extraColumns[Text(set.extraNames[c])] = column;
  }
  result["columns"] = extraColumns;
  py::list rejected;
  for (const faldoran::RejectedLine& rl : set.rejected) rejected.append(py::make_tuple(rl.line, Text(rl.reason)));
  result["rejected"] = rejected;
  result["warnings"] = TextList(set.warnings);
  return result;
}

}  // namespace

namespace faldoran::python { void AddFaultSlipPotential(py::module_& m); }  // FaultSlipPotential.cpp

PYBIND11_MODULE(_faldoran, m) {
  m.doc() =
      "Faldoran: re-activation of planes of weakness under a stress state.\n"
      "Compression positive; margins and differential stresses (sigma1 - sigma3)\n"
      "are the same in total and effective stresses. Parameters in SI units\n"
      "(Pa, m, kg/m3); margins in MPa. The package faldoran wraps this module.";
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
  // Under a limit of processes the module's threads fit what the system
  // starts (oneTBB capped, ParallelRuns to its share): fewer, never an abort.
  faldoran::FitThreadsToSystem();
  static py::exception<faldoran::EFloatingPointFault> floatFault(m, "FloatingPointFault", PyExc_FloatingPointError);
  floatFault.attr("__doc__") =
      "A floating-point fault of the analysis (overflow, invalid operation) from absurd parameters; a "
      "FloatingPointError whose message names the parameter behind it.";
  py::register_exception_translator([](std::exception_ptr p) {
    try {
      if (p) std::rethrow_exception(p);
    } catch (const faldoran::EFloatingPointFault& e) {
      floatFault(e.what());
    }
  });
  faldoran::python::AddFaultSlipPotential(m);
  // For the package's DataFrames: what the reader takes a column name for,
  // and the slip sense of a word (codes as FaultsOfColumns takes them).
  m.def("_column_role", [](const std::string& name) {
    static const char* const kWords[] = {
        "dip_direction", "strike", "trend",  "dip",    "plunge",   "quadrant", "extra",     "ignored",
        "line_trend",    "line_plunge", "rake", "striae_trend", "striae_plunge", "sense", "set", "site",
        "weight",        "friction", "x",     "y",      "latitude", "longitude", "id"};
    const auto role = static_cast<std::size_t>(faldoran::ColumnMeaningOfName(name));
    return std::string(role < std::size(kWords) ? kWords[role] : "extra");
  }, "The role the file reader takes a column name for (dip_direction, line_trend, sense...; extra for none).");
  m.def("_sense_code", [](const std::string& word) {
    const auto sense = faldoran::SlipSenseOfField(word);
    return sense ? static_cast<int>(*sense) : -1;
  }, "The sense code of a sense field as the reader takes it (a letter, a word or apsg's +1/-1): 0 normal, "
     "1 reverse, 2 dextral, 3 sinistral, -1 none.");
  m.def("sweep", &Sweep, py::arg("params") = py::none(), py::arg("regime") = "normal", py::arg("step") = 1.0,
        R"doc(Sweep every orientation of planes of weakness, as faldoran-cli does.

params: dict {name: value} with the names of faldoran-cli --set (FrictionRock,
    Friction2, Density, PPF1, PPF2, Depth, Cohesion1, Cohesion2, ShapeFactorR);
    numbers in SI units (Pa, m, kg/m3), or texts with a unit ("30 MPa",
    "10 km"). A float stands for its shortest decimal (repr), as on the
    command line. Names left out keep their defaults. Each value within its
    valid range, the one of faldoran-cli --help: frictions, PPF1, PPF2 and
    ShapeFactorR 0 to 1; Density 0 to 30000 kg/m3; Depth 0 to 30000 m;
    Cohesion1 and Cohesion2 0 to 200 MPa.
regime: "normal", "lateral" or "inverso" (which principal stress is vertical).
step: the sampling step in degrees, 0.01 to 10 (1.0 coarse, 0.2 fine).

Returns a dict: numpy arrays of the re-activated poles in sweep order
(azimuth, plunge, dip_direction, dip in degrees; margin_mpa in MPa,
positive; grey_level 0 to 255) and the counts: sampled, reactivated,
gauge (%), dmax (MPa, 0 when nothing is re-activated), diff_rock_pa (Pa, the
differential stress at which intact rock fails; compression positive),
regime and step.
Raises ValueError (or TypeError, for what is no real number or text) for a
wrong name, value, regime or step, naming the argument; FloatingPointFault
(a FloatingPointError) should the arithmetic fail.)doc");
  py::register_exception_translator([](std::exception_ptr p) {
    try {
      if (p) std::rethrow_exception(p);
    } catch (const faldoran::EPlaneFile& e) {
      PyErr_SetString(PyExc_ValueError, e.what());
    }
  });
  m.def("classify", &Classify, py::arg("planes"), py::arg("params") = py::none(), py::arg("regime") = "normal",
        py::arg("shmax_azimuth") = 0.0, py::arg("stress") = py::none(), py::arg("use_inversion") = py::none(),
        py::kw_only(), py::arg("columns") = py::none(), py::arg("notation") = py::none(),
        py::arg("wrap_azimuths") = false, py::arg("skip") = py::none(), py::arg("encoding") = py::none(),
        py::arg("arrays") = py::none(),
        R"doc(Classify measured planes under a stress state.

planes: the path of a planes file (CSV, TSV or columns; with or without a
    header; dip direction/dip, right-hand rule, quadrant notation or pole),
    or a list of (dip direction, dip) pairs in degrees. The path is a str,
    bytes or os.PathLike, the name faldoran-cli opens (os.fsencode); a NUL
    character in it is a ValueError. Texts of the file that are not UTF-8
    come with the surrogates of os.fsdecode (surrogateescape). A file's
    lines (lineations, striae) are never classified: they come apart under
    "lines"; a file of lines only is a ValueError.
columns, notation, wrap_azimuths (with a file only): as faldoran-cli's
    --columns, --notation and --wrap-azimuths: the names of the columns of
    a file without a header, in order (a list or "dip,dip_direction"), the
    notation ("dd", "rhr", "quadrant", "pole") and azimuths outside 0 to
    360 taken modulo 360. What the reader assumes (the notation of a file
    that does not say it) comes as a UserWarning.
skip, encoding (with a file only): as --skip and --encoding: the lines
    skipped at the top and the encoding ("auto", "utf-8", "utf-16le",
    "utf-16be", "windows-1252", "latin-1").
params, regime: as in sweep; the stress is the one at which intact rock
    fails, SHmax towards shmax_azimuth (degrees from north), and the planes'
    strength is Friction2 and Cohesion2.
stress: or a dict of measured magnitudes (MPa, total, compression
    positive): sv, shmax, shmin, pp and shmax_azimuth (degrees).
use_inversion: or the dict invert() gives (or one with sigma1 and sigma2 as
    {"trend", "plunge"} in degrees and stress_ratio): the parameters'
    rock-failure stress (MPa, total, compression positive) takes its axes
    (north-east-down; trend 0 to 360, plunge 0 to 90) and its R; the regime
    is that of the axis nearest the vertical (sigma1 normal, sigma2 lateral,
    sigma3 inverso), where rho g z acts. As faldoran-cli --use-inversion; not
    with stress, regime or shmax_azimuth. The result adds
    stress_from_inversion (regime, stress_ratio, sigma1..3 and
    sigma1_mpa..sigma3_mpa, shmax_azimuth, pore_pressure_mpa).

Returns a dict: the file's extra columns (lists of texts), line and numpy
arrays: dip_direction, dip, pole_trend, pole_plunge (degrees), sigma_n_mpa
(effective), tau_mpa, slip_tendency, slip_tendency_norm, dilation_tendency,
critical_dpf_mpa, margin_mpa (NaN unless the stress is the rock-failure one),
reactivated (bool); statistics (of the poles); lines (a file's lines, as
lines() gives them, when it has any); rejected (lines that gave no plane:
(line, reason)) and warnings.
Raises OSError, with faldoran-cli's message, when the file cannot be read
(missing, a folder, no regular file or more than 64 MiB), and ValueError
when it gives no accepted plane (as faldoran-cli) or a pair has an angle
out of range (dip direction 0 to 360, dip 0 to 90), as the file reader.
slip_tendency and slip_tendency_norm are NaN where sigma_n' <= 0 (the pore
pressure holds the plane open), which a UserWarning says; another says of a
dubious measured stress (magnitudes <= 0, pp negative or above the least
stress), computed all the same. NaN and infinities are refused.)doc");
  m.def("lines", &Lines, py::arg("lines"), py::kw_only(), py::arg("columns") = py::none(),
        py::arg("notation") = py::none(), py::arg("wrap_azimuths") = false, py::arg("skip") = py::none(),
        py::arg("encoding") = py::none(), py::arg("arrays") = py::none(),
        R"doc(The lines of a file or of two columns (lineations, striae, fold axes) and
their orientation statistics; never classified as planes.

lines: the path of a file (read as classify reads one: its lines are the
    rows of line columns, lazi/linc, "line trend", or of an apsg structure
    column's L1, L2...; a file of two unnamed columns, or of a trend and a
    plunge alone, is read as lines), or None with arrays=(trends, plunges)
    (degrees, trend 0 to 360, plunge 0 to 90 downwards).
columns, notation, wrap_azimuths, skip, encoding: as in classify.

Returns a dict: the file's extra columns (lists of texts), line, trend and
plunge (numpy arrays, degrees, north-east-down), statistics (as classify's,
the lines handled as axes), planes_left_aside (a file's planes, not read as
lines), rejected ((line, reason)) and warnings.
Raises OSError when the file cannot be read and ValueError when it gives no
accepted line (a file of planes only says so).)doc");
  m.def("study", &Study, py::arg("vary"), py::arg("params") = py::none(), py::arg("regime") = "normal",
        py::arg("step") = 1.0, py::arg("threads") = 0, py::arg("progress") = py::none(),
        R"doc(A parameter study, as faldoran-cli --vary ... --study.

vary: a list of one or two tuples (name, from, to, n): n values from `from`
    to `to`, both included (numbers in SI units or texts with a unit).
params, regime, step: as in sweep (the step 0.01 to 10 degrees).
threads: 0 (one per core) to 256; the result does not depend on them.
progress: None or a callable (done, total), called from this thread.

Returns a dict of numpy arrays, one row per combination (the first
parameter outermost): the varied parameters by name (SI), sampled,
reactivated, gauge (%), dmax (MPa, 0 when nothing is re-activated).
Ctrl-C raises KeyboardInterrupt within a few hundredths of a second.)doc");
  m.def("invert", &Invert, py::arg("faults"), py::arg("method") = "michael",
        py::arg("bootstrap") = faldoran::kDefaultBootstrapResamples, py::arg("seed") = faldoran::kDefaultBootstrapSeed,
        py::arg("threads") = 0, py::arg("max_misfit") = py::none(), py::arg("sense") = py::none(), py::kw_only(),
        py::arg("columns") = py::none(), py::arg("notation") = py::none(), py::arg("wrap_azimuths") = false,
        py::arg("skip") = py::none(), py::arg("encoding") = py::none(), py::arg("arrays") = py::none(),
        py::arg("progress") = py::none(),
        R"doc(Stress inversion of fault-slip data, as faldoran-cli --faults --invert.

North-east-down axes (trend clockwise from north, plunge downwards),
compression positive; the slip is the hanging wall's.

faults: the path of a faults file (str, bytes or os.PathLike, as in
    classify; a plane a line as classify reads it, and the slip: a signed
    Aki-Richards rake, a quadrant rake "30N", or striae_trend and
    striae_plunge, with a sense column (letters, words or apsg's +1/-1) or
    the argument sense), or a list of triples (dip direction, dip, rake) in
    degrees, the rake signed (-180 to 180: +90 reverse, -90 normal, 0
    sinistral, 180 dextral).
method: "michael" or "angelier". bootstrap: resamples of the 95 %
    confidence (0: none). seed: their seed; the result does not depend on
    threads (0, one per core, to 256). max_misfit: degrees (above 0, up to
    180); faults of a larger misfit are dropped and the rest inverted again.
sense: "N", "I" (or "R"), "D", "S" (or the words): for the file's lines
    that give no sense.
progress: None or a callable (done, total) of the bootstrap's resamples.

Returns a dict: method, faults_read, faults_used, faults_rejected; sigma1,
sigma2, sigma3 ({"trend", "plunge"} in degrees); stress_ratio R = (s2 - s3) /
(s1 - s3); misfit_mean_deg, misfit_max_deg; confidence (level, sigma1_deg,
sigma2_deg, sigma3_deg, stress_ratio_low, stress_ratio_high, resamples,
resamples_left_out, seed; None without resamples); per fault, numpy arrays
line, misfit_deg, slip_tendency (tau/sigma_n of the reduced tensor 1 + p,
R + p, p; p = 1) and used (bool); dropped (the lines dropped); bootstrap
(arrays: sigma1, sigma2, sigma3 of n x 2, each resample's trend and plunge,
and stress_ratio; None without resamples); columns (the file's extra
columns), rejected ((line, reason)) and warnings.
Raises OSError when the file cannot be read and ValueError when it gives no
fault, when the faults do not determine the tensor or for a wrong argument.
Ctrl-C stops the bootstrap with KeyboardInterrupt.)doc");
  m.def("monte_carlo", &MonteCarlo, py::arg("samples"), py::arg("spread"), py::arg("params") = py::none(),
        py::arg("regime") = "normal", py::arg("step") = 1.0, py::arg("seed") = faldoran::kDefaultMonteCarloSeed,
        py::arg("threads") = 0, py::arg("progress") = py::none(),
        R"doc(Monte Carlo uncertainty, as faldoran-cli --monte-carlo.

samples: the number of samples (1 to 10 000 000). spread: dict {name:
    ("normal", deviation) or ("uniform", half width)}; values drawn outside
    their valid range are clamped to it (clamped says how many, per
    parameter). params, regime, step: as in sweep (the step 0.01 to 10
    degrees).
seed: the seed (an integer 0 to 2**64 - 1); the same seed gives the same
    result with any threads (0, one per core, to 256).
progress: None or a callable (done, total) of the samples.

Returns a dict: azimuth, plunge and probability (of re-activation), one per
sampled orientation of the octant in sweep order; gauge_mean, gauge_p05,
gauge_p50, gauge_p95 (%, quantiles by linear interpolation, Hyndman and
Fan's definition 7); samples, seed, clamped.)doc");
}
