#include "SafeSave.h"

#include "SystemErrorText.h"

#include <fcntl.h>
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
    fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ >= 0) break;
    const int error = errno;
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
}

void AtomicFileWriter::Write(std::string_view bytes) {
  if (committed_ || fd_ < 0) throw std::logic_error("AtomicFileWriter: write after commit");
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

void AtomicFileWriter::Commit() {
  using Stage = ESafeSaveError::Stage;
  if (committed_ || fd_ < 0) throw std::logic_error("AtomicFileWriter: committed twice");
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
  if (direct_) {
    committed_ = true;
    return;
  }
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
    const int error = errno;
    Fail(Stage::Commit, error, "no se puede reemplazar " + path_);
  }
  committed_ = true;
  FlushFolder(target_);
}

void SaveBytesAtomically(const std::string& path, std::string_view bytes) {
  AtomicFileWriter file(path);
  file.Write(bytes);
  file.Commit();
}

}  // namespace faldoran
