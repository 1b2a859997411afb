#include "CliOptions.h"
#include "MohrOutput.h"

#include <CLI/CLI.hpp>
#include <QtGlobal>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <functional>
#include <iomanip>
#include <locale>
#include <memory>
#include <sstream>

#include "DecimalText.h"
#include "FaultFile.h"
#include "FigureFormat.h"
#include "Language.h"
#include "ParallelRuns.h"
#include "ParamFields.h"
#include "ParameterRanges.h"
#include "ParameterStudy.h"
#include "SceneDensity.h"
#include "SceneGreatCircles.h"
#include "StudyOptions.h"
#include "TextEncoding.h"
#include "Units.h"
#include "FaultMapOptions.h"

namespace faldoran::cli {

namespace {

const char* const kDescription = QT_TRANSLATE_NOOP("faldoran-cli", "Calcula qué orientaciones de planos preexistentes se reactivan antes de que\n"
    "rompa la roca intacta, con el mismo cálculo y dibujo que el programa Faldoran.\n");

// The footer of the help: conventions, the parameters of --set from the
// shared table with their defaults, the rounding and the exit statuses.
std::string Footer() {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << TranslateUtf8("faldoran-cli", "Unidades y convenios:\n"
          "  Esfuerzos con la compresión positiva, σ1 ≥ σ2 ≥ σ3. Los resultados son\n"
          "  diferencias de esfuerzos (σ1 − σ3), iguales en esfuerzos totales y efectivos:\n"
          "  Dmax y los márgenes en MPa; el esfuerzo diferencial de rotura de la roca\n"
          "  intacta en MPa en el resumen y en Pa en JSON (diff_rock_pa).\n"
          "\n"
          "Parámetros de --set, con su valor por omisión y los sufijos de unidad que\n"
          "admiten (un número sin sufijo está en unidades SI):\n");
  const AnalysisParameters defaults = DefaultAnalysisParameters();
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
         << (suffixes.empty() ? TranslateUtf8("faldoran-cli", "sin unidad") : suffixes) << "\n";
  }
  text << TranslateUtf8("faldoran-cli", "  Intervalos válidos, en --set y en --params (un valor fuera se rechaza):\n"
          "  FrictionRock, Friction2, PPF1, PPF2 y ShapeFactorR de 0 a 1; Density de 0\n"
          "  a 30000 kg/m3; Depth de 0 a 30000 m; Cohesion1 y Cohesion2 de 0 a 200 MPa.\n");
  text << TranslateUtf8("faldoran-cli", "  El régimen por omisión es normal; PPF1 y PPF2 son Pf/Pl.\n"
          "  Ejemplos: --set Cohesion1=30MPa --set Depth=12km --set Density=2.7g/cm3.\n"
          "  El decimal escrito, con su unidad, se convierte de una sola vez al número\n"
          "  de 80 bits más cercano (empates al par): 0.1MPa vale exactamente 100000 Pa,\n"
          "  igual que 100000. Las salidas escriben números de doble precisión: un\n"
          "  resultado que no cabe en uno (más de 1.8e308) es un error.\n"
          "\n"
          "Planos medidos (--planes, --classify):\n"
          "  Esfuerzos en MPa, compresión positiva; σn' efectivo (σn − Pp), τ el\n"
          "  cizallamiento. Columnas de la tabla: dip_direction, dip, pole_trend,\n"
          "  pole_plunge, sigma_n_mpa (σn'), tau_mpa (τ), slip_tendency (τ/σn'),\n"
          "  slip_tendency_norm (entre su máximo; las dos vacías donde σn' ≤ 0,\n"
          "  plano abierto por la presión de fluido), dilation_tendency\n"
          "  ((σ1 − σn)/(σ1 − σ3)), critical_dpf_mpa (aumento de presión de poro que\n"
          "  hace deslizar el plano; ≤ 0 ya desliza), margin_mpa (margen del análisis;\n"
          "  vacío con --stress) y reactivated (1 o 0). Sin --stress los esfuerzos son\n"
          "  los de rotura de la roca intacta con los parámetros del análisis.\n"
          "  Ejemplos: --planes datos.csv --columns dip,dip_direction --classify t.csv\n"
          "            --planes fallas.txt --notation quadrant --columns strike,dip,rake\n"
          "\n"
          "Estudios de parámetros e incertidumbre (--vary, --monte-carlo):\n"
          "  --vary da N valores de DESDE a HASTA, ambos incluidos, en las unidades de\n"
          "  --set; cada fila del CSV es un análisis: los parámetros variados, sampled,\n"
          "  reactivated, gauge (%), dmax (MPa) y, con --planes, planes_reactivated y\n"
          "  planes_dpf_le_0 (planos con ΔPf ≤ 0 MPa). Intervalos válidos: fricciones,\n"
          "  PPF1, PPF2 y ShapeFactorR de 0 a 1; Density de 0 a 30000 kg/m3; Depth de 0\n"
          "  a 30000 m; Cohesion1 y Cohesion2 de 0 a 200 MPa.\n"
          "  --monte-carlo N sortea cada parámetro de --spread alrededor de su valor:\n"
          "  normal:DESVIACIÓN típica o uniform:SEMIANCHO, en las unidades de --set. Un\n"
          "  valor sorteado fuera de su intervalo válido se recorta a él, y se avisa en\n"
          "  la salida de errores. Cada muestra tiene su propio generador, sembrado con\n"
          "  (semilla, número de muestra): el resultado es el mismo con cualquier número\n"
          "  de hilos. --probability escribe azimuth,plunge,probability por orientación\n"
          "  muestreada del octante, en el orden del barrido. Los cuantiles (5, 50 y\n"
          "  95 %) interpolan linealmente entre estadísticos de orden (definición 7 de\n"
          "  Hyndman y Fan, la de R y NumPy). --picture dibuja la red sombreada por la\n"
          "  probabilidad, con su barra de colores de 0 a 1.\n"
          "  Ejemplos: --vary Friction2=0.4:0.8:5 --vary PPF2=0:0.8:9 --study e.csv\n"
          "            --monte-carlo 1000 --spread Friction2=normal:0.05 \\\n"
          "              --spread Depth=uniform:1km --probability p.csv --json\n");
  text << "\n"
       << TranslateUtf8("faldoran-cli", "Inversión de esfuerzos con fallas estriadas (--faults, --invert):\n"
          "  Ejes norte-este-abajo (azimut desde el norte en sentido horario, inmersión\n"
          "  hacia abajo), compresión positiva, σ1 ≥ σ2 ≥ σ3. El deslizamiento es el\n"
          "  del bloque de techo respecto al de muro. Un plano por línea como en\n"
          "  --planes, y el deslizamiento: rake con signo (Aki-Richards, de -180 a\n"
          "  180: +90 inversa pura, -90 normal pura, 0 sinistral, 180 dextral), o\n"
          "  rake por cuadrantes (\"30N\", con el sentido), o striae_trend y\n"
          "  striae_plunge de la estría (con el sentido); sense: N normal, I (o R)\n"
          "  inversa, D dextral, S sinistral. Una estría a más de 10 grados de su\n"
          "  plano se rechaza; más cerca se proyecta sobre él. Con rakes con letra,\n"
          "  un rake sin letra es el azimut de la estría.\n"
          "  Resultado: azimut e inmersión de σ1, σ2, σ3, R = (σ2 − σ3)/(σ1 − σ3),\n"
          "  desajuste angular medio y máximo (grados) entre estría y cizalla\n"
          "  resuelta, y la confianza del 95 % por remuestreo de las fallas (ángulo\n"
          "  de cada eje, intervalo de R): la misma con cualquier número de hilos.\n"
          "  --inversion-table añade a cada falla misfit_deg, slip_tendency\n"
          "  (τ/σn con el tensor reducido 1 + p, R + p, p; p = 1) y used (1 o 0).\n"
          "  Ejemplo: --faults fallas.txt --sense N --invert --method angelier --json\n")
       << "\n"
       << TranslateUtf8("faldoran-cli", "El análisis con el esfuerzo de la inversión (--use-inversion):\n"
          "  Los ejes y R de la inversión de --faults pasan a ser los del análisis;\n"
          "  las magnitudes siguen siendo las de rotura de la roca intacta con los\n"
          "  parámetros (MPa, totales, compresión positiva): el esfuerzo vertical\n"
          "  ρgz actúa en el eje más cercano a la vertical, que da el régimen (σ1\n"
          "  normal, σ2 lateral, σ3 inverso), σ3 = Sv − VΔ y Pp = λ2ρgz. El margen\n"
          "  de cada plano medido es el del análisis en ese marco girado. El\n"
          "  régimen, R y los ejes se dicen en la salida de errores (o en el JSON,\n"
          "  stress_from_inversion). --regime, --set ShapeFactorR, --shmax-azimuth y\n"
          "  --stress no se combinan con él. Con --planes, --columns y --notation son\n"
          "  del archivo de planos; el de fallas se lee con su cabecera. --geographic\n"
          "  gira la red con la rotación completa de los ejes (sombreada píxel a\n"
          "  píxel); en el marco de esfuerzos el eje del régimen queda en el centro.\n"
          "  --poles da las orientaciones del barrido en ese marco de esfuerzos (su\n"
          "  azimut se mide en la red del barrido, no desde el norte geográfico).\n"
          "  --monte-carlo N --spread inversion: cada muestra toma el tensor i mod M\n"
          "  de los M remuestreos de la inversión (--bootstrap, 500 por omisión,\n"
          "  semilla 1), ejes y R juntos, con las demás --spread; la probabilidad de\n"
          "  cada plano medido incluye así la incertidumbre de la inversión. La red\n"
          "  de probabilidad queda en el marco de esfuerzos de cada muestra.\n"
          "  Ejemplos: --faults fallas.txt --sense N --use-inversion --planes p.csv\n"
          "            --faults fallas.txt --monte-carlo 500 --spread inversion \\\n"
          "              --planes p.csv --json\n")
       << "\n"
       << TranslateUtf8("faldoran-cli", "Estado de salida: 0 bien; 1 error al calcular o al leer o escribir un\n"
          "archivo; 2 línea de órdenes no válida.\n");
  return text.str();
}

// Splits "a,b,c" at the commas.
std::vector<std::string> SplitCommas(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) return parts;
    start = comma + 1;
  }
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return text;
}

