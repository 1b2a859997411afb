#pragma once
// A track bar: a QSlider that reports every movement by the user (mouse,
// arrow keys, Page Up/Down, Home/End, wheel) through valueChanged, while a
// position set from code with SetPosition reports nothing. While the user
// moves it, a small bubble beside the handle shows the value it stands for.
//
// A bar given its value scale (SetValueScale) also takes an exact value,
// finer than its ticks: a double-click on it, or Enter while it has the
// focus, opens a small line edit over the bar with the value in the user's
// decimal notation; Enter accepts (ExactValueEntered), Escape or leaving it
// cancels, and a text that is not a number or lies outside the scale is
// refused with the error box and changes nothing. The bar then stands at
// the nearest tick while its bubble and tooltip show the exact value, until
// the user moves it: a move goes back to the tick values.

#include <QElapsedTimer>
#include <QPointer>
#include <QSlider>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;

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

  /// The values the ends of the bar stand for, linear in between (the value
  /// at minimum() and at maximum(); either order). Without a scale (the
  /// default) the bar takes no exact value.
  void SetValueScale(Real atMinimum, Real atMaximum);
  /// The exact value the bar holds; none while it shows a tick's value.
  std::optional<Real> ExactValue() const { return exact_; }
  /// Holds `value` from code (a loaded file's), the bar at its nearest
  /// tick; no handler runs. A value outside the scale, or NaN, is clamped
  /// to the scale's nearer end (NaN: the value at minimum()).
  void SetExactValue(Real value);
  /// The tick nearest to `value`: halves to even, clamped to the bar.
  int NearestPosition(Real value) const;
  /// The value of a position on the scale.
  Real ValueAt(int position) const;
  /// The exact value's text as the bubble and tooltip show it ("." as on
  /// the bars' scale texts, up to 15 significant digits).
  static QString ExactText(Real value);

  /// Opens the exact value's editor (as a double-click or Enter does); no
  /// effect without a scale or while it is open.
  void OpenExactEditor();
  /// The open editor; null while none is open.
  QLineEdit* ExactEditor() const { return editor_; }
  /// The tooltip shown over the bar: its hint, and the exact value on a
  /// line of its own while it holds one.
  QString ToolTipText() const;

  /// The bubble: a label on the bar's window, shown from the press of the
  /// handle to its release and after each move by the user (keys, wheel,
  /// clicks in the channel) until the bar loses the focus or the pointer
  /// leaves an unfocused bar. Above a horizontal bar's handle, left of a
  /// vertical one's. Null until first shown.
  QLabel* ValueBubble() const { return bubble_; }
  /// The handle's rectangle in the bar's coordinates.
  QRect HandleRect() const;

 signals:
  /// The user entered an exact value in the editor (already checked
  /// against the scale); the bar stands at its nearest tick.
  void ExactValueEntered(::faldoran::Real value);

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowBubble();
  void HideBubble();
  void AcceptExactEditor();
  void CloseExactEditor();

  std::function<QString(int)> value_text_;
  QPointer<QLabel> bubble_;
  struct Scale {
    Real atMinimum;
    Real atMaximum;
  };
  std::optional<Scale> scale_;
  std::optional<Real> exact_;
  QPointer<QLineEdit> editor_;
  // What the bar held before the last press: a double-click's first press
  // in the channel pages the bar, and the double-click takes that back.
  int pressValue_ = 0;
  std::optional<Real> pressExact_;
  QElapsedTimer pressClock_;  // since that press; invalid after a double-click
};

}  // namespace faldoran
