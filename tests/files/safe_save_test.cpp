// The atomic save: a failure at any step leaves the old file byte for byte
// and no temporary file; a success replaces the file's content only.
#include <gtest/gtest.h>

#include <functional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "SafeSave.h"
#include "SaveFaults.h"
#include "TempFolder.h"

namespace faldoran {
namespace {

using testing::ReadFile;
using testing::ScopedSaveFault;
using testing::TempFolder;
using testing::WriteFile;

// Each test gets a new fixture object, hence a folder of its own, and the names in that folder
// show whether a temporary file was left beside the target.
class SafeSaveTest : public ::testing::Test {
 protected:
  TempFolder folder_;
  // Built from folder_, so it must stay declared after it: members are initialised in the order of
  // declaration.
  const std::string path_ = folder_.File("red.fdr");
  const std::string old_ = "old content\r\n";
};

TEST_F(SafeSaveTest, CreatesAndReplacesWholeFiles) {
  SaveBytesAtomically(path_, "first");
  EXPECT_EQ(ReadFile(path_), "first");
  // An empty save over a longer file must leave zero bytes, not the old tail.
  SaveBytesAtomically(path_, "");
  EXPECT_EQ(ReadFile(path_), "");
  const std::string big(300000, 'x');
  SaveBytesAtomically(path_, big);
  EXPECT_EQ(ReadFile(path_), big);
  EXPECT_EQ(folder_.Names(), std::vector<std::string>{"red.fdr"});
}

TEST_F(SafeSaveTest, KeepsThePermissionBitsOfAReplacedFile) {
  WriteFile(path_, old_);
  // chmod is not filtered by the umask, so the old file surely has 0640, whatever mode new files
  // get here.
  ASSERT_EQ(::chmod(path_.c_str(), 0640), 0);
  SaveBytesAtomically(path_, "new");
  struct stat st {};
  ASSERT_EQ(::stat(path_.c_str(), &st), 0);
  // 07777 drops the file type bits of st_mode and keeps the permission, set-id and sticky bits.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(SafeSaveTest, ReplacesTheTargetOfASymbolicLinkAndKeepsTheLink) {
  const std::string link = folder_.File("enlace.fdr");
  WriteFile(path_, old_);
  std::filesystem::create_symlink(path_, link);
  SaveBytesAtomically(link, "new");
  // A rename onto the link's own path would put a regular file in its place; is_symlink does not
  // follow the link, so it would notice.
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadFile(path_), "new");
}

// A dangling link (also through another link, relative or absolute) gets
// the file it points to, and stays a link; a loop of links is refused.
TEST_F(SafeSaveTest, ADanglingLinkGetsTheFileItPointsTo) {
  std::filesystem::create_directory(folder_.File("sub"));
  const std::string first = folder_.File("primero.csv"), second = folder_.File("segundo.csv");
  std::filesystem::create_symlink("segundo.csv", first);
  std::filesystem::create_symlink(folder_.File("sub/nuevo.csv"), second);
  SaveBytesAtomically(first, "new");
  EXPECT_TRUE(std::filesystem::is_symlink(first));
  EXPECT_TRUE(std::filesystem::is_symlink(second));
  EXPECT_EQ(ReadFile(folder_.File("sub/nuevo.csv")), "new");
  EXPECT_EQ(SaveTargetOf(first), std::filesystem::canonical(folder_.File("sub/nuevo.csv")).string());

  const std::string a = folder_.File("a.csv"), b = folder_.File("b.csv");
  std::filesystem::create_symlink("b.csv", a);
  std::filesystem::create_symlink("a.csv", b);
  try {
    SaveBytesAtomically(a, "x");
    FAIL() << "a loop of links was written";
  } catch (const ESafeSaveError& e) {
    EXPECT_EQ(e.error(), ELOOP);
  }
  EXPECT_TRUE(std::filesystem::is_symlink(a));
  EXPECT_TRUE(std::filesystem::is_symlink(b));
}

// What a process killed without cleaning up (SIGKILL) leaves is removed by
// the next save of the same target in that folder, and nothing else: not
// another target's, not a name off the pattern, not a file a writer holds
// locked, not one newer than this process, not one of a living process
// unless it is older than a day.
TEST_F(SafeSaveTest, ASaveRemovesTheStaleTemporaryFilesOfItsTarget) {
  const long gone = 0x7ffffff0;  // above any pid_max: no such process
  const long alive = static_cast<long>(::getppid());
  struct Case {
    std::string name;
    long ageSeconds;
    bool removed;
  };
  char ids[4][96];
  std::snprintf(ids[0], sizeof ids[0], ".red.fdr.%lx.a3c2ae02b8.0.tmp", gone);
  std::snprintf(ids[1], sizeof ids[1], ".red.fdr.%lx.a3c2ae02b8.1.tmp", alive);
  std::snprintf(ids[2], sizeof ids[2], ".red.fdr.%lx.a3c2ae02b8.2.tmp", alive);
  std::snprintf(ids[3], sizeof ids[3], ".otro.fdr.%lx.a3c2ae02b8.0.tmp", gone);
  const std::vector<Case> cases = {
      {ids[0], 60, true},                          // its process is gone
      {ids[1], 60, false},                         // its process lives
      {ids[2], 2 * kStaleTemporaryAge, true},      // a living id, but two days old
      {ids[3], 60, false},                         // another target's
      {".red.fdr.7ffffff0.a3c2ae02b8.tmp", 60, false},  // two fields, not three
      {".red.fdr.7ffffff0.a3c2ae02b8.0.tmp~", 60, false},
      {".red.fdr.7FFFFFF0.a3c2ae02b8.0.tmp", 60, false},  // not our digits
      {"red.fdr.7ffffff0.a3c2ae02b8.0.tmp", 60, false},
      {".red.fdr.7ffffff0.a3c2ae02b8.5.tmp", -60, false},  // newer than this process
  };
  for (const Case& c : cases) {
    WriteFile(folder_.File(c.name), "partial");
    const struct timespec times[2] = {{std::time(nullptr) - c.ageSeconds, 0}, {std::time(nullptr) - c.ageSeconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, folder_.File(c.name).c_str(), times, 0), 0) << c.name;
  }
  // One left by a dead process but locked by a writer that still has it open.
  const std::string locked = folder_.File(".red.fdr.7ffffff0.a3c2ae02b8.9.tmp");
  WriteFile(locked, "partial");
  const struct timespec old[2] = {{std::time(nullptr) - 60, 0}, {std::time(nullptr) - 60, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, locked.c_str(), old, 0), 0);
  const int holder = ::open(locked.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(holder, 0);
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);

  SaveBytesAtomically(path_, "new");
  ::close(holder);
  EXPECT_EQ(ReadFile(path_), "new");
  for (const Case& c : cases)
    EXPECT_EQ(std::filesystem::exists(folder_.File(c.name)), !c.removed) << c.name;
  EXPECT_TRUE(std::filesystem::exists(locked));
}

// A writer's own temporary file is locked from its creation to the rename,
// so no other process takes it for stale.
TEST_F(SafeSaveTest, AWriterHoldsItsTemporaryFileLockedUntilTheRename) {
  AtomicFileWriter writer(path_);
  writer.Write("abc");
  writer.Finish();
  std::string temporary;
  for (const std::string& name : folder_.Names())
    if (name != "red.fdr") temporary = folder_.File(name);
  ASSERT_FALSE(temporary.empty());
  const int other = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(other, 0);
  EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0);
  EXPECT_EQ(errno, EWOULDBLOCK);
  ::close(other);
  writer.Commit();
  EXPECT_EQ(ReadFile(path_), "abc");
}

