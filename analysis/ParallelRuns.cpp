#include "ParallelRuns.h"

#include <pthread.h>
#include <sys/resource.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <tbb/global_control.h>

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

namespace {

struct ProbeGate {
  std::mutex mutex;
  std::condition_variable open;
  bool released = false;
};

extern "C" void* WaitAtGate(void* arg) {
  auto* gate = static_cast<ProbeGate*>(arg);
  std::unique_lock<std::mutex> lock(gate->mutex);
  gate->open.wait(lock, [gate] { return gate->released; });
  return nullptr;
}

// Far above what a run starts: a limit at least this high leaves room.
constexpr long kRoomyLimit = 4096;

}  // namespace

bool CgroupLeavesRoom(const std::string& root, std::string path) {
  for (;;) {
    std::ifstream file(root + path + "/pids.max");
    std::string value;
    if (file >> value && value != "max") {
      char* end = nullptr;
      const long limit = std::strtol(value.c_str(), &end, 10);
      if (end != value.c_str() && limit < kRoomyLimit) return false;
    }
    if (path.empty() || path == "/") return true;
    const std::size_t slash = path.find_last_of('/');
    path = slash == std::string::npos || slash == 0 ? std::string() : path.substr(0, slash);
  }
}

namespace {

// Whether nothing can refuse the threads of a run: no limit of processes
// below kRoomyLimit (ulimit -u, or the pids controller of the process's
// cgroup, version 1 or 2) and no limit of address space (thread stacks).
// Then the probe, which starts threads, is not needed.
bool ThreadsPlainlyUnlimited() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NPROC, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
      limit.rlim_cur < static_cast<rlim_t>(kRoomyLimit))
    return false;
  if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) return false;
  std::ifstream groups("/proc/self/cgroup");
  std::string line;
  while (std::getline(groups, line)) {
    // "0::PATH" (version 2) or "N:pids:PATH" (version 1).
    const std::size_t first = line.find(':');
    const std::size_t second = first == std::string::npos ? first : line.find(':', first + 1);
    if (second == std::string::npos) continue;
    const std::string controllers = line.substr(first + 1, second - first - 1);
    const std::string path = line.substr(second + 1);
    if (controllers.empty() && !CgroupLeavesRoom("/sys/fs/cgroup", path)) return false;
    if (controllers == "pids" && !CgroupLeavesRoom("/sys/fs/cgroup/pids", path)) return false;
  }
  return true;
}

// The budget FitThreadsToSystem found; null before the first call.
std::unique_ptr<ThreadBudget>& FittedBudget() {
  static std::unique_ptr<ThreadBudget> budget;
  return budget;
}

}  // namespace

int StartableThreads(int wanted) {
  ProbeGate gate;
  std::vector<pthread_t> started;
  started.reserve(static_cast<std::size_t>(std::max(0, wanted)));
  // With the default stack (the one std::thread gets, larger than oneTBB's),
  // so that a limit of address space (ulimit -v) counts as it will.
  for (int i = 0; i < wanted; ++i) {
    pthread_t thread;
    if (pthread_create(&thread, nullptr, WaitAtGate, &gate) != 0) break;
    started.push_back(thread);
  }
  {
    std::lock_guard<std::mutex> lock(gate.mutex);
    gate.released = true;
  }
  gate.open.notify_all();
  for (pthread_t thread : started) pthread_join(thread, nullptr);
  return static_cast<int>(started.size());
}

ThreadBudget ThreadBudgetFor(int startable, int cores) {
  ThreadBudget b;
  b.startable = std::max(0, startable);
  cores = std::max(1, cores);
  if (b.startable >= 3 * cores) return b;
  b.limited = true;
  b.drawingThreads = b.startable >= 1 ? 1 : 0;
  const int shared = std::max(0, b.startable - 1 - b.drawingThreads);
  b.libraryWorkers = std::min(cores - 1, shared / 2);
  b.runThreads = shared - b.libraryWorkers;
  return b;
}

const ThreadBudget& FitThreadsToSystem() {
  std::unique_ptr<ThreadBudget>& fitted = FittedBudget();
  if (fitted) return *fitted;
  const int cores = ThreadCount(0);
  // Probing starts threads (about 2 ms on 15 cores): only where a limit
  // could refuse them.
  const int startable = ThreadsPlainlyUnlimited() ? 3 * cores : StartableThreads(3 * cores);
  fitted = std::make_unique<ThreadBudget>(ThreadBudgetFor(startable, cores));
  if (fitted->limited) {
    // Kept for the rest of the process, never destroyed: oneTBB reads it
    // whenever it starts workers, up to the process's very end.
    static const auto* parallelism = new tbb::global_control(tbb::global_control::max_allowed_parallelism,
                                                             static_cast<std::size_t>(fitted->libraryWorkers) + 1);
    (void)parallelism;
  }
  return *fitted;
}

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

  long threads = std::min<long>(ThreadCount(control.threads), count);
  // Under a limit of the system, no more than the share FitThreadsToSystem
  // left for the runs, so that oneTBB's and Qt's threads can still start.
  if (const std::unique_ptr<ThreadBudget>& budget = FittedBudget(); budget && budget->limited)
    threads = std::min<long>(threads, 1 + budget->runThreads);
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
