#include "MathImageView.h"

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
}

void TMathImageView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (onMouseMove_) onMouseMove_(event->modifiers(), at.x(), at.y());
  QWidget::mouseMoveEvent(event);
}

}  // namespace faldoran
