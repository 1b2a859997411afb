#include "FaultFile.h"

#include <Eigen/Geometry>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "DecimalText.h"
#include "FieldTables.h"

namespace faldoran {

namespace {

// A line whose striation gives no sense of slip, and no --sense or column
// gives one.
class ESenseMissing : public EFaultSlip {
 public:
  ESenseMissing() : EFaultSlip(SpanishText(MakeMessage(MessageId::SenseMissing))) {}
};

}  // namespace

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view t) {
  while (!t.empty() && IsBlank(t.front())) t.remove_prefix(1);
  while (!t.empty() && IsBlank(t.back())) t.remove_suffix(1);
  return t;
}

std::string Lower(std::string_view t) {
  std::string out;
  for (char c : t) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool OneOf(const std::string& key, std::initializer_list<const char*> names) {
  return std::any_of(names.begin(), names.end(), [&key](const char* n) { return key == n; });
}

// The slip's columns among the passed-through ones (-1: none).
struct SlipColumns {
  int rake = -1, trend = -1, plunge = -1, sense = -1;
};

// Two columns of one slip meaning ("sense" and "sentido") are refused,
// naming both (the planes reader refuses those of one name already). The
// roles are the planes reader's (PlaneSet::extraRoles): by name, or as the
// layout gave them; a line's trend and plunge beside the plane (apsg's
// "lazi,linc", FaultKin's "Trend Plunge") are the striation's.
SlipColumns SlipColumnsOf(const std::vector<std::string>& names, const std::vector<PlaneColumn>& roles) {
  SlipColumns c;
  const auto take = [&names](int& column, std::size_t i) {
    if (column >= 0)
      throw EFaultFile("columnas repetidas: " + QuotedExcerpt(names[static_cast<std::size_t>(column)]) + " y " +
                       QuotedExcerpt(names[i]) + " dicen lo mismo");
    column = static_cast<int>(i);
  };
  for (std::size_t i = 0; i < names.size() && i < roles.size(); ++i) {
    switch (roles[i]) {
      case PlaneColumn::Rake: take(c.rake, i); break;
      case PlaneColumn::StriaeTrend:
      case PlaneColumn::LineTrend: take(c.trend, i); break;
      case PlaneColumn::StriaePlunge:
      case PlaneColumn::LinePlunge: take(c.plunge, i); break;
      case PlaneColumn::Sense: take(c.sense, i); break;
      default: break;
    }
  }
  return c;
}

// A sense written as a sign: +1 or -1 (apsg: the sign of the slip's
// down-dip component, +1 the hanging wall down), or nothing.
std::optional<int> SenseSign(std::string_view text) {
  const std::string_view t = Trim(text);
  if (t == "1" || t == "+1" || t == "1.0" || t == "+1.0") return 1;
  if (t == "-1" || t == "-1.0") return -1;
  return std::nullopt;
}

// A column's values all read as senses (letters or words), none empty
// counted: the sense column of a table without names.
bool SenseValues(const PlaneSet& planes, std::size_t column) {
  bool any = false;
  for (const MeasuredPlane& p : planes.planes) {
    if (column >= p.extra.size()) return false;
    const std::string_view v = Trim(p.extra[column]);
    if (v.empty()) continue;
    if (!SlipSenseOfWord(v) && !SenseSign(v)) return false;
    any = any || !SenseSign(v);
  }
  return any;
}

// A number of a slip column; `decimalComma` for a ";" file.
double SlipNumber(std::string_view text, const char* missing, const char* what, bool decimalComma) {
  std::string t(Trim(text));
  if (t.empty()) throw EFaultSlip(missing);
  if (decimalComma) std::replace(t.begin(), t.end(), ',', '.');
  const std::optional<Real> v = ParseDecimalReal(t);
  if (!v || !(std::fabs(*v) <= std::numeric_limits<double>::max()))
    throw EFaultSlip(std::string(what) + ": no es un número: " + QuotedExcerpt(Trim(text)));
  return static_cast<double>(*v);
}

// A rake as written: its number and the letter of a quadrant rake (0: none).
struct RakeText {
  double angle = 0;
  char letter = 0;
};

RakeText ParseRake(std::string_view text, bool decimalComma) {
  const std::string_view t = Trim(text);
  RakeText r;
  std::string_view number = t;
  if (!t.empty() && std::isalpha(static_cast<unsigned char>(t.back()))) {
    r.letter = static_cast<char>(std::toupper(static_cast<unsigned char>(t.back())));
    number = Trim(t.substr(0, t.size() - 1));
    if (std::string_view("NESW").find(r.letter) == std::string_view::npos || number.empty() ||
        std::isalpha(static_cast<unsigned char>(number.back())))
      throw EFaultSlip("letra del cabeceo desconocida: " + QuotedExcerpt(t) + " (N, E, S o W)");
  }
  r.angle = SlipNumber(number, "falta el cabeceo", "cabeceo", decimalComma);
  return r;
}

bool HasRakeLetter(std::string_view text) {
  const std::string_view t = Trim(text);
  return !t.empty() && std::isalpha(static_cast<unsigned char>(t.back()));
}

// The line of a quadrant rake: `angle` (0 to 90) in the plane from the end
// of the strike line that `letter` names, toward the dip.
LineAttitude QuadrantRakeLine(const PlaneAttitude& plane, double angle, char letter, std::string_view written) {
  if (!(angle >= 0 && angle <= 90))
    throw EFaultSlip("cabeceo con letra fuera de rango (0 a 90): " + QuotedExcerpt(Trim(written)));
  const double letterAzimuth = std::string_view("NESW").find(letter) * 90.0;
  double end = StrikeOf(plane);
  const double toward = std::cos((end - letterAzimuth) * kDegree);
  if (std::fabs(toward) < 1e-9)
    throw EFaultSlip("la letra del cabeceo no indica un extremo del rumbo: " + QuotedExcerpt(Trim(written)));
  if (toward < 0) end += 180;
  const Eigen::Vector3d along = LineVector({end, 0});
  const Eigen::Vector3d downDip = LineVector({plane.dipDirection, plane.dip});
  return AxisLine(std::cos(angle * kDegree) * along + std::sin(angle * kDegree) * downDip);
}

// A striation's trend outside 0 to 360, which the reader may be asked to
// take modulo 360 (the line is reported as such).
class EStriationTrendRange : public EFaultSlip {
  using EFaultSlip::EFaultSlip;
};

// A striation's trend as measured, 0 to 360, or modulo 360 when `wrap`.
double StriationTrend(double trend, bool wrap) {
  if (trend >= 0 && trend <= 360) return trend;
  if (!wrap || !std::isfinite(trend)) throw EStriationTrendRange("dirección de la estría fuera de rango (0 a 360)");
  const double r = std::fmod(trend, 360.0);
  return r < 0 ? r + 360.0 : r;
}

// The line of the plane whose trend is `trend` (degrees, 0 to 360).
LineAttitude LineOfTrendOnPlane(const PlaneAttitude& plane, double trend) {
  if (!(trend >= 0 && trend <= 360)) throw EStriationTrendRange("dirección de la estría fuera de rango (0 a 360)");
  const Eigen::Vector3d n = HangingWallNormal(plane);
  if (std::fabs(n.z()) < 1e-9) throw EFaultSlip("plano vertical: la dirección de la estría no da su inmersión");
  const Eigen::Vector3d h = LineVector({trend, 0});
  return AxisLine(h - (h.dot(n) / n.z()) * Eigen::Vector3d(0, 0, 1));
}

const char* SenseWord(SlipSense sense) {
  switch (sense) {
    case SlipSense::Normal: return "normal";
    case SlipSense::Reverse: return "inverso";
    case SlipSense::Dextral: return "dextral";
    case SlipSense::Sinistral: return "sinistral";
  }
  return "";
}

// A fault of an Aki-Richards rake, checked against a sense when one is given.
FaultSlip FaultOfSignedRake(const PlaneAttitude& plane, double rake, const std::optional<SlipSense>& sense,
                            std::string_view written) {
  const FaultSlip fault = FaultFromRake(plane, rake);
  if (!sense) return fault;
  bool agrees = false;
  try {
    agrees = FaultFromStriation(plane, AxisLine(fault.slip), *sense).slip.dot(fault.slip) > 0;
  } catch (const EFaultSlip&) {
    agrees = false;  // a sense that the rake's line cannot show
  }
  if (!agrees)
    throw EFaultSlip("el cabeceo " + QuotedExcerpt(Trim(written)) + " no concuerda con el sentido " +
                     SenseWord(*sense));
  return fault;
}

}  // namespace

