// The drawing of the Mohr diagram: the mapping between MPa and pixels at
// equal scales, the point cloud's greys (darker over lighter, whatever the
// order), what lands on the picture, and the exported SVG and PNG.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QXmlStreamReader>
#include <cmath>
#include <map>

#include "DefaultState.h"
#include "GreyShade.h"
#include "MohrDrawing.h"
#include "Sweep.h"

namespace faldoran {
namespace {

using test::Defaults;

MohrStress KnownStress() { return MohrStressOf(StressFromMagnitudes(100, 70, 40, 10, 0), {0.6L, 0}); }

TEST(MohrDrawing, LayoutMapsBothWaysAtEqualScales) {
  for (const auto& [size, legend] : {std::pair{QSizeF(640, 420), false}, std::pair{QSizeF(900, 400), true},
                                     std::pair{QSizeF(300, 700), false}}) {
    const MohrChartLayout l(KnownStress(), size, legend);
    EXPECT_TRUE(QRectF(QPointF(0, 0), size).contains(l.plot));
    // One MPa is as long across as up.
    const QPointF o = l.ToPixel(0, 0), x = l.ToPixel(10, 0), y = l.ToPixel(0, 10);
    EXPECT_NEAR(x.x() - o.x(), o.y() - y.y(), 1e-9);
    EXPECT_NEAR(o.y(), l.plot.bottom(), 1e-9);
    const MohrPoint back = l.ToData(l.ToPixel(61.5, 12.25));
    EXPECT_NEAR(back.sigmaN, 61.5, 1e-9);
    EXPECT_NEAR(back.tau, 12.25, 1e-9);
    // The largest circle fits.
    EXPECT_LE(l.ToPixel(90, 0).x(), l.plot.right() + 1e-9);
    EXPECT_GE(l.ToPixel(60, 30).y(), l.plot.top() - 1e-9);
    EXPECT_EQ(l.legendBox.isEmpty(), !legend);
  }
}

// Points sharing a pixel: the darkest grey shows; a light point never covers a grey.
TEST(MohrDrawing, CloudShowsTheDarkestGreyOnTop) {
  const MohrChartLayout l(KnownStress(), QSizeF(400, 300), false);
  struct Row {
    const char* what;
    std::vector<MohrSample> samples;
    int expectedGrey;  // -1: the light colour
  };
  const float x = 50, t = 10;
  const Row rows[] = {
      {"light alone", {{x, t, -1}}, -1},
      {"largest margin is black", {{x, t, 4}}, 0},
      {"half margin, then light", {{x, t, 2}, {x, t, -1}}, ShadeLevel(2, 4)},
      {"light, then half margin", {{x, t, -1}, {x, t, 2}}, ShadeLevel(2, 4)},
      {"dark, then lighter grey", {{x, t, 4}, {x, t, 1}}, 0},
      {"lighter grey, then dark", {{x, t, 1}, {x, t, 4}}, 0},
      {"points off the chart or not numbers are left out",
       {{x, t, 2}, {NAN, t, 4}, {x, NAN, 4}, {1e30f, t, 4}, {-1e30f, t, 4}, {x, -1e30f, 4}}, ShadeLevel(2, 4)},
  };
  for (const Row& r : rows) {
    MohrSweep sweep;
    sweep.samples = r.samples;
    sweep.dmax = 4;
    const QImage cloud = RenderMohrCloud(sweep, l, 1);
    ASSERT_EQ(cloud.size(), QSize(static_cast<int>(std::ceil(l.plot.width())), static_cast<int>(std::ceil(l.plot.height()))));
    const QPointF p = l.ToPixel(x, t) - l.plot.topLeft();
    const QRgb c = cloud.pixel(static_cast<int>(p.x()), static_cast<int>(p.y()));
    if (r.expectedGrey < 0) {
      EXPECT_NE(qRed(c), qBlue(c)) << r.what;  // light blue, not a grey
    } else {
      EXPECT_EQ(c, qRgb(r.expectedGrey, r.expectedGrey, r.expectedGrey)) << r.what;
    }
    EXPECT_EQ(qAlpha(cloud.pixel(0, 0)), 0) << r.what << ": the rest is transparent";
  }
  // Twice the pixels at a device pixel ratio of 2.
  MohrSweep one;
  one.samples = {{x, t, 1}};
  one.dmax = 1;
  EXPECT_EQ(RenderMohrCloud(one, l, 2).size(),
            QSize(static_cast<int>(std::ceil(2 * l.plot.width())), static_cast<int>(std::ceil(2 * l.plot.height()))));
}

TEST(MohrDrawing, PictureShowsCirclesPlanesAndHighlight) {
  MohrScene scene = AnalysisMohrScene(Defaults(), kCoarseStep);
  const MohrStress& m = scene.stress;
  // A re-activated plane's symbol at a chosen point between the circles.
  const MohrPoint planePoint{m.circles[0].centre - 0.3 * m.circles[0].radius, 0.9 * m.circles[0].radius};
  scene.planes = {{planePoint.sigmaN, planePoint.tau, true}};
  scene.highlight = MohrPoint{m.circles[2].centre, 0};
  const QSize size(700, 420);
  const QImage image = RenderMohrImage(scene, size);
  const MohrChartLayout l(m, QSizeF(size), false);
  const auto at = [&](double sn, double tau) {
    const QPointF p = l.ToPixel(sn, tau);
    return image.pixel(static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y())));
  };
  // The largest circle's top is drawn dark.
  const QRgb top = at(m.circles[0].centre, m.circles[0].radius);
  EXPECT_LT(qGray(top), 120);
  // The plane's filled red symbol.
  const QRgb plane = at(planePoint.sigmaN, planePoint.tau);
  EXPECT_GT(qRed(plane), 180);
  EXPECT_LT(qGreen(plane), 80);
  // The highlight's ring, 6 pixels to the right of its centre: orange.
  const QPointF h = l.ToPixel(scene.highlight->sigmaN, 0) + QPointF(6, -1);
  const QRgb ring = image.pixel(static_cast<int>(h.x()), static_cast<int>(h.y()));
  EXPECT_GT(qRed(ring), 200);
  EXPECT_GT(qGreen(ring), 80);
  EXPECT_LT(qBlue(ring), 100);
  // Outside the largest circle nothing is sampled: white.
  EXPECT_EQ(at(m.circles[0].centre, m.circles[0].radius * 1.05), qRgb(255, 255, 255));
}

