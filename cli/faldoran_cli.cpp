// faldoran-cli: the re-activation analysis without windows, for batch work,
// figures and checking. It runs the same analysis and drawing code as the
// desktop program.

#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "CliOptions.h"
#include "FloatFaults.h"
#include "CliRun.h"

int main(int argc, char** argv) {
  using namespace faldoran::cli;
  faldoran::SetFloatingPointEnvironment();
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    const CliOptions options = ParseCliOptions(args);
    if (options.help) {
      std::cout << CliUsage();
      return 0;
    }
    return RunCli(options, std::cout);
  } catch (const UsageError& e) {
    std::cerr << "faldoran-cli: " << e.what() << "\n"
              << "Use --help para ver las opciones.\n";
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "faldoran-cli: " << e.what() << "\n";
    return 1;
  }
}
