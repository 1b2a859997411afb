#include "CliOptions.h"

#include <cmath>

#include "DecimalText.h"

namespace faldoran::cli {

namespace {

struct FieldName {
  const char* name;
  Real AnalysisState::*field;
};

constexpr FieldName kFields[] = {
    {"FrictionRock", &AnalysisState::FrictionRock}, {"Friction2", &AnalysisState::Friction2},
    {"Density", &AnalysisState::Density},           {"PPF1", &AnalysisState::PPF1},
    {"PPF2", &AnalysisState::PPF2},                 {"Depth", &AnalysisState::Depth},
    {"Cohesion1", &AnalysisState::Cohesion1},       {"Cohesion2", &AnalysisState::Cohesion2},
    {"ShapeFactorR", &AnalysisState::ShapeFactorR},
};

const FieldName* FindField(const std::string& name) {
  for (const auto& f : kFields)
    if (name == f.name) return &f;
  return nullptr;
}

Real ParseNumber(const std::string& option, const std::string& text) {
  const auto v = ParseDecimalReal(text);
  if (!v) throw UsageError("valor numérico no válido para " + option + ": \"" + text + "\"");
  return *v;
}

}  // namespace

CliOptions ParseCliOptions(const std::vector<std::string>& args) {
  CliOptions o;
  bool stepGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw UsageError("falta el valor de " + a);
      return args[++i];
    };
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--regime") {
      const std::string& r = value();
      o.regime = RegimeOfWord(r);
      if (!o.regime) throw UsageError("régimen desconocido: \"" + r + "\" (normal, lateral o inverso)");
    } else if (a == "--fine" || a == "--step") {
      if (stepGiven) throw UsageError("indique el paso una sola vez (--fine o --step)");
      stepGiven = true;
      if (a == "--fine") {
        o.step = 0.2;
      } else {
        const double s = static_cast<double>(ParseNumber(a, value()));
        if (!(s >= 0.01 && s <= 10)) throw UsageError("el paso debe estar entre 0.01 y 10 grados");
        o.step = s;
      }
    } else if (a == "--set") {
      const std::string& kv = value();
      const auto eq = kv.find('=');
      if (eq == std::string::npos) throw UsageError("--set espera Nombre=valor, no \"" + kv + "\"");
      const std::string name = kv.substr(0, eq);
      if (!FindField(name)) throw UsageError("parámetro desconocido: \"" + name + "\"");
      o.settings.push_back({name, ParseNumber(name, kv.substr(eq + 1))});
    } else if (a == "--json") {
      o.json = true;
    } else if (a == "--poles") {
      o.polesFile = value();
    } else if (a == "--picture") {
      o.pictureFile = value();
    } else if (a == "--size") {
      const Real n = ParseNumber(a, value());
      if (!(n >= kMinPictureSize && n <= kMaxPictureSize && n == std::floor(n)))
        throw UsageError("el tamaño debe ser un número entero de píxeles entre " +
                         std::to_string(kMinPictureSize) + " y " + std::to_string(kMaxPictureSize));
      o.pictureSize = static_cast<int>(n);
    } else if (a == "--params") {
      o.paramsFile = value();
    } else if (a == "--save-params") {
      o.saveParamsFile = value();
    } else {
      throw UsageError("opción desconocida: \"" + a + "\"");
    }
    if ((a == "--poles" || a == "--picture" || a == "--params" || a == "--save-params") && args[i].empty())
      throw UsageError("falta el nombre de archivo de " + a);
  }
  return o;
}

void ApplyFieldSetting(AnalysisState& state, const FieldSetting& setting) {
  const FieldName* f = FindField(setting.name);
  if (!f) throw UsageError("parámetro desconocido: \"" + setting.name + "\"");
  state.*(f->field) = setting.value;
}

std::string CliUsage() {
  return
      "Uso: faldoran-cli [opciones]\n"
      "Calcula qué orientaciones de planos preexistentes se reactivan antes de que\n"
      "rompa la roca intacta, con el mismo cálculo y dibujo que el programa Faldoran.\n"
      "\n"
      "  --regime normal|lateral|inverso  régimen de fallamiento (por omisión normal)\n"
      "  --fine                 muestreo fino, paso de 0.2 grados (por omisión 1)\n"
      "  --step S               paso de muestreo S grados, entre 0.01 y 10\n"
      "  --set Nombre=valor     fija un parámetro en unidades SI (repetible): FrictionRock,\n"
      "                         Friction2, Density, PPF1, PPF2, Depth, Cohesion1,\n"
      "                         Cohesion2, ShapeFactorR; el punto es siempre el separador\n"
      "  --params ARCHIVO       lee un archivo de parámetros (.fdr) antes de --set\n"
      "  --save-params ARCHIVO  guarda los parámetros resultantes en un archivo .fdr\n"
      "  --json                 escribe el resumen como un objeto JSON\n"
      "  --poles ARCHIVO        escribe un CSV con los polos reactivados\n"
      "  --picture ARCHIVO      dibuja la red anotada (BMP, o PNG si termina en .png)\n"
      "  --size N               lado de la red en píxeles (por omisión 421)\n"
      "  --help                 muestra esta ayuda\n";
}

}  // namespace faldoran::cli
