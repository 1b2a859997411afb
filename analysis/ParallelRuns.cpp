#include "ParallelRuns.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <utility>
#include <vector>

#include "FloatFaults.h"

namespace faldoran {

namespace {

ThreadStarter& Starter() {
  static ThreadStarter starter;
  return starter;
}

std::thread StartThread(int worker, std::function<void()> body) {
  if (const ThreadStarter& starter = Starter()) return starter(worker, std::move(body));
  return std::thread(std::move(body));
}

}  // namespace

void SetThreadStarterForTesting(ThreadStarter starter) { Starter() = std::move(starter); }

int ThreadCount(int requested) {
  if (requested >= 1) return requested;
  const unsigned cores = std::thread::hardware_concurrency();
  return cores == 0 ? 1 : static_cast<int>(cores);
}

int ThreadsWithinMemory(int requested, std::size_t bytesPerWorker) {
  const int threads = ThreadCount(requested);
  if (bytesPerWorker == 0) return threads;
  const std::size_t fit = std::max<std::size_t>(1, kRunMemoryBudget / bytesPerWorker);
  return static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(threads), fit));
}

void ParallelRuns(long count, const RunControl& control, const std::function<void(long index, int worker)>& run) {
  if (count <= 0) return;
  std::atomic<long> next{0};
  std::atomic<bool> failed{false};
  long done = 0;
  std::mutex mutex;  // guards done, firstError, firstErrorIndex and the progress calls
  std::exception_ptr firstError;
  long firstErrorIndex = count;

  const auto work = [&](int worker) {
    if (worker > 0) SetFloatingPointEnvironment();
    for (;;) {
      if (failed.load() || (control.cancel && control.cancel->load())) return;
      const long i = next.fetch_add(1);
      if (i >= count) return;
      try {
        run(i, worker);
        std::lock_guard<std::mutex> lock(mutex);
        ++done;
        if (control.progress) control.progress(done, count);
      } catch (...) {
        // Runs are claimed in index order, so every run below a failed one
        // has started and finishes; the failure kept is the one of the
        // lowest index, the same whatever the threads' timing.
        std::lock_guard<std::mutex> lock(mutex);
        if (i < firstErrorIndex) {
          firstError = std::current_exception();
          firstErrorIndex = i;
        }
        failed = true;
        return;
      }
    }
  };

  const long threads = std::min<long>(ThreadCount(control.threads), count);
  std::vector<std::thread> pool;
  try {
    pool.reserve(static_cast<std::size_t>(threads));
    for (long t = 1; t < threads; ++t) {
      const int worker = static_cast<int>(t);
      pool.push_back(StartThread(worker, [&work, worker] { work(worker); }));
    }
  } catch (...) {
    // No more threads (the system's limit of processes, or memory): the runs
    // are claimed from one counter, so the threads started, this one at
    // least, do them all with the same results.
  }
  work(0);
  for (std::thread& t : pool) t.join();
  if (firstError) std::rethrow_exception(firstError);
  if (control.cancel && control.cancel->load() && done < count) throw ERunsCancelled();
}

}  // namespace faldoran
