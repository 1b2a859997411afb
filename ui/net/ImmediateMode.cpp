#include "net/ImmediateMode.h"

namespace faldoran {

TImmediateMode::TImmediateMode(QObject* parent) : QObject(parent) {
  setObjectName(QStringLiteral("ImmediateMode"));
  // A zero interval: the computation waits for the event loop, so a burst
  // of changes costs one.
  timer_.setSingleShot(true);
  timer_.setInterval(0);
  connect(&timer_, &QTimer::timeout, this, &TImmediateMode::Compute);
}

void TImmediateMode::SetEnabled(bool on) {
  enabled_ = on;
  if (!on) {
    timer_.stop();
  } else if (modified_) {
    timer_.start();
  }
}

void TImmediateMode::ParametersModified(bool modified) {
  modified_ = modified;
  if (enabled_ && modified && !computing_) timer_.start();
}

void TImmediateMode::ComputationRunning(bool running) {
  computing_ = running;
  if (running) timer_.stop();
}

void TImmediateMode::Compute() {
  if (!enabled_ || !modified_) return;
  computing_ = true;
  emit ComputeRequested();
  computing_ = false;
}

}  // namespace faldoran
