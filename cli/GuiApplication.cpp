#include "GuiApplication.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <stdexcept>
#include <string>

#include "Language.h"
#include "DrawingThreads.h"

namespace faldoran::cli {


// The picture needs fonts, hence a GUI application object; the CLI never
// shows a window, so it uses Qt's off-screen platform plugin unless told
// otherwise.
void EnsureGuiApplication() {
  if (QGuiApplication::instance()) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    // Qt wants a private runtime folder; give it one in the temporary
    // folder instead of letting it warn on every run.
    const std::string dir = "/tmp/runtime-" + std::to_string(::getuid());
    ::mkdir(dir.c_str(), 0700);
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(dir));
  }
  static int argc = 1;
  static char name[] = "faldoran-cli";
  static char* argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
  FitDrawingThreads();
  // The words drawn into figures follow --lang (QCoreApplication::translate).
  if (ProgramLanguage() == Language::English) QCoreApplication::installTranslator(&ProgramTranslator());
}

}  // namespace faldoran::cli
