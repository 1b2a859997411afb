#include "import/LineReading.h"

#include "TextEncoding.h"

#include <QStringDecoder>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "Language.h"

namespace faldoran {

namespace {

// The reasons of rejected lines, translated where they are shown.
void AddLineTemplates() {
  static const bool added = [] {
    AddMessageTemplates({
      QT_TRANSLATE_NOOP("Messages", "falta la dirección o la inmersión de la línea"),
      QT_TRANSLATE_NOOP("Messages", "dirección de la línea no válida: %1"),
      QT_TRANSLATE_NOOP("Messages", "inmersión de la línea no válida: %1"),
      QT_TRANSLATE_NOOP("Messages", "dirección de la línea fuera de rango (0 a 360): %1"),
      QT_TRANSLATE_NOOP("Messages", "inmersión de la línea fuera de rango (0 a 90): %1"),
      QT_TRANSLATE_NOOP("Messages", "no hay columnas de dirección e inmersión de la línea"),
    });
    return true;
  }();
  (void)added;
}

bool HasDigit(const std::string& v) {
  return std::any_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A number as written, with `comma` as its decimal mark: nothing for any
// other text (a unit, a second number, blanks inside).
std::optional<double> Number(std::string text, bool comma) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.back())) text.pop_back();
  text.erase(0, std::min(text.size(), text.find_first_not_of(" \t")));
  if (text.empty()) return std::nullopt;
  if (comma) {
    if (text.find('.') != std::string::npos) return std::nullopt;
    std::replace(text.begin(), text.end(), ',', '.');
  }
  if (text.find_first_not_of("0123456789+-.eE") != std::string::npos) return std::nullopt;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::string Filled(std::string pattern, const std::string& value) {
  const std::size_t at = pattern.find("%1");
  if (at != std::string::npos) pattern.replace(at, 2, value);
  return pattern;
}

}  // namespace

TextEncoding GuessedEncoding(std::string_view bytes) { return DecodeText(bytes).encoding; }

std::string DecodedUtf8(std::string_view bytes, TextEncoding encoding) {
  try {
    return DecodeText(bytes, encoding).text;
  } catch (const ETextEncoding&) {
    // Bytes that are not of the encoding chosen show as U+FFFD, so that the
    // user sees why the choice is wrong; reading them is refused.
    const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
    const QString text = encoding == TextEncoding::Utf16BE   ? QStringDecoder(QStringDecoder::Utf16BE)(view)
                         : encoding == TextEncoding::Utf16LE ? QStringDecoder(QStringDecoder::Utf16LE)(view)
                                                             : QStringDecoder(QStringDecoder::Utf8)(view);
    return text.toStdString();
  }
}

PlaneSet ReadLineText(std::string_view bytes, const PlaneReadOptions& options, DecimalMark decimal) {
  AddLineTemplates();
  const std::string text = DecodeText(bytes, options.encoding).text;
  PlaneTextPreview rows = PreviewPlaneText(text, options.separator, static_cast<std::size_t>(-1));
  PlaneSet set;
  set.separator = rows.separator;
  set.notation = PlaneNotation::Pole;
  // The lines skipped at the top hold nothing that is read.
  std::size_t first = 0;
  while (first < rows.lines.size() && rows.lines[first] <= static_cast<int>(options.skipLines)) ++first;
  const bool header =
      first < rows.fields.size() &&
      (options.header == HeaderLine::Present ||
       (options.header == HeaderLine::Auto && std::none_of(rows.fields[first].begin(), rows.fields[first].end(), HasDigit)));
  set.header = header;
  const std::vector<std::string> names = header ? rows.fields[first] : std::vector<std::string>{};
  const std::size_t data = first + (header ? 1 : 0);
  std::size_t count = 0;
  for (std::size_t r = first; r < rows.fields.size(); ++r) count = std::max(count, rows.fields[r].size());
  count = std::max(count, options.layout.size());

  const bool comma = decimal == DecimalMark::Comma ||
                     (decimal == DecimalMark::Auto && rows.separator == FieldSeparator::Semicolon);
  // The trend's and the plunge's columns: the layout's, else the first two
  // whose first value is a number.
  std::optional<std::size_t> trend, plunge;
  std::vector<PlaneColumn> roles(count, PlaneColumn::Extra);
  if (!options.layout.empty()) {
    for (std::size_t c = 0; c < options.layout.size(); ++c) {
      roles[c] = options.layout[c].role;
      if (roles[c] == PlaneColumn::LineTrend && !trend) trend = c;
      if (roles[c] == PlaneColumn::LinePlunge && !plunge) plunge = c;
    }
  } else if (data < rows.fields.size()) {
    for (std::size_t c = 0; c < rows.fields[data].size() && !plunge; ++c) {
      if (!Number(rows.fields[data][c], comma)) continue;
      (trend ? plunge : trend) = c;
    }
    if (trend) roles[*trend] = PlaneColumn::LineTrend;
    if (plunge) roles[*plunge] = PlaneColumn::LinePlunge;
  }
  if (!trend || !plunge) throw EPlaneFile("no hay columnas de dirección e inmersión de la línea");
  std::vector<std::size_t> passed;
  for (std::size_t c = 0; c < count; ++c) {
    const PlaneColumn r = roles[c];
    if (c == *trend || c == *plunge || r == PlaneColumn::Ignored) continue;
    std::string name = c < options.layout.size() ? options.layout[c].name : std::string();
    if (name.empty() && c < names.size()) name = names[c];
    if (name.empty()) name = "col" + std::to_string(c + 1);
    set.extraNames.push_back(name);
    passed.push_back(c);
  }

  const auto reject = [&](int line, std::string reason, bool azimuth) {
    if (set.rejected.size() < options.rejectedKept) set.rejected.push_back({line, std::move(reason), azimuth});
    ++set.rejectedCount;
  };
  for (std::size_t r = data; r < rows.fields.size(); ++r) {
    const std::vector<std::string>& f = rows.fields[r];
    const int line = rows.lines[r];
    if (*trend >= f.size() || *plunge >= f.size()) {
      reject(line, "falta la dirección o la inmersión de la línea", false);
      continue;
    }
    const std::optional<double> t = Number(f[*trend], comma), p = Number(f[*plunge], comma);
    if (!t) {
      reject(line, Filled("dirección de la línea no válida: %1", QuotedExcerpt(f[*trend])), false);
      continue;
    }
    if (!p) {
      reject(line, Filled("inmersión de la línea no válida: %1", QuotedExcerpt(f[*plunge])), false);
      continue;
    }
    double azimuth = *t;
    if (options.wrapAzimuths) {
      azimuth = std::fmod(azimuth, 360.0);
      if (azimuth < 0) azimuth += 360;
    }
    if (!(azimuth >= 0 && azimuth <= 360)) {
      reject(line, Filled("dirección de la línea fuera de rango (0 a 360): %1", QuotedExcerpt(f[*trend])), true);
      continue;
    }
    if (azimuth == 360) azimuth = 0;
    if (!(*p >= 0 && *p <= 90)) {
      reject(line, Filled("inmersión de la línea fuera de rango (0 a 90): %1", QuotedExcerpt(f[*plunge])), false);
      continue;
    }
    MeasuredPlane row;
    row.line = line;
    row.plane = {azimuth + 0.0, *p + 0.0};  // -0 as 0
    for (const std::size_t c : passed) row.extra.push_back(c < f.size() ? f[c] : std::string());
    set.planes.push_back(std::move(row));
  }
  return set;
}

}  // namespace faldoran
