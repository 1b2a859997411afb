#include "CliOptions.h"

#include <CLI/CLI.hpp>

#include <cfloat>
#include <cmath>
#include <functional>
#include <iomanip>
#include <locale>
#include <memory>
#include <sstream>

#include "DecimalText.h"
#include "ParamFields.h"

namespace faldoran::cli {

namespace {

const char* const kDescription =
    "Calcula qué orientaciones de planos preexistentes se reactivan antes de que\n"
    "rompa la roca intacta, con el mismo cálculo y dibujo que el programa Faldoran.\n";

// The footer of the help: conventions, the parameters of --set from the
// shared table with their defaults, the rounding and the exit statuses.
std::string Footer() {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << "Unidades y convenios:\n"
          "  Esfuerzos con la compresión positiva, σ1 ≥ σ2 ≥ σ3. Los resultados son\n"
          "  diferencias de esfuerzos (σ1 − σ3), iguales en esfuerzos totales y efectivos:\n"
          "  Dmax y los márgenes en MPa; el esfuerzo diferencial de rotura de la roca\n"
          "  intacta en MPa en el resumen y en Pa en JSON (diff_rock_pa).\n"
          "\n"
          "Parámetros de --set, con su valor por omisión y los sufijos de unidad que\n"
          "admiten (un número sin sufijo está en unidades SI):\n";
  AnalysisState defaults;
  DefaultAnalysisState(defaults);
  for (const ParamField& f : kParamFields) {
    // Defaults in the units the program shows: cohesions of a megapascal or more in MPa.
    Real value = defaults.*f.field;
    std::string unit(SiUnit(f.quantity));
    if (f.quantity == ParamQuantity::Pressure && value >= 1e6L) {
      value /= 1e6L;
      unit = "MPa";
    }
    std::ostringstream shown;
    shown.imbue(std::locale::classic());
    shown << static_cast<double>(value) << (unit.empty() ? "" : " ") << unit;
    const std::string suffixes = UnitSuffixList(f.quantity);
    text << "  " << std::left << std::setw(14) << f.name << std::setw(14) << shown.str()
         << (suffixes.empty() ? "sin unidad" : suffixes) << "\n";
  }
  text << "  El régimen por omisión es normal; PPF1 y PPF2 son Pf/Pl.\n"
          "  Ejemplos: --set Cohesion1=30MPa --set Depth=12km --set Density=2.7g/cm3.\n"
          "  El decimal escrito, con su unidad, se convierte de una sola vez al número\n"
          "  de 80 bits más cercano (empates al par): 0.1MPa vale exactamente 100000 Pa,\n"
          "  igual que 100000. Las salidas escriben números de doble precisión: un\n"
          "  resultado que no cabe en uno (más de 1.8e308) es un error.\n"
          "\n"
          "Estado de salida: 0 bien; 1 error al calcular o al leer o escribir un\n"
          "archivo; 2 línea de órdenes no válida.\n";
  return text.str();
}

// The command line's definition: each option with its help text and what
// it does with its value. A new option is one more entry in Define().
class CliParser {
 public:
  CliParser() { Define(); }

  CliOptions Parse(const std::vector<std::string>& args);
  std::string Help() const { return app_.help(); }

 private:
  void Define();
  // An option that takes one value, once; `take` checks and stores it.
  void Value(const std::string& name, const std::string& typeName, const std::string& help,
             std::function<void(const std::string&)> take);
  // An option that takes one file name, once.
  void FileName(const std::string& name, const std::string& help, std::string CliOptions::*field);
  void TakeStep(double step);