// A stress magnitude of --stress in MPa: a decimal, or a decimal with the
// unit Pa, kPa, MPa or GPa ("30", "30MPa", "30000 kPa"), bar, psi or ksi
// (Units.h); or a gradient (Pa/m, kPa/m, MPa/m, MPa/km, psi/ft), which
// `gradient` then tells and the value is in MPa per metre.
double StressMagnitude(const std::string& name, const std::string& text, bool& gradient) {
  static const struct {
    const char* unit;
    int powerToMpa;
  } kUnits[] = {{"GPa", 3}, {"MPa", 0}, {"kPa", -3}, {"Pa", -6}};
  std::string number = text;
  int power = 0;
  gradient = false;
  for (const auto& u : kUnits) {
    const std::string unit = u.unit;
    if (number.size() > unit.size() && number.compare(number.size() - unit.size(), unit.size(), unit) == 0) {
      number.erase(number.size() - unit.size());
      while (!number.empty() && number.back() == ' ') number.pop_back();
      power = u.powerToMpa;
      break;
    }
  }
  const char* const refused = " (MPa, o con unidad Pa, kPa, MPa, GPa, bar, psi, ksi, o un gradiente kPa/m, MPa/km, psi/ft)";
  std::optional<Real> v;
  if (power == 0 && number == text) {
    // No unit of the four: another of Units.h, or none (MPa).
    const ValueText split = SplitValueUnit(text);
    const std::optional<Unit> unit = split.unit.empty() ? std::nullopt : FindUnit(split.unit);
    if (!split.unit.empty() && !(unit && unit->dimension != UnitDimension::Length))
      throw UsageError("valor no válido de " + name + " en --stress: \"" + text + "\"" + refused);
    if (unit) {
      gradient = unit->dimension == UnitDimension::StressGradient;
      if (const auto scaled = ParseDecimalRealTimesPowerOfTen(split.number, unit->powerOfTen - 6))
        v = ScaledByFactor(*scaled, *unit);
    } else {
      v = ParseDecimalRealTimesPowerOfTen(number, 0);
    }
  } else {
    v = ParseDecimalRealTimesPowerOfTen(number, power);
  }
  if (!(v && std::isfinite(*v) && std::fabs(*v) <= DBL_MAX))
    throw UsageError("valor no válido de " + name + " en --stress: \"" + text + "\"" + refused);
  return static_cast<double>(*v);
}

// --stress Sv=..,SHmax=..,Shmin=..,Pp=.. or S1=..,S2=..,S3=..,Pp=..
StressOption ParseStress(const std::string& text) {
  static const char* const kMagnitudes[] = {"sv", "shmax", "shmin", "pp"};
  static const char* const kPrincipal[] = {"s1", "s2", "s3", "pp"};
  std::optional<double> values[4];
  std::array<bool, 4> gradient{};
  std::optional<bool> principal;
  for (const std::string& item : SplitCommas(text)) {
    const auto eq = item.find('=');
    if (eq == std::string::npos)
      throw UsageError("--stress espera Nombre=valor separados por comas, no \"" + item + "\"");
    const std::string name = item.substr(0, eq);
    const std::string key = Lower(name);
    int index = -1;
    bool isPrincipal = false;
    for (int i = 0; i < 4; ++i) {
      if (key == kMagnitudes[i]) index = i;
      if (key == kPrincipal[i] && i < 3) {
        index = i;
        isPrincipal = true;
      }
    }
    if (index < 0)
      throw UsageError("nombre desconocido en --stress: \"" + name +
                       "\" (Sv, SHmax, Shmin y Pp, o S1, S2, S3 y Pp)");
    if (index < 3) {
      if (principal && *principal != isPrincipal)
        throw UsageError("--stress mezcla Sv, SHmax, Shmin con S1, S2, S3: indique unos u otros");
      principal = isPrincipal;
    }
    if (values[index]) throw UsageError("--stress da " + name + " dos veces");
    values[index] = StressMagnitude(name, item.substr(eq + 1), gradient[static_cast<std::size_t>(index)]);
  }
  const bool p = principal.value_or(false);
  for (int i = 0; i < 4; ++i)
    if (!values[i])
      throw UsageError(std::string("falta ") + (p ? std::array{"S1", "S2", "S3", "Pp"}[i]
                                                  : std::array{"Sv", "SHmax", "Shmin", "Pp"}[i]) +
                       " en --stress");
  return {p, *values[0], *values[1], *values[2], *values[3], gradient};
}

