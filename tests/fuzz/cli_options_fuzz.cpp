// libFuzzer target for the option parser of faldoran-cli, one word a line
// of the input (`make fuzz`).
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "CliOptionsCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string problem =
      faldoran::testing::CheckCliParser(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!problem.empty()) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
