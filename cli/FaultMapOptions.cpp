#include "FaultMapOptions.h"

#include <QtGlobal>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <map>
#include <set>

#include "DecimalText.h"
#include "FaultMapFiles.h"
#include "FigureFormat.h"
#include "Language.h"
#include "MonteCarlo.h"

namespace faldoran::cli {

namespace {

using fsp::FspInputName;

constexpr Real kFoot = 0.3048L;
constexpr Real kMilliDarcy = 9.869233e-16L;

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

// A number and the unit written after it ("1.1psi/ft", "11000 ft", "200mD").
struct Quantity {
  Real number = 0;
  std::string unit;  // lower case, blanks dropped
};

Quantity SplitQuantity(const std::string& option, const std::string& text) {
  std::size_t i = 0;
  const auto digits = [&] {
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
  };
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  digits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    digits();
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E') && i + 1 < text.size() &&
      (std::isdigit(static_cast<unsigned char>(text[i + 1])) ||
       ((text[i + 1] == '-' || text[i + 1] == '+') && i + 2 < text.size() &&
        std::isdigit(static_cast<unsigned char>(text[i + 2]))))) {
    i += 2;
    digits();
  }
  const auto v = ParseDecimalReal(text.substr(0, i));
  if (!v) throw UsageError("valor numérico no válido para " + option + ": \"" + text + "\"");
  std::string unit;
  for (char c : text.substr(i))
    if (c != ' ') unit += char(std::tolower(static_cast<unsigned char>(c)));
  return {*v, unit};
}

[[noreturn]] void UnknownUnit(const std::string& option, const std::string& text, const char* known) {
  throw UsageError("unidad desconocida en " + option + ": \"" + text + "\" (se admiten " + known + ")");
}

// (MPa) a stress, or (MPa/m) a gradient when `gradient` is set.
Real StressValue(const std::string& option, const std::string& text, bool& gradient) {
  const Quantity q = SplitQuantity(option, text);
  static const std::map<std::string, Real> absolute = {{"", 1}, {"mpa", 1}, {"pa", 1e-6L}, {"kpa", 1e-3L},
                                                       {"bar", 0.1L}, {"psi", kMpaPerPsi}};
  static const std::map<std::string, Real> gradients = {
      {"psi/ft", kMpaPerPsi / kFoot}, {"mpa/km", 1e-3L}, {"mpa/m", 1},       {"kpa/m", 1e-3L},
      {"pa/m", 1e-6L},                {"bar/m", 0.1L},   {"bar/km", 1e-4L}, {"psi/m", kMpaPerPsi}};
  if (const auto a = absolute.find(q.unit); a != absolute.end()) {
    gradient = false;
    return q.number * a->second;
  }
  if (const auto g = gradients.find(q.unit); g != gradients.end()) {
    gradient = true;
    return q.number * g->second;
  }
  UnknownUnit(option, text, "MPa, kPa, Pa, bar, psi; psi/ft, MPa/km, MPa/m, kPa/m, Pa/m, bar/m");
}

Real LengthValue(const std::string& option, const std::string& text) {
  const Quantity q = SplitQuantity(option, text);
  static const std::map<std::string, Real> units = {{"", 1}, {"m", 1}, {"km", 1000}, {"ft", kFoot}};
  const auto u = units.find(q.unit);
  if (u == units.end()) UnknownUnit(option, text, "m, km, ft");
  return q.number * u->second;
}

Real ScaledValue(const std::string& option, const std::string& text, const std::map<std::string, Real>& units,
                 const char* known) {
  const Quantity q = SplitQuantity(option, text);
  const auto u = units.find(q.unit);
  if (u == units.end()) UnknownUnit(option, text, known);
  return q.number * u->second;
}

const std::map<std::string, Real> kPermeability = {{"", kMilliDarcy}, {"md", kMilliDarcy}, {"d", 1000 * kMilliDarcy},
                                                   {"m2", 1}, {"m^2", 1}};
const std::map<std::string, Real> kViscosity = {{"", 1}, {"pa·s", 1}, {"pa.s", 1}, {"pas", 1}, {"pa*s", 1},
                                                {"cp", 1e-3L}, {"mpa·s", 1e-3L}, {"mpa.s", 1e-3L}};
const std::map<std::string, Real> kCompressibility = {{"", 1}, {"/pa", 1}, {"1/pa", 1}, {"/mpa", 1e-6L},
                                                      {"1/mpa", 1e-6L}, {"/psi", 1 / (kMpaPerPsi * 1e6L)},
                                                      {"1/psi", 1 / (kMpaPerPsi * 1e6L)}, {"/bar", 1e-5L}, {"1/bar", 1e-5L}};
const std::map<std::string, Real> kDensity = {{"", 1}, {"kg/m3", 1}, {"kg/m^3", 1}, {"g/cm3", 1000}, {"g/cm^3", 1000}};
const std::map<std::string, Real> kFraction = {{"", 1}, {"%", 0.01L}};
const std::map<std::string, Real> kAngle = {{"", 1}, {"deg", 1}, {"°", 1}};

// "Key=value,Key=value" (the first item may be a bare value).
std::vector<std::pair<std::string, std::string>> KeyValues(const std::string& option, const std::string& text) {
  std::vector<std::pair<std::string, std::string>> out;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find(',', start), text.size());
    const std::string item = text.substr(start, end - start);
    if (item.empty()) throw UsageError("elemento vacío en " + option + ": \"" + text + "\"");
    const std::size_t eq = item.find('=');
    if (eq == std::string::npos) out.emplace_back("", item);
    else out.emplace_back(item.substr(0, eq), item.substr(eq + 1));
    start = end + 1;
  }
  return out;
}

