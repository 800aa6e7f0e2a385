#include "platform/posix_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/errors.h"
#include "platform/files_fixture.h"
#include "support/error_number.h"

namespace talact::testing {
namespace {

// A file read as it grows: what came after the size it had when it was opened is read too.
TEST_F(PosixFilesTest, ReadingGoesOnPastTheSizeAFileWasOpenedWith) {
  dir.Write("grows", std::string(5000, 'a'));
  const auto input = files.OpenRead(dir.Path("grows"));
  dir.Write("grows", std::string(5000, 'a') + std::string(7000, 'b'));
  std::string bytes;
  // The old size is no multiple of the buffer: 5000 is 4096 + 904, so the old end falls in the
  // middle of the second read.
  char buffer[4096];
  for (std::size_t got = input->Read(buffer, sizeof buffer); got > 0;
       got = input->Read(buffer, sizeof buffer)) {
    bytes.append(buffer, got);
  }
  EXPECT_EQ(bytes, std::string(5000, 'a') + std::string(7000, 'b'));
}

// What is opened is what counts, whatever a look before found there: a FIFO put in a screen's
// place must not hold the run (and the board's lock) in an open that waits for a writer, nor a
// device give it bytes. The alarm ends a test that would wait for ever.
TEST_F(PosixFilesTest, AnythingButARegularFileIsRefusedWhenOpenedWithoutWaiting) {
  ASSERT_EQ(::mkfifo(dir.Path("fifo").c_str(), 0600), 0);
  dir.MakeDir("directory");
  const struct {
    std::string path;
    const char* reason;
  } cases[] = {{dir.Path("fifo"), "is not a regular file"},
               {"/dev/zero", "is not a regular file"},
               {dir.Path("directory"), "is a directory, not a file"}};
  for (const auto& [path, reason] : cases) {
    ::alarm(10);
    const auto error = ErrorOf([&] { (void)files.OpenRead(path); });
    ::alarm(0);
    ASSERT_TRUE(error.has_value()) << path;
    EXPECT_EQ(error->number(), kPathFileAccess) << path;
    EXPECT_EQ(error->path(), path);
    EXPECT_EQ(error->reason(), reason) << path;
  }
}

TEST_F(PosixFilesTest, StatTellsWhetherTheDirectoryIsThere) {
  dir.Write("d/f", "ab");
  auto status = files.Stat(dir.Path("d/f"));
  EXPECT_EQ(status.kind, FileSystem::Kind::kFile);
  EXPECT_EQ(status.size, 2);
  status = files.Stat(dir.Path("d/none"));
  EXPECT_EQ(status.kind, FileSystem::Kind::kMissing);
  EXPECT_TRUE(status.parent_exists);
  // Tells a missing file in an existing directory from one whose directory is missing too.
  EXPECT_FALSE(files.Stat(dir.Path("nodir/none")).parent_exists);
  EXPECT_EQ(files.Stat(dir.Path("d/")).kind, FileSystem::Kind::kDirectory);
}

}  // namespace
}  // namespace talact::testing
