#pragma once
// Writing a whole file atomically: the bytes go to a temporary file in the
// target's folder, which is flushed to the disk and then renamed over the
// target. A failure at any point removes the temporary file and leaves an
// existing target exactly as it was, so a save never leaves a partial or
// emptied file behind.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace faldoran {

/// A failed atomic save. stage() says where it failed, error() the errno;
/// the message says it in Spanish ("no se puede crear X: permiso denegado",
/// translated where it is shown).
class ESafeSaveError : public std::runtime_error {
 public:
  enum class Stage {
    Create,  ///< the file could not be created (missing folder, no permission, target is a folder)
    Write,   ///< writing, flushing or closing the temporary file failed (e.g. disk full)
    Commit,  ///< the finished file could not be renamed over the target
  };
  ESafeSaveError(Stage stage, int error, const std::string& message)
      : std::runtime_error(message), stage_(stage), error_(error) {}
  Stage stage() const noexcept { return stage_; }
  int error() const noexcept { return error_; }

 private:
  Stage stage_;
  int error_;
};

/// A file written in parts and put in place at the end, atomically: the
/// parts go to a temporary file in the target's folder (through a buffer of
/// kBufferSize bytes); Commit flushes it to the disk and renames it over the
/// target. Until Commit succeeds the target is untouched, and a writer
/// destroyed without a successful Commit removes its temporary file; so
/// does a signal that RemoveTemporaryFilesOnSignals handles. The writer
/// holds a lock (flock) on its temporary file until the rename, and removes
/// the stale ones of its target (RemoveStaleTemporaryFiles). Targets are
/// handled as SaveBytesAtomically describes. Every failure throws
/// ESafeSaveError.
class AtomicFileWriter {
 public:
  static constexpr std::size_t kBufferSize = 1 << 16;

  /// Creates the temporary file (Create errors).
  explicit AtomicFileWriter(const std::string& path);
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;
  ~AtomicFileWriter();

  /// Appends bytes (Write errors).
  void Write(std::string_view bytes);

  /// Writes what is buffered, flushes it to the disk and closes the
  /// temporary file (Write errors), leaving only the rename to Commit; so
  /// several files can all be complete before the first is put in place.
  void Finish();

  /// Finishes (when Finish was not called) and renames (Write, Commit errors).
  void Commit();

 private:
  void FlushBuffer();
  // Counts bytes written and, every few MiB, asks the kernel to start
  // writing them to the disk, so that Finish's flush has less left to wait for.
  void Written(std::size_t bytes);

  std::string path_;       // as given, for messages
  std::string target_;     // the file replaced: the path or its link's target
  std::string temporary_;  // empty when writing straight into a device
  std::string buffer_;
  int fd_ = -1;
  std::uint64_t written_ = 0;         // bytes written to fd_
  std::uint64_t writebackStarted_ = 0;  // the first bytes' writeback asked for
  int lockFd_ = -1;       // holds the temporary file's lock until the rename
  int cleanupSlot_ = -1;  // the temporary file's entry for the signal handler
  bool direct_ = false;
  bool finished_ = false;
  bool committed_ = false;
};

/// Makes SIGINT, SIGTERM and SIGHUP, and the other signals that end a
/// process (SIGQUIT, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2, SIGVTALRM,
/// SIGPROF, SIGXCPU, SIGABRT and the faults SIGSEGV, SIGBUS, SIGILL,
/// SIGFPE, SIGSYS, SIGTRAP), remove the temporary files of every
/// AtomicFileWriter still open, then end the process by the same signal
/// (its default action), so the exit status is the signal's. A signal the
/// process ignores at the call stays ignored, and one of the others that
/// already has a handler keeps it. SIGXFSZ is ignored: a file that reaches
/// the size limit fails to be written (EFBIG) and is cleaned up as any
/// failed save. The handler is async-signal-safe: it only unlinks the names
/// of a fixed table, filled before each temporary file is created. Call
/// once, early in main.
void RemoveTemporaryFilesOnSignals();

/// Removes the temporary files of every AtomicFileWriter still open, as the
/// signal handler does (async-signal-safe), for a process about to end
/// without unwinding (std::terminate). The writers then find them gone.
void RemoveOpenTemporaryFiles();

/// The file a save to `path` replaces: `path` itself unless it is a
/// symbolic link; the end of a chain of links by its real name, or, for a
/// dangling link, the name it points to (the save creates that file and
/// keeps the link). Empty with errno ELOOP for a loop of links.
std::string SaveTargetOf(const std::string& path);

/// Temporary files older than this (seconds) are stale even when a process
/// of the id in their name lives (the id may be another process's by now).
inline constexpr long kStaleTemporaryAge = 24 * 60 * 60;

/// Removes the temporary files that an earlier save of `target` (the file
/// replaced, as SaveTargetOf gives it) left in its folder when its process
/// ended without cleaning up (SIGKILL, a crash): only names of the pattern
/// AtomicFileWriter gives that very target (".NAME.PID.TICKS.N.tmp"),
/// regular files of this user, older than this process, which no writer
/// holds locked, and whose process is gone or which are older than
/// kStaleTemporaryAge. Every AtomicFileWriter calls it for its target.
void RemoveStaleTemporaryFiles(const std::string& target);

/// Writes `bytes` to `path` atomically (see the header comment). A symbolic
/// link at `path` is followed, so the file it points to is replaced (or,
/// for a dangling link, created) and the link kept. An existing device, pipe or socket (/dev/stdout, a FIFO)
/// cannot be replaced and is written directly. A replaced file keeps its
/// owner and permission bits when the process may set them; a new one gets
/// 0666 less the umask. An existing target that the process may not write
/// is refused (Create, EACCES), as an in-place rewrite would be.
/// Throws ESafeSaveError; the temporary file is gone whenever it throws.
void SaveBytesAtomically(const std::string& path, std::string_view bytes);

/// The folder part of a path: "." for a bare name, "/" for a name in the root.
std::string FolderOfPath(const std::string& path);

/// Test seams: the system calls the save uses to write and to flush the
/// temporary file. Null restores the system call. Not thread-safe; tests only.
using SafeSaveWriteFn = ssize_t (*)(int fd, const void* data, size_t size);
using SafeSaveFsyncFn = int (*)(int fd);
void SetSafeSaveWriteForTesting(SafeSaveWriteFn write);
void SetSafeSaveFsyncForTesting(SafeSaveFsyncFn fsync);

}  // namespace faldoran
