#pragma once
// The error of a wrong command line, shared by every part of faldoran-cli
// that reads an option.

#include <stdexcept>

namespace faldoran::cli {

/// A wrong command line: unknown option or name, missing or malformed value.
/// The program exits with status 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace faldoran::cli
