#include "controls/SpinEdit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QToolButton>
#include <algorithm>

namespace faldoran {

namespace {
constexpr int kButtonWidth = 15;

QToolButton* MakeArrowButton(Qt::ArrowType arrow, QWidget* parent) {
  auto* b = new QToolButton(parent);
  b->setArrowType(arrow);
  b->setFocusPolicy(Qt::NoFocus);
  b->setAutoRepeat(true);
  b->setAutoRaise(false);
  b->setCursor(Qt::ArrowCursor);
  return b;
}
}  // namespace

TSpinEdit::TSpinEdit(int minValue, int maxValue, int increment, int value, QWidget* parent)
    : QLineEdit(parent),
      min_(minValue),
      max_(std::max(minValue, maxValue)),
      increment_(std::max(1, increment)),
      up_(MakeArrowButton(Qt::UpArrow, this)),
      down_(MakeArrowButton(Qt::DownArrow, this)) {
  setTextMargins(0, 0, kButtonWidth, 0);
  setText(QString::number(Clamp(value)));
  connect(up_, &QToolButton::clicked, this, &TSpinEdit::StepUp);
  connect(down_, &QToolButton::clicked, this, &TSpinEdit::StepDown);
}

TSpinEdit::TSpinEdit(QWidget* parent) : TSpinEdit(0, 0, 1, 0, parent) {}

int TSpinEdit::Value() const {
  bool ok = false;
  const int v = text().toInt(&ok, 10);
  return ok ? v : 0;
}

int TSpinEdit::Clamp(long long v) const {
  return static_cast<int>(std::clamp<long long>(v, min_, max_));
}

int TSpinEdit::Step(int direction) const {
  return Clamp(static_cast<long long>(Value()) + static_cast<long long>(direction) * increment_);
}

void TSpinEdit::SetValue(int value) {
  const QString shown = QString::number(Clamp(value));
  if (shown != text()) setText(shown);  // setText reports only a real change
}

bool TSpinEdit::IsValidChar(QChar c) {
  if (c.isDigit() && c.unicode() < 128) return true;
  if (c == u'+' || c == u'-') return true;
  if (c == QLocale().decimalPoint().front()) return true;
  return c.unicode() < 32 && c != u'\r' && c != u'\n';
}

void TSpinEdit::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
      StepUp();
      event->accept();
      return;
    case Qt::Key_Down:
      StepDown();
      event->accept();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      QApplication::beep();
      event->accept();
      return;
    default:
      break;
  }
  const QString typed = event->text();
  // Keys without text (moving, deleting, F1) and shortcuts go to the edit.
  if (!typed.isEmpty() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    for (QChar c : typed) {
      if (!IsValidChar(c)) {
        QApplication::beep();
        event->accept();
        return;
      }
    }
  }
  QLineEdit::keyPressEvent(event);
}

void TSpinEdit::focusOutEvent(QFocusEvent* event) {
  // Leaving for another control clamps; the window losing activation or a
  // pop-up menu opening keeps the typed value.
  const Qt::FocusReason reason = event->reason();
  if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
    const int v = Value();
    if (Clamp(v) != v) SetValue(v);
  }
  QLineEdit::focusOutEvent(event);
}

void TSpinEdit::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  const int h = height();
  const int upHeight = h / 2;
  up_->setGeometry(width() - kButtonWidth, 0, kButtonWidth, upHeight);
  down_->setGeometry(width() - kButtonWidth, upHeight, kButtonWidth, h - upHeight);
}

}  // namespace faldoran
