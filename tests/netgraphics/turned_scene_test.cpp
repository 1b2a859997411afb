// The analysis stress turned to an inversion's axes, drawn: in the
// geographic frame the margin is shaded per pixel (the colour at each pole's
// pixel is the read-out's margin grey) and the figure labels each principal
// axis where the full rotation puts it; in the stress frame it is the
// sweep's own net with sigma1 at the centre.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QXmlStreamReader>
#include <cmath>

#include "FigureExport.h"
#include "NetSceneDrawing.h"
#include "StressLabels.h"

namespace faldoran {
namespace {

Vector3 TurnedScenePole(double trend, double plunge) {
  const double t = trend * M_PI / 180, p = plunge * M_PI / 180;
  return {std::cos(t) * std::cos(p), std::sin(t) * std::cos(p), std::sin(p)};
}

// Sigma1 plunging 60 towards 200, sigma3 30 towards 20: the normal regime tilted.
NetScene TurnedScene(NetFrame frame) {
  NetScene scene;
  scene.parameters = DefaultAnalysisParameters();
  scene.step = 5;
  scene.frame = frame;
  scene.turnedAxes =
      StressFromPrincipal(3, 2, 1, 0, {LineAttitude{200, 60}, std::nullopt, LineAttitude{20, 30}}).axes;
  return scene;
}

TEST(TurnedScene, TheGeographicMarginIsShadedPerPixelAsItsReadoutSays) {
  const NetScene scene = TurnedScene(NetFrame::Geographic);
  ASSERT_FALSE(scene.IsSweepDrawing());
  TMathImage surface(201, 201);
  TProjectionNet net(EqualArea, PolarGrid, true, surface);
  const SweepDrawingResult drawn = DrawNetScene(scene, net, surface);
  AnalysisParameters swept = scene.parameters;
  EXPECT_EQ(drawn.counts.reactivated, SampleOrientations(swept, 5, {}).counts.reactivated);
  const SceneFrame f = ResolveSceneFrame(scene);
  const NetSceneReadout readout(scene, drawn.counts.dmax);
  const NetShading shading = SceneShading(scene, f, drawn.counts);
  TMathImage bare(201, 201);
  TProjectionNet grid(EqualArea, PolarGrid, true, bare);
  grid.DrawNet(bare);
  int shaded = 0, white = 0;
  for (int plunge = 5; plunge < 90; plunge += 10)
    for (int trend = 0; trend < 360; trend += 20) {
      const NetPosition at = readout.PositionOf(TurnedScenePole(trend, plunge));
      const int col = surface.WorldToPixelX(at.x), row = surface.WorldToPixelY(at.y);
      if ((TMathImage::ToQRgb(bare.Pixel(col, row)) & 0xFFFFFF) != 0xFFFFFF) continue;  // a grid line
      const std::optional<SceneReadout> r = readout.At(surface.PixelToWorldX(col), surface.PixelToWorldY(row));
      ASSERT_TRUE(r.has_value());
      ASSERT_TRUE(r->readout.values.margin.has_value());
      const std::uint32_t expected = shading.ColourOf(*r->readout.values.margin);
      const std::uint32_t pixel = TMathImage::ToQRgb(surface.Pixel(col, row)) & 0xFFFFFF;
      const int grey = static_cast<int>(pixel & 0xFF), want = static_cast<int>(expected & 0xFF);
      EXPECT_LE(std::abs(grey - want), 2) << trend << "/" << plunge;
      (expected == 0xFFFFFF ? white : shaded) += 1;
    }
  EXPECT_GT(shaded, 0);
  EXPECT_GT(white, 0);
}

// The window's and the picture's labels: "σ1" at the tilted axis, nothing
// at the centre, where the stress frame's own labels would put it.
TEST(TurnedScene, ThePictureLabelsSigma1WhereTheRotationPutsIt) {
  const NetScene scene = TurnedScene(NetFrame::Geographic);
  const SceneFrame f = ResolveSceneFrame(scene);
  TMathImage surface(301, 301);
  DrawSceneLabels(scene, f, surface, StressLabelFont());
  const auto inkAround = [&](double x, double y) {
    int ink = 0;
    const int col = surface.WorldToPixelX(x), row = surface.WorldToPixelY(y);
    for (int dc = -10; dc <= 10; ++dc)
      for (int dr = -10; dr <= 10; ++dr) ink += (TMathImage::ToQRgb(surface.Pixel(col + dc, row + dr)) & 0xFFFFFF) != 0xFFFFFF;
    return ink;
  };
  const NetPosition sigma1 = ViewPosition(f.view, 200, 60);
  EXPECT_GT(inkAround(sigma1.x, sigma1.y), 10);
  EXPECT_EQ(inkAround(0, 0), 0);
}

// The centre of a text of an SVG figure, on the net of radius 1 (y up).
struct TurnedSceneLabel {
  QString text;
  double x, y;
};

std::vector<TurnedSceneLabel> NetLabelsOf(const QByteArray& svg) {
  std::vector<std::pair<QString, std::array<double, 4>>> texts;  // text, x, y, size, bold
  double cx = 0, cy = 0, radius = 0;
  QXmlStreamReader xml(svg);
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    const QXmlStreamAttributes a = xml.attributes();
    if (xml.name() == QLatin1String("ellipse") || xml.name() == QLatin1String("circle")) {
      const double r = a.value(xml.name() == QLatin1String("circle") ? "r" : "rx").toDouble();
      if (r > radius) radius = r, cx = a.value("cx").toDouble(), cy = a.value("cy").toDouble();
    } else if (xml.name() == QLatin1String("text")) {
      const std::array<double, 4> at{a.value("x").toDouble(), a.value("y").toDouble(),
                                     a.value("font-size").toDouble(),
                                     a.value("font-weight").toInt() >= 600 ? 1.0 : 0.0};
      texts.push_back({xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed(), at});
    }
  }
  std::vector<TurnedSceneLabel> labels;
  for (const auto& [text, at] : texts) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(static_cast<int>(std::lround(at[2])));
    font.setBold(at[3] > 0);
    const QFontMetricsF fm(font);
    const double x = at[0] + fm.horizontalAdvance(text) / 2, y = at[1] - fm.ascent() / 2;
    labels.push_back({text, (x - cx) / radius, (cy - y) / radius});
  }
  return labels;
}

