#include "PlaneFile.h"

#include <algorithm>
#include <cctype>
#include <cfenv>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

#include <tbb/parallel_for.h>
#include <tbb/task_group.h>

#include <csv.h>

#include "DecimalText.h"
#include "FieldTables.h"
#include "TextEncoding.h"
#include "FaultedInVector.h"
#include "GeneralNumberText.h"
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
  bool known = false;                        // a name the reader knows (extra ones too)
  bool computed = false;                     // one of a classification table's own columns
  PlaneColumn as = PlaneColumn::Extra;       // for an extra column: its role (Extra: none)
  std::string name;                          // as written, unquoted
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view t) {
  while (!t.empty() && (IsBlank(t.front()) || t.front() == '\r')) t.remove_prefix(1);
  while (!t.empty() && (IsBlank(t.back()) || t.back() == '\r')) t.remove_suffix(1);
  return t;
}

// A column name compared: lower case, accents off the Latin letters ("ó" as
// "o", "ñ" as "n"), and no blanks, "-" or "_" between the words.
std::string NormalName(std::string_view name) {
  // The base letters of U+00C0 to U+00DF and of U+00E0 to U+00FF; '?' keeps the letter.
  static constexpr char kBase[] = "aaaaaa?ceeeeiiii?nooooo?ouuuuy??";
  std::string out;
  name = Trim(name);
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    if (c == ' ' || c == '\t' || c == '-' || c == '_') continue;
    if (c == 0xC3 && i + 1 < name.size()) {
      const auto d = static_cast<unsigned char>(name[i + 1]);
      if (d >= 0x80 && d <= 0xBF && kBase[(d - 0x80) & 0x1F] != '?') {
        out += kBase[(d - 0x80) & 0x1F];
        ++i;
        continue;
      }
    }
    out += static_cast<char>(std::tolower(c));
  }
  return out;
}

bool OneOf(const std::string& n, std::initializer_list<const char*> names) {
  return std::any_of(names.begin(), names.end(), [&n](const char* name) { return n == name; });
}

// The role of a passed-through column's name (NormalName's form), Extra
// for a name of no role. Lines: apsg's "lazi"/"linc" and the words; faults:
// the rake and the striation (apsg's fault files give it as "lazi"/"linc"
// too, which the faults reader then takes); FSP's "FrictionCoefficient".
PlaneColumn OtherRoleOfName(const std::string& n) {
  struct Names {
    PlaneColumn role;
    std::initializer_list<const char*> names;
  };
  static const Names kNames[] = {
      {PlaneColumn::LineTrend,
       {"lazi", "ltrend", "linetrend", "lineationtrend", "lineation", "lineacion", "direcciondelalineacion",
        "trendoflineation"}},
      {PlaneColumn::LinePlunge,
       {"linc", "lplunge", "lineplunge", "lineationplunge", "inmersiondelalineacion", "plungeoflineation"}},
      {PlaneColumn::Rake, {"rake", "pitch", "cabeceo"}},
      {PlaneColumn::StriaeTrend,
       {"striaetrend", "striationtrend", "slickenlinetrend", "direcciondelaestria", "direccionestria", "striatrend",
        "striaeazimuth", "striaazimuth", "sliptrend", "slipazimuth", "slickensidetrend", "azimutdelaestria"}},
      {PlaneColumn::StriaePlunge,
       {"striaeplunge", "striationplunge", "slickenlineplunge", "inmersiondelaestria", "inmersionestria",
        "striaplunge", "slipplunge", "slickensideplunge"}},
      {PlaneColumn::Sense, {"sense", "sentido", "senseofslip", "sentidodelmovimiento"}},
      {PlaneColumn::Structure, {"structure", "estructura"}},
      {PlaneColumn::Set, {"set", "familia", "group", "grupo"}},
      {PlaneColumn::Site, {"sitio", "site", "station", "estacion"}},
      {PlaneColumn::Weight, {"weight", "peso"}},
      {PlaneColumn::Friction,
       {"friction", "frictioncoefficient", "coefficientoffriction", "friccion", "coeficientedefriccion",
        "coeficientederozamiento"}},
      {PlaneColumn::X, {"x", "easting", "este", "utmx"}},
      {PlaneColumn::Y, {"y", "northing", "norte", "utmy"}},
      {PlaneColumn::Latitude, {"latitude", "lat", "latitud", "latitude(wgs84)"}},
      {PlaneColumn::Longitude, {"longitude", "lon", "long", "longitud", "longitude(wgs84)"}},
      {PlaneColumn::Id, {"id", "name", "nombre", "faultid", "fault"}},
  };
  for (const Names& entry : kNames)
    for (const char* name : entry.names)
      if (n == name) return entry.role;
  return PlaneColumn::Extra;
}

Column ColumnNamed(std::string_view written) {
  Column c;
  c.name = std::string(written);  // a quoted name keeps its blanks
  const std::string n = NormalName(written);
  c.known = true;
  if (OneOf(n, {"dipdirection", "dipdir", "dd", "azi", "azimuth", "azimut", "direcciondebuzamiento",
                "direccionbuzamiento", "fazi"})) {
    c.role = Role::Direction;
    c.kind = DirectionKind::DipDirection;
  } else if (OneOf(n, {"strike", "rumbo"})) {
    c.role = Role::Direction;
    c.kind = DirectionKind::Strike;
  } else if (OneOf(n, {"trend", "direcciondelpolo"})) {
    c.role = Role::Direction;
    c.kind = DirectionKind::Trend;
  } else if (OneOf(n, {"dip", "inc", "buzamiento", "finc"})) {
    c.role = Role::Dip;
  } else if (OneOf(n, {"plunge", "inmersion", "inmersiondelpolo"})) {
    c.role = Role::Dip;
    c.plunge = true;
  } else if (const PlaneColumn as = OtherRoleOfName(n); as != PlaneColumn::Extra) {
    // Passed through (the faults reader takes the slip from them, the views
    // the others), but names that make the line a header.
    c.role = Role::Extra;
    c.as = as;
    // Short words a data line may hold ("x", "set") make no header alone.
    c.known = !OneOf(n, {"x", "y", "este", "norte", "lat", "lon", "long", "set", "group", "grupo", "familia", "weight",
                         "peso", "fault", "line", "linea"});
  } else {
    c.known = false;
    for (const char* computed : kClassificationColumns)
      if (n == NormalName(computed)) c.role = Role::Dropped, c.known = true;
  }
  return c;
}

// Splits a line at `delimiter` (0: runs of blanks), with '"' quoting for
// the other delimiters ("" inside quotes is one quote). `stray`, when
// given, tells whether a quote stood where quoting does not take it (inside
// an unquoted field, or text after a closing quote): a sign that the line is
// split at the wrong separator.
std::vector<std::string> TolerantSplit(std::string_view line, char delimiter, bool* stray);

// A record split by libcsv (RFC 4180: '"' quoting, "" for a quote inside,
// line ends inside quotes kept; blanks around an unquoted field dropped).
// Nothing when the record is no strict RFC 4180 record (a quote inside an
// unquoted field, text after a closing one, a quote left open).
std::optional<std::vector<std::string>> Rfc4180Fields(std::string_view record, char delimiter) {
  // One parser a thread, kept between lines (csv_fini readies it for the
  // next record; after a refused one it is made anew).
  struct Parser {
    csv_parser p{};
    Parser() { Init(); }
    ~Parser() { csv_free(&p); }
    void Init() { csv_init(&p, CSV_STRICT | CSV_STRICT_FINI | CSV_APPEND_NULL); }
    void Reset() {
      csv_free(&p);
      Init();
    }
  };
  // libcsv's blank test takes no context: one per delimiter, so that a tab
  // that separates fields is not taken for a blank around them.
  const auto blankTab = [](unsigned char c) -> int { return c == ' ' || c == '\t'; };
  const auto blankOnly = [](unsigned char c) -> int { return c == ' '; };
  thread_local Parser parser;
  csv_set_delim(&parser.p, static_cast<unsigned char>(delimiter));
  csv_set_space_func(&parser.p, delimiter == '\t' ? +blankOnly : +blankTab);
  csv_set_term_func(&parser.p, [](unsigned char) -> int { return 0; });  // one record: no line end ends it
  std::vector<std::string> fields;
  const auto field = [](void* s, std::size_t n, void* data) {
    static_cast<std::vector<std::string>*>(data)->emplace_back(s ? static_cast<const char*>(s) : "", s ? n : 0);
  };
  if (csv_parse(&parser.p, record.data(), record.size(), field, nullptr, &fields) != record.size() ||
      csv_fini(&parser.p, field, nullptr, &fields) != 0) {
    parser.Reset();
    return std::nullopt;
  }
  if (fields.empty()) fields.emplace_back();
  return fields;
}

