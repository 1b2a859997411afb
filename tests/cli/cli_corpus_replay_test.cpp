// Replays the fuzz corpus of command lines (one word a line) through the
// option parser: each is parsed or refused with UsageError, never a crash
// or another exception, and what is parsed keeps CliOptionsCheck.h's
// properties.
#include <gtest/gtest.h>

#include "CliOptionsCheck.h"
#include "CorpusReplay.h"

namespace faldoran {
namespace {

TEST(FuzzCorpus, EveryCommandLineIsParsedOrRefusedCleanly) {
  testing::ReplayCorpus(FALDORAN_FUZZ_CORPUS, [](const std::string& bytes) { return testing::CheckCliParser(bytes); });
}

}  // namespace
}  // namespace faldoran