TEST(TurnedScene, FiguresLabelTheAxesWhereTheRotationPutsThem) {
  for (NetFrame frame : {NetFrame::Stress, NetFrame::Geographic}) {
    SCOPED_TRACE(NetFrameWord(frame));
    const NetScene scene = TurnedScene(frame);
    AnalysisParameters swept = scene.parameters;
    const SweepCounts counts = SampleOrientations(swept, 5, {}).counts;
    FigureRequest request;
    request.widthMm = 120;
    request.dpi = 100;
    const SceneFrame f = ResolveSceneFrame(scene);
    const NetPosition sigma1 = PrincipalAxisPositions(f)[0];
    if (frame == NetFrame::Geographic) {
      const NetPosition expected = ViewPosition(f.view, 200, 60);
      EXPECT_NEAR(sigma1.x, expected.x, 1e-9);
      EXPECT_NEAR(sigma1.y, expected.y, 1e-9);
    } else {
      EXPECT_NEAR(std::hypot(sigma1.x, sigma1.y), 0, 1e-9);
    }
    int found = 0;
    for (const TurnedSceneLabel& l : NetLabelsOf(RenderFigure(FigureFormat::Svg, scene, counts, request))) {
      if (l.text != QStringLiteral("σ1") || std::hypot(l.x, l.y) > 1.2) continue;  // not the caption's
      ++found;
      EXPECT_LT(std::hypot(l.x - sigma1.x, l.y - sigma1.y), 0.12) << l.x << "," << l.y;
    }
    EXPECT_EQ(found, 1);
  }
}

}  // namespace
}  // namespace faldoran
