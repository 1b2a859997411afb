#pragma once
// A track bar: a QSlider that reports every movement by the user (mouse,
// arrow keys, Page Up/Down, Home/End, wheel) through valueChanged, while a
// position set from code with SetPosition reports nothing.

#include <QSlider>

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
};

}  // namespace faldoran
