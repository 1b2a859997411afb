#include "PlaneFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

#include "DecimalText.h"
#include "SafeSave.h"
#include "SystemErrorText.h"

namespace faldoran {

namespace {

enum class Role { Direction, Dip, Extra, Dropped };
enum class DirectionKind { None, DipDirection, Strike, Trend };

struct Column {
  Role role = Role::Extra;
  DirectionKind kind = DirectionKind::None;  // for a direction column
  bool plunge = false;                       // for a dip column: a pole's plunge
  std::string name;                          // as written, unquoted
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view t) {
  while (!t.empty() && (IsBlank(t.front()) || t.front() == '\r')) t.remove_prefix(1);
  while (!t.empty() && (IsBlank(t.back()) || t.back() == '\r')) t.remove_suffix(1);
  return t;
}

// Lower case, blanks and "-" as "_".
std::string NormalName(std::string_view name) {
  std::string out;
  for (char c : Trim(name)) {
    if (c == ' ' || c == '-') c = '_';
    out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

Column ColumnNamed(std::string_view written) {
  Column c;
  c.name = std::string(Trim(written));
  const std::string n = NormalName(written);
  if (n == "dip_direction" || n == "dipdir" || n == "dipdirection" || n == "dd" || n == "azi" ||
      n == "azimuth") {
    c.role = Role::Direction;
    c.kind = DirectionKind::DipDirection;
  } else if (n == "strike") {
    c.role = Role::Direction;
    c.kind = DirectionKind::Strike;
  } else if (n == "trend") {
    c.role = Role::Direction;
    c.kind = DirectionKind::Trend;
  } else if (n == "dip" || n == "inc") {
    c.role = Role::Dip;
  } else if (n == "plunge") {
    c.role = Role::Dip;
    c.plunge = true;
  } else {
    for (const char* computed : kClassificationColumns)
      if (n == computed) c.role = Role::Dropped;
  }
  return c;
}

// Splits a line at `delimiter` (0: runs of blanks), with '"' quoting for
// commas and tabs ("" inside quotes is one quote).
std::vector<std::string> SplitFields(std::string_view line, char delimiter) {
  std::vector<std::string> fields;
  if (delimiter == 0) {
    std::size_t i = 0;
    while (i < line.size()) {
      while (i < line.size() && IsBlank(line[i])) ++i;
      if (i >= line.size()) break;
      std::size_t j = i;
      while (j < line.size() && !IsBlank(line[j])) ++j;
      std::string f(line.substr(i, j - i));
      if (f.size() >= 2 && f.front() == '"' && f.back() == '"') f = f.substr(1, f.size() - 2);
      fields.push_back(f);
      i = j;
    }
    return fields;
  }
  std::string field;
  bool quoted = false;
  bool wasQuoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"' && Trim(field).empty()) {
      quoted = wasQuoted = true;
      field.clear();
    } else if (c == delimiter) {
      fields.push_back(wasQuoted ? field : std::string(Trim(field)));
      field.clear();
      wasQuoted = false;
    } else {
      field += c;
    }
  }
  fields.push_back(wasQuoted ? field : std::string(Trim(field)));
  return fields;
}

// The line without its comment ("#" outside quotes) and its line end.
std::string_view Uncommented(std::string_view line) {
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') quoted = !quoted;
    if (line[i] == '#' && !quoted) return Trim(line.substr(0, i));
  }
  return Trim(line);
}

bool HasLetters(std::string_view t) {
  return std::any_of(t.begin(), t.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
}

double Number(std::string_view text, const char* what) {
  const std::optional<Real> v = ParseDecimalReal(Trim(text));
  if (!v) {
    if (Trim(text).empty()) throw EPlaneNotation(std::string("falta ") + what);
    throw EPlaneNotation(std::string(what) + ": no es un número: \"" + std::string(Trim(text)) + "\"");
  }
  // Beyond any double: refused before the conversion could overflow.
  if (!(std::fabs(*v) <= std::numeric_limits<double>::max())) throw EPlaneNotation(std::string(what) + " fuera de rango");
  return static_cast<double>(*v);
}

double Azimuth(std::string_view text, const char* what) {
  const double a = Number(text, what);
  if (!(a >= 0 && a <= 360)) throw EPlaneNotation(std::string(what) + " fuera de rango (0 a 360)");
  return a;
}

PlaneAttitude PlaneOf(PlaneNotation notation, std::string_view direction, std::string_view dip) {
  switch (notation) {
    case PlaneNotation::DipDirection:
      return PlaneFromDipDirection(Azimuth(direction, "dirección de buzamiento"), Number(dip, "buzamiento"));
    case PlaneNotation::RightHandRule:
      return PlaneFromStrike(Azimuth(direction, "rumbo"), Number(dip, "buzamiento"));
    case PlaneNotation::Quadrant:
      return PlaneFromQuadrant(direction, dip);
    case PlaneNotation::Pole:
      return PlaneFromPole(Azimuth(direction, "dirección del polo"), Number(dip, "inmersión del polo"));
  }
  return {0, 0};
}

// Direction and dip from one field "A/B" or "A B".
bool SplitCombined(std::string_view field, std::string& a, std::string& b) {
  field = Trim(field);
  std::size_t at = field.find('/');
  if (at == std::string_view::npos) at = field.find_first_of(" \t");
  if (at == std::string_view::npos) return false;
  a = std::string(Trim(field.substr(0, at)));
  b = std::string(Trim(field.substr(at + 1)));
  return true;
}

std::string Num17(double v) {
  if (std::isnan(v)) return {};
  if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
  char buf[40];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 17);
  return std::string(buf, r.ptr);
}

std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\n\r") == std::string::npos) return text;
  std::string out = "\"";
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + '"';
}

}  // namespace

