#include "platform/standard_output.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <utility>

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

TEST(WithoutControlsTest, EachControlIsOneQuestionMarkAndOtherUtf8PassesUnchanged) {
  using namespace std::string_literals;
  const std::pair<std::string, std::string> cases[] = {
      {"HOL/XMAS.BBS", "HOL/XMAS.BBS"},
      {"a\x1b[2Jb\r\n\x07\x7f"s, "a?[2Jb????"},
      {"\x00x"s, "?x"},
      // C1 controls: 8-bit CSI and its fellows on their own, and as UTF-8 characters.
      {"a\x9bHb", "a?Hb"},
      {"\x80\x9f", "??"},
      {"\xc2\x9bK\xc2\x80\xc2\x9f", "?K??"},
      // The neighbours of the C1 range, and characters whose later bytes lie in 0x80 to 0x9F.
      {"\xc2\xa0\xc3\x9f\xc2\x7f", "\xc2\xa0\xc3\x9f\xc2?"},
      {"\xe2\x94\x80\xe2\x95\x9d\xf0\x9f\x98\x80", "\xe2\x94\x80\xe2\x95\x9d\xf0\x9f\x98\x80"},
      // Bytes of no valid character: a C1 byte among them is still a control.
      {"\xc2\x1b", "\xc2?"},
      {"\xe2\x9b", "\xe2?"},
      {"\xc0\x9b\xe0\x80\x9b", "\xc0?\xe0??"},
      {"\xed\xa0\x80", "\xed\xa0?"},
      {"\xf4\x90\x80\x80", "\xf4???"},
      {"\xa0\xff\xdb", "\xa0\xff\xdb"},  // CP437 text in a name: not controls
  };
  for (const auto& [text, shown] : cases) {
    EXPECT_EQ(WithoutControls(text), shown) << ::testing::PrintToString(text);
  }
}

// An exception that nobody catches is a fault of the program: it says so in one line on standard
// error and aborts.
TEST(UncaughtExceptionTest, IsOneLineAndAnAbort) {
  const testing::ProcessResult result = testing::RunProcess({TALACT_UNCAUGHT_PROBE}, "/");
  EXPECT_EQ(result.status, 128 + SIGABRT);
  EXPECT_EQ(result.err, "talact: internal error: an exception was not caught\n");

  // To the journal, as an error.
  const testing::TempDir dir;
  dir.Write("err", "");
  struct stat st {};
  ASSERT_EQ(::stat(dir.Path("err").c_str(), &st), 0);
  const testing::ProcessResult journal = testing::RunProcess(
      {"/bin/sh", "-c", "exec \"$0\" 2>'" + dir.Path("err") + "'", TALACT_UNCAUGHT_PROBE}, "/",
      {{"JOURNAL_STREAM", std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino)}});
  EXPECT_EQ(journal.status, 128 + SIGABRT);
  EXPECT_EQ(dir.Read("err"), "<3>talact: internal error: an exception was not caught\n");
}

}  // namespace
}  // namespace talact
