#include "platform/replacing_write.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/errors.h"
#include "platform/files_fixture.h"
#include "support/error_number.h"
#include "support/unprivileged.h"

namespace talact::testing {
namespace {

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
  const auto number = AsUnprivileged(dir.path(), [&] {
    return std::vector{
        std::to_string(ErrorNumberOf([&] { CopyThrough(dir.Path("ro/x"), dir.Path("ro/x")); }))};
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

// A name a temporary would take that is held by anything but a regular file is no run's
// temporary: it stays as it is, with a warning, and the next name is tried. A file of the name
// may be another run's, and stays too.
TEST_F(PosixFilesTest, TakenTemporaryNamesAreLeftAloneAndOnlyNonFilesWarnedAbout) {
  dir.Write("b/.talact-1/inside", "someone's");
  dir.Write("b/.talact-2", "another run's");
  ASSERT_EQ(::symlink("screen", dir.Path("b/.talact-3").c_str()), 0);
  for (const char* name : {"screen", "other"}) {
    const auto output = files.OpenWrite(dir.Path("b/") + name);
    output->Write(name);
    output->Commit();
  }
  EXPECT_EQ(dir.List("b"), ".talact-1 .talact-2 .talact-3 other screen");
  EXPECT_EQ(dir.Read("b/.talact-1/inside"), "someone's");
  EXPECT_EQ(dir.Read("b/.talact-2"), "another run's");
  EXPECT_EQ(dir.Read("b/screen"), "screen");
  EXPECT_EQ(dir.Read("b/other"), "other");
  const std::string left = ": is not a regular file; left alone, the temporary takes another name";
  EXPECT_EQ(diagnostics.lines, (std::vector<std::string>{
                                   "warning: " + dir.Path("b/.talact-1") + left,
                                   "warning: " + dir.Path("b/.talact-3") + left,
                               }));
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
    const TempDir board;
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

}  // namespace
}  // namespace talact::testing
