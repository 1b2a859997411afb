#pragma once
// The parameter file: ten text lines, written ended by CR LF (the reader
// also takes a LF alone or a CR alone as a line end). Lines 1 to 9 hold the
// reals FrictionRock, Friction2, Density, PPF1, PPF2, Depth, Cohesion1,
// Cohesion2 and ShapeFactorR (SI units) in a fixed 23-character scientific
// format; line 10 holds the regime code (1 Normal, 2 Lateral, 3 Inverso,
// 0 none selected). Numbers always use "." whatever the user's locale.

#include <array>
#include <string>
#include <string_view>

#include "AnalysisState.h"
#include "InOutError.h"
#include "ParamFields.h"

namespace faldoran {

/// One real as the file writes it: 23 characters, " " or "-", one digit,
/// ".", 14 digits, "E", the exponent's sign and 4 exponent digits. The 15
/// significant digits are the exact value rounded half up; zero (of either
/// sign) is " 0.00000000000000E+0000". Finite values only: NaN and infinities
/// throw std::domain_error (the reader could not read them back).
std::string FormatParamReal(Real value);

/// The whole file: the nine reals of `state` and `regimeCode` (written as a
/// plain decimal integer), each line ended by CR LF.
std::string FormatParamFile(const AnalysisParameters& state, int regimeCode);

/// Saves FormatParamFile(state, regimeCode) to `path` atomically: on any
/// failure an existing file is left as it was and no temporary file
/// remains. Throws EInOutError (3 missing folder, 4 too many open files,
/// 5 access denied or the path is a folder, 101 disk full, others
/// kInOutOtherBase + errno).
void SaveParamFile(const std::string& path, const AnalysisParameters& state, int regimeCode);

/// The reader never reads past this many bytes: a file that needs more
/// (a megabyte of blanks, an endless stream of NULs) is refused with
/// EInOutError(106) "Invalid numeric input".
inline constexpr std::size_t kParamFileReadLimit = 1 << 20;

/// LoadParamFile reads the file in blocks of this many bytes.
inline constexpr std::size_t kParamFileBlockSize = 4096;

/// Reads parameter file text. Lines 1 to 9 go into the state's fields in
/// the file's order, each stored as soon as it is read; the regime of line
/// 10 is returned. Per value: characters <= 32 are skipped; a character 26
/// or the end of the text ends the file and the value (and every later one)
/// reads as 0 without error; the next run of characters > 32 (at most 64 for
/// a real, 32 for the regime; the rest stays in the line) is converted with
/// ParseDecimalReal or ParseDecimalInt32; then the line is skipped up to and
/// including the next line end: CR LF, a CR alone or a LF alone. Text after
/// line 10 is ignored, and so is everything after the first
/// kParamFileReadLimit bytes when the ten values lie before it; needing a
/// byte beyond that limit throws EInOutError(106).
/// `valuesFound`, when given, receives how many of the ten values (nine
/// reals and the regime) the text held before its end; the others read as 0.
/// A run that does not convert (a decimal comma, a word, a real beyond the
/// range of long double, a regime beyond 32 bits) throws EInOutError(106):
/// the fields of the earlier lines then hold their new values, the failing
/// line's field and all later ones are untouched. VerticalAxis and the
/// working values are never touched: see ApplyLoadedRegime.
int ReadParamText(std::string_view text, AnalysisState& state, int* valuesFound = nullptr);

/// Opens `path` and reads it as ReadParamText does, in blocks of
/// kParamFileBlockSize bytes. Only a regular file is read (a symbolic link
/// to one is followed): anything else (a folder, a device such as
/// /dev/zero, a pipe, a socket) is refused before it is opened with code 5.
/// Open failures throw EInOutError: 2 no such file, 3 the folder does not
/// exist or the name is invalid, 4 too many open files, 5 access denied or
/// not a regular file; a read error throws kInOutOtherBase + errno. The
/// file is closed on every path.
int LoadParamFile(const std::string& path, AnalysisState& state, int* valuesFound = nullptr);

/// The regime vector for a regime code read from a file: 2 gives (0,1,0),
/// 3 gives (0,0,1), any other value (0, 1, negative, 4 or more) (1,0,0).
Vector3 VerticalAxisForRegimeCode(int regimeCode);

/// Completes a successful load: VerticalAxis from the regime code and the
/// working direction cosines cleared to (0,0,0).
void ApplyLoadedRegime(AnalysisState& state, int regimeCode);

}  // namespace faldoran
