// faldoran-cli: the re-activation analysis without windows, for batch work,
// figures and checking. It runs the same analysis and drawing code as the
// desktop program.

#include <unistd.h>

#include <cerrno>
#include <exception>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "CliOptions.h"
#include "CliRun.h"
#include "FloatFaults.h"
#include "Language.h"
#include "SystemErrorText.h"

namespace {

// Writes the whole text to standard output; false with errno set when the
// output cannot take it (a full disk, a closed pipe).
bool WriteStandardOutput(const std::string& text) {
  const char* data = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(STDOUT_FILENO, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace faldoran::cli;
  faldoran::SetFloatingPointEnvironment();
  const std::vector<std::string> args(argv + 1, argv + argc);
  // --lang first: the help and every message below are made in it. Errors
  // are made in Spanish and translated here, where they are written.
  AddCliMessageTemplates();
  if (const auto language = LanguageOfArguments(args)) {
    try {
      faldoran::SetProgramLanguage(*language);
    } catch (const std::exception& e) {
      std::cerr << "faldoran-cli: " << e.what() << "\n";
      return 1;
    }
  }
  const auto say = [](const std::string& spanish) { return faldoran::TranslateMessage(spanish); };
  std::ostringstream out;
  int status = 0;
  try {
    const CliOptions options = ParseCliOptions(args);
    if (options.help) {
      out << CliUsage();
    } else {
      status = RunCli(options, out, std::cerr);
    }
  } catch (const UsageError& e) {
    std::cerr << "faldoran-cli: " << say(e.what()) << "\n" << say("Use --help para ver las opciones.") << "\n";
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "faldoran-cli: " << say(e.what()) << "\n";
    return 1;
  }
  if (!WriteStandardOutput(out.str())) {
    std::cerr << "faldoran-cli: "
              << say("no se puede escribir en la salida estándar: " + faldoran::SystemErrorText(errno)) << "\n";
    return 1;
  }
  return status;
}
