/*
 * Keeps a bounded log of recent actions and prints it when the run dies by a fatal signal, by the
 * sanitizer's death callback or by a hang that the watchdog thread finds. These paths read the
 * same log through RunLog() and share one flag, so a crash handler stays silent once another path
 * has reported. The watchdog thread polls two atomics that the run updates, and ends either by
 * aborting the process or when the destructor asks it to stop.
 */
#include "Watchdog.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define FALDORAN_MONKEY_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FALDORAN_MONKEY_ASAN 1
#endif
#endif
#ifdef FALDORAN_MONKEY_ASAN
#include <sanitizer/common_interface_defs.h>
#endif

namespace faldoran::monkey {

void TActionLog::Add(std::uint64_t index, const std::string& description) {
  std::lock_guard lock(mutex_);
  last_.push_back("#" + std::to_string(index) + " " + description);
  while (last_.size() > keep_) last_.pop_front();
}

void TActionLog::ReplaceLast(std::uint64_t index, const std::string& description) {
  const std::string entry = "#" + std::to_string(index) + " " + description;
  {
    // The lock must end with this block: Add takes the same mutex, which is not recursive, so
    // calling it from in here would deadlock.
    std::lock_guard lock(mutex_);
    // rfind from position 0 tests the prefix only. The blank after the number matters: without it
    // "#1" would also match the entry "#12 ...".
    if (!last_.empty() && last_.back().rfind("#" + std::to_string(index) + " ", 0) == 0) {
      last_.back() = entry;
      return;
    }
  }
  Add(index, description);
}

void TActionLog::Note(const std::string& note) {
  std::lock_guard lock(mutex_);
  if (!last_.empty()) last_.back() += " -> " + note;
}

std::string TActionLog::Report() const {
  std::lock_guard lock(mutex_);
  std::string text = "seed " + std::to_string(seed_) + "; replay with --seed " +
                     std::to_string(seed_) + "\nlast actions:\n";
  for (const std::string& a : last_) text += "  " + a + "\n";
  return text;
}

bool SanitizerBuild() {
#ifdef FALDORAN_MONKEY_ASAN
  return true;
#else
  return false;
#endif
}

TActionLog& RunLog() {
  static TActionLog log;
  return log;
}

namespace {

// Best effort: the process is dying anyway, and the log is what makes the
// crash reproducible. A crash inside the log's own lock would deadlock, so
// the report is written only once.
std::atomic<bool> reported{false};

void PrintCrashReport(const char* what) {
  if (reported.exchange(true)) return;
  const std::string text = std::string("\nMONKEY CRASH (") + what + ")\n" + RunLog().Report();
  [[maybe_unused]] const ssize_t n = ::write(2, text.data(), text.size());
}

void OnFatalSignal(int sig) {
  PrintCrashReport(sig == SIGSEGV   ? "SIGSEGV"
                   : sig == SIGABRT ? "SIGABRT"
                   : sig == SIGFPE  ? "SIGFPE"
                   : sig == SIGBUS  ? "SIGBUS"
                                    : "SIGILL");
  // With the default action restored, raising the signal again ends the process by that same
  // signal, so its exit status still tells the cause.
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

#ifdef FALDORAN_MONKEY_ASAN
void OnSanitizerDeath() { PrintCrashReport("sanitizer report"); }
#endif

std::int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

void InstallCrashReport() {
  for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(sig, OnFatalSignal);
#ifdef FALDORAN_MONKEY_ASAN
  __sanitizer_set_death_callback(OnSanitizerDeath);
#endif
}

// thread_ is declared last, so the mutex, the atomics and the stop flag exist before Watch()
// starts to use them.
TWatchdog::TWatchdog(std::chrono::milliseconds idle, std::chrono::milliseconds actionLimit)
    : idle_(idle), actionLimit_(actionLimit), thread_([this] { Watch(); }) {}

TWatchdog::~TWatchdog() {
  {
    // Set under the mutex, so that Watch() cannot test the flag, miss the notification and then
    // sleep on.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stop_.notify_all();
  thread_.join();
}

void TWatchdog::ActionStarted() noexcept { actionStartMs_.store(NowMs()); }
void TWatchdog::ActionEnded() noexcept { actionStartMs_.store(-1); }

void TWatchdog::Watch() {
  std::uint64_t lastBeats = beats_.load();
  std::int64_t lastChangeMs = NowMs();
  std::unique_lock lock(mutex_);
  while (!stop_.wait_for(lock, std::chrono::milliseconds(200), [this] { return stopping_; })) {
    const std::int64_t now = NowMs();
    const std::uint64_t beats = beats_.load(std::memory_order_relaxed);
    // Beats are only compared, never timed, so the idle time is known to within one poll of about
    // 200 ms.
    if (beats != lastBeats) {
      lastBeats = beats;
      lastChangeMs = now;
    }
    const std::int64_t started = actionStartMs_.load();
    std::string why;
    if (now - lastChangeMs >= idle_.count()) {
      why = "no event processed for " + std::to_string(idle_.count() / 1000) + " s";
    } else if (started >= 0 && now - started >= actionLimit_.count()) {
      why = "one action running for " + std::to_string(actionLimit_.count() / 1000) + " s";
    }
    if (!why.empty()) {
      reported.store(true);  // the abort below is ours: no second report
      const std::string text = "\nMONKEY HANG: " + why + "\n" + RunLog().Report();
      std::fputs(text.c_str(), stderr);
      std::fflush(stderr);
      std::abort();
    }
  }
}

}  // namespace faldoran::monkey
