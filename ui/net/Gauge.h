#pragma once
// A horizontal bar gauge showing a whole percentage 0..100: the filled part
// in the fore colour over the back colour, and the percentage written in the
// middle.

#include <QColor>
#include <QString>
#include <QWidget>

namespace faldoran {

class TGauge : public QWidget {
  Q_OBJECT
 public:
  explicit TGauge(QWidget* parent);

  /// The percentage shown; 0 when the gauge shows none (see HasValue).
  int Progress() const { return has_value_ ? progress_ : 0; }
  /// Whether a percentage is shown; false after Clear.
  bool HasValue() const { return has_value_; }
  /// Sets the progress, clamped to 0..100, and shows it.
  void SetProgress(int percent);
  /// Shows an empty bar without a percentage (no value to show).
  void Clear();
  /// A short text written in grey in the middle of an empty bar (after
  /// Clear) that says why it shows no value; empty (the default): none.
  void SetNote(const QString& note);
  QString Note() const { return note_; }

  void SetColours(const QColor& fill, const QColor& back, const QColor& text);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int progress_ = 0;
  bool has_value_ = true;
  QString note_;
  QColor fill_{0, 128, 0};
  QColor back_{192, 192, 192};
  QColor text_{0, 128, 0};
};

}  // namespace faldoran
