#include "InversionDrawing.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <functional>

#include "ColourMaps.h"
#include "ChartFiles.h"
#include "FigureTexts.h"
#include "InversionPlots.h"

namespace faldoran {

namespace {

QColor ColourOf(std::uint32_t rgb) { return QColor(RedOf(rgb), GreenOf(rgb), BlueOf(rgb)); }

// The principal axes' colours: sigma1 red, sigma2 green, sigma3 blue; their
// clouds the same, lighter.
const QColor kAxisColours[3] = {QColor(200, 30, 30), QColor(30, 150, 30), QColor(30, 60, 200)};

QPointF OnNet(const InversionNetFrame& f, const NetPosition& p) {
  return {f.centre.x() + f.radius * p.x, f.centre.y() - f.radius * p.y};
}

void DrawArrow(QPainter& painter, QPointF at, QPointF direction, double length) {
  const QPointF tip = at + direction * length;
  const QPointF tail = at - direction * (length * 0.4);
  painter.drawLine(tail, tip);
  const QPointF normal(-direction.y(), direction.x());
  QPolygonF head;
  head << tip << tip - direction * (length * 0.45) + normal * (length * 0.25)
       << tip - direction * (length * 0.45) - normal * (length * 0.25);
  painter.setBrush(painter.pen().color());
  painter.drawPolygon(head);
  painter.setBrush(Qt::NoBrush);
}


}  // namespace

QImage RightDihedraImage(const std::vector<FaultSlip>& faults, int diameter) {
  diameter = std::clamp(diameter, 1, 4096);
  const std::vector<float> values = RightDihedraPixels(RightDihedra(faults), diameter);
  QImage image(diameter, diameter, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  for (int j = 0; j < diameter; ++j) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(j));
    for (int i = 0; i < diameter; ++i) {
      const float v = values[static_cast<std::size_t>(j) * static_cast<std::size_t>(diameter) + static_cast<std::size_t>(i)];
      if (std::isnan(v)) continue;
      const std::uint32_t c = MapColour(ColourMap::Viridis, v / 100.0);
      line[i] = qRgb(RedOf(c), GreenOf(c), BlueOf(c));
    }
  }
  return image;
}

namespace {

// The labels' font size (pixels) on a net of radius `radius`.
int LabelPixelSize(double radius) { return std::max(9, static_cast<int>(radius / 16)); }

}  // namespace

InversionNetFrame InversionNetFrameIn(const QRectF& target) {
  InversionNetFrame f;
  const double barHeight = std::max(30.0, target.height() * 0.09);
  double side = std::max(10.0, std::min(target.width(), target.height() - barHeight) - 40);
  // Room above the net for north's tick and "N", below it for the colour
  // bar, its values and its title, so that no text is cut at the edge.
  double top = 20;
  for (int pass = 0; pass < 2; ++pass) {
    const double font = LabelPixelSize(side / 2);
    top = std::max(20.0, 0.04 * side / 2 + 1.4 * font + 3);
    const double bottom = std::max(barHeight + 20, 12 + barHeight * 0.35 + 2 + 3.2 * font + 2);
    side = std::max(10.0, std::min(target.width() - 40, target.height() - top - bottom));
  }
  f.radius = side / 2;
  f.centre = QPointF(target.center().x(), target.top() + top + f.radius);
  f.bar = QRectF(f.centre.x() - f.radius, f.centre.y() + f.radius + 12, 2 * f.radius, barHeight * 0.35);
  return f;
}

