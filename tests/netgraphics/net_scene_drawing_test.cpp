// The one drawing of a scene and its figure: at the pixel where the scene
// puts an orientation, the read-out gives that orientation back and the
// pixel's colour is the shading of its value; the figure marks north, the
// axes and SHmax where the frame puts them.
#include "NetSceneDrawing.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QXmlStreamReader>
#include <cmath>
#include <functional>

#include "ColourMaps.h"
#include "FigureExport.h"
#include "RimCases.h"
#include "layers/SceneLayers.h"
#include "StressLabels.h"

namespace faldoran {
namespace {

Vector3 PoleOf(double trend, double plunge) {
  const double t = trend * M_PI / 180, p = plunge * M_PI / 180;
  return {std::cos(t) * std::cos(p), std::sin(t) * std::cos(p), std::sin(p)};
}

double AxisAngle(const Vector3& a, const Vector3& b) {
  const double d = std::fabs(static_cast<double>(a[0] * b[0] + a[1] * b[1] + a[2] * b[2]));
  return std::acos(std::min(1.0, d)) * 180 / M_PI;
}

// The distance between two colours as map entries: 0 when equal.
int EntryDistance(std::uint32_t a, std::uint32_t b) {
  int d = 0;
  for (int shift : {0, 8, 16}) d = std::max(d, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
  return d;
}

// The densities a redraw takes again are those of the scene as it is now:
// each change of what a density is worked out from gives the fresh one.
TEST(SceneDensities, ARedrawAfterAChangeGivesTheDensityOfTheSceneAsItIsNow) {
  NetScene scene;
  scene.parameters = DefaultAnalysisParameters();
  ScenePlaneSet set{"", {PoleOf(47, 33), PoleOf(50, 30), PoleOf(203, 57), PoleOf(44, 36)}, {1, 0, 1, 0}};
  set.style.density = DensityMethod::Kamb;
  scene.planes = {set};
  struct Case {
    const char* name;
    std::function<void(NetScene&)> change;
  };
  const Case cases[] = {
      {"as before", [](NetScene&) {}},
      {"a pole moved", [](NetScene& s) { s.planes[0].poles[2] = PoleOf(120, 20); }},
      {"exponential Kamb", [](NetScene& s) { s.planes[0].style.density = DensityMethod::ExponentialKamb; }},
      {"mplstereonet's count", [](NetScene& s) { s.planes[0].style.densityConvention = DensityConvention::Mplstereonet; }},
      {"levels of its own", [](NetScene& s) { s.planes[0].style.densityLevels = {1, 3}; }},
      {"stereographic", [](NetScene& s) { s.projection = Stereographic; }},
      {"north up, SHmax 30", [](NetScene& s) { s.frame = NetFrame::Geographic; s.parameters.ShmaxAzimuth = 30; }},
      {"a colour only", [](NetScene& s) { s.planes[0].style.colour = 0x336699u; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NetScene changed = scene;
    c.change(changed);
    const SceneFrame frame = ResolveSceneFrame(changed);
    (void)SceneDensitiesOn(scene, ResolveSceneFrame(scene), 61);  // the scene before, drawn first
    const auto again = SceneDensitiesOn(changed, frame, 61);
    ASSERT_EQ(again.size(), 1u);
    ASSERT_TRUE(again[0]);
    const SceneDensityField fresh = SceneSetDensity(changed.planes[0], SceneDensityNodes(frame, 61));
    EXPECT_EQ(again[0]->method, fresh.method);
    EXPECT_EQ(again[0]->convention, fresh.convention);
    EXPECT_EQ(again[0]->levels, fresh.levels);
    EXPECT_EQ(again[0]->highest, fresh.highest);
    ASSERT_EQ(again[0]->grid.values.size(), fresh.grid.values.size());
    for (std::size_t i = 0; i < fresh.grid.values.size(); ++i)
      if (!(std::isnan(fresh.grid.values[i]) && std::isnan(again[0]->grid.values[i])))
        ASSERT_EQ(again[0]->grid.values[i], fresh.grid.values[i]) << i;
    EXPECT_EQ(again[0]->lines.size(), fresh.lines.size());
  }
}

TEST(NetSceneDrawing, EveryFrameProjectionHemisphereAndShadingAgreesWithItsReadout) {
  const std::vector<Vector3> poles = {PoleOf(47, 33), PoleOf(203, 57), PoleOf(313, 17), PoleOf(97, 73)};
  MeasuredStress measured;
  measured.stress = StressFromMagnitudes(70, 60, 40, 25, 30);
  measured.magnitudes = {{"Sv", 70}, {"SHmax", 60}, {"Shmin", 40}};
  measured.shmaxAzimuth = 30;
  for (const bool useMeasured : {false, true})
    for (NetFrame frame : {NetFrame::Stress, NetFrame::Geographic})
      for (ProjectionKind projection : {EqualArea, Stereographic})
        for (Hemisphere hemisphere : {Hemisphere::Lower, Hemisphere::Upper})
          for (ShadeQuantity q : {ShadeQuantity::Slip, ShadeQuantity::Dilation, ShadeQuantity::Dpf})
            for (const bool planes : {false, true}) {
              NetScene scene;
              scene.parameters = DefaultAnalysisParameters();
              scene.parameters.ShmaxAzimuth = 30;
              scene.step = 5;
              if (useMeasured) scene.measured = measured;
              scene.frame = frame;
              scene.projection = projection;
              scene.hemisphere = hemisphere;
              scene.quantity = q;
              if (planes) scene.planes = {{"", {PoleOf(10, 40)}, {1}}};
              SCOPED_TRACE(std::string(useMeasured ? "measured " : "analysis ") + NetFrameWord(frame) + " " +
                           ProjectionWord(projection) + " " + HemisphereWord(hemisphere) + " " +
                           ShadeQuantityWord(q) + (planes ? " planes" : ""));
              TMathImage surface(201, 201);
              TProjectionNet net(EqualArea, PolarGrid, true, surface);
              const SweepDrawingResult drawn = DrawNetScene(scene, net, surface);
              const SceneFrame f = ResolveSceneFrame(scene);
              const std::vector<PlaneSymbolPlace> places = DrawSceneOverlay(scene, f, surface, StressLabelFont());
              const NetSceneReadout readout(scene, drawn.counts.dmax);
              const NetShading shading = SceneShading(scene, f, drawn.counts);
              // The bare net of the same projection: its lines and labels
              // cover the shading. Drawn again over black, the white box of
              // a label inside the net shows too.
              TMathImage bare(201, 201);
              TProjectionNet grid(projection, PolarGrid, true, bare);
              grid.DrawNet(bare);
              DrawSceneLabels(scene, f, bare, StressLabelFont());
              TMathImage dark(201, 201);
              TProjectionNet darkGrid(projection, PolarGrid, true, dark);
              dark.DrawingCanvas().fillRect(0, 0, 201, 201, Qt::black);
              DrawSceneLabels(scene, f, dark, StressLabelFont());
              for (const Vector3& pole : poles) {
                const NetPosition at = readout.PositionOf(pole);
                const int col = surface.WorldToPixelX(at.x), row = surface.WorldToPixelY(at.y);
                // The read-out at the pixel's centre is the pole within the pixel's size.
                const std::optional<SceneReadout> r =
                    readout.At(surface.PixelToWorldX(col), surface.PixelToWorldY(row));
                ASSERT_TRUE(r.has_value());
                EXPECT_LT(AxisAngle(r->pole, pole), 2.0);
                // Its colour is the shading of the read-out's value, unless a
                // grid line or a label covers the pixel.
                const std::uint32_t pixel = TMathImage::ToQRgb(surface.Pixel(col, row)) & 0xFFFFFF;
                const std::uint32_t expected = shading.ColourOf(ShadeValueOf(q, r->readout.values));
                const bool netLine = (TMathImage::ToQRgb(bare.Pixel(col, row)) & 0xFFFFFF) != 0xFFFFFF ||
                                     (TMathImage::ToQRgb(dark.Pixel(col, row)) & 0xFFFFFF) != 0;
                if (!netLine) EXPECT_LE(EntryDistance(pixel, expected), 12) << std::hex << pixel << " " << expected;
              }
              if (planes) {
                ASSERT_EQ(places.size(), 1u);
                const NetPosition at = readout.PositionOf(PoleOf(10, 40));
                EXPECT_EQ(places[0].col, surface.WorldToPixelX(at.x));
                EXPECT_EQ(places[0].row, surface.WorldToPixelY(at.y));
                EXPECT_EQ(TMathImage::ToQRgb(surface.Pixel(places[0].col, places[0].row)) & 0xFFFFFF, 0xDC1414u);
              } else {
                EXPECT_TRUE(places.empty());
              }
            }
}

// Texts of an SVG with their anchor points.
struct SvgText {
  QString text;
  double x, y, size;
  bool bold;
};

struct SvgFigure {
  std::vector<SvgText> texts;
  double cx = 0, cy = 0, radius = 0;  // the largest circle: the net's
};

SvgFigure ReadFigure(const QByteArray& bytes) {
  SvgFigure f;
  QXmlStreamReader xml(bytes);
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    const QXmlStreamAttributes a = xml.attributes();
    if (xml.name() == QLatin1String("ellipse") || xml.name() == QLatin1String("circle")) {
      const double r = a.value(xml.name() == QLatin1String("circle") ? "r" : "rx").toDouble();
      if (r > f.radius) f = {f.texts, a.value("cx").toDouble(), a.value("cy").toDouble(), r};
    } else if (xml.name() == QLatin1String("text")) {
      SvgText t{QString(), a.value("x").toDouble(), a.value("y").toDouble(), a.value("font-size").toDouble(),
                a.value("font-weight").toInt() >= 600};
      t.text = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
      f.texts.push_back(t);
    }
  }
  return f;
}

// The clockwise angle from the top of the net to the centre of a text.
double Bearing(const SvgFigure& f, const SvgText& t) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(static_cast<int>(std::lround(t.size)));
  font.setBold(t.bold);
  const QFontMetricsF fm(font);
  const double x = t.x + fm.horizontalAdvance(t.text) / 2, y = t.y - fm.ascent() / 2;
  return std::atan2(x - f.cx, f.cy - y) * 180 / M_PI;
}

// The window's labels stay whole inside the picture: in every regime, frame
// and SHmax azimuth, nothing is drawn in the picture's outermost pixels
// (a label pushed off the side, like "SHmax 060°" beside an arrow on the
// left of a north-up net, would be cut there).
TEST(NetSceneDrawing, RimLabelsStayWholeInsideThePicture) {
  test::ForEachRimCase([](const NetScene& scene) {
    TMathImage surface(421, 421);
    TProjectionNet net(EqualArea, PolarGrid, true, surface);
    net.DrawNet(surface);
    DrawSceneLabels(scene, ResolveSceneFrame(scene), surface, StressLabelFont());
    const QImage picture = surface.Picture();
    int inked = 0;
    for (int i = 0; i < 421; ++i)
      for (const QPoint p : {QPoint(i, 0), QPoint(i, 420), QPoint(0, i), QPoint(420, i)})
        if ((picture.pixel(p) & 0xFFFFFF) != 0xFFFFFF) ++inked;
    EXPECT_EQ(inked, 0);
  });
}

// `faldoran-cli --figure f.svg --shmax-azimuth 45` in either frame: from
// the "N" text to the "σ2" text is 45 degrees clockwise around the net's
// centre (normal regime), and the caption says SHmax 045°.
TEST(NetSceneDrawing, FiguresMarkNorthAndTheAxesWhereTheFrameSays) {
  for (NetFrame frame : {NetFrame::Stress, NetFrame::Geographic}) {
    SCOPED_TRACE(NetFrameWord(frame));
    NetScene scene;
    scene.parameters = DefaultAnalysisParameters();
    scene.parameters.ShmaxAzimuth = 45;
    scene.step = 5;
    scene.frame = frame;
    scene.quantity = ShadeQuantity::Slip;
    AnalysisParameters swept = scene.parameters;
    const SweepCounts counts = SampleOrientations(swept, 5, {}).counts;
    FigureRequest request;
    request.widthMm = 120;
    request.dpi = 100;
    const SvgFigure f = ReadFigure(RenderFigure(FigureFormat::Svg, scene, counts, request));
    ASSERT_GT(f.radius, 0);
    const SvgText* north = nullptr;
    std::vector<const SvgText*> sigma2;
    bool captionSaysShmax = false;
    for (const SvgText& t : f.texts) {
      if (t.text == QStringLiteral("N")) north = &t;
      // On the net, not in the caption (where a Greek letter may be a text of its own).
      if (t.text == QStringLiteral("σ2") && t.y < f.cy + 1.3 * f.radius) sigma2.push_back(&t);
      if (t.text == QStringLiteral("SHmax: 045°")) captionSaysShmax = true;
    }
    ASSERT_NE(north, nullptr);
    ASSERT_FALSE(sigma2.empty());
    EXPECT_TRUE(captionSaysShmax);
    for (const SvgText* s : sigma2) EXPECT_NEAR(std::remainder(Bearing(f, *s) - Bearing(f, *north), 360), 45, 9)
        << s->x << "," << s->y << " N " << north->x << "," << north->y << " centre " << f.cx << "," << f.cy << " r " << f.radius;
    EXPECT_NEAR(Bearing(f, *north), frame == NetFrame::Geographic ? 0 : -45, 9);
  }
}

// A measured stress without planes: the slip-tendency map of that stress,
// its scale ending at the stress's largest slip tendency.
TEST(NetSceneDrawing, AMeasuredStressShadesItsOwnSlipTendency) {
  NetScene scene;
  scene.parameters = DefaultAnalysisParameters();
  scene.step = 5;
  MeasuredStress m;
  m.stress = StressFromMagnitudes(70, 60, 40, 25, 0);
  m.magnitudes = {{"Sv", 70}, {"SHmax", 60}, {"Shmin", 40}};
  scene.measured = m;
  scene.quantity = ShadeQuantity::Slip;
  const SceneFrame f = ResolveSceneFrame(scene);
  const NetShading shading = SceneShading(scene, f, {});
  // (s1' - s3') / (2 sqrt(s1' s3')) with s1' = 45, s3' = 15 MPa.
  EXPECT_NEAR(shading.Scale().high, 30 / (2 * std::sqrt(45.0 * 15.0)), 1e-9);
  EXPECT_NEAR(shading.Scale().high, 0.577, 1e-3);

  // Every position reads the slip tendency that the peer figure computes
  // per pixel: the traction of the effective tensor diag(SHmax, Shmin, Sv)
  // - Pp (north, east, down) on the pole of the inverse Schmidt projection.
  const NetSceneReadout readout(scene, 0);
  for (double y = -0.95; y <= 0.95; y += 0.1)
    for (double x = -0.95; x <= 0.95; x += 0.1) {
      const double r2 = x * x + y * y;
      if (r2 >= 1) continue;
      const double plunge = M_PI / 2 - 2 * std::asin(std::sqrt(r2 / 2)), trend = std::atan2(x, y);
      const double n[3] = {std::cos(plunge) * std::cos(trend), std::cos(plunge) * std::sin(trend), std::sin(plunge)};
      const double s[3] = {60 - 25, 40 - 25, 70 - 25};
      const double t[3] = {s[0] * n[0], s[1] * n[1], s[2] * n[2]};
      const double sn = t[0] * n[0] + t[1] * n[1] + t[2] * n[2];
      const double tau = std::sqrt(std::max(t[0] * t[0] + t[1] * t[1] + t[2] * t[2] - sn * sn, 0.0));
      const std::optional<SceneReadout> r = readout.At(x, y);
      ASSERT_TRUE(r.has_value());
      EXPECT_NEAR(r->readout.values.slipTendency, tau / sn, 1e-9) << x << "," << y;
    }
}

}  // namespace
}  // namespace faldoran

namespace faldoran {
namespace {

// The exported figure and the window's net, drawn from one scene, agree
// inside the net: at positions spread over it (off the grid lines), the
// figure's pixel has the colour of the window's pixel at the same place.
TEST(NetSceneDrawing, TheFigureAndTheWindowShowTheSameNet) {
  for (NetFrame frame : {NetFrame::Stress, NetFrame::Geographic})
    for (ShadeQuantity q : {ShadeQuantity::Slip, ShadeQuantity::Dpf}) {
      SCOPED_TRACE(std::string(NetFrameWord(frame)) + " " + ShadeQuantityWord(q));
      NetScene scene;
      scene.parameters = DefaultAnalysisParameters();
      scene.parameters.ShmaxAzimuth = 30;
      scene.step = 5;
      scene.frame = frame;
      scene.quantity = q;
      scene.contours = false;
      TMathImage window(301, 301);
      TProjectionNet net(EqualArea, PolarGrid, true, window);
      const SweepDrawingResult drawn = DrawNetScene(scene, net, window);
      TMathImage bare(301, 301);
      TProjectionNet grid(EqualArea, PolarGrid, true, bare);
      grid.DrawNet(bare);

      FigureRequest request;
      request.widthMm = 120;
      request.dpi = 150;
      const SvgFigure layout = ReadFigure(RenderFigure(FigureFormat::Svg, scene, drawn.counts, request));
      const QImage png = QImage::fromData(RenderFigure(FigureFormat::Png, scene, drawn.counts, request), "PNG");
      ASSERT_FALSE(png.isNull());
      const double scale = png.width() / (request.widthMm * 10);
      int compared = 0, agreeing = 0;
      for (double y = -0.85; y <= 0.85; y += 0.05)
        for (double x = -0.85; x <= 0.85; x += 0.05) {
          if (x * x + y * y > 0.8) continue;
          const int col = window.WorldToPixelX(x), row = window.WorldToPixelY(y);
          bool onGrid = false;
          for (int dc = -1; dc <= 1; ++dc)
            for (int dr = -1; dr <= 1; ++dr)
              onGrid = onGrid || (TMathImage::ToQRgb(bare.Pixel(col + dc, row + dr)) & 0xFFFFFF) != 0xFFFFFF;
          if (onGrid) continue;
          const std::uint32_t w = TMathImage::ToQRgb(window.Pixel(col, row)) & 0xFFFFFF;
          const QRgb f = png.pixel(static_cast<int>((layout.cx + x * layout.radius) * scale),
                                   static_cast<int>((layout.cy - y * layout.radius) * scale));
          ++compared;
          if (EntryDistance(w, f & 0xFFFFFF) <= 16) ++agreeing;
        }
      ASSERT_GT(compared, 200);
      EXPECT_GE(agreeing, compared * 95 / 100) << agreeing << " of " << compared;
    }
}

}  // namespace
}  // namespace faldoran

#include "GreyShade.h"
#include "PlaneSetLooks.h"
#include "SceneGreatCircles.h"
#include "SceneStatistics.h"

namespace faldoran {
namespace {

NetScene SweptSceneWithPlanes(std::vector<ScenePlaneSet> sets) {
  NetScene scene;
  scene.parameters = DefaultAnalysisParameters();
  scene.parameters.ShmaxAzimuth = 30;
  scene.step = 5;
  scene.planes = std::move(sets);
  return scene;
}

// The picture of a scene: the net, then the overlay; the places returned.
struct DrawnScene {
  TMathImage surface{241, 241};
  std::vector<PlaneSymbolPlace> places;
};

void DrawScene(const NetScene& scene, DrawnScene& d) {
  TProjectionNet net(EqualArea, PolarGrid, true, d.surface);
  DrawNetScene(scene, net, d.surface);
  d.places = DrawSceneOverlay(scene, ResolveSceneFrame(scene), d.surface, StressLabelFont());
}

// The great circles lie in the picture where SceneGreatCircle puts them:
// red (2 pixels) for a re-activated plane, blue for the others, in both
// frames; a set drawn as circles only has no symbols.
TEST(NetSceneDrawing, GreatCirclesAreDrawnAlongTheirPolylines) {
  for (NetFrame frame : {NetFrame::Stress, NetFrame::Geographic}) {
    SCOPED_TRACE(NetFrameWord(frame));
    ScenePlaneSet set{"", {PoleOf(200, 40), PoleOf(80, 20)}, {1, 0}};
    set.style.drawing = PlaneDrawing::Circles;
    NetScene scene = SweptSceneWithPlanes({set});
    scene.frame = frame;
    DrawnScene d;
    DrawScene(scene, d);
    EXPECT_TRUE(d.places.empty());
    const SceneFrame f = ResolveSceneFrame(scene);
    for (std::size_t i = 0; i < 2; ++i) {
      const std::uint32_t colour = i == 0 ? kPlaneReactivatedColour : kPlaneStableColour;
      int on = 0, all = 0;
      const NetPolyline line = SceneGreatCircle(f, set.poles[i]).front();
      for (std::size_t k = 10; k + 10 < line.size(); k += 5, ++all)
        on += d.surface.Pixel(d.surface.WorldToPixelX(line[k].x), d.surface.WorldToPixelY(line[k].y)) == colour;
      EXPECT_GE(on, all * 9 / 10) << i;  // a label may cover a few
    }
  }
}

// One unnamed set without a look of its own: the picture is the labels and
// the classic symbols, pixel for pixel, with no legend.
TEST(NetSceneDrawing, TheSingleUnnamedSetKeepsTheClassicPicture) {
  const NetScene scene = SweptSceneWithPlanes({{"", {PoleOf(200, 40), PoleOf(80, 20), PoleOf(330, 70)}, {1, 0, 1}}});
  DrawnScene d;
  DrawScene(scene, d);
  DrawnScene classic;
  TProjectionNet net(EqualArea, PolarGrid, true, classic.surface);
  DrawNetScene(scene, net, classic.surface);
  const SceneFrame f = ResolveSceneFrame(scene);
  DrawSceneLabels(scene, f, classic.surface, StressLabelFont());
  DrawPlaneSymbolsAt(classic.surface, ScenePlaneSymbols(scene, f, classic.surface));
  EXPECT_EQ(d.surface.Picture(), classic.surface.Picture());
}

// Several sets: each symbol in its set's look (filled in the set's colour
// when re-activated, hollow otherwise), a legend in the top-left corner,
// and nothing the overlay paints is a grey the read-out would take for a
// margin.
TEST(NetSceneDrawing, SetsDrawInTheirLooksWithALegendAndNoReadoutGrey) {
  // Poles on the lower half of the picture, clear of the legend.
  ScenePlaneSet a{"Norte", {PoleOf(170, 40), PoleOf(215, 25)}, {1, 0}};
  ScenePlaneSet b{"", {PoleOf(140, 50)}, {1}};
  b.style.symbol = PlaneSymbolShape::Square;
  ScenePlaneSet c{"Sur", {PoleOf(190, 60)}, {1}};
  c.style.symbol = PlaneSymbolShape::Triangle;
  c.style.colour = 0x00A000;
  c.style.drawing = PlaneDrawing::Both;
  const NetScene scene = SweptSceneWithPlanes({a, b, c});
  DrawnScene d;
  DrawScene(scene, d);
  DrawnScene bare;
  {
    TProjectionNet net(EqualArea, PolarGrid, true, bare.surface);
    DrawNetScene(scene, net, bare.surface);
    DrawSceneLabels(scene, ResolveSceneFrame(scene), bare.surface, StressLabelFont());
  }
  ASSERT_EQ(d.places.size(), 4u);
  for (const PlaneSymbolPlace& p : d.places) {
    SCOPED_TRACE(testing::Message() << "set " << p.set << " at " << p.col << "," << p.row);
    ASSERT_GT(p.row, 130);
    const PlaneSetLook look = ScenePlaneSetLook(scene, p.set);
    const std::uint32_t centre = d.surface.Pixel(p.col, p.row);
    if (p.reactivated) {
      EXPECT_EQ(centre, SurfaceColourOf(look.reactivatedColour));
    } else {
      EXPECT_EQ(centre, bare.surface.Pixel(p.col, p.row));  // hollow: the net shows through
      int ring = 0;
      for (int dy = -6; dy <= 6; ++dy) ring += d.surface.Pixel(p.col, p.row + dy) == SurfaceColourOf(look.stableColour);
      EXPECT_GE(ring, 2);
    }
  }
  EXPECT_EQ(ScenePlaneSetLook(scene, 2).reactivatedColour, 0x00A000u);
  // The legend's box where the placement pass puts it (down the left edge,
  // off N's label), one line per set.
  const QRect legend = SceneLegendBox(scene, d.surface, StressLabelFont());
  EXPECT_EQ(legend.left(), 2);
  EXPECT_EQ(d.surface.Pixel(legend.left(), legend.top()), SurfaceColourOf(kSymbolOutlineColour));
  EXPECT_EQ(d.surface.Pixel(legend.left() + 3, legend.top() + 3), SurfaceColourOf(kSymbolHaloColour));
  EXPECT_EQ(PlaneSetLegendText(scene, 0), QStringLiteral("Norte: 2 planos, 1 reactivados"));
  EXPECT_EQ(PlaneSetLegendText(scene, 1), QStringLiteral("Conjunto 2: 1 planos, 1 reactivados"));
  // Every pixel the planes and the legend changed reads as no margin.
  int changed = 0;
  for (int row = 0; row < d.surface.Height(); ++row)
    for (int col = 0; col < d.surface.Width(); ++col) {
      const std::uint32_t now = d.surface.Pixel(col, row);
      if (now == bare.surface.Pixel(col, row)) continue;
      ++changed;
      ASSERT_EQ(GreyLevel(now), -1) << col << "," << row << " " << std::hex << now;
    }
  EXPECT_GT(changed, 200);
}

// Each set's statistics take that set's colour, in the picture and in the
// figure, so two sets' mean poles are told apart; the classic single set
// keeps its dark blue, off its red and blue symbols.
TEST(NetSceneDrawing, EachSetsStatisticsTakeItsColour) {
  ScenePlaneSet a{"Norte", {PoleOf(170, 40), PoleOf(180, 45), PoleOf(165, 50)}, {1, 0, 1}};
  ScenePlaneSet b{"Sur", {PoleOf(300, 30), PoleOf(310, 35), PoleOf(295, 25)}, {0, 0, 1}};
  ScenePlaneSet classic{"", a.poles, a.reactivated};
  struct Case {
    std::vector<ScenePlaneSet> sets;
    bool classic;
  };
  for (Case c : {Case{{a, b}, false}, Case{{classic}, true}}) {
    for (ScenePlaneSet& set : c.sets) {
      set.style.statistics = true;
      set.style.drawing = PlaneDrawing::Circles;  // no symbol over the mean pole
    }
    const NetScene scene = SweptSceneWithPlanes(c.sets);
    DrawnScene d;
    DrawScene(scene, d);
    const SceneFrame frame = ResolveSceneFrame(scene);
    FigureRequest request;
    request.widthMm = 120;
    request.dpi = 150;
    AnalysisParameters swept = scene.parameters;
    const SweepCounts counts = SampleOrientations(swept, scene.step, {}).counts;
    const SvgFigure layout = ReadFigure(RenderFigure(FigureFormat::Svg, scene, counts, request));
    const QImage png = QImage::fromData(RenderFigure(FigureFormat::Png, scene, counts, request), "PNG");
    const double scale = png.width() / (request.widthMm * 10);
    for (std::size_t k = 0; k < scene.planes.size(); ++k) {
      SCOPED_TRACE(testing::Message() << "set " << k << (c.classic ? " classic" : ""));
      const std::optional<SceneSetStatistics> st = SceneStatisticsOf(frame, scene.planes[k]);
      ASSERT_TRUE(st && st->mean);
      const std::uint32_t rgb = c.classic ? 0x20205Au : SetLineColour(ScenePlaneSetLook(scene, k));
      EXPECT_EQ(d.surface.Pixel(d.surface.WorldToPixelX(st->mean->x), d.surface.WorldToPixelY(st->mean->y)),
                SurfaceColourOf(rgb));
      const QRgb f = png.pixel(static_cast<int>((layout.cx + st->mean->x * layout.radius) * scale),
                               static_cast<int>((layout.cy - st->mean->y * layout.radius) * scale));
      EXPECT_LE(EntryDistance(f & 0xFFFFFF, rgb), 6) << std::hex << f;
    }
  }
}

// A figure lists the sets under the colour bar, and makes room for them:
// many sets push the caption down.
TEST(NetSceneDrawing, FiguresListTheSetsInALegend) {
  NetScene scene = SweptSceneWithPlanes({{"Norte", {PoleOf(200, 40), PoleOf(80, 25)}, {1, 0}},
                                         {"Sur", {PoleOf(330, 60)}, {1}}});
  scene.quantity = ShadeQuantity::Slip;
  AnalysisParameters swept = scene.parameters;
  const SweepCounts counts = SampleOrientations(swept, 5, {}).counts;
  FigureRequest request;
  request.widthMm = 120;
  request.dpi = 100;
  const SvgFigure f = ReadFigure(RenderFigure(FigureFormat::Svg, scene, counts, request));
  std::vector<const SvgText*> legend;
  for (const SvgText& t : f.texts)
    if (t.text.contains(QStringLiteral(" planos, "))) legend.push_back(&t);
  ASSERT_EQ(legend.size(), 2u);
  EXPECT_EQ(legend[0]->text, QStringLiteral("Norte: 2 planos, 1 reactivados"));
  EXPECT_EQ(legend[1]->text, QStringLiteral("Sur: 1 planos, 1 reactivados"));
  EXPECT_GT(legend[0]->x, f.cx + f.radius * 0.9);  // beside the net, under the bar
  EXPECT_GT(legend[1]->y, legend[0]->y);
  // One unnamed set has no legend; twelve sets make the figure taller.
  NetScene one = SweptSceneWithPlanes({{"", {PoleOf(200, 40)}, {1}}});
  one.quantity = ShadeQuantity::Slip;
  for (const SvgText& t : ReadFigure(RenderFigure(FigureFormat::Svg, one, counts, request)).texts)
    EXPECT_FALSE(t.text.contains(QStringLiteral(" planos, "))) << t.text.toStdString();
  NetScene many = scene;
  for (int k = 0; k < 10; ++k) many.planes.push_back({"X", {PoleOf(10.0 * k, 30)}, {0}});
  EXPECT_GT(FigurePixelSize(many, counts, request).height(), FigurePixelSize(scene, counts, request).height());
}

}  // namespace
}  // namespace faldoran

#include "SceneDensity.h"

namespace faldoran {
namespace {

// Twenty poles within a few degrees of (150, 40).
ScenePlaneSet DensityCluster() {
  ScenePlaneSet set;
  for (int i = 0; i < 20; ++i) set.poles.push_back(PoleOf(150 + 3 * std::sin(i), 40 + 3 * std::cos(1.7 * i)));
  set.reactivated.assign(set.poles.size(), 0);
  set.style.density = DensityMethod::ExponentialKamb;
  return set;
}

// The window's picture of a set's density: the contour lines in the
// density colour around the cluster, the filled bands blended into the
// net without a pixel the read-out would take for a margin's grey.
TEST(NetSceneDrawing, DensityContoursAndBandsInThePicture) {
  for (const bool filled : {false, true}) {
    SCOPED_TRACE(filled ? "filled" : "lines");
    ScenePlaneSet set = DensityCluster();
    set.style.densityFilled = filled;
    set.style.drawing = PlaneDrawing::Circles;  // no symbols over the cluster
    NetScene scene = SweptSceneWithPlanes({set});
    scene.frame = NetFrame::Geographic;
    DrawnScene d;
    DrawScene(scene, d);
    DrawnScene bare;
    {
      ScenePlaneSet plain = set;
      plain.style.density.reset();
      NetScene without = SweptSceneWithPlanes({plain});
      without.frame = NetFrame::Geographic;
      DrawScene(without, bare);
    }
    const std::uint32_t line = SurfaceColourOf(DensityColour(ScenePlaneSetLook(scene, 0)));
    int lines = 0, changed = 0;
    for (int row = 0; row < d.surface.Height(); ++row)
      for (int col = 0; col < d.surface.Width(); ++col) {
        const std::uint32_t now = d.surface.Pixel(col, row);
        if (now == bare.surface.Pixel(col, row)) continue;
        ++changed;
        lines += now == line;
        ASSERT_EQ(GreyLevel(now), -1) << col << "," << row;
      }
    EXPECT_GT(lines, 50);
    if (filled) {
      EXPECT_GT(changed, lines + 300);  // the bands
      // The cluster's pole lies in the highest band: a tinted pixel.
      const NetPosition at = ScenePosition(ResolveSceneFrame(scene), PoleOf(150, 40));
      const int col = d.surface.WorldToPixelX(at.x), row = d.surface.WorldToPixelY(at.y);
      EXPECT_NE(d.surface.Pixel(col, row), bare.surface.Pixel(col, row));
    }
  }
}

// The figure's caption says the method and the levels.
TEST(NetSceneDrawing, FigureCaptionsSayTheDensityMethodAndLevels) {
  ScenePlaneSet set = DensityCluster();
  set.style.densityLevels = {2, 4, 6.5};
  NetScene scene = SweptSceneWithPlanes({set});
  scene.quantity = ShadeQuantity::Slip;
  AnalysisParameters swept = scene.parameters;
  const SweepCounts counts = SampleOrientations(swept, 5, {}).counts;
  FigureRequest request;
  request.widthMm = 120;
  request.dpi = 100;
  request.decimalSeparator = QStringLiteral(",");
  EXPECT_TRUE(FigureCaptionLines(scene, counts, request)
                  .contains(QStringLiteral("Densidad de polos: Kamb exponencial (Vollmer 1995), niveles 2; 4; 6,5 σ")));
  scene.planes[0].style.density = DensityMethod::Kamb;
  scene.planes[0].style.densityLevels.clear();
  bool kamb = false;
  for (const QString& line : FigureCaptionLines(scene, counts, request))
    kamb = kamb || line.startsWith(QStringLiteral("Densidad de polos: Kamb, niveles 2; 4; "));
  EXPECT_TRUE(kamb);
  // Without a density, no such line.
  scene.planes[0].style.density.reset();
  for (const QString& line : FigureCaptionLines(scene, counts, request))
    EXPECT_FALSE(line.startsWith(QStringLiteral("Densidad"))) << line.toStdString();
}

// The caption says how the density was counted: count / sigma, or
// mplstereonet's half a count less (in the figure's decimal notation).
TEST(NetSceneDrawing, FigureCaptionsSayTheDensityConvention) {
  NetScene scene = SweptSceneWithPlanes({DensityCluster()});
  scene.quantity = ShadeQuantity::Slip;
  AnalysisParameters swept = scene.parameters;
  const SweepCounts counts = SampleOrientations(swept, 5, {}).counts;
  FigureRequest request;
  request.widthMm = 120;
  request.dpi = 100;
  request.decimalSeparator = QStringLiteral(",");
  const QString ours = QStringLiteral("Densidad = cuenta/σ (uniforme: 3σ)");
  const QString theirs = QStringLiteral("Densidad = máx(0, cuenta − 0,5)/σ, como mplstereonet");
  QStringList lines = FigureCaptionLines(scene, counts, request);
  EXPECT_TRUE(lines.contains(ours));
  EXPECT_FALSE(lines.contains(theirs));
  scene.planes[0].style.densityConvention = DensityConvention::Mplstereonet;
  lines = FigureCaptionLines(scene, counts, request);
  EXPECT_FALSE(lines.contains(ours));
  EXPECT_TRUE(lines.contains(theirs));
  // Two sets counted each way: both said, once each.
  scene.planes.push_back(DensityCluster());
  scene.planes[1].name = "B";
  scene.planes[0].name = "A";
  lines = FigureCaptionLines(scene, counts, request);
  EXPECT_EQ(lines.count(ours), 1);
  EXPECT_EQ(lines.count(theirs), 1);
  scene.planes[0].style.density.reset();
  scene.planes[1].style.density.reset();
  lines = FigureCaptionLines(scene, counts, request);
  EXPECT_FALSE(lines.contains(ours) || lines.contains(theirs));
}

}  // namespace
}  // namespace faldoran