  CLI::App app_{kDescription, "faldoran-cli"};
  CliOptions o_;
  bool stepGiven_ = false;
};

Real ParseNumber(const std::string& option, const std::string& text) {
  const auto v = ParseDecimalReal(text);
  if (!v) throw UsageError("valor numérico no válido para " + option + ": \"" + text + "\"");
  return *v;
}

void CliParser::Value(const std::string& name, const std::string& typeName, const std::string& help,
                      std::function<void(const std::string&)> take) {
  app_.add_option_function<std::vector<std::string>>(
          name,
          [name, take](const std::vector<std::string>& values) {
            if (values.size() > 1) throw UsageError("indique " + name + " una sola vez");
            take(values.front());
          },
          help)
      ->type_name(typeName)
      ->expected(1)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
}

void CliParser::FileName(const std::string& name, const std::string& help, std::string CliOptions::*field) {
  Value(name, "ARCHIVO", help, [this, name, field](const std::string& file) {
    if (file.empty()) throw UsageError("falta el nombre de archivo de " + name);
    o_.*field = file;
  });
}

void CliParser::TakeStep(double step) {
  if (stepGiven_) throw UsageError("indique el paso una sola vez (--fine o --step)");
  stepGiven_ = true;
  o_.step = step;
}

void CliParser::Define() {
  CLI::FormatterBase& format = *app_.get_formatter();
  format.label("Usage", "Uso");
  format.label("OPTIONS", "OPCIONES");
  format.column_width(34);  // the descriptions are wrapped by hand to 80 columns
  app_.option_defaults()->group("Opciones");
  app_.footer(Footer());
  app_.set_help_flag("-h,--help", "muestra esta ayuda");
  app_.allow_extras();  // the first stray word is reported in Spanish by Parse

  Value("--regime", "normal|lateral|inverso", "régimen de fallamiento (por omisión normal)",
        [this](const std::string& r) {
          o_.regime = RegimeOfWord(r);
          if (!o_.regime) throw UsageError("régimen desconocido: \"" + r + "\" (normal, lateral o inverso)");
        });
  app_.add_flag_callback("--fine", [this] { TakeStep(0.2); }, "muestreo fino, paso de 0.2 grados\n(por omisión 1 grado)");
  Value("--step", "S", "paso de muestreo S grados, entre 0.01 y 10", [this](const std::string& text) {
    const double s = static_cast<double>(ParseNumber("--step", text));
    if (!(s >= 0.01 && s <= 10)) throw UsageError("el paso debe estar entre 0.01 y 10 grados");
    TakeStep(s);
  });
  app_.add_option_function<std::vector<std::string>>(
          "--set",
          [this](const std::vector<std::string>& settings) {
            for (const std::string& kv : settings) {
              const auto eq = kv.find('=');
              if (eq == std::string::npos) throw UsageError("--set espera Nombre=valor, no \"" + kv + "\"");
              const std::string name = kv.substr(0, eq);
              const ParamField* field = FindParamField(name);
              if (!field) throw UsageError("parámetro desconocido: \"" + name + "\"");
              const std::string text = kv.substr(eq + 1);
              const ParsedParamValue parsed = ParseParamValue(*field, text);
              if (!parsed.value) throw UsageError(parsed.error);
              o_.settings.push_back({name, *parsed.value, text});
            }
          },
          "fija un parámetro (repetible; nombres, unidades\n"
          "y valores por omisión abajo); el punto es\n"
          "siempre el separador decimal")
      ->type_name("Nombre=valor")
      ->expected(1)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  FileName("--params", "lee un archivo de parámetros (.fdr) antes\nde aplicar --set", &CliOptions::paramsFile);
  FileName("--save-params", "guarda los parámetros resultantes en un\narchivo .fdr", &CliOptions::saveParamsFile);
  app_.add_flag("--json", o_.json, "escribe el resumen como un objeto JSON");
  FileName("--poles", "escribe un CSV con los polos reactivados", &CliOptions::polesFile);
  FileName("--picture", "dibuja la red anotada (BMP, o PNG si el\nnombre termina en .png)", &CliOptions::pictureFile);
  Value("--size", "N", "lado de la red en píxeles (por omisión 421);\nla imagen mide N x (N + 100)",
        [this](const std::string& text) {
          const Real n = ParseNumber("--size", text);
          if (!(n >= kMinPictureSize && n <= kMaxPictureSize && n == std::floor(n)))
            throw UsageError("el tamaño debe ser un número entero de píxeles entre " + std::to_string(kMinPictureSize) +
                             " y " + std::to_string(kMaxPictureSize));
          o_.pictureSize = static_cast<int>(n);
        });
}

// The option a CLI11 message is about: its text up to the first ": ".
std::string OptionNamed(const std::string& message) {
  const auto colon = message.find(": ");
  return colon == std::string::npos ? message : message.substr(0, colon);
}

CliOptions CliParser::Parse(const std::vector<std::string>& args) {
  // A flag takes no value: "--fine=3" or "--json=false" would otherwise be
  // taken as a flag override.
  for (const CLI::Option* option : app_.get_options()) {
    if (option->get_expected_max() != 0) continue;
    for (const std::string& name : option->get_lnames())
      for (const std::string& arg : args)
        if (arg.rfind("--" + name + "=", 0) == 0) throw UsageError("--" + name + " no admite un valor: \"" + arg + "\"");
  }
  std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 takes them last first
  try {
    app_.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    o_.help = true;
    return o_;
  } catch (const CLI::ArgumentMismatch& e) {
    throw UsageError("falta el valor de " + OptionNamed(e.what()));
  } catch (const CLI::ParseError& e) {
    throw UsageError(std::string("línea de órdenes no válida: ") + e.what());
  }
  if (const std::vector<std::string> extra = app_.remaining(); !extra.empty())
    throw UsageError("opción desconocida: \"" + extra.front() + "\"");
  return o_;
}

}  // namespace

CliOptions ParseCliOptions(const std::vector<std::string>& args) { return CliParser().Parse(args); }

void ApplyFieldSetting(AnalysisState& state, const FieldSetting& setting) {
  const ParamField* f = FindParamField(setting.name);
  if (!f) throw UsageError("parámetro desconocido: \"" + setting.name + "\"");
  state.*(f->field) = setting.value;
}

std::string CliUsage() { return CliParser().Help(); }

}  // namespace faldoran::cli
