#pragma once
// Files of measured planes: reading a field data set and writing the table
// of the planes' stress values. No Qt.
//
// Reading. The bytes are decoded to UTF-8 first (TextEncoding.h: a byte
// order mark, else UTF-8 if valid, else Windows-1252, or as told), so every
// value passed through is UTF-8. Text with one plane a line; fields
// separated by commas, semicolons, tabs or blanks; "#" starts a comment to
// the line's end; blank lines are skipped; CR LF, LF or CR alone end a line;
// fields may be quoted with '"' as RFC 4180 has it (read by libcsv: a quote
// doubled inside, line ends inside a quoted field; a line that is no strict
// RFC 4180 record is split as before, "ab"cd as abcd). Lines at the top that
// split into fewer fields than the table below and start with no number are
// a title, left out (PlaneReadOptions::skipLines leaves out lines as told);
// a "#" comment right above the data that splits like it into known names is
// the header ("#Strike	Dip	Rake"). Both are said in a warning. Unless told, the separator is the one that splits the most of
// the first 100 lines with content into the same number of fields (two or
// more), ";" before "," before tab before blanks where they split as many,
// so a comma in a text field does not make a tab- or blank-separated file
// CSV. With ";" (a spreadsheet's CSV in a Spanish locale) the attitude's
// numbers take a decimal comma, "120,5".
//
// Columns. A first line that holds a known column name, or no digit at all,
// is a header. Known names, in any case, with or without accents, quoted or
// not, with blanks, "-", "_" or nothing between the words:
//   direction: dip direction, dipdir, dd, azi, azimuth, azimut, dirección de
//              buzamiento (dip direction); strike, rumbo; trend, dirección
//              del polo (of the pole)
//   dip:       dip, inc, buzamiento; plunge, inmersión (of the pole); apsg's
//              fault files' "fazi" and "finc" are a dip direction and dip
//   lines:     lazi, linc, line trend, lineation (trend), line plunge,
//              lineation plunge; trend and plunge beside a plane's columns
//              are a line's too (a stria's). Without a plane's columns the
//              set holds lines (PlaneSet::lines, never planes); a structure
//              column (apsg's S1/L3 per row) splits planes from lines.
//   roles:     friction, FrictionCoefficient (the plane's own, PlaneFrictions: a
//              row whose value is no number >= 0 is refused); set, weight, site, station;
//              x, y, latitude, longitude; id, name (PlaneSet::extraRoles)
//   extra:     rake, pitch, cabeceo, sense, sentido, striae trend, striation
//              trend, slickenline trend, dirección de la estría, striae
//              plunge, striation plunge, slickenline plunge, inmersión de la
//              estría, id, name, nombre, sitio, site (passed through; the
//              faults reader, FaultFile.h, takes the slip from them)
// Any other name is an extra column too: its values are kept as text and
// passed through to the output. The computed columns of the classification
// table (pole_trend ... reactivated) are dropped, so a file this tool wrote
// reads back as its planes and extra columns. A header that names a dip but
// no direction takes its first unknown column as the direction; one that
// names neither is not understood: the columns are placed as without a
// header. Either says so in a warning. Without a header the caller may name
// the columns (PlaneReadOptions::columns); otherwise the first two fields
// are direction and dip and the others extra columns "col3", "col4", ... A
// direction column without a dip column holds both in one field,
// "N30E/45NW" or "215/10E".
//
// Notation. Given by the caller, or told by the column names (dip direction
// names: dd; strike: right-hand rule, or quadrant notation when the first
// plane's values carry quadrant letters; trend and plunge: pole), or, without
// names, quadrant notation when the first plane's values carry letters.
// Otherwise dip direction/dip is assumed and a warning says so. A notation
// given by the caller reads the first direction column and the first dip
// column, whatever their names. In a blank-separated file in quadrant
// notation the letters of a dip written apart belong to it ("45 NW",
// "W30N/46.7 S"), and a whole-attitude column takes a strike and a dip
// written as two fields ("N30E 45NW").
//
// Every line that gives no plane is reported with its number (1-based) and
// the reason (Spanish; quoted input shown by QuotedExcerpt); the other
// planes are read. Angles are taken as measured: azimuths from 0 to 360
// (360 is 0), dips and plunges from 0 to 90; others are refused, not
// wrapped, unless the caller asks for azimuths modulo 360
// (PlaneReadOptions::wrapAzimuths). Two columns of one name (or of one
// meaning: "dd" and "dip direction") are refused, naming both. A header
// whose last names are the classification table's columns is such a table:
// the columns before them are passed through, whatever their names.
//
// Writing. The classification table (CSV, "," and "." always): the extra
// columns first, then dip_direction, dip, pole_trend, pole_plunge,
// sigma_n_mpa, tau_mpa, slip_tendency, slip_tendency_norm,
// dilation_tendency, critical_dpf_mpa, margin_mpa, reactivated. Numbers with
// 17 significant digits (zero as "0", never "-0"); an undefined value (NaN)
// is an empty field, infinities "inf" and "-inf"; margin_mpa is empty where
// no margin was computed; reactivated is 1 or 0. A text field that holds a
// separator (",", ";"), a quote, "#", a line end, or blanks at either end is
// quoted, so the table reads back to the same planes and columns. Saved
// atomically.

