#include "ProgressLine.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string_view>

#include "Language.h"

namespace faldoran::cli {

namespace {

// The line is rewritten at most this often, and at the end.
constexpr auto kRefresh = std::chrono::milliseconds(100);

}  // namespace

std::chrono::milliseconds ProgressLine::DefaultDelay() {
  if (const char* text = std::getenv("FALDORAN_PROGRESS_DELAY_MS")) {
    long ms = 0;
    const std::string_view v(text);
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), ms);
    if (ec == std::errc() && end == v.data() + v.size() && ms >= 0) return std::chrono::milliseconds(ms);
  }
  return std::chrono::milliseconds(1000);
}

ProgressLine::ProgressLine(int fd, MessageId what, std::chrono::milliseconds delay)
    : fd_(fd), terminal_(::isatty(fd) == 1), what_(what), showFrom_(std::chrono::steady_clock::now() + delay) {}

ProgressLine::~ProgressLine() {
  // Back to the start of the line, which is then erased (ECMA-48 EL).
  if (shown_) Write("\r\x1b[K");
}

void ProgressLine::Report(long done, long total) {
  if (!terminal_ || total <= 0) return;
  const auto now = std::chrono::steady_clock::now();
  if (now < showFrom_) return;
  const int percent = static_cast<int>(done * 100 / total);
  if (shown_ && done < total && (now - lastShown_ < kRefresh || percent == lastPercent_)) return;
  lastShown_ = now;
  lastPercent_ = percent;
  shown_ = true;
  Write("\r" + ShownText(MakeMessage(MessageId::Progress, MakeMessage(what_), done, total, percent)) + "\x1b[K");
}

std::function<void(long, long)> ProgressLine::Callback() {
  return [this](long done, long total) { Report(done, total); };
}

void ProgressLine::Write(const std::string& bytes) const {
  // Straight to the descriptor: the line is no message, and a terminal that
  // fails takes nothing else from it.
  std::size_t at = 0;
  while (at < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.data() + at, bytes.size() - at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    at += static_cast<std::size_t>(n);
  }
}

}  // namespace faldoran::cli
