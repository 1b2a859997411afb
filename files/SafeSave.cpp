#include "SafeSave.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace faldoran {

namespace {

SafeSaveWriteFn g_write = nullptr;
SafeSaveFsyncFn g_fsync = nullptr;

ssize_t WriteSome(int fd, const void* data, size_t size) {
  return g_write != nullptr ? g_write(fd, data, size) : ::write(fd, data, size);
}

int Flush(int fd) { return g_fsync != nullptr ? g_fsync(fd) : ::fsync(fd); }

[[noreturn]] void Fail(ESafeSaveError::Stage stage, int error, const std::string& what) {
  throw ESafeSaveError(stage, error, what + ": " + std::strerror(error));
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

// Removes the temporary file unless the save committed it.
class TemporaryFile {
 public:
  TemporaryFile(std::string name, int fd) : name_(std::move(name)), fd_(fd) {}
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (fd_ >= 0) (void)::close(fd_);
    if (!committed_) (void)::unlink(name_.c_str());
  }
  const std::string& name() const { return name_; }
  // Closes the descriptor; returns 0 or the errno of close.
  int Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 ? 0 : errno;
  }
  void Commit() { committed_ = true; }

 private:
  std::string name_;
  int fd_;
  bool committed_ = false;
};

// Writes all bytes, retrying short writes and interruptions.
void WriteAll(int fd, std::string_view bytes, const std::string& path) {
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = WriteSome(fd, data, left);
    const int error = n < 0 ? errno : EIO;
    if (n < 0 && error == EINTR) continue;
    if (n <= 0) Fail(ESafeSaveError::Stage::Write, error, "cannot write " + path);
    data += n;
    left -= static_cast<std::size_t>(n);
  }
}

// A device, pipe or socket (such as /dev/stdout) cannot be replaced; its
// bytes are written straight to it.
void WriteToDevice(const std::string& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    Fail(ESafeSaveError::Stage::Create, error, "cannot open " + path);
  }
  try {
    WriteAll(fd, bytes, path);
  } catch (...) {
    (void)::close(fd);
    throw;
  }
  if (::close(fd) != 0) {
    const int error = errno;
    Fail(ESafeSaveError::Stage::Write, error, "cannot close " + path);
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

void SaveBytesAtomically(const std::string& path, std::string_view bytes) {
  using Stage = ESafeSaveError::Stage;
  if (path.empty()) Fail(Stage::Create, ENOENT, "cannot create ''");
  if (struct stat st {}; ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
    WriteToDevice(path, bytes);
    return;
  }
  const std::string target = ResolveTarget(path);
  if (target.back() == '/') Fail(Stage::Create, EISDIR, "cannot create " + path);

  struct stat old {};
  const bool replacing = ::stat(target.c_str(), &old) == 0;
  if (replacing) {
    if (S_ISDIR(old.st_mode)) Fail(Stage::Create, EISDIR, "cannot create " + path);
    if (::access(target.c_str(), W_OK) != 0) {
      const int error = errno;
      Fail(Stage::Create, error, "cannot create " + path);
    }
  }

  int fd = -1;
  std::string name;
  for (int attempt = 0; fd < 0; ++attempt) {
    name = TemporaryName(target);
    fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) break;
    const int error = errno;
    if (error != EEXIST || attempt >= 100) Fail(Stage::Create, error, "cannot create " + path);
  }
  TemporaryFile temp(name, fd);
  if (replacing) {
    (void)::fchmod(fd, old.st_mode & 07777);
    (void)::fchown(fd, old.st_uid, old.st_gid);
  }

  WriteAll(fd, bytes, path);
  if (Flush(fd) != 0) {
    const int error = errno;
    Fail(Stage::Write, error, "cannot flush " + path);
  }
  if (const int error = temp.Close(); error != 0) Fail(Stage::Write, error, "cannot close " + path);
  if (::rename(temp.name().c_str(), target.c_str()) != 0) {
    const int error = errno;
    Fail(Stage::Commit, error, "cannot replace " + path);
  }
  temp.Commit();
  FlushFolder(target);
}

}  // namespace faldoran