void DrawInversionNet(QPainter& painter, const QRectF& target, const InversionNetData& data, const QImage& shading) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(target, Qt::white);
  const InversionNetFrame f = InversionNetFrameIn(target);
  const QRectF circle(f.centre.x() - f.radius, f.centre.y() - f.radius, 2 * f.radius, 2 * f.radius);
  QFont font = painter.font();
  font.setPixelSize(LabelPixelSize(f.radius));
  painter.setFont(font);
  const QFontMetricsF metrics0(font);
  // A text's box moved whole inside the target.
  const auto inside = [&](QRectF box) {
    if (box.right() > target.right()) box.moveRight(target.right());
    if (box.left() < target.left()) box.moveLeft(target.left());
    if (box.top() < target.top()) box.moveTop(target.top());
    if (box.bottom() > target.bottom()) box.moveBottom(target.bottom());
    return box;
  };

  if (data.plot == InversionPlot::RightDihedra) {
    const int diameter = std::max(1, static_cast<int>(std::lround(2 * f.radius)));
    const QImage image = shading.width() == diameter ? shading : RightDihedraImage(data.faults, diameter);
    painter.drawImage(circle, image);
    // The colour bar: 0 to 100 % of the faults whose compressional dihedra hold the line.
    QLinearGradient gradient(f.bar.topLeft(), f.bar.topRight());
    for (int k = 0; k <= 10; ++k) gradient.setColorAt(k / 10.0, ColourOf(MapColour(ColourMap::Viridis, k / 10.0)));
    painter.fillRect(f.bar, gradient);
    painter.setPen(Qt::black);
    painter.drawRect(f.bar);
    const double textTop = f.bar.bottom() + 2;
    for (const int percent : {0, 50, 100}) {
      const double x = f.bar.left() + f.bar.width() * percent / 100.0;
      const QString text = QStringLiteral("%1 %").arg(percent);
      const double w = metrics0.horizontalAdvance(text) + 2;
      painter.drawText(inside(QRectF(x - w / 2, textTop, w, metrics0.height())), Qt::AlignHCenter | Qt::AlignTop, text);
    }
    painter.drawText(QRectF(f.bar.left(), textTop + font.pixelSize() * 1.4, f.bar.width(), font.pixelSize() * 1.6),
                     Qt::AlignHCenter | Qt::AlignTop,
                     FigureText(QT_TRANSLATE_NOOP("Figures", "Fallas con el diedro de compresión (%)")));
  }

  // The primitive circle, north and a cross at the centre.
  painter.setPen(QPen(Qt::black, 1.5));
  painter.drawEllipse(circle);
  painter.setPen(QPen(Qt::gray, 1));
  painter.drawLine(OnNet(f, {-0.03, 0}), OnNet(f, {0.03, 0}));
  painter.drawLine(OnNet(f, {0, -0.03}), OnNet(f, {0, 0.03}));
  painter.setPen(Qt::black);
  painter.drawLine(OnNet(f, {0, 1}), OnNet(f, {0, 1.04}));
  const double northHeight = metrics0.height();
  painter.drawText(inside(QRectF(f.centre.x() - 20, f.centre.y() - 1.04 * f.radius - northHeight - 1, 40, northHeight)),
                   Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("N"));

  const double arrow = std::max(6.0, f.radius * 0.06);
  if (data.plot == InversionPlot::Angelier) {
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    for (const FaultSlip& fault : data.faults) {
      const std::vector<NetPosition> points = FaultGreatCircle(fault.plane);
      QPolygonF line;
      for (const NetPosition& p : points) line << OnNet(f, p);
      painter.drawPolyline(line);
    }
    painter.setPen(QPen(Qt::black, 1.5));
    for (const FaultSlip& fault : data.faults) {
      const SlipArrow a = SlipArrowOf(fault);
      const QPointF at = OnNet(f, a.at);
      if (a.direction) {
        DrawArrow(painter, at, QPointF(a.direction->x, -a.direction->y), arrow);
      } else {
        painter.setBrush(Qt::black);
        painter.drawEllipse(at, 2.5, 2.5);
        painter.setBrush(Qt::NoBrush);
      }
    }
  } else if (data.plot == InversionPlot::KinematicAxes) {
    const double r = std::max(3.0, f.radius * 0.018);
    for (const FaultSlip& fault : data.faults) {
      const KinematicAxesOnNet k = KinematicAxesPositions(fault);
      painter.setPen(QPen(Qt::black, 1));
      painter.setBrush(Qt::white);
      painter.drawEllipse(OnNet(f, k.p), r, r);  // P: hollow
      painter.setBrush(Qt::black);
      painter.drawEllipse(OnNet(f, k.t), r, r);  // T: filled
      painter.setBrush(Qt::NoBrush);
    }
    // The legend, in the place the right-dihedra plot gives its colour bar:
    // each symbol with what it stands for.
    const QString entries[2] = {FigureText(QT_TRANSLATE_NOOP("Figures", "Eje P (acortamiento)")),
                                FigureText(QT_TRANSLATE_NOOP("Figures", "Eje T (alargamiento)"))};
    // A legend wider than the picture is drawn smaller.
    QFont legendFont = font;
    const double gap = 2.5 * r;
    const auto widthIn = [&](const QFont& f2) {
      const QFontMetricsF m(f2);
      return 4 * r + 2 * gap + m.horizontalAdvance(entries[0]) + m.horizontalAdvance(entries[1]) + 3 * f2.pixelSize();
    };
    while (legendFont.pixelSize() > 5 && widthIn(legendFont) > target.width() - 4)
      legendFont.setPixelSize(legendFont.pixelSize() - 1);
    painter.setFont(legendFont);
    const double rowHeight = std::max(f.bar.height(), legendFont.pixelSize() * 1.4);
    const QFontMetricsF metrics(legendFont);
    const double width0 = 2 * r + gap + metrics.horizontalAdvance(entries[0]);
    const double width1 = 2 * r + gap + metrics.horizontalAdvance(entries[1]);
    const double spacing = 3 * legendFont.pixelSize();
    double x = f.centre.x() - (width0 + spacing + width1) / 2;
    const double y = f.bar.top() + rowHeight / 2;
    for (int k = 0; k < 2; ++k) {
      painter.setPen(QPen(Qt::black, 1));
      painter.setBrush(k == 0 ? Qt::white : Qt::black);
      painter.drawEllipse(QPointF(x + r, y), r, r);
      painter.setBrush(Qt::NoBrush);
      painter.drawText(QRectF(x + 2 * r + gap, y - rowHeight / 2, metrics.horizontalAdvance(entries[k]) + 2, rowHeight),
                       Qt::AlignLeft | Qt::AlignVCenter, entries[k]);
      x += (k == 0 ? width0 : width1) + spacing;
    }
    painter.setFont(font);
  }

  // The bootstrap's clouds, then the fit's axes over them.
  const auto clouds = FitAxisClouds(data.resampled);
  for (std::size_t k = 0; k < 3; ++k) {
    QColor c = kAxisColours[k];
    c.setAlpha(90);
    painter.setPen(Qt::NoPen);
    painter.setBrush(c);
    for (const NetPosition& p : clouds[k]) painter.drawEllipse(OnNet(f, p), 1.6, 1.6);
  }
  const auto axes = FitAxisPositions(data.fit);
  const double s = std::max(6.0, f.radius * 0.035);
  static const char* const kNames[3] = {"σ1", "σ2", "σ3"};
  for (std::size_t k = 0; k < 3; ++k) {
    const QPointF at = OnNet(f, axes[k]);
    painter.setPen(QPen(Qt::black, 1.2));
    painter.setBrush(kAxisColours[k]);
    QPolygonF mark;
    if (k == 0) {  // sigma1 a square, sigma2 a triangle, sigma3 a circle
      painter.drawRect(QRectF(at.x() - s, at.y() - s, 2 * s, 2 * s));
    } else if (k == 1) {
      mark << QPointF(at.x(), at.y() - 1.2 * s) << QPointF(at.x() - 1.1 * s, at.y() + 0.8 * s)
           << QPointF(at.x() + 1.1 * s, at.y() + 0.8 * s);
      painter.drawPolygon(mark);
    } else {
      painter.drawEllipse(at, s, s);
    }
    painter.setBrush(Qt::NoBrush);
    const QString name = QString::fromUtf8(kNames[k]);
    const double w = metrics0.horizontalAdvance(name) + 2;
    QRectF box(at.x() + s + 2, at.y() - s - font.pixelSize(), w, font.pixelSize() * 1.4);
    if (box.right() > target.right()) box.moveRight(at.x() - s - 2);  // on the mark's left by the right edge
    painter.drawText(inside(box), Qt::AlignLeft | Qt::AlignVCenter, name);
  }
  painter.restore();
}

