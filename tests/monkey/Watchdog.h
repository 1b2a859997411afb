#pragma once
// The monkey run's safety net: the seed and the last actions, kept where a
// crash handler, a sanitizer report or the hang watchdog can print them, and
// the watchdog thread that ends a run in which no event has been processed
// for a while (a hang) or one action has not finished for much longer (a
// modal loop that never returns).

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace faldoran::monkey {

/// The last actions of the run, for the failure reports.
class TActionLog {
 public:
  explicit TActionLog(std::size_t keep = 25) : keep_(keep) {}

  void SetSeed(std::uint64_t seed) { seed_ = seed; }
  std::uint64_t Seed() const { return seed_; }

  /// Records action `index` ("#index description").
  void Add(std::uint64_t index, const std::string& description);
  /// Sets the text of action `index` if it is the latest one, else adds it.
  void ReplaceLast(std::uint64_t index, const std::string& description);
  /// Appends a note to the latest action (its outcome).
  void Note(const std::string& note);

  /// The seed and the last actions, one per line, oldest first.
  std::string Report() const;

 private:
  mutable std::mutex mutex_;
  std::size_t keep_;
  std::uint64_t seed_ = 0;
  std::deque<std::string> last_;
};

/// Whether this is a sanitizer build, whose sweeps run many times slower.
bool SanitizerBuild();

/// The run's one log; the crash and sanitizer handlers print it.
TActionLog& RunLog();

/// Installs handlers for the fatal signals and (in a sanitizer build) the
/// sanitizer's death callback: each prints "CRASH", the seed and the last
/// actions to stderr before the run ends as it would have.
void InstallCrashReport();

/// A thread that aborts the run, after printing the seed and the last
/// actions, when Beat() has not been called for `idle` (no event processed)
/// or when an action started with ActionStarted() has not ended within
/// `actionLimit`.
class TWatchdog {
 public:
  TWatchdog(std::chrono::milliseconds idle, std::chrono::milliseconds actionLimit);
  ~TWatchdog();
  TWatchdog(const TWatchdog&) = delete;
  TWatchdog& operator=(const TWatchdog&) = delete;

  /// An event was processed.
  void Beat() noexcept { beats_.fetch_add(1, std::memory_order_relaxed); }
  void ActionStarted() noexcept;
  void ActionEnded() noexcept;

 private:
  void Watch();

  std::chrono::milliseconds idle_;
  std::chrono::milliseconds actionLimit_;
  std::atomic<std::uint64_t> beats_{0};
  std::atomic<std::int64_t> actionStartMs_{-1};
  std::mutex mutex_;
  std::condition_variable stop_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace faldoran::monkey
