// The table of the lines a view shows at each pixel, and its cache.
#include "PixelLines.h"

#include <gtest/gtest.h>

#include <cmath>

#include "AngleHelpers.h"

namespace faldoran {
namespace {

std::vector<double> Positions(int n, double from, double to) {
  std::vector<double> v(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) v[static_cast<std::size_t>(i)] = from + (to - from) * (i + 0.5) / n;
  return v;
}

// Every pixel of the table against ViewLine: inside exactly where ViewLine
// gives a line, and the vector of that line's azimuth and plunge to
// rounding.
void ExpectViewLines(const PixelLines& t, const std::vector<double>& xs, const std::vector<double>& ys,
                     const NetView& view) {
  ASSERT_EQ(t.Rows().size(), ys.size());
  int inside = 0;
  for (std::size_t row = 0; row < ys.size(); ++row) {
    const PixelLines::RowSpan& span = t.Rows()[row];
    for (std::size_t col = 0; col < xs.size(); ++col) {
      const std::optional<LineAttitude> line = ViewLine(view, xs[col], ys[row]);
      const int c = static_cast<int>(col);
      const bool inSpan = c >= span.first && c < span.end;
      const std::size_t k = span.offset + col - static_cast<std::size_t>(span.first);
      ASSERT_EQ(line.has_value(), inSpan && t.Inside()[k] != 0) << col << "," << row;
      if (!line) continue;
      ++inside;
      Real sa = 0, ca = 1, sp = 0, cp = 1;
      SinCosDegrees(line->trend, sa, ca);
      SinCosDegrees(line->plunge, sp, cp);
      EXPECT_NEAR(t.North()[k], static_cast<double>(ca * cp), 1e-13) << col << "," << row;
      EXPECT_NEAR(t.East()[k], static_cast<double>(sa * cp), 1e-13) << col << "," << row;
      EXPECT_NEAR(t.Down()[k], static_cast<double>(sp), 1e-13) << col << "," << row;
    }
  }
  EXPECT_GT(inside, static_cast<int>(0.7 * static_cast<double>(xs.size() * ys.size())));
}

TEST(PixelLines, EveryPixelHoldsTheLineTheViewShowsThere) {
  // The grid reaches a little past the circle, so that its edge is crossed.
  const std::vector<double> xs = Positions(61, -1.02, 1.02), ys = Positions(57, 1.02, -1.02);
  for (ProjectionKind projection : {EqualArea, Stereographic})
    for (Hemisphere hemisphere : {Hemisphere::Lower, Hemisphere::Upper})
      for (double turn : {0.0, 37.0, -90.0}) {
        SCOPED_TRACE(std::string(ProjectionWord(projection)) + " " + HemisphereWord(hemisphere) + " " +
                     std::to_string(turn));
        const NetView view{projection, hemisphere, turn};
        ExpectViewLines(PixelLines(xs, ys, view), xs, ys, view);
      }
}

bool SameTable(const PixelLines& a, const PixelLines& b) {
  if (a.Rows().size() != b.Rows().size()) return false;
  for (std::size_t i = 0; i < a.Rows().size(); ++i)
    if (a.Rows()[i].first != b.Rows()[i].first || a.Rows()[i].end != b.Rows()[i].end ||
        a.Rows()[i].offset != b.Rows()[i].offset)
      return false;
  return a.Inside() == b.Inside() && a.North() == b.North() && a.East() == b.East() && a.Down() == b.Down();
}

// The cache gives the table made before for the same pixels and view, equal
// to a fresh one; a change of size, projection, hemisphere or turn gives
// the new view's table, never the old one.
TEST(PixelLines, TheCacheKeepsATableUntilThePixelsOrTheViewChange) {
  const std::vector<double> xs = Positions(41, -1, 1), ys = Positions(41, 1, -1);
  const NetView view{Stereographic, Hemisphere::Upper, 15};
  const auto first = CachedPixelLines(xs, ys, view);
  EXPECT_EQ(CachedPixelLines(xs, ys, view), first);
  EXPECT_TRUE(SameTable(*first, PixelLines(xs, ys, view)));
  struct Change {
    const char* what;
    std::vector<double> xs, ys;
    NetView view;
  };
  const Change changes[] = {
      {"size", Positions(43, -1, 1), Positions(43, 1, -1), view},
      {"projection", xs, ys, NetView{EqualArea, Hemisphere::Upper, 15}},
      {"hemisphere", xs, ys, NetView{Stereographic, Hemisphere::Lower, 15}},
      {"turn", xs, ys, NetView{Stereographic, Hemisphere::Upper, 16}},
  };
  for (const Change& c : changes) {
    const auto table = CachedPixelLines(c.xs, c.ys, c.view);
    EXPECT_NE(table, first) << c.what;
    EXPECT_TRUE(table->Matches(c.xs, c.ys, c.view)) << c.what;
    EXPECT_FALSE(table->Matches(xs, ys, view)) << c.what;
    EXPECT_TRUE(SameTable(*table, PixelLines(c.xs, c.ys, c.view))) << c.what;
  }
}

}  // namespace
}  // namespace faldoran
