#include "SafeSave.h"

#include "SystemErrorText.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace faldoran {

namespace {

SafeSaveWriteFn g_write = nullptr;
SafeSaveFsyncFn g_fsync = nullptr;

ssize_t WriteSome(int fd, const void* data, size_t size) {
  return g_write != nullptr ? g_write(fd, data, size) : ::write(fd, data, size);
}

int Flush(int fd) { return g_fsync != nullptr ? g_fsync(fd) : ::fsync(fd); }

// The temporary files a signal handler removes: a fixed table, since the
// handler may not allocate. A slot is Free, being Filled by its writer, or
// Ready (its name complete, for the handler to unlink).
enum SlotState : int { kFree = 0, kFilling = 1, kReady = 2 };
struct CleanupSlot {
  std::atomic<int> state{kFree};
  char path[PATH_MAX];
};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler reads the slots' state");
constexpr int kCleanupSlots = 32;
CleanupSlot g_cleanup[kCleanupSlots];

// Enters `path` in the table before the file is created, so that no moment
// has the file without its entry; -1 when the table is full or the name too
// long (the file is then only removed by its writer).
int RegisterTemporary(const std::string& path) {
  if (path.size() >= PATH_MAX) return -1;
  for (int i = 0; i < kCleanupSlots; ++i) {
    int expected = kFree;
    if (!g_cleanup[i].state.compare_exchange_strong(expected, kFilling)) continue;
    std::memcpy(g_cleanup[i].path, path.c_str(), path.size() + 1);
    g_cleanup[i].state.store(kReady);
    return i;
  }
  return -1;
}

void ForgetTemporary(int& slot) {
  if (slot >= 0) g_cleanup[slot].state.store(kFree);
  slot = -1;
}

extern "C" void RemoveTemporariesAndRaise(int signal) {
  for (CleanupSlot& slot : g_cleanup)
    if (slot.state.load() == kReady) (void)::unlink(slot.path);
  // The default action, once this handler returns: the process ends by the
  // signal, which stays blocked until then.
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  (void)::sigaction(signal, &action, nullptr);
  (void)::raise(signal);
}

[[noreturn]] void Fail(ESafeSaveError::Stage stage, int error, const std::string& what) {
  throw ESafeSaveError(stage, error, what + ": " + SystemErrorText(error));
}

// The file a save replaces: the target of a symbolic link, else the path.
std::string ResolveTarget(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    if (char* real = ::realpath(path.c_str(), nullptr)) {
      std::string resolved(real);
      std::free(real);
      return resolved;
    }
  }
  return path;
}

// A fresh name in the target's folder; the name itself is kept short enough
// that the temporary name never exceeds the folder's name length limit.
std::string TemporaryName(const std::string& target) {
  static std::atomic<unsigned> counter{0};
  const std::size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  if (base.size() > 160) base.resize(160);
  const auto ticks = static_cast<unsigned long long>(
      std::chrono::steady_clock::now().time_since_epoch().count());
  char suffix[64];
  std::snprintf(suffix, sizeof suffix, ".%x.%llx.%x.tmp", static_cast<unsigned>(::getpid()),
                ticks & 0xffffffffffULL, counter.fetch_add(1));
  return folder + "." + base + suffix;
}

// Makes the rename itself durable; a failure here is not reported because
// the new file is already in place.
void FlushFolder(const std::string& target) {
  const int dir = ::open(FolderOfPath(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    (void)::fsync(dir);
    (void)::close(dir);
  }
}

// Writes all bytes, retrying short writes and interruptions.
void WriteAll(int fd, std::string_view bytes, const std::string& path) {
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = WriteSome(fd, data, left);
    const int error = n < 0 ? errno : EIO;
    if (n < 0 && error == EINTR) continue;
    if (n <= 0) Fail(ESafeSaveError::Stage::Write, error, "no se puede escribir " + path);
    data += n;
    left -= static_cast<std::size_t>(n);
  }
}

}  // namespace

