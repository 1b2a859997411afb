#pragma once
// Files of fault-slip data: a fault plane a line with the slip measured on
// it, for the stress inversion; and the inversion's table of the faults.
// No Qt.
//
// Reading. A faults file is a planes file: the planes reader (PlaneFile.h)
// takes its lines, separators, header names (Spanish and English), column
// names given by the caller, and the plane in any of its notations. Its
// other columns are passed through, and the slip is taken from them by name
// (in any case, with or without accents, blanks, "-" or "_"):
//   rake:   rake, pitch, cabeceo. Either the signed Aki-Richards rake (the
//           angle in the plane from the right-hand-rule strike to the slip,
//           -180 to 180 degrees: +90 pure reverse, -90 pure normal, 0
//           sinistral, 180 dextral), which says the slip's sense itself; or
//           a quadrant rake, "30N": the angle (0 to 90) in the plane from the
//           end of the strike line that its letter (N, E, S, W) names, toward
//           the dip, which gives the striation's line and needs a sense. In a
//           column that holds quadrant rakes, a number without a letter is the
//           azimuth (trend) of the striation, as in Angelier's published
//           tables; a warning says so.
//   striation: striae trend, striation trend, slickenline trend, dirección
//           de la estría (0 to 360); striae plunge, striation plunge,
//           slickenline plunge, inmersión de la estría (0 to 90). With a
//           sense. A trend without a plunge column is the line of the plane
//           with that trend.
//           A line's trend and plunge beside the plane (apsg's mele.csv
//           "fazi,finc,lazi,linc,sense", FaultKin's "Strike Dip Trend
//           Plunge Sense") are the striation's.
//   sense:  sense, sentido: N normal, I or R reverse (inversa), T thrust
//           (reverse), D dextral, S sinistral, or words in Spanish and
//           English (normal, inversa, inverso, reverse, inverse, thrust,
//           cabalgamiento, dextral, right-lateral, sinistral, sinestral,
//           left-lateral), in any case; or a sign as apsg writes it: +1 the
//           hanging wall down, -1 up (the sign of the slip's down-dip
//           component, which the striation's line then orients; the
//           opposite with FaultReadOptions::senseSignUp). A file without
//           the column, or a line whose value is empty, takes
//           FaultReadOptions::sense.
// A file without a header or column names (roles also come from the
// planes reader's PlaneSet::extraRoles, so a layout's Rake, StriaeTrend,
// StriaePlunge and Sense columns are taken whatever their names) is told
// by its values: three extra columns whose third holds senses (N, R, I, D,
// S, T; FDT's and MIM's tables: dip direction, dip, striation trend,
// plunge, sense) are the striation and its sense; otherwise the first
// extra column is the rake, and the second its sense when it holds senses.
// Either says so in a warning.
//
// Conventions as in FaultSlip.h: north-east-down axes; the slip is the
// direction in which the hanging wall moves relative to the footwall.
//
// Every line that gives no fault is reported with its number and the reason
// (Spanish), as the planes reader reports its lines (and keeps as many,
// PlaneReadOptions::rejectedKept; the striation's trend is taken modulo 360
// with PlaneReadOptions::wrapAzimuths, as the plane's azimuths): a bad plane, a missing
// or bad slip value, a striation more than 10 degrees off its plane (with
// the angle), a slip whose sense is not given or cannot be told from the
// striation, an Aki-Richards rake whose sign contradicts the sense given. A
// striation up to 10 degrees off its plane is projected onto it and the
// angle kept (FaultSlip::deviation).
//
// Writing. The inversion table (CSV, "," and "." always, as the
// classification table writes numbers and text): line, the passed-through
// columns, dip_direction, dip, slip_trend, slip_plunge (the hanging wall's
// slip as read: its direction, the plunge negative when it points up),
// slip_rake (the same as an Aki-Richards rake), deviation_deg,
// misfit_deg, slip_tendency (tau / sigma_n under the fitted tensor with the
// inversion's isotropic part), used (1, or 0 for a fault dropped by the
// largest misfit).

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FaultSlip.h"
#include "PlaneFile.h"
#include "StressInversion.h"

namespace faldoran {

/// A faults file that gives no slip at all (no slip column, or columns that
/// contradict each other); a subclass of the planes reader's error.
class EFaultFile : public EPlaneFile {
  using EPlaneFile::EPlaneFile;
};

/// The sense of a letter (SlipSenseOfLetter) or of a word: normal, inversa,
/// inverso, reverse, dextral, sinistral, sinestral (any case, blanks
/// around ignored). Nothing for anything else.
std::optional<SlipSense> SlipSenseOfWord(std::string_view word);

/// The sense a sense column's field gives, as the reader takes it: a letter
/// or a word (SlipSenseOfWord), or a sign +1/-1 (apsg's: +1 the hanging
/// wall down, a normal slip; the opposite with `signUp`). Nothing for
/// anything else.
std::optional<SlipSense> SlipSenseOfField(std::string_view field, bool signUp = false);

struct FaultReadOptions {
  PlaneReadOptions planes;          ///< how the plane and the columns are read
  std::optional<SlipSense> sense;   ///< for lines that give no sense
  /// A sense written +1/-1 means the hanging wall up for +1 (the opposite
  /// of apsg's convention, +1 down, taken by default).
  bool senseSignUp = false;
};

/// One fault read, with its line number and its passed-through columns.
struct MeasuredFault {
  int line = 0;
  FaultSlip fault;
  std::vector<std::string> extra;
};

/// What a faults file gave.
struct FaultSet {
  PlaneNotation notation = PlaneNotation::DipDirection;
  TextEncoding encoding = TextEncoding::Utf8;  ///< as PlaneSet's
  bool header = false;
  bool commentedHeader = false;  ///< as PlaneSet's
  std::size_t titleLines = 0;    ///< as PlaneSet's
  std::vector<std::string> extraNames;  ///< names of the passed-through columns
  std::vector<MeasuredFault> faults;    ///< in file order
  std::vector<RejectedLine> rejected;   ///< in file order, the planes reader's and the slip's (the first kept)
  std::size_t rejectedCount = 0;        ///< every rejected line, kept or not
  std::vector<std::string> warnings;
};

/// Reads faults from the text of a file. Throws EPlaneFile (EFaultFile for
/// the slip's columns) only for a layout that gives no fault at all; bad
/// lines are reported in the result.
FaultSet ReadFaultText(std::string_view text, const FaultReadOptions& options = {});

/// Reads the file at `path` as ReadFaultText does, after ReadPlaneFileBytes'
/// checks (EPlaneFileAccess).
FaultSet ReadFaultFile(const std::string& path, const FaultReadOptions& options = {});

/// The faults of a set, in its order, for InvertStress.
std::vector<FaultSlip> FaultsOf(const FaultSet& set);

/// The inversion table's columns after the line and the passed-through ones.
inline constexpr const char* kInversionColumns[] = {"dip_direction", "dip",        "slip_trend",
                                                    "slip_plunge",   "slip_rake",  "deviation_deg",
                                                    "misfit_deg",    "slip_tendency", "used"};

/// Hands the inversion table of `set` under `result` (InvertStress on
/// FaultsOf(set)) to `write`, header line first, lines ended by "\n".
/// std::invalid_argument, before anything is written, when the result is
/// not one of the set's faults.
void WriteInversionCsv(const FaultSet& set, const InversionResult& result,
                       const std::function<void(std::string_view)>& write);

}  // namespace faldoran