namespace {

// The lines with content, numbered (1-based), without comments and line ends.
std::vector<std::pair<int, std::string_view>> ContentLines(std::string_view text, std::size_t maxLines) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // UTF-8 byte order mark
  std::vector<std::pair<int, std::string_view>> lines;
  int number = 0;
  for (std::size_t start = 0; start <= text.size() && lines.size() < maxLines;) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    ++number;
    const std::string_view content = Uncommented(text.substr(start, end - start));
    if (!content.empty()) lines.emplace_back(number, content);
    start = end + 1;
  }
  return lines;
}

// The delimiter SplitFields takes for `separator`; Auto looks at the first line.
char DelimiterOf(FieldSeparator separator, std::string_view first) {
  switch (separator) {
    case FieldSeparator::Comma: return ',';
    case FieldSeparator::Tab: return '\t';
    case FieldSeparator::Blanks: return 0;
    case FieldSeparator::Auto: break;
  }
  return first.find(',') != std::string_view::npos    ? ','
         : first.find('\t') != std::string_view::npos ? '\t'
                                                      : 0;
}

Column ColumnOf(const ColumnSpec& spec, std::size_t index) {
  Column c;
  c.name = spec.name.empty() ? "col" + std::to_string(index + 1) : spec.name;
  switch (spec.role) {
    case PlaneColumn::DipDirection: c.role = Role::Direction; c.kind = DirectionKind::DipDirection; break;
    case PlaneColumn::Strike:
    case PlaneColumn::QuadrantText: c.role = Role::Direction; c.kind = DirectionKind::Strike; break;
    case PlaneColumn::Trend: c.role = Role::Direction; c.kind = DirectionKind::Trend; break;
    case PlaneColumn::Dip: c.role = Role::Dip; break;
    case PlaneColumn::Plunge: c.role = Role::Dip; c.plunge = true; break;
    case PlaneColumn::Extra: c.role = Role::Extra; break;
    case PlaneColumn::Ignored: c.role = Role::Dropped; break;
  }
  return c;
}

