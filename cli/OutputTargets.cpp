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

[[noreturn]] void Refuse(const OutputTarget& t, int error, const std::string& reason) {
  throw FileError(OutputErrorMessage(t, error, reason));
}

[[noreturn]] void Refuse(const OutputTarget& t, int error) { Refuse(t, error, SystemErrorText(error)); }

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

std::string OutputErrorMessage(const OutputTarget& t, int error, const std::string& reason) {
  switch (t.kind) {
    case OutputKind::ParamFile:
      return t.path + ": " + InOutErrorMessage(InOutCodeFromErrno(error != 0 ? error : EACCES, FileAccess::Write)) +
             " (" + reason + ")";
    case OutputKind::Picture:
      return "Cannot create file " + t.path + " (" + reason + ")";
    case OutputKind::Other:
    case OutputKind::ParamSidecar:
      break;
  }
  return "no se puede escribir " + t.path + " (" + t.option + "): " + reason;
}

FileError SaveFailure(const OutputTarget& target, const ESafeSaveError& e) {
  if (target.kind == OutputKind::Picture && e.stage() == ESafeSaveError::Stage::Write)
    return FileError(target.path + ": Stream write error (" + SystemErrorText(e.error()) + ")");
  return FileError(OutputErrorMessage(target, e.error(), SystemErrorText(e.error())));
}

void CheckOutputTargets(const std::vector<OutputTarget>& targets, const std::vector<InputFile>& inputs) {
  std::vector<FileIdentity> read;
  for (const InputFile& input : inputs) read.push_back(IdentityOf(input.path));
  std::vector<FileIdentity> written;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    const OutputTarget& t = targets[i];
    const FileIdentity id = IdentityOf(t.path);
    for (std::size_t j = 0; j < inputs.size(); ++j)
      if (SameFile(id, read[j])) Refuse(t, EINVAL, "es el archivo que lee " + inputs[j].option);
    for (std::size_t j = 0; j < i; ++j)
      if (targets[j].path == t.path || SameFile(id, written[j])) Refuse(t, EINVAL, "ya es la salida de " + targets[j].option);
    written.push_back(id);

    struct stat st {};
    if (::stat(t.path.c_str(), &st) == 0) {
      if (S_ISDIR(st.st_mode)) Refuse(t, EISDIR);
      if (!S_ISREG(st.st_mode)) Refuse(t, EACCES, "no es un archivo normal (dispositivo, tubería o socket)");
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
    if (::stat(folder.c_str(), &fs) != 0) Refuse(t, ENOENT, "no existe la carpeta " + folder);
    if (!S_ISDIR(fs.st_mode)) Refuse(t, ENOTDIR, folder + " no es una carpeta");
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
