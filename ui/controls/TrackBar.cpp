#include "controls/TrackBar.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>
#include <QToolTip>
#include <QStyle>
#include <QStyleOptionSlider>
#include <algorithm>

#include "ControlRounding.h"
#include "DecimalText.h"
#include "controls/ErrorBox.h"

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
  // A move by the user leaves the exact value before anyone hears of it.
  connect(this, &QSlider::valueChanged, this, [this] { exact_.reset(); });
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
  // A move by the user leaves the exact value before anyone hears of it.
  connect(this, &QSlider::valueChanged, this, [this] { exact_.reset(); });
  connect(this, &QSlider::sliderPressed, this, &TTrackBar::ShowBubble);
  connect(this, &QSlider::valueChanged, this, &TTrackBar::ShowBubble);
  connect(this, &QSlider::sliderReleased, this, &TTrackBar::HideBubble);
}

void TTrackBar::SetPosition(int position) {
  const QSignalBlocker quiet(this);
  exact_.reset();
  setValue(std::clamp(position, minimum(), maximum()));
}

void TTrackBar::SetValueScale(Real atMinimum, Real atMaximum) {
  scale_ = Scale{atMinimum, atMaximum};
}

// Measured from the scale's lower end, so that a bar whose lower value is
// 0 rounds value * ticks exactly as the loaded parameters' rule does.
int TTrackBar::NearestPosition(Real value) const {
  if (!scale_) return QSlider::value();
  const Scale& s = *scale_;
  const int span = maximum() - minimum();
  if (s.atMinimum == s.atMaximum || span <= 0) return minimum();
  if (s.atMinimum < s.atMaximum) {
    return std::clamp(minimum() + RoundScaled(value - s.atMinimum, span / (s.atMaximum - s.atMinimum)),
                      minimum(), maximum());
  }
  return std::clamp(maximum() - RoundScaled(value - s.atMaximum, span / (s.atMinimum - s.atMaximum)),
                    minimum(), maximum());
}

Real TTrackBar::ValueAt(int position) const {
  if (!scale_) return position;
  const int span = maximum() - minimum();
  if (span <= 0) return scale_->atMinimum;
  return scale_->atMinimum +
         (scale_->atMaximum - scale_->atMinimum) * (position - minimum()) / static_cast<Real>(span);
}

void TTrackBar::SetExactValue(Real value) {
  if (!scale_) return;
  const Real low = std::min(scale_->atMinimum, scale_->atMaximum);
  const Real high = std::max(scale_->atMinimum, scale_->atMaximum);
  const Real held = value >= low ? std::min(value, high) : (value < low ? low : scale_->atMinimum);
  SetPosition(NearestPosition(held));
  exact_ = held;
  if (bubble_ && bubble_->isVisible()) ShowBubble();
}

QString TTrackBar::ExactText(Real value) {
  return QString::number(static_cast<double>(value), 'g', 15);
}

QString TTrackBar::ToolTipText() const {
  if (!exact_) return toolTip();
  const QString line = tr("Valor exacto: %1").arg(ExactText(*exact_));
  return toolTip().isEmpty() ? line : toolTip() + QLatin1Char('\n') + line;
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
  bubble_->setText(exact_ && sliderPosition() == value() ? ExactText(*exact_)
                                                          : value_text_(sliderPosition()));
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

// --- the exact value's editor ------------------------------------------------

void TTrackBar::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && scale_) {
    OpenExactEditor();
    event->accept();
    return;
  }
  QSlider::keyPressEvent(event);
}

void TTrackBar::mousePressEvent(QMouseEvent* event) {
  pressValue_ = value();
  pressExact_ = exact_;
  pressClock_.start();
  QSlider::mousePressEvent(event);
}