struct SpreadText {
  FspInputName name;
  SpreadShape shape;
  std::string width;
};

std::optional<FspInputName> InputNamed(const std::string& word) {
  const std::string w = Lower(word);
  for (int k = 0; k < fsp::kFspInputCount; ++k)
    if (Lower(fsp::FspInputText(static_cast<FspInputName>(k))) == w) return static_cast<FspInputName>(k);
  if (w == "a-phi" || w == "aphi") return FspInputName::APhi;
  if (w == "rate") return FspInputName::Rates;
  if (w == "azimuth" || w == "shmax-azimuth") return FspInputName::ShmaxAzimuth;
  return std::nullopt;
}

class Parser {
 public:
  explicit Parser(const std::vector<std::string>& args) : args_(args) {}
  FaultMapOptions Parse();

 private:
  std::string Value(std::size_t& i, const std::string& option) {
    if (!inlineValue_.empty()) return inlineValue_;
    if (i + 1 >= args_.size()) throw UsageError(option + " necesita un valor");
    return args_[++i];
  }
  void Once(const std::string& option) {
    if (!seen_.insert(option).second) throw UsageError(option + " se da más de una vez");
  }
  void StressGradients(const std::string& text);
  void StressAbsolute(const std::string& text);
  void APhi(const std::string& text);
  void Aquifer(const std::string& text);
  void Spread(const std::string& text);
  void Check();

  const std::vector<std::string>& args_;
  std::string inlineValue_;
  std::set<std::string> seen_;
  FaultMapOptions o_;
  std::vector<SpreadText> spreads_;
  std::map<std::string, bool> gradientOf_;  // which stresses were gradients
};

void Parser::StressGradients(const std::string& text) {
  o_.stressKind = FaultMapOptions::StressKind::Gradients;
  std::map<std::string, Real> v;
  for (const auto& [key, value] : KeyValues("--stress-gradients", text)) {
    const std::string k = Lower(key);
    if (k == "depth") {
      o_.depth = LengthValue("--stress-gradients", value);
      continue;
    }
    if (k != "sv" && k != "shmax" && k != "shmin" && k != "pp")
      throw UsageError("--stress-gradients: nombre desconocido \"" + key + "\" (Sv, SHmax, Shmin, Pp, depth)");
    if (k == "shmax" && key != "SHmax" && key != "shmax") {}
    bool gradient = false;
    const Real g = StressValue("--stress-gradients", value, gradient);
    if (!gradient) throw UsageError("--stress-gradients: " + key + " necesita una unidad de gradiente (psi/ft, MPa/km)");
    v[k] = g;
  }
  for (const char* k : {"sv", "shmax", "shmin", "pp"})
    if (!v.count(k)) throw UsageError(std::string("--stress-gradients necesita Sv, SHmax, Shmin, Pp y depth"));
  if (!o_.depth || !(*o_.depth > 0)) throw UsageError("--stress-gradients necesita depth=PROFUNDIDAD positiva");
  o_.stress.sv = v["sv"] * *o_.depth;
  o_.stress.shmax = v["shmax"] * *o_.depth;
  o_.stress.shmin = v["shmin"] * *o_.depth;
  o_.stress.pp = v["pp"] * *o_.depth;
}

