#pragma once
// The desktop program's command line: `faldoran [--lang es|en]`. Without
// --lang the language remembered from the last choice in the net window's
// menu is used (Spanish when none is).

#include <QString>
#include <QStringList>
#include <optional>

#include "Language.h"

namespace faldoran {

struct StartOptions {
  std::optional<Language> language;  ///< --lang, for this run only
  bool help = false;                 ///< -h, --help
  QString error;                     ///< a wrong command line: what is wrong (else empty)
  /// Files named on the command line, opened once the windows are up as
  /// dropped files are (a parameter file, or measured planes).
  QStringList files;
};

/// Reads the arguments after the program's name.
StartOptions ParseStartOptions(const QStringList& arguments);

/// The usage text of --help, in the program's language.
QString StartUsage();

}  // namespace faldoran
