#pragma once
// The files a faldoran-cli run writes, checked all together before the
// first byte is written, so that a run either can write every output or
// refuses before touching any.

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Message.h"
#include "SafeSave.h"

namespace faldoran::cli {

/// A file the run cannot read or write; what() names it and says why in
/// Spanish. The program exits with status 1.
class FileError : public EMessage {
 public:
  using EMessage::EMessage;
};

/// How an output's errors read: the parameter file and the picture keep
/// the messages of the program's own commands ("Invalid filename", "File
/// access denied", "Cannot create file <name>"), with the reason added; the
/// analysis file beside a parameter file reads as the other outputs do.
enum class OutputKind { ParamFile, Picture, Other, ParamSidecar };

/// One output: the option that asked for it, the path's bytes as given and
/// how its errors read.
struct OutputTarget {
  std::string option;
  std::string path;
  OutputKind kind = OutputKind::Other;
};

/// A file the run reads (--params, --planes): no output may replace it.
struct InputFile {
  std::string option;
  std::string path;
};

/// The message for a target that cannot be written: `error` an errno value
/// for the program's own message (0: none fits), and the reason.
Message OutputErrorMessage(const OutputTarget& target, int error, const Message& reason);

/// The error of a failed save of `target`, in the words of its kind.
FileError SaveFailure(const OutputTarget& target, const ESafeSaveError& error);

/// Checks every target before anything is written. A target must lie in an
/// existing folder that the process may write into; when it exists it must
/// be a regular file (a symbolic link to one is followed) that the process
/// may write: a folder, a device, a pipe or a socket is refused. No two
/// options may name the same file, nor may a target be one of `inputs`,
/// however the names are written: files that exist are compared by device
/// and inode (so hard and symbolic links are caught), names of new files by
/// their resolved path. Throws FileError for the first problem.
void CheckOutputTargets(const std::vector<OutputTarget>& targets, const std::vector<InputFile>& inputs = {});

/// The absolute path, without symbolic links, "." or "..", of the file a
/// save to `path` writes: realpath() of an existing file; for a new name
/// the resolved folder joined with the last component (for a dangling
/// symbolic link, of the name it points to, the file the save creates).
/// The path as given when its folder cannot be resolved.
std::string ResolvedOutputPath(const std::string& path);

/// The files of a run, all or nothing: every target's temporary file is
/// created beside it before the work starts (which proves that its folder
/// takes the file), the run fills them, and CommitAll puts them in place
/// only once every one is complete on the disk. Until then no target is
/// touched; files not committed are removed when this is destroyed.
class OutputFiles {
 public:
  /// Creates the temporary files; FileError for the first that cannot be
  /// created (those already made are removed).
  explicit OutputFiles(const std::vector<OutputTarget>& targets);

  /// The index of the output of `option` (std::logic_error if none).
  std::size_t IndexOf(const std::string& option) const;
  /// The index of the first output of `kind`, if there is one.
  std::optional<std::size_t> FindKind(OutputKind kind) const;

  /// Appends bytes to output `index` (FileError on failure).
  void Write(std::size_t index, std::string_view bytes);

  /// Writes every file's last bytes to the disk, calls `beforeReplacing`
  /// (the run's standard output: its failure leaves every target as it
  /// was), then renames each over its target in order (FileError on failure).
  void CommitAll(const std::function<void()>& beforeReplacing = {});

 private:
  struct Entry {
    OutputTarget target;
    std::unique_ptr<AtomicFileWriter> writer;
  };
  std::vector<Entry> entries_;
};

}  // namespace faldoran::cli