TEST_F(SafeSaveTest, WritesStraightIntoAPipeInsteadOfReplacingIt) {
  const std::string fifo = folder_.File("tubo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // The reader is opened first and non-blocking: its open returns without a writer, and the save's
  // open for writing then finds a reader instead of waiting for one.
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  SaveBytesAtomically(fifo, "por el tubo");
  char received[32] = {};
  // The text has 11 bytes; the zero-filled rest of received ends the string for the comparison
  // below.
  EXPECT_EQ(::read(reader, received, sizeof received), 11);
  ::close(reader);
  EXPECT_STREQ(received, "por el tubo");
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  EXPECT_EQ(folder_.Names(), std::vector<std::string>{"tubo"});
}

TEST_F(SafeSaveTest, AWriterInPartsReplacesTheFileOnlyAtCommit) {
  WriteFile(path_, old_);
  std::string expected;
  {
    AtomicFileWriter file(path_);
    for (int i = 0; i < 20000; ++i) {
      const std::string row = std::to_string(i) + ",0.5,fila\n";
      file.Write(row);
      expected += row;
    }
    // One piece of twice the buffer size, which cannot fit in the buffer as a row does.
    file.Write(std::string(AtomicFileWriter::kBufferSize * 2, 'z'));
    expected += std::string(AtomicFileWriter::kBufferSize * 2, 'z');
    // More than a buffer has been written by now, yet a reader of the target must see the old
    // bytes until Commit.
    EXPECT_EQ(ReadFile(path_), old_);
    file.Commit();
  }
  EXPECT_EQ(ReadFile(path_), expected);
  EXPECT_EQ(folder_.Names(), std::vector<std::string>{"red.fdr"});
}

TEST_F(SafeSaveTest, AWriterLeftWithoutCommitOrFailingPartWayLeavesTheOldFile) {
  WriteFile(path_, old_);
  {
    AtomicFileWriter file(path_);
    // Three buffers' worth is written before the scope ends without Commit; the destructor has to
    // clean up.
    file.Write(std::string(AtomicFileWriter::kBufferSize * 3, 'n'));
  }
  EXPECT_EQ(ReadFile(path_), old_);
  EXPECT_EQ(folder_.Names(), std::vector<std::string>{"red.fdr"});
  try {
    AtomicFileWriter file(path_);
    // Declared after the writer, so on unwinding the fault is lifted before the writer cleans up.
    // The loop offers 1,000,000 bytes against a budget of 100,000, and either Write or Commit may
    // be the call that throws.
    ScopedSaveFault diskFull(100000, ENOSPC);
    for (int i = 0; i < 100; ++i) file.Write(std::string(10000, 'n'));
    file.Commit();
    ADD_FAILURE() << "saved";
  } catch (const ESafeSaveError& e) {
    EXPECT_EQ(e.stage(), ESafeSaveError::Stage::Write);
    EXPECT_EQ(e.error(), ENOSPC);
  }
  EXPECT_EQ(ReadFile(path_), old_);
  EXPECT_EQ(folder_.Names(), std::vector<std::string>{"red.fdr"});
}

// Finish puts every byte on the disk but leaves the target alone, so that a
// run can finish all its files before it replaces the first; a flush that
// fails there leaves the old file and, once the writer is gone, nothing else.
TEST_F(SafeSaveTest, FinishCompletesTheFileButOnlyCommitReplacesTheTarget) {
  WriteFile(path_, old_);
  {
    AtomicFileWriter file(path_);
    file.Write("nuevo");
    file.Finish();
    EXPECT_EQ(ReadFile(path_), old_);
    EXPECT_EQ(folder_.Names().size(), 2u);  // the finished temporary file beside the target
    EXPECT_THROW(file.Write("más"), std::logic_error);
    file.Commit();
  }
  EXPECT_EQ(ReadFile(path_), "nuevo");
  EXPECT_EQ(folder_.Names(), std::vector<std::string>{"red.fdr"});

  try {
    AtomicFileWriter file(path_);
    file.Write("otro");
    // With the last argument true the fault hits the flush: the same arguments give the "llevar al
    // disco" message in MessagesSayWhyInSpanish. A failed flush is still reported as stage Write.
    ScopedSaveFault flushFails(0, EIO, true);
    file.Finish();
    ADD_FAILURE() << "finished";
  } catch (const ESafeSaveError& e) {
    EXPECT_EQ(e.stage(), ESafeSaveError::Stage::Write);
    EXPECT_EQ(e.error(), EIO);
  }
  EXPECT_EQ(ReadFile(path_), "nuevo");
  EXPECT_EQ(folder_.Names(), std::vector<std::string>{"red.fdr"});
}

// SIGINT, SIGTERM, SIGHUP and the other signals that end a process remove
// the temporary files of the writers still open (finished or not) and end
// the process by the signal itself; a committed file stays.
TEST_F(SafeSaveTest, ASignalRemovesTheOpenTemporaryFilesAndEndsTheProcessByIt) {
  const std::string kept = folder_.File("hecho.csv");
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2, SIGABRT, SIGXCPU}) {
    WriteFile(path_, old_);
    EXPECT_EXIT(
        {
          RemoveTemporaryFilesOnSignals();
          SaveBytesAtomically(kept, "hecho");
          AtomicFileWriter open(path_);
          open.Write(std::string(AtomicFileWriter::kBufferSize * 2, 'n'));
          AtomicFileWriter finished(folder_.File("otro.csv"));
          finished.Write("otro");
          finished.Finish();
          std::raise(signal);
          std::_Exit(0);
        },
        ::testing::KilledBySignal(signal), "")
        << signal;
    EXPECT_EQ(ReadFile(path_), old_);
    EXPECT_EQ(ReadFile(kept), "hecho");
    EXPECT_EQ(folder_.Names(), (std::vector<std::string>{"hecho.csv", "red.fdr"})) << signal;
  }
}

