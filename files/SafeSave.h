#pragma once
// Writing a whole file atomically: the bytes go to a temporary file in the
// target's folder, which is flushed to the disk and then renamed over the
// target. A failure at any point removes the temporary file and leaves an
// existing target exactly as it was, so a save never leaves a partial or
// emptied file behind.

#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace faldoran {

/// A failed atomic save. stage() says where it failed, error() the errno.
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

/// Writes `bytes` to `path` atomically (see the header comment). A symbolic
/// link at `path` is followed, so the file it points to is replaced and the
/// link kept. An existing device, pipe or socket (/dev/stdout, a FIFO)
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
