#pragma once
// A long computation on a worker thread, watched from the event loop: its
// progress in percent, a cancel that stops it between runs, and the end
// reported once, on the thread of this object. The window that starts it
// stays responsive meanwhile.

#include <QObject>
#include <QString>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "ParallelRuns.h"

namespace faldoran {

class TBackgroundRun : public QObject {
  Q_OBJECT
 public:
  /// The work: it runs its parts under the given control (cancel, progress).
  using Job = std::function<void(const RunControl& control)>;

  explicit TBackgroundRun(QObject* parent = nullptr);
  /// Cancels the work and waits for it.
  ~TBackgroundRun() override;

  bool Running() const { return worker_ != nullptr; }

  /// Starts `job` on a worker thread; nothing when one is running.
  void Start(Job job);
  /// Asks the work to stop before its next part.
  void Cancel();
  /// Waits for the work to end and reports it (for tests and shutdown).
  void Wait();

 signals:
  /// The share done, 0 to 100.
  void Progress(int percent);
  /// The work ended: `error` is empty when it finished, "Cálculo
  /// cancelado" when cancelled, else the failure's message.
  void Ended(bool finished, const QString& error);

 private:
  void Poll();

  std::unique_ptr<std::thread> worker_;
  std::atomic<bool> cancel_{false};
  std::atomic<long> done_{0};
  std::atomic<long> total_{0};
  std::atomic<bool> over_{false};
  bool finished_ = false;
  std::string error_;
  QTimer poll_;
};

}  // namespace faldoran
