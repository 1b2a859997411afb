#pragma once
// A spin edit: a one-line edit of a whole number with up and down arrow
// buttons at its right end. Unlike a stock spin box it lets the user type
// anything made of digits, signs and the decimal separator; the value is the
// text read as a whole number, 0 when the text is none. The handler connected
// to textChanged runs on every change of the text: each typed or erased
// character, each arrow step, each value set from code that changes the text.

#include <QLineEdit>
#include <algorithm>

class QToolButton;

namespace faldoran {

class TSpinEdit : public QLineEdit {
  Q_OBJECT
 public:
  /// A spinner over [minValue, maxValue] (minValue <= maxValue) stepping by
  /// `increment` (> 0), showing `value` clamped to the range.
  TSpinEdit(int minValue, int maxValue, int increment, int value, QWidget* parent);
  /// A spinner as a form file creates it: 0 to 0, step 1, showing 0, until
  /// the form sets MinValue, MaxValue, Increment and Value in that order.
  explicit TSpinEdit(QWidget* parent);

  Q_PROPERTY(int MinValue READ MinValue WRITE SetMinValue)
  Q_PROPERTY(int MaxValue READ MaxValue WRITE SetMaxValue)
  Q_PROPERTY(int Increment READ Increment WRITE SetIncrement)
  Q_PROPERTY(int Value READ Value WRITE SetValue)

  int MinValue() const { return min_; }
  int MaxValue() const { return max_; }
  int Increment() const { return increment_; }
  /// The range's ends and the step, for the form file; the value shown is
  /// not clamped by these (SetValue clamps).
  void SetMinValue(int v) { min_ = v; max_ = std::max(min_, max_); }
  void SetMaxValue(int v) { max_ = std::max(min_, v); }
  void SetIncrement(int v) { increment_ = std::max(1, v); }

  /// The text read as a whole number; 0 for text that is none (empty, a lone
  /// sign, a decimal separator, a number beyond 32 bits). Not clamped: a
  /// typed value beyond the range stands until the focus leaves.
  int Value() const;
  /// Shows `value` clamped to the range. The text, and so the handler, changes
  /// only when the shown number differs.
  void SetValue(int value);

  /// One step up or down from the current value, clamped (the arrow keys
  /// and buttons).
  void StepUp() { SetValue(Step(+1)); }
  void StepDown() { SetValue(Step(-1)); }

  /// Whether a typed character is accepted: digits, "+", "-", the locale's
  /// decimal separator and control characters other than Enter.
  static bool IsValidChar(QChar c);

  QToolButton* UpButton() const { return up_; }
  QToolButton* DownButton() const { return down_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  int Clamp(long long v) const;
  int Step(int direction) const;

  int min_;
  int max_;
  int increment_;
  QToolButton* up_;
  QToolButton* down_;
};

}  // namespace faldoran