void Parser::StressAbsolute(const std::string& text) {
  o_.stressKind = FaultMapOptions::StressKind::Absolute;
  std::map<std::string, Real> v;
  for (const auto& [key, value] : KeyValues("--stress", text)) {
    const std::string k = Lower(key);
    if (k != "sv" && k != "shmax" && k != "shmin" && k != "pp")
      throw UsageError("--stress: nombre desconocido \"" + key + "\" (Sv, SHmax, Shmin, Pp)");
    bool gradient = false;
    v[k] = StressValue("--stress", value, gradient);
    if (gradient) throw UsageError("--stress toma esfuerzos (MPa, psi); los gradientes van en --stress-gradients");
  }
  for (const char* k : {"sv", "shmax", "shmin", "pp"})
    if (!v.count(k)) throw UsageError("--stress necesita Sv, SHmax, Shmin y Pp");
  o_.stress.sv = v["sv"];
  o_.stress.shmax = v["shmax"];
  o_.stress.shmin = v["shmin"];
  o_.stress.pp = v["pp"];
}

void Parser::APhi(const std::string& text) {
  o_.stressKind = FaultMapOptions::StressKind::APhi;
  o_.stress.source = fsp::StressSource::APhi;
  std::map<std::string, std::pair<Real, bool>> v;
  bool aphiGiven = false;
  for (const auto& [key, value] : KeyValues("--aphi", text)) {
    const std::string k = Lower(key);
    if (k.empty() || k == "aphi" || k == "a") {
      const auto a = ParseDecimalReal(value);
      if (!a) throw UsageError("--aphi: A-phi no válido \"" + value + "\"");
      o_.stress.aphi = *a;
      aphiGiven = true;
    } else if (k == "depth") {
      o_.depth = LengthValue("--aphi", value);
    } else if (k == "sv" || k == "shmin" || k == "pp") {
      bool gradient = false;
      const Real s = StressValue("--aphi", value, gradient);
      v[k] = {s, gradient};
    } else if (k == "friction" || k == "mu") {
      const auto m = ParseDecimalReal(value);
      if (!m) throw UsageError("--aphi: fricción no válida \"" + value + "\"");
      o_.stress.aphiFriction = *m;
    } else {
      throw UsageError("--aphi: nombre desconocido \"" + key + "\" (A-phi, Sv, Shmin, Pp, depth, friction)");
    }
  }
  if (!aphiGiven) throw UsageError("--aphi necesita el valor de A-phi en primer lugar");
  if (!v.count("sv") || !v.count("pp")) throw UsageError("--aphi necesita Sv y Pp");
  const auto at = [&](const std::string& k) {
    const auto [s, gradient] = v[k];
    gradientOf_[k] = gradient;
    if (!gradient) return s;
    if (!o_.depth || !(*o_.depth > 0)) throw UsageError("--aphi con gradientes necesita depth=PROFUNDIDAD positiva");
    return s * *o_.depth;
  };
  o_.stress.sv = at("sv");
  o_.stress.pp = at("pp");
  if (v.count("shmin")) {
    o_.stress.aphiWithShmin = true;
    o_.stress.shmin = at("shmin");
  }
}

