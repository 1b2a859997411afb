#pragma once
// The property every input must keep, shared by the fuzz target and the
// corpus replay test: the reader either reads the text or throws
// EInOutError(106); what it read is finite, and writing it out and reading
// that back gives the same file again. The file reader, which reads the
// same bytes from disk in blocks, must agree with the text reader on every
// field, the regime, the count of values and the error.

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <string>
#include <string_view>

#include "ParamFile.h"

namespace faldoran::testing {

/// A scratch file for the file reader, made once and removed at exit.
class ScratchParamFile {
 public:
  ScratchParamFile() {
    char name[] = "/tmp/faldoran-fuzz-XXXXXX";
    const int fd = ::mkstemp(name);
    if (fd >= 0) ::close(fd);
    path_ = fd >= 0 ? name : "";
  }
  ScratchParamFile(const ScratchParamFile&) = delete;
  ScratchParamFile& operator=(const ScratchParamFile&) = delete;
  ~ScratchParamFile() {
    if (!path_.empty()) ::unlink(path_.c_str());
  }

  /// Replaces the file's content; false when it cannot be written.
  bool Write(std::string_view bytes) const {
    const int fd = ::open(path_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = true;
    for (std::size_t done = 0; ok && done < bytes.size();) {
      const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
      ok = n > 0;
      if (ok) done += static_cast<std::size_t>(n);
    }
    return ::close(fd) == 0 && ok;
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

/// What one reader made of an input.
struct ParamReadResult {
  AnalysisState state;
  int regime = 0;
  int found = -1;
  int error = 0;  ///< the EInOutError code, 0 when read
};

template <class Read>
ParamReadResult ReadWith(Read read) {
  ParamReadResult r;
  DefaultAnalysisState(r.state);
  try {
    r.regime = read(r.state, &r.found);
  } catch (const EInOutError& e) {
    r.error = e.code();
  }
  return r;
}

/// Empty when the readers behaved on `bytes`, else what went wrong. Any
/// exception other than EInOutError escapes to the caller.
inline std::string CheckParamReader(std::string_view bytes) {
  const ParamReadResult text =
      ReadWith([bytes](AnalysisState& s, int* found) { return ReadParamText(bytes, s, found); });

  static const ScratchParamFile scratch;
  if (!scratch.Write(bytes)) return "cannot write the scratch file " + scratch.path();
  const ParamReadResult file =
      ReadWith([](AnalysisState& s, int* found) { return LoadParamFile(scratch.path(), s, found); });
  if (file.error != text.error) return "the file reader's error differs: " + std::to_string(file.error);
  if (file.regime != text.regime || file.found != text.found) return "the file reader's regime or count differs";
  for (Real AnalysisState::*field : kParamFileFields)
    if (!(file.state.*field == text.state.*field)) return "the file reader read another value";

  if (text.error != 0) return text.error == 106 ? std::string() : "unexpected code " + std::to_string(text.error);
  for (Real AnalysisState::*field : kParamFileFields)
    if (!std::isfinite(text.state.*field)) return "a non-finite value was read";
  const std::string written = FormatParamFile(text.state, text.regime);
  AnalysisState again;
  const int regimeAgain = ReadParamText(written, again);
  if (regimeAgain != text.regime) return "the regime changed on rereading";
  if (FormatParamFile(again, regimeAgain) != written) return "rewriting what was read changed the file";
  return {};
}

}  // namespace faldoran::testing
