// The Python module `faldoran`: the re-activation sweep of faldoran-cli,
// returned as numpy arrays and counts instead of CSV and JSON.

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <string>
#include <utility>
#include <vector>

#include "FloatFaults.h"
#include "PoleTable.h"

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

py::dict Sweep(const py::object& params, const std::string& regime, double step) {
  std::vector<std::pair<std::string, std::string>> settings;
  if (!params.is_none()) {
    if (!py::isinstance<py::dict>(params)) throw py::type_error("params debe ser un dict {nombre: valor}");
    for (const auto& [key, value] : params.cast<py::dict>()) {
      if (!py::isinstance<py::str>(key)) throw py::type_error("los nombres de los parámetros son textos");
      const std::string name = key.cast<std::string>();
      settings.emplace_back(name, ValueText(name, value));
    }
  }
  faldoran::python::PoleTable table;
  {
    const faldoran::AnalysisState state = faldoran::python::StateFor(regime, settings);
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

}  // namespace

PYBIND11_MODULE(faldoran, m) {
  m.doc() =
      "Faldoran: reactivación de planos de debilidad bajo un estado de esfuerzos.\n"
      "Compresión positiva; los márgenes y los esfuerzos diferenciales (sigma1 - sigma3)\n"
      "son iguales en esfuerzos totales y efectivos. Parámetros en unidades SI\n"
      "(Pa, m, kg/m3); márgenes en MPa.";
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
}
