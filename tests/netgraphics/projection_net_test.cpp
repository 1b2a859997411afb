/*
 * Checks the projection net and its marks through the pixels they leave on an in-memory surface.
 * Constructing a net sets the surface's world frame, DrawNet paints the primitive circle and the
 * grid, and marks handed to the net are painted in the order they were added. The pixel tests
 * therefore build the net first and convert world positions through its frame. The grid's geometry
 * is checked apart from any surface, through static radius and path functions. Symmetric marks
 * overwrite what lies below them and leave their pixels when hidden, so the tests clear the net to
 * get a white picture back.
 */
#include "ProjectionNet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "AngleHelpers.h"
#include "NetTestSupport.h"
#include "SymetricAxes.h"

namespace faldoran {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

TEST(Axis, SitsWhereTheProjectionFormulasPutIt) {
  for (int kind : {0, 1, 2, 5}) {
    for (double azimuth = 0; azimuth < 360; azimuth += 7.3) {
      // The plunges run from -10 to 93.6, past both ends of the valid range, so the mark has to
      // follow the formulas there too, with no clamping of its own.
      for (double plunge = -10; plunge <= 95; plunge += 3.7) {
        const TAxis axis(1, azimuth, plunge, Square, static_cast<std::uint8_t>(kind), 0);
        // Bit for bit: the mark's position is the formulas' result.
        EXPECT_EQ(axis.X, static_cast<double>(ProjectX(kind, azimuth, plunge)));
        EXPECT_EQ(axis.Y, static_cast<double>(ProjectY(kind, azimuth, plunge)));
      }
    }
  }
}

TEST(Axis, PoleOfAPlaneDippingThirtyTowardOneTwenty) {
  const double dip = 30, dipDirection = 120;
  // The pole points opposite to the dip direction, 120 + 180 = 300, and plunges 90 - 30 = 60. Its
  // equal-area radius is sqrt(2) * sin(15°) = 0.366025, which gives x = 0.366025 * sin(300°) =
  // -0.316987 and y = 0.366025 * cos(300°) = 0.183013.
  const TSymetricAxes pole(1, AngleSum(dipDirection, 180), 90 - dip, 12.5, Pixel, EqualArea,
                           kNetGreen);
  EXPECT_NEAR(pole.X, -0.316987, 1e-6);
  EXPECT_NEAR(pole.Y, 0.183013, 1e-6);
  EXPECT_EQ(pole.Value, 12.5);
  EXPECT_NEAR(pole.Azimuth(), 300, 1e-9);
  EXPECT_NEAR(pole.Plunge(), 60, 1e-9);
  // The texts describe the plane and not its pole: 300 turned by 180 reads 120 again, and 90 - 60
  // reads 30.
  EXPECT_EQ(pole.AzimuthText(), "120");
  EXPECT_EQ(pole.InclinationText(), "30");
}

TEST(Axis, AttitudeTextsOfPositions) {
  struct Case {
    double x, y;
    const char* azimuth;
    const char* inclination;
  };
  // Each position is read as a pole, so north (0, 1) gives dip direction 180 and a vertical plane.
  // The centre has no direction of its own; the last case pins the text it gets, 270, beside
  // inclination 00.
  const Case cases[] = {
      {0, 1, "180", "90"},  {1, 0, "270", "90"}, {0, -1, "000", "90"},
      {-1, 0, "090", "90"}, {0, 0, "270", "00"},
  };
  TMathImage surface(21, 21);
  TAxis readout(1, 0, 0, Square, EqualArea, kWhite);
  for (const Case& c : cases) {
    readout.MoveTo(surface, c.x, c.y);
    EXPECT_EQ(readout.AzimuthText(), c.azimuth) << c.x << "," << c.y;
    EXPECT_EQ(readout.InclinationText(), c.inclination) << c.x << "," << c.y;
  }
  EXPECT_TRUE(surface.Picture().isNull());  // never drawn

  struct Attitude {
    double azimuth, plunge;
    const char* azimuthText;
    const char* inclinationText;
  };
  // These cases pin padding and rounding: 187 gives 7, written with three digits, and 90 - 83
  // gives 7, written with two. 359.6 turned by 180 is 179.6, which rounds up to 180.
  const Attitude attitudes[] = {
      {187, 83, "007", "07"}, {225, 45, "045", "45"}, {90, 0, "270", "90"}, {359.6, 20, "180", "70"},
  };
  for (const Attitude& a : attitudes) {
    const TAxis axis(1, a.azimuth, a.plunge, Square, EqualArea, 0);
    EXPECT_EQ(axis.AzimuthText(), a.azimuthText) << a.azimuth;
    EXPECT_EQ(axis.InclinationText(), a.inclinationText) << a.plunge;
  }
  // Far outside the net the plunge has no value.
  readout.MoveTo(surface, 3, 3);
  // (3, 3) lies 4.243 from the centre. Divided by sqrt(2) that is 3, which is no sine, so the
  // equal-area radius can't be turned back into a plunge.
  EXPECT_EQ(readout.InclinationText(), "--");
}

// A 421-pixel net window surface with the net's frame.
class NetSurface : public ::testing::Test {
 protected:
  NetSurface() : surface(421, 421), net(EqualArea, PolarGrid, true, surface) {}

