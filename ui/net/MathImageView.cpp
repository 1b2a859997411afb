#include "net/MathImageView.h"

#include <QMouseEvent>
#include <QPainter>

namespace faldoran {

TMathImageView::TMathImageView(int width, int height, QWidget* parent)
    : QWidget(parent), surface_(width, height) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  resize(width, height);
  surface_.SetChangeListener([this] { update(); });
}

TMathImageView::~TMathImageView() { surface_.SetChangeListener(nullptr); }

void TMathImageView::SetSurfaceSize(int width, int height) {
  surface_.SetWidth(width);
  surface_.SetHeight(height);
  resize(surface_.Width(), surface_.Height());
  update();
}

void TMathImageView::paintEvent(QPaintEvent*) {
  const QImage& picture = surface_.Picture();
  if (picture.isNull()) return;  // no bitmap yet: the parent shows through
  QPainter p(this);
  p.drawImage(0, 0, picture);
  if (!highlight_.isEmpty()) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(255, 200, 0), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(highlight_);
  }
  if (!markers_.empty()) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(255, 140, 0), 2));
    p.setBrush(Qt::NoBrush);
    for (const QPoint& c : markers_) {
      p.drawEllipse(c, 5, 5);
      p.drawLine(c - QPoint(9, 0), c - QPoint(5, 0));
      p.drawLine(c + QPoint(5, 0), c + QPoint(9, 0));
      p.drawLine(c - QPoint(0, 9), c - QPoint(0, 5));
      p.drawLine(c + QPoint(0, 5), c + QPoint(0, 9));
    }
  }
}

void TMathImageView::SetMarkers(const std::vector<QPoint>& centres) {
  if (centres == markers_) return;
  markers_ = centres;
  update();
}

void TMathImageView::SetHighlight(const QRect& ring) {
  if (ring == highlight_) return;
  highlight_ = ring;
  update();
}

void TMathImageView::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (event->button() == Qt::LeftButton && onMousePress_) onMousePress_(event->modifiers(), at.x(), at.y());
  QWidget::mousePressEvent(event);
}

void TMathImageView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (onMouseMove_) onMouseMove_(event->modifiers(), at.x(), at.y());
  QWidget::mouseMoveEvent(event);
}

}  // namespace faldoran
