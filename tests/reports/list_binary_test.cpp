// LIST as an operator meets it: the built program in a real terminal, and with its output
// redirected to a file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/report_board.h"
#include "support/process.h"
#include "support/run_harness.h"
#include "support/tmux.h"

namespace talact {
namespace {

using testing::CountOf;
using testing::RunHarness;
using testing::RunProcess;
using testing::Split;

const std::string kHeader = "HOLIDAY #     MONTH         DAY           YEAR          HOLIDAY CODE";
const std::string kPause = "PRESS ANY KEY TO CONTINUE...";

TEST(ListBinaryTest, FirstScreenInARealTerminal) {
  // A machine without tmux skips the test instead of failing it.
  if (!testing::Installed("tmux")) GTEST_SKIP() << "tmux is not installed";
  RunHarness harness;
  harness.WriteStandardBoard();
  // The session starts in the harness's own directory, where the board was written, so the program
  // finds its files there.
  const testing::Tmux tmux(harness.dir.path());
  // On a day of its own, so that a run across New Year lists the year it expects.
  const auto started =
      tmux.Command({"new-session", "-d", "-s", "talact", "-x", "80", "-y", "25", "-c",
                    harness.dir.path(), TALACT_BINARY, "-d", "2026-06-15", "LIST"});
  ASSERT_EQ(started.status, 0) << started.err;

  std::string screen;
  // Enter is sent only once the prompt is visible, so it is typed as the answer to it. WaitFor
  // also leaves the last screen in `screen` for the messages.
  ASSERT_TRUE(tmux.WaitFor("talact", "SEND TO PRINTER??", screen)) << screen;
  ASSERT_EQ(tmux.Command({"send-keys", "-t", "talact", "Enter"}).status, 0);
  ASSERT_TRUE(tmux.WaitFor("talact", kPause, screen)) << screen;

  const auto rows = Split(screen, "\n");
  // Header, rule, 20 entries and the pause make 23 rows; the indexes below rely on them.
  ASSERT_GE(rows.size(), 23U) << screen;
  EXPECT_EQ(rows[0], kHeader);
  EXPECT_EQ(rows[1], std::string(68, '-'));
  // Entry 1: its number in the first zone, this year in the fourth, a 4-character code last.
  const std::string& first = rows[2];
  // Four zones of 14 characters and at least one of the code. A shorter row would make substr(42)
  // throw instead of failing with the row shown.
  ASSERT_GE(first.size(), 57U) << first;
  EXPECT_EQ(first.substr(0, 14), " 1            ");
  // The fourth zone starts after three zones of 14, at offset 42.
  EXPECT_EQ(first.substr(42, 14), " 2026         ");
  EXPECT_EQ(rows[21].substr(0, 4), " 20 ");
  EXPECT_EQ(rows[22], kPause);
}

TEST(ListBinaryTest, RedirectedAtATerminalAsksThereAndNeverPauses) {
  if (!testing::Installed("tmux")) GTEST_SKIP() << "tmux is not installed";
  RunHarness harness;
  harness.WriteStandardBoard();
  const testing::Tmux tmux(harness.dir.path());
  // Only LIST's output goes to the file; the shell's echo puts the exit status on the terminal.
  // The sleep keeps the session alive, since tmux closes it when its command ends and there would
  // be no screen left to read.
  const std::string script =
      std::string("'") + TALACT_BINARY + "' LIST > year.txt; echo \"ended $?\"; sleep 60";
  const auto started = tmux.Command({"new-session", "-d", "-s", "talact", "-x", "80", "-y", "25",
                                     "-c", harness.dir.path(), "sh", "-c", script});
  ASSERT_EQ(started.status, 0) << started.err;

  std::string screen;
  ASSERT_TRUE(tmux.WaitFor("talact", "SEND TO PRINTER??", screen)) << screen;
  ASSERT_EQ(tmux.Command({"send-keys", "-t", "talact", "Enter"}).status, 0);
  // One Enter has been sent and no other key follows, so a run that paused would never get here.
  ASSERT_TRUE(tmux.WaitFor("talact", "ended 0", screen)) << "no key but the answer is needed\n"
                                                         << screen;
  EXPECT_EQ(screen.find(kPause), std::string::npos) << screen;
  const std::string year = harness.dir.Read("year.txt");
  EXPECT_EQ(CountOf(year, kPause), 0);
  // 102 rows and three lines more, 105 line ends in all.
  EXPECT_EQ(CountOf(year, "\n"), 3 + 102) << year;
}

TEST(ListBinaryTest, RedirectedWritesTheWholeTableWithoutPauses) {
  RunHarness harness;
  harness.WriteStandardBoard();
  // No date is given here, so the checks below leave the year alone.
  const auto result = RunProcess({TALACT_BINARY, "LIST"}, harness.dir.path(), {{"LC_ALL", "C"}});
  EXPECT_EQ(result.status, 0) << result.err;
  auto lines = Split(result.out, "\n");
  ASSERT_EQ(lines.back(), "");
  lines.pop_back();
  ASSERT_EQ(lines.size(), 3U + 102U) << result.out;
  EXPECT_EQ(lines[0], "SEND TO PRINTER??");
  EXPECT_EQ(lines[1], kHeader);
  EXPECT_EQ(CountOf(result.out, kPause), 0);
  // The first zone of the last line: the table runs to its last entry.
  EXPECT_EQ(lines.back().substr(0, 14), " 102          ");
}

}  // namespace
}  // namespace talact