// Refuses a layout whose direction column does not fit its notation.
void CheckLayout(const std::vector<ColumnSpec>& layout, const std::optional<PlaneNotation>& notation) {
  if (!notation) throw EPlaneFile("las columnas dadas necesitan una notación");
  const auto first = std::find_if(layout.begin(), layout.end(), [](const ColumnSpec& c) {
    return c.role == PlaneColumn::DipDirection || c.role == PlaneColumn::Strike || c.role == PlaneColumn::Trend ||
           c.role == PlaneColumn::QuadrantText;
  });
  const bool hasDip = std::any_of(layout.begin(), layout.end(), [](const ColumnSpec& c) {
    return c.role == PlaneColumn::Dip || c.role == PlaneColumn::Plunge;
  });
  switch (*notation) {
    case PlaneNotation::DipDirection:
      if (first == layout.end() || first->role != PlaneColumn::DipDirection || !hasDip)
        throw EPlaneFile("la notación dirección de buzamiento/buzamiento necesita una columna de dirección de "
                         "buzamiento y una de buzamiento");
      break;
    case PlaneNotation::RightHandRule:
      if (first == layout.end() || first->role != PlaneColumn::Strike || !hasDip)
        throw EPlaneFile("la notación rumbo/buzamiento necesita una columna de rumbo y una de buzamiento");
      break;
    case PlaneNotation::Quadrant:
      if (first == layout.end() || (first->role != PlaneColumn::QuadrantText &&
                                    !(first->role == PlaneColumn::Strike && hasDip)))
        throw EPlaneFile("la notación por cuadrantes necesita una columna de rumbo y una de buzamiento, o una "
                         "columna con la actitud entera (N30E/45NW)");
      break;
    case PlaneNotation::Pole:
      if (first == layout.end() || first->role != PlaneColumn::Trend || !hasDip)
        throw EPlaneFile("la notación de polos necesita una columna de dirección y una de inmersión del polo");
      break;
  }
}

}  // namespace

PlaneColumn ColumnRoleOfName(std::string_view name) {
  const Column c = ColumnNamed(name);
  switch (c.role) {
    case Role::Direction:
      return c.kind == DirectionKind::DipDirection ? PlaneColumn::DipDirection
             : c.kind == DirectionKind::Strike     ? PlaneColumn::Strike
                                                   : PlaneColumn::Trend;
    case Role::Dip: return c.plunge ? PlaneColumn::Plunge : PlaneColumn::Dip;
    case Role::Dropped: return PlaneColumn::Ignored;
    case Role::Extra: break;
  }
  return PlaneColumn::Extra;
}

PlaneTextPreview PreviewPlaneText(std::string_view text, FieldSeparator separator, std::size_t maxLines) {
  PlaneTextPreview preview;
  const auto lines = ContentLines(text, maxLines);
  const char delimiter = DelimiterOf(separator, lines.empty() ? std::string_view() : lines.front().second);
  preview.separator = delimiter == ',' ? FieldSeparator::Comma : delimiter == '\t' ? FieldSeparator::Tab
                                                                                   : FieldSeparator::Blanks;
  for (const auto& [number, content] : lines) {
    preview.lines.push_back(number);
    preview.fields.push_back(SplitFields(content, delimiter));
  }
  return preview;
}