void Parser::Aquifer(const std::string& text) {
  fsp::Aquifer& a = o_.aquifer;
  for (const auto& [key, value] : KeyValues("--aquifer", text)) {
    const std::string k = Lower(key);
    const std::string opt = "--aquifer " + key;
    if (k == "thickness") a.thickness = LengthValue(opt, value);
    else if (k == "porosity") a.porosity = ScaledValue(opt, value, kFraction, "una fracción o %");
    else if (k == "permeability") a.permeability = ScaledValue(opt, value, kPermeability, "mD, D, m2");
    else if (k == "density") a.density = ScaledValue(opt, value, kDensity, "kg/m3, g/cm3");
    else if (k == "viscosity") a.viscosity = ScaledValue(opt, value, kViscosity, "Pa·s, cP");
    else if (k == "fluid-compressibility") a.fluidCompressibility = ScaledValue(opt, value, kCompressibility, "1/Pa, 1/MPa, 1/psi");
    else if (k == "rock-compressibility") a.rockCompressibility = ScaledValue(opt, value, kCompressibility, "1/Pa, 1/MPa, 1/psi");
    else
      throw UsageError("--aquifer: nombre desconocido \"" + key +
                       "\" (thickness, porosity, permeability, density, viscosity, fluid-compressibility, "
                       "rock-compressibility)");
  }
  try {
    fsp::CheckAquifer(a);
  } catch (const fsp::EFspInput& e) {
    throw UsageError(std::string("--aquifer: ") + e.what());
  }
}

void Parser::Spread(const std::string& text) {
  const std::size_t eq = text.find('='), colon = text.find(':', eq == std::string::npos ? 0 : eq);
  if (eq == std::string::npos || colon == std::string::npos)
    throw UsageError("--spread necesita Nombre=uniform:SEMIANCHO o Nombre=normal:DESVIACIÓN, no \"" + text + "\"");
  const auto name = InputNamed(text.substr(0, eq));
  if (!name)
    throw UsageError("--spread: nombre desconocido \"" + text.substr(0, eq) +
                     "\" (Sv, SHmax, Shmin, Pp, APhi, ShmaxAzimuth, Strike, Dip, Friction, Thickness, Porosity, "
                     "Permeability, Rates)");
  const std::string shape = Lower(text.substr(eq + 1, colon - eq - 1));
  if (shape != "uniform" && shape != "normal") throw UsageError("--spread: forma desconocida \"" + shape + "\" (uniform, normal)");
  for (const SpreadText& s : spreads_)
    if (s.name == *name) throw UsageError(std::string("--spread ") + fsp::FspInputText(*name) + " se da más de una vez");
  spreads_.push_back({*name, shape == "uniform" ? SpreadShape::Uniform : SpreadShape::Normal, text.substr(colon + 1)});
}

