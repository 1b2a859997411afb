#include "controls/Glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

#include "controls/UiFonts.h"

namespace faldoran {

namespace {

QIcon Draw(int size, const std::function<void(QPainter&)>& paint) {
  QPixmap pm(size, size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing, false);
  paint(p);
  p.end();
  return QIcon(pm);
}

void Disk(QPainter& p, const QRect& r) {
  p.setPen(Qt::black);
  p.setBrush(QColor(0, 0, 128));
  p.drawRect(r);
  p.setBrush(Qt::white);
  p.drawRect(r.left() + 3, r.top(), r.width() - 6, r.height() / 2 - 1);
  p.setBrush(QColor(192, 192, 192));
  p.drawRect(r.left() + 4, r.bottom() - r.height() / 3, r.width() - 8, r.height() / 3);
}

}  // namespace

QIcon OpenFileGlyph() {
  return Draw(16, [](QPainter& p) {
    p.setPen(Qt::black);
    p.setBrush(QColor(255, 255, 128));
    p.drawRect(1, 4, 11, 9);
    p.drawRect(1, 3, 5, 1);
    QPainterPath flap;
    flap.moveTo(3, 7);
    flap.lineTo(15, 7);
    flap.lineTo(12, 13);
    flap.lineTo(1, 13);
    flap.closeSubpath();
    p.setBrush(QColor(192, 160, 0));
    p.drawPath(flap);
  });
}

QIcon SaveFileGlyph() {
  return Draw(16, [](QPainter& p) { Disk(p, QRect(1, 1, 13, 13)); });
}

QIcon SaveImageGlyph() {
  return Draw(16, [](QPainter& p) {
    Disk(p, QRect(5, 5, 10, 10));
    p.setPen(kUiGreen);
    p.setBrush(Qt::white);
    p.drawEllipse(0, 0, 9, 9);
    p.setPen(Qt::black);
    p.drawPoint(3, 4);
    p.drawPoint(6, 3);
    p.drawPoint(5, 6);
  });
}

QIcon RunGlyph() {
  return Draw(16, [](QPainter& p) {
    QPainterPath arrow;
    arrow.moveTo(3, 2);
    arrow.lineTo(13, 8);
    arrow.lineTo(3, 14);
    arrow.closeSubpath();
    p.setPen(QColor(0, 64, 0));
    p.setBrush(QColor(0, 160, 0));
    p.drawPath(arrow);
  });
}

QIcon HelpGlyph() {
  return Draw(16, [](QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QColor(0, 0, 128));
    p.setBrush(QColor(0, 64, 192));
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    QFont f = p.font();
    f.setPixelSize(13);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
  });
}

QIcon AppIcon() {
  return Draw(32, [](QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(kUiGreen, 2));
    p.setBrush(Qt::white);
    p.drawEllipse(2, 2, 28, 28);
    p.setPen(QColor(191, 192, 192));
    p.drawLine(16, 3, 16, 29);
    p.drawLine(3, 16, 29, 16);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
      p.setBrush(QColor(40 + 50 * i, 40 + 50 * i, 40 + 50 * i));
      const int sx = (i % 2) ? 1 : -1;
      const int sy = (i / 2) ? 1 : -1;
      p.drawEllipse(QPointF(16 + sx * 7, 16 + sy * 6), 4, 3);
    }
  });
}

}  // namespace faldoran
