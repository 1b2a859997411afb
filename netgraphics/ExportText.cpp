#include "ExportText.h"

namespace faldoran {

namespace {

QString Escaped(char32_t c) {
  switch (c) {
    case U'\t': return QStringLiteral("\\t");
    case U'\n': return QStringLiteral("\\n");
    case U'\r': return QStringLiteral("\\r");
    default: break;
  }
  return QStringLiteral("\\x%1").arg(static_cast<uint>(c), 2, 16, QLatin1Char('0'));
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

QString Drawable(const QString& text, bool keepLineFeeds) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
      out += c;
      out += text.at(++i);
      continue;
    }
    if (c.isSurrogate() || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF) {
      out += QChar(QChar::ReplacementCharacter);
    } else if (keepLineFeeds && c == QLatin1Char('\n')) {
      out += c;
    } else if (IsControl(c.unicode())) {
      out += Escaped(c.unicode());
    } else {
      out += c;
    }
  }
  return out;
}

QString Entities(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (const QChar c : text) {
    switch (c.unicode()) {
      case '&': out += QStringLiteral("&amp;"); break;
      case '<': out += QStringLiteral("&lt;"); break;
      case '>': out += QStringLiteral("&gt;"); break;
      case '"': out += QStringLiteral("&quot;"); break;
      case '\'': out += QStringLiteral("&apos;"); break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace

QString DrawableText(const QString& text) { return Drawable(text, false); }

QString SvgText(const QString& text, bool multiline) { return Entities(Drawable(text, multiline)); }

QString PdfInfoText(const QString& text) { return Drawable(text, false); }

}  // namespace faldoran
