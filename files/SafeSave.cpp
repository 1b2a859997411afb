#include "SafeSave.h"

#include "SystemErrorText.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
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

// The signals whose default action ends the process and that the handler
// turns into "remove the temporary files, then end by the signal". INT, TERM
// and HUP are taken unless ignored; the others only while they have their
// default action, so a handler set before (a sanitizer's, a host
// program's) keeps them.
constexpr int kInterruptSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kOtherEndingSignals[] = {SIGQUIT, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2, SIGVTALRM, SIGPROF,
                                       SIGXCPU, SIGABRT, SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGSYS, SIGTRAP};

extern "C" void RemoveTemporariesAndRaise(int signal) {
  RemoveOpenTemporaryFiles();
  // The default action, once this handler returns: the process ends by the
  // signal, which stays blocked until then. (A fault signal comes again
  // from the same instruction, now with its default action.)
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  (void)::sigaction(signal, &action, nullptr);
  (void)::raise(signal);
}

[[noreturn]] void Fail(ESafeSaveError::Stage stage, int error, const std::string& what) {
  throw ESafeSaveError(stage, error, what + ": " + SystemErrorText(error));
}

// The process's start (seconds since the epoch): temporary files older than
// it cannot be this process's own.
const std::time_t g_processStart = std::time(nullptr);

}  // namespace

void RemoveOpenTemporaryFiles() {
  for (CleanupSlot& slot : g_cleanup)
    if (slot.state.load() == kReady) (void)::unlink(slot.path);
}

std::string SaveTargetOf(const std::string& path) {
  std::string current = path;
  // As the system follows links when it opens a name: at most 40 of them.
  for (int links = 0; links <= 40; ++links) {
    struct stat st {};
    if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
      if (current == path) return path;
      // The end of the chain: an existing file by its real name, or the
      // new name a dangling link points to, which the save creates.
      if (char* real = ::realpath(current.c_str(), nullptr)) {
        std::string resolved(real);
        std::free(real);
        return resolved;
      }
      return current;
    }
    std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : PATH_MAX) + 1, '\0');
    const ssize_t n = ::readlink(current.c_str(), link.data(), link.size());
    if (n < 0 || static_cast<std::size_t>(n) >= link.size()) return path;
    link.resize(static_cast<std::size_t>(n));
    if (link.empty()) return path;
    if (link.front() != '/') {
      const std::size_t slash = current.rfind('/');
      if (slash != std::string::npos) link = current.substr(0, slash + 1) + link;
    }
    current = link;
  }
  errno = ELOOP;
  return {};
}

namespace {

// The file a save replaces: what SaveTargetOf says, the Create error of a
// loop of links thrown.
std::string ResolveTarget(const std::string& path) {
  std::string target = SaveTargetOf(path);
  if (target.empty()) Fail(ESafeSaveError::Stage::Create, ELOOP, "no se puede crear " + path);
  return target;
}

// The name of the target in its temporary files (as TemporaryName cuts it).
std::string TemporaryBase(const std::string& target) {
  const std::size_t slash = target.rfind('/');
  std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  if (base.size() > 160) base.resize(160);
  return base;
}

// A fresh name in the target's folder; the name itself is kept short enough
// that the temporary name never exceeds the folder's name length limit.
std::string TemporaryName(const std::string& target) {
  static std::atomic<unsigned> counter{0};
  const std::size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  const std::string base = TemporaryBase(target);
  const auto ticks = static_cast<unsigned long long>(
      std::chrono::steady_clock::now().time_since_epoch().count());
  char suffix[64];
  std::snprintf(suffix, sizeof suffix, ".%x.%llx.%x.tmp", static_cast<unsigned>(::getpid()),
                ticks & 0xffffffffffULL, counter.fetch_add(1));
  return folder + "." + base + suffix;
}

// The process id in a temporary name of `base` (".BASE.PID.TICKS.N.tmp",
// three fields of lower-case hexadecimal digits); 0 for any other name.
long TemporaryOwner(const std::string& name, const std::string& base) {
  const std::string prefix = "." + base + ".";
  const std::string suffix = ".tmp";
  if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
      name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
    return 0;
  const std::string fields = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  long pid = 0;
  int field = 0;
  std::size_t digits = 0;
  for (const char c : fields) {
    if (c == '.') {
      if (digits == 0) return 0;
      ++field;
      digits = 0;
      continue;
    }
    const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    if (!hex || ++digits > 16) return 0;
    if (field == 0) {
      if (digits > 8) return 0;
      pid = pid * 16 + (c <= '9' ? c - '0' : c - 'a' + 10);
    }
  }
  return field == 2 && digits > 0 && pid <= 0x7fffffffL ? pid : 0;
}

bool ProcessAlive(long pid) { return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM; }

}  // namespace