std::vector<std::string> SplitFields(std::string_view line, char delimiter, bool* stray = nullptr) {
  if (delimiter != 0 && !stray)
    if (auto fields = Rfc4180Fields(line, delimiter)) return std::move(*fields);
  return TolerantSplit(line, delimiter, stray);
}

// The hand-written split: runs of blanks, or a delimiter with quoting that
// also takes what RFC 4180 leaves undefined ("ab"cd as abcd, a quote inside
// an unquoted field kept); it tells where a quote stood out of place.
std::vector<std::string> TolerantSplit(std::string_view line, char delimiter, bool* stray) {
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
      if (stray && (c == '"' || (wasQuoted && !IsBlank(c) && c != '\r'))) *stray = true;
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

bool HasDigits(std::string_view t) {
  return std::any_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

double Number(std::string_view text, const char* what) {
  const std::optional<Real> v = ParseDecimalReal(Trim(text));
  if (!v) {
    if (Trim(text).empty()) throw EPlaneNotation(std::string("falta ") + what);
    throw EPlaneNotation(std::string(what) + ": no es un número: " + QuotedExcerpt(Trim(text)));
  }
  // Beyond any double: refused before the conversion could overflow.
  if (!(std::fabs(*v) <= std::numeric_limits<double>::max())) throw EPlaneNotation(std::string(what) + " fuera de rango");
  return static_cast<double>(*v);
}

// An azimuth as measured: 0 to 360; other values refused (EAzimuthRange),
// or taken modulo 360 when `wrap` (the notation's conversion brings them
// into [0, 360)).
double CheckedAzimuth(double a, const char* what, bool wrap = false) {
  if (!(a >= 0 && a <= 360) && !wrap) throw EAzimuthRange(std::string(what) + " fuera de rango (0 a 360)");
  return a;
}

double Azimuth(std::string_view text, const char* what, bool wrap) {
  return CheckedAzimuth(Number(text, what), what, wrap);
}

PlaneAttitude PlaneOf(PlaneNotation notation, std::string_view direction, std::string_view dip, bool wrap) {
  switch (notation) {
    case PlaneNotation::DipDirection:
      return PlaneFromDipDirection(Azimuth(direction, "dirección de buzamiento", wrap), Number(dip, "buzamiento"));
    case PlaneNotation::RightHandRule:
      return PlaneFromStrike(Azimuth(direction, "rumbo", wrap), Number(dip, "buzamiento"));
    case PlaneNotation::Quadrant:
      return PlaneFromQuadrant(direction, dip, wrap);
    case PlaneNotation::Pole:
      return PlaneFromPole(Azimuth(direction, "dirección del polo", wrap), Number(dip, "inmersión del polo"));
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

// The letters of a dip quadrant or a cardinal point, alone ("NW", "s").
bool IsQuadrantLetters(std::string_view t) {
  if (t.empty() || t.size() > 2) return false;
  std::string upper;
  for (char c : t) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return OneOf(upper, {"N", "S", "E", "W", "NE", "NW", "SE", "SW", "EN", "ES", "WN", "WS"});
}

// Blank-separated quadrant attitudes: the letters of a dip written apart
// from it ("45 NW", "W30N/46.7 S") join the number before them.
void JoinDipLetters(std::vector<std::string>& fields) {
  for (std::size_t i = 1; i < fields.size();) {
    const std::string& before = fields[i - 1];
    if (IsQuadrantLetters(fields[i]) && !before.empty() && before.back() >= '0' && before.back() <= '9') {
      fields[i - 1] += fields[i];
      fields.erase(fields.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

// A decimal comma as a point (the attitude's fields of a ";" file).
std::string DecimalPoint(std::string t) {
  std::replace(t.begin(), t.end(), ',', '.');
  return t;
}

// Whether the physical line text[start, end) leaves a quoted field open at
// its end, `open` telling whether it began inside one. A quote opens a
// field only where a field starts (at the line's start or after a
// separator or a blank, as RFC 4180 has it), "" inside is a quote, and a
// "#" outside quotes ends the line's content.
bool EndsQuoted(std::string_view line, bool open) {
  bool atFieldStart = !open;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (open) {
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') ++i;
      else if (c == '"') open = false;
    } else if (c == '#') {
      return false;
    } else if (c == '"' && atFieldStart) {
      open = true;
    } else {
      atFieldStart = c == ',' || c == ';' || IsBlank(c);
    }
  }
  return open;
}

// The lines with content, numbered (1-based), without comments and line
// ends. CR LF, LF and CR alone each end a line, except inside a quoted
// field (RFC 4180): a record then runs on to the line that closes it (at
// most kRecordLines lines; a quote that stays open is taken as written on
// its line alone). The first `skip` lines are left out whatever they hold.
struct TextLines {
  std::vector<std::pair<int, std::string_view>> lines;
  /// The comment right above the first line with content (its text after
  /// "#", and its number; 0: none), which may be the table's header.
  std::string_view comment;
  int commentLine = 0;
};

constexpr int kRecordLines = 100;

// The bytes of a piece of a long text whose lines are found on the pool's
// threads (0: the usual size; SetLineSplitPieceForTesting changes it).
std::size_t g_linePiece = 0;

// The ends of a text's physical lines, found by memchr: the next LF and the
// next CR at or after a line's start, each kept while the lines asked for
// go on forward and have not passed it.
class LineEnds {
 public:
  /// `returns`: whether the text holds a CR at all.
  LineEnds(std::string_view text, std::size_t from, bool returns)
      : text_(text), returns_(returns), from_(from), lf_(Find('\n', from)),
        cr_(returns ? Find('\r', from) : text.size()) {}
  /// The line at `start`: the index of its line end (or the text's end),
  /// and where the next line starts (the text's size + 1 after the last).
  std::pair<std::size_t, std::size_t> At(std::size_t start) {
    // Searched again when the line starts past what was found, or before
    // where the search started (a quoted field's record looks ahead and
    // may be taken on its first line alone).
    if (lf_ < start || start < from_) lf_ = Find('\n', start);
    if (returns_ && (cr_ < start || start < from_)) cr_ = Find('\r', start);
    from_ = start;
    const std::size_t end = std::min(lf_, cr_);
    if (end == text_.size()) return {end, end + 1};
    return {end, end + (end == cr_ && end + 1 == lf_ ? 2 : 1)};  // CR LF is one line end
  }

 private:
  std::size_t Find(char c, std::size_t from) const {
    if (from >= text_.size()) return text_.size();
    const void* at = std::memchr(text_.data() + from, c, text_.size() - from);
    return at == nullptr ? text_.size() : static_cast<std::size_t>(static_cast<const char*>(at) - text_.data());
  }
  std::string_view text_;
  bool returns_;
  std::size_t from_;  // where the last search started
  std::size_t lf_, cr_;
};

// One record of the text: a physical line, or the lines a quoted field
// open at its end runs over. `quotes`: whether the text holds a '"' at
// all (without one no field is quoted).
struct Record {
  std::size_t end = 0, next = 0;  // its last line's end, and the next record's start
  int lines = 1;                  // the physical lines it takes
};

Record RecordAt(std::string_view text, LineEnds& ends, std::size_t start, bool quotes) {
  Record r;
  std::tie(r.end, r.next) = ends.At(start);
  // A quoted field open at the line's end takes the next lines in.
  if (quotes && EndsQuoted(text.substr(start, r.end - start), false)) {
    std::size_t e = r.end, n = r.next;
    bool open = true;
    for (int k = 1; open && k < kRecordLines && n <= text.size(); ++k) {
      const auto [e2, n2] = ends.At(n);
      open = EndsQuoted(text.substr(n, e2 - n), true);
      e = e2, n = n2;
    }
    if (!open) {
      r.lines += static_cast<int>(std::count(text.begin() + static_cast<std::ptrdiff_t>(start),
                                             text.begin() + static_cast<std::ptrdiff_t>(e), '\n'));
      // CR alone ends lines too.
      for (std::size_t i = start; i < e; ++i)
        if (text[i] == '\r' && (i + 1 >= e || text[i + 1] != '\n')) ++r.lines;
      r.end = e, r.next = n;
    }
  }
  return r;
}

// A record's content: without its comment and its line end (Uncommented);
// a text without '"' has its comment sign found by memchr.
std::string_view RecordContent(std::string_view record, bool quotes) {
  if (quotes) return Uncommented(record);
  const void* hash = std::memchr(record.data(), '#', record.size());
  if (hash == nullptr) return Trim(record);
  return Trim(record.substr(0, static_cast<std::size_t>(static_cast<const char*>(hash) - record.data())));
}

// The physical line ends of text[from, to), `to` just after a LF.
int LineEndCount(std::string_view text, std::size_t from, std::size_t to, bool returns) {
  const std::string_view piece = text.substr(from, to - from);
  int count = static_cast<int>(std::count(piece.begin(), piece.end(), '\n'));
  if (returns) {
    for (std::size_t i = piece.find('\r'); i != std::string_view::npos; i = piece.find('\r', i + 1))
      if (i + 1 >= piece.size() || piece[i + 1] != '\n') ++count;  // a CR alone
  }
  return count;
}

using NumberedLines = std::vector<std::pair<int, std::string_view>>;

// The lines with content of the records from `start` (a record's start)
// on, while a record starts before `stop` (or at the text's end, when
// `stop` is past it), `number` being the physical lines before `start`;
// appended to `lines`, and `record` told of each record's start. Returns
// where the scan stopped (a record's start) with `number` the lines before it.
template <class OnRecord>
std::size_t ScanRecords(std::string_view text, std::size_t start, std::size_t stop, bool quotes, bool returns,
                        int& number, NumberedLines& lines, OnRecord&& record) {
  LineEnds ends(text, start, returns);
  while (start < stop && start <= text.size()) {
    if (!record(start)) break;
    const Record r = RecordAt(text, ends, start, quotes);
    const std::string_view content = RecordContent(text.substr(start, r.end - start), quotes);
    if (!content.empty()) lines.emplace_back(number + 1, content);
    number += r.lines;
    start = r.next;
  }
  return start;
}

// The lines with content, numbered (1-based), without comments and line
// ends. CR LF, LF and CR alone each end a line, except inside a quoted
// field (RFC 4180): a record then runs on to the line that closes it (at
// most kRecordLines lines; a quote that stays open is taken as written on
// its line alone). The first `skip` lines are left out whatever they hold.
//
// Past its first line with content, a long text is read in pieces that end
// after a LF, on the pool's threads, and their lines put together in order.
// A piece's first record is taken to start at its start; where a quoted
// field of the piece before runs into it, its records are found again from
// where that one ends until they meet a start the piece had found (from
// there on both find the same records).
TextLines ContentLines(std::string_view text, std::size_t maxLines, std::size_t skip = 0) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // UTF-8 byte order mark
  TextLines out;
  const std::size_t size = text.size();
  const bool quotes = text.find('"') != std::string_view::npos;
  const bool returns = text.find('\r') != std::string_view::npos;
  int number = 0;
  std::size_t start = 0;
  {
    LineEnds ends(text, 0, returns);
    for (; static_cast<std::size_t>(number) < skip && start <= size; ++number) start = ends.At(start).second;
  }
  if (start > size || maxLines == 0) return out;
  // Pieces of 64 KiB in a text of 256 KiB or more.
  const std::size_t piece = g_linePiece != 0 ? g_linePiece : std::size_t{1} << 16;
  const bool parallel = maxLines == std::numeric_limits<std::size_t>::max() &&
                        (g_linePiece != 0 ? piece < std::numeric_limits<std::size_t>::max() && size > piece
                                          : size >= 4 * piece);
  // The records up to the first line with content one by one: the comment
  // right above it may be the table's header.
  {
    std::string_view lastComment;
    int lastCommentLine = 0;
    LineEnds ends(text, start, returns);
    while (start <= size && out.lines.size() < maxLines) {
      if (parallel && !out.lines.empty()) break;
      const int first = number + 1;
      const Record r = RecordAt(text, ends, start, quotes);
      const std::string_view record = text.substr(start, r.end - start);
      const std::string_view content = RecordContent(record, quotes);
      if (!content.empty()) {
        if (out.lines.empty() && lastCommentLine == first - 1)
          out.comment = lastComment, out.commentLine = lastCommentLine;
        out.lines.emplace_back(first, content);
      } else if (const std::string_view raw = Trim(record); !raw.empty() && raw.front() == '#') {
        lastComment = Trim(raw.substr(1)), lastCommentLine = first;
      }
      number += r.lines;
      start = r.next;
    }
  }
  if (start > size || !parallel) return out;

  // The pieces of text[start, size]: each ends just after a LF, the last at the text's end.
  std::vector<std::size_t> cuts{start};
  for (std::size_t at = start + piece; at < size;) {
    const std::size_t lf = text.find('\n', at);
    if (lf == std::string_view::npos || lf + 1 >= size) break;
    cuts.push_back(lf + 1);
    at = lf + 1 + piece;
  }
  cuts.push_back(size + 1);  // the last piece takes the (empty) line after a last line end
  const std::size_t count = cuts.size() - 1;
  struct Piece {
    NumberedLines lines;              // numbered from the piece's start
    std::vector<std::size_t> starts;  // its records' starts (with quotes only)
    std::size_t end = 0;              // where its scan stopped
    int endNumber = 0;                // the lines from its start to there
    int lineEnds = 0;                 // the line ends in it
  };
  std::vector<Piece> pieces(count);
  tbb::parallel_for(std::size_t{0}, count, [&](std::size_t k) {
    Piece& p = pieces[k];
    p.lines.reserve((cuts[k + 1] - cuts[k]) / 8 + 1);
    p.end = ScanRecords(text, cuts[k], cuts[k + 1], quotes, returns, p.endNumber, p.lines, [&](std::size_t at) {
      if (quotes) p.starts.push_back(at);
      return true;
    });
    if (k + 1 < count) p.lineEnds = LineEndCount(text, cuts[k], cuts[k + 1], returns);
  });
  // In order: which of each piece's lines stand, the records found again
  // before them, and the line numbers before each piece.
  struct Taken {
    std::size_t from = 0;  // the first of the piece's lines that stands
    NumberedLines again;   // the lines found again before it
    int before = 0;        // the lines before the piece's start
  };
  std::vector<Taken> taken(count);
  std::size_t at = start;  // where the next record starts
  int atNumber = number;   // the lines before it
  int before = number;
  for (std::size_t k = 0; k < count; ++k) {
    Piece& p = pieces[k];
    Taken& t = taken[k];
    t.before = before;
    before += p.lineEnds;
    if (at >= cuts[k + 1]) {  // a quoted field of an earlier piece runs over the whole of it
      t.from = p.lines.size();
      continue;
    }
    if (at != cuts[k]) {
      // Found again from `at` up to a record start the piece found.
      bool met = false;
      at = ScanRecords(text, at, cuts[k + 1], quotes, returns, atNumber, t.again, [&](std::size_t s) {
        met = std::binary_search(p.starts.begin(), p.starts.end(), s);
        return !met;
      });
      if (!met) {
        t.from = p.lines.size();
        continue;
      }
      const char* const from = text.data() + at;
      const auto earlier = [](const std::pair<int, std::string_view>& l, const char* f) { return l.second.data() < f; };
      t.from = static_cast<std::size_t>(std::lower_bound(p.lines.begin(), p.lines.end(), from, earlier) -
                                        p.lines.begin());
    }
    at = p.end;
    atNumber = t.before + p.endNumber;
  }
  std::vector<std::size_t> offsets(count + 1, out.lines.size());
  for (std::size_t k = 0; k < count; ++k)
    offsets[k + 1] = offsets[k] + taken[k].again.size() + (pieces[k].lines.size() - taken[k].from);
  NumberedLines first = std::move(out.lines);
  out.lines.clear();
  ResizeFaultedIn(out.lines, offsets.back());
  std::copy(first.begin(), first.end(), out.lines.begin());
  tbb::parallel_for(std::size_t{0}, count, [&](std::size_t k) {
    auto to = out.lines.begin() + static_cast<std::ptrdiff_t>(offsets[k]);
    to = std::copy(taken[k].again.begin(), taken[k].again.end(), to);
    const int base = taken[k].before;
    for (std::size_t i = taken[k].from; i < pieces[k].lines.size(); ++i, ++to)
      *to = {pieces[k].lines[i].first + base, pieces[k].lines[i].second};
  });
  return out;
}

}  // namespace

void SetLineSplitPieceForTesting(std::size_t bytes) { g_linePiece = bytes; }

namespace {

// The number of fields of a line split at `delimiter`, empty fields at the
// end left out; `stray` as SplitFields tells it.
std::size_t FieldCount(std::string_view line, char delimiter, bool& stray) {
  stray = false;
  std::vector<std::string> fields = SplitFields(line, delimiter, &stray);
  while (!fields.empty() && fields.back().empty()) fields.pop_back();
  return fields.size();
}

// The delimiter SplitFields takes for `separator`. Auto: the one that splits
// the most of the first lines into the same number of fields (two or more),
// in the order ";", ",", tab, blanks when they split as many; so a comma or
// a semicolon inside a text field does not decide alone. Lines that a
// delimiter splits with a quote out of place (the quotes of another
// separator's fields, "a;b" in a comma file) count for it only where no
// delimiter splits clean lines as well. When none splits the lines, the
// first line's comma, else semicolon, else tab, else blanks.
char DelimiterOf(FieldSeparator separator, const std::vector<std::pair<int, std::string_view>>& lines) {
  switch (separator) {
    case FieldSeparator::Comma: return ',';
    case FieldSeparator::Semicolon: return ';';
    case FieldSeparator::Tab: return '\t';
    case FieldSeparator::Blanks: return 0;
    case FieldSeparator::Auto: break;
  }
  constexpr std::size_t kSample = 100;
  const std::size_t sample = std::min(lines.size(), kSample);
  char best = 0;
  std::pair<std::size_t, std::size_t> bestAgreeing{0, 0};  // clean lines, then all
  for (const char delimiter : {';', ',', '\t', '\0'}) {
    std::vector<std::size_t> counts;
    std::vector<bool> clean;
    for (std::size_t i = 0; i < sample; ++i) {
      bool stray = false;
      counts.push_back(FieldCount(lines[i].second, delimiter, stray));
      clean.push_back(!stray);
    }
    std::pair<std::size_t, std::size_t> agreeing{0, 0};
    for (const std::size_t count : counts) {
      if (count < 2) continue;
      std::pair<std::size_t, std::size_t> same{0, 0};
      for (std::size_t i = 0; i < counts.size(); ++i)
        if (counts[i] == count) ++same.second, same.first += clean[i] ? 1 : 0;
      agreeing = std::max(agreeing, same);
    }
    if (agreeing > bestAgreeing) best = delimiter, bestAgreeing = agreeing;
  }
  if (bestAgreeing.second > 0) return best;
  const std::string_view first = lines.empty() ? std::string_view() : lines.front().second;
  for (const char delimiter : {',', ';', '\t'})
    if (first.find(delimiter) != std::string_view::npos) return delimiter;
  return 0;
}

FieldSeparator SeparatorOf(char delimiter) {
  switch (delimiter) {
    case ',': return FieldSeparator::Comma;
    case ';': return FieldSeparator::Semicolon;
    case '\t': return FieldSeparator::Tab;
    default: return FieldSeparator::Blanks;
  }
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
    case PlaneColumn::Extra:
      // A passed-through column keeps the role its name tells ("rake").
      c.role = Role::Extra;
      c.as = OtherRoleOfName(NormalName(c.name));
      if (c.as == PlaneColumn::Structure || c.as == PlaneColumn::LineTrend || c.as == PlaneColumn::LinePlunge)
        c.as = PlaneColumn::Extra;  // the layout's own roles make lines
      break;
    case PlaneColumn::Ignored: c.role = Role::Dropped; break;
    // Kept as text under their names until a reader of that kind takes them.
    case PlaneColumn::LineTrend:
    case PlaneColumn::LinePlunge:
    case PlaneColumn::Rake:
    case PlaneColumn::StriaeTrend:
    case PlaneColumn::StriaePlunge:
    case PlaneColumn::Sense:
    case PlaneColumn::Set:
    case PlaneColumn::Site:
    case PlaneColumn::Weight:
    case PlaneColumn::Friction:
    case PlaneColumn::X:
    case PlaneColumn::Y:
    case PlaneColumn::Latitude:
    case PlaneColumn::Longitude:
    case PlaneColumn::Structure:
    case PlaneColumn::Id: c.role = Role::Extra; c.as = spec.role; break;
  }
  return c;
}

// Trend and plunge columns beside a plane's direction are a line's (kept
// as extra columns of those roles, for the faults reader's striae); a
// line's columns without a plane's direction become the attitude's
// columns, and the set holds lines (true).
bool ResolveLineColumns(std::vector<Column>& columns) {
  const bool planeDirection = std::any_of(columns.begin(), columns.end(), [](const Column& c) {
    return c.role == Role::Direction && c.kind != DirectionKind::Trend;
  });
  if (planeDirection) {
    bool trend = false;
    for (Column& c : columns)
      if (c.role == Role::Direction && c.kind == DirectionKind::Trend)
        c.role = Role::Extra, c.kind = DirectionKind::None, c.as = PlaneColumn::LineTrend, trend = true;
    trend = trend || std::any_of(columns.begin(), columns.end(), [](const Column& c) { return c.as == PlaneColumn::LineTrend; });
    if (trend)
      for (Column& c : columns)
        if (c.role == Role::Dip && c.plunge) c.role = Role::Extra, c.plunge = false, c.as = PlaneColumn::LinePlunge;
    return false;
  }
  const auto trend = std::find_if(columns.begin(), columns.end(), [](const Column& c) {
    return c.role == Role::Extra && c.as == PlaneColumn::LineTrend;
  });
  if (trend == columns.end()) return false;
  trend->role = Role::Direction;
  trend->kind = DirectionKind::Trend;
  auto plunge = std::find_if(columns.begin(), columns.end(), [](const Column& c) {
    return c.role == Role::Extra && c.as == PlaneColumn::LinePlunge;
  });
  if (plunge == columns.end())
    plunge = std::find_if(columns.begin(), columns.end(), [](const Column& c) { return c.role == Role::Dip; });
  if (plunge != columns.end()) plunge->role = Role::Dip, plunge->plunge = true;
  return true;
}

// A structure value that names a line: "L", "L1", "L3" (apsg), or the word.
bool IsLineStructure(std::string_view value) {
  const std::string_view v = Trim(value);
  if (!v.empty() && (v.front() == 'L' || v.front() == 'l') &&
      std::all_of(v.begin() + 1, v.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return true;
  const std::string n = NormalName(v);
  return OneOf(n, {"lineation", "lineacion", "line", "linea", "lineacionmineral"});
}

// A line's trend (0 to 360, 360 as 0; modulo 360 when `wrap`) and plunge
// (0 to 90).
LineAttitude LineOf(std::string_view trendText, std::string_view plungeText, bool wrap) {
  double trend = Number(trendText, "dirección de la línea");
  if (!(trend >= 0 && trend <= 360)) {
    if (!wrap || !std::isfinite(trend)) throw EAzimuthRange("dirección de la línea fuera de rango (0 a 360)");
    trend = std::fmod(trend, 360.0);
    if (trend < 0) trend += 360.0;
  }
  if (trend == 360) trend = 0;
  const double plunge = Number(plungeText, "inmersión de la línea");
  if (!(plunge >= 0 && plunge <= 90)) throw EPlaneNotation("inmersión de la línea fuera de rango (0 a 90)");
  return {trend + 0.0, plunge + 0.0};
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

// Quadrant letters in the attitude's fields of a plane's line.
bool AttitudeHasLetters(const std::vector<std::string>& fields, int direction, int dip) {
  if (direction < 0 || static_cast<std::size_t>(direction) >= fields.size()) return false;
  const std::string& d = fields[static_cast<std::size_t>(direction)];
  std::string a, b;
  if (dip < 0 && SplitCombined(d, a, b)) return HasLetters(a) || HasLetters(b);
  return HasLetters(d) || (dip >= 0 && static_cast<std::size_t>(dip) < fields.size() &&
                           HasLetters(fields[static_cast<std::size_t>(dip)]));
}

// A classification table's header: its last names are the table's own
// columns. Those are read as the table's (the attitude, the rest dropped),
// and every column before them is passed through, whatever its name: the
// table's extra columns keep their names, "margin_mpa" or "dd" included.
void TakeClassificationHeader(std::vector<Column>& named) {
  constexpr std::size_t n = std::size(kClassificationColumns);
  if (named.size() < n) return;
  const std::size_t extras = named.size() - n;
  for (std::size_t i = 0; i < n; ++i)
    if (NormalName(named[extras + i].name) != NormalName(kClassificationColumns[i])) return;
  for (std::size_t i = 0; i < extras; ++i) {
    named[i].role = Role::Extra;
    named[i].kind = DirectionKind::None;
    named[i].plunge = false;
    named[i].known = true;
    // The table holds planes only: a structure column no longer splits it,
    // and no column is a line's.
    if (named[i].as == PlaneColumn::Structure || named[i].as == PlaneColumn::LineTrend ||
        named[i].as == PlaneColumn::LinePlunge)
      named[i].as = PlaneColumn::Extra;
  }
  for (std::size_t i = extras; i < named.size(); ++i) named[i].computed = true;
}

// Refuses two columns of one name (compared as NormalName does), and two
// direction or two dip columns: the reader would take one and drop the
// other unseen. With `extrasOnly` (a layout, whose meanings the user chose)
// only the passed-through columns' names are compared.
void CheckRepeatedColumns(const std::vector<Column>& columns, bool extrasOnly) {
  const auto shown = [&columns](std::size_t i) {
    return QuotedExcerpt(columns[i].name) + " (columna " + std::to_string(i + 1) + ")";
  };
  for (std::size_t j = 1; j < columns.size(); ++j) {
    const auto skipped = [&columns, extrasOnly](std::size_t k) {
      return columns[k].computed || columns[k].role == Role::Dropped || (extrasOnly && columns[k].role != Role::Extra);
    };
    if (skipped(j)) continue;
    const std::string key = NormalName(columns[j].name);
    for (std::size_t i = 0; i < j; ++i) {
      if (skipped(i)) continue;
      if (!key.empty() && NormalName(columns[i].name) == key)
        throw EPlaneFile("columnas repetidas: " + shown(i) + " y " + shown(j));
      if (columns[i].role == columns[j].role && columns[i].role == Role::Direction)
        throw EPlaneFile("dos columnas de dirección: " + shown(i) + " y " + shown(j));
      if (columns[i].role == columns[j].role && columns[i].role == Role::Dip)
        throw EPlaneFile("dos columnas de buzamiento: " + shown(i) + " y " + shown(j));
    }
  }
}

// The name of column `i` in a message.
std::string ShownName(const std::vector<std::string>& names, std::size_t i) {
  return QuotedExcerpt(i < names.size() && !names[i].empty() ? names[i] : "col" + std::to_string(i + 1));
}

// The fields of a line split at `delimiter`, empty fields at its end left out.
std::size_t TrimmedFieldCount(std::string_view line, char delimiter) {
  std::vector<std::string> fields = SplitFields(line, delimiter);
  while (!fields.empty() && fields.back().empty()) fields.pop_back();
  return fields.size();
}

// A title above the table (a program's export names itself first): lines
// at the top that split into fewer fields than the lines below them agree
// on, and do not start with a number, are left out and the reader says so.
std::size_t SkipTitleLines(std::vector<std::pair<int, std::string_view>>& lines, char delimiter,
                           std::vector<std::string>& warnings) {
  constexpr std::size_t kSample = 100, kTitleLines = 5;
  std::size_t skipped = 0;
  for (; skipped < kTitleLines && lines.size() >= 3; ++skipped) {
    std::vector<std::size_t> counts;
    for (std::size_t i = 1; i < std::min(lines.size(), kSample); ++i) counts.push_back(TrimmedFieldCount(lines[i].second, delimiter));
    std::size_t mode = 0, modeCount = 0;
    for (const std::size_t c : counts) {
      const auto n = static_cast<std::size_t>(std::count(counts.begin(), counts.end(), c));
      if (n > modeCount || (n == modeCount && c > mode)) mode = c, modeCount = n;
    }
    const std::vector<std::string> fields = SplitFields(lines.front().second, delimiter);
    const std::size_t count = TrimmedFieldCount(lines.front().second, delimiter);
    const bool number = !fields.empty() && ParseDecimalReal(Trim(fields.front())).has_value();
    const bool names = std::any_of(fields.begin(), fields.end(), [](const std::string& f) { return ColumnNamed(f).known; });
    if (names || mode < 2 || count >= mode || number || counts.front() != mode || modeCount * 2 < counts.size()) break;
    warnings.push_back("se salta la línea " + std::to_string(lines.front().first) + ", " +
                       QuotedExcerpt(lines.front().second) + ": un título (no se divide como la tabla)");
    lines.erase(lines.begin());
  }
  return skipped;
}

// A header written as a comment right above the data ("#Strike	Dip	Rake",
// as in Angelier's tables) is taken as the header when the first line with
// content is none itself and the comment splits like it into known names.
bool TakeCommentedHeader(TextLines& content, char delimiter, std::vector<std::string>& warnings) {
  if (content.commentLine == 0 || content.lines.empty()) return false;
  const std::string_view first = content.lines.front().second;
  if (content.lines.front().first != content.commentLine + 1) return false;
  const std::vector<std::string> own = SplitFields(first, delimiter);
  const bool firstIsHeader = !HasDigits(first) || std::any_of(own.begin(), own.end(), [](const std::string& f) {
    return ColumnNamed(f).known;
  });
  if (firstIsHeader) return false;
  const std::vector<std::string> names = SplitFields(content.comment, delimiter);
  const bool known = std::any_of(names.begin(), names.end(), [](const std::string& f) {
    const Column c = ColumnNamed(f);
    return c.role == Role::Direction || c.role == Role::Dip || c.as != PlaneColumn::Extra;
  });
  if (!known || TrimmedFieldCount(content.comment, delimiter) != TrimmedFieldCount(first, delimiter)) return false;
  warnings.push_back("se toma la línea " + std::to_string(content.commentLine) + ", " +
                     QuotedExcerpt(content.comment) + ", comentada, como cabecera");
  content.lines.insert(content.lines.begin(), {content.commentLine, content.comment});
  return true;
}

// A layout of a line's trend and plunge without a plane's direction.
bool IsLinesLayout(const std::vector<ColumnSpec>& layout) {
  const auto has = [&layout](std::initializer_list<PlaneColumn> roles) {
    return std::any_of(layout.begin(), layout.end(), [roles](const ColumnSpec& c) {
      return std::find(roles.begin(), roles.end(), c.role) != roles.end();
    });
  };
  return has({PlaneColumn::LineTrend}) &&
         !has({PlaneColumn::DipDirection, PlaneColumn::Strike, PlaneColumn::Trend, PlaneColumn::QuadrantText});
}

}  // namespace

// A value of the table as "%.17g" writes it (AppendGeneral17: the digits
// from integer arithmetic, no text made per value); NaN as an empty field,
// either zero as "0".
void AppendCsvNumber(std::string& out, double v) {
  if (std::isnan(v)) return;
  if (v == 0) {
    out += '0';
    return;
  }
  AppendGeneral17(out, v);  // "inf" and "-inf" as before
}

// A text field of the table, quoted when a reader would otherwise take it
// apart or change it: a separator, a quote, a comment sign, a line end, or
// blanks at either end.
std::string CsvTextField(const std::string& text) {
  // A byte order mark at the start is quoted too: at the table's start the
  // reader would take it for the file's own mark and drop it.
  const bool plain = text.find_first_of(",;\"#\n\r") == std::string::npos &&
                     (text.empty() || (!IsBlank(text.front()) && !IsBlank(text.back()))) &&
                     text.compare(0, 3, "\xEF\xBB\xBF") != 0;
  if (plain) return text;
  std::string out = "\"";
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + '"';
}

std::string ColumnNameKey(std::string_view name) { return NormalName(name); }

std::optional<double> PlaneFrictionOf(std::string_view text) {
  if (Trim(text).empty()) return std::nullopt;
  const std::string written(Trim(text));
  const double mu = Number(DecimalPoint(written), "coeficiente de fricción");
  if (!(mu >= 0)) throw EPlaneNotation("coeficiente de fricción negativo: " + QuotedExcerpt(written));
  return mu + 0.0;  // -0 as 0
}

std::optional<std::size_t> FrictionColumnOf(const PlaneSet& set) {
  const auto at = std::find(set.extraRoles.begin(), set.extraRoles.end(), PlaneColumn::Friction);
  if (at == set.extraRoles.end()) return std::nullopt;
  return static_cast<std::size_t>(at - set.extraRoles.begin());
}

std::vector<std::optional<double>> PlaneFrictions(const PlaneSet& set, std::size_t count) {
  std::vector<std::optional<double>> out(set.planes.size());
  const std::optional<std::size_t> column = FrictionColumnOf(set);
  if (!column) return out;
  for (std::size_t i = 0; i < std::min(count, set.planes.size()); ++i) {
    const MeasuredPlane& p = set.planes[i];
    if (*column >= p.extra.size()) continue;
    try {
      out[i] = PlaneFrictionOf(p.extra[*column]);
    } catch (const EPlaneNotation& e) {
      throw EPlaneFile("línea " + std::to_string(p.line) + ": " + e.what());
    }
  }
  return out;
}

PlaneAttitude MeasuredDipDirectionPlane(double dipDirection, double dip) {
  return PlaneFromDipDirection(CheckedAzimuth(dipDirection, "dirección de buzamiento"), dip);
}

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

PlaneColumn ColumnMeaningOfName(std::string_view name) {
  const Column c = ColumnNamed(name);
  return c.role == Role::Extra ? c.as : ColumnRoleOfName(name);
}

PlaneTextPreview PreviewPlaneText(std::string_view text, FieldSeparator separator, std::size_t maxLines,
                                  HeaderLine header) {
  PlaneTextPreview preview;
  // Shown as the reader decodes it; bytes that are no text of their own
  // mark are shown as they are (the reader then says why).
  DecodedText decoded;
  try {
    decoded = DecodeText(text);
  } catch (const ETextEncoding&) {
    decoded.text = std::string(text);
  }
  TextLines content = ContentLines(decoded.text, std::max<std::size_t>(maxLines, 100));
  auto& lines = content.lines;
  const char delimiter = DelimiterOf(separator, lines);
  // The lines as the reader takes them: a title left out, a commented
  // header in.
  std::vector<std::string> unused;
  if (header != HeaderLine::Absent) {
    SkipTitleLines(lines, delimiter, unused);
    TakeCommentedHeader(content, delimiter, unused);
  }
  if (lines.size() > maxLines) lines.resize(maxLines);
  preview.separator = SeparatorOf(delimiter);
  for (const auto& [number, content] : lines) {
    preview.lines.push_back(number);
    preview.fields.push_back(SplitFields(content, delimiter));
  }
  return preview;
}

PlaneSet ReadPlaneText(std::string_view bytes, const PlaneReadOptions& options) {
  const bool linesLayout = IsLinesLayout(options.layout);
  if (!options.layout.empty() && !linesLayout) CheckLayout(options.layout, options.notation);
  const DecodedText decoded = DecodeText(bytes, options.encoding);
  TextLines content = ContentLines(decoded.text, std::numeric_limits<std::size_t>::max(), options.skipLines);
  auto& lines = content.lines;

  PlaneSet set;
  set.encoding = decoded.encoding;
  if (options.encoding == TextEncoding::Auto && decoded.encoding == TextEncoding::Windows1252)
    set.warnings.push_back("el texto no es UTF-8: se lee como windows-1252 (indique otra con la codificación)");
  if (lines.empty()) return set;
  const char delimiter = DelimiterOf(options.separator, lines);
  if (options.skipLines == 0 && options.header != HeaderLine::Absent) {
    set.titleLines = SkipTitleLines(lines, delimiter, set.warnings);
    set.commentedHeader = TakeCommentedHeader(content, delimiter, set.warnings);
  }
  const std::string_view first = lines.front().second;

  // Header: a first line holding a known column name, or only words (no
  // plane is written without a digit), unless told.
  std::vector<Column> columns;
  std::vector<std::string> headerNames;
  bool header = false;
  bool understood = true;  // the header's names tell the attitude's columns
  if (options.header != HeaderLine::Absent) {
    std::vector<Column> named;
    const std::vector<std::string> names = SplitFields(first, delimiter);
    for (const std::string& f : names) named.push_back(ColumnNamed(f));
    TakeClassificationHeader(named);
    header = options.header == HeaderLine::Present || !HasDigits(first) ||
             std::any_of(named.begin(), named.end(), [](const Column& c) { return c.known; });
    if (header) columns = named;
    for (const Column& c : named) headerNames.push_back(c.name);
  }
  if (!options.layout.empty()) {
    columns.clear();
    for (std::size_t i = 0; i < options.layout.size(); ++i) columns.push_back(ColumnOf(options.layout[i], i));
  } else if (!options.columns.empty()) {
    columns.clear();
    for (const std::string& name : options.columns) columns.push_back(ColumnNamed(name));
    TakeClassificationHeader(columns);
  }
  // Trend and plunge beside a plane's columns are a line's (a stria's);
  // a line's columns without a plane's make a set of lines.
  bool linesOnly = ResolveLineColumns(columns) && options.kind != DataKind::Planes &&
                   options.kind != DataKind::Faults;
  if (options.kind == DataKind::Lines) linesOnly = true;
  if (!options.layout.empty() || !options.columns.empty()) {
  } else if (header) {
    const auto has = [&columns](Role role) {
      return std::any_of(columns.begin(), columns.end(), [role](const Column& c) { return c.role == role; });
    };
    if (!has(Role::Direction) && has(Role::Dip)) {
      // A dip named, the direction not: the first column of a name the
      // reader does not know is taken as the direction, and the reader says so.
      const auto unknown = std::find_if(columns.begin(), columns.end(),
                                        [](const Column& c) { return c.role == Role::Extra && !c.known; });
      if (unknown != columns.end()) {
        unknown->role = Role::Direction;
        set.warnings.push_back("la cabecera no nombra la columna de dirección: se toma " +
                               QuotedExcerpt(unknown->name) + " como dirección");
      }
    } else if (!has(Role::Direction) && !has(Role::Dip)) {
      columns.clear();  // names that tell no attitude: the columns are placed as without names
      understood = false;
    }
  }
  set.header = header;
  set.separator = SeparatorOf(delimiter);
  const bool named = !columns.empty();
  const std::size_t dataStart = header ? 1 : 0;
  const bool quadrantText = std::any_of(options.layout.begin(), options.layout.end(), [](const ColumnSpec& c) {
    return c.role == PlaneColumn::QuadrantText;
  });
  // The first plane's line, split as written.
  const std::vector<std::string> firstFields =
      dataStart < lines.size() ? SplitFields(lines[dataStart].second, delimiter) : std::vector<std::string>{};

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
    std::string a, b;
    direction = 0;
    dip = !firstFields.empty() && SplitCombined(firstFields[0], a, b) ? -1 : 1;
  }

  // The notation.
  const DirectionKind kind = named ? columns[static_cast<std::size_t>(direction)].kind : DirectionKind::None;
  if (linesOnly) {
    set.notation = PlaneNotation::Pole;  // a line's trend and plunge, as a pole's are written
  } else if (options.notation) {
    set.notation = *options.notation;
  } else if (kind == DirectionKind::DipDirection) {
    set.notation = PlaneNotation::DipDirection;
  } else if (kind == DirectionKind::Trend) {
    set.notation = PlaneNotation::Pole;
  } else if (AttitudeHasLetters(firstFields, direction, dip)) {
    // Quadrant letters in the first plane's values tell quadrant notation.
    set.notation = PlaneNotation::Quadrant;
  } else if (kind == DirectionKind::Strike) {
    set.notation = PlaneNotation::RightHandRule;
  } else {
    set.notation = PlaneNotation::DipDirection;
    set.warnings.push_back(
        "no se sabe la notación de los planos: se supone dirección de buzamiento/buzamiento "
        "(indíquela con las columnas o la notación)");
  }

  // A line's fields. Blank-separated quadrant attitudes keep a dip's letters
  // with the dip, and a whole attitude written "N30E 45NW" in one column.
  const bool blankQuadrant = delimiter == 0 && set.notation == PlaneNotation::Quadrant;
  const bool decimalComma = delimiter == ';';
  const auto splitLine = [&](std::string_view line) {
    std::vector<std::string> fields = SplitFields(line, delimiter);
    if (blankQuadrant) JoinDipLetters(fields);
    const auto d = static_cast<std::size_t>(direction);
    if (blankQuadrant && dip < 0 && d + 1 < fields.size() && fields[d].find('/') == std::string::npos) {
      fields[d] += ' ' + fields[d + 1];
      fields.erase(fields.begin() + static_cast<std::ptrdiff_t>(d) + 1);
    }
    return fields;
  };

  if (!named) {
    const std::vector<std::string> fields =
        dataStart < lines.size() ? splitLine(lines[dataStart].second) : std::vector<std::string>{};
    std::string a, b;
    dip = !fields.empty() && SplitCombined(fields[0], a, b) ? -1 : 1;
    const std::size_t used = dip < 0 ? 1 : 2;
    for (std::size_t i = 0; i < std::max(fields.size(), used); ++i) {
      Column c;
      c.role = i == 0 ? Role::Direction : (i == 1 && dip == 1) ? Role::Dip : Role::Extra;
      c.name = header && i < headerNames.size() && !headerNames[i].empty() ? headerNames[i]
                                                                           : "col" + std::to_string(i + 1);
      columns.push_back(c);
    }
    if (header && !understood)
      set.warnings.insert(set.warnings.begin(),
                          dip < 0 ? "no se entiende la cabecera: se toma la columna " + ShownName(headerNames, 0) +
                                        " como dirección y buzamiento"
                                  : "no se entiende la cabecera: se toman la columna " + ShownName(headerNames, 0) +
                                        " como dirección y la columna " + ShownName(headerNames, 1) +
                                        " como buzamiento");
  }
  // A layout (the import dialog's) may give several columns one meaning,
  // the first taken; its passed-through names must still differ.
  CheckRepeatedColumns(columns, !options.layout.empty());
  int structure = -1;
  int friction = -1;  // the field of the first friction column
  for (std::size_t c = 0; c < columns.size(); ++c) {
    if (columns[c].role != Role::Extra) continue;
    if (columns[c].as == PlaneColumn::Friction && friction < 0) friction = static_cast<int>(c);
    set.extraNames.push_back(columns[c].name);
    set.extraRoles.push_back(columns[c].as);
    if (columns[c].as == PlaneColumn::Structure && structure < 0 && !options.kind) structure = static_cast<int>(c);
  }
  const auto hasRole = [&set](std::initializer_list<PlaneColumn> roles) {
    return std::any_of(set.extraRoles.begin(), set.extraRoles.end(), [roles](PlaneColumn r) {
      return std::find(roles.begin(), roles.end(), r) != roles.end();
    });
  };
  set.kind = options.kind ? *options.kind
             : linesOnly  ? DataKind::Lines
             : hasRole({PlaneColumn::Rake, PlaneColumn::StriaeTrend, PlaneColumn::Sense, PlaneColumn::LineTrend})
                 ? DataKind::Faults
                 : DataKind::Planes;

  // The planes: each line read on its own, in blocks over the pool's
  // threads (in the caller's floating-point environment), the blocks'
  // planes and rejected lines then joined in the file's order.
  // A block keeps its first rejected lines up to the number kept and
  // counts the others, so that a file of rejected lines holds no more.
  struct Block {
    std::vector<MeasuredPlane> planes;
    std::vector<MeasuredLine> lines;
    std::vector<RejectedLine> rejected;
    std::size_t rejectedCount = 0;
  };
  const std::size_t kept = options.rejectedKept;
  const auto reject = [kept](Block& out, RejectedLine r) {
    ++out.rejectedCount;
    if (out.rejected.size() < kept) out.rejected.push_back(std::move(r));
  };
  const auto readLine = [&](std::size_t i, Block& out) {
    const int line = lines[i].first;
    std::vector<std::string> fields = splitLine(lines[i].second);
    while (fields.size() > columns.size() && fields.back().empty()) fields.pop_back();
    if (fields.size() > columns.size()) {
      reject(out, {line, "más valores que columnas (" + std::to_string(columns.size()) + ")"});
      return;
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
      if (decimalComma) a = DecimalPoint(a), b = DecimalPoint(b);
      if (linesOnly || (structure >= 0 && IsLineStructure(fields[static_cast<std::size_t>(structure)]))) {
        MeasuredLine l;
        l.line = line;
        l.attitude = LineOf(a, b, options.wrapAzimuths);
        for (std::size_t c = 0; c < columns.size(); ++c)
          if (columns[c].role == Role::Extra) l.extra.push_back(fields[c]);
        out.lines.push_back(std::move(l));
        return;
      }
      MeasuredPlane p;
      p.line = line;
      p.plane = PlaneOf(set.notation, a, b, options.wrapAzimuths);
      // A plane's own friction is used for it: one that is no coefficient is refused.
      if (friction >= 0) PlaneFrictionOf(fields[static_cast<std::size_t>(friction)]);
      for (std::size_t c = 0; c < columns.size(); ++c)
        if (columns[c].role == Role::Extra) p.extra.push_back(fields[c]);
      out.planes.push_back(std::move(p));
    } catch (const EAzimuthRange& e) {
      reject(out, {line, e.what(), true});
    } catch (const EPlaneNotation& e) {
      reject(out, {line, e.what()});
    }
  };
  constexpr std::size_t kBlockLines = 1024;
  const std::size_t rows = lines.size() > dataStart ? lines.size() - dataStart : 0;
  std::vector<Block> blocks((rows + kBlockLines - 1) / kBlockLines);
  std::fenv_t env;
  std::fegetenv(&env);
  tbb::parallel_for(std::size_t{0}, blocks.size(), [&](std::size_t b) {
    std::fenv_t own;
    std::fegetenv(&own);
    std::fesetenv(&env);
    const std::size_t first = dataStart + b * kBlockLines;
    const std::size_t last = std::min(lines.size(), first + kBlockLines);
    blocks[b].planes.reserve(last - first);
    for (std::size_t i = first; i < last; ++i) readLine(i, blocks[b]);
    std::fesetenv(&own);
  });
  // Each block's planes moved to their place on the pool's threads.
  std::vector<std::size_t> offsets(blocks.size() + 1, 0);
  for (std::size_t b = 0; b < blocks.size(); ++b) offsets[b + 1] = offsets[b] + blocks[b].planes.size();
  ResizeFaultedIn(set.planes, offsets.back());
  tbb::parallel_for(std::size_t{0}, blocks.size(), [&](std::size_t b) {
    std::move(blocks[b].planes.begin(), blocks[b].planes.end(),
              set.planes.begin() + static_cast<std::ptrdiff_t>(offsets[b]));
  });
  for (Block& block : blocks) {
    std::move(block.lines.begin(), block.lines.end(), std::back_inserter(set.lines));
    for (RejectedLine& r : block.rejected)
      if (set.rejected.size() < kept) set.rejected.push_back(std::move(r));
    set.rejectedCount += block.rejectedCount;
  }
  return set;
}

std::string ReadPlaneFileBytes(const std::string& path, PlaneFileKind kind) {
  // The messages name the file by what it is read as (the same reader takes
  // the faults of an inversion).
  const bool faults = kind == PlaneFileKind::Faults;
  const auto cannotOpen = [faults](int error) {
    return EPlaneFileAccess(error, (faults ? "no se puede abrir el archivo de fallas ("
                                           : "no se puede abrir el archivo de planos (") +
                                       SystemErrorText(error) + ")");
  };
  const auto cannotRead = [faults](int error) {
    return EPlaneFileAccess(error, (faults ? "no se puede leer el archivo de fallas ("
                                           : "no se puede leer el archivo de planos (") +
                                       SystemErrorText(error) + ")");
  };
  const char* const folder = faults ? "no se puede leer como archivo de fallas (es una carpeta)"
                                    : "no se puede leer como archivo de planos (es una carpeta)";
  const char* const notRegular = faults ? "no se puede leer como archivo de fallas (no es un archivo normal)"
                                        : "no se puede leer como archivo de planos (no es un archivo normal)";
  const char* const tooLarge = faults ? "no se puede leer como archivo de fallas (pasa de 64 MiB)"
                                      : "no se puede leer como archivo de planos (pasa de 64 MiB)";
  // Only a regular file is read: a folder would read as no planes, and a
  // device or a pipe might never end (so it is not even opened).
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) throw cannotOpen(errno);
  const auto refuseKind = [&](const struct stat& st) {
    if (S_ISDIR(st.st_mode)) throw EPlaneFileAccess(EISDIR, folder);
    if (!S_ISREG(st.st_mode)) throw EPlaneFileAccess(EACCES, notRegular);
  };
  refuseKind(info);
  const auto refuseSize = [&](const struct stat& st) {
    if (static_cast<std::uintmax_t>(st.st_size) > kPlaneFileReadLimit)
      throw EPlaneFileAccess(EFBIG, tooLarge);
  };
  refuseSize(info);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) throw cannotOpen(errno);
  std::string bytes;
  try {
    // What is opened is checked again: the name may have been replaced since.
    if (::fstat(fd, &info) != 0) throw cannotRead(errno);
    refuseKind(info);
    refuseSize(info);
    // The bound holds for what is read, whatever the size the file reported.
    // The bytes are read in place, into room for the size reported and one
    // more byte (which tells the end), growing if the file grew.
    bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t size = 0;
    for (;;) {
      if (size == bytes.size()) bytes.resize(std::min<std::size_t>(2 * size + (1 << 16), kPlaneFileReadLimit + 1));
      const ssize_t n = ::read(fd, bytes.data() + size, bytes.size() - size);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) throw cannotRead(errno);
      if (n == 0) break;
      size += static_cast<std::size_t>(n);
      if (size > kPlaneFileReadLimit) throw EPlaneFileAccess(EFBIG, tooLarge);
    }
    bytes.resize(size);
  } catch (...) {
    ::close(fd);
    throw;
  }
  ::close(fd);
  return bytes;
}

PlaneSet ReadPlaneFile(const std::string& path, const PlaneReadOptions& options) {
  const FieldTable table = FieldTableOf(path, ReadPlaneFileBytes(path));
  if (!table.comma) return ReadPlaneText(table.text, options);
  // A spreadsheet's or a map file's table: CSV in UTF-8 whatever its cells hold.
  PlaneReadOptions csv = options;
  if (csv.separator == FieldSeparator::Auto) csv.separator = FieldSeparator::Comma;
  csv.encoding = TextEncoding::Utf8;
  return ReadPlaneText(table.text, csv);
}

namespace {

void CheckCounts(const PlaneSet& set, const std::vector<PlaneValues>& values) {
  if (values.size() != set.planes.size())
    throw std::invalid_argument("un valor por plano: " + std::to_string(values.size()) + " para " +
                                std::to_string(set.planes.size()));
}

void AppendHeader(std::string& out, const PlaneSet& set) {
  for (const std::string& name : set.extraNames) out += CsvTextField(name) + ',';
  for (std::size_t i = 0; i < std::size(kClassificationColumns); ++i)
    out += std::string(i ? "," : "") + kClassificationColumns[i];
  out += '\n';
}

void AppendRow(std::string& out, const PlaneSet& set, const MeasuredPlane& p, const PlaneValues& v) {
  for (std::size_t c = 0; c < set.extraNames.size(); ++c)
    out += CsvTextField(c < p.extra.size() ? p.extra[c] : std::string()) + ',';
  const LineAttitude pole = PoleOf(p.plane);
  // The numbers are put together in one buffer and appended once.
  char row[12 * (kGeneral17Room + 1)];
  char* at = row;
  const auto number = [&at](double x) {
    if (std::isnan(x)) return;  // as AppendCsvNumber
    if (x == 0) {
      *at++ = '0';
      return;
    }
    at = WriteGeneral17(at, x);
  };
  for (double x : {p.plane.dipDirection, p.plane.dip, pole.trend, pole.plunge, v.sigmaN, v.tau, v.slipTendency,
                   v.slipTendencyNorm, v.dilationTendency, v.criticalDpf}) {
    number(x);
    *at++ = ',';
  }
  if (v.margin) number(*v.margin);
  *at++ = ',';
  *at++ = v.reactivated ? '1' : '0';
  *at++ = '\n';
  out.append(row, at);
}

}  // namespace

std::string FormatClassificationCsv(const PlaneSet& set, const std::vector<PlaneValues>& values) {
  CheckCounts(set, values);
  std::string out;
  out.reserve(values.size() * 192);  // about a row's length, so the text grows once or twice
  AppendHeader(out, set);
  for (std::size_t i = 0; i < values.size(); ++i) AppendRow(out, set, set.planes[i], values[i]);
  return out;
}

void WriteClassificationCsv(const PlaneSet& set, const std::vector<PlaneValues>& values,
                            const std::function<void(std::string_view)>& write) {
  CheckCounts(set, values);
  // The rows are formatted in blocks on the threads of the pool, a round of
  // blocks at a time (a bounded amount of text held), and written in order;
  // the next round is formatted while one is written. Each block runs in
  // the caller's floating-point environment: the poles' attitudes are
  // computed in extended precision on the way.
  constexpr std::size_t kBlockRows = 1024;
  constexpr std::size_t kBlocksPerRound = 16;
  constexpr std::size_t kRoundRows = kBlockRows * kBlocksPerRound;
  std::string header;
  AppendHeader(header, set);
  write(header);
  std::fenv_t env;
  std::fegetenv(&env);
  const std::size_t n = values.size();
  const auto format = [&](std::size_t start, std::vector<std::string>& blocks) {
    const std::size_t count = std::min(kBlocksPerRound, (n - start + kBlockRows - 1) / kBlockRows);
    blocks.resize(count);
    tbb::parallel_for(std::size_t{0}, count, [&](std::size_t b) {
      std::fenv_t own;
      std::fegetenv(&own);
      std::fesetenv(&env);
      std::string& out = blocks[b];
      out.clear();
      out.reserve(kBlockRows * 256);  // rows of the usual length fit without a copy
      const std::size_t first = start + b * kBlockRows;
      const std::size_t last = std::min(n, first + kBlockRows);
      for (std::size_t i = first; i < last; ++i) AppendRow(out, set, set.planes[i], values[i]);
      std::fesetenv(&own);
    });
  };
  std::vector<std::string> current, next;
  if (n > 0) format(0, current);
  for (std::size_t start = 0; start < n; start += kRoundRows) {
    tbb::task_group ahead;
    const bool more = start + kRoundRows < n;
    if (more) ahead.run([&] { format(start + kRoundRows, next); });
    try {
      for (const std::string& block : current) write(block);
    } catch (...) {
      ahead.wait();
      throw;
    }
    ahead.wait();
    std::swap(current, next);
  }
}

void SaveClassificationCsv(const std::string& path, const PlaneSet& set,
                           const std::vector<PlaneValues>& values) {
  CheckCounts(set, values);
  AtomicFileWriter file(path);
  WriteClassificationCsv(set, values, [&](std::string_view bytes) { file.Write(bytes); });
  file.Commit();
}

bool HasControlCharacters(std::string_view bytes) {
  // UTF-16 text (with its mark) holds a zero byte in every ASCII character:
  // its characters are what count.
  if (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF") {
    try {
      return HasControlCharacters(DecodeText(bytes).text);
    } catch (const ETextEncoding&) {
      return true;  // no UTF-16 after all: bytes of another kind
    }
  }
  return std::any_of(bytes.begin(), bytes.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') || u == 0x7f;
  });
}

}  // namespace faldoran