FaultMapOptions Parser::Parse() {
  for (std::size_t i = 0; i < args_.size(); ++i) {
    std::string option = args_[i];
    inlineValue_.clear();
    if (option.rfind("--", 0) == 0) {
      const std::size_t eq = option.find('=');
      if (eq != std::string::npos) {
        inlineValue_ = option.substr(eq + 1);
        option = option.substr(0, eq);
        if (inlineValue_.empty()) throw UsageError(option + " necesita un valor");
      }
    }
    const auto stressOption = [&](const std::string& name) {
      if (o_.stressKind != FaultMapOptions::StressKind::None)
        throw UsageError(name + ": dé el esfuerzo una sola vez (--stress-gradients, --stress, --aphi o --use-inversion)");
    };
    if (option == "--help" || option == "-h") o_.help = true;
    else if (option == "--lang") Value(i, option);
    else if (option == "--fault-map") { Once(option); o_.faultMapFile = Value(i, option); }
    else if (option == "--wells") { Once(option); o_.wellsFile = Value(i, option); }
    else if (option == "--stress-gradients") { stressOption(option); StressGradients(Value(i, option)); }
    else if (option == "--stress") { stressOption(option); StressAbsolute(Value(i, option)); }
    else if (option == "--aphi") { stressOption(option); APhi(Value(i, option)); }
    else if (option == "--use-inversion") { stressOption(option); o_.stressKind = FaultMapOptions::StressKind::Inversion; }
    else if (option == "--faults") { Once(option); o_.inversionFaultsFile = Value(i, option); }
    else if (option == "--sense") {
      Once(option);
      const std::string v = Value(i, option);
      o_.sense = SlipSenseOfLetter(v);
      if (!o_.sense) throw UsageError("sentido desconocido en --sense: \"" + v + "\" (N, I, D o S)");
    }
    else if (option == "--shmax-azimuth") {
      Once(option);
      const std::string v = Value(i, option);
      o_.shmaxAzimuth = ScaledValue(option, v, kAngle, "grados");
      if (!std::isfinite(*o_.shmaxAzimuth)) throw UsageError("--shmax-azimuth no válido");
    } else if (option == "--aquifer") { Once(option); Aquifer(Value(i, option)); }
    else if (option == "--at") {
      Once(option);
      o_.atText = Value(i, option);
      try {
        o_.at = SecondsAtDateText(o_.atText);
      } catch (const std::invalid_argument& e) {
        throw UsageError(std::string("--at: ") + e.what());
      }
    } else if (option == "--years") {
      Once(option);
      const std::string v = Value(i, option);
      int a = 0, b = 0;
      char tail = 0;
      if (std::sscanf(v.c_str(), "%d:%d%c", &a, &b, &tail) != 2 || a < 1000 || b > 9999 || b < a || b - a > 1000)
        throw UsageError("--years necesita PRIMERO:ÚLTIMO (años de 1000 a 9999, el último no antes del primero), no \"" + v + "\"");
      o_.years = std::array<int, 2>{a, b};
    } else if (option == "--monte-carlo") {
      Once(option);
      const std::string v = Value(i, option);
      const auto n = ParseDecimalReal(v);
      if (!n || *n != std::floor(*n) || *n < 1 || *n > kMaxMonteCarloSamples)
        throw UsageError("--monte-carlo necesita un número de muestras de 1 a " + std::to_string(kMaxMonteCarloSamples));
      o_.monteCarlo = static_cast<long>(*n);
    } else if (option == "--seed") {
      Once(option);
      const std::string v = Value(i, option);
      char* end = nullptr;
      errno = 0;
      const unsigned long long s = std::strtoull(v.c_str(), &end, 10);
      if (v.empty() || v[0] == '-' || *end != '\0' || errno == ERANGE) throw UsageError("--seed necesita un entero de 0 a 2^64 - 1");
      o_.seed = s;
    } else if (option == "--spread") Spread(Value(i, option));
    else if (option == "--fault-table") { Once(option); o_.faultTableFile = Value(i, option); }
    else if (option == "--geojson") { Once(option); o_.geojsonFile = Value(i, option); }
    else if (option == "--map-figure" || option == "--cdf-figure" || option == "--fsp-figure" ||
             option == "--tornado-figure") {
      Once(option);
      const std::string v = Value(i, option);
      if (!FigureFormatOfName(v)) throw UsageError(option + " necesita un nombre terminado en .svg, .pdf o .png: \"" + v + "\"");
      (option == "--map-figure"   ? o_.mapFigureFile
       : option == "--cdf-figure" ? o_.cdfFigureFile
       : option == "--fsp-figure" ? o_.fspFigureFile
                                  : o_.tornadoFigureFile) = v;
    }
    else if (option == "--json") o_.json = true;
    else if (option == "--units") {
      Once(option);
      const std::string u = Lower(Value(i, option));
      if (u == "psi") o_.psi = true;
      else if (u != "mpa") throw UsageError("--units toma psi o MPa, no \"" + u + "\"");
    } else if (option == "--pressure-at") {
      Once(option);
      const std::string v = Value(i, option);
      std::size_t start = 0;
      while (start <= v.size()) {
        const std::size_t end = std::min(v.find(';', start), v.size());
        const std::string item = v.substr(start, end - start);
        const std::size_t comma = item.find(',');
        const auto x = comma == std::string::npos ? std::nullopt : ParseDecimalReal(item.substr(0, comma));
        const auto y = comma == std::string::npos ? std::nullopt : ParseDecimalReal(item.substr(comma + 1));
        if (!x || !y) throw UsageError("--pressure-at necesita x_km,y_km[;x_km,y_km...], no \"" + item + "\"");
        o_.pressureAt.push_back({*x, *y});
        start = end + 1;
      }
    } else if (option == "--threads") {
      Once(option);
      const auto n = ParseDecimalReal(Value(i, option));
      if (!n || *n != std::floor(*n) || *n < 1 || *n > kMaxRunThreads)
        throw UsageError("--threads necesita un número de 1 a " + std::to_string(kMaxRunThreads));
      o_.threads = static_cast<int>(*n);
    } else {
      throw UsageError("opción desconocida en una ejecución de --fault-map/--wells: " + args_[i]);
    }
  }
  if (!o_.help) Check();
  return o_;
}

