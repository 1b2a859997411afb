#include "FigureExport.h"

#include "FigureTexts.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QtMath>
#include <cmath>

#include "AngleHelpers.h"
#include "Contours.h"
#include "PngBytes.h"
#include "Regime.h"
#include "StressLabels.h"

namespace faldoran {

namespace {

// Layout units: tenths of a millimetre.
constexpr double kUnitsPerMm = 10;

QColor ColourOfRgb(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | rgb)); }

QFont FigureFont(double sizeUnits, bool bold = false) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(sizeUnits))));
  f.setBold(bold);
  return f;
}

QString Number(double v, int decimals, const QString& separator) {
  if (std::isnan(v)) return QStringLiteral("NAN");
  QString text = QString::number(v, 'f', decimals);
  if (text.startsWith(QLatin1Char('-')) && QString::number(std::fabs(v), 'f', decimals).toDouble() == 0) text.remove(0, 1);
  text.replace(QLatin1Char('.'), separator);
  return text;
}

// The caption block: the parameters' lines, a blank line, then the run's
// regime, view, shading, step, counts and contour levels.
QStringList CaptionBlock(const AnalysisState& state, const SweepCounts& counts, double step, const FigureRequest& r,
                         const NetShading& shading) {
  QStringList lines = r.captionLines;
  if (!lines.isEmpty()) lines << QString();
  const QString unit = QString::fromUtf8(ShadeQuantityUnit(r.choice.quantity));
  const QString name = ShadeQuantityText(r.choice.quantity);
  const Regime regime = RegimeOfVerticalAxis(state.VerticalAxis);
  lines << FigureText("Régimen: %1").arg(RegimeNameText(regime));
  lines << FigureText("Proyección: %1, hemisferio %2")
               .arg(ProjectionText(r.choice.view.projection), HemisphereText(r.choice.view.hemisphere));
  lines << FigureText("Sombreado: %1").arg(unit.isEmpty() ? name : name + QStringLiteral(" (") + unit + QLatin1Char(')'));
  lines << FigureText("Paso de muestreo: %1°").arg(Number(step, step < 1 ? 2 : 0, r.decimalSeparator));
  lines << FigureText("Reactivadas: %1 de %2 (%3 %)")
               .arg(counts.reactivated)
               .arg(counts.sampled)
               .arg(GaugePercent(counts.reactivated, std::max(1L, counts.sampled)));
  if (counts.reactivated > 0)
    lines << FigureText("Dmax: %1 MPa").arg(Number(counts.dmax, 2, r.decimalSeparator));
  if (r.contours.value_or(r.choice.quantity != ShadeQuantity::Margin)) {
    QStringList levels;
    for (double v : DefaultContourLevels(shading)) levels << Number(v, 1, r.decimalSeparator);
    if (!levels.isEmpty()) lines << FigureText("Contornos: %1").arg(levels.join(QStringLiteral("; ")));
  }
  if (!r.planes.empty()) lines << FigureText("Planos medidos: %1").arg(r.planes.size());
  return lines;
}

// Tick values of a scale: multiples of 1, 2, 2.5 or 5 times a power of ten
// inside [low, high], four to eight of them.
std::vector<double> NiceTicks(double low, double high, int& decimals) {
  std::vector<double> ticks;
  decimals = 0;
  const double span = high - low;
  if (!(std::isfinite(span) && span > 0)) return {low};
  const double magnitude = std::pow(10.0, std::floor(std::log10(span)) - 1);
  for (double factor : {1.0, 2.0, 2.5, 5.0, 10.0, 20.0, 25.0, 50.0, 100.0}) {
    const double step = factor * magnitude;
    const double first = std::ceil(low / step - 1e-9) * step;
    const int count = static_cast<int>(std::floor((high - first) / step + 1e-9)) + 1;
    if (count > 8) continue;
    for (int k = 0; k < count; ++k) {
      const double v = first + k * step;
      ticks.push_back(std::fabs(v) < step * 1e-9 ? 0.0 : v);
    }
    decimals = std::max(0, static_cast<int>(std::ceil(-std::log10(step) - 1e-9)) + (factor == 2.5 || factor == 25.0 ? 1 : 0));
    break;
  }
  return ticks;
}

