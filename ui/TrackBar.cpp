#include "TrackBar.h"

#include <QSignalBlocker>
#include <algorithm>

#include "ControlRounding.h"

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
}

TTrackBar::TTrackBar(QWidget* parent) : QSlider(parent) {
  setRange(0, 10);
  setSingleStep(1);
  setTickInterval(1);
  setTracking(true);
  setFocusPolicy(Qt::StrongFocus);
}

void TTrackBar::SetPosition(int position) {
  const QSignalBlocker quiet(this);
  setValue(std::clamp(position, minimum(), maximum()));
}

int TTrackBar::TenthsPosition(Real value) {
  return std::clamp(RoundScaled(value, 10), 0, 10);
}

}  // namespace faldoran
