#pragma once
// A horizontal bar gauge showing a whole percentage 0..100: the filled part
// in the fore colour over the back colour, and the percentage written in the
// middle.

#include <QColor>
#include <QWidget>

namespace faldoran {

class TGauge : public QWidget {
  Q_OBJECT
 public:
  explicit TGauge(QWidget* parent);

  int Progress() const { return progress_; }
  /// Sets the progress, clamped to 0..100.
  void SetProgress(int percent);

  void SetColours(const QColor& fill, const QColor& back, const QColor& text);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int progress_ = 0;
  QColor fill_{0, 128, 0};
  QColor back_{192, 192, 192};
  QColor text_{0, 128, 0};
};

}  // namespace faldoran