// --axes S1=TREND/PLUNGE,S2=TREND/PLUNGE (two of S1, S2, S3; degrees).
std::array<std::optional<LineAttitude>, 3> ParseAxes(const std::string& text) {
  std::array<std::optional<LineAttitude>, 3> axes{};
  for (const std::string& item : SplitCommas(text)) {
    const auto eq = item.find('=');
    const auto slash = item.find('/');
    if (eq == std::string::npos || slash == std::string::npos || slash < eq)
      throw UsageError("--axes espera S1=AZIMUT/INMERSIÓN,S2=AZIMUT/INMERSIÓN, no \"" + item + "\"");
    const std::string name = item.substr(0, eq);
    const std::string key = Lower(name);
    const int index = key == "s1" ? 0 : key == "s2" ? 1 : key == "s3" ? 2 : -1;
    if (index < 0) throw UsageError("eje desconocido en --axes: \"" + name + "\" (S1, S2 o S3)");
    if (axes[static_cast<std::size_t>(index)]) throw UsageError("--axes da el eje de " + name + " dos veces");
    const auto trend = ParseDecimalReal(item.substr(eq + 1, slash - eq - 1));
    const auto plunge = ParseDecimalReal(item.substr(slash + 1));
    if (!(trend && std::isfinite(*trend)) || !(plunge && *plunge >= 0 && *plunge <= 90))
      throw UsageError("eje no válido en --axes: \"" + item +
                       "\" (azimut en grados y una inmersión de 0 a 90 grados)");
    axes[static_cast<std::size_t>(index)] = LineAttitude{static_cast<double>(*trend), static_cast<double>(*plunge)};
  }
  int count = 0;
  for (const auto& a : axes) count += a ? 1 : 0;
  if (count != 2) throw UsageError("--axes debe dar los ejes de dos esfuerzos principales (S1, S2 o S3)");
  return axes;
}

// The command line's definition: each option with its help text and what
// it does with its value. A new option is one more entry in Define().
class CliParser {
 public:
  CliParser() {
    Define();
    for (CLI::Option* option : app_.get_options())
      option->description(TranslateUtf8("faldoran-cli", option->get_description().c_str()));
  }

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
  // Options that need others: refused with the option that is missing.
  void CheckCombinations() const;
  void CheckStudyCombinations() const;
  void CheckInversionCombinations() const;
  void CheckInversionUse() const;