std::optional<SlipSense> SlipSenseOfWord(std::string_view word) {
  const std::string_view t = Trim(word);
  if (const auto sense = SlipSenseOfLetter(t)) return sense;
  const std::string w = Lower(t);
  if (OneOf(w, {"t", "thrust"})) return SlipSense::Reverse;  // T: a thrust (FaultKin)
  std::string key;
  for (const char c : w)
    if (c != ' ' && c != '-' && c != '_') key += c;
  if (OneOf(key, {"normal", "normalfault", "fallanormal"})) return SlipSense::Normal;
  if (OneOf(key, {"inversa", "inverso", "reverse", "inverse", "thrust", "cabalgamiento", "cabalgante",
                  "fallainversa", "reversefault"}))
    return SlipSense::Reverse;
  if (OneOf(key, {"dextral", "dextro", "dextrorso", "rightlateral", "righthanded"})) return SlipSense::Dextral;
  if (OneOf(key, {"sinistral", "sinestral", "senestral", "sinistrorso", "leftlateral", "lefthanded"}))
    return SlipSense::Sinistral;
  return std::nullopt;
}

std::optional<SlipSense> SlipSenseOfField(std::string_view field, bool signUp) {
  if (const auto sign = SenseSign(field)) return (*sign > 0) != signUp ? SlipSense::Normal : SlipSense::Reverse;
  return SlipSenseOfWord(field);
}

