#pragma once
// Immediate computation: while it is on, every change of a parameter
// control recomputes and redraws the net without "Calcular". Changes that
// come in one burst (a track bar dragged over several positions, a file's
// values put on the controls one after the other) are computed once, when
// the event loop next runs. While it is off nothing is computed: the
// dialog's modified and computed states work as always.

#include <QObject>
#include <QTimer>

namespace faldoran {

class TImmediateMode : public QObject {
  Q_OBJECT
 public:
  /// Off.
  explicit TImmediateMode(QObject* parent = nullptr);

  bool Enabled() const { return enabled_; }

 public slots:
  /// Turns the mode on or off. Turning it on while parameters are
  /// modified computes them.
  void SetEnabled(bool on);
  /// The dialog entered the modified (true) or computed (false) state. A
  /// change while on asks for a computation, unless it comes from the
  /// computation itself (a failed sweep leaves the dialog modified: it is
  /// not tried again until the next change).
  void ParametersModified(bool modified);
  /// A computation, whoever asked for it (a file's load, "Calcular"),
  /// starts (true) or ends (false). It computes every change made before
  /// it, so a computation still waiting is dropped; and the modified state
  /// a failure leaves is no new change to try again.
  void ComputationRunning(bool running);

 signals:
  /// Compute and redraw now, as "Calcular" does.
  void ComputeRequested();

 private:
  void Compute();

  QTimer timer_;
  bool enabled_ = false;
  bool modified_ = false;
  bool computing_ = false;
};

}  // namespace faldoran
