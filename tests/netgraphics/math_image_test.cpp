/*
 * Exercises a drawing surface that maps world coordinates onto pixels and paints on a bitmap. The
 * mapping tests set world bounds, recompute the mapping and then convert both ways, covering
 * clamping, rounding, bad bounds, one-pixel sizes and resizing. The pixel and canvas tests draw
 * through the pen, brush and pen mode and read colours back as blue-green-red values with red in
 * the lowest byte. The bitmap appears only with the first drawing, and until then reads return
 * 0xFFFFFFFF, a value distinct from white. The last test counts change notifications while nested
 * holds are in force.
 */
#include "MathImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "NetTestSupport.h"

namespace faldoran {
namespace {

using test::ExpectFailure;
using test::FillPattern;
using test::PixelWorld;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The net's frame on the 421-pixel square of the net window.
class NetFrame : public ::testing::Test {
 protected:
  // 421 pixels have 420 steps between them for 2.4 world units, which gives 175 pixels per unit
  // and puts the origin at pixel 210.
  NetFrame() : surface(421, 421) {
    surface.SetWorld2D(-1.2, -1.2, 1.2, 1.2);
    surface.RecomputeMapping();
  }
  TMathImage surface;
};

TEST_F(NetFrame, MapsTheNetFrameOntoPixels) {
  struct Case {
    double x, y;
    int col, row;
  };
  // Columns are (x + 1.2) * 175 and rows (1.2 - y) * 175, so x = 1 is column 385 and y = 1 is row
  // 35.
  const Case cases[] = {
      {0, 0, 210, 210},     {1, 0, 385, 210},    {0, 1, 210, 35},     {-1, 0, 35, 210},
      {0, -1, 210, 385},    {-1.2, 1.2, 0, 0},   {1.2, -1.2, 420, 420},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(surface.WorldToPixelX(c.x), c.col) << c.x;
    EXPECT_EQ(surface.WorldToPixelY(c.y), c.row) << c.y;
  }
  EXPECT_DOUBLE_EQ(surface.PixelToWorldX(0), -1.2);
  EXPECT_DOUBLE_EQ(surface.PixelToWorldY(0), 1.2);
  EXPECT_DOUBLE_EQ(surface.PixelToWorldX(420), 1.2);
  EXPECT_DOUBLE_EQ(surface.PixelToWorldY(420), -1.2);
  // An absolute tolerance is needed here: the subtraction may leave a tiny residue, and a
  // comparison in units of the last place allows almost nothing around zero.
  EXPECT_NEAR(surface.PixelToWorldX(210), 0, 1e-15);
}

TEST_F(NetFrame, ClampsFarPointsToSixteenThousand) {
  struct Case {
    double world;
    int col;
  };
  // Column = (x + 1.2) * 175: 16000 is reached at x = 90.2114...
  const Case cases[] = {
      {1e6, 16000},   {-1e6, -16000}, {kInf, 16000}, {-kInf, -16000},
      {kNaN, -16000}, {91.5, 16000},  {90, 15960},   {-92, -15890},
  };
  // 91.5 would give 16222.5 and is cut to 16000, while 90 gives 91.2 * 175 = 15960 and passes
  // unchanged. Infinities follow their sign; NaN lands on the lower limit.
  for (const Case& c : cases) EXPECT_EQ(surface.WorldToPixelX(c.world), c.col) << c.world;
  // Rows run against y, so the far negative y meets the positive limit.
  EXPECT_EQ(surface.WorldToPixelY(-1e6), 16000);
  EXPECT_EQ(surface.WorldToPixelY(1e6), -16000);
}

TEST(MathImageMapping, RoundsHalvesToEven) {
  // World 0..4 on 5 columns: the column is x itself.
  TMathImage s(5, 5);
  s.SetWorld2D(0, 0, 4, 4);
  s.RecomputeMapping();
  // The last two values are the doubles next to 2.5 on either side: they go to 2 and 3, so only an
  // exact half takes the even neighbour. Column -2 also shows that results are not confined to the
  // picture.
  const double xs[] = {-1.5, -0.5, 0.5, 1.5, 2.5, 3.5, 2.4999999999999996, 2.5000000000000004};
  const int cols[] = {-2, 0, 0, 2, 2, 4, 2, 3};
  for (std::size_t k = 0; k < std::size(xs); ++k)
    EXPECT_EQ(s.WorldToPixelX(xs[k]), cols[k]) << xs[k];
  // Rows grow downward: y = 1.5 is row 4 - 1.5 = 2.5 -> 2.
  EXPECT_EQ(s.WorldToPixelY(1.5), 2);
  // 4 - 0.5 = 3.5, whose even neighbour is 4.
  EXPECT_EQ(s.WorldToPixelY(0.5), 4);
}

TEST(MathImageMapping, RejectsBadBoundsAndKeepsThePreviousMapping) {
  TMathImage s(101, 51);
  s.SetWorld2D(0, 0, 100, 50);
  s.RecomputeMapping();
  struct Bounds {
    double x1, y1, x2, y2;
  };
  // The first two have no extent along one axis, which would leave nothing to divide by; the
  // others hold a value that is not finite.
  const Bounds bad[] = {{1, 0, 1, 5}, {0, 2, 5, 2},      {kNaN, 0, 1, 1},
                        {0, 0, 1, kNaN}, {0, 0, kInf, 1}, {-kInf, 0, 1, 1}};
  for (const Bounds& b : bad) {
    ExpectFailure<EMathImageError>([&] { s.SetWorld2D(b.x1, b.y1, b.x2, b.y2); },
                                   "Invalid D2-world bounds");
    // Recomputing after the failure proves that the rejected bounds were not stored, not merely
    // that the old mapping had yet to be replaced.
    s.RecomputeMapping();
    EXPECT_EQ(s.WorldToPixelX(30), 30);
    EXPECT_EQ(s.WorldToPixelY(10), 40);
  }
  // Reversed bounds are valid: the picture is mirrored.
  s.SetWorld2D(100, 0, 0, 50);
  s.RecomputeMapping();
  EXPECT_EQ(s.WorldToPixelX(30), 70);
}

// A single column or row has zero steps, so a pixel there has no world scale. The opposite
// direction still works, and each axis is judged by itself.
TEST(MathImageMapping, OnePixelSurfacesCannotConvertPixelsToWorld) {
  TMathImage thin(1, 10);
  thin.SetWorld2D(0, 0, 1, 9);
  thin.RecomputeMapping();
  EXPECT_EQ(thin.WorldToPixelX(0.7), 0);
  EXPECT_DOUBLE_EQ(thin.PixelToWorldY(9), 0);
  ExpectFailure<EMathImageError>([&] { thin.PixelToWorldX(0); }, "Can't convert to world-x");
  TMathImage flat(10, 1);
  flat.SetWorld2D(0, 0, 9, 1);
  flat.RecomputeMapping();
  EXPECT_DOUBLE_EQ(flat.PixelToWorldX(9), 9);
  ExpectFailure<EMathImageError>([&] { flat.PixelToWorldY(0); }, "Can't convert to world-y");
}

TEST(MathImageMapping, SizeChangesRemapAndKeepTheOverlap) {
  TMathImage s(11, 11);
  s.SetWorld2D(0, 0, 10, 10);
  s.RecomputeMapping();
  s.SetPixel(3, 4, 0x123456);
  s.SetPixel(10, 10, 0x654321);
  // No RecomputeMapping call follows the resizing: the conversions below must already use 20
  // column steps and 5 row steps.
  s.SetWidth(21);
  s.SetHeight(6);
  EXPECT_EQ(s.Picture().width(), 21);
  EXPECT_EQ(s.Picture().height(), 6);
  EXPECT_EQ(s.Pixel(3, 4), 0x123456u);  // the overlap keeps its pixels
  EXPECT_EQ(s.Pixel(15, 2), 0xFFFFFFu); // new parts are white
  EXPECT_EQ(s.WorldToPixelX(10), 20);   // the mapping follows the size
  EXPECT_EQ(s.WorldToPixelY(0), 5);
  // A refused size throws and leaves the width at 21.
  EXPECT_THROW(s.SetWidth(0), std::invalid_argument);
  EXPECT_THROW(TMathImage(5, -1), std::invalid_argument);
  EXPECT_EQ(s.Width(), 21);
}

TEST(MathImagePixels, ColoursCrossAsBlueGreenRed) {
  TMathImage s(4, 4);
  EXPECT_TRUE(s.Picture().isNull());
  EXPECT_EQ(s.Pixel(0, 0), 0xFFFFFFFFu);  // no bitmap yet
  s.SetPixel(1, 2, 0x0000FF);             // red in the lowest byte
  // Nearly grey on purpose: the lowest byte 0xBF is red 191, so swapped channels would show up as
  // blue 191.
  s.SetPixel(2, 1, 0xC0C0BF);
  EXPECT_EQ(s.Picture().pixel(1, 2), qRgb(255, 0, 0));
  EXPECT_EQ(s.Picture().pixel(2, 1), qRgb(191, 192, 192));
  EXPECT_EQ(s.Pixel(1, 2), 0x0000FFu);
  EXPECT_EQ(s.Pixel(0, 0), 0xFFFFFFu);  // a new bitmap is white
  EXPECT_EQ(s.Pixel(-1, 0), 0xFFFFFFFFu);
  EXPECT_EQ(s.Pixel(4, 0), 0xFFFFFFFFu);
  s.SetPixel(9, 9, 0);  // outside: nothing happens
  EXPECT_EQ(TMathImage::FromQRgb(TMathImage::ToQRgb(0x00ABCDEF)), 0x00ABCDEFu);
  EXPECT_EQ(TMathImage::ToQRgb(0xFF000000u), qRgb(0, 0, 0));
}

TEST(MathImagePixels, PlottingAndClearingIgnoreThePenMode) {
  TMathImage s(5, 5);
  PixelWorld(s);
  FillPattern(s);
  s.SetPenMode(PenMode::NotXor);
  s.SetPenColor(0x102030);
  // If the pen mode applied, this pixel would become the inverted XOR of pen and pattern instead
  // of the plain pen colour.
  s.PlotPixel(2, 2);
  EXPECT_EQ(s.Pixel(2, 2), 0x102030u);
  s.SetBrushColor(0x00FF00);
  s.ClearSurface();
  EXPECT_EQ(test::Colours(s), std::set<std::uint32_t>{0x00FF00u});
}

TEST(MathImagePixels, NotXorLinesRestoreWhatTheyCrossed) {
  TMathImage s(12, 12);
  PixelWorld(s);
  FillPattern(s);
  // A deep copy, so the painting below cannot alter the reference picture.
  const QImage before = s.Picture().copy();
  s.SetPenMode(PenMode::NotXor);
  s.SetPenColor(0x3366CC);
  const std::uint32_t beneath = s.Pixel(1, 1);
  s.MoveToPixel(1, 1);
  s.LineToPixel(9, 6);
  // The complement also sets the unused top byte, hence the mask.
  EXPECT_EQ(s.Pixel(1, 1), ~(0x3366CCu ^ beneath) & 0xFFFFFFu);
  EXPECT_NE(s.Picture(), before);
  // Inverted XOR undoes itself: a pen byte 0xCC over 0xFF gives 0xCC, and over that 0xFF again.
  // The second line runs in the same direction, since reversing it would leave out the other end
  // pixel.
  s.MoveToPixel(1, 1);
  s.LineToPixel(9, 6);
  EXPECT_EQ(s.Picture(), before);
}

// Leaving out the end lets joined segments share a corner without painting it twice, which would
// erase it in NotXor mode. A line of no length therefore draws nothing.
TEST(MathImagePixels, LinesLeaveOutTheirLastPixel) {
  struct Case {
    int x0, y0, x1, y1;
    std::vector<std::pair<int, int>> drawn;
  };
  const Case cases[] = {
      {2, 2, 5, 2, {{2, 2}, {3, 2}, {4, 2}}},
      {5, 2, 2, 2, {{5, 2}, {4, 2}, {3, 2}}},
      {2, 5, 2, 2, {{2, 5}, {2, 4}, {2, 3}}},
      {1, 1, 4, 4, {{1, 1}, {2, 2}, {3, 3}}},
      {3, 3, 3, 3, {}},
  };
  for (const Case& c : cases) {
    TMathImage s(8, 8);
    s.MoveToPixel(c.x0, c.y0);
    s.LineToPixel(c.x1, c.y1);
    std::vector<std::pair<int, int>> black;
    for (int r = 0; r < 8; ++r)
      for (int k = 0; k < 8; ++k)
        if (s.Pixel(k, r) == 0) black.emplace_back(k, r);
    std::vector<std::pair<int, int>> expected = c.drawn;
    // The scan above collects pixels row by row, so the expected ones are put in the same order,
    // whichever way the line ran.
    std::sort(expected.begin(), expected.end(),
              [](auto a, auto b) { return std::pair(a.second, a.first) < std::pair(b.second, b.first); });
    EXPECT_EQ(black, expected) << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1;
  }
}

TEST(MathImagePixels, WorldLinesAndEllipsesUseTheMapping) {
  TMathImage s(21, 21);
  s.SetWorld2D(-1, -1, 1, 1);
  // 20 steps over 2 units make 10 pixels per unit, so y = 0 is row 10 and x = 1 is column 20, the
  // end pixel left out.
  s.RecomputeMapping();
  s.SetPenColor(0x0000FF);
  s.MoveToWorld(-1, 0);
  s.LineToWorld(1, 0);
  EXPECT_EQ(s.Pixel(0, 10), 0x0000FFu);
  EXPECT_EQ(s.Pixel(19, 10), 0x0000FFu);
  EXPECT_EQ(s.Pixel(20, 10), 0xFFFFFFu);

  s.SetBrushColor(0x00FF00);
  s.SetPenColor(0);
  s.EllipseWorld(-0.5, -0.5, 0.5, 0.5);  // pixel box 5..15
  // Unlike a line, the outline reaches both ends of its box, columns 5 and 15.
  EXPECT_EQ(s.Pixel(5, 10), 0u);
  EXPECT_EQ(s.Pixel(15, 10), 0u);
  EXPECT_EQ(s.Pixel(10, 5), 0u);
  EXPECT_EQ(s.Pixel(10, 15), 0u);
  EXPECT_EQ(s.Pixel(10, 10), 0x00FF00u);  // filled with the brush
  EXPECT_EQ(s.Pixel(4, 10), 0x0000FFu);
  EXPECT_EQ(s.Pixel(10, 4), 0xFFFFFFu);
}

TEST(MathImageCanvas, PicturesThatAreNotBitmapsCannotBeDrawnOn) {
  TMathImage s(6, 6);
  s.SetPicture(QImage(6, 6, QImage::Format_Indexed8));
  const auto expectFailure = [](auto action) {
    ExpectFailure<EInvalidOperation>(action, "Image needs Bitmap for Drawing");
  };
  expectFailure([&] { s.DrawingCanvas(); });
  expectFailure([&] { s.SetPixel(1, 1, 0); });
  expectFailure([&] { s.ClearSurface(); });
  expectFailure([&] { s.EllipsePixels(0, 0, 4, 4); });
  // Reading such a picture does not throw; it gives the same value as a missing bitmap.
  EXPECT_EQ(s.Pixel(1, 1), 0xFFFFFFFFu);

  QImage bitmap(3, 3, QImage::Format_RGB32);
  bitmap.fill(qRgb(1, 2, 3));
  // QImage copies share their pixels until one is written, so the SetPixel below must detach the
  // surface's picture from this one.
  s.SetPicture(bitmap);
  EXPECT_EQ(s.Pixel(2, 2), 0x030201u);
  s.SetPixel(0, 0, 0xFFFFFF);
  EXPECT_EQ(bitmap.pixel(0, 0), qRgb(1, 2, 3));  // the caller's copy is untouched
}

TEST(MathImageCanvas, CanvasCarriesPenBrushAndMode) {
  TMathImage s(8, 8);
  s.SetPenColor(0x0000FF);
  s.SetPenWidth(3);
  s.SetBrushColor(0x00FF00);
  s.SetPenMode(PenMode::NotXor);
  QPainter& canvas = s.DrawingCanvas();
  EXPECT_EQ(canvas.pen().color().rgb(), qRgb(255, 0, 0));
  EXPECT_EQ(canvas.pen().width(), 3);
  EXPECT_EQ(canvas.brush().color().rgb(), qRgb(0, 255, 0));
  EXPECT_EQ(canvas.compositionMode(), QPainter::RasterOp_NotSourceXorDestination);
  // Together the resets bring back a black pen of width 1, a white brush and ordinary painting;
  // the canvas is fetched again to see them applied.
  s.ResetPen();
  s.ResetBrush();
  QPainter& reset = s.DrawingCanvas();
  EXPECT_EQ(reset.pen().color().rgb(), qRgb(0, 0, 0));
  EXPECT_EQ(reset.pen().width(), 1);
  EXPECT_EQ(reset.brush().color().rgb(), qRgb(255, 255, 255));
  EXPECT_EQ(reset.compositionMode(), QPainter::CompositionMode_SourceOver);
  EXPECT_EQ(s.PenColor(), 0u);
}

TEST(MathImageCanvas, TextFillsItsCellWithTheBrush) {
  TMathImage s(80, 40);
  QFont font("Arial");
  font.setPixelSize(15);
  s.SetFont(font, 0x0000FF);
  s.SetBrushColor(0x00FF00);
  const int w = s.TextWidth("s1");
  const int h = s.TextHeight("s1");
  ASSERT_GT(w, 0);
  ASSERT_GT(h, 0);
  s.SetPenMode(PenMode::NotXor);  // text ignores the pen mode
  s.TextOut(10, 5, "s1");
  EXPECT_EQ(s.Pixel(10, 5), 0x00FF00u);
  // The cell covers columns 10 to 10 + w - 1 and rows 5 to 5 + h - 1, so this is the first pixel
  // beyond its corner.
  EXPECT_EQ(s.Pixel(10 + w, 5 + h), 0xFFFFFFu);
  bool inked = false;
  for (int r = 5; r < 5 + h; ++r)
    for (int c = 10; c < 10 + w; ++c) inked = inked || (s.Pixel(c, r) & 0xFF) > (s.Pixel(c, r) >> 8 & 0xFF);
  EXPECT_TRUE(inked);  // some pixels carry the red of the font
}

TEST(MathImageCanvas, ChangeNotificationsCanBeHeldBack) {
  TMathImage s(5, 5);
  int calls = 0;
  s.SetChangeListener([&] { ++calls; });
  s.SetPixel(1, 1, 0);
  EXPECT_EQ(calls, 1);
  {
    const TMathImage::HoldChanges outer(s);
    {
      const TMathImage::HoldChanges inner(s);
      s.SetPixel(2, 2, 0);
      s.ClearSurface();
    }
    // The inner hold has ended, but the outer one still keeps the two changes back; its end
    // reports them as one call.
    EXPECT_EQ(calls, 1);
  }
  EXPECT_EQ(calls, 2);
  {
    const TMathImage::HoldChanges quiet(s);  // nothing changed: no call
  }
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace faldoran