PlaneSet ReadPlaneText(std::string_view text, const PlaneReadOptions& options) {
  if (!options.layout.empty()) CheckLayout(options.layout, options.notation);
  const auto lines = ContentLines(text, std::numeric_limits<std::size_t>::max());

  PlaneSet set;
  if (lines.empty()) return set;
  const std::string_view first = lines.front().second;
  const char delimiter = DelimiterOf(options.separator, first);

  // Header: a first line holding a known column name, unless told.
  std::vector<Column> columns;
  std::vector<std::string> headerNames;
  bool header = false;
  if (options.header != HeaderLine::Absent) {
    std::vector<Column> named;
    for (const std::string& f : SplitFields(first, delimiter)) named.push_back(ColumnNamed(f));
    header = options.header == HeaderLine::Present ||
             std::any_of(named.begin(), named.end(), [](const Column& c) { return c.role != Role::Extra; });
    if (header) columns = named;
    for (const Column& c : named) headerNames.push_back(c.name);
  }
  if (!options.layout.empty()) {
    columns.clear();
    for (std::size_t i = 0; i < options.layout.size(); ++i) columns.push_back(ColumnOf(options.layout[i], i));
  } else if (!options.columns.empty()) {
    columns.clear();
    for (const std::string& name : options.columns) columns.push_back(ColumnNamed(name));
  } else if (header && options.header == HeaderLine::Present &&
             std::none_of(columns.begin(), columns.end(), [](const Column& c) { return c.role != Role::Extra; })) {
    columns.clear();  // a header of unknown names only: the columns are placed as without names
  }
  set.header = header;
  const bool named = !columns.empty();
  const std::size_t dataStart = header ? 1 : 0;
  const bool quadrantText = std::any_of(options.layout.begin(), options.layout.end(), [](const ColumnSpec& c) {
    return c.role == PlaneColumn::QuadrantText;
  });

  // The attitude's columns.
  int direction = -1, dip = -1;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (columns[i].role == Role::Direction && direction < 0) direction = static_cast<int>(i);
    if (columns[i].role == Role::Dip && dip < 0) dip = static_cast<int>(i);
  }
  if (quadrantText) dip = -1;  // the attitude is whole in the direction column
  if (named && direction < 0)
    throw EPlaneFile("no hay columna de dirección (dip direction, dd, azimuth, strike o trend)");
  if (!named) {
    // Without names: the first two fields, or one combined field.
    const std::vector<std::string> fields =
        SplitFields(dataStart < lines.size() ? lines[dataStart].second : first, delimiter);
    std::string a, b;
    const bool combined = !fields.empty() && SplitCombined(fields[0], a, b);
    direction = 0;
    dip = combined ? -1 : 1;
    const std::size_t used = combined ? 1 : 2;
    for (std::size_t i = 0; i < std::max(fields.size(), used); ++i) {
      Column c;
      c.role = i == 0 ? Role::Direction : (i == 1 && dip == 1) ? Role::Dip : Role::Extra;
      c.name = header && i < headerNames.size() && !headerNames[i].empty() ? headerNames[i]
                                                                           : "col" + std::to_string(i + 1);
      columns.push_back(c);
    }
  }
  for (const Column& c : columns)
    if (c.role == Role::Extra) set.extraNames.push_back(c.name);

  // The notation.
  const Column& dirColumn = columns[static_cast<std::size_t>(direction)];
  if (options.notation) {
    set.notation = *options.notation;
  } else if (named && dirColumn.kind == DirectionKind::DipDirection) {
    set.notation = PlaneNotation::DipDirection;
  } else if (named && dirColumn.kind == DirectionKind::Trend) {
    set.notation = PlaneNotation::Pole;
  } else {
    // Quadrant letters in the first plane's values tell quadrant notation.
    bool letters = false;
    if (dataStart < lines.size()) {
      const std::vector<std::string> fields = SplitFields(lines[dataStart].second, delimiter);
      std::string a, b;
      if (static_cast<std::size_t>(direction) < fields.size()) {
        if (dip < 0 && SplitCombined(fields[static_cast<std::size_t>(direction)], a, b)) {
          letters = HasLetters(a) || HasLetters(b);
        } else {
          letters = HasLetters(fields[static_cast<std::size_t>(direction)]) ||
                    (dip >= 0 && static_cast<std::size_t>(dip) < fields.size() &&
                     HasLetters(fields[static_cast<std::size_t>(dip)]));
        }
      }
    }
    if (letters) {
      set.notation = PlaneNotation::Quadrant;
    } else if (named && dirColumn.kind == DirectionKind::Strike) {
      set.notation = PlaneNotation::RightHandRule;
    } else {
      set.notation = PlaneNotation::DipDirection;
      set.warnings.push_back(
          "no se sabe la notación de los planos: se supone dirección de buzamiento/buzamiento "
          "(indíquela con las columnas o la notación)");
    }
  }

  // The planes.
  for (std::size_t i = dataStart; i < lines.size(); ++i) {
    const int line = lines[i].first;
    std::vector<std::string> fields = SplitFields(lines[i].second, delimiter);
    while (fields.size() > columns.size() && fields.back().empty()) fields.pop_back();
    if (fields.size() > columns.size()) {
      set.rejected.push_back({line, "más valores que columnas (" + std::to_string(columns.size()) + ")"});
      continue;
    }
    fields.resize(columns.size());
    try {
      std::string a = fields[static_cast<std::size_t>(direction)];
      std::string b;
      if (dip >= 0) {
        b = fields[static_cast<std::size_t>(dip)];
      } else if (const std::string whole = a; !SplitCombined(whole, a, b)) {
        throw EPlaneNotation(a.empty() ? "falta la dirección" : "falta el buzamiento");
      }
      if (Trim(a).empty()) throw EPlaneNotation("falta la dirección");
      if (Trim(b).empty()) throw EPlaneNotation("falta el buzamiento");
      MeasuredPlane p;
      p.line = line;
      p.plane = PlaneOf(set.notation, a, b);
      for (std::size_t c = 0; c < columns.size(); ++c)
        if (columns[c].role == Role::Extra) p.extra.push_back(fields[c]);
      set.planes.push_back(std::move(p));
    } catch (const EPlaneNotation& e) {
      set.rejected.push_back({line, e.what()});
    }
  }
  return set;
}

