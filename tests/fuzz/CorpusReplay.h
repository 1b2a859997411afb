#pragma once
// Replays a fuzz corpus folder through a check, for the tests: the seeds
// and the inputs the fuzzers found, checked in.

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "TempFolder.h"

namespace faldoran::testing {

// Runs `check` on every file of the corpus folder `corpus`; a non-empty
// answer or an exception fails the test with the file's name, and so does
// a folder with no input.
template <class Check>
void ReplayCorpus(const std::filesystem::path& corpus, Check check) {
  ASSERT_TRUE(std::filesystem::is_directory(corpus)) << corpus;
  bool any = false;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    if (!entry.is_regular_file()) continue;
    any = true;
    const std::string bytes = ReadFile(entry.path().string());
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

}  // namespace faldoran::testing
