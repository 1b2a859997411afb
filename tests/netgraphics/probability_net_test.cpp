// The probability shading: a colour map whose lightness grows with the
// value, and the net that shows each orientation in the colour of its
// probability.
#include <gtest/gtest.h>

#include <cmath>

#include <QColor>
#include <QImage>
#include <stdexcept>
#include <vector>

#include "ProbabilityColours.h"
#include "ProbabilityNet.h"
#include "Regime.h"

namespace faldoran {
namespace {

double Luminance(const QColor& c) { return 0.2126 * c.redF() + 0.7152 * c.greenF() + 0.0722 * c.blueF(); }

TEST(ProbabilityColours, LightnessGrowsWithTheValueAndNoColourIsGrey) {
  double previous = -1;
  for (int i = 0; i <= 100; ++i) {
    const QColor c = ProbabilityColour(i / 100.0);
    EXPECT_GT(Luminance(c), previous) << i;
    previous = Luminance(c);
    EXPECT_FALSE(c.red() == c.green() && c.green() == c.blue()) << i;
  }
  // Dark blue-violet at 0, yellow at 1; outside values and NaN clamp.
  EXPECT_LT(ProbabilityColour(0).green(), 10);
  EXPECT_GT(ProbabilityColour(1).red(), 240);
  EXPECT_LT(ProbabilityColour(1).blue(), 60);
  EXPECT_EQ(ProbabilityColour(-3), ProbabilityColour(0));
  EXPECT_EQ(ProbabilityColour(7), ProbabilityColour(1));
  EXPECT_EQ(ProbabilityColour(std::nan("")), ProbabilityColour(0));
  const QColor half = ProbabilityColour(0.5);
  EXPECT_EQ(ProbabilityMarkColour(0.5), static_cast<std::uint32_t>(half.red() | half.green() << 8 | half.blue() << 16));
}

long CountColour(const QImage& image, const QColor& colour) {
  long n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour;
  return n;
}

TEST(ProbabilityNet, ShowsEachOrientationInTheColourOfItsProbability) {
  const auto orientations = SweepOrientations(VerticalAxisFor(Regime::Normal), 2.0);
  std::vector<double> probability(orientations.size(), 0.0);
  const QImage none = RenderProbabilityPicture(orientations, probability, 201, "c");
  EXPECT_EQ(none.size(), QSize(201, 201 + kProbabilityBarHeight));
  const QImage noneNet = none.copy(0, 0, 201, 201);
  EXPECT_EQ(CountColour(noneNet, ProbabilityColour(1)), 0);

  // Half the orientations certain, the other half at 0.5.
  for (std::size_t k = 0; k < probability.size(); ++k) probability[k] = k % 2 ? 1.0 : 0.5;
  const QImage picture = RenderProbabilityPicture(orientations, probability, 201, "c").copy(0, 0, 201, 201);
  const long certain = CountColour(picture, ProbabilityColour(1));
  const long half = CountColour(picture, ProbabilityColour(0.5));
  EXPECT_GT(certain, static_cast<long>(orientations.size()));  // mirrored into the four octants
  EXPECT_GT(half, static_cast<long>(orientations.size()));
  // The vertical pole is the first orientation: at the centre, in its colour.
  EXPECT_EQ(picture.pixelColor(100, 100), ProbabilityColour(0.5));

  TMathImage surface(50, 50);
  TProjectionNet net(EqualArea, PolarGrid, true, surface);
  EXPECT_THROW(DrawProbabilityNet(orientations, std::vector<double>(3, 0.0), net, surface), std::invalid_argument);
}

// The probability is shaded smoothly, every pixel of the net in the colour
// of its nearest sampled orientation, not one dot per orientation; with a
// scene the net carries its stress labels, north and SHmax.
TEST(ProbabilityNet, ShadesEveryPixelAndCarriesTheScenesLabels) {
  const auto orientations = SweepOrientations(VerticalAxisFor(Regime::Normal), 5.0);
  const std::vector<double> certain(orientations.size(), 1.0);
  const QImage picture = RenderProbabilityPicture(orientations, certain, 201, "c").copy(0, 0, 201, 201);
  long inside = 0;
  for (int y = 0; y < 201; ++y)
    for (int x = 0; x < 201; ++x) inside += std::hypot(x - 100, y - 100) < 90;
  // (the grid and the rim keep their pixels; one dot per orientation would fill a sixth)
  EXPECT_GT(CountColour(picture, ProbabilityColour(1)), inside * 60 / 100);

  NetScene scene;
  scene.parameters = DefaultAnalysisParameters();
  scene.parameters.ShmaxAzimuth = 30;
  scene.step = 5;
  const QImage labelled = RenderProbabilityPicture(orientations, certain, 201, "c", scene).copy(0, 0, 201, 201);
  const QColor green(0, 128, 0);  // the labels' green
  EXPECT_GT(CountColour(labelled, green), CountColour(picture, green) + 50);
}

}  // namespace
}  // namespace faldoran
