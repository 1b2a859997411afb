// Replays the fuzz corpus of command lines (one word a line) through the
// option parser: each is parsed or refused with UsageError, never a crash
// or another exception, and what is parsed keeps CliOptionsCheck.h's
// properties.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "CliOptionsCheck.h"
#include "TempFolder.h"

namespace faldoran {
namespace {

TEST(FuzzCorpus, EveryCommandLineIsParsedOrRefusedCleanly) {
  const std::filesystem::path corpus = FALDORAN_FUZZ_CORPUS;
  ASSERT_TRUE(std::filesystem::is_directory(corpus)) << corpus;
  bool any = false;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    if (!entry.is_regular_file()) continue;
    any = true;
    const std::string bytes = testing::ReadFile(entry.path().string());
    try {
      EXPECT_EQ(testing::CheckCliParser(bytes), "") << entry.path();
    } catch (const std::exception& e) {
      ADD_FAILURE() << entry.path() << ": " << e.what();
    } catch (...) {
      ADD_FAILURE() << entry.path() << ": unknown exception";
    }
  }
  EXPECT_TRUE(any) << "no input in " << corpus;
}

}  // namespace
}  // namespace faldoran
