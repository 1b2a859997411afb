// Every word drawn into a figure, a Mohr diagram or a probability picture is
// looked up in the installed translator, so that they follow the program's
// language (and the CLI's --lang). A translator that marks what it returns
// («…») shows which texts went through it.
#include "FigureTexts.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>

#include "FigureExport.h"
#include "MohrDrawing.h"
#include "DefaultState.h"
#include "ProbabilityNet.h"
#include "Sweep.h"

namespace faldoran {
namespace {

class MarkingTranslator : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    looked.insert(QString::fromUtf8(context) + QLatin1Char('|') + QString::fromUtf8(source));
    return QStringLiteral("«") + QString::fromUtf8(source) + QStringLiteral("»");
  }
  mutable QSet<QString> looked;
};

class FigureTexts : public ::testing::Test {
 protected:
  void SetUp() override { QCoreApplication::installTranslator(&translator); }
  void TearDown() override { QCoreApplication::removeTranslator(&translator); }
  MarkingTranslator translator;
};

// The texts of an SVG document's text elements. Qt writes a run of another
// script (σ, τ, λ) as an element of its own.
QStringList SvgTexts(const QByteArray& bytes) {
  QStringList texts;
  QXmlStreamReader xml(bytes);
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == QLatin1String("text"))
      texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
  }
  EXPECT_FALSE(xml.hasError());
  return texts;
}

// Texts holding a word (two lower-case Latin letters in a row; a unit such
// as MPa or a variable such as z is no word) that did not go through the
// translator.
QStringList UntranslatedWords(const QStringList& texts) {
  static const QRegularExpression word(QStringLiteral("[a-záéíóúñ]{2}"));
  QStringList bare;
  for (const QString& t : texts)
    if (t.contains(word) && !t.contains(QStringLiteral("«")) && !t.contains(QStringLiteral("»"))) bare << t;
  return bare;
}

TEST_F(FigureTexts, FigureCaptionsAxesAndColourBarGoThroughTheTranslator) {
  NetScene scene;
  scene.parameters = DefaultAnalysisParameters();
  scene.step = 5.0;
  AnalysisParameters sweep = scene.parameters;
  const SweepCounts counts = SampleOrientations(sweep, 5.0, {}).counts;
  FigureRequest request;
  scene.quantity = ShadeQuantity::Slip;
  request.widthMm = 120;
  request.dpi = 100;
  scene.planes = {{"", {Vector3{0.5L, 0.5L, 0.7071067811865475244L}}, {1}}};
  const QStringList texts = SvgTexts(RenderFigure(FigureFormat::Svg, scene, counts, request));
  const QString all = texts.join(QString());
  for (const char* expected : {"«Régimen: «Normal»»", "«Proyección: «Igual área», hemisferio «inferior»»",
                               "«Sombreado: «Tendencia de deslizamiento»»", "«Paso de muestreo: 5°»",
                               "«Planos medidos: 1»", "«Tendencia de deslizamiento»"})
    EXPECT_TRUE(all.contains(QString::fromUtf8(expected))) << expected << " in " << texts.join('|').toStdString();
  EXPECT_EQ(UntranslatedWords(texts), QStringList());
}

TEST_F(FigureTexts, MohrAxesLegendAndParametersGoThroughTheTranslator) {
  MohrScene scene = AnalysisMohrScene(test::Defaults(), 10);
  scene.legend = true;
  scene.planes = {{100, 40, true}, {120, 10, false}};
  const QStringList texts = SvgTexts(MohrSvgBytes(scene, QSize(900, 500)));
  const QString all = texts.join(QString());
  for (const char* expected : {"«Círculos de Mohr»", "«Envolvente de la roca intacta»", "«Plano medido reactivado»",
                               "«Régimen: «Normal»»", "«Esfuerzos efectivos, compresión positiva»"})
    EXPECT_TRUE(all.contains(QString::fromUtf8(expected))) << expected << " in " << texts.join('|').toStdString();
  EXPECT_EQ(UntranslatedWords(texts), QStringList());
}

TEST_F(FigureTexts, ProbabilityPicturesColourBarTitleGoesThroughTheTranslator) {
  QImage net(101, 101, QImage::Format_RGB32);
  net.fill(Qt::white);
  const QImage picture = ProbabilityPicture(net, FigureText("%1 muestras, semilla %2").arg(5).arg(7));
  EXPECT_FALSE(picture.isNull());
  EXPECT_TRUE(translator.looked.contains(QStringLiteral("Figures|Probabilidad de reactivación")));
  EXPECT_TRUE(translator.looked.contains(QStringLiteral("Figures|%1 muestras, semilla %2")));
}

// Without a translator (Spanish) the texts are the sources.
TEST(FigureTextsSpanish, NamesAreTheSourceTexts) {
  EXPECT_EQ(FigureText("Régimen: %1").arg(RegimeNameText(Regime::Lateral)), QStringLiteral("Régimen: Lateral"));
  EXPECT_EQ(ProjectionText(Stereographic), QStringLiteral("Igual ángulo"));
  EXPECT_EQ(HemisphereText(Hemisphere::Upper), QStringLiteral("superior"));
  EXPECT_EQ(ShadeQuantityText(ShadeQuantity::Dilation), QStringLiteral("Tendencia de dilatación"));
}

}  // namespace
}  // namespace faldoran
