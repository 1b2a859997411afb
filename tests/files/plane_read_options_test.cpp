// Reading planes with the layout told by the user (the import dialog's
// choices): separator, header line, notation and each column's role; the
// preview's split lines; layouts that contradict their notation.
#include <gtest/gtest.h>

#include "PlaneFile.h"

namespace faldoran {
namespace {

using Strings = std::vector<std::string>;

struct Plane {
  int line;
  double dd, dip;
  Strings extra;
};

// One text with its options and the whole outcome. extraNames must match the Extra columns of the
// layout in order; header tells whether the first line has to be taken as a header.
struct LayoutCase {
  const char* what;
  const char* text;
  PlaneReadOptions options;
  Strings extraNames;
  std::vector<Plane> planes;
  std::vector<int> rejected;
  bool header;
};

PlaneReadOptions Options(PlaneNotation notation, std::vector<ColumnSpec> layout,
                         FieldSeparator separator = FieldSeparator::Auto, HeaderLine header = HeaderLine::Auto) {
  PlaneReadOptions o;
  o.notation = notation;
  o.layout = std::move(layout);
  o.separator = separator;
  o.header = header;
  return o;
}

TEST(ReadPlaneLayout, ColumnsSeparatorAndHeaderAsTold) {
  using C = PlaneColumn;
  // Right-hand rule: the dip direction is the strike plus 90, wrapped at 360, so strike 0 gives 90
  // and strike 270 gives 0. A pole points away from the dip: trend 270 and plunge 30 give 270 -
  // 180 = 90 and 90 - 30 = 60.
  const LayoutCase cases[] = {
      {"dip before dip direction, no header", "72,301\n32,23\n",
       Options(PlaneNotation::DipDirection, {{C::Dip, ""}, {C::DipDirection, ""}}), {},
       {{1, 301, 72, {}}, {2, 23, 32, {}}}, {}, false},
      {"a header of unknown names skipped; its names kept for the extra column", "a b station\n10 20 X1\n",
       Options(PlaneNotation::DipDirection, {{C::DipDirection, ""}, {C::Dip, ""}, {C::Extra, "station"}},
               FieldSeparator::Auto, HeaderLine::Present),
       {"station"}, {{2, 10, 20, {"X1"}}}, {}, true},
      {"a header that names a known column read as a plane when told there is none",
       "dip direction,dip\n10,20\n",
       Options(PlaneNotation::DipDirection, {{C::DipDirection, ""}, {C::Dip, ""}}, FieldSeparator::Auto,
               HeaderLine::Absent),
       {}, {{2, 10, 20, {}}}, {1}, false},
      {"blanks inside a comma file split as told; ignored and passed columns",
       "S1 10 20 x\nS2 30 40 y\n",
       Options(PlaneNotation::DipDirection,
               {{C::Extra, "site"}, {C::DipDirection, ""}, {C::Dip, ""}, {C::Ignored, ""}}, FieldSeparator::Blanks),
       {"site"}, {{1, 10, 20, {"S1"}}, {2, 30, 40, {"S2"}}}, {}, false},
      {"tab told for a line holding a comma", "A,1\t10\t20\n",
       Options(PlaneNotation::DipDirection, {{C::Extra, "id"}, {C::DipDirection, ""}, {C::Dip, ""}},
               FieldSeparator::Tab),
       {"id"}, {{1, 10, 20, {"A,1"}}}, {}, false},
      {"semicolons told: decimal commas in the attitude, the text as written", "A,1;120,5;45,5\n",
       Options(PlaneNotation::DipDirection, {{C::Extra, "id"}, {C::DipDirection, ""}, {C::Dip, ""}},
               FieldSeparator::Semicolon),
       {"id"}, {{1, 120.5, 45.5, {"A,1"}}}, {}, false},
      {"right-hand-rule strike", "0,30\n270,90\n",
       Options(PlaneNotation::RightHandRule, {{C::Strike, ""}, {C::Dip, ""}}), {},
       {{1, 90, 30, {}}, {2, 0, 90, {}}}, {}, false},
      {"pole trend and plunge", "trend plunge\n270 30\n",
       Options(PlaneNotation::Pole, {{C::Trend, ""}, {C::Plunge, ""}}, FieldSeparator::Blanks, HeaderLine::Present),
       {}, {{2, 90, 60, {}}}, {}, true},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.what);
    const PlaneSet set = ReadPlaneText(c.text, c.options);
    EXPECT_EQ(set.header, c.header);
    EXPECT_EQ(set.extraNames, c.extraNames);
    EXPECT_TRUE(set.warnings.empty());
    // Fatal, because the loop below indexes set.planes up to the expected count and would read
    // past the end of a shorter result.
    ASSERT_EQ(set.planes.size(), c.planes.size());
    for (std::size_t i = 0; i < c.planes.size(); ++i) {
      EXPECT_EQ(set.planes[i].line, c.planes[i].line);
      EXPECT_NEAR(set.planes[i].plane.dipDirection, c.planes[i].dd, 1e-9);
      EXPECT_NEAR(set.planes[i].plane.dip, c.planes[i].dip, 1e-9);
      EXPECT_EQ(set.planes[i].extra, c.planes[i].extra);
    }
    std::vector<int> rejected;
    for (const RejectedLine& r : set.rejected) rejected.push_back(r.line);
    EXPECT_EQ(rejected, c.rejected);
  }
}

TEST(ReadPlaneLayout, QuadrantTextBesideOtherColumns) {
  using C = PlaneColumn;
  // The attitude is one text field here. N30E has its perpendiculars at 120 and 300, and NW picks
  // 300; the fields around it go to the extras in layout order, so 80E stays text.
  const PlaneSet set = ReadPlaneText("A,N30E/45NW,80E\nB,215/10E,12\nC,N30E,45NW\n",
                                     Options(PlaneNotation::Quadrant,
                                             {{C::Extra, "site"}, {C::QuadrantText, ""}, {C::Extra, "rake"}}));
  ASSERT_EQ(set.planes.size(), 2u);
  EXPECT_NEAR(set.planes[0].plane.dipDirection, 300, 1e-9);
  EXPECT_NEAR(set.planes[0].plane.dip, 45, 1e-9);
  EXPECT_EQ(set.planes[0].extra, (Strings{"A", "80E"}));
  // Strike 215 has its perpendiculars at 305 and 125; the E after the dip picks 125.
  EXPECT_NEAR(set.planes[1].plane.dipDirection, 125, 1e-9);
  EXPECT_EQ(set.planes[1].extra, (Strings{"B", "12"}));
  // A strike alone in the attitude's field has no dip: rejected with its line.
  ASSERT_EQ(set.rejected.size(), 1u);
  EXPECT_EQ(set.rejected[0].line, 3);
  EXPECT_NE(set.rejected[0].reason.find("buzamiento"), std::string::npos) << set.rejected[0].reason;
}

TEST(ReadPlaneLayout, ALayoutThatContradictsItsNotationIsRefusedAsAWhole) {
  using C = PlaneColumn;
  // notation is optional so that a layout told without one can be a case; says is a piece of the
  // Spanish message that must come back.
  struct Case {
    std::optional<PlaneNotation> notation;
    std::vector<ColumnSpec> layout;
    const char* says;
  };
  const Case cases[] = {
      {std::nullopt, {{C::DipDirection, ""}, {C::Dip, ""}}, "notación"},
      {PlaneNotation::DipDirection, {{C::Strike, ""}, {C::Dip, ""}}, "dirección de buzamiento"},
      {PlaneNotation::DipDirection, {{C::DipDirection, ""}, {C::Extra, ""}}, "dirección de buzamiento"},
      {PlaneNotation::RightHandRule, {{C::Dip, ""}, {C::DipDirection, ""}}, "rumbo"},
      {PlaneNotation::Quadrant, {{C::Strike, ""}, {C::Ignored, ""}}, "cuadrantes"},
      {PlaneNotation::Pole, {{C::DipDirection, ""}, {C::Plunge, ""}}, "polos"},
      {PlaneNotation::Pole, {{C::Extra, ""}, {C::Ignored, ""}}, "polos"},
  };
  for (const Case& c : cases) {
    PlaneReadOptions o;
    o.notation = c.notation;
    o.layout = c.layout;
    try {
      // The line itself would read as two numbers, so what is refused is the layout, by an
      // exception and not by a rejected line.
      ReadPlaneText("10,20\n", o);
      ADD_FAILURE() << "accepted: " << c.says;
    } catch (const EPlaneFile& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}

TEST(PreviewPlaneText, SplitsTheFirstLinesWithContentAsTheReaderDoes) {
  const char* text = "\xEF\xBB\xBF# comment\n\n\"a, b\",2,3\r\n4\t5,6\n7 8 9\n10,11\n";
  struct Case {
    FieldSeparator asked, used;
    std::size_t max;
    std::vector<int> lines;
    std::vector<Strings> fields;
  };
  // How quotes act depends on the separator: under commas they keep "a, b" in one field, under
  // tabs they are dropped from a line that stays whole, under blanks they are ordinary characters
  // and the line splits inside them. A maximum of 10 over four content lines gives just those
  // four.
  const Case cases[] = {
      {FieldSeparator::Auto, FieldSeparator::Comma, 3, {3, 4, 5},
       {{"a, b", "2", "3"}, {"4\t5", "6"}, {"7 8 9"}}},
      {FieldSeparator::Tab, FieldSeparator::Tab, 2, {3, 4}, {{"a, b,2,3"}, {"4", "5,6"}}},
      {FieldSeparator::Blanks, FieldSeparator::Blanks, 10, {3, 4, 5, 6},
       {{"\"a,", "b\",2,3"}, {"4", "5,6"}, {"7", "8", "9"}, {"10,11"}}},
  };
  for (const Case& c : cases) {
    const PlaneTextPreview p = PreviewPlaneText(text, c.asked, c.max);
    EXPECT_EQ(p.separator, c.used);
    EXPECT_EQ(p.lines, c.lines);
    EXPECT_EQ(p.fields, c.fields);
  }
  EXPECT_TRUE(PreviewPlaneText("", FieldSeparator::Auto, 5).lines.empty());

  // Told by the lines' field counts, over more lines than are shown: a comma
  // in a text field of a tab file does not make it CSV; semicolons win over
  // the decimal commas they come with.
  const PlaneTextPreview tabs = PreviewPlaneText("a, b\t1\t2\rc\t3\t4\r", FieldSeparator::Auto, 1);
  // Counted over both lines although one is shown: by tabs they have 3 and 3 fields, by commas 2
  // and 1. A lone CR ends a line here.
  EXPECT_EQ(tabs.separator, FieldSeparator::Tab);
  EXPECT_EQ(tabs.fields, (std::vector<Strings>{{"a, b", "1", "2"}}));
  // Both lines give two fields by comma and two by semicolon, so the counts tie and the semicolon
  // has to win.
  EXPECT_EQ(PreviewPlaneText("1,5;2\n3;4,5\n", FieldSeparator::Auto, 5).separator, FieldSeparator::Semicolon);
}

}  // namespace
}  // namespace faldoran
