#include "net/StatusBar.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <stdexcept>

namespace faldoran {

TStatusBar::TStatusBar(QWidget* parent) : QWidget(parent) {}

void TStatusBar::AddPanel(int width, Qt::Alignment alignment) {
  panels_.append(Panel{width, alignment, QString()});
  update();
}

const TStatusBar::Panel& TStatusBar::At(int i) const {
  if (i < 0 || i >= panels_.size()) throw std::out_of_range("TStatusBar: panel index out of range");
  return panels_[i];
}

QString TStatusBar::PanelText(int i) const { return At(i).text; }
int TStatusBar::PanelWidth(int i) const { return At(i).width; }
Qt::Alignment TStatusBar::PanelAlignment(int i) const { return At(i).alignment; }

void TStatusBar::SetPanelText(int i, const QString& text) {
  At(i);
  if (panels_[i].text == text) return;
  panels_[i].text = text;
  if (!simple_) update();
}

void TStatusBar::SetSimplePanel(bool simple) {
  if (simple_ == simple) return;
  simple_ = simple;
  UpdateToolTip();
  update();
}

void TStatusBar::SetSimpleText(const QString& text) {
  simpleText_ = text;
  UpdateToolTip();
  if (simple_) update();
}

// The text as the simple panel has room for it: whole, or cut at the end
// with "…" (the tooltip then holds it whole).
QString TStatusBar::ShownSimpleText() const {
  return fontMetrics().elidedText(simpleText_, Qt::ElideRight, std::max(0, width() - 8));
}

void TStatusBar::UpdateToolTip() {
  setToolTip(simple_ && ShownSimpleText() != simpleText_ ? simpleText_ : QString());
}

void TStatusBar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  UpdateToolTip();
}

void TStatusBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  p.setPen(palette().windowText().color());
  const auto sunken = [&](const QRect& r) {
    p.save();
    p.setPen(palette().dark().color());
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(palette().light().color());
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.restore();
  };
  if (simple_) {
    p.drawText(rect().adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, ShownSimpleText());
    return;
  }
  int x = 0;
  for (const Panel& panel : panels_) {
    const QRect cell(x, 2, panel.width - 2, height() - 2);
    sunken(cell);
    p.drawText(cell.adjusted(3, 0, -3, 0), panel.alignment | Qt::AlignVCenter, panel.text);
    x += panel.width;
  }
}

}  // namespace faldoran
