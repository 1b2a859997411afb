// Figures as SVG, PDF and PNG: what each holds and how big it is.
#include "FigureExport.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QXmlStreamReader>
#include <map>

#include "Sweep.h"

namespace faldoran {
namespace {

// A pole (north, east, down) of trend and plunge in degrees.
Vector3 Pole(double trend, double plunge) {
  const double t = trend * M_PI / 180, p = plunge * M_PI / 180;
  return {std::cos(t) * std::cos(p), std::sin(t) * std::cos(p), std::sin(p)};
}

struct Figure {
  NetScene scene;
  SweepCounts counts;
  FigureRequest request;

  explicit Figure(ShadeQuantity q) {
    scene.parameters = DefaultAnalysisParameters();
    scene.step = 5.0;
    AnalysisParameters sweep = scene.parameters;
    counts = SampleOrientations(sweep, 5.0, {}).counts;
    scene.quantity = q;
    request.widthMm = 120;
    request.dpi = 100;
    request.captionLines = {QStringLiteral("Fricción roca: 0.60"), QStringLiteral("Profundidad: 3000.00")};
    scene.planes = {{"", {Pole(30, 40), Pole(200, 70)}, {1, 0}}};
  }
  QByteArray Render(FigureFormat f) const { return RenderFigure(f, scene, counts, request); }
};

// Element names of an SVG document with their counts, and its texts.
struct SvgContent {
  std::map<QString, int> elements;
  QStringList texts;
  bool wellFormed = false;
};

SvgContent ReadSvg(const QByteArray& bytes) {
  SvgContent c;
  QXmlStreamReader xml(bytes);
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      ++c.elements[xml.name().toString()];
      if (xml.name() == QLatin1String("text")) c.texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    }
  }
  c.wellFormed = !xml.hasError();
  return c;
}

TEST(FigureExport, SvgHoldsTheNetsElementsAsVectorsAndOneShadingImage) {
  const Figure fig(ShadeQuantity::Slip);
  SvgContent svg = ReadSvg(fig.Render(FigureFormat::Svg));
  ASSERT_TRUE(svg.wellFormed);
  EXPECT_EQ(svg.elements["image"], 1);  // the shading, and nothing else as pixels
  EXPECT_GT(svg.elements["path"] + svg.elements["polyline"] + svg.elements["ellipse"] + svg.elements["circle"], 30);
  for (const QString& expected : {QStringLiteral("N"), QStringLiteral("σ1"), QStringLiteral("σ2"), QStringLiteral("σ3"),
                                  QStringLiteral("Tendencia de deslizamiento"), QStringLiteral("Fricción roca: 0.60"),
                                  QStringLiteral("Proyección: Igual área, hemisferio inferior")})
    EXPECT_TRUE(svg.texts.contains(expected)) << expected.toStdString() << " in " << svg.texts.join("|").toStdString();
}

// An SVG's images are written by the figure's own PNG encoder in the
// places the generator wrote them: each one the image drawn there (the
// shading opaque inside the net, transparent in its corners; the density
// bands see-through), and none of the one-pixel stand-ins left.
TEST(FigureExport, SvgImagesAreTheImagesDrawnInTheirPlaces) {
  Figure fig(ShadeQuantity::Slip);
  fig.scene.planes.front().style.density = DensityMethod::Kamb;
  fig.scene.planes.front().style.densityFilled = true;
  std::vector<QImage> images;
  QXmlStreamReader xml(fig.Render(FigureFormat::Svg));
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement() || xml.name() != QLatin1String("image")) continue;
    const QString href = xml.attributes().value(QStringLiteral("http://www.w3.org/1999/xlink"), QStringLiteral("href")).toString();
    const qsizetype comma = href.indexOf(QLatin1Char(','));
    ASSERT_TRUE(href.startsWith(QStringLiteral("data:image/png;base64,")));
    QImage image;
    ASSERT_TRUE(image.loadFromData(QByteArray::fromBase64(href.mid(comma + 1).toLatin1()), "PNG"));
    images.push_back(image.convertToFormat(QImage::Format_ARGB32));
  }
  ASSERT_FALSE(xml.hasError());
  ASSERT_EQ(images.size(), 2u);  // the shading, then the density bands
  const QImage& shading = images[0];
  ASSERT_GT(shading.width(), 100);
  EXPECT_EQ(qAlpha(shading.pixel(shading.width() / 2, shading.height() / 2)), 255);
  EXPECT_EQ(qAlpha(shading.pixel(0, 0)), 0);
  const QImage& bands = images[1];
  ASSERT_GT(bands.width(), 100);
  int seeThrough = 0;
  for (int y = 0; y < bands.height(); y += 4)
    for (int x = 0; x < bands.width(); x += 4) seeThrough += qAlpha(bands.pixel(x, y)) < 255 ? 1 : 0;
  EXPECT_GT(seeThrough, bands.width() * bands.height() / 32);
}

