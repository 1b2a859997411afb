#include "AnnotatedPicture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "DecimalDigits.h"
#include "PngBytes.h"
#include "SafeSave.h"

namespace faldoran {

namespace {

constexpr int kPrecision = 10;  // significant digits
constexpr int kDecimals = 2;

struct Caption {
  const char* label;  // UTF-8
  Real (*value)(const AnalysisParameters&);
};

// The labels stay Spanish on the annotated picture; figures translate them
// (context "Figures").
const std::array<Caption, 9> kCaptions = {{
    {QT_TRANSLATE_NOOP("Figures", "Coeficiente de fricción (roca intacta): "),
     [](const AnalysisParameters& s) { return s.FrictionRock; }},
    {QT_TRANSLATE_NOOP("Figures", "Coeficiente de fricción (planos de anisotropía): "),
     [](const AnalysisParameters& s) { return s.Friction2; }},
    {QT_TRANSLATE_NOOP("Figures", "Densidad (kg/m3): "), [](const AnalysisParameters& s) { return s.Density; }},
    {QT_TRANSLATE_NOOP("Figures", "Factor de presión en poros (roca intacta): "),
     [](const AnalysisParameters& s) { return s.PPF1; }},
    {QT_TRANSLATE_NOOP("Figures", "Factor de presión en poros (planos de anisotropía): "),
     [](const AnalysisParameters& s) { return s.PPF2; }},
    {QT_TRANSLATE_NOOP("Figures", "Profundidad (metros): "), [](const AnalysisParameters& s) { return s.Depth; }},
    {QT_TRANSLATE_NOOP("Figures", "Cohesión (roca intacta, MPa): "),
     [](const AnalysisParameters& s) { return s.Cohesion1 * 1e-6L; }},
    {QT_TRANSLATE_NOOP("Figures", "Cohesión (planos de anisotropía, MPa): "),
     [](const AnalysisParameters& s) { return s.Cohesion2 * 1e-6L; }},
    {QT_TRANSLATE_NOOP("Figures", "Factor de forma del elipsoide: "),
     [](const AnalysisParameters& s) { return s.ShapeFactorR; }},
}};

QString ExponentNotation(const DecimalDigits& d, const QString& separator) {
  std::string digits = d.digits;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  QString text = d.negative ? QStringLiteral("-") : QString();
  text += QChar(digits[0]);
  if (digits.size() > 1) text += separator + QString::fromLatin1(digits.data() + 1, static_cast<qsizetype>(digits.size() - 1));
  text += QLatin1Char('E');
  if (d.exponent < 0) text += QLatin1Char('-');
  text += QString::number(std::abs(d.exponent)).rightJustified(2, QLatin1Char('0'));
  return text;
}

// Writes text with its top-left corner at (x, y) over a white cell.
void TextOut(QPainter& painter, int x, int y, const QString& text) {
  const QFontMetrics metrics(painter.font());
  painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), Qt::white);
  painter.drawText(x, y + metrics.ascent(), text);
}

QByteArray Encode(const QImage& picture, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!picture.save(&buffer, format)) throw EWriteError();
  return bytes;
}

}  // namespace

QString FormatCaptionValue(Real value, const QString& decimalSeparator) {
  if (std::isnan(value)) return QStringLiteral("NAN");
  if (std::isinf(value)) return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
  const QString zero = QLatin1Char('0') + decimalSeparator + QStringLiteral("00");
  if (value == 0) return zero;

  const DecimalDigits significant = RoundedDigits(value, kPrecision);
  if (significant.exponent >= kPrecision) return ExponentNotation(significant, decimalSeparator);

  // Round once, at the second decimal or the tenth significant digit.
  const int firstDigitExponent = ExactLeadingDigits(value, 1).exponent;
  const int keep = std::min(kPrecision, firstDigitExponent + kDecimals + 1);
  if (keep < 0) return zero;
  const DecimalDigits d = RoundedDigits(value, keep);
  if (d.digits.find_first_not_of('0') == std::string::npos) return zero;

  auto digitAt = [&d](int power) {
    const int index = d.exponent - power;
    return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(index)] : '0';
  };
  QString text = d.negative ? QStringLiteral("-") : QString();
  for (int power = std::max(d.exponent, 0); power >= 0; --power) text += QLatin1Char(digitAt(power));
  text += decimalSeparator;
  for (int power = -1; power >= -kDecimals; --power) text += QLatin1Char(digitAt(power));
  return text;
}

QStringList CaptionLines(const AnalysisParameters& state, const QString& decimalSeparator) {
  QStringList lines;
  for (const Caption& c : kCaptions)
    lines << QString::fromUtf8(c.label) + FormatCaptionValue(c.value(state), decimalSeparator);
  return lines;
}

QStringList TranslatedCaptionLines(const AnalysisParameters& state, const QString& decimalSeparator) {
  QStringList lines;
  for (const Caption& c : kCaptions)
    lines << QCoreApplication::translate("Figures", c.label) + FormatCaptionValue(c.value(state), decimalSeparator);
  return lines;
}

QFont CaptionFont() {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(11);
  font.setStyleHint(QFont::SansSerif, QFont::NoAntialias);
  return font;
}

QImage BuildAnnotatedPicture(const QImage& surface, const AnalysisParameters& state, const QString& decimalSeparator) {
  return BuildAnnotatedPicture(surface, CaptionLines(state, decimalSeparator));
}

QImage BuildAnnotatedPicture(const QImage& surface, const QStringList& lines) {
  if (surface.isNull()) throw std::invalid_argument("BuildAnnotatedPicture: no surface picture");
  QImage picture(surface.width(), surface.height() + kPictureExtraRows, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.drawImage(0, 0, surface);
  painter.setFont(CaptionFont());
  painter.setPen(Qt::black);
  TextOut(painter, 5, 5, QStringLiteral("Faldoran!"));
  // The text height (of "Cj", as of any one line): the font's cell height,
  // ascent plus descent, without leading.
  const int lineHeight = QFontMetrics(painter.font()).height();
  int y = CaptionTop(surface.height());
  for (const QString& line : lines) {
    TextOut(painter, kCaptionLeft, y, line);
    y += lineHeight;
  }
  painter.end();
  return picture;
}

QByteArray EncodeBmp(const QImage& picture) { return Encode(picture, "BMP"); }

QByteArray EncodePng(const QImage& picture) { return PngBytes(picture); }

void SaveEncodedPicture(const QString& path, const QByteArray& bytes) {
  try {
    SaveBytesAtomically(QFile::encodeName(path).toStdString(),
                        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  } catch (const ESafeSaveError& e) {
    if (e.stage() == ESafeSaveError::Stage::Write) throw EWriteError();
    throw EFCreateError(path.toStdString());
  }
}

bool NamesPngPicture(const QString& path) { return path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive); }

QByteArray EncodePictureForName(const QString& path, const QImage& picture) {
  return NamesPngPicture(path) ? EncodePng(picture) : EncodeBmp(picture);
}

void SaveAnnotatedPicture(const QString& path, const QImage& picture) {
  SaveEncodedPicture(path, EncodePictureForName(path, picture));
}

}  // namespace faldoran