FaultSet ReadFaultText(std::string_view text, const FaultReadOptions& options) {
  PlaneSet planes = ReadPlaneText(text, options.planes);
  FaultSet set;
  set.notation = planes.notation;
  set.header = planes.header;
  set.encoding = planes.encoding;
  set.commentedHeader = planes.commentedHeader;
  set.titleLines = planes.titleLines;
  set.extraNames = planes.extraNames;
  set.warnings = planes.warnings;

  SlipColumns c = SlipColumnsOf(planes.extraNames, planes.extraRoles);
  const bool named = planes.header || !options.planes.columns.empty() || !options.planes.layout.empty();
  if (c.rake < 0 && c.trend < 0 && c.plunge < 0 && !named && !planes.extraNames.empty()) {
    const auto& names = planes.extraNames;
    if (names.size() >= 3 && SenseValues(planes, 2)) {
      // Columns without names told by their values (FDT's, MIM's tables):
      // the striation's trend and plunge, then a sense column of letters.
      c.trend = 0, c.plunge = 1, c.sense = 2;
      set.warnings.push_back("sin nombres de columnas: se toman las columnas " + QuotedExcerpt(names[0]) + " y " +
                             QuotedExcerpt(names[1]) + " como dirección e inmersión de la estría, y " +
                             QuotedExcerpt(names[2]) + " como sentido (sus valores son sentidos)");
    } else {
      // Otherwise the first after the plane is the rake (with a sense after
      // it when its values are senses).
      c.rake = 0;
      const bool sense = names.size() >= 2 && SenseValues(planes, 1);
      if (sense) c.sense = 1;
      set.warnings.push_back("sin nombres de columnas: se toma la columna " + QuotedExcerpt(names[0]) +
                             " como cabeceo" + (sense ? " y la columna " + QuotedExcerpt(names[1]) + " como sentido" : ""));
    }
  }
  if (c.rake >= 0 && (c.trend >= 0 || c.plunge >= 0))
    throw EFaultFile("el archivo da el cabeceo y la estría: deje solo uno de los dos");
  if (c.plunge >= 0 && c.trend < 0)
    throw EFaultFile("hay columna de inmersión de la estría pero no de su dirección (striae_trend)");
  if (c.rake < 0 && c.trend < 0)
    throw EFaultFile("no hay columna de deslizamiento (rake, o striae_trend y striae_plunge)");

  const bool decimalComma = planes.separator == FieldSeparator::Semicolon;
  const auto field = [](const MeasuredPlane& p, int column) -> std::string_view {
    return static_cast<std::size_t>(column) < p.extra.size() ? std::string_view(p.extra[static_cast<std::size_t>(column)])
                                                             : std::string_view();
  };
  // A rake column that holds quadrant rakes: its numbers without a letter
  // are the striation's azimuth.
  bool azimuths = false;
  if (c.rake >= 0) {
    bool letters = false, plain = false;
    for (const MeasuredPlane& p : planes.planes) {
      const std::string_view v = Trim(field(p, c.rake));
      if (v.empty()) continue;
      (HasRakeLetter(v) ? letters : plain) = true;
    }
    azimuths = letters && plain;
    if (azimuths)
      set.warnings.push_back("la columna " + QuotedExcerpt(planes.extraNames[static_cast<std::size_t>(c.rake)]) +
                             " tiene cabeceos con letra: los valores sin letra se toman como la dirección (azimut) de "
                             "la estría");
  }

  // The slip's rejected lines: only as many kept as the planes reader keeps
  // (the first of the two in file order are among the first of each).
  const std::size_t kept = options.planes.rejectedKept;
  std::vector<RejectedLine> rejected;
  std::size_t slipRejected = 0;
  const auto reject = [&](RejectedLine r) {
    ++slipRejected;
    if (rejected.size() < kept) rejected.push_back(std::move(r));
  };
  for (MeasuredPlane& p : planes.planes) {
    try {
      std::optional<SlipSense> sense = options.sense;
      if (c.sense >= 0 && !Trim(field(p, c.sense)).empty()) {
        // +1: the hanging wall down (a normal component), -1 up; or the
        // other way round when the file's convention is told so.
        sense = SlipSenseOfField(field(p, c.sense), options.senseSignUp);
        if (!sense)
          throw EFaultSlip("sentido desconocido: " + QuotedExcerpt(Trim(field(p, c.sense))) +
                           " (N, I, R, T, D, S, +1, -1, o normal, inversa, reverse, thrust, dextral, sinistral)");
      }
      const auto needSense = [&sense]() {
        if (!sense) throw ESenseMissing();
        return *sense;
      };
      MeasuredFault f;
      f.line = p.line;
      if (c.rake >= 0) {
        const std::string_view written = field(p, c.rake);
        const RakeText rake = ParseRake(written, decimalComma);
        if (rake.letter) {
          const LineAttitude line = QuadrantRakeLine(p.plane, rake.angle, rake.letter, written);
          f.fault = FaultFromStriation(p.plane, line, needSense());
        } else if (azimuths) {
          f.fault = FaultFromStriation(
              p.plane, LineOfTrendOnPlane(p.plane, StriationTrend(rake.angle, options.planes.wrapAzimuths)),
              needSense());
        } else {
          f.fault = FaultOfSignedRake(p.plane, rake.angle, sense, written);
        }
      } else {
        const double trend = StriationTrend(SlipNumber(field(p, c.trend), "falta la dirección de la estría",
                                                       "dirección de la estría", decimalComma),
                                            options.planes.wrapAzimuths);
        const LineAttitude line =
            c.plunge >= 0 ? LineAttitude{trend, SlipNumber(field(p, c.plunge), "falta la inmersión de la estría",
                                                           "inmersión de la estría", decimalComma)}
                          : LineOfTrendOnPlane(p.plane, trend);
        f.fault = FaultFromStriation(p.plane, line, needSense());
      }
      f.extra = std::move(p.extra);
      set.faults.push_back(std::move(f));
    } catch (const EStriationTrendRange& e) {
      reject({p.line, e.what(), true});
    } catch (const ESenseMissing& e) {
      reject({p.line, e.what(), false, MessageId::SenseMissing});
    } catch (const EFaultSlip& e) {
      reject({p.line, e.what()});
    } catch (const EPlaneNotation& e) {
      reject({p.line, e.what()});
    }
  }
  // The planes reader's rejected lines and the slip's, in file order.
  set.rejected.reserve(planes.rejected.size() + rejected.size());
  std::merge(planes.rejected.begin(), planes.rejected.end(), rejected.begin(), rejected.end(),
             std::back_inserter(set.rejected),
             [](const RejectedLine& a, const RejectedLine& b) { return a.line < b.line; });
  if (set.rejected.size() > kept) set.rejected.resize(kept);
  set.rejectedCount = planes.rejectedCount + slipRejected;
  return set;
}