TEST(MohrDrawing, ExportsParseAndHoldTheDrawing) {
  MohrScene scene = AnalysisMohrScene(Defaults(Regime::Inverso), kCoarseStep);
  scene.legend = true;
  scene.planes = {{100, 40, false}};
  const QSize size(900, 500);

  const QImage png = QImage::fromData(MohrPngBytes(scene, size), "PNG");
  ASSERT_FALSE(png.isNull());
  EXPECT_EQ(png.size(), size);

  const QByteArray svg = MohrSvgBytes(scene, size);
  QXmlStreamReader xml(svg);
  std::map<QString, int> elements;
  QStringList texts;
  bool inText = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      ++elements[xml.name().toString()];
      inText = xml.name() == QLatin1String("text");
    } else if (xml.isCharacters() && inText) {
      texts << xml.text().toString().trimmed();
    } else if (xml.isEndElement()) {
      inText = false;
    }
  }
  ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_GE(elements["svg"], 1);
  EXPECT_GE(elements["ellipse"] + elements["circle"], 3) << "the three circles";
  EXPECT_GE(elements["polyline"] + elements["line"] + elements["path"], 2) << "axes and lines";
  EXPECT_GE(elements["image"], 1) << "the sampled points";
  // A text may be split where its font changes (σ, τ): the texts are read in order.
  const QString all = texts.join(QString());
  for (const char* t : {"σn' (MPa)", "τ (MPa)", "Círculos de Mohr", "Envolvente de la roca intacta", "Régimen: Inverso"})
    EXPECT_TRUE(all.contains(QString::fromUtf8(t))) << t << " among " << texts.join(QStringLiteral("|")).toStdString();
}

}  // namespace
}  // namespace faldoran
