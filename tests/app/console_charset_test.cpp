// The console in the locale's character set: under C (cron's default) only ASCII reaches a log
// or a terminal; under UTF-8 the frames are the box-drawing characters themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/process.h"
#include "support/run_harness.h"

namespace talact {
namespace {

using testing::ProcessResult;
using testing::RunHarness;
using testing::RunProcess;

bool PrintableAscii(const std::string& text, bool escapes) {
  return std::all_of(text.begin(), text.end(), [escapes](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 0x20 && byte < 0x7F) || c == '\n' || (escapes && (c == '\r' || c == '\x1b'));
  });
}

TEST(ConsoleCharsetTest, UnderTheCLocaleTheConsoleHoldsOnlyAscii) {
  RunHarness harness;
  harness.WriteStandardBoard({"NOTHERE.BBS"});
  for (const char* command : {"", "LIST", "CHECK"}) {
    // LC_ALL and LANG unset is the C locale too, as under cron.
    for (const char* locale : {"C", ""}) {
      const ProcessResult result = RunProcess({TALACT_BINARY, command}, harness.dir.path(),
                                              {{"LC_ALL", locale}, {"LC_CTYPE", ""}, {"LANG", ""}});
      EXPECT_TRUE(PrintableAscii(result.out, false)) << command << "\n" << result.out;
    }
  }
  const ProcessResult title = RunProcess({TALACT_BINARY}, harness.dir.path(), {{"LC_ALL", "C"}});
  EXPECT_EQ(title.out.rfind(" +=======+", 0), 0U) << title.out;

  const ProcessResult utf8 =
      RunProcess({TALACT_BINARY}, harness.dir.path(), {{"LC_ALL", "C.UTF-8"}});
  EXPECT_EQ(utf8.out.rfind(" \u2554\u2550\u2550", 0), 0U) << utf8.out;
}

TEST(ConsoleCharsetTest, UnderTheCLocaleATerminalGetsOnlyAsciiToo) {
  if (!testing::Installed("script")) {
    GTEST_SKIP() << "script is not installed";
  }
  RunHarness harness;
  harness.WriteStandardBoard();
  const ProcessResult result = RunProcess({"script", "-qec", TALACT_BINARY, "/dev/null"},
                                          harness.dir.path(), {{"TERM", "xterm"}, {"LC_ALL", "C"}});
  ASSERT_EQ(result.status, 0) << result.out;
  EXPECT_NE(result.out.find("+======="), std::string::npos) << result.out;
  EXPECT_TRUE(PrintableAscii(result.out, true)) << result.out;
}

}  // namespace
}  // namespace talact
