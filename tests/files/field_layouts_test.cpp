// Field files in the layouts of other programs and of spreadsheets: RFC 4180
// records, the text's encodings, title lines and commented headers, lines
// as their own kind, and faults with every spelling of their slip. The
// small files are in tests/data/layouts (README.md there says what each
// follows).
#include <gtest/gtest.h>

#include <cmath>

#include "FaultFile.h"
#include "PlaneFile.h"
#include "TextEncoding.h"

namespace faldoran {
namespace {

using Strings = std::vector<std::string>;

std::string Layout(const char* name) { return std::string(FALDORAN_TEST_DATA "/layouts/") + name; }

TEST(ReadPlaneText, Rfc4180RecordsKeepQuotesAndLineEndsInsideFields) {
  const PlaneSet set = ReadPlaneFile(Layout("rfc4180.csv"));
  EXPECT_TRUE(set.rejected.empty());
  ASSERT_EQ(set.planes.size(), 3u);
  EXPECT_EQ(set.extraNames, (Strings{"id", "note"}));
  EXPECT_EQ(set.planes[0].extra[1], "a \"quoted\" word");
  EXPECT_EQ(set.planes[1].extra[1], "two\nlines, and a comma");
  // The record of two lines is numbered by its first; the next goes on.
  EXPECT_EQ(set.planes[1].line, 3);
  EXPECT_EQ(set.planes[2].line, 5);
  EXPECT_EQ(set.planes[2].plane.dipDirection, 90);

  // The classification table quotes the line end, and reads back.
  const std::vector<PlaneValues> values(set.planes.size());
  const PlaneSet back = ReadPlaneText(FormatClassificationCsv(set, values));
  ASSERT_EQ(back.planes.size(), 3u);
  EXPECT_EQ(back.planes[1].extra, set.planes[1].extra);

  // A quote left open does not swallow the file: its line is read alone.
  const PlaneSet open = ReadPlaneText("dd,dip,note\n120,45,\"open\n300,10,x\n");
  ASSERT_EQ(open.planes.size(), 2u);
  EXPECT_EQ(open.planes[1].line, 3);
}

TEST(DecodeText, EveryEncodingGivesUtf8AndSaysWhichItWas) {
  struct Case {
    const char* file;
    TextEncoding told;
    TextEncoding used;
    Strings sites;
  };
  const Case cases[] = {
      {"utf8_bom.csv", TextEncoding::Auto, TextEncoding::Utf8Bom, {"Málaga"}},
      {"utf16le.txt", TextEncoding::Auto, TextEncoding::Utf16LE, {"Málaga", "Ávila"}},
      {"utf16be.txt", TextEncoding::Auto, TextEncoding::Utf16BE, {"Málaga", "Ávila"}},
      {"utf16le.txt", TextEncoding::Utf16LE, TextEncoding::Utf16LE, {"Málaga", "Ávila"}},
      {"excel_cp1252.csv", TextEncoding::Auto, TextEncoding::Windows1252, {"Peñón", "Cañada"}},
      {"excel_cp1252.csv", TextEncoding::Latin1, TextEncoding::Latin1, {"Peñón", "Cañada"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    PlaneReadOptions o;
    o.encoding = c.told;
    const PlaneSet set = ReadPlaneFile(Layout(c.file), o);
    EXPECT_EQ(set.encoding, c.used);
    EXPECT_TRUE(set.rejected.empty());
    ASSERT_EQ(set.planes.size(), c.sites.size());
    for (std::size_t i = 0; i < c.sites.size(); ++i) EXPECT_EQ(set.planes[i].extra.front(), c.sites[i]);
    EXPECT_NEAR(set.planes[0].plane.dipDirection, 120 + (c.used >= TextEncoding::Windows1252 ? 0.5 : 0), 1e-12);
    for (const MeasuredPlane& p : set.planes)
      for (const std::string& v : p.extra) EXPECT_TRUE(IsValidUtf8(v)) << v;
  }
  // The Excel file: its header's accented names known, "–" and "«»" of
  // Windows-1252's own range (0x80 to 0x9F, and above) as their characters.
  const PlaneSet excel = ReadPlaneFile(Layout("excel_cp1252.csv"));
  EXPECT_EQ(excel.notation, PlaneNotation::DipDirection);
  EXPECT_EQ(excel.warnings, Strings{"el texto no es UTF-8: se lee como windows-1252 (indique otra con la codificación)"});
  EXPECT_EQ(excel.extraNames, (Strings{"Estación", "Observación"}));
  EXPECT_EQ(excel.planes[0].extra[1], "falla «sur»");
  EXPECT_EQ(excel.planes[1].extra[1], "diaclasa – abierta");
  EXPECT_EQ(excel.planes[1].plane.dip, 10.5);
}

// UTF-8 is checked a run of ASCII at a time: a sequence, whole or broken,
// at every place of a long ASCII text (each byte of a run of eight, and at
// the text's end) is judged as on its own.
TEST(IsValidUtf8, ASequenceAnywhereInAsciiIsJudged) {
  struct Case {
    const char* what;
    std::string sequence;
    bool valid;
  };
  const Case cases[] = {{"a two-byte letter", "\xC3\xB3", true},
                        {"a four-byte sign", "\xF0\x9F\x99\x82", true},
                        {"a continuation byte alone", "\x80", false},
                        {"a lead byte without its continuation", "\xC3", false},
                        {"an overlong form", "\xC0\xAF", false},
                        {"a surrogate", "\xED\xA0\x80", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (std::size_t at = 0; at <= 24; ++at) {
      const std::string text = std::string(at, 'a') + c.sequence + std::string(24 - at, 'b');
      EXPECT_EQ(IsValidUtf8(text), c.valid) << at;
      EXPECT_EQ(IsValidUtf8(std::string(at, 'a') + c.sequence), c.valid) << at;  // at the end
    }
  }
}

TEST(DecodeText, BytesThatAreNotTheEncodingToldAreRefusedSayingWhere) {
  struct Case {
    std::string bytes;
    TextEncoding told;
    const char* reason;
  };
  const Case cases[] = {
      {"dd,dip\n10,20\n30,\xe9\n", TextEncoding::Utf8,
       "el archivo no es UTF-8 válido: byte 0xE9 en la línea 3 (indique la codificación, p. ej. windows-1252)"},
      {"\xff\xfe" "a\0b", TextEncoding::Auto, "el archivo no es UTF-16 válido: tiene un número impar de bytes"},
      {std::string("\xff\xfe\x00\xd8\x41\x00", 6), TextEncoding::Auto,
       "el archivo no es UTF-16 válido: un sustituto sin pareja en la línea 1"},
      {"\xef\xbb\xbf" "dd,dip\n", TextEncoding::Utf16LE, "el archivo empieza con la marca de UTF-8 y se indicó UTF-16LE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    PlaneReadOptions o;
    o.encoding = c.told;
    try {
      ReadPlaneText(c.bytes, o);
      ADD_FAILURE() << "read";
    } catch (const ETextEncoding& e) {
      EXPECT_STREQ(e.what(), c.reason);
    }
  }
  // UTF-16 text is no binary file for the program's check, though every
  // ASCII character has a zero byte; bytes after a UTF-16 mark that are no
  // UTF-16 are.
  EXPECT_FALSE(HasControlCharacters(std::string("\xff\xfe" "d\0d\0\n\0", 8)));
  EXPECT_TRUE(HasControlCharacters(std::string("\xff\xfe" "\x01\0", 4)));
  EXPECT_TRUE(HasControlCharacters(std::string("\xff\xfe" "d\0d", 5)));
  // Windows-1252 guessed only where UTF-8 does not hold: "é" in UTF-8 stays.
  EXPECT_EQ(DecodeText("caf\xc3\xa9").text, "café");
  EXPECT_EQ(DecodeText("caf\xe9").text, "café");
  EXPECT_EQ(DecodeText("\x80\x81").text, "€\xc2\x81");  // 0x81 is no character of Windows-1252: its C1 code
  EXPECT_EQ(TextEncodingOfWord("CP1252"), TextEncoding::Windows1252);
  EXPECT_EQ(TextEncodingOfWord("iso-8859-1"), TextEncoding::Latin1);
  EXPECT_EQ(TextEncodingOfWord("ebcdic"), std::nullopt);
}

TEST(ReadPlaneText, TitleLinesAndCommentedHeaders) {
  struct Case {
    const char* what;
    std::string text;
    std::size_t skip;
    Strings extraNames;
    std::vector<int> lines;
    Strings warnings;
    std::vector<int> rejected{};
  };
  const Case cases[] = {
      {"Stereonet's export: a title above the tab header", "Stereonet 11 export: station Agua Amarga\nID\tStrike\tDip\tNotes\n1\t30\t45\tvein\n2\t210\t60\tjoint\n3\t300\t10\tbedding\n", 0,
       {"ID", "Notes"}, {3, 4, 5},
       {"se salta la línea 1, \"Stereonet 11 export: station Agua Amarga\": un título (no se divide como la tabla)"}},
      {"lines skipped as told: no warning", "Stereonet 11 export\nmore words, here\nID\tStrike\tDip\n1\t30\t45\n", 2,
       {"ID"}, {4}, {}},
      {"a commented header right above the data", "# Crete\n#dd dip site\n120 45 A\n300 10 B\n", 0, {"site"},
       {3, 4}, {"se toma la línea 2, \"dd dip site\", comentada, como cabecera"}},
      {"a comment that is no header stays a comment", "# measured 2024\n120 45\n", 0, {}, {2},
       {"no se sabe la notación de los planos: se supone dirección de buzamiento/buzamiento (indíquela con las "
        "columnas o la notación)"}},
      {"a commented header with another number of fields is not taken", "#dd dip\n120 45 A\n", 0, {"col3"}, {2},
       {"no se sabe la notación de los planos: se supone dirección de buzamiento/buzamiento (indíquela con las "
        "columnas o la notación)"}},
      {"a first line of a number is no title, but a line of its own", "120\n300,10\n90,30\n", 0, {}, {2, 3},
       {"no se sabe la notación de los planos: se supone dirección de buzamiento/buzamiento (indíquela con las "
        "columnas o la notación)"},
       {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlaneReadOptions o;
    o.skipLines = c.skip;
    const PlaneSet set = ReadPlaneText(c.text, o);
    EXPECT_EQ(set.extraNames, c.extraNames);
    std::vector<int> rejected;
    for (const RejectedLine& r : set.rejected) rejected.push_back(r.line);
    EXPECT_EQ(rejected, c.rejected);
    std::vector<int> lines;
    for (const MeasuredPlane& p : set.planes) lines.push_back(p.line);
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(set.warnings, c.warnings);
  }
  // Stereonet's strikes are right-hand-rule ones.
  const PlaneSet stereonet = ReadPlaneFile(Layout("stereonet_export.txt"));
  EXPECT_EQ(stereonet.notation, PlaneNotation::RightHandRule);
  ASSERT_EQ(stereonet.planes.size(), 3u);
  EXPECT_EQ(stereonet.planes[0].plane.dipDirection, 120);
}

TEST(ReadPlaneText, LinesAreNeverReadAsPlanes) {
  struct Case {
    const char* what;
    std::string text;
    std::optional<DataKind> told;
    DataKind kind;
    std::size_t planes;
    std::vector<LineAttitude> lines;
  };
  const Case cases[] = {
      {"apsg's line columns", "lazi,linc\n200,10\n360,90\n", {}, DataKind::Lines, 0, {{200, 10}, {0, 90}}},
      {"a lineation's trend and a plunge", "lineation trend;plunge\n30;12,5\n", {}, DataKind::Lines, 0, {{30, 12.5}}},
      {"lines told, no header", "30 12\n", DataKind::Lines, DataKind::Lines, 0, {{30, 12}}},
      {"trend and plunge beside a plane are a stria's", "dd,dip,trend,plunge\n90,30,90,30\n", {}, DataKind::Faults, 1,
       {}},
      {"trend and plunge alone are still a pole's", "trend,plunge\n270,30\n", {}, DataKind::Planes, 1, {}},
      {"a structure column splits planes from lines", "structure,azi,inc\nS1,120,30\nL1,200,10\nS0,45,80\n", {},
       DataKind::Planes, 2, {{200, 10}}},
      {"a structure column ignored when planes are told", "structure,azi,inc\nS1,120,30\nL1,200,10\n",
       DataKind::Planes, DataKind::Planes, 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlaneReadOptions o;
    o.kind = c.told;
    const PlaneSet set = ReadPlaneText(c.text, o);
    EXPECT_EQ(set.kind, c.kind);
    EXPECT_TRUE(set.rejected.empty()) << set.rejected.front().reason;
    EXPECT_EQ(set.planes.size(), c.planes);
    EXPECT_TRUE(set.warnings.empty()) << set.warnings.front();
    ASSERT_EQ(set.lines.size(), c.lines.size());
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      EXPECT_EQ(set.lines[i].attitude.trend, c.lines[i].trend);
      EXPECT_EQ(set.lines[i].attitude.plunge, c.lines[i].plunge);
    }
  }
  // apsg's structures.csv: two planes and two lines, each with its site.
  const PlaneSet apsg = ReadPlaneFile(Layout("apsg_structures.csv"));
  ASSERT_EQ(apsg.planes.size(), 2u);
  ASSERT_EQ(apsg.lines.size(), 2u);
  EXPECT_EQ(apsg.lines[1].line, 5);
  EXPECT_EQ(apsg.lines[1].extra, (Strings{"A2", "L3"}));
  EXPECT_EQ(apsg.planes[1].plane.dipDirection, 45);
  EXPECT_EQ(apsg.extraRoles, (std::vector<PlaneColumn>{PlaneColumn::Site, PlaneColumn::Structure}));

  // A line's plunge outside 0 to 90 and a trend outside 0 to 360 refused.
  const PlaneSet bad = ReadPlaneText("lazi,linc\n200,95\n400,10\n");
  ASSERT_EQ(bad.rejected.size(), 2u);
  EXPECT_EQ(bad.rejected[0].reason, "inmersión de la línea fuera de rango (0 a 90)");
  EXPECT_EQ(bad.rejected[1].reason, "dirección de la línea fuera de rango (0 a 360)");
  EXPECT_TRUE(bad.rejected[1].azimuthOutOfRange);
}

TEST(ReadPlaneText, ColumnsNameTheirRoles) {
  // FSP's fault file: the friction per fault, the coordinates, the id.
  const PlaneSet fsp = ReadPlaneFile(FALDORAN_TEST_DATA "/fsp/demo_faults_100.csv");
  ASSERT_EQ(fsp.planes.size(), 100u);
  EXPECT_EQ(fsp.extraRoles, (std::vector<PlaneColumn>{PlaneColumn::Id, PlaneColumn::Latitude, PlaneColumn::Longitude,
                                                       PlaneColumn::Extra, PlaneColumn::Friction}));
}

// A plane's friction column is read as its coefficient (empty: none of its
// own); a row whose coefficient is none is refused with its line, the others read.
TEST(ReadPlaneText, APlanesOwnFrictionIsACoefficient) {
  const PlaneSet set = ReadPlaneFile(Layout("own_friction.csv"));
  EXPECT_TRUE(set.rejected.empty());
  EXPECT_EQ(FrictionColumnOf(set), std::optional<std::size_t>(1));
  EXPECT_EQ(PlaneFrictions(set), (std::vector<std::optional<double>>{0.2, 1.0, std::nullopt, 0.6}));
  // Only the planes asked for (the program's lines after them have none).
  EXPECT_EQ(PlaneFrictions(set, 1), (std::vector<std::optional<double>>{0.2, std::nullopt, std::nullopt, std::nullopt}));
  const PlaneSet bad =
      ReadPlaneText("dd;dip;friction\n10;20;0,4\n10;20;-0,1\n10;20;abc\n10;20;nan\n10;20; \n", {});
  ASSERT_EQ(bad.planes.size(), 2u);
  EXPECT_EQ(PlaneFrictions(bad), (std::vector<std::optional<double>>{0.4, std::nullopt}));
  ASSERT_EQ(bad.rejected.size(), 3u);
  EXPECT_EQ(bad.rejected[0].line, 3);
  EXPECT_EQ(bad.rejected[0].reason, "coeficiente de fricción negativo: \"-0,1\"");
  EXPECT_EQ(bad.rejected[1].reason, "coeficiente de fricción: no es un número: \"abc\"");
  EXPECT_EQ(bad.rejected[2].line, 5);
  // A value changed after reading (an edit) that is no coefficient names its line.
  PlaneSet edited = set;
  edited.planes[2].extra[1] = "mucha";
  try {
    PlaneFrictions(edited);
    ADD_FAILURE() << "no error";
  } catch (const EPlaneFile& e) {
    EXPECT_EQ(std::string(e.what()), "línea 4: coeficiente de fricción: no es un número: \"mucha\"");
  }
  // Without a friction column nothing is the planes' own.
  EXPECT_EQ(PlaneFrictions(ReadPlaneText("dd,dip\n10,20\n")), (std::vector<std::optional<double>>{std::nullopt}));
}

TEST(ReadFaultFile, TheLayoutsOfOtherPrograms) {
  struct Case {
    const char* file;
    std::optional<SlipSense> sense;
    std::vector<double> rakes;  // Aki-Richards, per fault read
    std::vector<int> rejected;
  };
  const Case cases[] = {
      // +1 the hanging wall down, -1 up; a horizontal stria cannot say.
      {"apsg_mele.csv", {}, {-84.87, 95.13}, {4}},
      // T a thrust; the vertical plane's stria along its strike, dextral.
      {"faultkin.txt", {}, {90, -90, -180}, {}},
      // No header: the values tell the stria and the sense.
      {"fdt_mim.txt", {}, {-90, 90, -180, 0}, {}},
      {"mplstereonet.csv", {}, {90, -90, -180}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    FaultReadOptions o;
    o.sense = c.sense;
    const FaultSet set = ReadFaultFile(Layout(c.file), o);
    std::vector<int> rejected;
    for (const RejectedLine& r : set.rejected) rejected.push_back(r.line);
    EXPECT_EQ(rejected, c.rejected);
    ASSERT_EQ(set.faults.size(), c.rakes.size());
    // -180 and 180 are one rake.
    for (std::size_t i = 0; i < c.rakes.size(); ++i)
      EXPECT_NEAR(std::remainder(RakeOf(set.faults[i].fault) - c.rakes[i], 360.0), 0, 0.1) << i;
  }
  // Other programs' names of the stria, and a sense word.
  const FaultSet named = ReadFaultText("dip direction,dip,slip trend,slip plunge,sense\n90,30,90,30,thrust\n");
  ASSERT_EQ(named.faults.size(), 1u);
  EXPECT_NEAR(RakeOf(named.faults[0].fault), 90, 1e-9);
  // The opposite convention of the sign told: the same faults turned.
  FaultReadOptions up;
  up.senseSignUp = true;
  const FaultSet turned = ReadFaultFile(Layout("apsg_mele.csv"), up);
  ASSERT_EQ(turned.faults.size(), 2u);
  EXPECT_NEAR(RakeOf(turned.faults[0].fault), 95.13, 0.1);
  // The headerless table says how it was taken.
  const FaultSet fdt = ReadFaultFile(Layout("fdt_mim.txt"));
  EXPECT_EQ(fdt.warnings,
            (Strings{"no se sabe la notación de los planos: se supone dirección de buzamiento/buzamiento (indíquela "
                     "con las columnas o la notación)",
                     "sin nombres de columnas: se toman las columnas \"col3\" y \"col4\" como dirección e inmersión de la "
                    "estría, y \"col5\" como sentido (sus valores son sentidos)"}));
}

TEST(SlipSenseOfWord, EverySpelling) {
  const std::pair<const char*, std::optional<SlipSense>> rows[] = {
      {"T", SlipSense::Reverse},         {"thrust", SlipSense::Reverse},       {"Inverse", SlipSense::Reverse},
      {"cabalgamiento", SlipSense::Reverse}, {"right-lateral", SlipSense::Dextral}, {"Left Lateral", SlipSense::Sinistral},
      {"senestral", SlipSense::Sinistral}, {"normal fault", SlipSense::Normal},   {"oblique", std::nullopt},
  };
  for (const auto& [word, sense] : rows) EXPECT_EQ(SlipSenseOfWord(word), sense) << word;
}

}  // namespace
}  // namespace faldoran
