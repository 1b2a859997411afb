#include "GuiApplication.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSemaphore>
#include <QThreadPool>
#include <stdexcept>
#include <string>

#include "Language.h"
#include "ParallelRuns.h"

namespace faldoran::cli {

namespace {

// Qt's global pool scales and converts large images on its threads while
// the drawing waits; a pool thread the system refuses to start would leave
// it waiting for ever. Under a limit of threads the pool gets the one
// thread the budget keeps for it, started here and kept (no expiry), so
// that every later task finds it running; when even that one cannot start,
// the run stops here with a message instead of hanging in the drawing.
void FitDrawingThreads() {
  const ThreadBudget& budget = FitThreadsToSystem();
  if (!budget.limited) return;
  QThreadPool* pool = QThreadPool::globalInstance();
  pool->setExpiryTimeout(-1);
  pool->setMaxThreadCount(1);
  QSemaphore started;
  if (budget.drawingThreads >= 1) pool->start([&started] { started.release(); });
  if (budget.drawingThreads < 1 || !started.tryAcquire(1, 10000))
    throw std::runtime_error("no se puede iniciar el hilo de dibujo: el sistema no admite más hilos (límite de procesos)");
}

}  // namespace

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
