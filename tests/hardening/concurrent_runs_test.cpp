// Runs started together on one board, as cron and a sysop's own run, or two nodes sharing the
// board, may be: each waits for the one before, and every one ends whole.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "hardening/real_board.h"
#include "support/temp_dir.h"
#include "support/text.h"

namespace talact::testing {
namespace {

TEST(ConcurrentRunsTest, EightRunsAtOnceAllSucceedAndLeaveWholeTargets) {
  TempDir dir;
  dir.Write("TALACT.CFG", CrLf({"at once", "test", "WELCOME.BBS", "HOL", "BOARD", "A", "0"}));
  dir.Write("ONOFF.LST", AllBuiltinHolidaysOff());
  dir.Write("ADDHOL.LST", HolidayTodayList("XMAS"));
  dir.Write("HOL/TALACT.BBS", CrLf({"@CLS@", "default"}));
  // Large enough that a run takes a while, and small ones would leave no room for overlap.
  std::string picture;
  for (int i = 0; i < 4000; ++i) picture += "@0E@\xDB\xDB row " + std::to_string(i) + "\r\n";
  dir.Write("HOL/XMAS.BBS", "@CLS@\r\n" + picture);
  dir.Write("HOL/XMAS.SCR", "\x1b[2J\r\n" + picture);
  dir.Write("HOL/EMPTY.BBS", "");  // counts as absent to each run, and stays
  dir.MakeDir("BOARD");

  ASSERT_EQ(RunProgram(dir.path()).status, 0);
  const Snapshot clean = TakeSnapshot(dir.path());

  constexpr int kRuns = 8;
  constexpr int kRounds = 20;
  for (int round = 0; round < kRounds; ++round) {
    dir.Write("BOARD/WELCOME.BBS", "yesterday's screen\r\n");
    dir.Write("BOARD/WELCOME.SCR", "yesterday's ansi\r\n");
    std::vector<ProcessResult> results(kRuns);
    std::vector<std::thread> runs;
    for (int i = 0; i < kRuns; ++i) {
      runs.emplace_back([&, i] { results[i] = RunProgram(dir.path()); });
    }
    for (auto& run : runs) run.join();
    for (const auto& result : results) {
      EXPECT_EQ(result.status, 0) << "round " << round << ": " << result.err;
      EXPECT_EQ(result.err, "") << "round " << round;
    }
    EXPECT_EQ(TakeSnapshot(dir.path()), clean) << "round " << round;
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace talact::testing
