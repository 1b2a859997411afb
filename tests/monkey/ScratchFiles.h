#pragma once
// The files the monkey hands to the program's file dialogs: parameter files
// written into a temporary folder (good ones with random values and every
// regime code, line ends CR LF or LF alone, short ones, and bad ones the
// reader must refuse), missing files and folders, and the names the saves
// write to. Each choice says what the program should make of it.

#include <QString>
#include <QTemporaryDir>
#include <array>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Real.h"

namespace faldoran::monkey {

/// The file error codes of a failed load or save of a parameter file
/// (the messages are those of EInOutError).
enum class FileOutcome {
  Loads,         ///< reads without error; `values` holds what it must load
  NumericError,  ///< "Invalid numeric input"
  NotFound,      ///< "File not found" (or "Invalid filename" for a missing folder)
  AccessDenied,  ///< a folder: "File access denied"
  Cancelled,     ///< the dialog is cancelled: no file is touched
  Writes,        ///< a save that must succeed
  CreateFails,   ///< a save into a missing folder or onto a folder
  DiskFull,      ///< a save over an existing file while the disk is full: the file stays as it was
};

/// What a good file holds, as the reader must load it: the nine reals in
/// the file's order (0 for a value the file lacks) and the regime code.
struct FileValues {
  std::array<Real, 9> reals{};
  int regime = 0;
};

struct FileChoice {
  std::optional<QString> answer;  ///< the dialog's answer; nothing: cancel
  std::string what;               ///< for the action log
  FileOutcome outcome = FileOutcome::Cancelled;
  std::optional<FileValues> values;  ///< for FileOutcome::Loads
  std::string oldBytes;              ///< for FileOutcome::DiskFull: what the target holds
};

/// What loading a measured-planes file must do.
enum class PlanesOutcome {
  Loads,      ///< a header tells the layout: `planes` planes load, rejected lines in a message
  Imports,    ///< no header that tells the layout: the import dialog decides
  Refused,    ///< an error box; the planes loaded before stay
  Cancelled,  ///< the dialog is cancelled: nothing changes
};

struct PlanesChoice {
  std::optional<QString> answer;  ///< the dialog's answer; nothing: cancel
  std::string what;               ///< for the action log
  PlanesOutcome outcome = PlanesOutcome::Cancelled;
  int planes = 0;                 ///< for PlanesOutcome::Loads
  bool rejectedLines = false;     ///< for PlanesOutcome::Loads: a message lists them
};

/// A file of faults with their slip for "Fallas con estrías…".
struct FaultsChoice {
  std::optional<QString> answer;  ///< the dialog's answer; nothing: cancel
  std::string what;               ///< for the action log
  bool loads = false;             ///< the file gives faults (else an error box, or cancel)
};

/// A target of an export (figure, Mohr diagram, planes' table, study):
/// the name, and the format by which the written file is checked; an
/// empty format for a name the export must refuse or cannot write.
struct ExportChoice {
  std::optional<QString> answer;  ///< nothing: cancel
  std::string what;
  std::string format;  ///< "svg", "pdf", "png", "csv"; empty: the export fails and writes nothing
};

class TScratchFiles {
 public:
  TScratchFiles();
  bool IsValid() const { return folder_.isValid(); }
  QString Root() const { return folder_.path(); }

  /// A file for the Open dialog, written now if it is to exist.
  FileChoice ForOpen(std::mt19937_64& rng);
  /// A target for the parameter Save dialog.
  FileChoice ForSave(std::mt19937_64& rng);
  /// A target for the picture Save dialog.
  FileChoice ForPicture(std::mt19937_64& rng);

  /// A measured-planes file for the planes' dialog or a drop, written now
  /// if it is to exist.
  PlanesChoice ForPlanes(std::mt19937_64& rng);
  /// A faults file for the inversion window, written now if it is to exist.
  FaultsChoice ForFaults(std::mt19937_64& rng);
  /// A target for an export whose good formats are `formats` (the first is
  /// the default).
  ExportChoice ForExport(std::mt19937_64& rng, const std::vector<std::string>& formats);

  /// Names in the root that look like a save's temporary file (".name.….tmp").
  QStringList LeftoverTemporaries() const;

 private:
  QString Path(const QString& name) const { return folder_.filePath(name); }
  void Write(const QString& name, const std::string& bytes) const;

  QTemporaryDir folder_;
  int fileCounter_ = 0;
};

/// The bytes of a file at `path`; nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const QString& path);

}  // namespace faldoran::monkey
