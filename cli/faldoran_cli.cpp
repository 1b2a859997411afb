// faldoran-cli: the re-activation analysis without windows, for batch work,
// figures and checking. It runs the same analysis and drawing code as the
// desktop program.

#include <unistd.h>

#include <atomic>
#include <climits>
#include <cstdlib>
#include <cerrno>
#include <stdexcept>
#include <exception>
#include <new>
#include <iostream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "CliDrawing.h"
#include "CliOptions.h"
#include "CliRun.h"
#include "FloatFaults.h"
#include "Language.h"
#include "ParallelRuns.h"
#include "SafeSave.h"
#include "StandardOutput.h"
#include "SystemErrorText.h"

namespace {

// faldoran-cli links no Qt Gui, so that a run that draws nothing starts
// fast; a run that draws becomes faldoran-cli-draw, the same program with
// the drawing linked in, found beside this one (the build folder) or in
// ../libexec/faldoran (the installed tree). Nothing has been read or
// written yet. Returns only when neither can be run.
[[noreturn]] void BecomeDrawingProgram(char** argv) {
  char self[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  std::string dir = ".";
  if (n > 0) {
    const std::string path(self, static_cast<std::size_t>(n));
    dir = path.substr(0, path.rfind('/'));
  }
  const std::string beside = dir + "/faldoran-cli-draw";
  const std::string installed = dir + "/../libexec/faldoran/faldoran-cli-draw";
  ::execv(beside.c_str(), argv);
  ::execv(installed.c_str(), argv);
  throw faldoran::EMessage(faldoran::MakeMessage(faldoran::MessageId::CannotRun, installed,
                                                 faldoran::SpanishMessage(faldoran::SystemErrorText(errno))));
}

// The end of a run that cannot unwind: an exception that leaves a thread
// of a library (oneTBB's worker that cannot start, memory that runs out
// there) or a function that may not throw. The temporary files go, the
// reason is said in words, and the status is that of a failed run.
[[noreturn]] void EndWithoutUnwinding() {
  faldoran::RemoveOpenTemporaryFiles();
  // One thread says why; another that ends so too waits for the exit.
  static std::atomic<bool> ending{false};
  if (ending.exchange(true))
    for (;;) ::pause();
  using faldoran::MessageId;
  faldoran::Message reason = faldoran::MakeMessage(MessageId::InternalError);
  try {
    if (const std::exception_ptr error = std::current_exception()) std::rethrow_exception(error);
  } catch (const std::bad_alloc&) {
    reason = faldoran::MakeMessage(MessageId::NoMemory);
  } catch (const std::system_error& e) {
    // A thread of the run that the system would not start.
    reason = e.code() == std::errc::resource_unavailable_try_again
                 ? faldoran::MakeMessage(MessageId::NoThread)
                 : faldoran::MakeMessage(MessageId::InternalErrorWhat, faldoran::SpanishMessage(e.what()));
  } catch (const std::exception& e) {
    // oneTBB reports a worker it cannot start only in words (its
    // handle_perror throws a std::runtime_error "pthread_create ..."), with
    // no type nor code to tell it by.
    const std::string what = e.what();
    reason = what.find("pthread_create") != std::string::npos
                 ? faldoran::MakeMessage(MessageId::NoThread)
                 : faldoran::MakeMessage(MessageId::InternalErrorWhat, faldoran::SpanishMessage(what));
  } catch (...) {
  }
  std::string shown = faldoran::SpanishText(reason);
  try {
    shown = faldoran::ShownText(reason);
  } catch (...) {
  }
  const std::string line = "faldoran-cli: " + shown + "\n";
  (void)!::write(STDERR_FILENO, line.data(), line.size());
  std::_Exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace faldoran::cli;
  faldoran::SetFloatingPointEnvironment();
  std::set_terminate(EndWithoutUnwinding);
  // An interrupted run leaves no temporary file behind.
  faldoran::RemoveTemporaryFilesOnSignals();
  const std::vector<std::string> args(argv + 1, argv + argc);
  // --lang first: the help and every message below are made in it. Errors
  // carry their message (by identity, or in Spanish) and are put in words
  // here, where they are written.
  AddCliMessageTemplates();
  // --lang, else the environment's locale (LANGUAGE, LC_ALL, LC_MESSAGES,
  // LANG); Spanish otherwise. Numbers in files and figures keep the point.
  std::optional<faldoran::Language> chosen = LanguageOfArguments(args);
  if (!chosen) chosen = LanguageOfEnvironment([](const char* name) { return std::getenv(name); });
  if (const auto language = chosen) {
    try {
      faldoran::SetProgramLanguage(*language);
    } catch (const std::exception& e) {
      std::cerr << "faldoran-cli: " << e.what() << "\n";
      return 1;
    }
  }
  // The run's summary, written when the run publishes it (before its files
  // are put in place) or at the end.
  StandardOutputBuffer outBuffer;
  std::ostream out(&outBuffer);
  int status = 0;
  try {
    const CliOptions options = ParseCliOptions(args);
    if (options.version) {
      std::cout << CliVersion() << "\n";
      return std::cout.flush() ? 0 : 1;
    }
    if (!options.help && NeedsDrawing(options) && !DrawingBuiltIn()) BecomeDrawingProgram(argv);
    // No file the run opens may take the number of a closed standard
    // stream (after the hand-over, which the drawing program does itself).
    if (ProtectStandardDescriptors()) outBuffer.MarkClosed();
    // Under a limit of processes, the threads of the run fit what the
    // system starts: fewer threads, never an abort.
    faldoran::FitThreadsToSystem();
    if (options.help) {
      out << CliUsage();
    } else {
      // The run's warnings are put in words in the program's language
      // where they are written.
      status = RunCli(options, out, std::cerr);
    }
  } catch (const UsageError& e) {
    std::cerr << "faldoran-cli: " << faldoran::ShownError(e) << "\n"
              << faldoran::ShownText(faldoran::MakeMessage(faldoran::MessageId::SeeHelp)) << "\n";
    return 2;
  } catch (const std::bad_alloc&) {
    // The run's files are gone with it (their writers removed them).
    std::cerr << "faldoran-cli: " << faldoran::ShownText(faldoran::MakeMessage(faldoran::MessageId::NoMemory)) << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "faldoran-cli: " << faldoran::ShownError(e) << "\n";
    return 1;
  }
  if (!out.flush()) {
    std::cerr << "faldoran-cli: " << faldoran::ShownText(StandardOutputFailure(outBuffer.error())) << "\n";
    return 1;
  }
  return status;
}
