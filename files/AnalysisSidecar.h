#pragma once
// What an analysis holds beyond the ten values of its parameter file: the
// azimuth of SHmax. It is kept in a small JSON file beside the `.fdr`
// (`NAME.fdr.json`), so that the `.fdr` keeps its classic ten lines and a
// colleague who opens the pair draws the same net:
//
//   {
//       "format": "faldoran-analysis",
//       "shmax_azimuth_deg": 60,
//       "version": 1
//   }
//
// shmax_azimuth_deg: the azimuth of the maximum horizontal stress SHmax, in
// degrees clockwise from geographic north (the N of the NED axes), from 0
// to 360. Keys this version does not know are ignored. The program and the
// CLI (--params, --save-params) read and write it through these functions.

#include <optional>
#include <stdexcept>
#include <string>

namespace faldoran {

/// A sidecar that exists but cannot be read or taken. The message is in
/// Spanish, names the file, and says why (translated where shown).
class EAnalysisSidecar : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The values an analysis keeps in its sidecar.
struct AnalysisSidecar {
  /// (degrees clockwise from north, [0, 360]) the azimuth of SHmax
  double shmaxAzimuth = 0;
};

/// The sidecar's name for the parameter file `paramFile`: the name with
/// ".json" appended ("a.fdr" -> "a.fdr.json").
std::string AnalysisSidecarPath(const std::string& paramFile);

/// The sidecar's bytes (UTF-8 JSON, keys sorted, a final newline).
std::string FormatAnalysisSidecar(const AnalysisSidecar& sidecar);

/// The sidecar of `text`; `name` is the file's name for the messages.
/// Throws EAnalysisSidecar for text that is not a JSON object of this
/// format, of a later version, or whose azimuth is missing, not a number
/// or outside 0 to 360.
AnalysisSidecar ReadAnalysisSidecarText(const std::string& text, const std::string& name);

/// The sidecar beside the parameter file `paramFile`; none when no such
/// file exists (a classic parameter file alone). A sidecar that exists but
/// cannot be read (a folder, no permission, more than 64 KiB) or taken
/// throws EAnalysisSidecar.
std::optional<AnalysisSidecar> LoadAnalysisSidecar(const std::string& paramFile);

/// Writes the sidecar of `paramFile` atomically (SafeSave): the file is
/// replaced whole or not at all (ESafeSaveError).
void SaveAnalysisSidecar(const std::string& paramFile, const AnalysisSidecar& sidecar);

}  // namespace faldoran
