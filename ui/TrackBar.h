#pragma once
// A track bar: a QSlider that reports every movement by the user (mouse,
// arrow keys, Page Up/Down, Home/End, wheel) through valueChanged, while a
// position set from code with SetPosition reports nothing. While the user
// moves it, a small bubble beside the handle shows the value it stands for.

#include <QPointer>
#include <QSlider>
#include <functional>

class QLabel;

#include "Real.h"

namespace faldoran {

class TTrackBar : public QSlider {
  Q_OBJECT
 public:
  /// A bar from 0 to `maximum` with line step 1, the given page step and a
  /// tick at every whole position. A vertical bar has position 0 at its top,
  /// and the Up keys move its thumb up (toward 0).
  TTrackBar(Qt::Orientation orientation, int maximum, int pageStep, QSlider::TickPosition ticks,
            QWidget* parent);
  /// A bar as a form file creates it: 0 to 10, line step 1, a tick at every
  /// whole position, vertical until the form sets its orientation (the form
  /// also sets a vertical bar's inverted appearance and controls).
  explicit TTrackBar(QWidget* parent);

  int Position() const { return value(); }
  /// Sets the position from code, clamped to the bar's range. No handler runs.
  void SetPosition(int position);

  /// The position that shows a value of 0..1 in tenths: Round(value * 10),
  /// halves to even, clamped to 0..10; NaN gives 0.
  static int TenthsPosition(Real value);

  /// The bubble's text for a position, e.g. "0.6"; without one (the
  /// default) no bubble is shown.
  void SetValueText(std::function<QString(int)> text) { value_text_ = std::move(text); }
  /// The bubble: a label on the bar's window, shown from the press of the
  /// handle to its release and after each move by the user (keys, wheel,
  /// clicks in the channel) until the bar loses the focus or the pointer
  /// leaves an unfocused bar. Above a horizontal bar's handle, left of a
  /// vertical one's. Null until first shown.
  QLabel* ValueBubble() const { return bubble_; }
  /// The handle's rectangle in the bar's coordinates.
  QRect HandleRect() const;

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void ShowBubble();
  void HideBubble();

  std::function<QString(int)> value_text_;
  QPointer<QLabel> bubble_;
};

}  // namespace faldoran