void TTrackBar::mouseDoubleClickEvent(QMouseEvent* event) {
  if (scale_) {
    // The first click of the double-click paged the bar in the channel: the
    // value goes back to what it was, as the user's move, before the editor
    // opens on it.
    setRepeatAction(QAbstractSlider::SliderNoAction);
    const bool paged = pressClock_.isValid() && pressClock_.elapsed() <= QApplication::doubleClickInterval();
    pressClock_.invalidate();
    if (paged && value() != pressValue_) {
      setValue(pressValue_);
      if (pressExact_) {
        exact_ = pressExact_;
        emit ExactValueEntered(*pressExact_);
      }
    }
    OpenExactEditor();
    event->accept();
    return;
  }
  QSlider::mouseDoubleClickEvent(event);
}

// The editor floats over the bar on its window, at least wide enough for a
// few digits, so that the dialog's layout stays as it is.
void TTrackBar::OpenExactEditor() {
  if (!scale_ || editor_ || !isEnabled()) return;
  HideBubble();
  QWidget* host = window();
  editor_ = new QLineEdit(host);
  editor_->setObjectName(objectName() + QStringLiteral("Exact"));
  editor_->setFont(font());
  editor_->setToolTip(tr("Valor exacto: Intro lo acepta, Esc lo descarta"));
  const Real shown = exact_ ? *exact_ : ValueAt(value());
  editor_->setText(QLocale().toString(static_cast<double>(shown), 'g', 15));
  editor_->selectAll();
  const QRect at(mapTo(host, QPoint(0, 0)), size());
  const int width = std::max(at.width(), editor_->fontMetrics().horizontalAdvance(QStringLiteral("0.000000000")));
  const int height = editor_->sizeHint().height();
  QPoint corner(at.center().x() - width / 2, at.center().y() - height / 2);
  corner.setX(std::clamp(corner.x(), 0, std::max(0, host->width() - width)));
  corner.setY(std::clamp(corner.y(), 0, std::max(0, host->height() - height)));
  editor_->setGeometry(QRect(corner, QSize(width, height)));
  editor_->installEventFilter(this);
  connect(editor_, &QLineEdit::returnPressed, this, &TTrackBar::AcceptExactEditor);
  editor_->show();
  editor_->raise();
  editor_->setFocus(Qt::OtherFocusReason);
}

void TTrackBar::CloseExactEditor() {
  if (!editor_) return;
  QLineEdit* editor = editor_;
  editor_ = nullptr;
  editor->removeEventFilter(this);
  editor->hide();
  editor->deleteLater();
  setFocus(Qt::OtherFocusReason);
}

// The text in the user's notation (its decimal separator, or "."); a value
// outside the scale or not a number is refused and nothing changes.
void TTrackBar::AcceptExactEditor() {
  if (!editor_ || !scale_) return;
  QString text = editor_->text().trimmed();
  const QString separator = QLocale().decimalPoint();
  if (separator != QLatin1String(".")) text.replace(separator, QStringLiteral("."));
  const std::optional<Real> typed = ParseDecimalReal(text.toStdString());
  const Real low = std::min(scale_->atMinimum, scale_->atMaximum);
  const Real high = std::max(scale_->atMinimum, scale_->atMaximum);
  const QString shownText = editor_->text().trimmed();
  CloseExactEditor();
  if (!typed) {
    ShowErrorMessage(tr("«%1» no es un número").arg(shownText));
    return;
  }
  if (!(*typed >= low && *typed <= high)) {
    ShowErrorMessage(tr("El valor %1 está fuera del intervalo de %2 a %3")
                         .arg(shownText, QLocale().toString(static_cast<double>(low), 'g', 15),
                              QLocale().toString(static_cast<double>(high), 'g', 15)));
    return;
  }
  SetPosition(NearestPosition(*typed));
  exact_ = *typed;
  emit ExactValueEntered(*typed);
}

bool TTrackBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == editor_) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      CloseExactEditor();
      return true;
    }
    // Leaving the editor (a click elsewhere) cancels it as Escape does.
    if (event->type() == QEvent::FocusOut) {
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) CloseExactEditor();
    }
  }
  return QSlider::eventFilter(watched, event);
}

bool TTrackBar::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && exact_) {
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), ToolTipText(), this);
    return true;
  }
  return QSlider::event(event);
}

}  // namespace faldoran
