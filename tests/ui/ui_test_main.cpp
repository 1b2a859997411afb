// The tests need one application object for the whole run; the program's
// own, so that its exception handling is the one under test.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>

#include "FaldoranApplication.h"

namespace {

QtMessageHandler standardHandler = nullptr;

// The offscreen platform cannot raise windows or pass size hints; its notes
// about that are noise here.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support"))) return;
  if (standardHandler) {
    standardHandler(type, context, message);
  } else {
    std::fprintf(stderr, "%s\n", qPrintable(message));
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Listing the tests at build time runs this too, without a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  standardHandler = qInstallMessageHandler(QuietHandler);
  faldoran::TFaldoranApplication app(argc, argv);
  // What the program remembers goes to a folder of this run, never to the
  // user's settings.
  QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
