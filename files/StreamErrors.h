#pragma once
// Errors of saving a picture file, with their messages:
// "Cannot create file <name>" when the file cannot be created and
// "Stream write error" when writing it fails part-way.

#include <stdexcept>
#include <string>

namespace faldoran {

/// Base of the picture file errors; what() is the message.
class EStreamError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The file could not be created; the message names it (UTF-8).
class EFCreateError : public EStreamError {
 public:
  explicit EFCreateError(const std::string& fileName) : EStreamError("Cannot create file " + fileName) {}
};

/// Writing the file failed part-way (disk full, I/O error).
class EWriteError : public EStreamError {
 public:
  EWriteError() : EStreamError("Stream write error") {}
};

}  // namespace faldoran
