#include "platform/posix_files.h"

#include <gtest/gtest.h>

#include "platform/files_fixture.h"

namespace talact::testing {
namespace {

// A file read as it grows: what came after the size it had when it was opened is read too.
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
}  // namespace talact::testing