FaultSet ReadFaultFile(const std::string& path, const FaultReadOptions& options) {
  const FieldTable table = FieldTableOf(path, ReadPlaneFileBytes(path, PlaneFileKind::Faults));
  if (!table.comma) return ReadFaultText(table.text, options);
  // A spreadsheet's or a map file's table: CSV in UTF-8 (FieldTables.h).
  FaultReadOptions csv = options;
  if (csv.planes.separator == FieldSeparator::Auto) csv.planes.separator = FieldSeparator::Comma;
  csv.planes.encoding = TextEncoding::Utf8;
  return ReadFaultText(table.text, csv);
}

std::vector<FaultSlip> FaultsOf(const FaultSet& set) {
  std::vector<FaultSlip> faults;
  faults.reserve(set.faults.size());
  for (const MeasuredFault& f : set.faults) faults.push_back(f.fault);
  return faults;
}

void WriteInversionCsv(const FaultSet& set, const InversionResult& result,
                       const std::function<void(std::string_view)>& write) {
  if (result.faults.size() != set.faults.size())
    throw std::invalid_argument("un resultado por falla: " + std::to_string(result.faults.size()) + " para " +
                                std::to_string(set.faults.size()));
  std::string out = "line,";
  for (const std::string& name : set.extraNames) out += CsvTextField(name) + ',';
  for (std::size_t i = 0; i < std::size(kInversionColumns); ++i)
    out += std::string(i ? "," : "") + kInversionColumns[i];
  out += '\n';
  constexpr std::size_t kPiece = 65536;
  for (std::size_t i = 0; i < set.faults.size(); ++i) {
    const MeasuredFault& m = set.faults[i];
    const FaultFit& fit = result.faults[i];
    out += std::to_string(m.line) + ',';
    for (std::size_t c = 0; c < set.extraNames.size(); ++c)
      out += CsvTextField(c < m.extra.size() ? m.extra[c] : std::string()) + ',';
    // The slip vector's own trend and plunge (negative when it points up).
    const Eigen::Vector3d& s = m.fault.slip;
    double trend = std::atan2(s.y(), s.x()) / kDegree;
    if (trend < 0) trend += 360;
    const LineAttitude slipLine{trend, std::asin(std::clamp(s.z(), -1.0, 1.0)) / kDegree};
    for (double v : {m.fault.plane.dipDirection, m.fault.plane.dip, slipLine.trend, slipLine.plunge, RakeOf(m.fault),
                     m.fault.deviation, fit.misfit, fit.slipTendency}) {
      AppendCsvNumber(out, v);
      out += ',';
    }
    out += fit.dropped ? "0\n" : "1\n";
    if (out.size() >= kPiece) {
      write(out);
      out.clear();
    }
  }
  if (!out.empty()) write(out);
}

}  // namespace faldoran
