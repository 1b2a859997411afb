// Files of measured planes: the layouts and notations the reader accepts,
// the lines it rejects and why, the two real data sets, and the
// classification table it writes and reads back.
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <random>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

#include "FaultFile.h"
#include "PlaneFile.h"
#include "TempFolder.h"

namespace faldoran {
namespace {

using Strings = std::vector<std::string>;

// Drives the plane reader with short texts held in tables, then the classification writer with
// sets that are read back. Expected planes hold dip direction and dip whatever the text's
// notation, so rows also trace the conversion: a right-hand-rule strike gets 90 degrees added; a
// pole's trend is turned by 180 and its plunge taken from 90. A bad line must end in the rejected
// list and leave the other lines readable, while an unusable layout or file must throw. Line
// numbers start at 1 and count headers, comments and blank lines.
struct Plane {
  int line;
  double dd, dip;
  Strings extra;
};

struct ReadCase {
  const char* what;
  const char* text;
  // Holds the notation first and then the column names; an empty {} leaves both for the reader to
  // find out from the text.
  PlaneReadOptions options;
  PlaneNotation notation;
  // The columns that are not part of the attitude, in file order; each plane's extra values match
  // them by index.
  Strings extraNames;
  std::vector<Plane> planes;
  // Tells only whether there is a warning. The wording is checked in the test of headers that are
  // not understood.
  bool warned;
};

TEST(ReadPlaneText, LayoutsAndNotations) {
  // With quadrant letters the strike leaves two possible dip directions and the letters choose
  // one. N30E gives 120 or 300, and NW takes 300; 215 gives 125 or 305, and E takes 125. W30N is
  // 30 degrees from west towards north, strike 300, so its planes dip to 30 or 210, and S takes
  // 210. A comma is a decimal sign only where something else separates the fields: "120,5;45,25"
  // is 120.5 and 45.25, and "30,45" is two values.
  const ReadCase cases[] = {
      {"csv header, quoted names, extra columns", "site,\"Dip Direction\",DIP,id\nA,120,45,7\nB,0,90,8\n",
       {}, PlaneNotation::DipDirection, {"site", "id"}, {{2, 120, 45, {"A", "7"}}, {3, 0, 90, {"B", "8"}}}, false},
      {"tsv strike with quadrant letters", "strike\tdip\nN30E\t45NW\n215\t10E\n", {},
       PlaneNotation::Quadrant, {}, {{2, 300, 45, {}}, {3, 125, 10, {}}}, false},
      {"strike without letters is the right-hand rule", "Strike, Dip\n30,45\n", {},
       PlaneNotation::RightHandRule, {}, {{2, 120, 45, {}}}, false},
      {"pole trend and plunge", "trend plunge\n300 45\n", {}, PlaneNotation::Pole, {}, {{2, 120, 45, {}}}, false},
      {"azi and inc, comments and blank lines, CR LF",
       "# planes\r\n\r\nazi,inc # attitude\r\n  \r\n90,30 # first\r\n# end\r\n", {},
       PlaneNotation::DipDirection, {}, {{5, 90, 30, {}}}, false},
      {"no header: dip direction/dip assumed, with a warning", "120 45 x\n300 10 y\n", {},
       PlaneNotation::DipDirection, {"col3"}, {{1, 120, 45, {"x"}}, {2, 300, 10, {"y"}}}, true},
      {"no header, quadrant letters tell the notation", "045 61S 80E\n", {}, PlaneNotation::Quadrant,
       {"col3"}, {{1, 135, 61, {"80E"}}}, false},
      {"columns given: dip before dip direction", "72,301\n32,23\n", {{}, {"dip", "dip_direction"}},
       PlaneNotation::DipDirection, {}, {{1, 301, 72, {}}, {2, 23, 32, {}}}, false},
      {"notation given for an unnamed layout", "30 45\n", {PlaneNotation::RightHandRule, {}},
       PlaneNotation::RightHandRule, {}, {{1, 120, 45, {}}}, false},
      {"one field holds both", "strike,site\nN30E/45NW,A\n\"N30E 45NW\",B\n", {},
       PlaneNotation::Quadrant, {"site"}, {{2, 300, 45, {"A"}}, {3, 300, 45, {"B"}}}, false},
      {"a quoted extra with a comma", "dd,dip,note\n10,20,\"a, b\"\n", {}, PlaneNotation::DipDirection,
       {"note"}, {{2, 10, 20, {"a, b"}}}, false},
      // Headers in Spanish or with accents, blanks, "-" or "_" between the words.
      {"Spanish names, accents and case", "Sitio;Dirección de buzamiento;BUZAMIENTO;Cabeceo\nA;120;45;30\n", {},
       PlaneNotation::DipDirection, {"Sitio", "Cabeceo"}, {{2, 120, 45, {"A", "30"}}}, false},
      {"Spanish names without accents, with underscores and hyphens",
       "nombre,direccion_de-buzamiento,buzamiento\nB,10,20\n", {}, PlaneNotation::DipDirection, {"nombre"},
       {{2, 10, 20, {"B"}}}, false},
      {"rumbo tells the right-hand rule", "Rumbo Buzamiento Sentido\n30 45 N\n", {},
       PlaneNotation::RightHandRule, {"Sentido"}, {{2, 120, 45, {"N"}}}, false},
      {"dip dir and dd with blanks and hyphens", "Dip-Dir\tDip\n200\t10\n", {}, PlaneNotation::DipDirection, {},
       {{2, 200, 10, {}}}, false},
      // Separators told by the lines' field counts.
      {"semicolons with decimal commas", "dd;dip;nota\n120,5;45,25;a, b\n", {}, PlaneNotation::DipDirection,
       {"nota"}, {{2, 120.5, 45.25, {"a, b"}}}, false},
      {"semicolons, no header", "120,5;45\n10;20\n", {}, PlaneNotation::DipDirection, {},
       {{1, 120.5, 45, {}}, {2, 10, 20, {}}}, true},
      {"tabs, a comma in a text field", "site\tdd\tdip\nCala, norte\t120\t45\nB\t10\t20\n", {},
       PlaneNotation::DipDirection, {"site"}, {{2, 120, 45, {"Cala, norte"}}, {3, 10, 20, {"B"}}}, false},
      {"blanks, a comma in a text field", "120 45 a,b\n10 20 c\n", {}, PlaneNotation::DipDirection, {"col3"},
       {{1, 120, 45, {"a,b"}}, {2, 10, 20, {"c"}}}, true},
      // Line ends: CR alone, as old Mac programs write, and a mix.
      {"CR alone ends a line", "dd,dip\r120,45\r\r10,20\r", {}, PlaneNotation::DipDirection, {},
       {{2, 120, 45, {}}, {4, 10, 20, {}}}, false},
      {"CR, LF and CR LF mixed", "dd,dip\r\n120,45\r10,20\n30,40", {}, PlaneNotation::DipDirection, {},
       {{2, 120, 45, {}}, {3, 10, 20, {}}, {4, 30, 40, {}}}, false},
      // Quadrant attitudes written with blanks.
      {"a dip apart from its letters", "N30E 45 NW\nS10W 80 e\n", {}, PlaneNotation::Quadrant, {},
       {{1, 300, 45, {}}, {2, 100, 80, {}}}, false},
      {"a whole attitude with its letters apart", "W30N/46.7 S\n", {}, PlaneNotation::Quadrant, {},
       {{1, 210, 46.7, {}}}, false},
      {"letters apart, notation given", "N30E 45 NW A1\n", {PlaneNotation::Quadrant, {}}, PlaneNotation::Quadrant,
       {"col3"}, {{1, 300, 45, {"A1"}}}, false},
      {"strike and dip as two fields of a named attitude column", "strike site\nN30E 45NW A\nN30E/45 NW B\n", {},
       PlaneNotation::Quadrant, {"site"}, {{2, 300, 45, {"A"}}, {3, 300, 45, {"B"}}}, false},
      {"a table this tool wrote reads back",
       "site,dip_direction,dip,pole_trend,pole_plunge,sigma_n_mpa,tau_mpa,slip_tendency,slip_tendency_norm,"
       "dilation_tendency,critical_dpf_mpa,margin_mpa,reactivated\nA,120,45,300,45,1,2,3,4,5,6,,1\n",
       {}, PlaneNotation::DipDirection, {"site"}, {{2, 120, 45, {"A"}}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const PlaneSet set = ReadPlaneText(c.text, c.options);
    EXPECT_EQ(set.notation, c.notation);
    EXPECT_EQ(set.extraNames, c.extraNames);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(set.rejected.empty()) << set.rejected.front().line << ": " << set.rejected.front().reason;
    EXPECT_EQ(!set.warnings.empty(), c.warned);
    // Stops the test on a wrong count, because the loop below indexes both lists with the same i.
    ASSERT_EQ(set.planes.size(), c.planes.size());
    for (std::size_t i = 0; i < c.planes.size(); ++i) {
      EXPECT_EQ(set.planes[i].line, c.planes[i].line);
      // The tolerance is for directions that come out of angle arithmetic, from a strike or a
      // pole. The dip is compared exactly.
      EXPECT_NEAR(set.planes[i].plane.dipDirection, c.planes[i].dd, 1e-12);
      EXPECT_EQ(set.planes[i].plane.dip, c.planes[i].dip);
      EXPECT_EQ(set.planes[i].extra, c.planes[i].extra);
    }
  }
}

TEST(ReadPlaneText, RejectsBadLinesWithNumberAndReason) {
  const PlaneSet set = ReadPlaneText(
      "dd,dip,id\n"
      "10,20,a\n"    // 2 good
      "10,95,b\n"    // 3 dip out of range
      "abc,20,c\n"   // 4 not a number
      "10,,d\n"      // 5 missing dip
      "400,20,e\n"   // 6 direction out of range
      "10,20,f,g\n"  // 7 too many values
      "10,20\n"      // 8 good, extra column empty
      "10,1e999\n"   // 9 beyond any dip
      "10,20,h,\n"); // 10 good: an empty last field is no value
  const struct {
    int line;
    const char* reason;
  } expected[] = {{3, "buzamiento fuera de rango (0 a 90)"},
                  {4, "dirección de buzamiento: no es un número: \"abc\""},
                  {5, "falta el buzamiento"},
                  {6, "dirección de buzamiento fuera de rango (0 a 360)"},
                  {7, "más valores que columnas (3)"},
                  {9, "buzamiento fuera de rango"}};
  ASSERT_EQ(set.rejected.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(set.rejected[i].line, expected[i].line);
    EXPECT_EQ(set.rejected[i].reason, expected[i].reason);
  }
  ASSERT_EQ(set.planes.size(), 3u);
  EXPECT_EQ(set.planes[1].extra, Strings{""});
  EXPECT_EQ(set.planes[2].line, 10);

  const PlaneSet letters = ReadPlaneText("strike,dip\nN30E,45NW\nN30E,45\nN0E,45N\n");
  ASSERT_EQ(letters.rejected.size(), 2u);
  EXPECT_EQ(letters.rejected[0].reason, "falta el cuadrante del buzamiento: \"45\"");
  EXPECT_EQ(letters.rejected[1].line, 4);

  EXPECT_THROW(ReadPlaneText("dip,site\n10,a\n"), EPlaneFile);  // no direction column
  // A text with no data lines is an empty set and not a layout error.
  EXPECT_TRUE(ReadPlaneText("# nothing\n\n").planes.empty());
  EXPECT_THROW(ReadPlaneFile("/nonexistent/planes.csv"), EPlaneFile);
}

// A long file is read in blocks of lines on several threads: the planes
// and the rejected lines keep the file's order across the blocks, and each
// plane its own line's values.
TEST(ReadPlaneText, ALongFileKeepsItsOrderAcrossBlocks) {
  // The id column repeats the loop index, so every plane read can be traced to the line that made
  // it.
  std::string text = "dip_direction,dip,id\n";
  for (int i = 0; i < 10000; ++i)
    text += i % 997 == 5 ? "x,y," + std::to_string(i) + "\n"
                         : std::to_string(i % 360) + "," + std::to_string(i % 90) + "," + std::to_string(i) + "\n";
  const PlaneSet set = ReadPlaneText(text);
  // The bad rows are i = 5, 1002, and so on up to 9975, which is 997 * 10 + 5. That makes 11 of
  // them and leaves 9989 good ones.
  ASSERT_EQ(set.rejected.size(), 11u);
  ASSERT_EQ(set.planes.size(), 9989u);
  for (std::size_t k = 0; k < set.rejected.size(); ++k) EXPECT_EQ(set.rejected[k].line, static_cast<int>(997 * k + 5 + 2));
  int previous = 0;
  for (const MeasuredPlane& p : set.planes) {
    // Strictly greater, so a line that two blocks both read would be caught as well as a wrong
    // order.
    ASSERT_GT(p.line, previous);
    previous = p.line;
    // The index is worked back from the line number and compared with the id, which catches line
    // numbers that restart or shift at a block's edge.
    const int i = p.line - 2;
    ASSERT_EQ(p.extra, Strings{std::to_string(i)});
    EXPECT_EQ(p.plane.dipDirection, i % 360);
    EXPECT_EQ(p.plane.dip, i % 90);
  }
}

// A text of some megabytes is cut into pieces after a LF and its lines
// found on several threads: every line end (LF, CR, CR LF, blank and
// comment lines between) keeps each plane's and each rejected line's
// number, whichever piece it falls in, and a text without LF (CR alone) is
// read whole.
TEST(ReadPlaneText, LongTextsKeepTheirLineNumbersWithEveryLineEnd) {
  const char* ends[] = {"\n", "\r", "\r\n", "\n\n", "\r\r", " # note\r\n", "\n# c\n"};
  const int endLines[] = {1, 1, 1, 2, 2, 1, 2};
  for (const bool withLf : {true, false}) {
    SCOPED_TRACE(withLf);
    std::string text = "dd,dip,id";
    int line = 1;
    std::vector<int> planeLines, rejectedLines;
    for (int i = 0; i < 200000; ++i) {
      const std::size_t e = withLf ? static_cast<std::size_t>(i % 7) : 1;
      text += ends[e];
      line += endLines[e];
      const bool bad = i % 4999 == 3;
      text += bad ? "x,1," + std::to_string(i) : std::to_string(i % 360) + ".5,1," + std::to_string(i);
      (bad ? rejectedLines : planeLines).push_back(line);
    }
    ASSERT_GT(text.size(), std::size_t{2} << 20);
    PlaneReadOptions options;
    options.rejectedKept = 1000;
    const PlaneSet set = ReadPlaneText(text, options);
    ASSERT_EQ(set.planes.size(), planeLines.size());
    for (std::size_t k = 0; k < planeLines.size(); ++k) ASSERT_EQ(set.planes[k].line, planeLines[k]) << k;
    ASSERT_EQ(set.rejected.size(), rejectedLines.size());
    for (std::size_t k = 0; k < rejectedLines.size(); ++k) ASSERT_EQ(set.rejected[k].line, rejectedLines[k]) << k;
  }
}

// A long text with quoted fields that run over lines (LF, CR LF and CR
// inside them), quotes left open, comments and a commented header, read
// with its lines found in pieces (down to pieces shorter than a record, so
// a quoted field runs over several of them) and in one pass: the same
// planes, numbers, rejected lines and warnings; and each plane on the line
// its note says.
TEST(ReadPlaneText, LongQuotedTextsReadInPiecesAsInOnePass) {
  std::mt19937 random(32);
  std::string text = "# tabla de prueba\n#dd,dip,note\n";
  int line = 3;                   // the line the next row starts on
  std::map<std::string, int> at;  // each plane's note: its line
  for (int i = 0; text.size() < (std::size_t{300} << 10); ++i) {
    const std::string id = "n" + std::to_string(i);
    const std::string attitude = std::to_string(i % 360) + "," + std::to_string(i % 90) + ",";
    switch (random() % 12) {
      case 0: {  // a note over lines, their ends of every kind
        const char* ends[] = {"\n", "\r\n", "\r"};
        std::string note = id, written = id;  // as read, and as written (its quotes doubled)
        const int more = 1 + static_cast<int>(random() % 4);
        for (int k = 0; k < more; ++k) {
          const std::string end = ends[random() % 3];
          note += end + "más \"texto\", " + std::to_string(k);
          written += end + "más \"\"texto\"\", " + std::to_string(k);
        }
        at[note] = line;
        text += attitude + "\"" + written + "\"\n";
        line += more + 1;
        break;
      }
      case 1:
        text += "# comentario \"abierto\n";
        ++line;
        break;
      case 2:
        text += "\r\n \n";
        line += 2;
        break;
      case 3:  // a row no plane can be read from
        text += "x," + std::to_string(i) + ",\"" + id + "\"\n";
        ++line;
        break;
      case 4:
        if (i % 5 == 0) {  // a quote that never closes: taken on its line alone, then plain rows
          text += attitude + "\"" + id + " sin cerrar\n";
          ++line;
          for (int k = 0; k < 110; ++k, ++line) {
            text += attitude + "q" + std::to_string(i) + "_" + std::to_string(k) + "\n";
            at["q" + std::to_string(i) + "_" + std::to_string(k)] = line;
          }
          break;
        }
        [[fallthrough]];
      default:
        at[id] = line;
        text += attitude + (i % 3 == 0 ? "\"" + id + "\"" : id) + (i % 7 == 0 ? " # nota\r\n" : "\n");
        ++line;
    }
  }
  struct Reading {
    const char* what;
    std::size_t piece;  // bytes (SIZE_MAX: one pass)
    std::size_t skip;
  };
  const Reading readings[] = {
      {"pieces of 7 bytes", 7, 0}, {"pieces of 100 bytes", 100, 0}, {"pieces of 4 KiB", 4096, 0},
      {"the usual pieces", 0, 0},  {"pieces of 100 bytes, 5 lines skipped", 100, 5}};
  for (const std::size_t skip : {std::size_t{0}, std::size_t{5}}) {
    PlaneReadOptions options;
    options.rejectedKept = 100000;
    options.skipLines = skip;
    SetLineSplitPieceForTesting(std::numeric_limits<std::size_t>::max());
    const PlaneSet whole = ReadPlaneText(text, options);
    if (skip == 0) {
      EXPECT_TRUE(whole.commentedHeader);
      std::size_t placed = 0;
      for (const MeasuredPlane& p : whole.planes) {
        ASSERT_EQ(p.extra.size(), 1u);
        const auto found = at.find(p.extra[0]);
        if (found == at.end()) continue;  // a row after an open quote, as written
        EXPECT_EQ(p.line, found->second) << p.extra[0];
        ++placed;
      }
      EXPECT_EQ(placed, at.size());
    }
    for (const Reading& r : readings) {
      if (r.skip != skip) continue;
      SCOPED_TRACE(r.what);
      SetLineSplitPieceForTesting(r.piece);
      const PlaneSet pieces = ReadPlaneText(text, options);
      SetLineSplitPieceForTesting(0);
      EXPECT_EQ(pieces.commentedHeader, whole.commentedHeader);
      EXPECT_EQ(pieces.warnings, whole.warnings);
      ASSERT_EQ(pieces.planes.size(), whole.planes.size());
      for (std::size_t k = 0; k < whole.planes.size(); ++k) {
        ASSERT_EQ(pieces.planes[k].line, whole.planes[k].line) << k;
        ASSERT_EQ(pieces.planes[k].extra, whole.planes[k].extra) << k;
        ASSERT_EQ(pieces.planes[k].plane.dipDirection, whole.planes[k].plane.dipDirection) << k;
      }
      ASSERT_EQ(pieces.rejectedCount, whole.rejectedCount);
      ASSERT_EQ(pieces.rejected.size(), whole.rejected.size());
      for (std::size_t k = 0; k < whole.rejected.size(); ++k) {
        ASSERT_EQ(pieces.rejected[k].line, whole.rejected[k].line) << k;
        ASSERT_EQ(pieces.rejected[k].reason, whole.rejected[k].reason) << k;
      }
    }
  }
  SetLineSplitPieceForTesting(0);
}

TEST(ReadPlaneText, AHeaderNotUnderstoodIsSaidAndChoosesNoNotation) {
  // A header's letters never tell quadrant notation: the names that are not
  // understood are said, with the columns taken; the values then read.
  struct Case {
    const char* what;
    const char* text;
    PlaneNotation notation;
    Strings extraNames;
    // The full list in order: first the columns taken, then, if the values do not settle the
    // notation either, the assumption made.
    Strings warnings;
    Plane plane;
  };
  // Expected in the rows of plain numbers. The row with N30E/45NW does without it, because its
  // letters tell the notation.
  const std::string assumed =
      "no se sabe la notación de los planos: se supone dirección de buzamiento/buzamiento (indíquela con las "
      "columnas o la notación)";
  // When no name helps, the first two columns are taken as direction and dip, even if the first is
  // a known extra such as "id". In the first row only the dip is named, so the remaining column
  // becomes the direction. Columns not taken stay as extras.
  const Case cases[] = {
      {"a dip named, the direction not", "Direccion,Buzamiento\n120,45\n", PlaneNotation::DipDirection, {},
       {"la cabecera no nombra la columna de dirección: se toma \"Direccion\" como dirección", assumed},
       {2, 120, 45, {}}},
      {"no name known", "Datos,Valores,Lugar\n120,45,X\n", PlaneNotation::DipDirection, {"Lugar"},
       {"no se entiende la cabecera: se toman la columna \"Datos\" como dirección y la columna \"Valores\" como "
        "buzamiento",
        assumed},
       {2, 120, 45, {"X"}}},
      {"only a known extra column", "id;a;b\n120;45;7\n", PlaneNotation::DipDirection, {"b"},
       {"no se entiende la cabecera: se toman la columna \"id\" como dirección y la columna \"a\" como buzamiento",
        assumed},
       {2, 120, 45, {"7"}}},
      {"a whole attitude under an unknown name: its values tell the notation", "Actitud Lugar\nN30E/45NW X\n",
       PlaneNotation::Quadrant, {"Lugar"},
       {"no se entiende la cabecera: se toma la columna \"Actitud\" como dirección y buzamiento"},
       {2, 300, 45, {"X"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PlaneSet set = ReadPlaneText(c.text);
    // The first line still counts as a header although its names are not understood; otherwise it
    // would turn up among the rejected lines.
    EXPECT_TRUE(set.header);
    EXPECT_EQ(set.notation, c.notation);
    EXPECT_EQ(set.extraNames, c.extraNames);
    EXPECT_EQ(set.warnings, c.warnings);
    EXPECT_TRUE(set.rejected.empty()) << set.rejected.front().reason;
    ASSERT_EQ(set.planes.size(), 1u);
    EXPECT_EQ(set.planes[0].line, c.plane.line);
    EXPECT_NEAR(set.planes[0].plane.dipDirection, c.plane.dd, 1e-12);
    EXPECT_EQ(set.planes[0].plane.dip, c.plane.dip);
    EXPECT_EQ(set.planes[0].extra, c.plane.extra);
  }
  // A dip named and no column left for the direction: the layout is refused.
  EXPECT_THROW(ReadPlaneText("buzamiento;sitio\n10;a\n"), EPlaneFile);
}

TEST(ReadPlaneText, QuotedInputIsEscapedAndCut) {
  struct Case {
    const char* what;
    std::string text;
    std::string reason;
  };
  const Case cases[] = {
      {"terminal controls", "dd,dip\n\x1b]0;pwned\x07\x1b[2J,45\n",
       "dirección de buzamiento: no es un número: \"\\x1b]0;pwned\\x07\\x1b[2J\""},
      {"a C1 control", "strike,dip\nN30E,45\xc2\x9b\n", "cuadrante del buzamiento desconocido: \"45\\xc2\\x9b\""},
      // A text that is no UTF-8 is read as Windows-1252 (TextEncoding.h):
      // 0x9B is then "›", 0xFF "ÿ", shown as the UTF-8 they became.
      {"bytes that are no UTF-8", "strike,dip\nN30E,45\xc2\x9b\xff\n",
       "cuadrante del buzamiento desconocido: \"45\u00c2\u203a\u00ff\""},
      {"a tab inside a quoted field", "dd,dip\n\"1\t2\",45\n", "dirección de buzamiento: no es un número: \"1\\t2\""},
      {"a long field cut at 60 characters", "dd,dip\n" + std::string(10'000'000, '9') + "x,45\n",
       "dirección de buzamiento: no es un número: \"" + std::string(60, '9') + "\u2026\""},
      {"60 characters are shown whole, accents as they are", "dd,dip\n" + std::string(58, 'a') + "ñó,45\n",
       "dirección de buzamiento: no es un número: \"" + std::string(58, 'a') + "ñó\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PlaneSet set = ReadPlaneText(c.text);
    ASSERT_EQ(set.rejected.size(), 1u);
    EXPECT_EQ(set.rejected[0].reason, c.reason);
  }
}

TEST(MeasuredDipDirectionPlane, TheReadersAngleRule) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double dd, dip;
    // Null selects the reading branch of the loop, where readDd and readDip are compared; rows
    // with a reason leave those two at 0 unused.
    const char* refused;  // the reason, or null when read
    double readDd, readDip;
  } cases[] = {
      {120, 45, nullptr, 120, 45},
      {360, 90, nullptr, 0, 90},
      {-0.0, -0.0, nullptr, 0, 0},
      {-1, 45, "dirección de buzamiento fuera de rango (0 a 360)", 0, 0},
      {720.5, 45, "dirección de buzamiento fuera de rango (0 a 360)", 0, 0},
      {nan, 45, "dirección de buzamiento fuera de rango (0 a 360)", 0, 0},
      {10, 90.5, "buzamiento fuera de rango (0 a 90)", 0, 0},
      {10, -1e-300, "buzamiento fuera de rango (0 a 90)", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dd);
    if (c.refused) {
      try {
        MeasuredDipDirectionPlane(c.dd, c.dip);
        ADD_FAILURE() << "read";
      } catch (const EPlaneNotation& e) {
        EXPECT_STREQ(e.what(), c.refused);
      }
      continue;
    }
    const PlaneAttitude p = MeasuredDipDirectionPlane(c.dd, c.dip);
    EXPECT_EQ(p.dipDirection, c.readDd);
    EXPECT_EQ(p.dip, c.readDip);
    // -0.0 equals 0.0, so the two comparisons above cannot tell them apart; the sign bit can.
    EXPECT_FALSE(std::signbit(p.dipDirection) || std::signbit(p.dip));
  }
  // The reader takes the same rule, and "-0" is written as 0.
  const PlaneSet set = ReadPlaneText("dd,dip\n-0,-0\n-1,45\n720.5,45\n");
  ASSERT_EQ(set.planes.size(), 1u);
  EXPECT_EQ(set.rejected.size(), 2u);
  PlaneValues v{};
  // A negative zero among the computed values must lose its sign in the table too, not just in the
  // angles.
  v.tau = -0.0;
  const std::string csv = FormatClassificationCsv(set, {v});
  // The header line is skipped. Dip direction 0 and dip 0 give a pole of trend 180 and plunge 90,
  // and the margin, which was not set, is an empty field between two commas.
  EXPECT_EQ(csv.substr(csv.find('\n') + 1), "0,0,180,90,0,0,0,0,0,0,,0\n");
}

TEST(ReadPlaneFileBytes, OnlyARegularFileOfABoundedSize) {
  faldoran::testing::TempFolder folder;
  const std::string fifo = folder.File("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string big = folder.File("big.csv");
  faldoran::testing::WriteFile(big, "dd,dip\n");
  ASSERT_EQ(::truncate(big.c_str(), static_cast<off_t>(kPlaneFileReadLimit) + 1), 0);  // sparse: no disk used
  const std::string fits = folder.File("fits.csv");
  faldoran::testing::WriteFile(fits, "dd,dip\r10,20\r");
  const struct {
    std::string path;
    int error;
    const char* message;
  } cases[] = {
      {folder.File("missing.csv"), ENOENT, "no se puede abrir el archivo de planos (no existe el archivo o la carpeta)"},
      {folder.File(""), EISDIR, "no se puede leer como archivo de planos (es una carpeta)"},
      {fifo, EACCES, "no se puede leer como archivo de planos (no es un archivo normal)"},  // not waited for
      {"/dev/zero", EACCES, "no se puede leer como archivo de planos (no es un archivo normal)"},
      {big, EFBIG, "no se puede leer como archivo de planos (pasa de 64 MiB)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    try {
      ReadPlaneFile(c.path);
      ADD_FAILURE() << "read";
    } catch (const EPlaneFileAccess& e) {
      EXPECT_EQ(e.error(), c.error);
      EXPECT_STREQ(e.what(), c.message);
    }
    // The same reader takes a faults file, and calls it so.
    std::string faults = c.message;
    faults.replace(faults.find("de planos"), 9, "de fallas");
    try {
      ReadFaultFile(c.path);
      ADD_FAILURE() << "read as faults";
    } catch (const EPlaneFileAccess& e) {
      EXPECT_EQ(e.error(), c.error);
      EXPECT_EQ(e.what(), faults);
    }
  }
  EXPECT_EQ(ReadPlaneFileBytes(fits), "dd,dip\r10,20\r");
  EXPECT_EQ(ReadPlaneFile(fits).planes.size(), 1u);
}

TEST(ReadPlaneText, AnyTextGivesPlanesRejectsOrALayoutError) {
  // Random texts over the characters that matter to the reader: whatever
  // comes, the reader ends with a result or EPlaneFile, every plane in range.
  const std::string alphabet = "0123456789.,,\t\t  //##\"\"NSEWnsewdipDDstrike\n\n\n\r-+eE_x";
  // The fixed seed gives the same 3000 texts in each run, so a failure can be repeated. Unsigned
  // arithmetic wraps by definition, which the generator relies on.
  unsigned state = 12345;
  const auto next = [&state] { return state = state * 1103515245u + 12345u; };
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    // From 0 to 79 characters, so an empty text can be among them.
    const unsigned length = next() % 80;
    // The low bits of this kind of generator repeat after a short period, so the lowest 8 are
    // shifted out before a character is chosen.
    for (unsigned i = 0; i < length; ++i) text += alphabet[(next() >> 8) % alphabet.size()];
    // Just EPlaneFile is accepted. Another exception leaves the handler and fails the test.
    try {
      const PlaneSet set = ReadPlaneText(text);
      for (const MeasuredPlane& p : set.planes) {
        // The upper limit is exclusive: a direction of 360 must have been turned into 0.
        EXPECT_TRUE(p.plane.dipDirection >= 0 && p.plane.dipDirection < 360) << text;
        EXPECT_TRUE(p.plane.dip >= 0 && p.plane.dip <= 90) << text;
        // One extra value for each name, also on lines that are too short; code that pairs the two
        // lists by index depends on it.
        EXPECT_EQ(p.extra.size(), set.extraNames.size()) << text;
      }
    } catch (const EPlaneFile&) {
    }
  }
}

TEST(ReadPlaneFile, TheTwoRealDataSets) {
  // 200 discontinuities (one with a dip direction of 364), no header, dip first: the columns must be named.
  PlaneReadOptions dipFirst;
  dipFirst.columns = {"dip", "dip_direction"};
  const PlaneSet kinematic = ReadPlaneFile(FALDORAN_TEST_DATA "/kinematic_data1.txt", dipFirst);
  // Line 95 reads "4,364": a dip direction beyond 360 is reported, not wrapped.
  EXPECT_EQ(kinematic.planes.size(), 199u);
  ASSERT_EQ(kinematic.rejected.size(), 1u);
  EXPECT_EQ(kinematic.rejected[0].line, 95);
  EXPECT_EQ(kinematic.rejected[0].reason, "dirección de buzamiento fuera de rango (0 a 360)");
  EXPECT_TRUE(kinematic.warnings.empty());
  EXPECT_EQ(kinematic.planes.front().plane.dipDirection, 301);
  EXPECT_EQ(kinematic.planes.front().plane.dip, 72);
  // Read without names the same file is taken as dip direction first, and
  // the reader says so.
  EXPECT_FALSE(ReadPlaneFile(FALDORAN_TEST_DATA "/kinematic_data1.txt").warnings.empty());

  // 38 faults: comments, strike and dip with its quadrant letter, rake.
  PlaneReadOptions named;
  named.columns = {"strike", "dip", "rake"};
  const PlaneSet angelier = ReadPlaneFile(FALDORAN_TEST_DATA "/angelier_data.txt", named);
  EXPECT_EQ(angelier.notation, PlaneNotation::Quadrant);
  EXPECT_EQ(angelier.planes.size(), 38u);
  EXPECT_TRUE(angelier.rejected.empty());
  EXPECT_EQ(angelier.extraNames, Strings{"rake"});
  EXPECT_EQ(angelier.planes.front().line, 6);
  EXPECT_NEAR(angelier.planes.front().plane.dipDirection, 135, 1e-12);  // 045 61S
  EXPECT_EQ(angelier.planes.front().plane.dip, 61);
  EXPECT_EQ(angelier.planes.front().extra, Strings{"80E"});
  EXPECT_EQ(angelier.planes[20].plane.dipDirection, 279);  // 189 47W
  // Without names given: the same planes, the names of the commented
  // header above the data ("#Strike	Dip	Rake"), which the reader says.
  const PlaneSet unnamed = ReadPlaneFile(FALDORAN_TEST_DATA "/angelier_data.txt");
  EXPECT_EQ(unnamed.planes.size(), 38u);
  EXPECT_EQ(unnamed.extraNames, Strings{"Rake"});
  EXPECT_TRUE(unnamed.commentedHeader);
  EXPECT_EQ(unnamed.kind, DataKind::Faults);
  EXPECT_EQ(unnamed.warnings, Strings{"se toma la línea 5, \"Strike\\tDip\\tRake\", comentada, como cabecera"});
}

TEST(ClassificationCsv, WritesTheTableAndReadsBack) {
  // The first site contains a comma, so the writer has to quote it again for the table to keep its
  // columns.
  PlaneSet set = ReadPlaneText("site,dd,dip\n\"x,1\",120,45\ny,0,0\n");
  ASSERT_EQ(set.planes.size(), 2u);
  PlaneValues a;
  a.sigmaN = 35;
  a.tau = 25;
  // 25/35 has no finite decimal form. The table must show it as 0.7142857142857143, with enough
  // digits to read back as the same double.
  a.slipTendency = 25.0 / 35;
  // NaN stands for a value that does not exist and is written as an empty field, while the
  // infinity below is written as "-inf".
  a.slipTendencyNorm = std::numeric_limits<double>::quiet_NaN();
  a.dilationTendency = 0.5;
  a.criticalDpf = -std::numeric_limits<double>::infinity();
  a.reactivated = true;
  // A copy of the first, so the two rows differ in their computed columns just by the margin and
  // the flag: a leaves the margin unset, which gives an empty field, b gives -1.5.
  PlaneValues b = a;
  b.margin = -1.5;
  b.reactivated = false;
  const std::string csv = FormatClassificationCsv(set, {a, b});
  EXPECT_EQ(csv,
            "site,dip_direction,dip,pole_trend,pole_plunge,sigma_n_mpa,tau_mpa,slip_tendency,"
            "slip_tendency_norm,dilation_tendency,critical_dpf_mpa,margin_mpa,reactivated\n"
            "\"x,1\",120,45,300,45,35,25,0.7142857142857143,,0.5,-inf,,1\n"
            "y,0,0,180,90,35,25,0.7142857142857143,,0.5,-inf,-1.5,0\n");
  // The values are matched to the planes by position, so the two lists must be of equal length:
  // one value for two planes throws.
  EXPECT_THROW(FormatClassificationCsv(set, {a}), std::invalid_argument);

  const PlaneSet back = ReadPlaneText(csv);
  // The pole and the computed columns are recognised by name and left out on reading. Otherwise
  // they would become extras and appear twice when the table is written again.
  EXPECT_EQ(back.extraNames, Strings{"site"});
  ASSERT_EQ(back.planes.size(), 2u);
  EXPECT_EQ(back.planes[0].extra, Strings{"x,1"});
  EXPECT_EQ(back.planes[0].plane.dipDirection, 120);

  faldoran::testing::TempFolder folder;
  const std::string path = folder.File("out.csv");
  SaveClassificationCsv(path, set, {a, b});
  // Opened as binary so that no line end is translated and the saved bytes can be compared with
  // the formatted text.
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  EXPECT_EQ(bytes.str(), csv);
}

TEST(ClassificationCsv, ANastyTableReadsBackToTheSamePlanesAndColumns) {
  // Text fields that a reader would take apart or change unless quoted.
  PlaneSet set;
  // Each name holds something with a meaning for the reader: a comment sign, a leading blank, a
  // semicolon, a quote and a tab.
  set.extraNames = {"nota #", " sitio", "a;b", "q\"", "tab\there"};
  // Among the values are blanks at either end, a field of blanks alone, an empty one, a lone
  // quote, and the texts "1,5", "-0" and "dip", which must come back as text and not as a number
  // or a column name.
  const Strings values[] = {
      {"B # not comment", " lead", "trail ", "x\"y", "a\tb"},
      {"#", "a,b", "c;d", "\"", ""},
      {"plain", "  ", "1,5", "-0", "dip"},
  };
  // Gives 0/90, 120.25/59.5 and 240.5/29. These fractions are exact in binary, so the angles can
  // be compared for equality below. The lines start at 2, after the header.
  for (std::size_t i = 0; i < std::size(values); ++i)
    set.planes.push_back({static_cast<int>(i + 2), {i * 120.25, 90 - i * 30.5}, values[i]});
  const std::vector<PlaneValues> v(set.planes.size());
  const std::string csv = FormatClassificationCsv(set, v);
  const PlaneSet back = ReadPlaneText(csv);
  EXPECT_TRUE(back.rejected.empty()) << back.rejected.front().reason;
  EXPECT_TRUE(back.warnings.empty());
  EXPECT_EQ(back.extraNames, set.extraNames);
  ASSERT_EQ(back.planes.size(), set.planes.size());
  for (std::size_t i = 0; i < set.planes.size(); ++i) {
    EXPECT_EQ(back.planes[i].extra, set.planes[i].extra);
    EXPECT_EQ(back.planes[i].plane.dipDirection, set.planes[i].plane.dipDirection);
    EXPECT_EQ(back.planes[i].plane.dip, set.planes[i].plane.dip);
  }
  // Writing the set that was read gives the same bytes, so the table is stable under repeated
  // reading and writing.
  EXPECT_EQ(FormatClassificationCsv(back, v), csv);
}

// Two columns of one name, or of one meaning, are refused with both
// named: the reader would read one and drop the other unseen.
TEST(ReadPlaneText, RepeatedColumnsAreRefusedNamingBoth) {
  const struct {
    const char* text;
    Strings columns;
    const char* error;
  } cases[] = {
      {"dd,dd\n10,20\n", {}, "columnas repetidas: \"dd\" (columna 1) y \"dd\" (columna 2)"},
      {"dd,dip,sense,Sense\n10,20,N,D\n", {}, "columnas repetidas: \"sense\" (columna 3) y \"Sense\" (columna 4)"},
      {"dd,dip,site,sitio,Site\n10,20,a,b,c\n", {}, "columnas repetidas: \"site\" (columna 3) y \"Site\" (columna 5)"},
      {"dd,dip,dip direction\n10,20,30\n", {}, "dos columnas de dirección: \"dd\" (columna 1) y \"dip direction\" (columna 3)"},
      {"strike,dip,dd\n10,20,30\n", {}, "dos columnas de dirección: \"strike\" (columna 1) y \"dd\" (columna 3)"},
      {"dd,dip,plunge\n10,20,30\n", {}, "dos columnas de buzamiento: \"dip\" (columna 2) y \"plunge\" (columna 3)"},
      {"10 20 30\n", {"dd", "dip", "DD"}, "columnas repetidas: \"dd\" (columna 1) y \"DD\" (columna 3)"},
      {"a b c\n10 20 x\n", {}, nullptr},  // names that tell no attitude: placed as without names
      {"x,x,y\n10,20,30\n", {}, "columnas repetidas: \"x\" (columna 1) y \"x\" (columna 2)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    PlaneReadOptions options;
    options.columns = c.columns;
    if (!c.error) {
      EXPECT_NO_THROW(ReadPlaneText(c.text, options));
      continue;
    }
    try {
      ReadPlaneText(c.text, options);
      ADD_FAILURE() << "read";
    } catch (const EPlaneFile& e) {
      EXPECT_EQ(std::string(e.what()), c.error);
    }
  }
  // Columns the reader drops may repeat: a table's computed ones, read again.
  EXPECT_EQ(ReadPlaneText("dd,dip,tau_mpa,tau_mpa\n10,20,1,2\n").planes.size(), 1u);
}

// What the fuzzers found the classification table lost on re-reading: an
// extra column named like one of the table's own (it came out twice and the
// first was dropped), a name that is only a byte order mark (taken for the
// table's own mark at its start), and quoted fields holding one ";" in every
// line (the table sniffed as ";"-separated, every line rejected).
TEST(ClassificationCsv, ExtraColumnsOfAnyNameReadBack) {
  const struct {
    const char* what;
    Strings names;
    Strings values;
  } cases[] = {
      {"named like computed columns", {"margin_mpa", "dip", "reactivated"}, {"5", "x", "1"}},
      {"an attitude's names", {"dd", "strike", "plunge"}, {"1", "2", "3"}},
      {"a byte order mark alone", {"\xEF\xBB\xBF"}, {"\xEF\xBB\xBF"}},
      {"a byte order mark first", {"\xEF\xBB\xBFsite", "b"}, {"x", "y"}},
      {"one semicolon quoted", {"site", "n;m"}, {"A", "a;b"}},
      {"semicolons and a comma", {"a;b", "c"}, {"x;y", "1,5"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PlaneSet set;
    set.extraNames = c.names;
    set.planes.push_back({2, {120.5, 45}, c.values});
    set.planes.push_back({3, {0, 90}, c.values});
    const std::vector<PlaneValues> v(set.planes.size());
    const std::string csv = FormatClassificationCsv(set, v);
    const PlaneSet back = ReadPlaneText(csv);
    EXPECT_EQ(back.separator, FieldSeparator::Comma);
    EXPECT_TRUE(back.rejected.empty()) << back.rejected.front().reason;
    EXPECT_EQ(back.extraNames, set.extraNames);
    ASSERT_EQ(back.planes.size(), 2u);
    EXPECT_EQ(back.planes[0].extra, c.values);
    EXPECT_EQ(back.planes[0].plane.dipDirection, 120.5);
    EXPECT_EQ(FormatClassificationCsv(back, v), csv);
  }
  // The rule is the table's: a header whose names only end like it is read as ever.
  EXPECT_EQ(ReadPlaneText("margin_mpa,dd,dip\n5,10,20\n").extraNames, Strings{});
}

// The separator is the one that splits the lines cleanly: quotes that
// another separator's split leaves inside a field do not count for it.
TEST(ReadPlaneText, QuotedSeparatorsInEveryLineDoNotDecideTheSeparator) {
  const struct {
    const char* text;
    FieldSeparator separator;
    std::size_t planes;
  } cases[] = {
      {"site,\"n;m\",dd,dip\nA,\"a;b\",120,45\nB,\"c;d\",130,50\n", FieldSeparator::Comma, 2},
      {"120,45,\"a;b\"\n130,50,\"c;d\"\n", FieldSeparator::Comma, 2},
      {"120,5;45,5;\"a,b\"\n130;50;\"c,d\"\n", FieldSeparator::Semicolon, 2},
      {"dd;dip\n120,5;45\n", FieldSeparator::Semicolon, 1},  // a decimal comma, no quotes
      {"120\t45\t\"a,b\"\n130\t50\t\"c,d\"\n", FieldSeparator::Tab, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const PlaneSet set = ReadPlaneText(c.text);
    EXPECT_EQ(set.separator, c.separator);
    EXPECT_EQ(set.planes.size(), c.planes);
    EXPECT_EQ(set.rejectedCount, 0u);
  }
}

// A file of rejected lines keeps only the first ones asked for and counts
// the rest, across the reader's blocks of lines; the planes are the same.
TEST(ReadPlaneText, ManyRejectedLinesAreCountedAndOnlyTheFirstKept) {
  std::string text = "dd,dip\n";
  for (int i = 0; i < 10000; ++i) text += i % 1000 == 7 ? "10,20\n" : "400,20\n";
  PlaneReadOptions options;
  options.rejectedKept = kRejectedLinesShown;
  const PlaneSet all = ReadPlaneText(text);
  const PlaneSet few = ReadPlaneText(text, options);
  EXPECT_EQ(all.rejected.size(), 9990u);
  EXPECT_EQ(all.rejectedCount, 9990u);
  ASSERT_EQ(few.rejected.size(), kRejectedLinesShown);
  EXPECT_EQ(few.rejectedCount, 9990u);
  for (std::size_t i = 0; i < few.rejected.size(); ++i) {
    EXPECT_EQ(few.rejected[i].line, all.rejected[i].line);
    EXPECT_EQ(few.rejected[i].reason, all.rejected[i].reason);
  }
  EXPECT_EQ(few.planes.size(), 10u);
  EXPECT_EQ(few.planes.back().line, 9009);
  options.rejectedKept = 0;
  EXPECT_TRUE(ReadPlaneText(text, options).rejected.empty());
}

// Azimuths out of 0 to 360 are refused, and said to be so, unless asked to
// be taken modulo 360, in every notation; other angles are refused anyway.
TEST(ReadPlaneText, AzimuthsOutOfRangeAreRefusedOrWrappedWhenAsked) {
  const struct {
    const char* text;
    double dd;  // wrapped
  } cases[] = {
      {"dd,dip\n364,30\n", 4},         {"dd,dip\n-4,30\n", 356},        {"dd,dip\n720,30\n", 0},
      {"strike,dip\n370,30\n", 100},   {"trend,plunge\n400,30\n", 220}, {"strike,dip\n370,30SE\n", 100},
      {"dd;dip\n364,5;30\n", 4.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const PlaneSet refused = ReadPlaneText(c.text);
    ASSERT_EQ(refused.rejected.size(), 1u);
    EXPECT_TRUE(refused.rejected[0].azimuthOutOfRange) << refused.rejected[0].reason;
    EXPECT_NE(refused.rejected[0].reason.find("fuera de rango (0 a 360)"), std::string::npos);
    PlaneReadOptions wrap;
    wrap.wrapAzimuths = true;
    const PlaneSet wrapped = ReadPlaneText(c.text, wrap);
    ASSERT_EQ(wrapped.planes.size(), 1u) << (wrapped.rejected.empty() ? "" : wrapped.rejected[0].reason);
    EXPECT_NEAR(wrapped.planes[0].plane.dipDirection, c.dd, 1e-12);
  }
  PlaneReadOptions wrap;
  wrap.wrapAzimuths = true;
  const PlaneSet other = ReadPlaneText("dd,dip\n10,95\n10,x\n", wrap);
  ASSERT_EQ(other.rejected.size(), 2u);
  EXPECT_FALSE(other.rejected[0].azimuthOutOfRange);
  EXPECT_FALSE(other.rejected[1].azimuthOutOfRange);
}

}  // namespace
}  // namespace faldoran
