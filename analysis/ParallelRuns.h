#pragma once
// Many independent runs spread over threads, with progress and cancelling.
// Each run writes only its own result slot, so results do not depend on the
// number of threads or on which thread ran what.

#include <atomic>
#include <functional>
#include <stdexcept>

namespace faldoran {

/// A set of runs stopped because the user cancelled it.
class ERunsCancelled : public std::runtime_error {
 public:
  ERunsCancelled() : std::runtime_error("Cálculo cancelado") {}
};

/// How runs are carried out.
struct RunControl {
  int threads = 0;                           ///< threads to use; 0 for one per core
  const std::atomic<bool>* cancel = nullptr; ///< set to stop before the next run
  /// Called after each finished run with the runs done and their total,
  /// from whichever thread finished it (one call at a time).
  std::function<void(long done, long total)> progress;
};

/// The threads `requested` means: itself when >= 1, else one per core.
int ThreadCount(int requested);

/// Calls run(i, worker) for i = 0 .. count - 1 on up to control.threads
/// threads (the calling thread is worker 0; the others 1, 2, ... below
/// ThreadCount(control.threads)); each thread starts with the
/// analysis' floating-point environment. An exception stops the threads
/// from starting new runs; the runs already started finish, and the
/// exception of the lowest failing index is rethrown here, whatever the
/// threads' timing. A cancel throws ERunsCancelled.
void ParallelRuns(long count, const RunControl& control, const std::function<void(long index, int worker)>& run);

}  // namespace faldoran
