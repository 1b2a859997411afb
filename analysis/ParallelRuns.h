#pragma once
// Many independent runs spread over threads, with progress and cancelling.
// Each run writes only its own result slot, so results do not depend on the
// number of threads or on which thread ran what.

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <stdexcept>
#include <thread>

namespace faldoran {

/// A set of runs stopped because the user cancelled it.
class ERunsCancelled : public std::runtime_error {
 public:
  ERunsCancelled() : std::runtime_error("Cálculo cancelado") {}
};

/// The most threads a set of runs may be asked for: the limit of the
/// command line's --threads and of the Python module's `threads`.
inline constexpr int kMaxRunThreads = 256;

/// The memory (bytes) that the workers of one set of runs may hold at once
/// for their sweeps; ThreadsWithinMemory keeps to it.
inline constexpr std::size_t kRunMemoryBudget = std::size_t{1} << 30;

/// How runs are carried out.
struct RunControl {
  int threads = 0;                           ///< threads to use; 0 for one per core
  const std::atomic<bool>* cancel = nullptr; ///< set to stop before the next run
  /// Called after each finished run with the runs done and their total,
  /// from whichever thread finished it (one call at a time). An exception
  /// it throws fails the run it reports.
  std::function<void(long done, long total)> progress;
};

/// The threads `requested` means: itself when >= 1, else one per core.
int ThreadCount(int requested);

/// ThreadCount(requested), lowered so that that many workers, each holding
/// `bytesPerWorker` while it runs, stay within kRunMemoryBudget; at least 1.
/// The results do not depend on the thread count, only the memory does.
int ThreadsWithinMemory(int requested, std::size_t bytesPerWorker);

/// Calls run(i, worker) for i = 0 .. count - 1 on up to control.threads
/// threads (the calling thread is worker 0; the others 1, 2, ... below
/// ThreadCount(control.threads)); each thread starts with the
/// analysis' floating-point environment. A thread that cannot be started
/// (the system's limit of processes, memory) is not an error: the runs go
/// on with the threads started, the calling thread at least, and give the
/// same results. An exception of a run stops the threads from starting new
/// runs; the runs already started finish, and the exception of the lowest
/// failing index is rethrown here, whatever the threads' timing. A cancel
/// throws ERunsCancelled.
void ParallelRuns(long count, const RunControl& control, const std::function<void(long index, int worker)>& run);

/// Starts the thread of worker `worker` (>= 1) running `body`, as
/// std::thread does: throws (std::system_error) when it cannot.
using ThreadStarter = std::function<std::thread(int worker, std::function<void()> body)>;

/// How many threads, besides the calling one, the system lets this process
/// start at this moment, up to `wanted`: found by starting them (idle, with
/// the default stack), then ending them. A process limit (ulimit -u, a
/// cgroup's pids.max) or the memory for their stacks is what stops them.
int StartableThreads(int wanted);

/// The threads a process may hold at once, when the system limits them.
struct ThreadBudget {
  bool limited = false;    ///< false: the system starts as many as the process asks for
  int startable = 0;       ///< threads that could be started besides the calling one
  int libraryWorkers = 0;  ///< oneTBB's worker threads (its parallelism is this + 1)
  int drawingThreads = 0;  ///< threads of Qt's global pool (image scaling and conversion)
  int runThreads = 0;      ///< threads ParallelRuns may start besides the calling one
};

/// The budget for `startable` threads: none limited when they reach what
/// the process would use on `cores` cores (oneTBB's workers, Qt's pool and
/// a worker per core for ParallelRuns); otherwise one for Qt's pool, one
/// kept free (a thread that just ended may still count for a moment), and
/// the rest shared between oneTBB's workers (at most cores - 1) and
/// ParallelRuns.
ThreadBudget ThreadBudgetFor(int startable, int cores);

/// Whether the pids controller leaves a run room for its threads: false
/// when the pids.max of the cgroup folder `root` + `path` or of one of its
/// ancestors (up to `root`) is a number below 4096; "max", a missing file
/// or no number leave room.
bool CgroupLeavesRoom(const std::string& root, std::string path);

/// Fits the process's threads to what the system lets it start, once,
/// before any parallel work: under a limit, caps oneTBB's parallelism
/// (tbb::global_control, for the rest of the process) so that its workers,
/// which it starts without a way back, can all start, and ParallelRuns
/// starts no more than its share. Returns the budget (also for Qt's pool,
/// which the drawing sets up). Later calls return the first budget.
const ThreadBudget& FitThreadsToSystem();

/// Replaces how ParallelRuns starts its threads (tests make chosen starts
/// fail); an empty starter restores std::thread. Not to be called while
/// runs are going on.
void SetThreadStarterForTesting(ThreadStarter starter);

}  // namespace faldoran