void DrawMisfitHistogram(QPainter& painter, const QRectF& target, const MisfitHistogram& h) {
  painter.save();
  painter.fillRect(target, Qt::white);
  QFont font = painter.font();
  font.setPixelSize(std::max(9, static_cast<int>(target.height() / 26)));
  painter.setFont(font);
  const double em = font.pixelSize();
  const QRectF plot(target.left() + 4 * em, target.top() + 1.5 * em, target.width() - 5.5 * em,
                    target.height() - 5 * em);
  const double top = h.countTicks.empty() ? 1.0 : std::max<double>(1, static_cast<double>(h.countTicks.back()));
  const auto xOf = [&](double angle) { return plot.left() + plot.width() * angle / h.top; };
  const auto yOf = [&](double count) { return plot.bottom() - plot.height() * count / top; };
  painter.setPen(QPen(QColor(40, 40, 40), 1));
  painter.setBrush(QColor(120, 150, 200));
  for (std::size_t k = 0; k < h.counts.size(); ++k) {
    if (h.counts[k] == 0) continue;
    const double a = h.binWidth * static_cast<double>(k);
    painter.drawRect(QRectF(QPointF(xOf(a), yOf(static_cast<double>(h.counts[k]))), QPointF(xOf(a + h.binWidth), yOf(0))));
  }
  painter.setBrush(Qt::NoBrush);
  painter.setPen(Qt::black);
  painter.drawLine(plot.bottomLeft(), plot.bottomRight());
  painter.drawLine(plot.bottomLeft(), plot.topLeft());
  for (const double a : h.angleTicks) {
    painter.drawLine(QPointF(xOf(a), plot.bottom()), QPointF(xOf(a), plot.bottom() + 0.4 * em));
    painter.drawText(QRectF(xOf(a) - 2 * em, plot.bottom() + 0.5 * em, 4 * em, 1.4 * em), Qt::AlignHCenter | Qt::AlignTop,
                     QStringLiteral("%1°").arg(a));
  }
  for (const long c : h.countTicks) {
    painter.drawLine(QPointF(plot.left() - 0.4 * em, yOf(static_cast<double>(c))), QPointF(plot.left(), yOf(static_cast<double>(c))));
    painter.drawText(QRectF(plot.left() - 3.8 * em, yOf(static_cast<double>(c)) - 0.7 * em, 3.2 * em, 1.4 * em),
                     Qt::AlignRight | Qt::AlignVCenter, QString::number(c));
  }
  painter.drawText(QRectF(plot.left(), plot.bottom() + 1.9 * em, plot.width(), 1.5 * em), Qt::AlignHCenter | Qt::AlignTop,
                   FigureText(QT_TRANSLATE_NOOP("Figures", "Desajuste (grados)")));
  painter.save();
  painter.translate(target.left() + 0.2 * em, plot.center().y());
  painter.rotate(-90);
  painter.drawText(QRectF(-plot.height() / 2, 0, plot.height(), 1.4 * em), Qt::AlignHCenter | Qt::AlignTop,
                   FigureText(QT_TRANSLATE_NOOP("Figures", "Fallas")));
  painter.restore();
  painter.restore();
}

QByteArray InversionNetPngBytes(const InversionNetData& data, QSize size) {
  return PngOf(size, [&](QPainter& p) { DrawInversionNet(p, QRectF(QPointF(0, 0), QSizeF(size)), data); });
}

QByteArray InversionNetSvgBytes(const InversionNetData& data, QSize size) {
  return SvgBytes(size, QT_TRANSLATE_NOOP("Figures", "Inversión de esfuerzos"),
                  [&](QPainter& p) { DrawInversionNet(p, QRectF(QPointF(0, 0), QSizeF(size)), data); });
}

QByteArray MisfitHistogramPngBytes(const MisfitHistogram& histogram, QSize size) {
  return PngOf(size, [&](QPainter& p) { DrawMisfitHistogram(p, QRectF(QPointF(0, 0), QSizeF(size)), histogram); });
}

QByteArray MisfitHistogramSvgBytes(const MisfitHistogram& histogram, QSize size) {
  return SvgBytes(size, QT_TRANSLATE_NOOP("Figures", "Desajuste de las fallas"),
                  [&](QPainter& p) { DrawMisfitHistogram(p, QRectF(QPointF(0, 0), QSizeF(size)), histogram); });
}

}  // namespace faldoran
