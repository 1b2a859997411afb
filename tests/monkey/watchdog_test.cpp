// The monkey's safety net must itself work: a hang and a crash each end the
// process with the seed and the last actions on stderr.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "Watchdog.h"

namespace faldoran::monkey {
namespace {

using namespace std::chrono_literals;

class WatchdogDeathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    RunLog().SetSeed(4711);
    RunLog().Add(1, "click Calcular");
    RunLog().Add(2, "key Space on btnExitButton");
  }
};

TEST_F(WatchdogDeathTest, NoEventForTheIdleTimeIsAHang) {
  EXPECT_DEATH(
      {
        TWatchdog dog(300ms, 60s);
        std::this_thread::sleep_for(5s);
      },
      "MONKEY HANG: no event processed(.|\n)*seed 4711(.|\n)*#2 key Space on btnExitButton");
}

TEST_F(WatchdogDeathTest, AnActionThatNeverEndsIsAHangEvenWithEvents) {
  EXPECT_DEATH(
      {
        TWatchdog dog(60s, 1s);
        dog.ActionStarted();
        for (int i = 0; i < 100; ++i) {
          dog.Beat();
          std::this_thread::sleep_for(50ms);
        }
      },
      "MONKEY HANG: one action running(.|\n)*seed 4711");
}

TEST_F(WatchdogDeathTest, EventsKeepTheWatchdogQuiet) {
  TWatchdog dog(2s, 60s);
  for (int i = 0; i < 60; ++i) {
    dog.Beat();
    std::this_thread::sleep_for(50ms);
  }
  dog.ActionStarted();
  dog.ActionEnded();
}

TEST_F(WatchdogDeathTest, ACrashPrintsTheSeedAndTheLastActions) {
  EXPECT_DEATH(
      {
        InstallCrashReport();
        std::raise(SIGSEGV);
      },
      "MONKEY CRASH \\(SIGSEGV\\)(.|\n)*replay with --seed 4711(.|\n)*#1 click Calcular");
}

TEST(ActionLog, KeepsOnlyTheLastActionsWithTheirOutcome) {
  TActionLog log(2);
  log.SetSeed(9);
  log.Add(1, "a");
  log.Add(2, "b");
  log.Add(3, "c");  // logged before its events are sent ...
  log.ReplaceLast(3, "c (no menu)");  // ... and completed afterwards
  log.Note("box 'File not found.'");
  log.ReplaceLast(13, "d");  // not the latest: added
  EXPECT_EQ(log.Report(),
            "seed 9; replay with --seed 9\nlast actions:\n  #3 c (no menu) -> box 'File not found.'\n"
            "  #13 d\n");
}

}  // namespace
}  // namespace faldoran::monkey
