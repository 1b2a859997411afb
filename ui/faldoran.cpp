// Faldoran: which planes of weakness are re-activated under a given state of
// stress. The program's entry: the language (--lang, else the one
// remembered), the start-up, then the message loop until the parameter
// dialog closes.

#include <QTimer>
#include <cstdio>
#include <exception>

#include "DrawingThreads.h"
#include "controls/ErrorBox.h"
#include "FloatFaults.h"
#include "FaldoranApplication.h"
#include "FormInstances.h"
#include "SafeSave.h"
#include "controls/Preferences.h"
#include "StartOptions.h"

int main(int argc, char** argv) {
  using namespace faldoran;
  SetFloatingPointEnvironment();
  // A killed or interrupted program leaves no temporary file of a save.
  RemoveTemporaryFilesOnSignals();
  TFaldoranApplication app(argc, argv);
  // Under a limit of processes the program's threads fit what the system
  // starts: fewer threads, never an abort or a drawing that waits forever.
  try {
    FitDrawingThreads();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "faldoran: %s\n", e.what());
    return 1;
  }
  // What is left once Qt has taken its own options (-platform, -style...).
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const StartOptions options = ParseStartOptions(arguments);
  RunGuarded([&] { TFaldoranApplication::SetLanguage(options.language.value_or(SavedLanguage())); });
  if (!options.error.isEmpty()) {
    std::fprintf(stderr, "faldoran: %s\n%s", qPrintable(options.error), qPrintable(StartUsage()));
    return 2;
  }
  if (options.help) {
    std::fputs(qPrintable(StartUsage()), stdout);
    return 0;
  }
  // Closing the dialog ends the run; the net window may stay open until then.
  QApplication::setQuitOnLastWindowClosed(false);
  TForms forms = StartUp();
  // Files named on the command line open once the message loop runs.
  if (!options.files.isEmpty())
    QTimer::singleShot(0, [&forms, files = options.files] { OpenDroppedFiles(forms, files); });
  const int rc = QApplication::exec();
  DestroyForms(forms);
  return rc;
}