  CLI::App app_{TranslateUtf8("faldoran-cli", kDescription), "faldoran-cli"};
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
  Value(name, TranslateUtf8("faldoran-cli", "ARCHIVO"), help, [this, name, field](const std::string& file) {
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
  format.label("Usage", TranslateUtf8("faldoran-cli", "Uso"));
  format.label("OPTIONS", TranslateUtf8("faldoran-cli", "OPCIONES"));
  format.column_width(34);  // the descriptions are wrapped by hand to 80 columns
  app_.option_defaults()->group(TranslateUtf8("faldoran-cli", "Opciones"));
  app_.footer(Footer());
  app_.set_help_flag("-h,--help", QT_TRANSLATE_NOOP("faldoran-cli", "muestra esta ayuda"));
  app_.add_flag_callback("--version", [this] { o_.version = true; },
                         QT_TRANSLATE_NOOP("faldoran-cli", "muestra el nombre y la versión del programa"));
  app_.allow_extras();  // the first stray word is reported in Spanish by Parse

  Value("--regime", "normal|lateral|inverso", QT_TRANSLATE_NOOP("faldoran-cli", "régimen de fallamiento (por omisión normal)"),
        [this](const std::string& r) {
          o_.regime = RegimeOfWord(r);
          if (!o_.regime) throw UsageError("régimen desconocido: \"" + r + "\" (normal, lateral o inverso)");
        });
  app_.add_flag_callback("--fine", [this] { TakeStep(0.2); }, QT_TRANSLATE_NOOP("faldoran-cli", "muestreo fino, paso de 0.2 grados\n(por omisión 1 grado)"));
  Value("--step", "S", QT_TRANSLATE_NOOP("faldoran-cli", "paso de muestreo S grados, entre 0.01 y 10"), [this](const std::string& text) {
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
              if (const auto refused = OutOfRangeMessage(*field, *parsed.value)) throw UsageError(*refused);
              o_.settings.push_back({name, *parsed.value, text});
            }
          },
          QT_TRANSLATE_NOOP("faldoran-cli", "fija un parámetro (repetible; nombres, unidades\n"
          "y valores por omisión abajo); el punto es\n"
          "siempre el separador decimal"))
      ->type_name(TranslateUtf8("faldoran-cli", "Nombre=valor"))
      ->expected(1)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  FileName("--params", QT_TRANSLATE_NOOP("faldoran-cli", "lee un archivo de parámetros (.fdr), con\nla orientación de SHmax de ARCHIVO.json\nsi lo hay, antes de aplicar --set"), &CliOptions::paramsFile);
  FileName("--save-params", QT_TRANSLATE_NOOP("faldoran-cli", "guarda los parámetros resultantes en un\narchivo .fdr (y la orientación de SHmax\nen ARCHIVO.json si no es 0)"), &CliOptions::saveParamsFile);
  app_.add_flag("--json", o_.json, QT_TRANSLATE_NOOP("faldoran-cli", "escribe el resumen como un objeto JSON"));
  FileName("--poles", QT_TRANSLATE_NOOP("faldoran-cli", "escribe un CSV con los polos reactivados"), &CliOptions::polesFile);
  FileName("--picture", QT_TRANSLATE_NOOP("faldoran-cli", "dibuja la red anotada (BMP, o PNG si el\nnombre termina en .png)"), &CliOptions::pictureFile);
  Value("--size", "N", QT_TRANSLATE_NOOP("faldoran-cli", "lado de la red en píxeles (por omisión 421);\nla imagen mide N x (N + 100)"),
        [this](const std::string& text) {
          const Real n = ParseNumber("--size", text);
          if (!(n >= kMinPictureSize && n <= kMaxPictureSize && n == std::floor(n)))
            throw UsageError("el tamaño debe ser un número entero de píxeles entre " + std::to_string(kMinPictureSize) +
                             " y " + std::to_string(kMaxPictureSize));
          o_.pictureSize = static_cast<int>(n);
        });
  app_.add_flag("--geographic", o_.geographic,
                QT_TRANSLATE_NOOP("faldoran-cli", "dibuja la red en ejes geográficos, norte arriba:\n"
                "marcas, rótulos y planos girados para que SHmax\n"
                "apunte a su azimut (la malla no gira)"));

  FileName("--planes", QT_TRANSLATE_NOOP("faldoran-cli", "lee planos medidos (CSV, TSV o columnas\n"
                       "separadas por blancos; # comenta)"), &CliOptions::planesFile);
  Value("--notation", "dd|rhr|quadrant|pole",
        QT_TRANSLATE_NOOP("faldoran-cli", "notación de los planos: dd dirección de\n"
        "buzamiento/buzamiento (por omisión si las\n"
        "columnas no la dicen), rhr rumbo con la regla\n"
        "de la mano derecha/buzamiento, quadrant\n"
        "\"N30E/45NW\", pole azimut/inmersión del polo"),
        [this](const std::string& word) {
          o_.notation = NotationOfWord(word);
          if (!o_.notation)
            throw UsageError("notación desconocida: \"" + word + "\" (dd, rhr, quadrant o pole)");
        });
  Value("--columns", TranslateUtf8("faldoran-cli", "NOMBRE,..."),
        QT_TRANSLATE_NOOP("faldoran-cli", "nombres de las columnas de un archivo sin\n"
        "cabecera, en orden (dip,dip_direction;\n"
        "strike,dip,rake; otros nombres pasan a la\n"
        "tabla tal cual)"),
        [this](const std::string& text) {
          o_.columns = SplitCommas(text);
          for (const std::string& c : o_.columns)
            if (c.empty()) throw UsageError("--columns tiene un nombre vacío: \"" + text + "\"");
        });
  app_.add_flag("--wrap-azimuths", o_.wrapAzimuths,
                QT_TRANSLATE_NOOP("faldoran-cli", "toma los azimuts de --planes y --faults fuera\n"
                "de 0 a 360 módulo 360 (364 como 4), en vez de\n"
                "rechazar su línea"));
  Value("--skip", "N",
        QT_TRANSLATE_NOOP("faldoran-cli", "salta las N primeras líneas de --planes y\n"
        "--faults (un título sobre la cabecera; uno que\n"
        "no se divide como la tabla se salta solo)"),
        [this](const std::string& text) {
          const Real n = ParseNumber("--skip", text);
          if (!(n >= 0 && n <= 1e6L && n == std::floor(n)))
            throw UsageError("--skip espera un número entero de líneas de 0 a 1000000, no \"" + text + "\"");
          o_.skipLines = static_cast<std::size_t>(n);
        });
  Value("--encoding", TranslateUtf8("faldoran-cli", "NOMBRE"),
        QT_TRANSLATE_NOOP("faldoran-cli", "codificación de --planes y --faults: auto (por\n"
        "omisión: marca BOM, si no UTF-8 si lo es, si no\n"
        "windows-1252), utf-8, utf-16le, utf-16be,\n"
        "windows-1252 o latin-1"),
        [this](const std::string& word) {
          const auto encoding = TextEncodingOfWord(word);
          if (!encoding)
            throw UsageError("codificación desconocida: \"" + word +
                             "\" (auto, utf-8, utf-16le, utf-16be, windows-1252 o latin-1)");
          o_.encoding = *encoding;
          o_.encodingGiven = true;
        });
  Value("--shmax-azimuth", TranslateUtf8("faldoran-cli", "GRADOS"),
        QT_TRANSLATE_NOOP("faldoran-cli", "azimut de SHmax, grados desde el norte en el\n"
        "sentido de las agujas del reloj (por omisión 0)"),
        [this](const std::string& text) {
          const Real a = ParseNumber("--shmax-azimuth", text);
          if (!(std::isfinite(a) && std::fabs(a) <= 1e6L))
            throw UsageError("valor numérico no válido para --shmax-azimuth: \"" + text + "\"");
          o_.shmaxAzimuth = static_cast<double>(a);
        });
  Value("--stress", "Sv=..,SHmax=..,Shmin=..,Pp=..",
        QT_TRANSLATE_NOOP("faldoran-cli", "esfuerzos medidos en MPa (totales, compresión\n"
        "positiva) en lugar de los de rotura de la roca\n"
        "intacta; o S1=..,S2=..,S3=..,Pp=.. con --axes"),
        [this](const std::string& text) { o_.stress = ParseStress(text); });
  Value("--axes", TranslateUtf8("faldoran-cli", "S1=AZ/INM,S2=AZ/INM"),
        QT_TRANSLATE_NOOP("faldoran-cli", "azimut/inmersión (grados) de los ejes de dos\n"
        "esfuerzos principales, perpendiculares (a 0.5\n"
        "grados); el tercero por la regla de la mano\n"
        "derecha"),
        [this](const std::string& text) { o_.axes = ParseAxes(text); });
  Value("--lang", "es|en", QT_TRANSLATE_NOOP("faldoran-cli", "idioma de la ayuda y de los mensajes (por\n"
                                                             "omisión es); los archivos y el resumen no cambian"),
        [this](const std::string& word) {
          o_.language = LanguageOfCode(QString::fromStdString(word));
          if (!o_.language) throw UsageError("idioma desconocido: \"" + word + "\" (es o en)");
        });
  FileName("--classify", QT_TRANSLATE_NOOP("faldoran-cli", "escribe la tabla CSV de los planos: σn', τ,\n"
                         "tendencias, ΔPf, margen, reactivado"),
           &CliOptions::classifyFile);

  // Figures.
  Value("--shade", "margin|slip|slip-norm|dilation|dpf|none",
        QT_TRANSLATE_NOOP("faldoran-cli", "lo que sombrea la red: margin el margen en\n"
        "grises (por omisión), slip la tendencia de\n"
        "deslizamiento, slip-norm la normalizada,\n"
        "dilation la de dilatación, dpf ΔPf en MPa,\n"
        "none ninguno (red de planos y contornos)"),
        [this](const std::string& word) {
          o_.plainNet = word == "none";
          o_.shade = o_.plainNet ? std::nullopt : ShadeQuantityOfWord(word);
          if (!o_.shade && !o_.plainNet)
            throw UsageError("sombreado desconocido: \"" + word + "\" (margin, slip, slip-norm, dilation, dpf o none)");
        });
  Value("--projection", "equal-area|equal-angle", QT_TRANSLATE_NOOP("faldoran-cli", "proyección de la red (por omisión equal-area)"),
        [this](const std::string& word) {
          o_.projection = ProjectionOfWord(word.c_str());
          if (!o_.projection) throw UsageError("proyección desconocida: \"" + word + "\" (equal-area o equal-angle)");
        });
  Value("--hemisphere", "lower|upper", QT_TRANSLATE_NOOP("faldoran-cli", "hemisferio de la red (por omisión lower)"), [this](const std::string& word) {
    o_.hemisphere = HemisphereOfWord(word.c_str());
    if (!o_.hemisphere) throw UsageError("hemisferio desconocido: \"" + word + "\" (lower o upper)");
  });
  FileName("--figure", QT_TRANSLATE_NOOP("faldoran-cli", "escribe una figura para publicar (SVG, PDF o\n"
                       "PNG, según la extensión): red, sombreado,\n"
                       "contornos, planos, escala de colores y\n"
                       "parámetros"),
           &CliOptions::figureFile);
  Value("--dpi", "N", QT_TRANSLATE_NOOP("faldoran-cli", "resolución de la figura en puntos por pulgada\n(36 a 2400; por omisión 300)"),
        [this](const std::string& text) {
          const Real n = ParseNumber("--dpi", text);
          if (!(n >= kMinFigureDpi && n <= kMaxFigureDpi && n == std::floor(n)))
            throw UsageError("la resolución debe ser un número entero de puntos por pulgada entre 36 y 2400");
          o_.figureDpi = static_cast<int>(n);
        });
  Value("--width", "MM", QT_TRANSLATE_NOOP("faldoran-cli", "ancho de la figura en milímetros (40 a 1000;\npor omisión 160)"),
        [this](const std::string& text) {
          const Real w = ParseNumber("--width", text);
          if (!(w >= kMinFigureWidthMm && w <= kMaxFigureWidthMm))
            throw UsageError("el ancho de la figura debe estar entre 40 y 1000 mm");
          o_.figureWidthMm = static_cast<double>(w);
        });
  Value("--caption", "none|short|full",
        QT_TRANSLATE_NOOP("faldoran-cli", "pie de la figura: none sin pie, short el marco,\n"
        "SHmax, la proyección y el esfuerzo, full además\n"
        "los parámetros (por omisión)"),
        [this](const std::string& word) {
          o_.caption = CaptionModeOfWord(word);
          if (!o_.caption) throw UsageError("pie desconocido: \"" + word + "\" (none, short o full)");
        });
  Value("--draw", "poles|circles|both",
        QT_TRANSLATE_NOOP("faldoran-cli", "cómo dibuja los planos medidos: poles sus polos\n"
        "(por omisión), circles sus círculos máximos,\n"
        "both los dos"),
        [this](const std::string& word) {
          o_.draw = PlaneDrawingOfWord(word);
          if (!o_.draw) throw UsageError("dibujo desconocido: \"" + word + "\" (poles, circles o both)");
        });
  app_.add_flag("--net-statistics", o_.netStatistics,
                QT_TRANSLATE_NOOP("faldoran-cli", "dibuja en la red el polo medio de cada conjunto\n"
                "con su cono de confianza del 95 % y su círculo π\n"
                "(el plano que mejor ajusta los polos) con su polo"));
  Value("--group-by", TranslateUtf8("faldoran-cli", "COLUMNA"),
        QT_TRANSLATE_NOOP("faldoran-cli", "separa los planos en conjuntos por el valor de\n"
        "una columna del archivo que pasa a la tabla:\n"
        "cada uno con su símbolo y color en la leyenda,\n"
        "y en JSON groups con sus estadísticas"),
        [this](const std::string& column) {
          if (column.empty()) throw UsageError("falta el nombre de la columna de --group-by");
          o_.groupBy = column;
        });
  Value("--density", "kamb|exp-kamb",
        QT_TRANSLATE_NOOP("faldoran-cli", "contornos de la densidad de polos de cada\n"
        "conjunto, en múltiplos de σ de una distribución\n"
        "uniforme: kamb (Kamb 1959) o exp-kamb (Kamb\n"
        "exponencial, Vollmer 1995)"),
        [this](const std::string& word) {
          o_.density = DensityMethodOfWord(word);
          if (!o_.density) throw UsageError("densidad desconocida: \"" + word + "\" (kamb o exp-kamb)");
        });
  Value("--density-levels", "N,N,...",
        QT_TRANSLATE_NOOP("faldoran-cli", "niveles de los contornos de densidad, en\n"
        "múltiplos de σ (por omisión cada 2σ hasta el\n"
        "máximo)"),
        [this](const std::string& text) {
          for (const std::string& item : SplitCommas(text)) {
            const auto v = ParseDecimalReal(item);
            if (!(v && std::isfinite(*v) && *v > 0 && *v <= 1e6L))
              throw UsageError("--density-levels espera números positivos separados por comas, no \"" + text + "\"");
            o_.densityLevels.push_back(static_cast<double>(*v));
          }
        });
  app_.add_flag("--density-fill", o_.densityFill,
                QT_TRANSLATE_NOOP("faldoran-cli", "rellena las bandas entre los niveles de densidad"));
  Value("--density-convention", "faldoran|mplstereonet",
        QT_TRANSLATE_NOOP("faldoran-cli", "cómo se cuenta la densidad: faldoran (por\n"
        "omisión) da la cuenta del cono entre σ, y una\n"
        "distribución uniforme da 3σ; mplstereonet resta\n"
        "media cuenta y recorta en 0, máx(0, cuenta −\n"
        "0.5)/σ: 0.5/σ menos en cada punto, para igualar\n"
        "una figura hecha con mplstereonet"),
        [this](const std::string& word) {
          o_.densityConvention = DensityConventionOfWord(word);
          if (!o_.densityConvention)
            throw UsageError("convención de densidad desconocida: \"" + word + "\" (faldoran o mplstereonet)");
        });
  // Parameter studies and uncertainty runs.
  app_.add_option_function<std::vector<std::string>>(
          "--vary",
          [this](const std::vector<std::string>& items) {
            for (const std::string& item : items) o_.vary.push_back(ParseVary(item));
            if (o_.vary.size() > 2) throw UsageError("--vary se puede dar una o dos veces");
            if (o_.vary.size() == 2 && o_.vary[0].field == o_.vary[1].field)
              throw UsageError("--vary da " + o_.vary[0].name + " dos veces");
          },
          QT_TRANSLATE_NOOP("faldoran-cli", "varía un parámetro: N valores de DESDE a HASTA\n"
          "(una o dos veces; con --study)"))
      ->type_name(TranslateUtf8("faldoran-cli", "Nombre=DESDE:HASTA:N"))
      ->expected(1)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  FileName("--study", QT_TRANSLATE_NOOP("faldoran-cli", "escribe el CSV del estudio de parámetros"), &CliOptions::studyFile);
  Value("--monte-carlo", "N", QT_TRANSLATE_NOOP("faldoran-cli", "análisis de incertidumbre con N muestras\n(1 a 10000000; con --spread)"),
        [this](const std::string& text) {
          const Real n = ParseNumber("--monte-carlo", text);
          if (!(n >= 1 && n <= kMaxMonteCarloSamples && n == std::floor(n)))
            throw UsageError("--monte-carlo: el número de muestras debe ser un entero entre 1 y " +
                             std::to_string(kMaxMonteCarloSamples));
          o_.monteCarlo = static_cast<long>(n);
        });
  // One whole text for lupdate; it names the defaults, which these hold.
  static_assert(kDefaultMonteCarloSeed == 20261216 && kDefaultBootstrapSeed == 1, "--seed's help names the seeds");
  Value("--seed", "S", QT_TRANSLATE_NOOP("faldoran-cli", "semilla del sorteo (entero de 0 a 2^64 - 1;\npor omisión 20261216; con --invert 1)"),
        [this](const std::string& text) {
          std::uint64_t seed = 0;
          const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
          if (text.empty() || ec != std::errc() || end != text.data() + text.size())
            throw UsageError("--seed espera un entero de 0 a 18446744073709551615, no \"" + text + "\"");
          o_.seed = seed;
        });
  app_.add_option_function<std::vector<std::string>>(
          "--spread",
          [this](const std::vector<std::string>& items) {
            for (const std::string& item : items) {
              if (item == "inversion") {
                if (o_.spreadInversion) throw UsageError("--spread da inversion dos veces");
                o_.spreadInversion = true;
                continue;
              }
              ParameterSpread spread = ParseSpread(item);
              for (const ParameterSpread& other : o_.spreads)
                if (other.field == spread.field) throw UsageError("--spread da " + spread.name + " dos veces");
              o_.spreads.push_back(std::move(spread));
            }
          },
          QT_TRANSLATE_NOOP("faldoran-cli", "dispersión de un parámetro (repetible); los\n"
          "valores sorteados se recortan a su intervalo;\n"
          "inversion: los tensores del remuestreo de\n"
          "--faults (ejes y R)"))
      ->type_name(TranslateUtf8("faldoran-cli", "Nombre=normal:DE|uniform:SEMIANCHO|inversion"))
      ->expected(1)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  FileName("--probability", QT_TRANSLATE_NOOP("faldoran-cli", "escribe el CSV de la probabilidad de\nreactivación por orientación"),
           &CliOptions::probabilityFile);
  Value("--threads", "N", QT_TRANSLATE_NOOP("faldoran-cli", "hilos de cálculo de --vary, --monte-carlo y\n--bootstrap (por omisión uno por núcleo)"),
        [this](const std::string& text) {
          const Real n = ParseNumber("--threads", text);
          if (!(n >= 1 && n <= kMaxRunThreads && n == std::floor(n)))
            throw UsageError("--threads: el número de hilos debe ser un entero entre 1 y " +
                             std::to_string(kMaxRunThreads));
          o_.threads = static_cast<int>(n);
        });
  FileName("--mohr", QT_TRANSLATE_NOOP("faldoran-cli", "dibuja el diagrama de Mohr con leyenda y\n"
                     "parámetros (SVG o PNG, según termine el\n"
                     "nombre: .svg o .png)"),
           &CliOptions::mohrFile);

  // Stress inversion from fault-slip data.
  FileName("--faults", QT_TRANSLATE_NOOP("faldoran-cli", "lee fallas con su estría (un plano por línea\n"
                       "como --planes, más rake, o striae_trend y\n"
                       "striae_plunge, y sense); con --invert o\n"
                       "--use-inversion"),
           &CliOptions::faultsFile);
  Value("--sense", "N|I|D|S", QT_TRANSLATE_NOOP("faldoran-cli", "sentido del movimiento de las fallas cuya línea\n"
        "no lo da: N normal, I inverso, D dextral,\n"
        "S sinistral"),
        [this](const std::string& word) {
          o_.sense = SlipSenseOfWord(word);
          if (!o_.sense) throw UsageError("sentido desconocido en --sense: \"" + word + "\" (N, I, D o S)");
        });
  Value("--sense-sign", "down|up",
        QT_TRANSLATE_NOOP("faldoran-cli", "qué dice un sentido +1/-1 de --faults: down\n"
        "(por omisión, como apsg) +1 el bloque de techo\n"
        "baja, -1 sube; up al revés"),
        [this](const std::string& word) {
          if (word != "down" && word != "up")
            throw UsageError("--sense-sign espera down o up, no \"" + word + "\"");
          o_.senseSignUp = word == "up";
        });
  app_.add_flag("--invert", o_.invert,
                QT_TRANSLATE_NOOP("faldoran-cli", "invierte las fallas de --faults: ejes de σ1, σ2,\n"
                "σ3, R y su confianza por remuestreo"));
  Value("--method", "michael|angelier", QT_TRANSLATE_NOOP("faldoran-cli", "método de la inversión (por omisión michael)"),
        [this](const std::string& word) {
          const auto method = InversionMethodOfWord(word);
          if (!method) throw UsageError("método desconocido: \"" + word + "\" (michael o angelier)");
          o_.method = method;
        });
  Value("--max-misfit", TranslateUtf8("faldoran-cli", "GRADOS"),
        QT_TRANSLATE_NOOP("faldoran-cli", "deja fuera las fallas con un desajuste mayor\n"
        "e invierte de nuevo (más de 0, hasta 180)"),
        [this](const std::string& text) {
          const Real d = ParseNumber("--max-misfit", text);
          if (!(d > 0 && d <= 180))
            throw UsageError("--max-misfit: el desajuste debe ser mayor que 0 y no mayor que 180 grados");
          o_.maxMisfit = static_cast<double>(d);
        });
  Value("--bootstrap", "N", QT_TRANSLATE_NOOP("faldoran-cli", "remuestreos de la confianza del 95 % (por\n"
        "omisión 500; 0 ninguno)"),
        [this](const std::string& text) {
          const Real n = ParseNumber("--bootstrap", text);
          if (!(n >= 0 && n <= kMaxBootstrapResamples && n == std::floor(n)))
            throw UsageError("--bootstrap: el número de remuestreos debe ser un entero entre 0 y " +
                             std::to_string(kMaxBootstrapResamples));
          o_.bootstrap = static_cast<long>(n);
        });
  app_.add_flag("--use-inversion", o_.useInversion,
                QT_TRANSLATE_NOOP("faldoran-cli", "el análisis toma los ejes y R de la inversión\n"
                "de --faults (régimen: el eje más cercano a la\n"
                "vertical; magnitudes: rotura del análisis)"));
  FileName("--inversion-table", QT_TRANSLATE_NOOP("faldoran-cli", "escribe el CSV de las fallas: sus columnas,\n"
                                "desajuste, tendencia al deslizamiento y si se\n"
                                "usó"),
           &CliOptions::inversionTableFile);
  FileName("--rose", QT_TRANSLATE_NOOP("faldoran-cli", "dibuja el diagrama de rosas de los rumbos\n"
                     "de --planes (regla de la mano derecha,\n"
                     "axiales, pétalos de 10° de igual área;\n"
                     "SVG o PNG, según termine el nombre)"),
           &CliOptions::roseFile);
}

void CliParser::CheckCombinations() const {
  CheckInversionCombinations();
  if (o_.planesFile.empty() && o_.faultsFile.empty() && o_.wrapAzimuths)
    throw UsageError("--wrap-azimuths necesita --planes ARCHIVO o --faults ARCHIVO");
  if (o_.faultsFile.empty() && o_.senseSignUp) throw UsageError("--sense-sign necesita --faults ARCHIVO");
  if (o_.planesFile.empty() && o_.faultsFile.empty() && (o_.skipLines > 0 || o_.encodingGiven))
    throw UsageError(std::string(o_.skipLines > 0 ? "--skip" : "--encoding") +
                     " necesita --planes ARCHIVO o --faults ARCHIVO");
  if (o_.planesFile.empty() && o_.faultsFile.empty() && (o_.notation || !o_.columns.empty()))
    throw UsageError(std::string(o_.notation ? "--notation" : "--columns") +
                     " necesita --planes ARCHIVO o --faults ARCHIVO");
  if (o_.planesFile.empty()) {
    const char* needsPlanes = !o_.classifyFile.empty() ? "--classify"
                              : !o_.roseFile.empty()   ? "--rose"
                              : (o_.axes[0] || o_.axes[1] || o_.axes[2]) ? "--axes"
                                                                         : nullptr;
    if (needsPlanes) throw UsageError(std::string(needsPlanes) + " necesita --planes ARCHIVO");
  }
  const bool axesGiven = o_.axes[0] || o_.axes[1] || o_.axes[2];
  if (axesGiven && !(o_.stress && o_.stress->principal))
    throw UsageError("--axes necesita --stress S1=..,S2=..,S3=..,Pp=..");
  if (o_.stress && o_.stress->principal && !axesGiven)
    throw UsageError("--stress S1=..,S2=..,S3=.. necesita --axes con los ejes de dos de ellos");
  if (o_.stress && o_.stress->principal && o_.shmaxAzimuth)
    throw UsageError("--shmax-azimuth no se usa con --stress S1=..,S2=..,S3=..: los ejes los da --axes");
  // A measured stress is the net's stress: it needs something that uses it.
  if (o_.stress && o_.planesFile.empty() && o_.pictureFile.empty() && o_.figureFile.empty() && o_.mohrFile.empty())
    throw UsageError("--stress necesita --planes, --picture, --figure o --mohr");
  if (o_.stress && (!o_.pictureFile.empty() || !o_.figureFile.empty()) &&
      !o_.plainNet && o_.shade.value_or(ShadeQuantity::Margin) == ShadeQuantity::Margin)
    throw UsageError("--stress con --picture o --figure necesita --shade slip, slip-norm, dilation o dpf: el margen "
                     "solo existe para el estado de rotura de los parámetros del análisis");
  if (o_.shmaxAzimuth && o_.planesFile.empty() && !o_.geographic && o_.pictureFile.empty() && o_.figureFile.empty())
    throw UsageError("--shmax-azimuth necesita --planes, --picture, --figure o --geographic (no cambia el análisis)");
  if (o_.caption && o_.figureFile.empty()) throw UsageError("--caption necesita --figure ARCHIVO");
  if (o_.draw && o_.planesFile.empty()) throw UsageError("--draw necesita --planes ARCHIVO");
  if (!o_.groupBy.empty() && o_.planesFile.empty()) throw UsageError("--group-by necesita --planes ARCHIVO");
  if (!o_.density) {
    const char* needs = !o_.densityLevels.empty() ? "--density-levels"
                        : o_.densityFill           ? "--density-fill"
                        : o_.densityConvention     ? "--density-convention"
                                                   : nullptr;
    if (needs) throw UsageError(std::string(needs) + " necesita --density kamb|exp-kamb");
  }
  if (o_.density && o_.planesFile.empty()) throw UsageError("--density necesita --planes ARCHIVO");
  if (o_.density && o_.pictureFile.empty() && o_.figureFile.empty())
    throw UsageError("--density necesita --picture ARCHIVO o --figure ARCHIVO");
  if (o_.draw && o_.pictureFile.empty() && o_.figureFile.empty())
    throw UsageError("--draw necesita --picture ARCHIVO o --figure ARCHIVO");
  if (o_.netStatistics && (o_.planesFile.empty() || (o_.pictureFile.empty() && o_.figureFile.empty())))
    throw UsageError("--net-statistics necesita --planes ARCHIVO y --picture ARCHIVO o --figure ARCHIVO");
  if (const char* format = o_.pictureFile.empty() ? nullptr : PictureFormatNotWritten(o_.pictureFile))
    throw UsageError(std::string("--picture escribe BMP, o PNG si el nombre termina en .png; no escribe ") + format +
                     ": \"" + o_.pictureFile + "\"");
  if (!o_.mohrFile.empty() && !MohrFileKindOf(o_.mohrFile))
    throw UsageError("--mohr: el nombre debe terminar en .svg o .png: \"" + o_.mohrFile + "\"");
  // The rose's kind by its name, as the Mohr diagram's.
  if (!o_.roseFile.empty() && !MohrFileKindOf(o_.roseFile))
    throw UsageError("--rose: el nombre debe terminar en .svg o .png: \"" + o_.roseFile + "\"");
  if (o_.geographic && o_.pictureFile.empty() && o_.figureFile.empty())
    throw UsageError("--geographic necesita --picture ARCHIVO o --figure ARCHIVO");
  // Figures.
  if (o_.pictureFile.empty() && o_.figureFile.empty()) {
    const char* needsOutput = o_.shade || o_.plainNet ? "--shade" : o_.projection ? "--projection" : o_.hemisphere ? "--hemisphere" : nullptr;
    if (needsOutput) throw UsageError(std::string(needsOutput) + " necesita --picture ARCHIVO o --figure ARCHIVO");
  }
  if (o_.figureFile.empty() && (o_.figureDpi || o_.figureWidthMm))
    throw UsageError(std::string(o_.figureDpi ? "--dpi" : "--width") + " necesita --figure ARCHIVO");
  if (!o_.figureFile.empty()) {
    if (!FigureFormatOfName(o_.figureFile))
      throw UsageError("--figure: el nombre debe terminar en .svg, .pdf o .png: \"" + o_.figureFile + "\"");
    try {
      CheckFigureSize(o_.figureWidthMm.value_or(160), o_.figureDpi.value_or(300));
    } catch (const EFigureInput& e) {
      throw UsageError(std::string("--figure: ") + e.what());
    }
  }
  CheckStudyCombinations();
}

void CliParser::CheckStudyCombinations() const {
  const bool study = !o_.vary.empty() || !o_.studyFile.empty();
  const bool monteCarlo = o_.monteCarlo > 0;
  if (!o_.vary.empty() && o_.studyFile.empty()) throw UsageError("--vary necesita --study ARCHIVO");
  if (!o_.studyFile.empty() && o_.vary.empty()) throw UsageError("--study necesita --vary Nombre=DESDE:HASTA:N");
  if (study && monteCarlo) throw UsageError("--vary y --monte-carlo no se combinan: haga dos ejecuciones");
  if (o_.seed && !monteCarlo && !o_.invert) throw UsageError("--seed necesita --monte-carlo N o --invert");
  if (!monteCarlo) {
    const char* needs = !o_.spreads.empty() || o_.spreadInversion ? "--spread"
                        : !o_.probabilityFile.empty()             ? "--probability"
                                                                  : nullptr;
    if (needs) throw UsageError(std::string(needs) + " necesita --monte-carlo N");
  } else if (o_.spreads.empty() && !o_.spreadInversion) {
    throw UsageError("--monte-carlo necesita al menos una --spread Nombre=normal:DE|uniform:SEMIANCHO");
  }
  if (o_.threads > 0 && !study && !monteCarlo && !o_.invert)
    throw UsageError("--threads necesita --vary, --monte-carlo o --invert");
  if (study || monteCarlo) {
    const char* other = !o_.polesFile.empty()      ? "--poles"
                        : !o_.classifyFile.empty() ? "--classify"
                        : !o_.saveParamsFile.empty() ? "--save-params"
                        : o_.geographic            ? "--geographic"
                        : !o_.figureFile.empty()   ? "--figure"
                        : !o_.mohrFile.empty()     ? "--mohr"
                        : !o_.roseFile.empty()     ? "--rose"
                        : o_.draw                  ? "--draw"
                        : !o_.groupBy.empty()      ? "--group-by"
                        : o_.density               ? "--density"
                        : o_.shade                 ? "--shade"
                        : o_.projection            ? "--projection"
                        : o_.hemisphere            ? "--hemisphere"
                        : (study && !o_.pictureFile.empty()) ? "--picture"
                                                     : nullptr;
    if (other)
      throw UsageError(std::string(other) + " no se combina con " + (study ? "--vary" : "--monte-carlo"));
  }
}

// The inversion reads its own file and writes its own outputs: it takes
// none of the sweep's options, which it would otherwise ignore.
void CliParser::CheckInversionCombinations() const {
  if (o_.useInversion || o_.spreadInversion) {
    CheckInversionUse();
    return;
  }
  if (!o_.invert) {
    const char* needs = !o_.faultsFile.empty()         ? "--faults"
                        : o_.sense                     ? "--sense"
                        : o_.maxMisfit                 ? "--max-misfit"
                        : !o_.inversionTableFile.empty() ? "--inversion-table"
                                                       : nullptr;
    if (!needs && o_.method) needs = "--method";
    if (!needs && o_.bootstrap) needs = "--bootstrap";
    if (needs) throw UsageError(std::string(needs) + " necesita --invert");
    return;
  }
  if (o_.faultsFile.empty()) throw UsageError("--invert necesita --faults ARCHIVO");
  if (o_.bootstrap && *o_.bootstrap > 0 && *o_.bootstrap < kMinConfidenceResamples)
    throw UsageError("--bootstrap: la confianza del 95 % necesita al menos " +
                     std::to_string(kMinConfidenceResamples) + " remuestreos (0: ninguno)");
  const char* other = !o_.planesFile.empty()       ? "--planes"
                      : !o_.vary.empty()           ? "--vary"
                      : o_.monteCarlo > 0          ? "--monte-carlo"
                      : !o_.paramsFile.empty()     ? "--params"
                      : !o_.settings.empty()       ? "--set"
                      : o_.regime                  ? "--regime"
                      : stepGiven_                 ? "--step/--fine"
                      : !o_.saveParamsFile.empty() ? "--save-params"
                      : !o_.polesFile.empty()      ? "--poles"
                      : !o_.pictureFile.empty()    ? "--picture"
                      : !o_.figureFile.empty()     ? "--figure"
                      : !o_.mohrFile.empty()       ? "--mohr"
                      : !o_.studyFile.empty()      ? "--study"
                      : !o_.probabilityFile.empty() ? "--probability"
                      : !o_.spreads.empty()        ? "--spread"
                      : o_.stress                  ? "--stress"
                      : o_.shmaxAzimuth            ? "--shmax-azimuth"
                      : o_.geographic              ? "--geographic"
                                                   : nullptr;
  if (other) throw UsageError(std::string(other) + " no se combina con --invert");
}

// The analysis turned to the inversion of --faults takes the inversion's
// options and the analysis' own, but nothing that gives the stress another
// way: the regime, R, the SHmax azimuth and a measured stress are the
// inversion's.
void CliParser::CheckInversionUse() const {
  const char* use = o_.useInversion ? "--use-inversion" : "--spread inversion";
  if (o_.invert) throw UsageError(std::string(use) + " no se combina con --invert");
  if (o_.faultsFile.empty()) throw UsageError(std::string(use) + " necesita --faults ARCHIVO");
  if (!o_.inversionTableFile.empty()) throw UsageError("--inversion-table necesita --invert");
  if (o_.bootstrap && !o_.spreadInversion) throw UsageError("--bootstrap necesita --invert o --spread inversion");
  if (o_.spreadInversion && o_.bootstrap == 0L)
    throw UsageError("--spread inversion necesita remuestreos: --bootstrap 1 o más");
  bool setsRatio = false;
  for (const auto& setting : o_.settings) setsRatio = setsRatio || setting.name == "ShapeFactorR";
  bool spreadsRatio = false;
  for (const ParameterSpread& spread : o_.spreads) spreadsRatio = spreadsRatio || spread.name == "ShapeFactorR";
  const char* other = o_.stress                ? "--stress"
                      : o_.regime              ? "--regime"
                      : o_.shmaxAzimuth        ? "--shmax-azimuth"
                      : setsRatio              ? "--set ShapeFactorR"
                      : spreadsRatio           ? "--spread ShapeFactorR"
                      : !o_.vary.empty()       ? "--vary"
                                               : nullptr;
  if (other)
    throw UsageError(std::string(other) + " no se combina con " + use + ": el régimen, R y los ejes los da la inversión");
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
  CheckCombinations();
  return o_;
}

}  // namespace

