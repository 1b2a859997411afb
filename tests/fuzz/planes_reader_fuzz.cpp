// libFuzzer target for the planes reader and the classification table's
// round trip (`make fuzz`).
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "PlaneReaderCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string problem =
      faldoran::testing::CheckPlaneReader(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!problem.empty()) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
