// faldoran._figure: a figure of a scene drawn by faldoran-cli's own --figure
// code (cli::DrawFigure on a NetScene), as SVG, PDF or PNG bytes. Kept out
// of the core module so that the core loads without Qt Gui; the first
// figure makes an off-screen QGuiApplication when the process has none.

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <QCoreApplication>
#include <QTranslator>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CliDrawing.h"
#include "CliOptions.h"
#include "Language.h"
#include "NetScene.h"
#include "PlaneStress.h"
#include "PoleDensity.h"
#include "SceneDensity.h"
#include "PoleTable.h"
#include "ShadeQuantity.h"
#include "StressState.h"
#include "Sweep.h"

namespace py = pybind11;

namespace {

using Doubles = py::array_t<double, py::array::c_style | py::array::forcecast>;

// The scene's words as the CLI's options take them; each refused as the CLI
// refuses it.
template <class T, class F>
T Word(const std::string& what, const std::string& word, F&& of, const std::string& choices) {
  const std::optional<T> value = of(word);
  if (!value) throw py::value_error(what + " desconocido: \"" + word + "\" (" + choices + ")");
  return *value;
}

py::bytes Render(const std::string& fileName, const std::vector<std::pair<std::string, std::string>>& params,
                 const std::string& regime, double step, double shmaxAzimuth, const std::optional<py::tuple>& stress,
                 const std::string& frame, const std::string& shade, const std::string& projection,
                 const std::string& hemisphere, std::optional<bool> contours, const std::optional<py::tuple>& planes,
                 const std::string& drawing, const std::optional<std::string>& density, double widthMm, int dpi,
                 const std::string& caption, const std::string& language) {
  // The figure's texts in the package's language (English unless set_language('es')).
  const faldoran::Language words = language == "es" ? faldoran::Language::Spanish : faldoran::Language::English;
  if (faldoran::ProgramLanguage() != words) faldoran::SetProgramLanguage(words);
  faldoran::AnalysisParameters state = faldoran::python::StateFor(regime, params);
  state.ShmaxAzimuth = shmaxAzimuth;
  if (!(step >= 0.01 && step <= 10)) throw py::value_error("el paso debe estar entre 0.01 y 10 grados");
  faldoran::NetScene scene;
  scene.parameters = state;
  scene.step = step;
  if (stress) {
    const auto& s = *stress;
    faldoran::MeasuredStress m;
    m.shmaxAzimuth = shmaxAzimuth;
    const double sv = s[0].cast<double>(), sh = s[1].cast<double>(), shmin = s[2].cast<double>(),
                 pp = s[3].cast<double>();
    try {
      m.stress = faldoran::StressFromMagnitudes(sv, sh, shmin, pp, shmaxAzimuth);
    } catch (const faldoran::EStressInput& e) {
      throw py::value_error(std::string("stress: ") + e.what());
    }
    m.magnitudes = {{"Sv", sv}, {"SHmax", sh}, {"Shmin", shmin}};
    scene.measured = m;
  }
  scene.frame = frame == "geographic" ? faldoran::NetFrame::Geographic
                : frame == "stress"   ? faldoran::NetFrame::Stress
                                      : throw py::value_error("marco desconocido: \"" + frame + "\" (stress|geographic)");
  scene.quantity = Word<faldoran::ShadeQuantity>("sombreado", shade, faldoran::ShadeQuantityOfWord,
                                                 "margin|slip|slip-norm|dilation|dpf");
  scene.projection = Word<faldoran::ProjectionKind>(
      "proyección", projection, [](const std::string& w) { return faldoran::ProjectionOfWord(w.c_str()); },
      "equal-area|equal-angle");
  scene.hemisphere = Word<faldoran::Hemisphere>(
      "hemisferio", hemisphere, [](const std::string& w) { return faldoran::HemisphereOfWord(w.c_str()); },
      "lower|upper");
  scene.contours = contours;
  if (planes) {
    const Doubles dd = Doubles::ensure((*planes)[0]), dip = Doubles::ensure((*planes)[1]);
    if (!dd || !dip || dd.ndim() != 1 || dip.ndim() != 1 || dd.shape(0) != dip.shape(0))
      throw py::value_error("planes: dos columnas de la misma longitud (dirección de buzamiento, buzamiento)");
    const faldoran::StressState planeStress = scene.measured ? scene.measured->stress : faldoran::StressAtRockFailure(state);
    const faldoran::PlaneClassifier classifier(planeStress, faldoran::PlaneStrengthOf(state));
    faldoran::ScenePlaneSet set;
    for (py::ssize_t i = 0; i < dd.shape(0); ++i) {
      const faldoran::PlaneAttitude plane = faldoran::MeasuredDipDirectionPlane(dd.data()[i], dip.data()[i]);
      set.poles.push_back(faldoran::PoleVector(plane));
      set.reactivated.push_back(classifier.Classify(plane).reactivated ? 1 : 0);
    }
    set.style.drawing = drawing == "poles"     ? faldoran::PlaneDrawing::Poles
                  : drawing == "circles" ? faldoran::PlaneDrawing::Circles
                  : drawing == "both"    ? faldoran::PlaneDrawing::Both
                                         : throw py::value_error("dibujo desconocido: \"" + drawing + "\" (poles|circles|both)");
    if (density)
      set.style.density = Word<faldoran::DensityMethod>("densidad", *density, faldoran::DensityMethodOfWord, "kamb|exp-kamb");
    scene.planes.push_back(std::move(set));
  }
  faldoran::cli::CliOptions options;
  options.figureFile = fileName;
  options.figureWidthMm = widthMm;
  options.figureDpi = dpi;
  options.caption = Word<faldoran::CaptionMode>("pie", caption, faldoran::CaptionModeOfWord, "none|short|full");
  options.step = step;
  std::string bytes;
  {
    py::gil_scoped_release release;
    const faldoran::SweepCounts counts = faldoran::SampleOrientations(state, step, {}).counts;
    try {
      if (QCoreApplication* app = QCoreApplication::instance()) {
        if (words == faldoran::Language::English) app->installTranslator(&faldoran::ProgramTranslator());
        else app->removeTranslator(&faldoran::ProgramTranslator());
      }
      bytes = faldoran::cli::DrawFigure(options, scene, counts);
    } catch (const std::runtime_error& e) {
      const std::string what = e.what();
      const std::string prefix = "--figure: ";
      throw std::invalid_argument(what.rfind(prefix, 0) == 0 ? what.substr(prefix.size()) : what);
    }
  }
  return py::bytes(bytes);
}

}  // namespace

PYBIND11_MODULE(_figure, m) {
  m.doc() = "Figures of a scene drawn by faldoran-cli's own --figure code.";
  m.def("render", &Render, py::arg("file_name"), py::arg("params"), py::arg("regime"), py::arg("step"),
        py::arg("shmax_azimuth"), py::arg("stress"), py::arg("frame"), py::arg("shade"), py::arg("projection"),
        py::arg("hemisphere"), py::arg("contours"), py::arg("planes"), py::arg("drawing"), py::arg("density"),
        py::arg("width_mm"), py::arg("dpi"), py::arg("caption"), py::arg("language") = "en",
        "The figure's bytes; the format by the file name's extension (.svg, .pdf, .png).");
}
