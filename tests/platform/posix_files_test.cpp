#include "platform/posix_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

#include "core/errors.h"
#include "platform/dos_names.h"
#include "support/error_number.h"
#include "support/fakes.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

namespace talact {
namespace {

class PosixFilesTest : public ::testing::Test {
 protected:
  // Writes the bytes of `from` through a new output file that replaces `to`.
  void CopyThrough(const std::string& from, const std::string& to) {
    const auto input = files.OpenRead(from);
    const auto output = files.OpenWrite(to);
    char buffer[4096];
    for (std::size_t got = input->Read(buffer, sizeof buffer); got > 0;
         got = input->Read(buffer, sizeof buffer)) {
      output->Write(std::string_view(buffer, got));
    }
    output->Commit();
  }

  testing::TempDir dir;
  testing::FakeEnvironment environment;
  PosixFileSystem files{environment, dir.path()};
};

TEST_F(PosixFilesTest, DriveLettersMapToTheirDirectoryOrTheRoot) {
  environment.values["TALACT_DRIVE_C"] = dir.path();
  EXPECT_EQ(files.Resolve("c:\\HOL\\xmas.BBS"), dir.path() + "/HOL/xmas.BBS");
  EXPECT_EQ(files.Resolve("C:"), dir.path() + "/");
  EXPECT_EQ(files.Resolve("D:\\tmp\\"), "/tmp/");
  EXPECT_EQ(files.Resolve("\\"), "/");
}

TEST_F(PosixFilesTest, RelativeNamesAreFoundInTheWorkingDirectory) {
  EXPECT_EQ(files.Resolve("TALACT.CFG"), dir.path() + "/TALACT.CFG");
  EXPECT_EQ(files.Resolve("HOL/sub\\X"), dir.path() + "/HOL/sub/X");
}

TEST_F(PosixFilesTest, EveryComponentMatchesWithoutRegardToLetterCase) {
  dir.Write("Screens/NEWY.BBS", "x");
  EXPECT_EQ(files.Resolve("SCREENS\\NewY.BBS"), dir.path() + "/Screens/NEWY.BBS");
  EXPECT_EQ(files.Resolve("screens\\New.BBS"), dir.path() + "/Screens/New.BBS")
      << "a name that is not there keeps the case it was given";
  EXPECT_EQ(files.Resolve("NODIR\\NEWY.BBS"), dir.path() + "/NODIR/NEWY.BBS");
}

TEST_F(PosixFilesTest, ExactNameWinsAndAmbiguityIsSettledByByteOrder) {
  dir.Write("H/xmas.BBS", "1");
  dir.Write("H/XMAS.BBS", "2");
  dir.Write("H/Xmas.bbs", "3");
  EXPECT_EQ(files.Resolve("H\\xmas.BBS"), dir.path() + "/H/xmas.BBS");
  EXPECT_EQ(files.Resolve("H\\xMAS.bbs"), dir.path() + "/H/XMAS.BBS");
}

TEST_F(PosixFilesTest, BadNamesRaise64) {
  for (const std::string& name : {std::string("A\0B", 3), std::string(300, 'n')}) {
    EXPECT_ERROR_NUMBER((void)files.Resolve(name), kBadFileName) << name.size();
  }
}

TEST_F(PosixFilesTest, OutputReplacesTheTargetWholeKeepingItsPermissions) {
  const std::string bytes = std::string("\xC9\xCD\r\n\x1A tail\0", 11);
  dir.Write("from.bin", bytes);
  dir.Write("to.bin", "old");
  ::chmod(dir.Path("to.bin").c_str(), 0640);
  CopyThrough(dir.Path("from.bin"), dir.Path("to.bin"));
  EXPECT_EQ(dir.Read("to.bin"), bytes);
  struct stat st {};
  ASSERT_EQ(::stat(dir.Path("to.bin").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640U);
  EXPECT_EQ(dir.List(), "from.bin to.bin");
}

TEST_F(PosixFilesTest, FailedCopyLeavesTheTargetAndNoTemporary) {
  dir.Write("to.bin", "old");
  EXPECT_THROW(CopyThrough(dir.Path("missing.bin"), dir.Path("to.bin")), ServiceError);
  EXPECT_EQ(dir.Read("to.bin"), "old");
  EXPECT_EQ(dir.List(), "to.bin");
}

TEST_F(PosixFilesTest, ReadOnlyDirectoryRaisesPermissionDenied) {
  dir.Write("ro/x", "old");
  ::chmod(dir.Path("ro").c_str(), 0555);
  // Root writes anywhere: the copy is made by a user whom the mode stops.
  const auto number = testing::AsUnprivileged(dir.path(), [&] {
    return std::vector{std::to_string(
        testing::ErrorNumberOf([&] { CopyThrough(dir.Path("ro/x"), dir.Path("ro/x")); }))};
  });
  if (!number) return;
  EXPECT_EQ(number->at(0), std::to_string(kPermissionDenied));
  EXPECT_EQ(dir.Read("ro/x"), "old");
}

// Small pieces are held and large ones go out at once, cut at page boundaries of the file:
// whatever the mix, the file holds every byte in order.
TEST_F(PosixFilesTest, OutputOfSmallAndLargePiecesHoldsEveryByteInOrder) {
  std::string expected;
  const auto output = files.OpenWrite(dir.Path("out.bin"));
  for (const std::size_t size : {67U, 70000U, 3U, 16384U, 16383U, 5000U, 65537U, 1U}) {
    std::string piece(size, static_cast<char>('a' + expected.size() % 26));
    for (std::size_t i = 0; i < size; i += 97) piece[i] = static_cast<char>('0' + i % 10);
    output->Write(piece);
    expected += piece;
  }
  output->Commit();
  EXPECT_EQ(dir.Read("out.bin"), expected);
}

// A file read as it grows: what came after the size it was opened with is read too.
TEST_F(PosixFilesTest, ReadingGoesOnPastTheSizeAFileWasOpenedWith) {
  dir.Write("grows", std::string(5000, 'a'));
  const auto input = files.OpenRead(dir.Path("grows"));
  dir.Write("grows", std::string(5000, 'a') + std::string(7000, 'b'));
  std::string bytes;
  char buffer[4096];
  for (std::size_t got = input->Read(buffer, sizeof buffer); got > 0;
       got = input->Read(buffer, sizeof buffer)) {
    bytes.append(buffer, got);
  }
  EXPECT_EQ(bytes, std::string(5000, 'a') + std::string(7000, 'b'));
}

TEST_F(PosixFilesTest, StatTellsWhetherTheDirectoryIsThere) {
  dir.Write("d/f", "ab");
  auto status = files.Stat(dir.Path("d/f"));
  EXPECT_EQ(status.kind, FileSystem::Kind::kFile);
  EXPECT_EQ(status.size, 2);
  status = files.Stat(dir.Path("d/none"));
  EXPECT_EQ(status.kind, FileSystem::Kind::kMissing);
  EXPECT_TRUE(status.parent_exists);
  EXPECT_FALSE(files.Stat(dir.Path("nodir/none")).parent_exists);
  EXPECT_EQ(files.Stat(dir.Path("d/")).kind, FileSystem::Kind::kDirectory);
}

}  // namespace
}  // namespace talact

namespace talact {
namespace {

// The holder of a directory's lock is its only writer: a temporary found there is a killed
// run's, whatever its age, and goes as the lock is taken.
TEST_F(PosixFilesTest, TakingTheLockRemovesTheTemporariesOfKilledRuns) {
  dir.Write("b/.talact-1", "half a screen");
  dir.Write("b/.talact-7", "half of another");
  dir.Write("b/.talact-notes", "not ours");
  dir.Write("b/screen", "yesterday's");
  dir.Write("a/.talact-2", "another directory's");
  auto lock = files.LockDirectory(dir.Path("b/"), std::chrono::milliseconds{0});
  ASSERT_EQ(lock.outcome, FileSystem::Lock::Outcome::kHeld);
  EXPECT_EQ(dir.List("b"), ".talact-notes screen");
  const auto output = files.OpenWrite(dir.Path("b/screen"));
  output->Write("today's");
  output->Commit();
  lock.held.reset();
  EXPECT_EQ(dir.List("b"), ".talact-notes screen");
  EXPECT_EQ(dir.Read("b/screen"), "today's");
  EXPECT_EQ(dir.List("a"), ".talact-2");
}

// Sets the modification time of `path` (a link itself, not what it points at) `age` ago.
void Age(const std::string& path, std::chrono::seconds age) {
  timespec times[2] = {{0, UTIME_OMIT}, {::time(nullptr) - age.count(), 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

// Under the lock no other run writes beside: every leftover goes, whatever its age. Without it
// a younger one may be a live run's (one in another PID namespace, or on another host of a
// shared mount): only one untouched for more than an hour goes. Anything but a regular file
// stays, and so does a name of another pattern.
TEST_F(PosixFilesTest, LeftoverTemporariesGoByTheLockOrByTheirAge) {
  using std::chrono::minutes;
  for (const bool locked : {true, false}) {
    const testing::TempDir board;
    board.Write(".talact-1", "a moment old");
    board.Write(".talact-2", "59 minutes old");
    Age(board.Path(".talact-2"), minutes{59});
    board.Write(".talact-13", "61 minutes old");
    Age(board.Path(".talact-13"), minutes{61});
    board.MakeDir(".talact-4");
    ASSERT_EQ(::symlink("screen", board.Path(".talact-5").c_str()), 0);
    board.Write(".talact-6x", "");
    board.Write(".talact-notes", "");
    board.Write("screen", "");
    for (const char* name : {".talact-4", ".talact-5", ".talact-6x", ".talact-notes", "screen"}) {
      Age(board.Path(name), minutes{120});
    }
    const int fd = ::open(board.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    RemoveLeftoverTemporaries(fd, locked);
    ::close(fd);
    EXPECT_EQ(board.List(), locked ? ".talact-4 .talact-5 .talact-6x .talact-notes screen"
                                   : ".talact-1 .talact-2 .talact-4 .talact-5 .talact-6x "
                                     ".talact-notes screen")
        << (locked ? "locked" : "without the lock");
  }
}

// A run that waits in vain touches nothing: what it finds may be the holder's.
TEST_F(PosixFilesTest, LockIsExclusiveForItsWaitAndFreeOnceDropped) {
  dir.MakeDir("b");
  PosixFileSystem other{environment, dir.path()};
  auto first = files.LockDirectory(dir.Path("b"), std::chrono::milliseconds{0});
  ASSERT_EQ(first.outcome, FileSystem::Lock::Outcome::kHeld);
  dir.Write("b/.talact-1", "the holder's");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(other.LockDirectory(dir.Path("b"), std::chrono::milliseconds{50}).outcome,
            FileSystem::Lock::Outcome::kBusy);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds{50});
  EXPECT_EQ(dir.Read("b/.talact-1"), "the holder's");
  first.held.reset();
  EXPECT_EQ(other.LockDirectory(dir.Path("b"), std::chrono::milliseconds{0}).outcome,
            FileSystem::Lock::Outcome::kHeld);
  EXPECT_EQ(dir.List("b"), "") << "no lock file is made";
  EXPECT_ERROR_NUMBER((void)files.LockDirectory(dir.Path("none"), {}), kPathNotFound);
}

}  // namespace
}  // namespace talact
