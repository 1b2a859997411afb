// The rose diagram: the petals' outlines, the equal-area scale rings and the
// mean line (RoseGeometry, no Qt), and the painted picture and its exports
// (RoseDrawing).
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "RoseDrawing.h"
#include "RoseGeometry.h"

namespace faldoran {
namespace {

// Three dip directions in the bin 10..20° and one in 100..110°.
RoseDiagram FourPlanes(RoseAzimuth azimuth) { return RoseDiagramOf({10, 12, 15, 100}, azimuth, 10); }

double PolygonArea(const std::vector<RosePoint>& outline) {
  double twice = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const RosePoint& a = outline[i];
    const RosePoint& b = outline[(i + 1) % outline.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::abs(twice) / 2;
}

TEST(RoseGeometry, PetalsAreSectorsOfTheirBinsFromTheCentre) {
  const RoseLayout layout = LayOutRose(FourPlanes(RoseAzimuth::DipDirection), 2);
  ASSERT_EQ(layout.petals.size(), 2u);
  EXPECT_EQ(layout.largestCount, 3);
  const RosePetal& big = layout.petals[0];
  EXPECT_EQ(big.bin, 1u);
  EXPECT_EQ(big.count, 3);
  EXPECT_DOUBLE_EQ(big.fromAzimuth, 10);
  EXPECT_DOUBLE_EQ(big.toAzimuth, 20);
  EXPECT_DOUBLE_EQ(big.radius, 1);
  // The centre, then 5 arc steps of 2°: 7 points, the arc's ends at the
  // bin's azimuths, x east and y north.
  ASSERT_EQ(big.outline.size(), 7u);
  EXPECT_EQ(big.outline[0].x, 0);
  EXPECT_EQ(big.outline[0].y, 0);
  const double d = std::numbers::pi / 180;
  EXPECT_NEAR(big.outline[1].x, std::sin(10 * d), 1e-15);
  EXPECT_NEAR(big.outline[1].y, std::cos(10 * d), 1e-15);
  EXPECT_NEAR(big.outline[6].x, std::sin(20 * d), 1e-15);
  EXPECT_NEAR(big.outline[6].y, std::cos(20 * d), 1e-15);
  for (std::size_t i = 1; i < big.outline.size(); ++i)
    EXPECT_NEAR(std::hypot(big.outline[i].x, big.outline[i].y), 1, 1e-15) << i;
  const RosePetal& small = layout.petals[1];
  EXPECT_EQ(small.bin, 10u);
  EXPECT_NEAR(small.radius, std::sqrt(1.0 / 3), 1e-15);
  // An arc step wider than the bin still draws its two ends.
  EXPECT_EQ(LayOutRose(FourPlanes(RoseAzimuth::DipDirection), 45).petals[0].outline.size(), 3u);
}

// A petal's area is its count's share, and a ring stands at the radius a
// petal of its count reaches.
TEST(RoseGeometry, PetalsAndRingsAreEqualArea) {
  const RoseLayout layout = LayOutRose(FourPlanes(RoseAzimuth::DipDirection), 0.05);
  ASSERT_EQ(layout.petals.size(), 2u);
  EXPECT_NEAR(PolygonArea(layout.petals[0].outline) / PolygonArea(layout.petals[1].outline), 3, 1e-6);
  ASSERT_EQ(layout.rings.size(), 3u);  // 1, 2 and 3 planes; no ring at 0
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(layout.rings[i].count, static_cast<int>(i + 1));
    EXPECT_NEAR(layout.rings[i].radius, std::sqrt((i + 1) / 3.0), 1e-15);
  }
  EXPECT_DOUBLE_EQ(layout.rings[0].radius, layout.petals[1].radius);
  // Rings at whole counts only, at most the number asked for.
  RoseDiagram many = FourPlanes(RoseAzimuth::DipDirection);
  many.counts.assign(36, 0);
  many.counts[4] = 38;
  const RoseLayout scaled = LayOutRose(many, 2, 4);
  ASSERT_EQ(scaled.rings.size(), 3u);
  EXPECT_EQ(scaled.rings[0].count, 10);
  EXPECT_EQ(scaled.rings[2].count, 30);
}

TEST(RoseGeometry, TheMeanIsARadiusOrForStrikesADiameter) {
  const struct {
    RoseDiagram rose;
    std::size_t ends;
  } cases[] = {
      {FourPlanes(RoseAzimuth::DipDirection), 1},
      {FourPlanes(RoseAzimuth::Strike), 2},
      {RoseDiagramOf({0, 180}, RoseAzimuth::DipDirection, 30), 0},  // opposite: no mean
  };
  for (const auto& c : cases) {
    const RoseLayout layout = LayOutRose(c.rose);
    ASSERT_EQ(layout.meanEnds.size(), c.ends);
    if (c.ends == 0) continue;
    const RosePoint expected = RoseAt(c.rose.meanDirection, 1);
    EXPECT_NEAR(layout.meanEnds[0].x, expected.x, 1e-15);
    EXPECT_NEAR(layout.meanEnds[0].y, expected.y, 1e-15);
    if (c.ends == 2) {
      EXPECT_NEAR(layout.meanEnds[1].x, -expected.x, 1e-15);
      EXPECT_NEAR(layout.meanEnds[1].y, -expected.y, 1e-15);
    }
  }
  // Strikes are mirrored: every petal has its opposite.
  const RoseLayout strikes = LayOutRose(FourPlanes(RoseAzimuth::Strike));
  ASSERT_EQ(strikes.petals.size(), 4u);
  EXPECT_EQ(strikes.petals[0].bin + 18, strikes.petals[2].bin);
  EXPECT_EQ(strikes.petals[0].count, strikes.petals[2].count);
}

TEST(RoseGeometry, NoCountsGiveNothingAndABadArcStepIsRefused) {
  RoseDiagram empty;
  empty.counts.assign(36, 0);
  const RoseLayout layout = LayOutRose(empty);
  EXPECT_TRUE(layout.petals.empty());
  EXPECT_TRUE(layout.rings.empty());
  for (const double step : {0.0, -1.0, std::nan("")})
    EXPECT_THROW(LayOutRose(FourPlanes(RoseAzimuth::DipDirection), step), std::invalid_argument) << step;
}

// The colour of the picture at azimuth `azimuth` and a fraction `r` of the
// circle's radius.
QRgb PixelAt(const QImage& image, double azimuth, double r) {
  const RoseFrame frame = RoseFrameIn(QRectF(image.rect()), QFont());
  const RosePoint p = RoseAt(azimuth, r * frame.radius);
  return image.pixel(QPoint(static_cast<int>(std::lround(frame.centre.x() + p.x)),
                            static_cast<int>(std::lround(frame.centre.y() - p.y))));
}

TEST(RoseDrawing, PetalsLandInTheirBinsAndStrikesAreMirrored) {
  const QSize size(400, 440);
  const QRgb white = qRgb(255, 255, 255);
  for (const RoseAzimuth azimuth : {RoseAzimuth::DipDirection, RoseAzimuth::Strike}) {
    // Dip directions: 3 planes in 0..30°, 1 in 90..120°. Strikes (dip
    // direction - 90, mirrored): 3 in 90..120° and 270..300°, 1 in 0..30°
    // and 180..210°.
    const RoseDiagram rose = RoseDiagramOf({10, 12, 15, 100}, azimuth, 30);
    QImage image;
    ASSERT_TRUE(image.loadFromData(RosePngBytes(rose, size), "PNG"));
    ASSERT_EQ(image.size(), size);
    const double inPetal = azimuth == RoseAzimuth::DipDirection ? 25 : 295;  // strike = dip direction - 90
    EXPECT_NE(PixelAt(image, inPetal, 0.5), white);
    EXPECT_EQ(PixelAt(image, inPetal + 180, 0.5), azimuth == RoseAzimuth::Strike ? PixelAt(image, inPetal, 0.5) : white);
    EXPECT_EQ(PixelAt(image, 200, 0.3) == white, azimuth == RoseAzimuth::DipDirection);
    EXPECT_EQ(PixelAt(image, 55, 0.5), white);
  }
}

TEST(RoseDrawing, TheSvgCarriesTheTitleAndTheFooter) {
  const RoseDiagram rose = FourPlanes(RoseAzimuth::Strike);
  const QByteArray svg = RoseSvgBytes(rose, RoseExportSize());
  EXPECT_TRUE(svg.startsWith("<?xml"));
  EXPECT_TRUE(svg.contains("<title>Diagrama de rosas</title>"));
  EXPECT_EQ(RoseTitle(rose), QString::fromUtf8("Rumbos (regla de la mano derecha), axiales"));
  const QStringList footer = RoseFooterLines(rose);
  ASSERT_EQ(footer.size(), 3);
  EXPECT_EQ(footer[0], QString::fromUtf8("N = 4 planos; pétalos de 10°; área proporcional al número"));
  EXPECT_TRUE(footer[1].startsWith(QString::fromUtf8("Dirección media: ")));
  // Undefined and infinite spreads are said, not printed as numbers.
  const QStringList opposite = RoseFooterLines(RoseDiagramOf({0, 180}, RoseAzimuth::DipDirection, 30));
  EXPECT_EQ(opposite[1], QString::fromUtf8("Dirección media: no definida; R̄ = 0.000"));
  EXPECT_EQ(opposite[2], QString::fromUtf8("Desviación estándar circular: ∞"));
}

}  // namespace
}  // namespace faldoran
