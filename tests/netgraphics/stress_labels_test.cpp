// The principal-stress labels: texts by regime and their placement by the
// measured text size around the net's centre, east and north points.
#include <gtest/gtest.h>

#include "ProjectionNet.h"
#include "StressLabels.h"
#include "MathImage.h"

namespace faldoran {
namespace {

// Bounding box of the label-green pixels inside a window of the surface.
struct Box {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  bool empty() const { return right < 0; }
};

Box GreenBox(const TMathImage& s, int x0, int y0, int x1, int y1) {
  Box b;
  for (int r = y0; r <= y1; ++r)
    for (int c = x0; c <= x1; ++c)
      if (s.Pixel(c, r) == kNetGreen) {
        b.left = std::min(b.left, c);
        b.right = std::max(b.right, c);
        b.top = std::min(b.top, r);
        b.bottom = std::max(b.bottom, r);
      }
  return b;
}

TEST(StressLabels, TextsFollowTheRegime) {
  struct Case {
    int regime;
    const char16_t *centre, *east, *north;
  };
  const Case cases[] = {{0, u"σ1", u"σ3", u"σ2"}, {1, u"σ2", u"σ1", u"σ3"}, {2, u"σ3", u"σ1", u"σ2"}};
  for (const auto& c : cases) {
    const StressLabelTexts t = StressLabelsFor(c.regime);
    EXPECT_EQ(t.centre, QString::fromUtf16(c.centre));
    EXPECT_EQ(t.east, QString::fromUtf16(c.east));
    EXPECT_EQ(t.north, QString::fromUtf16(c.north));
  }
  for (int none : {-1, 3}) EXPECT_TRUE(StressLabelsFor(none).centre.isEmpty());
}

TEST(StressLabels, PlacedByTheMeasuredTextSize) {
  TMathImage s(421, 421);
  TProjectionNet net(EqualArea, PolarGrid, true, s);
  s.ClearSurface();
  DrawStressLabels(s, 1, StressLabelFont());
  const int w = s.TextWidth(QStringLiteral("σ1"));
  const int h = s.TextHeight(QStringLiteral("σ1"));
  ASSERT_GT(w, 0);
  ASSERT_GT(h, 0);
  // Each text lies inside its cell; the cells are where the rules put them.
  const Box centre = GreenBox(s, 210 - w / 2, 210 - h / 2, 210 - w / 2 + w - 1, 210 - h / 2 + h - 1);
  const Box east = GreenBox(s, 385 + w / 2, 210 - h / 2, 385 + w / 2 + w - 1, 210 - h / 2 + h - 1);
  const Box north = GreenBox(s, 210 - w / 2, 35 - h - 3, 210 - w / 2 + w - 1, 35 - 3 - 1);
  EXPECT_FALSE(centre.empty());
  EXPECT_FALSE(east.empty());
  EXPECT_FALSE(north.empty());
  // Nothing green outside the three cells.
  const Box all = GreenBox(s, 0, 0, 420, 420);
  EXPECT_GE(all.top, 35 - h - 3);
  EXPECT_LE(all.right, 385 + w / 2 + w - 1);
}

TEST(StressLabels, NoRegimeDrawsNothing) {
  TMathImage s(101, 101);
  TProjectionNet net(EqualArea, PolarGrid, true, s);
  s.ClearSurface();
  DrawStressLabels(s, -1, StressLabelFont());
  EXPECT_TRUE(GreenBox(s, 0, 0, 100, 100).empty());
}

}  // namespace
}  // namespace faldoran
