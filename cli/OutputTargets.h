#pragma once
// The files a faldoran-cli run writes, checked all together before the
// first byte is written, so that a run either can write every output or
// refuses before touching any.

#include <stdexcept>
#include <string>
#include <vector>

namespace faldoran::cli {

/// A file the run cannot read or write; what() names it and says why in
/// Spanish. The program exits with status 1.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// How an output's errors read: the parameter file and the picture keep
/// the messages of the program's own commands ("Invalid filename", "File
/// access denied", "Cannot create file <name>"), with the reason added.
enum class OutputKind { ParamFile, Picture, Other };

/// One output: the option that asked for it, the path's bytes as given and
/// how its errors read.
struct OutputTarget {
  std::string option;
  std::string path;
  OutputKind kind = OutputKind::Other;
};

/// The message for a target that cannot be written: `error` an errno value
/// for the program's own message (0: none fits), `reason` in Spanish.
std::string OutputErrorMessage(const OutputTarget& target, int error, const std::string& reason);

/// Checks every target before anything is written. A target must lie in an
/// existing folder that the process may write into; when it exists it must
/// be a regular file (a symbolic link to one is followed) that the process
/// may write: a folder, a device, a pipe or a socket is refused. Two options
/// may not name the same file. Throws FileError for the first problem.
void CheckOutputTargets(const std::vector<OutputTarget>& targets);

}  // namespace faldoran::cli