// Each principal axis and north are named once on a figure: in every
// regime, in both frames, with SHmax at 0 and 45 degrees (the axis at the
// top of a stress-frame net was named twice, outside the ring and beside
// its dot).
TEST(FigureExport, EachAxisAndNorthAreNamedOnce) {
  for (const Regime regime : {Regime::Normal, Regime::Lateral, Regime::Inverso}) {
    for (const NetFrame frame : {NetFrame::Stress, NetFrame::Geographic}) {
      for (const double azimuth : {0.0, 45.0}) {
        SCOPED_TRACE(testing::Message() << "regime " << static_cast<int>(regime) << ", frame "
                                        << static_cast<int>(frame) << ", SHmax " << azimuth);
        Figure fig(ShadeQuantity::Slip);
        fig.scene.parameters.VerticalAxis = VerticalAxisFor(regime);
        fig.scene.parameters.ShmaxAzimuth = azimuth;
        fig.scene.frame = frame;
        fig.request.caption = CaptionMode::None;  // the net's own texts, not the caption's words
        AnalysisParameters sweep = fig.scene.parameters;
        fig.counts = SampleOrientations(sweep, 5.0, {}).counts;
        const SvgContent svg = ReadSvg(fig.Render(FigureFormat::Svg));
        for (const char* name : {"σ1", "σ2", "σ3", "N"})
          EXPECT_EQ(svg.texts.count(QString::fromUtf8(name)), 1) << name << " in " << svg.texts.join("|").toStdString();
      }
    }
  }
}

TEST(FigureExport, ColourBarNamesTheQuantityAndItsUnit) {
  const Figure fig(ShadeQuantity::Dpf);
  const SvgContent svg = ReadSvg(fig.Render(FigureFormat::Svg));
  // A run of Greek letters is a text element of its own.
  const QString all = svg.texts.join(QString());
  EXPECT_EQ(all.count(QStringLiteral("ΔPf (MPa)")), 3) << all.toStdString();  // title, bar, caption
  EXPECT_TRUE(svg.texts.contains(QStringLiteral("Contornos: 0.0")));
  // The diverging scale is symmetric about 0: ticks -M, -M/2, 0, M/2, M.
  const int zero = static_cast<int>(svg.texts.indexOf(QStringLiteral("0")));
  ASSERT_GE(zero, 2);
  EXPECT_EQ(svg.texts[zero - 1], QStringLiteral("-") + svg.texts[zero + 1]);
  EXPECT_EQ(svg.texts[zero - 2], QStringLiteral("-") + svg.texts[zero + 2]);
}

TEST(FigureExport, PdfIsOnePageWithItsFontsEmbedded) {
  const QByteArray pdf = Figure(ShadeQuantity::Dpf).Render(FigureFormat::Pdf);
  ASSERT_TRUE(pdf.startsWith("%PDF-"));
  EXPECT_TRUE(pdf.contains("/FontFile2") || pdf.contains("/FontFile3") || pdf.contains("/FontFile "));
  EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page "), 1);
}

TEST(FigureExport, PngSizeFollowsWidthAndResolution) {
  struct Case {
    double widthMm;
    int dpi;
  };
  for (const Case c : {Case{120, 100}, Case{80, 300}, Case{40, 36}}) {
    Figure fig(ShadeQuantity::SlipNorm);
    fig.request.widthMm = c.widthMm;
    fig.request.dpi = c.dpi;
    const QImage png = QImage::fromData(fig.Render(FigureFormat::Png), "PNG");
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.width(), FigurePixelWidth(c.widthMm, c.dpi)) << c.widthMm << " mm at " << c.dpi;
    EXPECT_NEAR(png.dotsPerMeterX() * 0.0254, c.dpi, 0.5);
    EXPECT_GT(png.height(), png.width());
  }
}

TEST(FigureExport, RefusesSizesOutOfRange) {
  for (double width : {39.9, 1000.1, std::nan(""), -5.0}) EXPECT_THROW(CheckFigureSize(width, 300), EFigureInput) << width;
  for (int dpi : {0, 35, 2401}) EXPECT_THROW(CheckFigureSize(100, dpi), EFigureInput) << dpi;
  EXPECT_THROW(CheckFigureSize(1000, 2400), EFigureInput);  // far past 20000 pixels
  EXPECT_NO_THROW(CheckFigureSize(160, 600));
  Figure fig(ShadeQuantity::Slip);
  fig.request.dpi = 5;
  EXPECT_THROW(fig.Render(FigureFormat::Png), EFigureInput);
}

