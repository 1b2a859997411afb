#include "OutputTargets.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "InOutError.h"
#include "SafeSave.h"
#include "SystemErrorText.h"

namespace faldoran::cli {

namespace {

[[noreturn]] void Refuse(const OutputTarget& t, int error, const Message& reason) {
  throw FileError(OutputErrorMessage(t, error, reason));
}

[[noreturn]] void Refuse(const OutputTarget& t, int error) {
  Refuse(t, error, MakeMessage(MessageId::Alone, SpanishMessage(SystemErrorText(error))));
}

// What tells two names of one file apart from two files: device and inode
// where the file exists, else the resolved path of the new file.
struct FileIdentity {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  std::string resolved;
};

FileIdentity IdentityOf(const std::string& path) {
  FileIdentity id;
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    id.exists = true;
    id.device = st.st_dev;
    id.inode = st.st_ino;
  }
  id.resolved = ResolvedOutputPath(path);
  return id;
}

bool SameFile(const FileIdentity& a, const FileIdentity& b) {
  if (a.exists && b.exists) return a.device == b.device && a.inode == b.inode;
  return a.resolved == b.resolved;
}

std::string RealPath(const std::string& path) {
  char* real = ::realpath(path.c_str(), nullptr);
  if (real == nullptr) return {};
  std::string resolved(real);
  std::free(real);
  return resolved;
}

}  // namespace

std::string ResolvedOutputPath(const std::string& given) {
  if (std::string real = RealPath(given); !real.empty()) return real;
  // A dangling link names the file it points to.
  std::string path = SaveTargetOf(given);
  if (path.empty()) path = given;
  const std::size_t slash = path.rfind('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::string folder = RealPath(FolderOfPath(path));
  if (folder.empty()) return path;
  return (folder == "/" ? "" : folder) + "/" + name;
}

Message OutputErrorMessage(const OutputTarget& t, int error, const Message& reason) {
  switch (t.kind) {
    case OutputKind::ParamFile:
      return MakeMessage(MessageId::ClassicWriteError, t.path,
                         SpanishMessage(InOutErrorMessage(InOutCodeFromErrno(error != 0 ? error : EACCES, FileAccess::Write))),
                         reason);
    case OutputKind::Picture:
      return MakeMessage(MessageId::ClassicCannotCreate, t.path, reason);
    case OutputKind::Other:
    case OutputKind::ParamSidecar:
      break;
  }
  return MakeMessage(MessageId::CannotWrite, t.path, t.option, reason);
}

FileError SaveFailure(const OutputTarget& target, const ESafeSaveError& e) {
  if (target.kind == OutputKind::Picture && e.stage() == ESafeSaveError::Stage::Write)
    return FileError(MakeMessage(MessageId::ClassicStreamWriteError, target.path, SpanishMessage(SystemErrorText(e.error()))));
  return FileError(
      OutputErrorMessage(target, e.error(), MakeMessage(MessageId::Alone, SpanishMessage(SystemErrorText(e.error())))));
}

void CheckOutputTargets(const std::vector<OutputTarget>& targets, const std::vector<InputFile>& inputs) {
  std::vector<FileIdentity> read;
  for (const InputFile& input : inputs) read.push_back(IdentityOf(input.path));
  std::vector<FileIdentity> written;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    const OutputTarget& t = targets[i];
    const FileIdentity id = IdentityOf(t.path);
    for (std::size_t j = 0; j < inputs.size(); ++j)
      if (SameFile(id, read[j])) Refuse(t, EINVAL, MakeMessage(MessageId::IsInputOf, inputs[j].option));
    for (std::size_t j = 0; j < i; ++j)
      if (targets[j].path == t.path || SameFile(id, written[j])) Refuse(t, EINVAL, MakeMessage(MessageId::IsOutputOf, targets[j].option));
    written.push_back(id);

    struct stat st {};
    if (::stat(t.path.c_str(), &st) == 0) {
      if (S_ISDIR(st.st_mode)) Refuse(t, EISDIR);
      if (!S_ISREG(st.st_mode)) Refuse(t, EACCES, MakeMessage(MessageId::NotARegularOutput));
      if (::access(t.path.c_str(), W_OK) != 0) Refuse(t, errno);
      continue;
    }
    const int error = errno;
    if (error != ENOENT) Refuse(t, error);
    if (!t.path.empty() && t.path.back() == '/') Refuse(t, EISDIR);
    // A new file: its folder must exist and take a new entry. (For a
    // dangling symbolic link, the folder of the file it points to, which
    // the save creates, keeping the link.)
    const std::string folder = FolderOfPath(SaveTargetOf(t.path));
    struct stat fs {};
    if (::stat(folder.c_str(), &fs) != 0) Refuse(t, ENOENT, MakeMessage(MessageId::NoFolder, folder));
    if (!S_ISDIR(fs.st_mode)) Refuse(t, ENOTDIR, MakeMessage(MessageId::NotAFolder, folder));
    if (::access(folder.c_str(), W_OK | X_OK) != 0) Refuse(t, errno);
  }
}

OutputFiles::OutputFiles(const std::vector<OutputTarget>& targets) {
  for (const OutputTarget& t : targets) {
    try {
      entries_.push_back({t, std::make_unique<AtomicFileWriter>(t.path)});
    } catch (const ESafeSaveError& e) {
      throw SaveFailure(t, e);
    }
  }
}

std::size_t OutputFiles::IndexOf(const std::string& option) const {
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].target.option == option) return i;
  throw std::logic_error("no output " + option);
}

std::optional<std::size_t> OutputFiles::FindKind(OutputKind kind) const {
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].target.kind == kind) return i;
  return std::nullopt;
}

void OutputFiles::Write(std::size_t index, std::string_view bytes) {
  Entry& e = entries_.at(index);
  try {
    e.writer->Write(bytes);
  } catch (const ESafeSaveError& error) {
    throw SaveFailure(e.target, error);
  }
}

void OutputFiles::CommitAll(const std::function<void()>& beforeReplacing) {
  for (Entry& e : entries_) {
    try {
      e.writer->Finish();
    } catch (const ESafeSaveError& error) {
      throw SaveFailure(e.target, error);
    }
  }
  if (beforeReplacing) beforeReplacing();
  for (Entry& e : entries_) {
    try {
      e.writer->Commit();
    } catch (const ESafeSaveError& error) {
      throw SaveFailure(e.target, error);
    }
  }
}

}  // namespace faldoran::cli