std::string ReadPlaneFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw EPlaneFile("no se puede abrir el archivo de planos \"" + path + "\": " + SystemErrorText(errno));
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) throw EPlaneFile("no se puede leer el archivo de planos \"" + path + "\"");
  return bytes.str();
}

PlaneSet ReadPlaneFile(const std::string& path, const PlaneReadOptions& options) {
  return ReadPlaneText(ReadPlaneFileBytes(path), options);
}

namespace {

void CheckCounts(const PlaneSet& set, const std::vector<PlaneValues>& values) {
  if (values.size() != set.planes.size())
    throw std::invalid_argument("un valor por plano: " + std::to_string(values.size()) + " para " +
                                std::to_string(set.planes.size()));
}

void AppendHeader(std::string& out, const PlaneSet& set) {
  for (const std::string& name : set.extraNames) out += CsvField(name) + ',';
  for (std::size_t i = 0; i < std::size(kClassificationColumns); ++i)
    out += std::string(i ? "," : "") + kClassificationColumns[i];
  out += '\n';
}

void AppendRow(std::string& out, const PlaneSet& set, const MeasuredPlane& p, const PlaneValues& v) {
  for (std::size_t c = 0; c < set.extraNames.size(); ++c)
    out += CsvField(c < p.extra.size() ? p.extra[c] : std::string()) + ',';
  const LineAttitude pole = PoleOf(p.plane);
  for (double x : {p.plane.dipDirection, p.plane.dip, pole.trend, pole.plunge, v.sigmaN, v.tau, v.slipTendency,
                   v.slipTendencyNorm, v.dilationTendency, v.criticalDpf})
    out += Num17(x) + ',';
  out += (v.margin ? Num17(*v.margin) : std::string()) + ',';
  out += v.reactivated ? "1\n" : "0\n";
}

}  // namespace

std::string FormatClassificationCsv(const PlaneSet& set, const std::vector<PlaneValues>& values) {
  CheckCounts(set, values);
  std::string out;
  AppendHeader(out, set);
  for (std::size_t i = 0; i < values.size(); ++i) AppendRow(out, set, set.planes[i], values[i]);
  return out;
}

void SaveClassificationCsv(const std::string& path, const PlaneSet& set,
                           const std::vector<PlaneValues>& values) {
  CheckCounts(set, values);
  // Row by row through the atomic writer: no copy of the whole table is made.
  AtomicFileWriter file(path);
  std::string row;
  AppendHeader(row, set);
  file.Write(row);
  for (std::size_t i = 0; i < values.size(); ++i) {
    row.clear();
    AppendRow(row, set, set.planes[i], values[i]);
    file.Write(row);
  }
  file.Commit();
}

}  // namespace faldoran
