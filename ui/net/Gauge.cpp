#include "net/Gauge.h"

#include <QPainter>
#include <algorithm>

namespace faldoran {

TGauge::TGauge(QWidget* parent) : QWidget(parent) {}

void TGauge::SetProgress(int percent) {
  percent = std::clamp(percent, 0, 100);
  if (percent == progress_ && has_value_) return;
  progress_ = percent;
  has_value_ = true;
  update();
}

void TGauge::Clear() {
  if (!has_value_) return;
  has_value_ = false;
  update();
}

void TGauge::SetNote(const QString& note) {
  if (note == note_) return;
  note_ = note;
  update();
}

void TGauge::SetColours(const QColor& fill, const QColor& back, const QColor& text) {
  fill_ = fill;
  back_ = back;
  text_ = text;
  update();
}

void TGauge::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect all = rect();
  p.setPen(Qt::black);
  p.drawRect(all.adjusted(0, 0, -1, -1));
  const QRect inner = all.adjusted(1, 1, -1, -1);
  const int filled = has_value_ ? inner.width() * progress_ / 100 : 0;
  const QRect done(inner.left(), inner.top(), filled, inner.height());
  const QRect rest(inner.left() + filled, inner.top(), inner.width() - filled, inner.height());
  p.fillRect(rest, back_);
  p.fillRect(done, fill_);
  // The percentage: in the text colour over the empty part, in the back
  // colour over the filled part, so that it reads across the boundary.
  if (!has_value_) {  // an empty bar: no percentage to show, perhaps why
    if (!note_.isEmpty()) {
      p.setFont(font());
      p.setPen(QColor(96, 96, 96));
      p.drawText(inner, Qt::AlignCenter, note_);
    }
    return;
  }
  const QString label = QString::number(progress_) + QLatin1Char('%');
  p.setFont(font());
  p.save();
  p.setClipRect(rest);
  p.setPen(text_);
  p.drawText(inner, Qt::AlignCenter, label);
  p.restore();
  p.setClipRect(done);
  p.setPen(Qt::white);
  p.drawText(inner, Qt::AlignCenter, label);
}

}  // namespace faldoran
