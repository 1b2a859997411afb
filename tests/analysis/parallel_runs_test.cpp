// Parallel runs when threads cannot be started: the runs go on with the
// threads that did start and give the results of one thread; the memory
// bound lowers the thread count, never below one.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>
#include <set>
#include <system_error>
#include <vector>

#include "DefaultState.h"
#include "MonteCarlo.h"
#include "ParallelRuns.h"
#include "ParameterStudy.h"

namespace faldoran {
namespace {

using test::Defaults;

// Makes the start of the chosen workers fail as the system does at its
// limit of processes; restores std::thread when it goes.
class FailingStarts {
 public:
  // The starter installed here captures this, so the object has to stay alive and in place until
  // its destructor swaps the starter out. Both fields are already initialised when the body runs,
  // so the first call finds them ready.
  explicit FailingStarts(std::set<int> failing) : failing_(std::move(failing)) {
    SetThreadStarterForTesting([this](int worker, std::function<void()> body) {
      // Counted before the refusal, so failed starts count as well as successful ones.
      ++attempts_;
      if (failing_.count(worker) || failing_.count(-1))
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
      return std::thread(std::move(body));
    });
  }
  ~FailingStarts() { SetThreadStarterForTesting({}); }
  int Attempts() const { return attempts_; }

 private:
  // Worker numbers to refuse. The value -1 matches no real worker and stands for refusing every
  // start.
  std::set<int> failing_;
  std::atomic<int> attempts_{0};
};

struct FailureCase {
  const char* name;
  int threads;
  std::set<int> failing;  // workers whose thread does not start; -1: all
};

// The started workers of a pool of four are numbered 1 to 3. Worker 0 is in no failing set, and
// the runs must still finish when every start is refused, which leaves them to the calling thread.
const FailureCase kFailures[] = {
    {"first of four", 4, {1}},
    {"second of four", 4, {2}},
    {"last of four", 4, {3}},
    {"every thread", 4, {-1}},
    {"the fifth of sixty-four", 64, {5}},
};

TEST(ParallelRuns, AThreadThatCannotStartLeavesTheRunsToTheOthers) {
  for (const FailureCase& c : kFailures) {
    SCOPED_TRACE(c.name);
    // Built inside the loop, so each case restores the normal starter before the next one installs
    // its own.
    FailingStarts starts(c.failing);
    RunControl control;
    control.threads = c.threads;
    const long count = 200;
    std::vector<int> runs(count, 0);
    std::set<int> workers;
    std::mutex mutex;
    long lastProgress = 0;
    control.progress = [&](long done, long) { lastProgress = done; };
    // The lock covers both containers: inserting into the set from several threads at once would
    // be a data race. Counting by index shows a run done twice as well as one left out.
    ParallelRuns(count, control, [&](long i, int worker) {
      std::lock_guard<std::mutex> lock(mutex);
      ++runs[static_cast<std::size_t>(i)];
      workers.insert(worker);
    });
    // Without at least one attempted start the case would prove nothing. The exact number is left
    // open, because it depends on whether starting goes on after a refusal.
    EXPECT_GE(starts.Attempts(), 1);
    // Exactly one is required: 0 would be a run lost with the thread that did not start, 2 a run
    // handed out again.
    for (long i = 0; i < count; ++i) ASSERT_EQ(runs[static_cast<std::size_t>(i)], 1) << i;
    EXPECT_EQ(lastProgress, count);
    for (const int w : workers) {
      EXPECT_GE(w, 0);
      EXPECT_LT(w, c.threads);
      // A refused worker must not appear among those that ran, so its share went to others. With
      // -1 this check always passes, and the completed counts above carry that case.
      EXPECT_FALSE(c.failing.count(w)) << w;
    }
  }
}

// The one-thread results are computed before any failing starter is installed, and every failure
// case is compared with them. The 64-thread case also has more threads than the 12 samples or the
// 7 grid values.
TEST(ParallelRuns, StudiesAndMonteCarloGiveOneThreadsResultsWhenThreadsFail) {
  const AnalysisState base = Defaults(Regime::Lateral);
  MonteCarloInput input;
  input.samples = 12;
  input.seed = 5;
  input.spreads = {{"Friction2", &AnalysisState::Friction2, SpreadShape::Normal, 0.1L}};
  const std::vector<VariedParameter> varied = {{"PPF2", &AnalysisState::PPF2, 0, 0.9L, 7}};
  RunControl one;
  one.threads = 1;
  const MonteCarloResult reference = RunMonteCarlo(base, input, nullptr, one);
  const std::vector<StudyRow> rows = RunParameterStudy(base, 1.0, varied, nullptr, one);
  for (const FailureCase& c : kFailures) {
    SCOPED_TRACE(c.name);
    FailingStarts starts(c.failing);
    RunControl many;
    many.threads = c.threads;
    const MonteCarloResult r = RunMonteCarlo(base, input, nullptr, many);
    // Compared exactly, without a tolerance. Floating-point sums change with the order of adding,
    // so the result may not depend on which thread finishes first.
    EXPECT_EQ(r.probability, reference.probability);
    EXPECT_EQ(r.gaugeMean, reference.gaugeMean);
    const std::vector<StudyRow> again = RunParameterStudy(base, 1.0, varied, nullptr, many);
    ASSERT_EQ(again.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(again[i].counts.reactivated, rows[i].counts.reactivated) << i;
      EXPECT_EQ(again[i].counts.dmax, rows[i].counts.dmax) << i;
    }
    // Both calls above share this counter, so one attempt from either of them is enough.
    EXPECT_GE(starts.Attempts(), 1);
  }
}

// Runs 17 to 49 all throw, on whichever threads take them, while worker 2 does not start. The
// exception that comes out must be that of the lowest failing index, 17, and not of the one that
// happened to fail first.
TEST(ParallelRuns, AFailingRunIsReportedWhenThreadsFailToStart) {
  FailingStarts starts({2});
  RunControl control;
  control.threads = 4;
  try {
    ParallelRuns(50, control, [](long i, int) {
      if (i >= 17) throw std::runtime_error("run " + std::to_string(i));
    });
    ADD_FAILURE() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "run 17");
  }
}

TEST(ParallelRuns, RunningOutOfMemoryIsSaidInWords) {
  // The progress report of the first run fails as an allocation would.
  RunControl control;
  control.threads = 2;
  control.progress = [](long, long) { throw std::bad_alloc(); };
  const AnalysisState base = Defaults();
  MonteCarloInput input;
  // The 5 samples here and the 4 grid values below are the counts that the expected messages
  // quote.
  input.samples = 5;
  input.spreads = {{"Friction2", &AnalysisState::Friction2, SpreadShape::Normal, 0.1L}};
  const std::vector<VariedParameter> varied = {{"PPF2", &AnalysisState::PPF2, 0, 0.9L, 4}};
  struct Case {
    const char* name;
    std::function<void()> run;
    const char* message;
  } cases[] = {
      {"uncertainty", [&] { RunMonteCarlo(base, input, nullptr, control); },
       "sin memoria suficiente para el cálculo de incertidumbre: 5 muestras de 5244 orientaciones"},
      {"study", [&] { RunParameterStudy(base, 1.0, varied, nullptr, control); },
       "sin memoria suficiente para el estudio de parámetros: 4 combinaciones de 5244 orientaciones"},
  };
  for (const Case& c : cases) {
    try {
      c.run();
      ADD_FAILURE() << c.name << ": no exception";
    } catch (const std::bad_alloc&) {
      // std::bad_alloc does not derive from std::runtime_error, so an allocation failure passed on
      // unchanged ends here and fails the case by name.
      ADD_FAILURE() << c.name << ": std::bad_alloc";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), c.message) << c.name;
    }
  }
}

