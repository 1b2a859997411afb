// faldoran_monkey: starts the desktop program (offscreen unless another
// platform is asked for) and drives it with a seeded stream of random user
// actions, checking it after each one. It prints the seed first, so that any
// run can be replayed with --seed, and a summary at the end. The exit code
// is 0 when every check held, 1 when one failed, 2 for bad options; a crash
// or a hang ends the run with the seed and the last actions on stderr.

#include <QCommandLineParser>
#include <QSettings>
#include <QTemporaryDir>
#include <QStringList>
#include <chrono>
#include <cstdio>
#include <random>

#include "FaldoranApplication.h"
#include "FloatFaults.h"
#include "Monkey.h"
#include "Watchdog.h"

namespace {

using namespace faldoran;
using namespace faldoran::monkey;

TWatchdog* watchdog = nullptr;

// The program's application object, telling the watchdog of every event.
class TMonkeyApplication : public TFaldoranApplication {
 public:
  using TFaldoranApplication::TFaldoranApplication;
  bool notify(QObject* receiver, QEvent* event) override {
    if (watchdog) watchdog->Beat();
    return TFaldoranApplication::notify(receiver, event);
  }
};

QtMessageHandler standardHandler = nullptr;

// The offscreen platform cannot raise windows or pass size hints; its notes
// about that are noise in the run's output.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support"))) return;
  if (standardHandler) standardHandler(type, context, message);
}

bool ParseCount(const QString& text, std::uint64_t& out) {
  bool ok = false;
  const qulonglong v = text.toULongLong(&ok);
  if (ok) out = v;
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  SetFloatingPointEnvironment();
  standardHandler = qInstallMessageHandler(QuietHandler);
  TMonkeyApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  // What the program remembers goes to a folder of this run, never to the
  // user's settings.
  QTemporaryDir settingsFolder;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Drives the Faldoran program with random user actions and checks it after each one."));
  parser.addHelpOption();
  const QCommandLineOption actionsOpt(QStringLiteral("actions"), QStringLiteral("Number of actions (10000)."),
                                      QStringLiteral("N"), QStringLiteral("10000"));
  const QCommandLineOption seedOpt(QStringLiteral("seed"), QStringLiteral("Seed of the action stream (random)."),
                                   QStringLiteral("S"));
  const QCommandLineOption keepOpt(QStringLiteral("keep-going"),
                                   QStringLiteral("Report every failed check instead of stopping at the first."));
  const QCommandLineOption verboseOpt(QStringLiteral("verbose"), QStringLiteral("Print every action."));
  const QCommandLineOption allowOpt(
      QStringLiteral("allow"),
      QStringLiteral("Checks (comma-separated) whose failures are reported but do not fail the run."),
      QStringLiteral("CHECKS"));
  // The sanitizer build (unoptimised and instrumented) runs the sweeps about
  // four times slower (the heaviest, "Alta" with most planes re-activated,
  // about 1 s instead of a quarter of a second), and on a busy machine much
  // slower still: it waits six times longer before calling a hang.
  const QString hangDefault = SanitizerBuild() ? QStringLiteral("60") : QStringLiteral("10");
  const QCommandLineOption hangOpt(
      QStringLiteral("hang-seconds"),
      QStringLiteral("A hang: no event processed for this long (10; 60 in a sanitizer build)."),
      QStringLiteral("S"), hangDefault);
  const QCommandLineOption actionLimitOpt(
      QStringLiteral("action-seconds"),
      QStringLiteral("A hang: one action running for this long, events or not (120)."),
      QStringLiteral("S"), QStringLiteral("120"));
  // Checks of faults that are being mended: off unless asked for.
  const QCommandLineOption readoutOpt(
      QStringLiteral("check-readout"),
      QStringLiteral("Check that the net's status bar, its tooltip and the Mohr point read the same orientation and class."));
  const QCommandLineOption placementOpt(
      QStringLiteral("check-placement"),
      QStringLiteral("Check that every window opens inside the screen and over no other window's buttons."));
  parser.addOptions({actionsOpt, seedOpt, keepOpt, verboseOpt, allowOpt, hangOpt, actionLimitOpt, readoutOpt,
                     placementOpt});
  parser.process(app);

  MonkeyOptions options;
  options.seed = std::random_device{}();
  options.seed = (options.seed << 32) ^ std::random_device{}();
  std::uint64_t hang = 10;
  std::uint64_t actionLimit = 120;
  if (!ParseCount(parser.value(actionsOpt), options.actions) ||
      (parser.isSet(seedOpt) && !ParseCount(parser.value(seedOpt), options.seed)) ||
      !ParseCount(parser.value(hangOpt), hang) || hang == 0 ||
      !ParseCount(parser.value(actionLimitOpt), actionLimit) || actionLimit == 0) {
    std::fprintf(stderr, "faldoran_monkey: --actions, --seed, --hang-seconds and --action-seconds take whole numbers\n");
    return 2;
  }
  for (const QString& name : parser.values(allowOpt).join(QLatin1Char(',')).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    if (!CheckNames().count(name.toStdString())) {
      std::fprintf(stderr, "faldoran_monkey: no check named '%s'; the checks are:", qPrintable(name));
      for (const std::string& n : CheckNames()) std::fprintf(stderr, " %s", n.c_str());
      std::fprintf(stderr, "\n");
      return 2;
    }
    options.allowed.insert(name.toStdString());
  }
  options.keepGoing = parser.isSet(keepOpt);
  options.verbose = parser.isSet(verboseOpt);
  options.checkReadout = parser.isSet(readoutOpt);
  options.checkPlacement = parser.isSet(placementOpt);

  std::printf("monkey: seed %llu, %llu actions, a hang after %llu s without events\n",
              static_cast<unsigned long long>(options.seed),
              static_cast<unsigned long long>(options.actions), static_cast<unsigned long long>(hang));
  std::fflush(stdout);
  RunLog().SetSeed(options.seed);
  InstallCrashReport();

  TWatchdog dog{std::chrono::seconds(hang), std::chrono::seconds(actionLimit)};
  watchdog = &dog;
  TMonkey monkey(options, &dog);
  const int rc = monkey.Run();
  watchdog = nullptr;
  return rc;
}
