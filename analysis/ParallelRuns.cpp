#include "ParallelRuns.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "FloatFaults.h"

namespace faldoran {

int ThreadCount(int requested) {
  if (requested >= 1) return requested;
  const unsigned cores = std::thread::hardware_concurrency();
  return cores == 0 ? 1 : static_cast<int>(cores);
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
      std::lock_guard<std::mutex> lock(mutex);
      ++done;
      if (control.progress) control.progress(done, count);
    }
  };

  const long threads = std::min<long>(ThreadCount(control.threads), count);
  std::vector<std::thread> pool;
  for (long t = 1; t < threads; ++t) pool.emplace_back(work, static_cast<int>(t));
  work(0);
  for (std::thread& t : pool) t.join();
  if (firstError) std::rethrow_exception(firstError);
  if (control.cancel && control.cancel->load() && done < count) throw ERunsCancelled();
}

}  // namespace faldoran