// The figure's geometry, from its width.
struct Layout {
  double width, height;
  double cx, cy, radius;       // the net
  double barX, barTop, barWidth, barHeight;
  double captionTop, lineHeight;
  double textSize, smallSize;

  Layout(double widthMm, int captionLines) {
    width = widthMm * kUnitsPerMm;
    const double m = 0.04 * width;
    radius = 0.30 * width;
    cx = m + 0.07 * width + radius;
    cy = m + 0.11 * width + radius;
    barWidth = 0.035 * width;
    barX = cx + radius + 0.12 * width;
    barHeight = 1.6 * radius;
    barTop = cy - barHeight / 2;
    textSize = 0.024 * width;
    smallSize = 0.02 * width;
    lineHeight = 1.45 * smallSize;
    captionTop = cy + radius + 0.09 * width;
    height = captionTop + captionLines * lineHeight + m;
  }
  QPointF At(double x, double y) const { return {cx + x * radius, cy - y * radius}; }
};

class FigurePainter {
 public:
  FigurePainter(QPainter& p, const Layout& l, const AnalysisState& state, const SweepCounts& counts, double step,
                const FigureRequest& r)
      : p_(p), l_(l), state_(state), counts_(counts), step_(step), r_(r),
        shading_(state, r.choice.quantity, counts.reactivated > 0 ? counts.dmax : 0) {}

  void Paint() {
    p_.setRenderHint(QPainter::Antialiasing, true);
    p_.fillRect(QRectF(0, 0, l_.width, l_.height), Qt::white);
    Title();
    Shading();
    Grid();
    if (r_.contours.value_or(r_.choice.quantity != ShadeQuantity::Margin)) Contours();
    Planes();
    StressAxes();
    AzimuthRing();
    ColourBar();
    Caption();
  }

 private:
  void Title() {
    p_.save();
    p_.setPen(Qt::black);
    p_.setFont(FigureFont(l_.textSize, true));
    p_.drawText(QPointF(0.04 * l_.width, 0.04 * l_.width + l_.textSize), QuantityTitle());
    p_.restore();
  }

  QString QuantityTitle() const {
    const QString unit = QString::fromUtf8(ShadeQuantityUnit(r_.choice.quantity));
    const QString name = ShadeQuantityText(r_.choice.quantity);
    return unit.isEmpty() ? name : name + QStringLiteral(" (") + unit + QLatin1Char(')');
  }

  void Shading() {
    const double mm = 2 * l_.radius / kUnitsPerMm;
    const int side = std::max(16, static_cast<int>(std::lround(mm / 25.4 * r_.dpi)));
    const QImage image = ShadingImage(shading_, r_.choice.view, side);
    p_.save();
    QPainterPath disc;
    disc.addEllipse(QPointF(l_.cx, l_.cy), l_.radius, l_.radius);
    p_.setClipPath(disc);
    p_.drawImage(QRectF(l_.cx - l_.radius, l_.cy - l_.radius, 2 * l_.radius, 2 * l_.radius), image);
    p_.restore();
  }

  void Grid() {
    const ProjectionKind kind = r_.choice.view.projection;
    p_.save();
    p_.setBrush(Qt::NoBrush);
    p_.setPen(QPen(QColor(90, 90, 90, 160), 0.12 * kUnitsPerMm));
    for (int i = 1; i <= 8; ++i) {
      const double rr = TProjectionNet::PolarCircleRadius(kind, i) * l_.radius;
      p_.drawEllipse(QPointF(l_.cx, l_.cy), rr, rr);
    }
    for (int j = 0; j <= 17; ++j) {
      const double a = qDegreesToRadians(10.0 * j);
      p_.drawLine(l_.At(std::cos(a), std::sin(a)), l_.At(-std::cos(a), -std::sin(a)));
    }
    p_.setPen(QPen(Qt::black, 0.35 * kUnitsPerMm));
    p_.drawEllipse(QPointF(l_.cx, l_.cy), l_.radius, l_.radius);
    p_.restore();
  }

