#include "platform/directory_lock.h"

#include <gtest/gtest.h>

#include <chrono>

#include "core/errors.h"
#include "platform/files_fixture.h"
#include "support/error_number.h"

namespace talact::testing {
namespace {

using std::chrono::milliseconds;

// The holder of a directory's lock is its only writer: a temporary found there is a killed
// run's, whatever its age, and goes as the lock is taken.
TEST_F(PosixFilesTest, TakingTheLockRemovesTheTemporariesOfKilledRuns) {
  dir.Write("b/.talact-1", "half a screen");
  dir.Write("b/.talact-7", "half of another");
  dir.Write("b/.talact-notes", "not ours");
  dir.Write("b/screen", "yesterday's");
  dir.Write("a/.talact-2", "another directory's");
  auto lock = files.LockDirectory(dir.Path("b/"), milliseconds{0});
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

// A run that waits in vain touches nothing: what it finds may be the holder's.
TEST_F(PosixFilesTest, LockIsExclusiveForItsWaitAndFreeOnceDropped) {
  dir.MakeDir("b");
  PosixFileSystem other{environment, diagnostics, dir.path()};
  auto first = files.LockDirectory(dir.Path("b"), milliseconds{0});
  ASSERT_EQ(first.outcome, FileSystem::Lock::Outcome::kHeld);
  dir.Write("b/.talact-1", "the holder's");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(other.LockDirectory(dir.Path("b"), milliseconds{50}).outcome,
            FileSystem::Lock::Outcome::kBusy);
  EXPECT_GE(std::chrono::steady_clock::now() - start, milliseconds{50});
  EXPECT_EQ(dir.Read("b/.talact-1"), "the holder's");
  first.held.reset();
  EXPECT_EQ(other.LockDirectory(dir.Path("b"), milliseconds{0}).outcome,
            FileSystem::Lock::Outcome::kHeld);
  EXPECT_EQ(dir.List("b"), "") << "no lock file is made";
  EXPECT_ERROR_NUMBER((void)files.LockDirectory(dir.Path("none"), {}), kPathNotFound);
}

}  // namespace
}  // namespace talact::testing
