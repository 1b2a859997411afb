#pragma once
// The progress of a long run (Monte Carlo samples, a study's combinations,
// the inversion's resamples) as one line on standard error, rewritten in
// place with a carriage return, when standard error is a terminal. A run
// that ends within about a second shows nothing, and nothing at all is
// written when standard error is a file or a pipe, so logs and scripts see
// only the messages. The analysis reports its progress through
// RunControl::progress; this is what the CLI makes of it.

#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>

#include "Message.h"
#include "ParallelRuns.h"

namespace faldoran::cli {

class ProgressLine {
 public:
  /// The line of `what` (MessageId::ProgressSamples...) on descriptor `fd`,
  /// shown from `delay` after now, when `fd` is a terminal.
  ProgressLine(int fd, MessageId what, std::chrono::milliseconds delay = DefaultDelay());
  /// Clears the line, if it was shown, so that what follows starts a line.
  ~ProgressLine();
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  /// `done` of `total` runs finished (RunControl::progress's call, one at a
  /// time).
  void Report(long done, long total);
  /// Report as a RunControl::progress; the line must outlive the run.
  std::function<void(long, long)> Callback();

  /// About a second; FALDORAN_PROGRESS_DELAY_MS (milliseconds) sets
  /// another, for the tests that look at the line.
  static std::chrono::milliseconds DefaultDelay();

 private:
  void Write(const std::string& bytes) const;
  int fd_;
  bool terminal_;
  MessageId what_;
  std::chrono::steady_clock::time_point showFrom_;
  std::chrono::steady_clock::time_point lastShown_{};
  bool shown_ = false;
  int lastPercent_ = -1;
};

/// Runs `run` (which computes with `control`) with the progress line of
/// `what` on standard error.
template <class Run>
auto WithProgress(MessageId what, RunControl& control, Run&& run) {
  ProgressLine line(STDERR_FILENO, what);
  control.progress = line.Callback();
  struct Detach {
    RunControl& control;
    ~Detach() { control.progress = nullptr; }
  } detach{control};
  return run();
}

}  // namespace faldoran::cli