// The expected count is the budget divided by the bytes of one run, rounded down, then held
// between 1 and the requested number. At a sixteenth of the budget 16 runs fit exactly; one byte
// more each and 16 would overshoot, leaving 15. Four times the budget divides to 0 and is raised
// to 1. Zero bytes sets no bound and must not be divided by.
TEST(ParallelRuns, TheMemoryBoundLowersTheThreadsNeverBelowOne) {
  struct Case {
    int requested;
    std::size_t bytes;
    int expected;
  } cases[] = {
      {64, 0, 64},
      {64, 1 << 20, 64},                      // 64 MiB in all: within the budget
      {64, kRunMemoryBudget / 16, 16},
      {64, kRunMemoryBudget / 16 + 1, 15},
      {8, kRunMemoryBudget, 1},
      {8, 4 * kRunMemoryBudget, 1},
      {kMaxRunThreads, kRunMemoryBudget / kMaxRunThreads, kMaxRunThreads},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ThreadsWithinMemory(c.requested, c.bytes), c.expected) << c.requested << " x " << c.bytes;
  // A request of 0 must still give a usable count; which one is left open.
  EXPECT_GE(ThreadsWithinMemory(0, 1), 1);
}

// Under a limit the threads are shared out so that Qt's pool gets one, one
// stays free, oneTBB gets no more than a worker per other core and the runs
// the rest; no limit (as many as the process would use) leaves all alone.
TEST(ParallelRuns, TheThreadBudgetSharesWhatTheSystemStarts) {
  struct Case {
    int startable, cores;
    bool limited;
    int drawing, library, runs;
  };
  for (const Case& c : std::vector<Case>{{45, 15, false, 0, 0, 0},
                                         {200, 4, false, 0, 0, 0},
                                         {11, 15, true, 1, 4, 5},
                                         {19, 15, true, 1, 8, 9},
                                         {11, 4, true, 1, 3, 6},
                                         {2, 8, true, 1, 0, 0},
                                         {1, 8, true, 1, 0, 0},
                                         {0, 8, true, 0, 0, 0},
                                         {5, 2, true, 1, 1, 2}}) {
    const ThreadBudget b = ThreadBudgetFor(c.startable, c.cores);
    EXPECT_EQ(b.limited, c.limited) << c.startable << " on " << c.cores;
    if (!c.limited) continue;
    EXPECT_EQ(b.drawingThreads, c.drawing) << c.startable << " on " << c.cores;
    EXPECT_EQ(b.libraryWorkers, c.library) << c.startable << " on " << c.cores;
    EXPECT_EQ(b.runThreads, c.runs) << c.startable << " on " << c.cores;
    EXPECT_LE(b.drawingThreads + b.libraryWorkers + b.runThreads, std::max(1, c.startable - 1));
  }
}

