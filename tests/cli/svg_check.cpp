// svg_check FILE [TEXT...]: exit 0 when FILE is one well-formed XML
// document (QXmlStreamReader) without a <script> element or an "on..."
// event attribute, whose character data holds every TEXT; else says why
// and exits 1.
#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>
#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 2) return 2;
  QFile file(args[1]);
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "%s: cannot read\n", qPrintable(args[1]));
    return 1;
  }
  QXmlStreamReader xml(&file);
  QString data;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      if (xml.name().compare(QLatin1String("script"), Qt::CaseInsensitive) == 0) {
        std::fprintf(stderr, "%s: a <script> element\n", qPrintable(args[1]));
        return 1;
      }
      for (const QXmlStreamAttribute& a : xml.attributes())
        if (a.name().startsWith(QLatin1String("on"), Qt::CaseInsensitive)) {
          std::fprintf(stderr, "%s: an event attribute %s\n", qPrintable(args[1]), qPrintable(a.name().toString()));
          return 1;
        }
    }
    if (xml.isCharacters()) data += xml.text();
  }
  if (xml.hasError()) {
    std::fprintf(stderr, "%s: not well-formed: %s (line %lld)\n", qPrintable(args[1]), qPrintable(xml.errorString()),
                 static_cast<long long>(xml.lineNumber()));
    return 1;
  }
  for (qsizetype i = 2; i < args.size(); ++i)
    if (!data.contains(args[i])) {
      std::fprintf(stderr, "%s: no text \"%s\"\n", qPrintable(args[1]), qPrintable(args[i]));
      return 1;
    }
  return 0;
}