#include "Message.h"
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "PlaneNotation.h"
#include "PlaneStress.h"

namespace faldoran {

/// A plane file that cannot be read at all (missing, unreadable, a header
/// without a direction column, names that contradict each other).
class EPlaneFile : public std::runtime_error {
  using runtime_error::runtime_error;
};

/// A planes file that cannot be opened or read, or is no regular file, or
/// passes kPlaneFileReadLimit; error() is the errno that says why.
class EPlaneFileAccess : public EPlaneFile {
 public:
  EPlaneFileAccess(int error, const std::string& message) : EPlaneFile(message), error_(error) {}
  int error() const noexcept { return error_; }

 private:
  int error_;
};

/// The largest planes file read (64 MiB, some two million planes).
inline constexpr std::size_t kPlaneFileReadLimit = std::size_t{64} << 20;

/// How the fields of a line are separated.
enum class FieldSeparator {
  Auto,       ///< told by the lines' field counts (see the file's comment)
  Comma,
  Semicolon,  ///< with a decimal comma in the attitude's numbers
  Tab,
  Blanks,  ///< runs of blanks (spaces and tabs)
};

/// Whether the first line with content is a header.
enum class HeaderLine {
  Auto,     ///< a header when it holds a known column name
  Present,  ///< always a header: skipped (its names kept for extra columns)
  Absent,   ///< never a header: the first line is a plane like the others
};

/// What a column holds, named explicitly (the import dialog's choice).
enum class PlaneColumn {
  DipDirection,
  Strike,        ///< right-hand-rule strike, or the strike of quadrant notation
  Trend,         ///< of the pole
  Dip,
  Plunge,        ///< of the pole
  QuadrantText,  ///< a whole attitude in one field, "N30E/45NW" (quadrant notation)
  Extra,         ///< passed through to the output under its name
  Ignored,       ///< read and dropped
  // Roles of the field's other columns. A lines set reads its attitude from
  // LineTrend/LinePlunge; a faults set its slip from Rake, StriaeTrend/
  // StriaePlunge and Sense; the others are kept per plane (passed through,
  // and used where a view knows them: Set groups, Weight weighs the density,
  // Friction replaces the analysis' friction for that plane).
  LineTrend,     ///< of a line (lineation, stria, fold axis), 0 to 360
  LinePlunge,    ///< of a line, 0 to 90 downwards
  Rake,          ///< of the slip, in the plane (Aki-Richards or quadrant form)
  StriaeTrend,   ///< of the slip line
  StriaePlunge,  ///< of the slip line
  Sense,         ///< of the slip: N/R/I/D/S/T, words, or +1/-1
  Set,           ///< the set (group) the row belongs to
  Site,          ///< the station or site
  Weight,        ///< a positive weight
  Friction,      ///< the plane's own friction coefficient
  X,             ///< easting
  Y,             ///< northing
  Latitude,      ///< WGS84, degrees
  Longitude,     ///< WGS84, degrees
  Id,            ///< the row's identifier
  Structure,     ///< what the row measures: S1, S2... a plane, L1, L3... a line (apsg's "structure")
};

/// What a loaded set holds.
enum class DataKind : std::uint8_t {
  Planes,  ///< attitudes of planes, drawn as poles
  Lines,   ///< trends and plunges of lines, drawn as points
  Faults,  ///< planes with slip (striae or rake, and sense)
};

/// How a text's bytes are decoded.
enum class TextEncoding : std::uint8_t {
  Auto,         ///< BOM, then UTF-8 if valid, else Windows-1252
  Utf8,
  Utf8Bom,
  Utf16LE,
  Utf16BE,
  Windows1252,  ///< also taken for Latin-1 (a superset of its printable range)
  Latin1,
};

/// One column of an explicit layout.
struct ColumnSpec {
  PlaneColumn role = PlaneColumn::Extra;
  std::string name;  ///< the output's column name of an Extra column
};

struct PlaneReadOptions {
  /// The notation; told from the columns or the values when not given.
  std::optional<PlaneNotation> notation;
  /// Column names in field order, for a file without a header (known
  /// names as in a header, others extra). Empty: none given. When given, a
  /// header line in the file is still recognised and skipped.
  std::vector<std::string> columns;
  /// The columns in field order with their roles; when not empty it takes
  /// the place of `columns` and of the header's names. It needs a notation
  /// and one direction column that agrees with it (dip direction for dd,
  /// strike for rhr, strike or quadrant text for quadrant, trend for pole),
  /// else EPlaneFile; the first dip (or plunge) column gives the dip, none
  /// with quadrant text.
  std::vector<ColumnSpec> layout{};
  FieldSeparator separator = FieldSeparator::Auto;
  HeaderLine header = HeaderLine::Auto;
  /// Lines skipped at the top before anything is read (a title above the
  /// header). 0: none beyond what is skipped by itself.
  std::size_t skipLines = 0;
  /// How the bytes are decoded (every text read is UTF-8 from then on).
  TextEncoding encoding = TextEncoding::Auto;
  /// What the set holds; told from the header and values when not given.
  std::optional<DataKind> kind{};
  /// Azimuths (dip directions, strikes, trends) outside 0 to 360 taken
  /// modulo 360 ("364" as 4) instead of refused.
  bool wrapAzimuths = false;
  /// How many rejected lines PlaneSet::rejected keeps (the first ones);
  /// the others are only counted, so that a file of bad lines holds no
  /// more than what is reported. All by default.
  std::size_t rejectedKept = static_cast<std::size_t>(-1);
};

/// The rejected lines a report shows (the CLI, the import dialog): the
/// first 20, then their count.
inline constexpr std::size_t kRejectedLinesShown = 20;

/// One plane read, with its line number and its extra columns' values.
struct MeasuredPlane {
  int line = 0;
  PlaneAttitude plane{0, 0};
  std::vector<std::string> extra;
};

/// One line read (a lineation, a stria, a fold axis: PlaneSet::lines),
/// with its line number and its extra columns' values (as a plane's).
struct MeasuredLine {
  int line = 0;
  LineAttitude attitude{0, 0};  ///< trend 0 to 360 (360 as 0), plunge 0 to 90 downwards
  std::vector<std::string> extra;
};

/// A line that gave no plane.
struct RejectedLine {
  int line = 0;
  std::string reason;
  /// An azimuth outside 0 to 360 refused (PlaneReadOptions::wrapAzimuths
  /// would take it modulo 360): the report may say so.
  bool azimuthOutOfRange = false;
  /// The reason by identity, where the reader gives one (a line without
  /// a sense of slip: MessageId::SenseMissing), for callers that act on it.
  std::optional<MessageId> reasonId{};
};

/// What a plane file gave. The rows of lines are never read as planes:
/// they are in `lines`, the planes' rows in `planes`, each in file order
/// with the same extra columns. A file of lines only (columns named as a
/// line's, "lazi,linc", "lineation trend", or trend and plunge beside a
/// plane's columns; PlaneReadOptions::kind Lines) has kind Lines and no
/// planes; a file whose structure column names a plane or a line per row
/// (apsg's "S1", "L3") splits into both, kind Planes. Kind Faults: planes
/// with slip columns (rake, striae or a line, sense), for FaultFile.h.
struct PlaneSet {
  PlaneNotation notation = PlaneNotation::DipDirection;
  DataKind kind = DataKind::Planes;
  TextEncoding encoding = TextEncoding::Utf8;  ///< the one the bytes were decoded with (never Auto)
  bool header = false;                  ///< the first line was a header, skipped
  bool commentedHeader = false;         ///< the header was a comment right above the data ("#Strike	Dip")
  std::size_t titleLines = 0;           ///< lines with content at the top left out as a title
  FieldSeparator separator = FieldSeparator::Blanks;  ///< the one used (never Auto)
  std::vector<std::string> extraNames;  ///< names of the passed-through columns
  /// The role of each passed-through column (parallel to extraNames):
  /// from its name (Friction for "FrictionCoefficient", Set, Weight, Rake,
  /// LineTrend...) or the layout; Extra for a column of no known role.
  std::vector<PlaneColumn> extraRoles;
  std::vector<MeasuredLine> lines;      ///< the rows of lines, in file order
  std::vector<MeasuredPlane> planes;    ///< in file order
  std::vector<RejectedLine> rejected;   ///< in file order, the first PlaneReadOptions::rejectedKept
  std::size_t rejectedCount = 0;        ///< every rejected line, kept or not
  std::vector<std::string> warnings;    ///< e.g. the notation assumed
};

/// Reads planes from the text of a file. Throws EPlaneFile only for a
/// layout that gives no plane at all (see the class); bad lines are
/// reported in the result.
PlaneSet ReadPlaneText(std::string_view text, const PlaneReadOptions& options = {});

/// Reads the file at `path` as ReadPlaneText does, after ReadPlaneFileBytes'
/// checks.
PlaneSet ReadPlaneFile(const std::string& path, const PlaneReadOptions& options = {});

/// Whether text holds control characters other than tab, line ends and
/// form feed (and DEL): a binary file (a picture, a program), no table.
/// UTF-16 text with its byte order mark is judged by its characters.
bool HasControlCharacters(std::string_view bytes);

/// The bytes of each piece that a long text's lines are found in on the
/// pool's threads; any text longer than one piece is then cut (0: the usual
/// 64 KiB pieces of a text of 256 KiB or more; SIZE_MAX: never cut).
void SetLineSplitPieceForTesting(std::size_t bytes);

/// The bytes of the file at `path`, for ReadPlaneText: the one place where
/// the program, the CLI and the Python module read a planes file. Only a
/// regular file (a symbolic link to one is followed) of at most
/// kPlaneFileReadLimit bytes is read; a folder, a device or a pipe is
/// refused without reading (a pipe is not even waited for). Throws
/// EPlaneFileAccess with the reason (Spanish, without the path), which
/// names the file as `kind` says (a planes file, or a faults file).
enum class PlaneFileKind : std::uint8_t { Planes, Faults };
std::string ReadPlaneFileBytes(const std::string& path, PlaneFileKind kind = PlaneFileKind::Planes);

/// A plane from a dip direction and dip in degrees by the reader's rule:
/// the dip direction from 0 to 360 (360 is 0), the dip from 0 to 90, -0 as
/// 0. Throws EPlaneNotation with the reader's reason otherwise (NaN too).
PlaneAttitude MeasuredDipDirectionPlane(double dipDirection, double dip);

/// A plane's own friction coefficient as a friction column holds it
/// (PlaneColumn::Friction): empty (blanks only) gives nothing, the
/// analysis' Friction2 then holding; else a number, finite and >= 0, with a
/// decimal point or comma ("0,6": a coefficient has no thousands). Throws
/// EPlaneNotation with the reason (Spanish) otherwise.
std::optional<double> PlaneFrictionOf(std::string_view text);

/// The index among `set`'s passed-through columns of its friction column
/// (the first of role PlaneColumn::Friction), if any.
std::optional<std::size_t> FrictionColumnOf(const PlaneSet& set);

/// Each plane's own friction coefficient (`result[i]` for `set.planes[i]`;
/// nothing where the set has no friction column or the plane's is empty).
/// The reader refuses lines whose friction is no such number; a value
/// changed since (an edit) that is none throws EPlaneFile naming the line.
/// Only the first `count` planes are looked at (the others get nothing).
std::vector<std::optional<double>> PlaneFrictions(const PlaneSet& set,
                                                  std::size_t count = static_cast<std::size_t>(-1));

/// What a header's column name tells (Extra for a name the reader does not
/// know; Ignored for the classification table's computed columns).
PlaneColumn ColumnRoleOfName(std::string_view name);

/// The same, with the other columns' own roles (LineTrend for "lazi",
/// Sense, Rake, StriaeTrend, Structure, Set...): what a header of that name
/// means to the readers.
PlaneColumn ColumnMeaningOfName(std::string_view name);

/// A column name in the form names are compared in: lower case, accents
/// off the Latin letters, no blanks, "-" or "_" ("Striae_trend" and
/// "striae trend" both give "striaetrend").
std::string ColumnNameKey(std::string_view name);

/// Appends a number as the tables write it: 17 significant digits, NaN as
/// nothing (an empty field), either zero as "0", "inf" and "-inf".
void AppendCsvNumber(std::string& out, double value);

/// A text field of a table, quoted (with '"' doubled) when it holds a
/// separator, a quote, "#", a line end, or blanks at either end, so that the
/// reader takes it back as it was.
std::string CsvTextField(const std::string& text);

/// The first lines with content of a planes text, split into fields as
/// ReadPlaneText splits them (comments and blank lines left out).
struct PlaneTextPreview {
  FieldSeparator separator = FieldSeparator::Blanks;  ///< the one used (never Auto)
  std::vector<int> lines;                             ///< their line numbers (1-based)
  std::vector<std::vector<std::string>> fields;       ///< their fields
};

/// At most `maxLines` lines of `text` split with `separator` (Auto: as
/// ReadPlaneText tells it), as the reader takes them: a title line left out,
/// a commented header right above the data in (unless `header` is Absent).
PlaneTextPreview PreviewPlaneText(std::string_view text, FieldSeparator separator, std::size_t maxLines,
                                  HeaderLine header = HeaderLine::Auto);

/// The column names of the classification table after the extra columns.
inline constexpr const char* kClassificationColumns[] = {
    "dip_direction",      "dip",              "pole_trend",        "pole_plunge",
    "sigma_n_mpa",        "tau_mpa",          "slip_tendency",     "slip_tendency_norm",
    "dilation_tendency",  "critical_dpf_mpa", "margin_mpa",        "reactivated"};

/// The classification table for the planes of `set` and their values
/// (`values[i]` for `set.planes[i]`; std::invalid_argument if the counts
/// differ), header line first, lines ended by "\n".
std::string FormatClassificationCsv(const PlaneSet& set, const std::vector<PlaneValues>& values);

/// Hands FormatClassificationCsv to `write` in pieces of about 64 KiB, so
/// that no copy of the whole table is held (std::invalid_argument, before
/// anything is written, if the counts differ).
void WriteClassificationCsv(const PlaneSet& set, const std::vector<PlaneValues>& values,
                            const std::function<void(std::string_view)>& write);

/// Writes FormatClassificationCsv to `path` atomically, in pieces through
/// AtomicFileWriter, so no copy of the whole table is held (ESafeSaveError
/// on failure; an existing file is then left as it was).
void SaveClassificationCsv(const std::string& path, const PlaneSet& set,
                           const std::vector<PlaneValues>& values);

}  // namespace faldoran