// The size checked is the figure's own, from the layout the drawing uses:
// the PNG has exactly FigurePixelSize; a width and resolution are refused
// before the sweep only when even the shortest caption passes 20000 pixels,
// and the rendering refuses a figure whose own caption makes it pass.
TEST(FigureExport, TheSizeCheckedIsTheFiguresOwn) {
  Figure fig(ShadeQuantity::Dpf);
  const QImage png = QImage::fromData(fig.Render(FigureFormat::Png), "PNG");
  EXPECT_EQ(png.size(), FigurePixelSize(fig.scene, fig.counts, fig.request));

  fig.request.widthMm = 1000;
  fig.request.captionLines.clear();
  for (int i = 0; i < 9; ++i) fig.request.captionLines << QStringLiteral("línea %1").arg(i);
  fig.request.dpi = 440;
  EXPECT_NO_THROW(CheckFigureSize(1000, 440));
  EXPECT_LT(FigurePixelSize(fig.scene, fig.counts, fig.request).height(), kMaxFigurePixels);
  fig.request.dpi = 490;
  EXPECT_NO_THROW(CheckFigureSize(1000, 490));
  EXPECT_GT(FigurePixelSize(fig.scene, fig.counts, fig.request).height(), kMaxFigurePixels);
  EXPECT_THROW(fig.Render(FigureFormat::Png), EFigureInput);
}

// Set names from a file's column reach the legend, the caption and the
// SVG's description: whatever they hold, the SVG is one well-formed
// document without a script, showing each name as text (control
// characters as escapes), and the PDF is written.
TEST(FigureExport, HostileSetNamesStayText) {
  Figure fig(ShadeQuantity::Margin);
  const std::string names[] = {"</desc><script>alert(1)</script><desc>", "A&B", "q\"uote's", "c\x01tl\x1b[2J",
                               "bad\xff\xfeutf"};
  fig.scene.planes.clear();
  for (const std::string& name : names) {
    ScenePlaneSet set{name, {Pole(30, 40), Pole(35, 45), Pole(200, 70)}, {1, 0, 0}};
    set.style.density = DensityMethod::Kamb;
    fig.scene.planes.push_back(set);
  }
  const QByteArray bytes = fig.Render(FigureFormat::Svg);
  QXmlStreamReader xml(bytes);
  QString desc, texts;
  int scripts = 0;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("script")) ++scripts;
    if (xml.name() == QLatin1String("desc")) desc = xml.readElementText();
    if (xml.name() == QLatin1String("text")) texts += xml.readElementText(QXmlStreamReader::IncludeChildElements) + '|';
  }
  ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_EQ(scripts, 0);
  for (const QString& shown : {QStringLiteral("</desc><script>alert(1)</script><desc>"), QStringLiteral("A&B"),
                               QStringLiteral("q\"uote's"), QStringLiteral("c\\x01tl\\x1b[2J"),
                               QStringLiteral("bad") + QChar(0xFFFD) + QChar(0xFFFD) + QStringLiteral("utf")}) {
    EXPECT_TRUE(desc.contains(shown + QStringLiteral(": Densidad de polos"))) << shown.toStdString() << " in " << desc.toStdString();
    EXPECT_TRUE(texts.contains(shown)) << shown.toStdString() << " in " << texts.toStdString();
  }
  const QByteArray pdf = fig.Render(FigureFormat::Pdf);
  EXPECT_TRUE(pdf.startsWith("%PDF-"));
  EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
}

// The legend's rows, known before the work (the sets of planes), count in
// the check made then: a figure that fits without them is refused with
// them, and it is one the rendering would refuse too.
TEST(FigureExport, TheLegendsRowsAreCheckedBeforeTheWork) {
  Figure fig(ShadeQuantity::Slip);
  fig.request.widthMm = 1000;
  fig.request.dpi = 400;
  EXPECT_NO_THROW(CheckFigureSize(1000, 400));
  EXPECT_NO_THROW(CheckFigureSize(1000, 400, 2));
  EXPECT_THROW(CheckFigureSize(1000, 400, 40), EFigureInput);
  for (int k = 0; k < 40; ++k) {
    ScenePlaneSet set;
    set.name = "sitio " + std::to_string(k);
    set.poles = {Vector3{0.3L, 0.4L, std::sqrt(1 - 0.25L)}};
    set.reactivated = {0};
    fig.scene.planes.push_back(set);
  }
  EXPECT_GT(FigurePixelSize(fig.scene, fig.counts, fig.request).height(), kMaxFigurePixels);
}

TEST(FigureExport, FormatFollowsTheExtension) {
  EXPECT_EQ(FigureFormatOfName("a/b.SVG"), FigureFormat::Svg);
  EXPECT_EQ(FigureFormatOfName("x.pdf"), FigureFormat::Pdf);
  EXPECT_EQ(FigureFormatOfName("x.Png"), FigureFormat::Png);
  EXPECT_FALSE(FigureFormatOfName("x.bmp"));
  EXPECT_FALSE(FigureFormatOfName("svg"));
}

}  // namespace
}  // namespace faldoran
