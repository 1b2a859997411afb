#pragma once
// Simulated disk faults for the atomic save, through its test seams.

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>

#include <gtest/gtest.h>

#include <string>

#include "SafeSave.h"
#include "TempFolder.h"

namespace faldoran::testing {

inline std::size_t g_writeBudget = 0;
inline int g_faultError = 0;

// Writes until the budget is spent, then fails with g_faultError.
inline ssize_t BudgetedWrite(int fd, const void* data, size_t size) {
  if (g_writeBudget == 0) {
    errno = g_faultError;
    return -1;
  }
  const ssize_t n = ::write(fd, data, std::min(size, g_writeBudget));
  if (n > 0) g_writeBudget -= static_cast<std::size_t>(n);
  return n;
}

inline int FailingFsync(int) {
  errno = g_faultError;
  return -1;
}

/// While alive, writes fail with `error` after `budget` bytes (or, with
/// failFsync, every write succeeds and the flush fails with `error`).
class ScopedSaveFault {
 public:
  ScopedSaveFault(std::size_t budget, int error, bool failFsync = false) {
    g_writeBudget = budget;
    g_faultError = error;
    if (failFsync) {
      SetSafeSaveFsyncForTesting(&FailingFsync);
    } else {
      SetSafeSaveWriteForTesting(&BudgetedWrite);
    }
  }
  ScopedSaveFault(const ScopedSaveFault&) = delete;
  ScopedSaveFault& operator=(const ScopedSaveFault&) = delete;
  ~ScopedSaveFault() {
    SetSafeSaveWriteForTesting(nullptr);
    SetSafeSaveFsyncForTesting(nullptr);
  }
};

/// Saves with `save(path)` over an old file while the disk fills up after
/// `budget` bytes; expects an `Error`, the old file unchanged and no other
/// file left in the folder. Returns the error's message ("" if none came).
template <class Error, class Save>
std::string DiskFullMessage(Save save, std::size_t budget) {
  TempFolder folder;
  const std::string path = folder.File("old.file");
  WriteFile(path, "old content");
  std::string message;
  try {
    ScopedSaveFault diskFull(budget, ENOSPC);
    save(path);
    ADD_FAILURE() << "saved on a full disk";
  } catch (const Error& e) {
    message = e.what();
  }
  EXPECT_EQ(ReadFile(path), "old content");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"old.file"});
  return message;
}

}  // namespace faldoran::testing