CliOptions ParseCliOptions(const std::vector<std::string>& args) { return CliParser().Parse(args); }

void ApplyFieldSetting(AnalysisParameters& state, const FieldSetting& setting) {
  const ParamField* f = FindParamField(setting.name);
  if (!f) throw UsageError("parámetro desconocido: \"" + setting.name + "\"");
  state.*(f->field) = setting.value;
}

std::optional<std::string> OutOfRangeMessage(const ParamField& field, Real value) {
  const std::optional<ParameterRange> range = ValidRange(field.field);
  if (!range || range->Contains(value)) return std::nullopt;
  return "el valor " + StudyNumber(value) + " de " + field.name + " está fuera de su intervalo válido, de " +
         StudyNumber(range->min) + " a " + StudyNumber(range->max);
}

std::string CliUsage() { return CliParser().Help() + FaultMapUsage(); }

std::optional<Language> LanguageOfEnvironment(const std::function<const char*(const char*)>& get) {
  const auto value = [&get](const char* name) -> std::string {
    const char* v = get(name);
    return v ? std::string(v) : std::string();
  };
  // A locale name's language: "es_ES.UTF-8" -> "es".
  const auto languageOf = [](const std::string& locale) -> std::optional<Language> {
    const std::string code = locale.substr(0, locale.find_first_of("_.@"));
    return LanguageOfCode(QString::fromStdString(code));
  };
  std::string locale = value("LC_ALL");
  if (locale.empty()) locale = value("LC_MESSAGES");
  if (locale.empty()) locale = value("LANG");
  if (locale.empty() || locale == "C" || locale.rfind("C.", 0) == 0 || locale == "POSIX") return std::nullopt;
  const std::string list = value("LANGUAGE");
  std::size_t start = 0;
  while (start <= list.size() && !list.empty()) {
    const std::size_t end = std::min(list.find(':', start), list.size());
    if (const auto l = languageOf(list.substr(start, end - start))) return l;
    start = end + 1;
  }
  return languageOf(locale);
}

std::string CliVersion() { return std::string("faldoran-cli ") + FALDORAN_VERSION; }

std::optional<Language> LanguageOfArguments(const std::vector<std::string>& args) {
  std::optional<Language> language;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string word;
    if (args[i] == "--lang" && i + 1 < args.size()) word = args[i + 1];
    else if (args[i].rfind("--lang=", 0) == 0) word = args[i].substr(7);
    else continue;
    if (const auto l = LanguageOfCode(QString::fromStdString(word))) language = l;
  }
  return language;
}

bool NeedsDrawing(const CliOptions& o) {
  return !o.pictureFile.empty() || !o.figureFile.empty() || !o.mohrFile.empty() || !o.roseFile.empty();
}

}  // namespace faldoran::cli
