#include "platform/standard_output.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "support/process.h"
#include "support/temp_dir.h"

namespace talact {
namespace {

// Standard input closed, as a daemon may start a program: a file opened then must not become
// standard input, and standard input reads as /dev/null would.
TEST(AboveStandardDescriptorsTest, AFileInAClosedStandardPlaceMovesAboveAndLeavesDevNull) {
  testing::TempDir dir;
  dir.Write("screen", "bytes");
  const int saved = ::dup(STDIN_FILENO);
  ASSERT_GE(saved, 0);
  ::close(STDIN_FILENO);
  const int fd = AboveStandardDescriptors(::open(dir.Path("screen").c_str(), O_RDONLY));
  struct stat in {};
  const bool input_there = ::fstat(STDIN_FILENO, &in) == 0;
  const int cloexec = fd >= 0 ? ::fcntl(fd, F_GETFD) & FD_CLOEXEC : 0;
  char bytes[8] = {};
  const ssize_t got = fd >= 0 ? ::read(fd, bytes, sizeof bytes) : -1;
  if (fd >= 0) ::close(fd);
  ::dup2(saved, STDIN_FILENO);
  ::close(saved);

  EXPECT_GT(fd, STDERR_FILENO);
  EXPECT_EQ(cloexec, FD_CLOEXEC);
  EXPECT_EQ(std::string(bytes, got > 0 ? static_cast<std::size_t>(got) : 0), "bytes");
  ASSERT_TRUE(input_there);
  EXPECT_TRUE(S_ISCHR(in.st_mode)) << "standard input is /dev/null";
}

TEST(AboveStandardDescriptorsTest, LeavesOtherDescriptorsAndFailuresAsTheyAre) {
  const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  ASSERT_GT(fd, STDERR_FILENO);
  EXPECT_EQ(AboveStandardDescriptors(fd), fd);
  ::close(fd);
  EXPECT_EQ(AboveStandardDescriptors(-1), -1);
}

// An exception that nobody catches is a fault of the program: it says so in one line on standard
// error and aborts.
TEST(UncaughtExceptionTest, IsOneLineAndAnAbort) {
  const testing::ProcessResult result = testing::RunProcess({TALACT_UNCAUGHT_PROBE}, "/");
  EXPECT_EQ(result.status, 128 + SIGABRT);
  EXPECT_EQ(result.err, "talact: internal error: an exception was not caught\n");
}

}  // namespace
}  // namespace talact
