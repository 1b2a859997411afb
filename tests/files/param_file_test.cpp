// The parameter file: the writer's exact text, the reader's whole grammar
// (from memory and from disk, which must agree), the partial-load rule and
// the regime vector, and saves that fail without touching the old file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cfloat>
#include <climits>
#include <filesystem>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "ReferenceParamFile.h"
#include "DefaultState.h"
#include "ParamFile.h"
#include "SaveFaults.h"
#include "TempFolder.h"

namespace faldoran {
namespace {

using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;

// Checks the parameter file from both ends. The writer's text is compared byte for byte, and one
// table of texts drives the reader twice, once from memory and once through a temporary file.
// Reader tests start from a state full of marker values, so a partial load shows exactly which
// fields were written. The regime is the reader's return value, apart from the state;
// ApplyLoadedRegime turns it into a vector as a separate step. Failures are compared by the code
// that EInOutError carries.
const char* const kDefaultFile = faldoran::test::kDefaultParamFile;

using test::Defaults;

// ---- writer ----------------------------------------------------------------

TEST(FormatParamReal, WritesFifteenDigitsRoundedHalfUp) {
  const struct {
    // The expected text for denorm_min belongs to the 80-bit extended format, so this table fails
    // where Real is a plain double or a quad-precision type.
    Real value;
    const char* text;
  } cases[] = {
      {0, " 0.00000000000000E+0000"},
      {-0.0L, " 0.00000000000000E+0000"},
      {0.6L, " 6.00000000000000E-0001"},
      {2650, " 2.65000000000000E+0003"},
      {5e6L + 1e-4L, " 5.00000000010000E+0006"},  // a 5 MPa fracture cohesion
      {-0.4L, "-4.00000000000000E-0001"},
      {1e-4L, " 1.00000000000000E-0004"},
      {1000000000000005.0L, " 1.00000000000001E+0015"},  // an exact half rounds up
      {-1000000000000005.0L, "-1.00000000000001E+0015"},
      {1000000000000004.0L, " 1.00000000000000E+0015"},
      {999999999999999.5L, " 1.00000000000000E+0015"},  // the carry moves the exponent
      {123456789012345678.0L, " 1.23456789012346E+0017"},
      {LDBL_MAX, " 1.18973149535723E+4932"},
      {std::numeric_limits<Real>::denorm_min(), " 3.64519953188247E-4951"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatParamReal(c.value), c.text) << static_cast<double>(c.value);
    // The width is fixed: a blank or minus, one digit, the point, 14 decimals, E, the exponent's
    // sign and four exponent digits make 1+1+1+14+1+1+4 = 23.
    EXPECT_EQ(FormatParamReal(c.value).size(), 23u);
  }
}

TEST(FormatParamReal, RefusesValuesTheReaderCouldNotReadBack) {
  // NaN and infinity have no digits to write, so the writer throws instead of returning text.
  EXPECT_THROW(FormatParamReal(std::numeric_limits<Real>::quiet_NaN()), std::domain_error);
  EXPECT_THROW(FormatParamReal(-std::numeric_limits<Real>::infinity()), std::domain_error);
}

TEST(FormatParamFile, WritesTheDefaultSetByteForByte) {
  EXPECT_EQ(FormatParamFile(Defaults(), 1), kDefaultFile);
}

TEST(FormatParamFile, WritesTheRegimeAsAPlainInteger) {
  const std::string zero = FormatParamFile(Defaults(), 0);
  // The line end before the 0 is part of the check: it shows that the regime has no padding, sign
  // or decimals, unlike the nine reals above it.
  EXPECT_EQ(zero.substr(zero.size() - 5), "\r\n0\r\n");
  const std::string negative = FormatParamFile(Defaults(), -12);
  EXPECT_EQ(negative.substr(negative.size() - 7), "\r\n-12\r\n");
}

TEST(ParamFileRoundTrip, GivesBackFifteenDigitsAndTheRegime) {
  AnalysisState written = Defaults();
  const Real values[9] = {0.123456789012345678L, -7.5L, 29999.999L, 1.0L / 3, 2.0L / 3,
                          45000, 199999999.0001L, 5e6L + 1e-4L, 0.3L};
  // kParamFileFields holds pointers to members in the order of the file's lines, so index i is
  // line i + 1 for the writer, the reader and these checks.
  for (int i = 0; i < 9; ++i) written.*kParamFileFields[i] = values[i];
  const std::string text = FormatParamFile(written, 3);

  AnalysisState read;
  EXPECT_EQ(ReadParamText(text, read), 3);
  for (int i = 0; i < 9; ++i) {
    const Real a = written.*kParamFileFields[i];
    const Real b = read.*kParamFileFields[i];
    // Rounding to 15 digits moves the mantissa by at most half a unit of its 14th decimal, 5e-15,
    // and the mantissa is at least 1. For 1/3 the text keeps fifteen 3s, a relative error of about
    // 1e-15.
    EXPECT_LE(std::fabs(a - b), std::fabs(a) * 5e-15L) << "line " << i + 1;
    EXPECT_EQ(FormatParamReal(a), FormatParamReal(b)) << "line " << i + 1;
  }
  // Writing what was read gives the same bytes, so repeated loading and saving does not let the
  // values drift.
  EXPECT_EQ(FormatParamFile(read, 3), text);
}

// ---- reader ----------------------------------------------------------------

// Every field starts at 1000 + its line number, so untouched fields show.
constexpr Real Untouched(int line) { return 1000 + line; }

// The markers are 1001 to 1009, which no case of the table expects as a value read. The cosines
// are nonzero so that clearing them in ApplyLoadedRegime shows.
AnalysisState Marked() {
  AnalysisState s;
  for (int i = 0; i < 9; ++i) s.*kParamFileFields[i] = Untouched(i + 1);
  s.VerticalAxis = {0, 0, 1};
  s.Cosines = {0.5L, 0.5L, 0.5L};
  return s;
}

struct ReadCase {
  const char* name;
  std::string text;
  std::array<Real, 9> fields;  // the expected fields of lines 1 .. stored
  // Stays 9 for a text that merely ends early, since the missing lines are stored as zeros. It is
  // below 9 only in rows that fail.
  int stored;                  // lines stored before the end or the failure
  // Expected 0 when the text ends before its tenth value; not compared in rows with an error.
  int regime;                  // when no error
  int error;                   // 0 or the EInOutError code
};

// Compared for exact equality, so the short forms made by Lines and the writer's 15-digit forms
// must both read as the Real nearest to the decimal value.
const std::array<Real, 9> kDefaults = {0.6L, 0.6L, 2650, 0.4L, 0.4L, 10000, 40000000, 0.0001L, 0.5L};
const std::array<Real, 9> kZeros = {};

// Gives the default values in short notation, so a row can vary just the regime or the line end
// and still expect kDefaults. The regime line gets a line end too.
std::string Lines(const std::string& regime, const char* end = "\r\n") {
  std::string text;
  for (const char* v : {"0.6", "0.6", "2650", "0.4", "0.4", "10000", "4e7", "1e-4", "0.5"}) text += std::string(v) + end;
  return text + regime + end;
}

// The rows at the read limit differ by one character: limit - 4 blanks and "0.25" fill it exactly
// and load, one blank fewer removed puts the last digit outside and gives 106. Going past the
// limit is no error once ten values are in. A line whose end lies beyond it stores nothing, not
// even the 0.5 it starts with.
std::vector<ReadCase> ReadCases() {
  // This is 64 characters, "0." and 62 digits, so the letters added to it in its row fall after
  // the cut. By the same cut a 1 with 69 zeros reads as 1e63. The regime's cut is at 32: 31 zeros
  // and the 3 are kept, "xyz" is dropped.
  const std::string run64 = "0.12345678901234567890123456789012345678901234567890123456789012";
  // The literals with \x1a are split in two because a hex escape takes in every hex digit that
  // follows; "\x1a7" would be one escape and not character 26 and a 7.
  return {
      {"empty", "", kZeros, 9, 0, 0},
      {"blanks only", "  \r\n\t\r\n ", kZeros, 9, 0, 0},
      {"default", kDefaultFile, kDefaults, 9, 1, 0},
      {"fewer lines", "0.5\r\n0.7\r\n", {0.5L, 0.7L}, 9, 0, 0},
      {"LF only", Lines("3", "\n"), kDefaults, 9, 3, 0},
      {"CR only", Lines("3", "\r"), kDefaults, 9, 3, 0},
      {"mixed line ends", "0.6\n0.6\r\n2650\r0.4\n\n0.4\r\r\n10000\n4e7\r\n1e-4\n0.5\r3\n", kDefaults, 9, 3, 0},
      {"LF then words on the next line", "0.5\nabc\n", {0.5L}, 1, 0, 106},
      {"leading blanks and blank lines", "\r\n\r\n   0.5\r\n\t 0.7\r\n\r\n\r\n2650", {0.5L, 0.7L, 2650}, 9, 0, 0},
      {"trailing words", "0.5 fricción roca\r\n0.7\tx y\r\n", {0.5L, 0.7L}, 9, 0, 0},
      {"decimal comma", "0.5\r\n0.7\r\n0,6\r\n0.4\r\n", {0.5L, 0.7L}, 2, 0, 106},
      {"word on line 1", "abc\r\n0.7\r\n", {}, 0, 0, 106},
      {"run cut at 64, rest skipped", run64 + "abcdef\r\n0.7\r\n",
       {0.12345678901234567890123456789012345678901234567890123456789012L, 0.7L}, 9, 0, 0},
      {"run of 70 digits", "1" + std::string(69, '0') + "\r\n2\r\n", {1e63L, 2}, 9, 0, 0},
      {"regime run cut at 32", Lines(std::string(31, '0') + "3xyz"), kDefaults, 9, 3, 0},
      {"character 26 ends the file", "0.5\r\n\x1a" "0.7\r\n", {0.5L}, 9, 0, 0},
      {"character 26 inside a run", "0.5\x1a" "7\r\n0.7\r\n", {0.5L}, 9, 0, 0},
      {"regime 0", Lines("0"), kDefaults, 9, 0, 0},
      {"regime 4", Lines("4"), kDefaults, 9, 4, 0},
      {"regime 5", Lines("5"), kDefaults, 9, 5, 0},
      {"regime -3", Lines("-3"), kDefaults, 9, -3, 0},
      {"regime at the 32-bit limit", Lines("-2147483648"), kDefaults, 9, INT_MIN, 0},
      {"regime beyond 32 bits", Lines("2147483648"), kDefaults, 9, 0, 106},
      {"regime not an integer", Lines("1.0"), kDefaults, 9, 0, 106},
      {"huge exponent", "0.5\r\n1e5000\r\n", {0.5L}, 1, 0, 106},
      {"tiny exponent reads as zero", "1e-5000\r\n0.7\r\n", {0, 0.7L}, 9, 0, 0},
      {"lines after the tenth ignored", Lines("2") + "basura\r\n", kDefaults, 9, 2, 0},
      {"value behind a long blank stretch", std::string(5000, ' ') + "0.25\r\n", {0.25L}, 9, 0, 0},
      {"value just inside the read limit", std::string(kParamFileReadLimit - 4, ' ') + "0.25", {0.25L}, 9, 0, 0},
      {"value past the read limit", std::string(kParamFileReadLimit - 3, ' ') + "0.25", {}, 0, 0, 106},
      {"NULs without end", std::string(kParamFileReadLimit + 10, '\0'), {}, 0, 0, 106},
      {"line end past the read limit", "0.5 " + std::string(kParamFileReadLimit, 'x') + "\r\n0.7\r\n", {}, 0, 0, 106},
      {"ten values, then more than the limit", Lines("2") + std::string(kParamFileReadLimit, 'x'), kDefaults, 9, 2, 0},
  };
}

void ExpectLoaded(const ReadCase& c, const AnalysisState& s) {
  for (int i = 0; i < 9; ++i) {
    const Real expected = i < c.stored ? c.fields[static_cast<std::size_t>(i)] : Untouched(i + 1);
    EXPECT_EQ(s.*kParamFileFields[i], expected) << "line " << i + 1;
  }
  // The reader never touches the regime vector or the working values.
  EXPECT_EQ(s.VerticalAxis, (Vector3{0, 0, 1}));
  EXPECT_EQ(s.Cosines, (Vector3{0.5L, 0.5L, 0.5L}));
}

// Runs `read` on a case and checks the fields, the regime and the error.
template <class Read>
void CheckCase(const ReadCase& c, Read read) {
  SCOPED_TRACE(c.name);
  // A fresh state for each case, so nothing stored by an earlier one can pass for a marker or a
  // result.
  AnalysisState s = Marked();
  try {
    const int regime = read(s);
    // Reached only if the read returned, so a row that expects an error fails here. A row that
    // expects none but throws fails in the handler, where its code is compared with 0.
    EXPECT_EQ(c.error, 0) << "read without the expected error";
    EXPECT_EQ(regime, c.regime);
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.code(), c.error);
  }
  // Stands after the handler so that the fields are checked on both outcomes; after an error this
  // is the test of the partial load.
  ExpectLoaded(c, s);
}

TEST(ReadParamText, FollowsTheGrammarCaseByCase) {
  for (const ReadCase& c : ReadCases()) CheckCase(c, [&c](AnalysisState& s) { return ReadParamText(c.text, s); });
}

TEST(LoadParamFile, ReadsFromDiskAsFromMemory) {
  TempFolder folder;
  const std::string path = folder.File("caso.fdr");
  for (const ReadCase& c : ReadCases()) {
    // One path serves all the rows, so WriteFile must replace the old contents whole; the tail of
    // a longer text would change the next case.
    WriteFile(path, c.text);
    CheckCase(c, [&path](AnalysisState& s) { return LoadParamFile(path, s); });
  }
}

TEST(LoadParamFile, ReportsOpenFailuresByCode) {
  TempFolder folder;
  // A missing file in an existing folder gives 2, a missing folder or an empty name 3, and a
  // folder given as the file 5.
  const struct {
    std::string path;
    int code;
    const char* message;
  } cases[] = {
      {folder.File("no-existe.fdr"), 2, "File not found"},
      {folder.File("no-existe/a.fdr"), 3, "Invalid filename"},
      {"", 3, "Invalid filename"},
      {folder.path().string(), 5, "File access denied"},
  };
  for (const auto& c : cases) {
    AnalysisState s = Marked();
    try {
      LoadParamFile(c.path, s);
      ADD_FAILURE() << c.path << " loaded";
    } catch (const EInOutError& e) {
      EXPECT_EQ(e.code(), c.code) << c.path;
      EXPECT_STREQ(e.what(), c.message) << c.path;
    }
    // The state must be as it was: nothing is stored before the file is open.
    EXPECT_EQ(s.FrictionRock, Untouched(1));
  }
}

TEST(LoadParamFile, RefusesWhatIsNotARegularFileBeforeOpeningIt) {
  TempFolder folder;
  const std::string fifo = folder.File("tubo.fdr");
  // Mode 0600 lets the owner open the pipe, so the refusal has to come from the file's type and
  // not from its permissions.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string regular = folder.File("normal.fdr");
  WriteFile(regular, kDefaultFile);
  const std::string link = folder.File("enlace.fdr");
  std::filesystem::create_symlink(regular, link);
  const std::string linkToFifo = folder.File("enlace-tubo.fdr");
  // The type is judged behind the link: this link is refused like the pipe itself, while the link
  // to the regular file loads below.
  std::filesystem::create_symlink(fifo, linkToFifo);

  // A pipe with no writer would block in open; /dev/zero never ends.
  for (const std::string& path : {std::string("/dev/zero"), std::string("/dev/null"), fifo, linkToFifo}) {
    AnalysisState s = Marked();
    try {
      LoadParamFile(path, s);
      ADD_FAILURE() << path << " loaded";
    } catch (const EInOutError& e) {
      EXPECT_EQ(e.code(), 5) << path;
    }
    EXPECT_EQ(s.FrictionRock, Untouched(1)) << path;
  }
  AnalysisState s = Marked();
  EXPECT_EQ(LoadParamFile(link, s), 1);
  EXPECT_EQ(s.Depth, 10000);
}

TEST(ReadParamText, CountsTheValuesTheTextHeld) {
  const struct {
    std::string text;
    int found;
  } cases[] = {{"", 0}, {" \r\n", 0}, {"0.5", 1}, {"0.5\r\n0.7\n", 2}, {Lines("3", "\n"), 10},
               {kDefaultFile, 10}, {Lines("3").substr(0, Lines("3").size() - 3), 9}};
  for (const auto& c : cases) {
    AnalysisState s = Defaults();
    // Starting at -1 shows that the reader writes the count even when it is 0; it is set again
    // before the disk read so the first result cannot stand in for the second.
    int found = -1;
    ReadParamText(c.text, s, &found);
    EXPECT_EQ(found, c.found) << c.text;
    TempFolder folder;
    WriteFile(folder.File("p.fdr"), c.text);
    found = -1;
    LoadParamFile(folder.File("p.fdr"), s, &found);
    EXPECT_EQ(found, c.found) << c.text;
  }
}

TEST(ApplyLoadedRegime, SetsTheVectorFromTheCodeAndClearsTheCosines) {
  // Codes 1, 2 and 3 choose the x, y and z axis, and the other codes tried fall back to x. INT_MIN
  // is a code the reader can return, and computing code - 1 from it would overflow.
  const struct {
    int code;
    Vector3 axis;
  } cases[] = {{1, {1, 0, 0}}, {2, {0, 1, 0}}, {3, {0, 0, 1}}, {0, {1, 0, 0}},
               {4, {1, 0, 0}}, {-3, {1, 0, 0}}, {INT_MIN, {1, 0, 0}}};
  for (const auto& c : cases) {
    AnalysisState s = Marked();
    ApplyLoadedRegime(s, c.code);
    EXPECT_EQ(s.VerticalAxis, c.axis) << c.code;
    EXPECT_EQ(s.Cosines, (Vector3{0, 0, 0}));
    EXPECT_EQ(s.FrictionRock, Untouched(1));
  }
}

// ---- errors ----------------------------------------------------------------

TEST(EInOutError, MessagesByCode) {
  // Codes without a text of their own, such as 7 and 1005, give "I/O error" and the number.
  const struct {
    int code;
    const char* message;
  } cases[] = {{2, "File not found"},      {3, "Invalid filename"},   {4, "Too many open files"},
               {5, "File access denied"},  {101, "Disk full"},        {106, "Invalid numeric input"},
               {1005, "I/O error 1005"},   {7, "I/O error 7"}};
  for (const auto& c : cases) {
    EXPECT_STREQ(EInOutError(c.code).what(), c.message);
    EXPECT_EQ(EInOutError(c.code).code(), c.code);
  }
}

TEST(InOutCodeFromErrno, MapsSystemErrors) {
  // ENOENT depends on the access: reading means the file is missing, 2, while a write creates its
  // file, so the fault lies in the path, 3. An errno with no code of its own is added to
  // kInOutOtherBase, which keeps the number recoverable.
  const struct {
    int error;
    FileAccess access;
    int code;
  } cases[] = {
      {ENOENT, FileAccess::Read, 2},  {ENOENT, FileAccess::Write, 3}, {ENOTDIR, FileAccess::Write, 3},
      {EMFILE, FileAccess::Read, 4},  {ENFILE, FileAccess::Write, 4}, {EACCES, FileAccess::Write, 5},
      {EPERM, FileAccess::Write, 5},  {EROFS, FileAccess::Write, 5},  {EISDIR, FileAccess::Write, 5},
      {ENOSPC, FileAccess::Write, 101}, {EDQUOT, FileAccess::Write, 101},
      {EIO, FileAccess::Read, kInOutOtherBase + EIO},
  };
  for (const auto& c : cases) EXPECT_EQ(InOutCodeFromErrno(c.error, c.access), c.code) << c.error;
}

// ---- saving ----------------------------------------------------------------

TEST(SaveParamFile, WritesTheFormattedText) {
  TempFolder folder;
  const std::string path = folder.File("sin extension");
  SaveParamFile(path, Defaults(), 1);
  EXPECT_EQ(ReadFile(path), kDefaultFile);
  // The folder holds just the target under the name given: no extension is added and no working
  // file is left behind.
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"sin extension"});
}

TEST(SaveParamFile, ReportsAMissingFolderAsAnInvalidName) {
  TempFolder folder;
  try {
    SaveParamFile(folder.File("falta/p.fdr"), Defaults(), 1);
    // FAIL returns from the test and throws nothing, so the handler below does not see it.
    FAIL() << "saved";
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.code(), 3);
    EXPECT_STREQ(e.what(), "Invalid filename");
  }
}

TEST(SaveParamFile, RefusesAFolderAsTarget) {
  TempFolder folder;
  try {
    SaveParamFile(folder.path().string(), Defaults(), 1);
    FAIL() << "saved";
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.code(), 5);
  }
}

TEST(SaveParamFile, AFullDiskLeavesTheOldFile) {
  // The helper passes only a path, so the state and the regime are bound here.
  const auto save = [](const std::string& path) { SaveParamFile(path, Defaults(), 1); };
  EXPECT_EQ(testing::DiskFullMessage<EInOutError>(save, 10), "Disk full");
}

}  // namespace
}  // namespace faldoran
