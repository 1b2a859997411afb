// The net in its projections, hemispheres and shadings.
#include "ShadedNet.h"
#include "NetSceneDrawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

#include "NetTestSupport.h"
#include "Contours.h"
#include "Regime.h"

namespace faldoran {
namespace {

TEST(NetView, KnownPolesFallWhereEachProjectionAndHemispherePutsThem) {
  const double ea30 = std::sqrt(2.0) * std::sin(M_PI / 6);  // equal-area radius of plunge 30
  const double st30 = std::tan(M_PI / 6);                   // equal-angle radius of plunge 30
  struct Case {
    ProjectionKind projection;
    Hemisphere hemisphere;
    double turn, azimuth, plunge, x, y;
  };
  // For the upper hemisphere both coordinates change sign, since the opposite end of the line is
  // plotted. At 45/60 the equal-angle radius is tan(15°) = 0.2679, so both coordinates are -0.2679
  // * 0.7071 = -0.1895. A turn is added to the azimuth: with 90 in the upper hemisphere, north
  // goes to 0 + 180 + 90 = 270, which is west.
  const Case cases[] = {
      {EqualArea, Hemisphere::Lower, 0, 0, 30, 0, ea30},
      {Stereographic, Hemisphere::Lower, 0, 0, 30, 0, st30},
      {Stereographic, Hemisphere::Lower, 0, 90, 0, 1, 0},
      {Stereographic, Hemisphere::Lower, 0, 123, 90, 0, 0},
      {Stereographic, Hemisphere::Upper, 0, 0, 30, 0, -st30},   // the upward end lies south
      {EqualArea, Hemisphere::Upper, 0, 90, 30, -ea30, 0},
      {Stereographic, Hemisphere::Upper, 0, 45, 60, -std::tan(M_PI / 12) * std::sqrt(0.5), -std::tan(M_PI / 12) * std::sqrt(0.5)},
      {EqualArea, Hemisphere::Lower, 90, 0, 30, ea30, 0},       // turned: north goes east
      {Stereographic, Hemisphere::Upper, 90, 0, 30, -st30, 0},
  };
  for (const Case& c : cases) {
    const NetView view{c.projection, c.hemisphere, c.turn};
    const NetPosition p = ViewPosition(view, c.azimuth, c.plunge);
    EXPECT_NEAR(p.x, c.x, 1e-12) << ProjectionWord(c.projection) << " " << HemisphereWord(c.hemisphere) << " "
                                 << c.azimuth << "/" << c.plunge;
    EXPECT_NEAR(p.y, c.y, 1e-12) << ProjectionWord(c.projection) << " " << HemisphereWord(c.hemisphere) << " "
                                 << c.azimuth << "/" << c.plunge;
  }
}

TEST(NetView, PositionsLeadBackToTheirLines) {
  for (ProjectionKind projection : {EqualArea, Stereographic})
    for (Hemisphere hemisphere : {Hemisphere::Lower, Hemisphere::Upper})
      for (double turn : {0.0, 37.0}) {
        const NetView view{projection, hemisphere, turn};
        // The azimuths run from 5 to 325 and so keep clear of north, where 0 and 360 would differ
        // by a full turn in a plain comparison. The plunges stop at 89 because a vertical line has
        // no azimuth to lead back to.
        for (double azimuth = 5; azimuth < 360; azimuth += 40)
          for (double plunge : {1.0, 25.0, 60.0, 89.0}) {
            const NetPosition p = ViewPosition(view, azimuth, plunge);
            const auto line = ViewLine(view, p.x, p.y);
            ASSERT_TRUE(line);
            // The downward end comes back for both hemispheres and turns, so callers needn't undo
            // the view themselves.
            EXPECT_NEAR(line->trend, azimuth, 1e-9);
            EXPECT_NEAR(line->plunge, plunge, 1e-9);
          }
        // 0.8² + 0.7² = 1.13, more than 1. Such a position has no line, and neither has one that
        // isn't a number.
        EXPECT_FALSE(ViewLine(view, 0.8, 0.7));  // outside the primitive circle
        EXPECT_FALSE(ViewLine(view, std::nan(""), 0));
      }
}

TEST(NetView, WordsReadBack) {
  EXPECT_EQ(ProjectionOfWord("equal-angle"), Stereographic);
  EXPECT_EQ(ProjectionOfWord("equal-area"), EqualArea);
  // The polar circles know an orthographic projection, but it has no word here. Words must also
  // match in case, so an unknown one gives an empty result and not a default.
  EXPECT_FALSE(ProjectionOfWord("orthographic"));
  EXPECT_EQ(HemisphereOfWord("upper"), Hemisphere::Upper);
  EXPECT_FALSE(HemisphereOfWord("Upper"));
}

class ShadedNetTest : public ::testing::Test {
 protected:
  // The net is built on the surface, so the surface has to be declared first below.
  ShadedNetTest() : surface(211, 211), net(EqualArea, PolarGrid, true, surface) { DefaultAnalysisState(state); }
  // The scene of `state` at the coarse step with a quantity and view.
  NetScene SceneOf(ShadeQuantity quantity, ProjectionKind projection = EqualArea,
                   Hemisphere hemisphere = Hemisphere::Lower) const {
    NetScene scene;
    scene.parameters = state;
    scene.step = kCoarseStep;
    scene.quantity = quantity;
    scene.projection = projection;
    scene.hemisphere = hemisphere;
    return scene;
  }
  AnalysisState state;
  TMathImage surface;
  TProjectionNet net;
};

TEST_F(ShadedNetTest, TheDefaultChoiceIsTheSweepsOwnPictureBitForBit) {
  // The reference picture is rendered from a copy, so that rendering can't change the state the
  // scene is built from.
  AnalysisState plain = state;
  const SweepPicture expected = RenderSweepPicture(plain, kCoarseStep, 211);
  const SweepDrawingResult drawn = DrawNetScene(SceneOf(ShadeQuantity::Margin), net, surface);
  EXPECT_EQ(surface.Picture(), expected.picture);
  EXPECT_EQ(drawn.counts.reactivated, expected.result.counts.reactivated);
  // One mark stands on the net for each reactivated orientation of the coarse sweep; the next test
  // expects the same 2638 as a count.
  EXPECT_EQ(net.Points.Count(), 2638);
}

TEST_F(ShadedNetTest, ColourModesShadeEveryPixelOfTheDiscAndKeepTheGrid) {
  const AnalysisState given = state;
  NetShadeChoice choice;
  choice.quantity = ShadeQuantity::Dilation;
  choice.view.projection = Stereographic;
  const SweepDrawingResult drawn = DrawNetScene(SceneOf(choice.quantity, choice.view.projection), net, surface);
  EXPECT_EQ(drawn.counts.reactivated, 2638);  // the counts are the sweep's
  EXPECT_EQ(net.Points.Count(), 0);           // no marks: the shading is per pixel
  // This shading is built separately from the same state and serves as the reference. It is read
  // through choice.view, which has to describe the same view as the scene drawn above.
  const NetShading shading(given, ShadeQuantity::Dilation);
  int shaded = 0, grid = 0;
  for (int row = 0; row < 211; row += 3)
    for (int col = 0; col < 211; col += 3) {
      const double x = surface.PixelToWorldX(col), y = surface.PixelToWorldY(row);
      const std::optional<double> value = ShadedValueAt(shading, choice.view, x, y);
      const std::uint32_t pixel = surface.Pixel(col, row);
      if (!value) continue;
      // Grid and circle are drawn over the shading, so these pixels can't show its colour and are
      // only counted.
      if (pixel == NetGridColour || pixel == kNetGreen) {
        ++grid;
        continue;
      }
      ++shaded;
      // The shading's colour is converted to the surface's own form before comparing; the raw
      // values aren't interchangeable.
      EXPECT_EQ(pixel, SurfaceColourOf(shading.ColourOf(*value))) << col << "," << row;
    }
  // These minimum counts keep the test from passing when the loop has found no value, or no grid
  // over the shading.
  EXPECT_GT(shaded, 2000);
  EXPECT_GT(grid, 50);
  // Outside the circle the background stays white.
  EXPECT_EQ(surface.Pixel(2, 2), 0xFFFFFFu);
}

TEST_F(ShadedNetTest, MarginInAnotherViewUsesTheSweepsGreys) {
  const SweepDrawingResult drawn =
      DrawNetScene(SceneOf(ShadeQuantity::Margin, EqualArea, Hemisphere::Upper), net, surface);
  bool black = false;
  // The colours of circle and grid are left out. Everything else, the white background included,
  // has to be a grey.
  for (std::uint32_t c : test::Colours(surface)) {
    if (c == kNetGreen || c == NetGridColour) continue;
    EXPECT_TRUE(test::IsGrey(c)) << std::hex << c;
    black = black || c == 0;
  }
  EXPECT_GT(drawn.counts.dmax, 0);
  EXPECT_TRUE(black);  // Dmax itself is on the net
}

TEST_F(ShadedNetTest, ContoursOfTheDilationTendencyFollowItsLevels) {
  const NetShading shading(state, ShadeQuantity::Dilation);
  const NetView view{};
  const auto levels = DefaultContourLevels(shading);
  ASSERT_EQ(levels.size(), 5u);
  const auto lines = ShadingContours(shading, view, 121, levels);
  // Without this check an empty result would pass, as the loops below would have nothing to test.
  ASSERT_FALSE(lines.empty());
  for (const ContourLine& line : lines)
    for (const ContourPoint& p : line.points) {
      // The quantity is computed afresh at each contour point. It must exist, which keeps the
      // lines inside the circle, and lie within 0.02 of the line's level.
      const auto v = ShadedValueAt(shading, view, p.x, p.y);
      ASSERT_TRUE(v);
      EXPECT_NEAR(*v, line.level, 0.02);
    }
}

// The shading's colours come from double precision: against the colours
// of the extended values at every pixel, a colour may differ only where a
// value lies on the boundary between two entries of the map (or two grey
// levels), and then by one entry. The counts are printed for the record.
TEST_F(ShadedNetTest, ShadingImageDiffersFromTheExtendedColoursByRoundingOnly) {
  const int side = 421;
  std::size_t pixels = 0, differing = 0;
  for (ShadeQuantity q : {ShadeQuantity::Slip, ShadeQuantity::Dilation, ShadeQuantity::Dpf, ShadeQuantity::Margin})
    for (const NetView view : {NetView{}, NetView{Stereographic, Hemisphere::Upper, 30}}) {
      // Four quantities in two views make eight images, each compared on its own, so one bad
      // combination can't hide in the total.
      const NetShading shading(state, q, 45.2785);
      const QImage image = ShadingImage(shading, view, side);
      const std::vector<double> xs = ShadingImagePositions(side);
      std::size_t here = 0;
      int largest = 0;
      for (int row = 0; row < side; ++row)
        for (int col = 0; col < side; ++col) {
          // The image spans just the circle's box, without the margin of the net window. Rows run
          // downward from north and are taken at pixel centres: row 0 gives y = 1 - 1/421 =
          // 0.9976, row 210 gives 0 and row 420 gives -0.9976.
          const std::optional<LineAttitude> line =
              ViewLine(view, xs[static_cast<std::size_t>(col)], 1 - (row + 0.5) * 2 / side);
          const QRgb got = image.pixel(col, row);
          if (!line) {
            // Outside the circle the image must be fully transparent, so that the background shows
            // when it is laid over something.
            ASSERT_EQ(qAlpha(got), 0) << col << "," << row;
            continue;
          }
          ++pixels;
          // The colour is given full opacity here because the image's pixels carry an alpha
          // channel and are compared whole.
          const QRgb expected = 0xFF000000u | shading.ColourOf(shading.ValueAt(line->trend, line->plunge));
          if (got == expected) continue;
          ++here;
          // Keeps the largest difference in a single channel over the whole image, which tells a
          // step to a neighbouring colour from a wrong value.
          largest = std::max({largest, std::abs(qRed(got) - qRed(expected)), std::abs(qGreen(got) - qGreen(expected)),
                              std::abs(qBlue(got) - qBlue(expected))});
        }
      differing += here;
      // At most 5 pixels may differ in each image, so at most 40 over all eight.
      EXPECT_LE(here, 5u) << ShadeQuantityWord(q);
      EXPECT_LE(largest, 8) << ShadeQuantityWord(q);  // one map entry apart, at most
      if (here > 0)
        std::cout << ShadeQuantityWord(q) << " " << ProjectionWord(view.projection) << ": " << here
                  << " pixels differ, by at most " << largest << " in a channel\n";
    }
  std::cout << differing << " of " << pixels << " shaded pixels differ from the extended colours\n";
}

// The net window's shaded picture is shaded from the same kept table as a
// figure's: a second drawing of the same view is the first bit for bit, and
// one after a change of view and back as well.
TEST_F(ShadedNetTest, RedrawingFromTheKeptTableGivesTheSamePicture) {
  NetShadeChoice choice;
  choice.quantity = ShadeQuantity::Slip;
  choice.view = NetView{Stereographic, Hemisphere::Lower, 20};
  // The sweep is sampled once and its counts go to every drawing below, so the view is the only
  // thing that changes between them.
  const SweepCounts counts = SampleOrientations(state, kCoarseStep, {});
  DrawShadedNet(net, surface, state, counts, choice);
  // A deep copy, independent of the surface, because the same surface is drawn on again.
  const QImage first = surface.Picture().copy();
  DrawShadedNet(net, surface, state, counts, choice);
  EXPECT_EQ(surface.Picture(), first);
  NetShadeChoice other = choice;
  other.view.turn = 65;
  DrawShadedNet(net, surface, state, counts, other);
  // The turned view has to give another picture. Otherwise the last comparison would also pass if
  // later drawings left the surface as it was.
  EXPECT_NE(surface.Picture(), first);
  DrawShadedNet(net, surface, state, counts, choice);
  // Going back to the first view has to replace the turned picture completely; any remainder of it
  // would show up here.
  EXPECT_EQ(surface.Picture(), first);
}

}  // namespace
}  // namespace faldoran
