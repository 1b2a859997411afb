#include "RoseDrawing.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QLocale>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "ChartFiles.h"
#include "FigureTexts.h"
#include "RoseGeometry.h"

namespace faldoran {

namespace {

QString Number(double v, int decimals) {
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale.toString(v, 'f', decimals);
}

// The words are marked for lupdate where they are used (context "Figures").

// A value of the footer: an undefined one (NaN) says so, an infinite one
// shows as ∞.
QString FooterValue(double v, int decimals, const QString& unit) {
  if (std::isnan(v)) return FigureText(QT_TRANSLATE_NOOP("Figures", "no definida"));
  if (std::isinf(v)) return QStringLiteral("∞");
  return Number(v, decimals) + unit;
}

const QColor kPetalFill(70, 130, 180);
const QColor kPetalLine(30, 60, 100);
const QColor kRingLine(150, 150, 150);
const QColor kMeanLine(200, 30, 30);

}  // namespace

QString RoseTitle(const RoseDiagram& rose) {
  if (rose.azimuth == RoseAzimuth::Strike)
    return FigureText(QT_TRANSLATE_NOOP("Figures", "Rumbos (regla de la mano derecha), axiales"));
  return FigureText(QT_TRANSLATE_NOOP("Figures", "Direcciones de buzamiento"));
}

QStringList RoseFooterLines(const RoseDiagram& rose) {
  const QString degree = QStringLiteral("°");
  QStringList lines;
  lines << FigureText(QT_TRANSLATE_NOOP("Figures", "N = %1 planos; pétalos de %2°; área proporcional al número"))
               .arg(QLocale().toString(static_cast<qulonglong>(rose.count)), Number(rose.binWidth, 0));
  lines << FigureText(QT_TRANSLATE_NOOP("Figures", "Dirección media: %1; R̄ = %2"))
               .arg(FooterValue(rose.meanDirection, 1, degree), FooterValue(rose.meanResultantLength, 3, QString()));
  lines << FigureText(QT_TRANSLATE_NOOP("Figures", "Desviación estándar circular: %1"))
               .arg(FooterValue(rose.circularStandardDeviation, 1, degree));
  return lines;
}

RoseFrame RoseFrameIn(const QRectF& target, const QFont& base) {
  RoseFrame f;
  f.font = base;
  f.font.setPixelSize(std::max(10, static_cast<int>(std::min(target.width(), target.height()) / 45)));
  const double line = QFontMetricsF(f.font).height();
  const double margin = line;
  f.title = QRectF(target.left() + margin, target.top() + margin / 2, target.width() - 2 * margin, line * 1.4);
  const double footerHeight = line * 3;
  f.footer = QRectF(target.left() + margin, target.bottom() - margin / 2 - footerHeight, target.width() - 2 * margin,
                    footerHeight);
  // The circle in the square left between, with room for the direction
  // letters around it.
  const double top = f.title.bottom() + line * 1.6;
  const double bottom = f.footer.top() - line * 1.6;
  f.radius = std::max(1.0, std::min((bottom - top) / 2, target.width() / 2 - margin - line * 1.6));
  f.centre = QPointF(target.center().x(), (top + bottom) / 2);
  return f;
}

void DrawRose(QPainter& painter, const QRectF& target, const RoseDiagram& rose) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.fillRect(target, Qt::white);
  const RoseFrame frame = RoseFrameIn(target, painter.font());
  const QFont& font = frame.font;
  const double line = QFontMetricsF(font).height();
  const double radius = frame.radius;
  const QPointF centre = frame.centre;
  const auto at = [&](const RosePoint& p) { return QPointF(centre.x() + p.x * radius, centre.y() - p.y * radius); };

  painter.setPen(Qt::black);
  QFont titleFont = font;
  titleFont.setBold(true);
  painter.setFont(titleFont);
  painter.drawText(frame.title, Qt::AlignCenter, RoseTitle(rose));
  painter.setFont(font);
  painter.drawText(frame.footer, Qt::AlignHCenter | Qt::AlignTop, RoseFooterLines(rose).join(QLatin1Char('\n')));

  const RoseLayout layout = LayOutRose(rose);

  // Petals.
  painter.setPen(QPen(kPetalLine, 1));
  painter.setBrush(kPetalFill);
  for (const RosePetal& petal : layout.petals) {
    QPolygonF polygon;
    for (const RosePoint& p : petal.outline) polygon << at(p);
    painter.drawPolygon(polygon);
  }
  painter.setBrush(Qt::NoBrush);

  // Scale rings over the petals, dashed, with their counts.
  QPen ringPen(kRingLine, 1, Qt::DashLine);
  painter.setPen(ringPen);
  for (const RoseRing& ring : layout.rings) painter.drawEllipse(centre, ring.radius * radius, ring.radius * radius);
  painter.setPen(QColor(90, 90, 90));
  for (const RoseRing& ring : layout.rings) {
    const QPointF p = at(RoseAt(100, ring.radius));
    painter.drawText(QRectF(p.x() + 2, p.y(), line * 4, line), Qt::AlignLeft | Qt::AlignTop,
                     QLocale().toString(ring.count));
  }

  // The circle, its ticks and the four directions.
  painter.setPen(QPen(Qt::black, 1.5));
  painter.drawEllipse(centre, radius, radius);
  for (int a = 0; a < 360; a += 30) painter.drawLine(at(RoseAt(a, 1)), at(RoseAt(a, 1.03)));
  const QString names[] = {FigureText(QT_TRANSLATE_NOOP("Figures", "N")), FigureText(QT_TRANSLATE_NOOP("Figures", "E")),
                           FigureText(QT_TRANSLATE_NOOP("Figures", "S")), FigureText(QT_TRANSLATE_NOOP("Figures", "O"))};
  for (int i = 0; i < 4; ++i) {
    const RosePoint d = RoseAt(90.0 * i, radius + line * 0.9);
    const QPointF p(centre.x() + d.x, centre.y() - d.y);
    painter.drawText(QRectF(p.x() - line, p.y() - line / 2, 2 * line, line), Qt::AlignCenter, names[i]);
  }

  // The mean direction.
  painter.setPen(QPen(kMeanLine, 2));
  for (const RosePoint& end : layout.meanEnds) painter.drawLine(centre, at(end));
  painter.restore();
}

QByteArray RosePngBytes(const RoseDiagram& rose, QSize size) {
  return PngOf(size, [&](QPainter& painter) { DrawRose(painter, QRectF(QPointF(0, 0), QSizeF(size)), rose); });
}

QByteArray RoseSvgBytes(const RoseDiagram& rose, QSize size) {
  return SvgBytes(size, QT_TRANSLATE_NOOP("Figures", "Diagrama de rosas"),
                  [&](QPainter& painter) { DrawRose(painter, QRectF(QPointF(0, 0), QSizeF(size)), rose); });
}

}  // namespace faldoran
