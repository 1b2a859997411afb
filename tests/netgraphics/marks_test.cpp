/*
 * Exercises the glyph painters, the marks and points built on them, and the list that owns points.
 * Marks and points are shown, moved, recoloured and hidden on a patterned surface, and the picture
 * is compared with a snapshot taken beforehand, so a pixel that is not put back shows up. The list
 * is tested with stand-alone points that log calls instead of drawing, which makes the order of
 * showing, hiding and destroying visible.
 */
#include "Marks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NetTestSupport.h"

namespace faldoran {
namespace {

using test::FillPattern;
using test::PixelWorld;

// A 31 x 31 surface where world (c, 30 - r) is pixel (c, r), on a pattern.
class MarkSurface : public ::testing::Test {
 protected:
  MarkSurface() : surface(31, 31) {
    PixelWorld(surface);
    FillPattern(surface);
  }
  // World point of pixel (c, r).
  static double WX(int c) { return c; }
  // Rows run down while world y runs up: row 6 is world y 24.
  static double WY(int r) { return 30 - r; }
  TMathImage surface;
};

// The loop relies on the glyph constants being consecutive from Cross to Pixel. With size 3 at
// pixel (15, 15) the glyphs stay well inside the surface, so clipping plays no part.
TEST_F(MarkSurface, EveryGlyphIsTakenOffByItsHide) {
  for (std::uint8_t glyph = Cross; glyph <= Pixel; ++glyph) {
    // A deep copy, so later drawing on the surface cannot change the snapshot.
    const QImage before = surface.Picture().copy();
    TMark mark(3, WX(15), WY(15), glyph, 0x2050A0);
    mark.Show(surface);
    EXPECT_TRUE(mark.Shown);
    EXPECT_NE(surface.Picture(), before) << "glyph " << int(glyph);
    mark.Hide(surface);
    EXPECT_FALSE(mark.Shown);
    EXPECT_EQ(surface.Picture(), before) << "glyph " << int(glyph);
    // The control's own pen and brush afterwards.
    EXPECT_EQ(surface.PenColor(), 0u);
    EXPECT_EQ(surface.GetPenMode(), PenMode::Copy);
    EXPECT_EQ(surface.BrushColor(), 0xFFFFFFu);
  }
}

TEST_F(MarkSurface, ShowAndHideDoTheirWorkOnce) {
  const QImage before = surface.Picture().copy();
  TMark mark(2, WX(10), WY(10), Square, 0);
  mark.Show(surface);
  const QImage shown = surface.Picture().copy();
  mark.Show(surface);  // a second not-XOR drawing would erase it
  EXPECT_EQ(surface.Picture(), shown);
  mark.Hide(surface);
  // Drawing again in not-XOR here would bring the square back, so Hide has to do nothing on a
  // hidden mark.
  mark.Hide(surface);
  EXPECT_EQ(surface.Picture(), before);
}

TEST(GlyphPainters, DrawTheirFigures) {
  // Copy mode on white: the figure's pixels become black. Each line leaves
  // out its last pixel.
  struct Case {
    std::uint8_t glyph;
    std::vector<const char*> rows;  // 5 x 5 around the centre (2, 2)
  };
  // The cross shows the missing line ends: its arms stop one pixel short at the right and at the
  // bottom. In the square each side's missing end is covered by another side, so it closes. The
  // value 8 must leave the surface white.
  const Case cases[] = {
      {Cross, {"..#..", "..#..", "####.", "..#..", "....."}},
      {DiagonalCross, {"#...#", ".#.#.", "..#..", ".#.#.", "....."}},
      {Square, {"#####", "#...#", "#...#", "#...#", "#####"}},
      {Diamond, {"..#..", ".#.#.", "#...#", ".#.#.", "..#.."}},
      {TriangleUp, {"..#..", "..##.", ".#.#.", ".#..#", "#####"}},
      {TriangleDown, {"#####", ".#..#", ".#.#.", "..##.", "..#.."}},
      {Pixel, {".....", ".....", "..#..", ".....", "....."}},
      {8, {".....", ".....", ".....", ".....", "....."}},
  };
  for (const Case& c : cases) {
    TMathImage s(9, 9);
    s.DrawingCanvas();
    PaintGlyph(c.glyph, 4, 4, 0, 2, s);
    // A glyph centred on pixel 4 with size 2 spans pixels 2 to 6, so cell (k, r) of the expected
    // rows is pixel (k + 2, r + 2).
    for (int r = 0; r < 5; ++r)
      for (int k = 0; k < 5; ++k)
        EXPECT_EQ(s.Pixel(k + 2, r + 2) == 0, c.rows[r][k] == '#')
            << "glyph " << int(c.glyph) << " at " << k << "," << r;
  }
}

TEST(GlyphPainters, CrossInNotXorLeavesItsCentreAlone) {
  // Both arms cover the centre, so not-XOR toggles it twice.
  TMathImage s(9, 9);
  s.SetPenMode(PenMode::NotXor);
  PaintCross(4, 4, 0, 2, s);
  // Black in not-XOR inverts what lies beneath: white becomes black under the first arm and white
  // again under the second. The next two pixels lie on one arm each and stay black.
  EXPECT_EQ(s.Pixel(4, 4), 0xFFFFFFu);
  EXPECT_EQ(s.Pixel(4, 3), 0u);
  EXPECT_EQ(s.Pixel(2, 4), 0u);
}

TEST(GlyphPainters, LeavePenAndBrushAsFound) {
  TMathImage s(20, 20);
  s.SetPenColor(0x111111);
  s.SetBrushColor(0x222222);
  for (std::uint8_t glyph = Cross; glyph <= Pixel; ++glyph) {
    PaintGlyph(glyph, 10, 10, 0x0000FF, 3, s);
    EXPECT_EQ(s.PenColor(), 0x111111u);
    EXPECT_EQ(s.BrushColor(), 0x222222u);
  }
  // The circle is filled with the canvas's brush.
  TMathImage c(20, 20);
  c.SetBrushColor(0x00FF00);
  PaintCircle(10, 10, 0x0000FF, 4, c);
  // The centre takes the canvas's brush colour, while (6, 10), four pixels to the left, lies on
  // the outline and takes the colour passed in.
  EXPECT_EQ(c.Pixel(10, 10), 0x00FF00u);
  EXPECT_EQ(c.Pixel(6, 10), 0x0000FFu);
}

TEST_F(MarkSurface, PointsRestoreTheirPixelAndMove) {
  const QImage before = surface.Picture().copy();
  TPoint point(0x0000FF, WX(5), WY(6));
  point.MoveTo(surface, WX(7), WY(8));  // not shown: only the position changes
  EXPECT_EQ(surface.Picture(), before);
  EXPECT_EQ(point.X, 7);
  point.Show(surface);
  EXPECT_EQ(surface.Pixel(7, 8), 0x0000FFu);
  point.MoveTo(surface, WX(9), WY(9));
  // Moving a shown point puts back the pixel it covered before drawing at the new place. FromQRgb
  // is needed because QImage keeps red in the high byte and the surface's colours keep it in the
  // low one.
  EXPECT_EQ(surface.Pixel(7, 8), TMathImage::FromQRgb(before.pixel(7, 8)));
  EXPECT_EQ(surface.Pixel(9, 9), 0x0000FFu);
  // HitTest takes pixel coordinates: the point's world y is 21, yet row 9 is the one that hits.
  EXPECT_TRUE(point.HitTest(9, 9, surface));
  EXPECT_FALSE(point.HitTest(9, 10, surface));
  point.Hide(surface);
  EXPECT_EQ(surface.Picture(), before);
}

TEST_F(MarkSurface, RecolorRedrawsAShownMarkAndDrawsAHiddenOne) {
  TMark mark(0, WX(4), WY(4), Pixel, 0x0000FF);
  mark.Recolor(0x00FF00, surface);  // not shown: Recolor draws it
  EXPECT_TRUE(mark.Shown);
  EXPECT_EQ(surface.Pixel(4, 4), 0x00FF00u);
  // A Pixel mark ends up in exactly its new colour, unlike the square below, whose colour mixes
  // with the background.
  mark.Recolor(0xFF0000, surface);
  EXPECT_EQ(surface.Pixel(4, 4), 0xFF0000u);
  EXPECT_EQ(mark.Colour, 0xFF0000u);

  const QImage before = surface.Picture().copy();
  TMark square(2, WX(20), WY(20), Square, 0x0000FF);
  square.Show(surface);
  square.Recolor(0x00FF00, surface);
  // The corner (20 - 2, 20 - 2) must hold the new colour not-XORed with the original pattern, with
  // no trace of the old red, so the old square has to come off first. The pattern there is
  // 0x81EAB4, which gives 0x7EEA4B. The mask drops the top byte that the complement sets.
  EXPECT_EQ(surface.Pixel(18, 18), ~(0x00FF00u ^ TMathImage::FromQRgb(before.pixel(18, 18))) & 0xFFFFFF);
  square.Hide(surface);
  EXPECT_EQ(surface.Picture(), before);
}

TEST(MarkHitTest, CoversTheGlyphBoxInclusive) {
  TMathImage s(201, 201);
  PixelWorld(s);
  TMark mark(3, 100, 100, Square, 0);  // pixel (100, 100)
  struct Case {
    int col, row;
    bool hit;
  };
  // Size 3 around pixel 100 covers 97 to 103 in both directions. The whole box counts, not just
  // the outline: the hollow middle of the square hits too.
  const Case cases[] = {{97, 103, true}, {103, 97, true}, {100, 100, true},
                        {96, 100, false}, {104, 100, false}, {100, 104, false}};
  for (const Case& c : cases) EXPECT_EQ(mark.HitTest(c.col, c.row, s), c.hit) << c.col << "," << c.row;
}

TEST_F(MarkSurface, DiscardTakesTheMarkOffAndDestroysIt) {
  // Static because a member function of a local struct cannot use the enclosing function's
  // automatic variables.
  static bool destroyed = false;
  struct Tracked : TMark {
    using TMark::TMark;
    ~Tracked() override { destroyed = true; }
  };
  const QImage before = surface.Picture().copy();
  // Allocated with new because Discard destroys the object itself; the pointer must not be used
  // after that call.
  auto* mark = new Tracked(2, WX(12), WY(12), Diamond, 0x00FFFF);
  mark->Show(surface);
  mark->Discard(surface);
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(surface.Picture(), before);
}

// Counts the calls that reach the objects of a list.
struct CountingPoint : TPoint {
  // The log is held by reference and written to even by the destructor, so it must outlive the
  // point.
  CountingPoint(std::vector<std::string>& log, std::string name)
      : TPoint(0, 0, 0), log_(log), name_(std::move(name)) {}
  ~CountingPoint() override { log_.push_back("free " + name_); }
  // Logs each call without looking at Shown, so a repeated call from the list would appear in the
  // log.
  void Show(TMathImage&) override {
    log_.push_back("show " + name_);
    Shown = true;
  }
  void Hide(TMathImage&) override {
    log_.push_back("hide " + name_);
    Shown = false;
  }
  std::vector<std::string>& log_;
  std::string name_;
};

class PointListTest : public ::testing::Test {
 protected:
  PointListTest() : surface(4, 4) {
    for (const char* name : {"a", "b", "c"}) list.Add(std::make_unique<CountingPoint>(log, name));
    // The hook is static, shared by all lists, and captures this fixture; the destructor resets it
    // so that no later message reaches a dead object.
    TPointList::SetMessageHook([this](const std::string& m) { messages.push_back(m); });
  }
  ~PointListTest() override { TPointList::SetMessageHook({}); }
  TMathImage surface;
  std::vector<std::string> log;
  std::vector<std::string> messages;
  // Declared after the log so that it is destroyed first: points still in the list write to the
  // log as they are freed.
  TPointList list;
};

TEST_F(PointListTest, GetPointCountsFromOne) {
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(static_cast<CountingPoint*>(list.GetPoint(1))->name_, "a");
  EXPECT_EQ(static_cast<CountingPoint*>(list.GetPoint(3))->name_, "c");
  EXPECT_TRUE(messages.empty());
}

TEST_F(PointListTest, GetPointOutOfRangeSendsTheMessageAndChangesNothing) {
  // 0 and 4 are the nearest misses on either side of the valid range 1 to 3.
  for (int n : {0, 4, -7}) EXPECT_EQ(list.GetPoint(n), nullptr);
  const std::vector<std::string> expected = {"Index out of range (0)TPointList.GetPoint",
                                             "Index out of range (4)TPointList.GetPoint",
                                             "Index out of range (-7)TPointList.GetPoint"};
  EXPECT_EQ(messages, expected);
  EXPECT_EQ(list.Count(), 3);
  EXPECT_TRUE(log.empty());
}

TEST_F(PointListTest, DefaultHookWritesOneLineOnStderr) {
  // An empty hook replaces the fixture's own and brings back the default output.
  TPointList::SetMessageHook({});
  ::testing::internal::CaptureStderr();
  list.GetPoint(9);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Index out of range (9)TPointList.GetPoint\n");
}

TEST_F(PointListTest, ShowAllAndHideAllFollowTheListFlag) {
  list.ShowAll(surface);
  list.ShowAll(surface);  // already marked shown: nothing
  EXPECT_TRUE(list.Shown);
  EXPECT_EQ(log, (std::vector<std::string>{"show a", "show b", "show c"}));
  log.clear();
  list.HideAll(surface);
  list.HideAll(surface);
  EXPECT_FALSE(list.Shown);
  EXPECT_EQ(log, (std::vector<std::string>{"hide a", "hide b", "hide c"}));
  log.clear();
  // The list flag, not the objects' own, decides.
  list.GetPoint(2)->Show(surface);
  // The list's flag is already false, so this does nothing although point b is shown.
  list.HideAll(surface);
  EXPECT_EQ(log, (std::vector<std::string>{"show b"}));
}

TEST_F(PointListTest, FreeAllHidesThenDestroysInOrder) {
  list.ShowAll(surface);
  log.clear();
  list.FreeAll(surface);
  // All points are hidden before the first is freed, both times in the order they were added.
  EXPECT_EQ(log, (std::vector<std::string>{"hide a", "hide b", "hide c", "free a", "free b",
                                           "free c"}));
  EXPECT_EQ(list.Count(), 0);
  EXPECT_FALSE(list.Shown);
  list.FreeAll(surface);  // empty: nothing
  // Still the three hides and three frees of the first call.
  EXPECT_EQ(log.size(), 6u);
}

}  // namespace
}  // namespace faldoran