  void Contours() {
    const std::vector<double> levels = DefaultContourLevels(shading_);
    if (levels.empty()) return;
    const std::vector<ContourLine> lines = ShadingContours(shading_, r_.choice.view, 241, levels);
    p_.save();
    p_.setBrush(Qt::NoBrush);
    for (const ContourLine& line : lines) {
      if (line.points.size() < 2) continue;
      p_.setPen(QPen(Qt::black, (line.level == 0 ? 0.35 : 0.2) * kUnitsPerMm, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      QPolygonF poly;
      for (const ContourPoint& pt : line.points) poly << l_.At(pt.x, pt.y);
      if (line.closed) {
        p_.drawPolygon(poly);
      } else {
        p_.drawPolyline(poly);
      }
    }
    p_.restore();
  }

  void Planes() {
    const double size = 0.8 * kUnitsPerMm;
    p_.save();
    for (const bool filled : {false, true}) {
      const QColor colour = ColourOfRgb(filled ? 0xDC1414 : 0x0046DC);
      p_.setPen(QPen(colour, 0.25 * kUnitsPerMm));
      p_.setBrush(filled ? QBrush(colour) : QBrush(Qt::NoBrush));
      for (const PlaneSymbol& s : r_.planes) {
        if (s.reactivated != filled) continue;
        const NetPosition pos = ViewPosition(r_.choice.view, s.pole.trend, s.pole.plunge);
        p_.drawEllipse(l_.At(pos.x, pos.y), size, size);
      }
    }
    p_.restore();
  }

  // A label with a thin white halo, readable over any shading.
  void HaloText(const QPointF& at, const QString& text, const QFont& font) {
    QPainterPath path;
    path.addText(at, font, text);
    p_.save();
    p_.setBrush(Qt::NoBrush);
    p_.setPen(QPen(Qt::white, 0.5 * kUnitsPerMm, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p_.drawPath(path);
    p_.restore();
    p_.save();
    p_.setPen(Qt::black);
    p_.setFont(font);
    p_.drawText(at, text);
    p_.restore();
  }

  void StressAxes() {
    const StressLabelTexts texts = StressLabelsFor(r_.regimeIndex);
    if (texts.centre.isEmpty()) return;
    Real s = 0, c = 1;
    SinCosDegrees(r_.choice.view.turn, s, c);
    const double sn = static_cast<double>(s), cs = static_cast<double>(c);
    // The centre, and the east and north points turned clockwise.
    const QPointF centre = l_.At(0, 0);
    const QPointF east = l_.At(cs, -sn), north = l_.At(sn, cs);
    const QFont font = FigureFont(l_.textSize, true);
    const QFontMetricsF fm(font);
    p_.save();
    p_.setPen(QPen(Qt::black, 0.2 * kUnitsPerMm));
    p_.setBrush(Qt::black);
    const double dot = 0.7 * kUnitsPerMm;
    for (const QPointF& at : {centre, east, north}) p_.drawEllipse(at, dot, dot);
    p_.restore();
    const double gap = 1.0 * kUnitsPerMm;
    HaloText(centre + QPointF(gap, -gap), texts.centre, font);
    // The labels of the horizontal axes sit inside the circle, toward the centre.
    const QPointF inE = centre + (east - centre) * 0.86, inN = centre + (north - centre) * 0.86;
    HaloText(inE - QPointF(fm.horizontalAdvance(texts.east) / 2, -fm.ascent() / 2), texts.east, font);
    HaloText(inN - QPointF(fm.horizontalAdvance(texts.north) / 2, -fm.ascent() / 2), texts.north, font);
  }

  void AzimuthRing() {
    p_.save();
    p_.setPen(QPen(Qt::black, 0.2 * kUnitsPerMm));
    for (int a = 0; a < 360; a += 10) {
      const double rad = qDegreesToRadians(static_cast<double>(a));
      const double outer = 1 + (a % 90 == 0 ? 0.07 : a % 30 == 0 ? 0.05 : 0.03);
      p_.drawLine(l_.At(std::sin(rad), std::cos(rad)), l_.At(outer * std::sin(rad), outer * std::cos(rad)));
    }
    const QFont font = FigureFont(l_.textSize, true);
    const QFontMetricsF fm(font);
    p_.setFont(font);
    const QString n = QStringLiteral("N");
    const QPointF top = l_.At(0, 1.09);
    p_.drawText(QPointF(top.x() - fm.horizontalAdvance(n) / 2, top.y() - fm.descent()), n);
    p_.restore();
  }

  void ColourBar() {
    const ShadeScale& scale = shading_.Scale();
    const bool margin = r_.choice.quantity == ShadeQuantity::Margin;
    // One vertical gradient through the map's entries: smooth, and a vector
    // element in SVG and PDF.
    QLinearGradient gradient(QPointF(0, l_.barTop + l_.barHeight), QPointF(0, l_.barTop));
    for (int k = 0; k < kColourMapEntries; ++k) {
      const double f = static_cast<double>(k) / (kColourMapEntries - 1);
      const std::uint32_t rgb = margin ? static_cast<std::uint32_t>(255 - k) * 0x010101u : MapEntry(scale.map, k);
      gradient.setColorAt(f, ColourOfRgb(rgb));
    }
    p_.save();
    p_.setPen(QPen(Qt::black, 0.2 * kUnitsPerMm));
    p_.setBrush(QBrush(gradient));
    p_.drawRect(QRectF(l_.barX, l_.barTop, l_.barWidth, l_.barHeight));
    const QFont font = FigureFont(l_.smallSize);
    const QFontMetricsF fm(font);
    p_.setFont(font);
    int decimals = 0;
    double widest = 0;
    for (double value : NiceTicks(scale.low, scale.high, decimals)) {
      const double y = l_.barTop + l_.barHeight * (1 - shading_.Fraction(value));
      p_.drawLine(QPointF(l_.barX + l_.barWidth, y), QPointF(l_.barX + 1.3 * l_.barWidth, y));
      const QString text = Number(value, decimals, r_.decimalSeparator);
      widest = std::max(widest, fm.horizontalAdvance(text));
      p_.drawText(QPointF(l_.barX + 1.5 * l_.barWidth, y + fm.ascent() / 2.5), text);
    }
    // The quantity and its unit along the bar.
    p_.translate(l_.barX + 1.7 * l_.barWidth + widest + fm.height(), l_.barTop + l_.barHeight / 2);
    p_.rotate(-90);
    const QString title = QuantityTitle();
    p_.drawText(QPointF(-fm.horizontalAdvance(title) / 2, 0), title);
    p_.restore();
  }

  void Caption() {
    const QStringList lines = CaptionBlock(state_, counts_, step_, r_, shading_);
    p_.save();
    p_.setPen(Qt::black);
    p_.setFont(FigureFont(l_.smallSize));
    for (int i = 0; i < lines.size(); ++i)
      p_.drawText(QPointF(0.04 * l_.width, l_.captionTop + (i + 1) * l_.lineHeight), lines[i]);
    p_.restore();
  }

  QPainter& p_;
  const Layout& l_;
  const AnalysisState& state_;
  const SweepCounts& counts_;
  double step_;
  const FigureRequest& r_;
  NetShading shading_;
};

}  // namespace

int FigurePixelWidth(double widthMm, int dpi) { return static_cast<int>(std::lround(widthMm / 25.4 * dpi)); }

namespace {

// The lines of the caption block that every figure has: regime,
// projection, shading, step and counts.
constexpr int kFewestCaptionLines = 5;

QSize PixelSizeOf(const Layout& l, double widthMm, int dpi) {
  return {FigurePixelWidth(widthMm, dpi), FigurePixelWidth(l.height / kUnitsPerMm, dpi)};
}

void CheckPixels(const QSize& size) {
  if (size.width() > kMaxFigurePixels || size.height() > kMaxFigurePixels)
    throw EFigureInput("la figura pasaría de 20000 píxeles de lado: reduzca el ancho o la resolución");
}

Layout LayoutOf(const AnalysisState& state, const SweepCounts& counts, double step, const FigureRequest& request,
                const NetShading& shading) {
  return Layout(request.widthMm, static_cast<int>(CaptionBlock(state, counts, step, request, shading).size()));
}

}  // namespace

void CheckFigureSize(double widthMm, int dpi) {
  if (!(std::isfinite(widthMm) && widthMm >= kMinFigureWidthMm && widthMm <= kMaxFigureWidthMm))
    throw EFigureInput("el ancho de la figura debe estar entre 40 y 1000 mm");
  if (!(dpi >= kMinFigureDpi && dpi <= kMaxFigureDpi))
    throw EFigureInput("la resolución de la figura debe estar entre 36 y 2400 ppp");
  CheckPixels(PixelSizeOf(Layout(widthMm, kFewestCaptionLines), widthMm, dpi));
}

QSize FigurePixelSize(const AnalysisState& state, const SweepCounts& counts, double step, const FigureRequest& request) {
  const NetShading shading(state, request.choice.quantity, counts.reactivated > 0 ? counts.dmax : 0);
  return PixelSizeOf(LayoutOf(state, counts, step, request, shading), request.widthMm, request.dpi);
}

QByteArray RenderFigure(FigureFormat format, const AnalysisState& state, const SweepCounts& counts, double step,
                        const FigureRequest& request) {
  CheckFigureSize(request.widthMm, request.dpi);
  const NetShading shading(state, request.choice.quantity, counts.reactivated > 0 ? counts.dmax : 0);
  const Layout layout = LayoutOf(state, counts, step, request, shading);
  const QSize pixels = PixelSizeOf(layout, request.widthMm, request.dpi);
  CheckPixels(pixels);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  const double heightMm = layout.height / kUnitsPerMm;
  switch (format) {
    case FigureFormat::Svg: {
      QSvgGenerator svg;
      svg.setOutputDevice(&buffer);
      svg.setSize(pixels);
      svg.setViewBox(QRectF(0, 0, layout.width, layout.height));
      svg.setResolution(request.dpi);
      svg.setTitle(QStringLiteral("Faldoran: ") + ShadeQuantityText(request.choice.quantity));
      svg.setDescription(request.captionLines.join(QLatin1Char('\n')));
      QPainter painter(&svg);
      FigurePainter(painter, layout, state, counts, step, request).Paint();
      break;
    }
    case FigureFormat::Pdf: {
      QPdfWriter pdf(&buffer);
      pdf.setCreator(QStringLiteral("Faldoran"));
      pdf.setTitle(QStringLiteral("Faldoran: ") + ShadeQuantityText(request.choice.quantity));
      pdf.setResolution(request.dpi);
      pdf.setPageLayout(QPageLayout(QPageSize(QSizeF(request.widthMm, heightMm), QPageSize::Millimeter),
                                    QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
      QPainter painter(&pdf);
      painter.scale(request.dpi / 25.4 / kUnitsPerMm, request.dpi / 25.4 / kUnitsPerMm);
      FigurePainter(painter, layout, state, counts, step, request).Paint();
      break;
    }
    case FigureFormat::Png: {
      QImage image(pixels, QImage::Format_RGB32);
      if (image.isNull()) throw std::bad_alloc();
      image.fill(Qt::white);
      const int dotsPerMetre = static_cast<int>(std::lround(request.dpi / 0.0254));
      image.setDotsPerMeterX(dotsPerMetre);
      image.setDotsPerMeterY(dotsPerMetre);
      {
        QPainter painter(&image);
        painter.scale(image.width() / layout.width, image.height() / layout.height);
        FigurePainter(painter, layout, state, counts, step, request).Paint();
      }
      buffer.write(PngBytes(image));
      break;
    }
  }
  return bytes;
}

}  // namespace faldoran
