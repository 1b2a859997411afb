// The texts written into SVG and PDF files: markup characters become
// entities, control characters visible escapes, and a chart's SVG stays a
// well-formed document whatever its title and drawn texts hold.
#include "ExportText.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QXmlStreamReader>

#include "ChartFiles.h"

namespace faldoran {
namespace {

TEST(ExportText, EscapesWhatNoFileMayHoldAndKeepsTheRest) {
  struct Case {
    QString given, drawable, svg;
  };
  const Case cases[] = {
      {QStringLiteral("Sitio 4 · σ1 ≥ 2°"), QStringLiteral("Sitio 4 · σ1 ≥ 2°"), QStringLiteral("Sitio 4 · σ1 ≥ 2°")},
      {QStringLiteral("</desc><script>x</script>"), QStringLiteral("</desc><script>x</script>"),
       QStringLiteral("&lt;/desc&gt;&lt;script&gt;x&lt;/script&gt;")},
      {QStringLiteral("A&B \"q\" 'a'"), QStringLiteral("A&B \"q\" 'a'"),
       QStringLiteral("A&amp;B &quot;q&quot; &apos;a&apos;")},
      {QString::fromUtf8("c\x01t\x1b[2Jl\x7f"), QStringLiteral("c\\x01t\\x1b[2Jl\\x7f"),
       QStringLiteral("c\\x01t\\x1b[2Jl\\x7f")},
      {QStringLiteral("a\tb\nc\rd"), QStringLiteral("a\\tb\\nc\\rd"), QStringLiteral("a\\tb\\nc\\rd")},
      {QString(QChar(0x85)) + QChar(0xFFFE) + QChar(0xD800) + QStringLiteral("x"),
       QStringLiteral("\\x85") + QChar(0xFFFD) + QChar(0xFFFD) + QStringLiteral("x"),
       QStringLiteral("\\x85") + QChar(0xFFFD) + QChar(0xFFFD) + QStringLiteral("x")},
      {QString::fromUtf8("bad\xff\xfe"), QString::fromUtf8("bad\xff\xfe"), QString::fromUtf8("bad\xff\xfe")},
      {QString::fromUtf8("𝛔 ok"), QString::fromUtf8("𝛔 ok"), QString::fromUtf8("𝛔 ok")},  // a surrogate pair kept
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DrawableText(c.given), c.drawable) << c.given.toStdString();
    EXPECT_EQ(PdfInfoText(c.given), c.drawable) << c.given.toStdString();
    EXPECT_EQ(SvgText(c.given), c.svg) << c.given.toStdString();
    EXPECT_EQ(DrawableText(c.drawable), c.drawable) << "twice: " << c.given.toStdString();
  }
  // A description of several lines keeps its line feeds.
  EXPECT_EQ(SvgText(QStringLiteral("a<\nb\x01"), true), QStringLiteral("a&lt;\nb\\x01"));
}

TEST(ExportText, ChartSvgParsesWhateverItsTitleAndTextsHold) {
  const QByteArray svg = SvgBytes(QSize(60, 40), "A&B </title><script>x</script>", [](QPainter& p) {
    p.drawText(QPointF(5, 20), DrawableText(QString::fromUtf8("n\x01<&>\"")));
  });
  QXmlStreamReader xml(svg);
  QString title, text;
  bool script = false;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("script")) script = true;
    if (xml.name() == QLatin1String("title")) title = xml.readElementText();
    if (xml.name() == QLatin1String("text")) text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << "\n" << svg.toStdString();
  EXPECT_FALSE(script);
  EXPECT_EQ(title, QStringLiteral("A&B </title><script>x</script>"));
  EXPECT_EQ(text.trimmed(), QStringLiteral("n\\x01<&>\""));
}

}  // namespace
}  // namespace faldoran