  // Pixels of the four mirrored positions of (x, y), in drawing order.
  std::vector<std::pair<int, int>> Mirrored(double x, double y) const {
    return {{surface.WorldToPixelX(x), surface.WorldToPixelY(y)},
            {surface.WorldToPixelX(-x), surface.WorldToPixelY(y)},
            {surface.WorldToPixelX(x), surface.WorldToPixelY(-y)},
            {surface.WorldToPixelX(-x), surface.WorldToPixelY(-y)}};
  }

  // The surface must stay declared before the net: members are built in declaration order, and the
  // net's constructor already works on the surface.
  TMathImage surface;
  TProjectionNet net;
};

TEST_F(NetSurface, ConstructorSetsTheWorldFrameAndDrawsNothing) {
  // World 0 falls on pixel 210 and one world unit is 175 pixels, so x = 1 lands on 210 + 175 =
  // 385. Rows grow downward, so y = 1 lands on 210 - 175 = 35.
  EXPECT_EQ(surface.WorldToPixelX(1), 385);
  EXPECT_EQ(surface.WorldToPixelY(1), 35);
  EXPECT_FALSE(net.Drawn);
  EXPECT_EQ(net.Points.Count(), 0);
  EXPECT_EQ(test::Colours(surface), std::set<std::uint32_t>{kWhite});
}

TEST_F(NetSurface, SymetricAxesDrawsItsFourMirroredPositionsInOrder) {
  net.DrawNet(surface);
  TSymetricAxes mark(1, 0, 0, 1.0, Pixel, EqualArea, 0x123456);
  // The position is set by hand, overriding what the constructor projected, so that the expected
  // pixels follow from plain coordinates.
  mark.X = 0.3;
  mark.Y = 0.4;
  const auto expected = Mirrored(0.3, 0.4);
  std::vector<std::pair<int, int>> order;
  // The listener runs while the mark is being drawn and notes an expected pixel the first time it
  // carries the mark's colour. The list thus records the order of appearance, which the finished
  // picture could no longer show.
  surface.SetChangeListener([&] {
    for (const auto& p : expected)
      if (surface.Pixel(p.first, p.second) == 0x123456u &&
          std::find(order.begin(), order.end(), p) == order.end())
        order.push_back(p);
  });
  mark.Show(surface);
  EXPECT_EQ(order, expected);
  // Show must leave a black pen and a white brush behind, whatever colour the mark used, because
  // later drawing on the surface starts from them.
  EXPECT_EQ(surface.PenColor(), 0u);
  EXPECT_EQ(surface.BrushColor(), kWhite);
}

TEST_F(NetSurface, SymetricAxesOnAnAxisDrawsTwiceOnTheSamePixels) {
  net.DrawNet(surface);
  TSymetricAxes mark(1, 0, 0, 1.0, Pixel, EqualArea, 0x808080);
  mark.X = 0;
  mark.Y = 0.5;
  mark.Show(surface);
  int grey = 0;
  for (int r = 0; r < 421; ++r)
    for (int c = 0; c < 421; ++c) grey += surface.Pixel(c, r) == 0x808080u;
  // With x = 0 the mirrored positions coincide in pairs, so four drawings colour two pixels. A
  // count of 2 also shows that drawing a second time on a pixel doesn't cancel the first, and that
  // no other pixel took the colour.
  EXPECT_EQ(grey, 2);
}

TEST_F(NetSurface, SymetricAxesIsRecolouredOverItselfAndNeverErased) {
  net.DrawNet(surface);
  TSymetricAxes mark(2, 0, 0, 1.0, Square, EqualArea, 0x0000FF);
  mark.X = 0.5;
  mark.Y = -0.25;
  mark.Recolor(0x00FF00, surface);  // not shown: drawn
  const auto corners = Mirrored(0.5, -0.25);
  // A square of size 2 reaches two pixels from its middle, so its upper left corner is tested at
  // an offset of -2, -2 for all four positions.
  for (const auto& p : corners) EXPECT_EQ(surface.Pixel(p.first - 2, p.second - 2), 0x00FF00u);
  mark.Recolor(0xFF0000, surface);  // copy mode: the new colour replaces the old
  for (const auto& p : corners) EXPECT_EQ(surface.Pixel(p.first - 2, p.second - 2), 0xFF0000u);
  const QImage shown = surface.Picture().copy();
  mark.Hide(surface);
  EXPECT_FALSE(mark.Shown);
  // Hide only resets the flag. The pixels stay, and removing a mark from the picture takes a clear
  // and redraw of the net.
  EXPECT_EQ(surface.Picture(), shown);
}

TEST_F(NetSurface, PrimitiveCircleFillsItsBoxAndTheGridStaysInside) {
  net.DrawNet(surface);
  // The limits start inside out, so the first coloured pixel sets all four and each later one can
  // only widen the box. The expected box is 210 - 175 = 35 to 210 + 175 = 385 both ways.
  int left = 421, right = -1, top = 421, bottom = -1;
  for (int r = 0; r < 421; ++r)
    for (int c = 0; c < 421; ++c) {
      const std::uint32_t p = surface.Pixel(c, r);
      if (p == kWhite) continue;
      left = std::min(left, c);
      right = std::max(right, c);
      top = std::min(top, r);
      bottom = std::max(bottom, r);
    }
  EXPECT_EQ(left, 35);
  EXPECT_EQ(right, 385);
  EXPECT_EQ(top, 35);
  EXPECT_EQ(bottom, 385);
  EXPECT_EQ(surface.Pixel(35, 210), kNetGreen);
  EXPECT_EQ(surface.Pixel(210, 385), kNetGreen);
}

TEST_F(NetSurface, PolarGridHasItsColourAndAWhiteCentre) {
  net.DrawNet(surface);
  EXPECT_TRUE(net.Drawn);
  // The set is compared exactly, so a blended edge colour from smoothed lines would fail here.
  EXPECT_EQ(test::Colours(surface),
            (std::set<std::uint32_t>{kNetGreen, NetGridColour, kWhite}));
  // The centre disc (radius 0.1, 17.5 pixels) covers where the diameters meet.
  for (int r = 195; r <= 225; ++r)
    for (int c = 195; c <= 225; ++c)
      if ((c - 210) * (c - 210) + (r - 210) * (r - 210) <= 15 * 15) {
        // The tested radius is 15 pixels, short of the disc's 17.5, so that rounding at its edge
        // doesn't matter.
        EXPECT_EQ(surface.Pixel(c, r), kWhite) << c << "," << r;
      }
  // The first diameter (east-west) and the tenth (north-south).
  EXPECT_EQ(surface.Pixel(300, 210), NetGridColour);
  EXPECT_EQ(surface.Pixel(100, 210), NetGridColour);
  EXPECT_EQ(surface.Pixel(210, 100), NetGridColour);
  // Each of the eight circles crosses the 5-degree ray between two diameters.
  for (int i = 1; i <= 8; ++i) {
    const double radius = TProjectionNet::PolarCircleRadius(EqualArea, i);
    const int c = surface.WorldToPixelX(radius * std::cos(DegToRad(5)));
    const int r = surface.WorldToPixelY(radius * std::sin(DegToRad(5)));
    bool found = false;
    // A circle may be rasterised one pixel beside the computed position, so the 3 by 3 block
    // around it is searched.
    for (int dr = -1; dr <= 1; ++dr)
      for (int dc = -1; dc <= 1; ++dc) found = found || surface.Pixel(c + dc, r + dr) == NetGridColour;
    EXPECT_TRUE(found) << "circle " << i;
  }
}

TEST(NetGeometry, PolarCircleRadii) {
  // Circle i stands for plunge 10 * i. For i = 1 the equal-area radius is sqrt(2) * sin(40°) =
  // 0.9090, the stereographic one tan(40°) = 0.8391 and the orthographic one cos(10°) = 0.9848.
  // The radii shrink as i grows.
  const double equalArea[] = {0.9090, 0.8112, 0.7071, 0.5977, 0.4837, 0.3660, 0.2456, 0.1233};
  const double stereographic[] = {0.8391, 0.7002, 0.5774, 0.4663, 0.3640, 0.2679, 0.1763, 0.0875};
  const double orthographic[] = {0.9848, 0.9397, 0.8660, 0.7660, 0.6428, 0.5000, 0.3420, 0.1736};
  for (int i = 1; i <= 8; ++i) {
    EXPECT_NEAR(TProjectionNet::PolarCircleRadius(EqualArea, i), equalArea[i - 1], 5e-5);
    EXPECT_NEAR(TProjectionNet::PolarCircleRadius(Stereographic, i), stereographic[i - 1], 5e-5);
    EXPECT_NEAR(TProjectionNet::PolarCircleRadius(Orthographic, i), orthographic[i - 1], 5e-5);
    // An unknown projection kind gives radius 0 for each circle instead of failing.
    EXPECT_EQ(TProjectionNet::PolarCircleRadius(7, i), 0);
  }
}

TEST(NetGeometry, EquatorialCirclesPassWhereTheyShould) {
  // Small circle 3 lies 30 degrees from north. It starts on the primitive circle at x = sin(30°) =
  // 0.5, and its middle point, index 9 of 19, crosses the north-south axis at plunge 30, where the
  // radius is sqrt(2) * sin(30°) = 0.707107.
  const auto small = TProjectionNet::SmallCirclePath(EqualArea, 3);
  ASSERT_EQ(small.size(), 19u);
  EXPECT_NEAR(small[0].x(), 0.5, 1e-12);  // azimuth 30 on the primitive circle
  EXPECT_NEAR(small[9].x(), 0, 1e-9);
  EXPECT_NEAR(small[9].y(), 0.707107, 1e-6);
  EXPECT_NEAR(small[18].x(), -0.5, 1e-9);  // back to the primitive circle at 330

  const auto great = TProjectionNet::GreatCirclePath(EqualArea, 2);
  ASSERT_EQ(great.size(), 17u);
  // Great circle 2 crosses the east-west diameter 20 degrees from the vertical, on the west side,
  // at its middle point, index 8 of 17.
  EXPECT_NEAR(great[8].x(), static_cast<double>(ProjectX(EqualArea, 270, 70)), 1e-9);
  EXPECT_NEAR(great[8].y(), 0, 1e-9);

  // Small circle 9 is the east-west diameter; great circle 0 the north-south one.
  for (const QPointF& p : TProjectionNet::SmallCirclePath(EqualArea, 9)) EXPECT_NEAR(p.y(), 0, 1e-9);
  for (const QPointF& p : TProjectionNet::GreatCirclePath(EqualArea, 0)) EXPECT_NEAR(p.x(), 0, 1e-9);
}

TEST(NetDrawing, EquatorialGridIsDrawnThroughItsPassPoints) {
  TMathImage surface(421, 421);
  TProjectionNet net(EqualArea, EquatorialGrid, true, surface);
  net.DrawNet(surface);
  EXPECT_EQ(test::Colours(surface),
            (std::set<std::uint32_t>{kNetGreen, NetGridColour, kWhite}));
  // Two middle points and one off the middle of a negatively numbered great circle, so both signs
  // of the number are seen on the picture.
  const QPointF points[] = {TProjectionNet::SmallCirclePath(EqualArea, 3)[9],
                            TProjectionNet::GreatCirclePath(EqualArea, 2)[8],
                            TProjectionNet::GreatCirclePath(EqualArea, -5)[4]};
  for (const QPointF& p : points)
    EXPECT_EQ(surface.Pixel(surface.WorldToPixelX(p.x()), surface.WorldToPixelY(p.y())), NetGridColour)
        << p.x() << "," << p.y();
  // Every circle keeps 10 degrees away from north: the net is blank there.
  EXPECT_EQ(surface.Pixel(surface.WorldToPixelX(0.03), surface.WorldToPixelY(0.95)), kWhite);
  // On the axis itself the north-south diameter has to stop as well: 10 degrees from north the
  // equal-area radius is 0.909, below the 0.95 tested.
  EXPECT_EQ(surface.Pixel(surface.WorldToPixelX(0), surface.WorldToPixelY(0.95)), kWhite);
}

TEST(NetDrawing, WithoutGridOnlyThePrimitiveCircle) {
  for (int style : {0, 1, 9}) {
    TMathImage surface(101, 101);
    TProjectionNet net(EqualArea, static_cast<std::uint8_t>(style), false, surface);
    net.DrawNet(surface);
    EXPECT_EQ(test::Colours(surface), (std::set<std::uint32_t>{kNetGreen, kWhite}));
    EXPECT_EQ(surface.PenColor(), NetGridColour);  // the pen keeps the grid colour
  }
  // An unknown style with the grid on draws no grid either.
  TMathImage surface(101, 101);
  TProjectionNet net(EqualArea, 9, true, surface);
  net.DrawNet(surface);
  EXPECT_EQ(test::Colours(surface), (std::set<std::uint32_t>{kNetGreen, kWhite}));
}

TEST_F(NetSurface, DrawNetTwiceDrawsOnce) {
  net.DrawNet(surface);
  surface.SetPixel(200, 150, 0x0000FF);  // a pixel the net would paint white
  net.DrawNet(surface);
  // The foreign pixel survives because the second call finds the net already drawn and paints
  // nothing.
  EXPECT_EQ(surface.Pixel(200, 150), 0x0000FFu);
}

TEST_F(NetSurface, ClearNetOnAnUndrawnNetTouchesNothing) {
  // A patterned surface makes any write visible; on a white one, a needless clear would go
  // unnoticed.
  test::FillPattern(surface);
  const QImage before = surface.Picture().copy();
  net.ClearNet(surface);
  EXPECT_EQ(surface.Picture(), before);
  EXPECT_FALSE(net.Drawn);
}

TEST_F(NetSurface, ClearNetAndRedrawBringBackNetAndMarksInOrder) {
  net.DrawNet(surface);
  auto first = std::make_unique<TSymetricAxes>(1, 0, 0, 1.0, Pixel, EqualArea, 0x0000FF);
  auto second = std::make_unique<TSymetricAxes>(1, 0, 0, 2.0, Pixel, EqualArea, 0x00FF00);
  first->X = second->X = 0.4;
  first->Y = second->Y = 0.2;
  // The net takes ownership with AddMark. This plain pointer stays valid only as long as the net
  // keeps the mark, which ClearNet does and ClearMarks doesn't.
  TSymetricAxes* firstMark = first.get();
  net.AddMark(std::move(first));
  net.AddMark(std::move(second));
  net.Redraw(surface);
  const auto pixels = Mirrored(0.4, 0.2);
  for (const auto& p : pixels) EXPECT_EQ(surface.Pixel(p.first, p.second), 0x00FF00u);

  net.ClearNet(surface);
  EXPECT_FALSE(net.Drawn);
  EXPECT_FALSE(net.Points.Shown);
  EXPECT_FALSE(firstMark->Shown);
  EXPECT_EQ(test::Colours(surface), std::set<std::uint32_t>{kWhite});

  // Both marks share the same pixels. Were they redrawn in another order than they were added,
  // this new colour would end up on top.
  firstMark->Colour = 0xFF0000;
  net.Redraw(surface);
  EXPECT_TRUE(net.Drawn);
  EXPECT_TRUE(net.Points.Shown);
  for (const auto& p : pixels) EXPECT_EQ(surface.Pixel(p.first, p.second), 0x00FF00u);  // added last
  EXPECT_EQ(surface.Pixel(35, 210), kNetGreen);
}

TEST_F(NetSurface, ClearMarksFreesTheMarksWithoutErasing) {
  net.DrawNet(surface);
  net.AddMark(std::make_unique<TSymetricAxes>(1, 45, 45, 1.0, Pixel, EqualArea, 0x0000FF));
  net.Redraw(surface);
  const QImage shown = surface.Picture().copy();
  net.ClearMarks(surface);
  EXPECT_EQ(net.Points.Count(), 0);
  // Freeing the marks leaves their pixels in the picture, so a caller who wants them gone has to
  // clear and redraw the net.
  EXPECT_EQ(surface.Picture(), shown);
  net.ClearMarks(surface);  // an empty net: nothing
  EXPECT_EQ(surface.Picture(), shown);
}

TEST_F(NetSurface, DrawCircleUsesPenAndBrush) {
  surface.SetPenColor(0x0000FF);
  surface.SetBrushColor(0x00FF00);
  net.DrawCircle(surface, 0.5, 0.5, 0.2);  // pixel box 262..332 by 88..158
  EXPECT_EQ(surface.Pixel(surface.WorldToPixelX(0.5), surface.WorldToPixelY(0.5)), 0x00FF00u);
  EXPECT_EQ(surface.Pixel(surface.WorldToPixelX(0.3), surface.WorldToPixelY(0.5)), 0x0000FFu);
  // This point lies 0.25 above the centre, outside the radius of 0.2, so neither pen nor brush may
  // reach it.
  EXPECT_EQ(surface.Pixel(surface.WorldToPixelX(0.5), surface.WorldToPixelY(0.75)), kWhite);
}

}  // namespace
}  // namespace faldoran
