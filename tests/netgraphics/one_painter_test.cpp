// The window's net and the figure's PNG of one scene, drawn at the same
// size through the one list of layers, show the same pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <QXmlStreamReader>
#include <cmath>
#include <random>

#include "FigureExport.h"
#include "NetSceneDrawing.h"
#include "StressLabels.h"

namespace faldoran {
namespace {

Vector3 PoleAt(double trend, double plunge) {
  const double t = trend * M_PI / 180, p = plunge * M_PI / 180;
  return {std::cos(t) * std::cos(p), std::sin(t) * std::cos(p), std::sin(p)};
}

// Seven clusters of poles, each a set with Kamb contours.
std::vector<ScenePlaneSet> SevenSets() {
  const double centres[7][2] = {{210, 30}, {300, 45}, {20, 20}, {110, 60}, {150, 10}, {260, 70}, {70, 35}};
  std::mt19937 random(7);
  std::normal_distribution<double> spread(0, 6);
  std::vector<ScenePlaneSet> sets;
  for (int k = 0; k < 7; ++k) {
    ScenePlaneSet set;
    set.name = "S" + std::to_string(k + 1);
    for (int i = 0; i < 14; ++i) {
      set.poles.push_back(PoleAt(centres[k][0] + spread(random), std::clamp(centres[k][1] + spread(random), 2.0, 88.0)));
      set.reactivated.push_back(static_cast<std::uint8_t>(i % 3 == 0));
    }
    set.style.density = DensityMethod::Kamb;
    sets.push_back(std::move(set));
  }
  return sets;
}

// The net's circle in the figure's SVG: its centre and radius (layout units).
std::array<double, 3> FigureNet(const QByteArray& svg) {
  std::array<double, 3> net{0, 0, 0};
  QXmlStreamReader xml(svg);
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement() || (xml.name() != QLatin1String("ellipse") && xml.name() != QLatin1String("circle")))
      continue;
    const QXmlStreamAttributes a = xml.attributes();
    const double r = a.value(xml.name() == QLatin1String("circle") ? "r" : "rx").toDouble();
    if (r > net[2]) net = {a.value("cx").toDouble(), a.value("cy").toDouble(), r};
  }
  return net;
}