void Parser::Check() {
  using K = FaultMapOptions::StressKind;
  if (!o_.pressureAt.empty()) {
    if (o_.wellsFile.empty() || !o_.at) throw UsageError("--pressure-at necesita --wells y --at");
    return;
  }
  if (o_.faultMapFile.empty()) throw UsageError("--wells necesita --fault-map (o --pressure-at con --at)");
  if (o_.stressKind == K::None)
    throw UsageError("--fault-map necesita el esfuerzo: --stress-gradients, --stress, --aphi o --use-inversion --faults");
  if (o_.stressKind == K::Inversion) {
    if (o_.inversionFaultsFile.empty()) throw UsageError("--use-inversion necesita --faults ARCHIVO");
    if (o_.shmaxAzimuth) throw UsageError("--shmax-azimuth no se combina con --use-inversion: los ejes son los de la inversión");
  } else {
    if (!o_.inversionFaultsFile.empty() || o_.sense) throw UsageError("--faults y --sense van con --use-inversion");
    if (!o_.shmaxAzimuth) throw UsageError("--fault-map necesita --shmax-azimuth GRADOS");
    o_.stress.shmaxAzimuth = *o_.shmaxAzimuth;
  }
  if (!o_.wellsFile.empty() && !o_.at && !o_.years) throw UsageError("--wells necesita --at FECHA o --years PRIMERO:ÚLTIMO");
  if (o_.faultTableFile.empty() && o_.geojsonFile.empty() && !o_.json && o_.mapFigureFile.empty() &&
      o_.cdfFigureFile.empty() && o_.fspFigureFile.empty() && o_.tornadoFigureFile.empty())
    throw UsageError("--fault-map necesita una salida: --fault-table, --geojson, --json o una figura");
  if (!o_.tornadoFigureFile.empty()) {
    if (o_.monteCarlo == 0) throw UsageError("--tornado-figure necesita --monte-carlo N y sus --spread");
    if (o_.stressKind == K::Inversion) throw UsageError("--tornado-figure no se combina con --use-inversion");
  }
  if (!spreads_.empty() && o_.monteCarlo == 0) throw UsageError("--spread necesita --monte-carlo N");
  for (const SpreadText& s : spreads_) {
    const std::string opt = std::string("--spread ") + fsp::FspInputText(s.name);
    Real width = 0;
    switch (s.name) {
      case FspInputName::Sv: case FspInputName::SHmax: case FspInputName::Shmin: case FspInputName::Pp: {
        if (o_.stressKind == K::Inversion) throw UsageError(opt + " no se combina con --use-inversion");
        bool gradient = false;
        width = StressValue(opt, s.width, gradient);
        if (gradient) {
          if (!o_.depth) throw UsageError(opt + ": un gradiente necesita la profundidad de --stress-gradients o --aphi");
          width *= *o_.depth;
        }
        if (o_.stressKind == K::APhi && s.name == FspInputName::SHmax) throw UsageError(opt + ": con --aphi, SHmax sale de A-phi");
        if (o_.stressKind == K::APhi && s.name == FspInputName::Shmin && !o_.stress.aphiWithShmin)
          throw UsageError(opt + ": --aphi sin Shmin lo calcula");
        break;
      }
      case FspInputName::APhi:
        if (o_.stressKind != K::APhi) throw UsageError(opt + " necesita --aphi");
        width = ScaledValue(opt, s.width, {{"", 1}}, "un número");
        break;
      case FspInputName::ShmaxAzimuth:
        if (o_.stressKind == K::Inversion) throw UsageError(opt + " no se combina con --use-inversion");
        [[fallthrough]];
      case FspInputName::Strike: case FspInputName::Dip:
        width = ScaledValue(opt, s.width, kAngle, "grados");
        break;
      case FspInputName::Friction: width = ScaledValue(opt, s.width, {{"", 1}}, "un número"); break;
      case FspInputName::Thickness: width = LengthValue(opt, s.width); break;
      case FspInputName::Porosity: width = ScaledValue(opt, s.width, kFraction, "una fracción o %"); break;
      case FspInputName::Permeability: width = ScaledValue(opt, s.width, kPermeability, "mD, D, m2"); break;
      case FspInputName::Rates: width = ScaledValue(opt, s.width, kFraction, "una fracción o %"); break;
    }
    if (!(std::isfinite(width) && width >= 0)) throw UsageError(opt + ": la anchura debe ser un número no negativo");
    if (fsp::IsHydrologyInput(s.name) && o_.wellsFile.empty()) throw UsageError(opt + " necesita --wells");
    o_.spreads[s.name] = {s.shape, width};
  }
}

}  // namespace