// The probe starts the threads asked for and ends them all: a second probe
// starts as many again.
TEST(ParallelRuns, TheProbeStartsThreadsAndEndsThem) {
  EXPECT_EQ(StartableThreads(0), 0);
  EXPECT_EQ(StartableThreads(8), 8);
  EXPECT_EQ(StartableThreads(8), 8);
}

}  // namespace
}  // namespace faldoran

namespace faldoran {
namespace {

// The pids controller's limits of a cgroup and its ancestors: a limit below
// 4096 anywhere up the tree means the threads must be probed.
TEST(ParallelRuns, ACgroupLimitOfProcessesAnywhereUpTheTreeCounts) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> limits;  // folder, pids.max
    bool room;
  };
  const Case cases[] = {
      {"no pids.max at all", {}, true},
      {"max everywhere", {{"", "max"}, {"/a", "max"}, {"/a/b", "max"}}, true},
      {"a roomy number", {{"/a/b", "10000"}}, true},
      {"a small limit on the process's own group", {{"/a/b", "20"}}, false},
      {"a small limit on a parent", {{"/a", "100"}, {"/a/b", "max"}}, false},
      {"a small limit at the root", {{"", "12"}}, false},
      {"not a number", {{"/a/b", "lots"}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                       ("faldoran-cgroup-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "a" / "b");
    for (const auto& [folder, value] : c.limits) std::ofstream(root.string() + folder + "/pids.max") << value << "\n";
    EXPECT_EQ(CgroupLeavesRoom(root.string(), "/a/b"), c.room);
    std::filesystem::remove_all(root);
  }
}

}  // namespace
}  // namespace faldoran