int Distance(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Whether a pixel's neighbours differ from it: an edge, where one picture
// antialiases and the other does not.
bool OnAnEdge(const QImage& image, int col, int row, int reach) {
  const QRgb c = image.pixel(col, row);
  for (int dr = -reach; dr <= reach; ++dr)
    for (int dc = -reach; dc <= reach; ++dc)
      if (Distance(image.pixel(col + dc, row + dr), c) > 24) return true;
  return false;
}

// Tolerance: away from every edge (3 pixels in the figure, 2 in the
// window: lines, symbols and the grid are antialiased and haloed in the
// figure only), 98 % of the pixels inside the net agree within 20 levels
// per channel (the figure's shading image is resampled, the window's is
// not). The margin is left out: the window draws it as the sweep's own
// marks, one per sampled orientation, the figure shades it per pixel.
TEST(OnePainter, TheWindowAndTheFigureShowTheSamePixels) {
  struct Case {
    ShadeQuantity quantity;
    NetFrame frame;
  };
  for (const Case c : {Case{ShadeQuantity::Slip, NetFrame::Stress}, Case{ShadeQuantity::Dilation, NetFrame::Stress},
                       Case{ShadeQuantity::Slip, NetFrame::Geographic}}) {
    SCOPED_TRACE(std::string(ShadeQuantityWord(c.quantity)) + " " + NetFrameWord(c.frame));
    NetScene scene;
    scene.parameters = DefaultAnalysisParameters();
    scene.parameters.ShmaxAzimuth = 30;
    scene.step = 5;
    scene.frame = c.frame;
    scene.quantity = c.quantity;
    scene.contours = false;
    scene.labels = false;
    scene.planes = SevenSets();
    FigureRequest request;
    request.widthMm = 100;
    request.dpi = 150;
    request.caption = CaptionMode::None;
    AnalysisParameters swept = scene.parameters;
    const SweepCounts counts = SampleOrientations(swept, scene.step, {}).counts;
    const std::array<double, 3> net = FigureNet(RenderFigure(FigureFormat::Svg, scene, counts, request));
    const QImage figure = QImage::fromData(RenderFigure(FigureFormat::Png, scene, counts, request), "PNG");
    ASSERT_FALSE(figure.isNull());
    const double scale = figure.width() / (request.widthMm * 10);
    const double radius = net[2] * scale;  // the figure's net radius in pixels

    // The window's surface whose net has the figure's radius.
    int side = 100;
    for (int guess = 100; guess < 2000; ++guess) {
      TMathImage probe(guess, guess);
      TProjectionNet laid(EqualArea, PolarGrid, true, probe);
      if (probe.WorldToPixelX(1) - probe.WorldToPixelX(0) >= std::lround(radius)) {
        side = guess;
        break;
      }
    }
    TMathImage window(side, side);
    TProjectionNet grid(EqualArea, PolarGrid, true, window);
    DrawNetScene(scene, grid, window);
    DrawSceneOverlay(scene, ResolveSceneFrame(scene), window, StressLabelFont());
    const QImage w = window.Picture().convertToFormat(QImage::Format_RGB32);

    const double wr = window.WorldToPixelX(1) - window.WorldToPixelX(0);
    ASSERT_NEAR(wr, radius, 1.0);

    // The window's legend lies in a corner of its picture, the figure's beside the net.
    const QRect legend = SceneLegendBox(scene, window, StressLabelFont()).adjusted(-3, -3, 3, 3);
    int compared = 0, agreeing = 0;
    for (int row = -static_cast<int>(radius); row <= radius; ++row)
      for (int col = -static_cast<int>(radius); col <= radius; ++col) {
        const double x = col / radius, y = -row / radius;
        if (x * x + y * y > 0.93 * 0.93) continue;
        const int wc = window.WorldToPixelX(x), wrow = window.WorldToPixelY(y);
        const int fc = static_cast<int>(std::lround(net[0] * scale + col)),
                  fr = static_cast<int>(std::lround(net[1] * scale + row));
        if (legend.contains(wc, wrow)) continue;
        if (OnAnEdge(figure, fc, fr, 3) || OnAnEdge(w, wc, wrow, 2)) continue;
        ++compared;
        if (Distance(figure.pixel(fc, fr), w.pixel(wc, wrow)) <= 20) ++agreeing;
      }
    ASSERT_GT(compared, 3000);
    EXPECT_GE(agreeing, compared * 98 / 100) << agreeing << " of " << compared;
  }
}

// A plain stereonet ("--shade none"): the bare grid and primitive, with no
// sweep marks or shading, no stress labels or SHmax arrows, only north; in
// the figure no shading image, no colour bar and no sigma.
TEST(OnePainter, APlainNetShowsNoStress) {
  for (const NetFrame frame : {NetFrame::Stress, NetFrame::Geographic}) {
    SCOPED_TRACE(NetFrameWord(frame));
    NetScene scene;
    scene.parameters = DefaultAnalysisParameters();
    scene.parameters.ShmaxAzimuth = 30;
    scene.step = 5;
    scene.frame = frame;
    scene.plain = true;
    TMathImage window(241, 241);
    TProjectionNet net(EqualArea, PolarGrid, true, window);
    const SweepDrawingResult drawn = DrawNetScene(scene, net, window);
    EXPECT_GT(drawn.counts.sampled, 0);  // the summary still counts the sweep
    TMathImage bare(241, 241);
    TProjectionNet grid(EqualArea, PolarGrid, true, bare);
    grid.DrawNet(bare);
    EXPECT_EQ(window.Picture(), bare.Picture());
    // Labels: north, and nothing of the stress.
    DrawSceneLabels(scene, ResolveSceneFrame(scene), window, StressLabelFont());
    TMathImage north(241, 241);
    TProjectionNet northGrid(EqualArea, PolarGrid, true, north);
    northGrid.DrawNet(north);
    NetScene labelled = scene;
    labelled.plain = false;
    DrawSceneLabels(labelled, ResolveSceneFrame(labelled), north, StressLabelFont());
    EXPECT_NE(window.Picture(), bare.Picture());
    EXPECT_NE(window.Picture(), north.Picture());

    FigureRequest request;
    request.widthMm = 100;
    request.dpi = 100;
    request.caption = CaptionMode::None;  // the caption names the frame's axes
    const QByteArray svg = RenderFigure(FigureFormat::Svg, scene, drawn.counts, request);
    EXPECT_FALSE(svg.contains("<image")) << "no shading image";
    EXPECT_FALSE(svg.contains("σ"));
    EXPECT_FALSE(svg.contains("SHmax 030"));
    EXPECT_TRUE(svg.contains(">N<"));
  }
}

}  // namespace
}  // namespace faldoran