bool IsFaultMapCommand(const std::vector<std::string>& args) {
  for (const std::string& a : args)
    for (const char* o : {"--fault-map", "--wells", "--pressure-at"})
      if (a == o || a.rfind(std::string(o) + "=", 0) == 0) return true;
  return false;
}

bool FaultMapNeedsDrawing(const std::vector<std::string>& args) {
  for (const std::string& a : args)
    for (const char* o : {"--map-figure", "--cdf-figure", "--fsp-figure", "--tornado-figure"})
      if (a == o || a.rfind(std::string(o) + "=", 0) == 0) return true;
  return false;
}

FaultMapOptions ParseFaultMapOptions(const std::vector<std::string>& args) {
  AddFaultMapMessageTemplates();
  return Parser(args).Parse();
}

std::string FaultMapUsage() {
  return TranslateUtf8("faldoran-cli",
      "\n"
      "Potencial de deslizamiento de fallas cartografiadas junto a pozos de inyección\n"
      "(--fault-map; Walsh y Zoback 2016, Walsh et al. 2017):\n"
      "  faldoran-cli --fault-map F (--stress-gradients Sv=1.1psi/ft,SHmax=1.22psi/ft,\n"
      "    Shmin=0.693psi/ft,Pp=0.43psi/ft,depth=11000ft | --stress Sv=..,SHmax=..,Shmin=..,\n"
      "    Pp=.. | --aphi A,Sv=..,Pp=..[,Shmin=..][,depth=..] | --use-inversion --faults S\n"
      "    [--sense N|I|D|S])\n"
      "    --shmax-azimuth 70 [--wells W [--aquifer CLAVE=VALOR,...]] [--at AAAA-MM-DD]\n"
      "    [--years PRIMERO:ÚLTIMO] [--monte-carlo N [--seed S] --spread Nombre=uniform:W ...]\n"
      "    (--fault-table T.csv | --geojson G.geojson | --json) [--units psi] [--threads N]\n"
      "    [--map-figure M.svg] [--cdf-figure C.svg] [--fsp-figure S.svg]\n"
      "    [--tornado-figure T.svg]\n"
      "  faldoran-cli --wells W --at AAAA-MM-DD --pressure-at x_km,y_km[;x_km,y_km...]\n"
      "  --fault-map: CSV o TSV con FaultID, Latitude(WGS84) y Longitude(WGS84) o Easting (km)\n"
      "  y Northing (km) (o en metros), Strike (regla de la mano derecha), Dip, y LengthKm y\n"
      "  FrictionCoefficient optativos (por omisión Friction2, 0.6). La latitud y longitud\n"
      "  pasan por PROJ a una proyección azimutal equidistante centrada en la posición media\n"
      "  de los datos (km este y norte); Easting/Northing se toman tal cual. También trazas\n"
      "  de GeoJSON o shapefile (.geojson, .json, .shp, por GDAL): cada línea una falla en el\n"
      "  medio de sus extremos, LengthKm su distancia y, sin atributo Strike, el rumbo del\n"
      "  primer extremo al último (buza a la derecha); Dip y FrictionCoefficient, atributos.\n"
      "  --wells: WellID, la posición, y filas anuales StartYear,EndYear,\n"
      "  InjectionRate(bbl/day) (de 1 de enero de StartYear al 1 de enero siguiente a\n"
      "  EndYear) o mensuales Year,Month,InjectionVolume(bbl/month) (o InjectionRate\n"
      "  (bbl/month), volumen del mes); también m3/day y m3/month. Entre filas y tras la\n"
      "  última el pozo no inyecta.\n"
      "  Esfuerzos totales en MPa (compresión positiva) a la profundidad dada; los\n"
      "  gradientes (psi/ft, MPa/km) se multiplican por depth (ft, m, km). A-phi (Simpson\n"
      "  1997): Aφ = (n + 0.5) + (−1)^n (φ − 0.5), n = 0, 1, 2 normal, desgarre, inverso;\n"
      "  sin Shmin, el esfuerzo en equilibrio friccional con μ = 0.6 (friction=..).\n"
      "  --use-inversion: ejes y R de la inversión de --faults con las magnitudes de rotura\n"
      "  de los parámetros por omisión; con --monte-carlo, sus tensores de remuestreo.\n"
      "  Por falla: σn' efectivo, τ, tendencia τ/σn', ΔPp para deslizar = máx(σn' − τ/μ, 0)\n"
      "  (0 si ya desliza), CFF = τ − μσn' y utilización de la capacidad τ/(μσn').\n"
      "  Hidrología (Theis 1935) por superposición de escalones de caudal:\n"
      "  Δp = ρg/(4πT) Σ ΔQ E1(r²S/(4T(t − ti))), S = ρgh(α + φβ), T = kρgh/μ. --aquifer:\n"
      "  thickness (100ft), porosity (0.10), permeability (200mD), density (1000 kg/m3),\n"
      "  viscosity (0.0008 Pa·s), fluid-compressibility (3.6e-10 /Pa), rock-compressibility\n"
      "  (1.08e-9 /Pa); cada clave puede faltar.\n"
      "  --monte-carlo N --spread Nombre=uniform:SEMIANCHO|normal:DESVIACIÓN con Sv, SHmax,\n"
      "  Shmin, Pp (MPa, psi o gradientes), APhi, ShmaxAzimuth, Strike, Dip (grados),\n"
      "  Friction, y de la hidrología Thickness, Porosity, Permeability y Rates (fracción de\n"
      "  los caudales). Cada muestra tiene su generador (semilla, número de muestra): el\n"
      "  resultado es el mismo con cualquier número de hilos.\n"
      "  FSP(t) = proporción de las muestras de ΔPp para deslizar que la subida de presión\n"
      "  de los pozos en la falla alcanza en t (≤); con hidrología dispersa, la muestra i\n"
      "  de ΔPp se empareja con la muestra i de presión. Sin --monte-carlo, 0 o 1.\n"
      "  --fault-table: una fila por falla en el orden del archivo: fault_id, x_km, y_km,\n"
      "  strike, dip, friction, sigma_n_mpa, tau_mpa, slip_tendency, dpp_to_slip_mpa, con\n"
      "  --monte-carlo dpp_to_slip_p05_mpa, dpp_to_slip_p50_mpa, dpp_to_slip_p95_mpa, luego\n"
      "  pressure_mpa (en --at, o el 1 de enero del último año de --years; 0 sin pozos),\n"
      "  fsp (en --at), fsp_AAAA por año de --years (el 1 de enero), already_slips, cff_mpa\n"
      "  y scu. Con --units psi las columnas terminan en _psi. --geojson: las mismas\n"
      "  columnas como propiedades de cada falla (traza de LengthKm a lo largo del rumbo).\n"
      "  --pressure-at escribe x_km,y_km,pressure_mpa por punto (marco local, km).\n"
      "  --json: el resumen y las mismas columnas por falla (fault_results) y, con\n"
      "  --monte-carlo, su tornado: ΔPp para deslizar con cada entrada dispersa sola en\n"
      "  cada extremo de su intervalo (input, low_mpa, high_mpa).\n"
      "  Figuras (SVG, PDF o PNG por la extensión, 160 mm de ancho, con un pie que da el\n"
      "  esfuerzo, la hidrología, la fecha y el Monte Carlo): --map-figure, el mapa de las\n"
      "  fallas coloreadas por su FSP (en --at, o en el último año) y los pozos por su\n"
      "  caudal; --cdf-figure, la distribución acumulada de ΔPp para deslizar de las cinco\n"
      "  fallas de mayor FSP con la subida de presión (línea discontinua); --fsp-figure,\n"
      "  FSP frente al tiempo de esas fallas; --tornado-figure, el tornado de la falla de\n"
      "  mayor FSP (con --monte-carlo): su ΔPp con cada entrada dispersa sola en cada\n"
      "  extremo, la de mayor efecto arriba.\n");
}

}  // namespace faldoran::cli