void RemoveStaleTemporaryFiles(const std::string& target) {
  const std::string folder = FolderOfPath(target);
  const std::string base = TemporaryBase(target);
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  const int dirFd = ::dirfd(dir);
  const std::time_t now = std::time(nullptr);
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    const long pid = TemporaryOwner(name, base);
    if (pid <= 0 || pid == static_cast<long>(::getpid())) continue;
    struct stat st {};
    if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
        st.st_uid != ::geteuid() || st.st_mtime >= g_processStart)
      continue;
    // A writer holds a lock on its temporary file until it is put in
    // place; a file nobody locks was left by a process that ended without
    // cleaning up (SIGKILL, a crash, a power cut). A living process of that
    // id (the id may have been reused) keeps the file for a day.
    const int fd = ::openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    const bool unlocked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (unlocked && (!ProcessAlive(pid) || now - st.st_mtime > kStaleTemporaryAge))
      (void)::unlinkat(dirFd, name.c_str(), 0);
    (void)::close(fd);
  }
  (void)::closedir(dir);
}

namespace {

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
  struct sigaction action {};
  action.sa_handler = RemoveTemporariesAndRaise;
  sigemptyset(&action.sa_mask);
  // The other signals wait while one removes the files.
  for (int other : kInterruptSignals) sigaddset(&action.sa_mask, other);
  for (int other : kOtherEndingSignals) sigaddset(&action.sa_mask, other);
  for (int signal : kInterruptSignals) {
    struct sigaction old {};
    if (::sigaction(signal, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) continue;
    (void)::sigaction(signal, &action, nullptr);
  }
  for (int signal : kOtherEndingSignals) {
    struct sigaction old {};
    if (::sigaction(signal, nullptr, &old) != 0 || (old.sa_flags & SA_SIGINFO) != 0 || old.sa_handler != SIG_DFL)
      continue;
    (void)::sigaction(signal, &action, nullptr);
  }
  // A file that reaches the size limit (ulimit -f) is a failed write
  // (EFBIG), reported and cleaned up as any other, not the end of the process.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  (void)::sigaction(SIGXFSZ, &ignore, nullptr);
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
  // The lock tells a later run that this file is being written (see
  // RemoveStaleTemporaryFiles); it is held on a second descriptor of the
  // same open file, so that it lasts from here to the rename.
  lockFd_ = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
  if (lockFd_ >= 0) (void)::flock(lockFd_, LOCK_EX | LOCK_NB);
  RemoveStaleTemporaryFiles(target_);
  if (replacing) {
    (void)::fchmod(fd_, old.st_mode & 07777);
    (void)::fchown(fd_, old.st_uid, old.st_gid);
  }
}

AtomicFileWriter::~AtomicFileWriter() {
  if (fd_ >= 0) (void)::close(fd_);
  if (!committed_ && !temporary_.empty()) (void)::unlink(temporary_.c_str());
  if (lockFd_ >= 0) (void)::close(lockFd_);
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
    Written(bytes.size());
  } else {
    buffer_ += bytes;
  }
}

void AtomicFileWriter::FlushBuffer() {
  if (buffer_.empty()) return;
  WriteAll(fd_, buffer_, path_);
  Written(buffer_.size());
  buffer_.clear();
}

void AtomicFileWriter::Written(std::size_t bytes) {
  written_ += bytes;
#ifdef SYNC_FILE_RANGE_WRITE
  // Only a start: errors, and the wait, are Finish's fsync's.
  constexpr std::uint64_t kWritebackStep = std::uint64_t{4} << 20;
  if (!direct_ && written_ - writebackStarted_ >= kWritebackStep) {
    (void)::sync_file_range(fd_, static_cast<off_t>(writebackStarted_), static_cast<off_t>(written_ - writebackStarted_),
                            SYNC_FILE_RANGE_WRITE);
    writebackStarted_ = written_;
  }
#endif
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
  if (lockFd_ >= 0) (void)::close(lockFd_);
  lockFd_ = -1;
  FlushFolder(target_);
}

void SaveBytesAtomically(const std::string& path, std::string_view bytes) {
  AtomicFileWriter file(path);
  file.Write(bytes);
  file.Commit();
}

}  // namespace faldoran