// A file that reaches the size limit (ulimit -f) fails to be written with
// EFBIG, as a full disk does: SIGXFSZ no longer ends the process with its
// temporary file left behind.
TEST_F(SafeSaveTest, TheFileSizeLimitIsAFailedWriteNotTheEndOfTheProcess) {
  WriteFile(path_, old_);
  EXPECT_EXIT(
      {
        RemoveTemporaryFilesOnSignals();
        struct rlimit limit {};
        limit.rlim_cur = limit.rlim_max = 4096;
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) std::_Exit(3);
        try {
          SaveBytesAtomically(path_, std::string(AtomicFileWriter::kBufferSize * 2, 'x'));
        } catch (const ESafeSaveError& e) {
          std::_Exit(e.stage() == ESafeSaveError::Stage::Write && e.error() == EFBIG ? 0 : 2);
        }
        std::_Exit(1);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(ReadFile(path_), old_);
  EXPECT_EQ(folder_.Names(), std::vector<std::string>{"red.fdr"});
}

TEST_F(SafeSaveTest, AFailureAtAnyStepLeavesTheOldFileAndNoTemporary) {
  // The first three budgets are below the 10000 bytes saved, so those cases fail while writing;
  // the last case fails the flush instead.
  const struct {
    const char* name;
    std::size_t budget;
    int error;
    bool failFsync;
  } cases[] = {
      {"disk full at once", 0, ENOSPC, false},
      {"disk full part-way", 100, ENOSPC, false},
      {"I/O error part-way", 4096, EIO, false},
      {"flush fails", 0, EIO, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(path_, old_);
    try {
      ScopedSaveFault fault(c.budget, c.error, c.failFsync);
      SaveBytesAtomically(path_, std::string(10000, 'n'));
      ADD_FAILURE() << "saved";
    } catch (const ESafeSaveError& e) {
      EXPECT_EQ(e.stage(), ESafeSaveError::Stage::Write);
      EXPECT_EQ(e.error(), c.error);
    }
    EXPECT_EQ(ReadFile(path_), old_);
    EXPECT_EQ(folder_.Names(), std::vector<std::string>{"red.fdr"});
  }
}

TEST_F(SafeSaveTest, ReportsTargetsThatCannotBeCreated) {
  // The trailing slash names a folder, so red.fdr/ gives EISDIR although nothing of that name
  // exists.
  const struct {
    std::string path;
    int error;
  } cases[] = {
      {folder_.File("falta/red.fdr"), ENOENT},
      {folder_.path().string(), EISDIR},
      {folder_.File("red.fdr") + "/", EISDIR},
      {"", ENOENT},
  };
  for (const auto& c : cases) {
    try {
      SaveBytesAtomically(c.path, "x");
      ADD_FAILURE() << c.path << " saved";
    } catch (const ESafeSaveError& e) {
      EXPECT_EQ(e.stage(), ESafeSaveError::Stage::Create) << c.path;
      EXPECT_EQ(e.error(), c.error) << c.path;
    }
  }
  EXPECT_TRUE(folder_.Names().empty());
}

// The messages name the file and say why in Spanish, whatever the C
// library's locale (they are translated where they are shown).
TEST_F(SafeSaveTest, MessagesSayWhyInSpanish) {
  // Returns the message of a failed save, or "saved", which matches none of the expected texts, so
  // a save that succeeds fails the test.
  const auto message = [](const std::function<void()>& save) {
    try {
      save();
    } catch (const ESafeSaveError& e) {
      return std::string(e.what());
    }
    return std::string("saved");
  };
  EXPECT_EQ(message([&] { SaveBytesAtomically(folder_.File("falta/red.fdr"), "x"); }),
            "no se puede crear " + folder_.File("falta/red.fdr") + ": no existe el archivo o la carpeta");
  EXPECT_EQ(message([&] { SaveBytesAtomically(folder_.path().string(), "x"); }),
            "no se puede crear " + folder_.path().string() + ": es una carpeta");
  EXPECT_EQ(message([&] {
              ScopedSaveFault diskFull(0, ENOSPC);
              SaveBytesAtomically(path_, "x");
            }),
            "no se puede escribir " + path_ + ": no queda espacio en el dispositivo");
  EXPECT_EQ(message([&] {
              ScopedSaveFault flush(0, EIO, true);
              SaveBytesAtomically(path_, "x");
            }),
            "no se puede llevar al disco " + path_ + ": error de entrada/salida");
}

// A real full disk: a tiny tmpfs, when this process may mount one.
TEST_F(SafeSaveTest, ARealFullDiskLeavesTheOldFile) {
  const std::string mountPoint = folder_.File("tmpfs");
  std::filesystem::create_directory(mountPoint);
  if (::mount("faldoran-test", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
  // Destroyed at the end of the test body, before the fixture removes folder_: a mounted tmpfs
  // could not be removed with it. MNT_DETACH unmounts even while something is still open there.
  struct Unmount {
    std::string at;
    ~Unmount() { (void)::umount2(at.c_str(), MNT_DETACH); }
  } unmount{mountPoint};

  const std::string path = mountPoint + "/red.fdr";
  WriteFile(path, old_);
  try {
    SaveBytesAtomically(path, std::string(1 << 20, 'n'));
    ADD_FAILURE() << "saved 1 MiB into 64 KiB";
  } catch (const ESafeSaveError& e) {
    EXPECT_EQ(e.stage(), ESafeSaveError::Stage::Write);
    EXPECT_EQ(e.error(), ENOSPC);
  }
  EXPECT_EQ(ReadFile(path), old_);
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(mountPoint)) ++entries;
  EXPECT_EQ(entries, 1u);
}

}  // namespace
}  // namespace faldoran