std::string FolderOfPath(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

void SetSafeSaveWriteForTesting(SafeSaveWriteFn write) { g_write = write; }
void SetSafeSaveFsyncForTesting(SafeSaveFsyncFn fsync) { g_fsync = fsync; }

void RemoveTemporaryFilesOnSignals() {
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction old {};
    if (::sigaction(signal, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = RemoveTemporariesAndRaise;
    sigemptyset(&action.sa_mask);
    // The other two wait while one removes the files.
    for (int other : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&action.sa_mask, other);
    (void)::sigaction(signal, &action, nullptr);
  }
}

AtomicFileWriter::AtomicFileWriter(const std::string& path) : path_(path) {
  using Stage = ESafeSaveError::Stage;
  if (path.empty()) Fail(Stage::Create, ENOENT, "no se puede crear ''");
  if (struct stat st {}; ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
    // A device, pipe or socket (such as /dev/stdout) cannot be replaced;
    // its bytes are written straight to it.
    fd_ = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd_ < 0) {
      const int error = errno;
      Fail(Stage::Create, error, "no se puede abrir " + path);
    }
    direct_ = true;
    return;
  }
  target_ = ResolveTarget(path);
  if (target_.back() == '/') Fail(Stage::Create, EISDIR, "no se puede crear " + path);

  struct stat old {};
  const bool replacing = ::stat(target_.c_str(), &old) == 0;
  if (replacing) {
    if (S_ISDIR(old.st_mode)) Fail(Stage::Create, EISDIR, "no se puede crear " + path);
    if (::access(target_.c_str(), W_OK) != 0) {
      const int error = errno;
      Fail(Stage::Create, error, "no se puede crear " + path);
    }
  }
  for (int attempt = 0; fd_ < 0; ++attempt) {
    temporary_ = TemporaryName(target_);
    cleanupSlot_ = RegisterTemporary(temporary_);
    fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ >= 0) break;
    const int error = errno;
    ForgetTemporary(cleanupSlot_);
    if (error != EEXIST || attempt >= 100) Fail(Stage::Create, error, "no se puede crear " + path);
  }
  if (replacing) {
    (void)::fchmod(fd_, old.st_mode & 07777);
    (void)::fchown(fd_, old.st_uid, old.st_gid);
  }
}

AtomicFileWriter::~AtomicFileWriter() {
  if (fd_ >= 0) (void)::close(fd_);
  if (!committed_ && !temporary_.empty()) (void)::unlink(temporary_.c_str());
  ForgetTemporary(cleanupSlot_);
}

void AtomicFileWriter::Write(std::string_view bytes) {
  if (committed_ || finished_ || fd_ < 0) throw std::logic_error("AtomicFileWriter: write after commit");
  if (buffer_.size() + bytes.size() <= kBufferSize) {
    buffer_ += bytes;
    return;
  }
  FlushBuffer();
  if (bytes.size() >= kBufferSize) {
    WriteAll(fd_, bytes, path_);
  } else {
    buffer_ += bytes;
  }
}

void AtomicFileWriter::FlushBuffer() {
  if (buffer_.empty()) return;
  WriteAll(fd_, buffer_, path_);
  buffer_.clear();
}

void AtomicFileWriter::Finish() {
  using Stage = ESafeSaveError::Stage;
  if (committed_ || finished_ || fd_ < 0) throw std::logic_error("AtomicFileWriter: finished twice");
  FlushBuffer();
  if (!direct_ && Flush(fd_) != 0) {
    const int error = errno;
    Fail(Stage::Write, error, "no se puede llevar al disco " + path_);
  }
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) {
    const int error = errno;
    Fail(Stage::Write, error, "no se puede cerrar " + path_);
  }
  finished_ = true;
}

void AtomicFileWriter::Commit() {
  using Stage = ESafeSaveError::Stage;
  if (committed_) throw std::logic_error("AtomicFileWriter: committed twice");
  if (!finished_) Finish();
  if (direct_) {
    committed_ = true;
    return;
  }
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
    const int error = errno;
    Fail(Stage::Commit, error, "no se puede reemplazar " + path_);
  }
  committed_ = true;
  ForgetTemporary(cleanupSlot_);
  FlushFolder(target_);
}

void SaveBytesAtomically(const std::string& path, std::string_view bytes) {
  AtomicFileWriter file(path);
  file.Write(bytes);
  file.Commit();
}

}  // namespace faldoran
