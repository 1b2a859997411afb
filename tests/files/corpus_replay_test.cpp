// Replays the fuzz corpora (seeds and the inputs the fuzzers found, checked
// in) through the readers: each parameter file is read or refused with
// EInOutError, never a crash or another exception, and what is read writes
// back unchanged; each planes and faults file keeps PlaneReaderCheck.h's
// properties (the classification table's round trip among them).
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "ParamReaderCheck.h"
#include "PlaneReaderCheck.h"
#include "TempFolder.h"

namespace faldoran {
namespace {

// Runs `check` on every file of the corpus folder `corpus`; a non-empty
// answer or an exception fails the test with the file's name.
template <class Check>
void ReplayCorpus(const std::filesystem::path& corpus, Check check) {
  ASSERT_TRUE(std::filesystem::is_directory(corpus)) << corpus;
  bool any = false;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    if (!entry.is_regular_file()) continue;
    any = true;
    const std::string bytes = testing::ReadFile(entry.path().string());
    try {
      EXPECT_EQ(check(bytes), "") << entry.path();
    } catch (const std::exception& e) {
      ADD_FAILURE() << entry.path() << ": " << e.what();
    } catch (...) {
      ADD_FAILURE() << entry.path() << ": unknown exception";
    }
  }
  EXPECT_TRUE(any) << "no input in " << corpus;
}

TEST(FuzzCorpus, EveryPlanesFileKeepsTheReadersPropertiesAndItsTableReadsBack) {
  ReplayCorpus(FALDORAN_FUZZ_CORPUS "_planes", [](const std::string& bytes) { return testing::CheckPlaneReader(bytes); });
}

TEST(FuzzCorpus, EveryFaultsFileIsReadAndInvertedOrRefusedCleanly) {
  ReplayCorpus(FALDORAN_FUZZ_CORPUS "_faults", [](const std::string& bytes) { return testing::CheckFaultReader(bytes); });
}

TEST(FuzzCorpus, EveryInputIsReadOrRefusedCleanly) {
  const std::filesystem::path corpus = FALDORAN_FUZZ_CORPUS;
  ASSERT_TRUE(std::filesystem::is_directory(corpus)) << corpus;
  bool any = false;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    if (!entry.is_regular_file()) continue;
    any = true;
    const std::string bytes = testing::ReadFile(entry.path().string());
    try {
      EXPECT_EQ(testing::CheckParamReader(bytes), "") << entry.path();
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
