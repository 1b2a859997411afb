#include "TrackBar.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionSlider>
#include <algorithm>

#include "ControlRounding.h"

namespace faldoran {

TTrackBar::TTrackBar(Qt::Orientation orientation, int maximum, int pageStep,
                     QSlider::TickPosition ticks, QWidget* parent)
    : QSlider(orientation, parent) {
  setRange(0, maximum);
  setSingleStep(1);
  setPageStep(pageStep);
  setTickPosition(ticks);
  setTickInterval(1);
  setTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  if (orientation == Qt::Vertical) {
    // Position 0 at the top; Up moves the thumb up, Page Down toward the bottom.
    setInvertedAppearance(true);
    setInvertedControls(true);
  }
  connect(this, &QSlider::sliderPressed, this, &TTrackBar::ShowBubble);
  connect(this, &QSlider::valueChanged, this, &TTrackBar::ShowBubble);
  connect(this, &QSlider::sliderReleased, this, &TTrackBar::HideBubble);
}

TTrackBar::TTrackBar(QWidget* parent) : QSlider(parent) {
  setRange(0, 10);
  setSingleStep(1);
  setTickInterval(1);
  setTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QSlider::sliderPressed, this, &TTrackBar::ShowBubble);
  connect(this, &QSlider::valueChanged, this, &TTrackBar::ShowBubble);
  connect(this, &QSlider::sliderReleased, this, &TTrackBar::HideBubble);
}

void TTrackBar::SetPosition(int position) {
  const QSignalBlocker quiet(this);
  setValue(std::clamp(position, minimum(), maximum()));
}

int TTrackBar::TenthsPosition(Real value) {
  return std::clamp(RoundScaled(value, 10), 0, 10);
}

// valueChanged comes only from the user: SetPosition reports nothing.
void TTrackBar::ShowBubble() {
  if (!value_text_ || !isVisible()) return;
  QWidget* host = window();
  if (!bubble_) {
    bubble_ = new QLabel(host);
    bubble_->setObjectName(objectName() + QStringLiteral("Value"));
    bubble_->setFrameShape(QFrame::Box);
    bubble_->setAutoFillBackground(true);
    bubble_->setBackgroundRole(QPalette::ToolTipBase);
    bubble_->setForegroundRole(QPalette::ToolTipText);
    bubble_->setAlignment(Qt::AlignCenter);
    bubble_->setMargin(1);
    bubble_->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  bubble_->setText(value_text_(sliderPosition()));
  bubble_->adjustSize();
  const QRect handle = HandleRect();
  const QRect at(mapTo(host, handle.topLeft()), handle.size());
  QPoint corner;
  if (orientation() == Qt::Horizontal) {
    corner = QPoint(at.center().x() - bubble_->width() / 2, at.top() - bubble_->height() - 1);
  } else {
    corner = QPoint(at.left() - bubble_->width() - 1, at.center().y() - bubble_->height() / 2);
  }
  corner.setX(std::clamp(corner.x(), 0, std::max(0, host->width() - bubble_->width())));
  corner.setY(std::clamp(corner.y(), 0, std::max(0, host->height() - bubble_->height())));
  bubble_->move(corner);
  bubble_->raise();
  bubble_->show();
}

QRect TTrackBar::HandleRect() const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

void TTrackBar::HideBubble() {
  if (bubble_) bubble_->hide();
}

void TTrackBar::focusOutEvent(QFocusEvent* event) {
  HideBubble();
  QSlider::focusOutEvent(event);
}

void TTrackBar::leaveEvent(QEvent* event) {
  if (!hasFocus() && !isSliderDown()) HideBubble();
  QSlider::leaveEvent(event);
}

void TTrackBar::hideEvent(QHideEvent* event) {
  HideBubble();
  QSlider::hideEvent(event);
}

}  // namespace faldoran
