#pragma once
// The input/output error of the parameter file, with a code and its message:
// 2 "File not found", 3 "Invalid filename", 4 "Too many open files",
// 5 "File access denied", 101 "Disk full", 106 "Invalid numeric input",
// any other code "I/O error <code>".

#include <stdexcept>
#include <string>

namespace faldoran {

/// Code for system errors that have no code of their own: 1000 + errno, so
/// that it never collides with the codes above.
inline constexpr int kInOutOtherBase = 1000;

/// An input/output failure; what() is the message for the code.
class EInOutError : public std::runtime_error {
 public:
  explicit EInOutError(int code);
  int code() const noexcept { return code_; }

 private:
  int code_;
};

/// The message for a code (see the header comment).
std::string InOutErrorMessage(int code);

/// What the failing operation was doing, for the errno mapping.
enum class FileAccess { Read, Write };

/// Maps an errno value to a code: ENOENT on reading 2, on writing 3 (a
/// missing folder); ENOTDIR, ENAMETOOLONG, ELOOP, EINVAL 3; EMFILE, ENFILE 4;
/// EACCES, EPERM, EROFS, EISDIR, EBUSY, ETXTBSY 5; ENOSPC, EDQUOT, EFBIG 101;
/// anything else kInOutOtherBase + errno.
int InOutCodeFromErrno(int error, FileAccess access);

}  // namespace faldoran
