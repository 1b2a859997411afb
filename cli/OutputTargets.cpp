#include "OutputTargets.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "InOutError.h"
#include "SafeSave.h"
#include "SystemErrorText.h"

namespace faldoran::cli {

namespace {

[[noreturn]] void Refuse(const OutputTarget& t, int error, const std::string& reason) {
  throw FileError(OutputErrorMessage(t, error, reason));
}

[[noreturn]] void Refuse(const OutputTarget& t, int error) { Refuse(t, error, SystemErrorText(error)); }

}  // namespace

std::string OutputErrorMessage(const OutputTarget& t, int error, const std::string& reason) {
  switch (t.kind) {
    case OutputKind::ParamFile:
      return t.path + ": " + InOutErrorMessage(InOutCodeFromErrno(error != 0 ? error : EACCES, FileAccess::Write)) +
             " (" + reason + ")";
    case OutputKind::Picture:
      return "Cannot create file " + t.path + " (" + reason + ")";
    case OutputKind::Other:
      break;
  }
  return "no se puede escribir " + t.path + " (" + t.option + "): " + reason;
}

void CheckOutputTargets(const std::vector<OutputTarget>& targets) {
  struct Existing {
    dev_t device;
    ino_t inode;
    const OutputTarget* target;
  };
  std::vector<Existing> seen;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    const OutputTarget& t = targets[i];
    for (std::size_t j = 0; j < i; ++j)
      if (targets[j].path == t.path) Refuse(t, EINVAL, "ya es la salida de " + targets[j].option);

    struct stat st {};
    if (::stat(t.path.c_str(), &st) == 0) {
      if (S_ISDIR(st.st_mode)) Refuse(t, EISDIR);
      if (!S_ISREG(st.st_mode)) Refuse(t, EACCES, "no es un archivo normal (dispositivo, tubería o socket)");
      if (::access(t.path.c_str(), W_OK) != 0) Refuse(t, errno);
      for (const Existing& e : seen)
        if (e.device == st.st_dev && e.inode == st.st_ino) Refuse(t, EINVAL, "ya es la salida de " + e.target->option);
      seen.push_back({st.st_dev, st.st_ino, &t});
      continue;
    }
    const int error = errno;
    if (error != ENOENT) Refuse(t, error);
    if (!t.path.empty() && t.path.back() == '/') Refuse(t, EISDIR);
    // A new file: its folder must exist and take a new entry. (A dangling
    // symbolic link is checked by its own folder; the save then replaces it.)
    const std::string folder = FolderOfPath(t.path);
    struct stat fs {};
    if (::stat(folder.c_str(), &fs) != 0) Refuse(t, ENOENT, "no existe la carpeta " + folder);
    if (!S_ISDIR(fs.st_mode)) Refuse(t, ENOTDIR, folder + " no es una carpeta");
    if (::access(folder.c_str(), W_OK | X_OK) != 0) Refuse(t, errno);
  }
}

}  // namespace faldoran::cli
