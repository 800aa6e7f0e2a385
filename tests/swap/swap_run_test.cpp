// Whole swap runs on a holiday: removal of the old targets, the copy of today's screens with
// its fallbacks and errors, and the credit step behind them.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>

#include "swap/credit_lines.h"
#include "swap/swap_fixture.h"

namespace talact::testing {
namespace {

constexpr const char* kChristmas = "12-25-1992";

const std::string kDefaultBbsCredited = CrLf({std::string(kBbsCredit), "default bbs line 2"});
const std::string kDefaultScrCredited = CrLf({std::string(kScrCredit), "default scr line 2"});

class HolidayRunTest : public SwapRunTest {
 protected:
  void SetUp() override { SetUpBoard(); }
};

TEST_F(HolidayRunTest, CopiesBothHolidayScreensAndCreditsThem) {
  harness.dir.Write("BOARD/WELCOME.BBS", "yesterday's screen\r\n");
  harness.dir.Write("BOARD/WELCOME.SCR", "yesterday's ansi\r\n");
  const auto result = RunOn(kChristmas);
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(EndsWithSwapOutput(result.transcript,
                                 TranscriptOf({"XMAS.BBS", "XMAS.SCR", "One moment please...",
                                               "Adding credits to file...", "#1 DONE, #2 DONE."})));
  EXPECT_TRUE(result.diagnostics.empty());
  EXPECT_EQ(harness.dir.List("BOARD"), "WELCOME.BBS WELCOME.SCR");
  EXPECT_EQ(harness.dir.Read("BOARD/WELCOME.BBS"), Credited("xmas.BBS", kBbsCredit));
  EXPECT_EQ(harness.dir.Read("BOARD/WELCOME.SCR"), Credited("xmas.SCR", kScrCredit));
  EXPECT_EQ(harness.dir.Read("HOL/xmas.BBS"),
            CrLf({"first line of xmas.BBS", "picture of xmas.BBS"}))
      << "the screen itself is left alone";
}

TEST_F(HolidayRunTest, MissingHolidayScrFallsBackOnTheDefaultScr) {
  std::remove(harness.dir.Path("HOL/xmas.SCR").c_str());
  const auto result = RunOn(kChristmas);
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(EndsWithSwapOutput(result.transcript,
                                 TranscriptOf({"XMAS.BBS", "TALACT.SCR", "One moment please...",
                                               "Adding credits to file...", "#1 DONE, #2 DONE."})));
  EXPECT_EQ(harness.dir.Read("BOARD/WELCOME.BBS"), Credited("xmas.BBS", kBbsCredit));
  EXPECT_EQ(harness.dir.Read("BOARD/WELCOME.SCR"), kDefaultScrCredited);
}

TEST_F(HolidayRunTest, MissingHolidayBbsIsReplacedByTheDefaultAndItsScrStillLookedFor) {
  std::remove(harness.dir.Path("HOL/xmas.BBS").c_str());
  const auto result = RunOn(kChristmas);
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(EndsWithSwapOutput(
      result.transcript,
      TranscriptOf({"xmas.BBS DOESN'T EXIST.  WRITING TALACT.BBS !", "TALACT.BBS", "XMAS.SCR",
                    "One moment please...", "Adding credits to file...", "#1 DONE, #2 DONE."})));
  EXPECT_EQ(harness.dir.Read("BOARD/WELCOME.BBS"), kDefaultBbsCredited);
  EXPECT_EQ(harness.dir.Read("BOARD/WELCOME.SCR"), Credited("xmas.SCR", kScrCredit));
}

TEST_F(HolidayRunTest, NoScrScreenAtAllLeavesNoScrTargetAndTheCreditStepEnds) {
  std::remove(harness.dir.Path("HOL/xmas.SCR").c_str());
  std::remove(harness.dir.Path("HOL/TALACT.SCR").c_str());
  const auto result = RunOn(kChristmas);
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(EndsWithSwapOutput(
      result.transcript,
      TranscriptOf({"XMAS.BBS", "One moment please...", "Adding credits to file...",
                    "#1 DONE, TARGET FILE DOES NOT EXIST."})));
  EXPECT_EQ(harness.dir.Read("BOARD/WELCOME.BBS"), Credited("xmas.BBS", kBbsCredit))
      << "the .BBS target stays credited";
  EXPECT_FALSE(harness.dir.Exists("BOARD/WELCOME.SCR"));
}

TEST_F(HolidayRunTest, AnsiOffRemovesTheOldScrTargetAndDoesNotReplaceIt) {
  SetUpBoard({}, /*ansi=*/false);
  harness.dir.Write("BOARD/WELCOME.SCR", "yesterday's ansi\r\n");
  const auto result = RunOn("07-04-1992");
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(EndsWithSwapOutput(
      result.transcript,
      TranscriptOf({"INDE.BBS", "One moment please...", "Adding credits to file...", "#1 DONE,"})));
  EXPECT_EQ(harness.dir.List("BOARD"), "WELCOME.BBS");
  EXPECT_EQ(harness.dir.Read("BOARD/WELCOME.BBS"), Credited("Inde.BBS", kBbsCredit));
  EXPECT_EQ(result.screen->RowText(result.screen->CursorRow()), "#1 DONE,") << "no newline follows";
  EXPECT_EQ(result.screen->CursorColumn(), 10);
}

TEST_F(HolidayRunTest, MissingDefaultScreenEndsTheRunWithTheTargetsRemoved) {
  harness.dir.Write("BOARD/WELCOME.BBS", "yesterday's screen\r\n");
  harness.dir.Write("BOARD/WELCOME.SCR", "yesterday's ansi\r\n");
  std::remove(harness.dir.Path("HOL/TALACT.BBS").c_str());
  const auto result = RunOn(kChristmas);
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(EndsWithSwapOutput(result.transcript,
                                 TranscriptOf({"TALACT.BBS DOESN'T EXIST.  PROGRAM ABANDONED!"})));
  EXPECT_EQ(harness.dir.List("BOARD"), "");
  ASSERT_EQ(result.diagnostics.size(), 1U);
  EXPECT_NE(result.diagnostics[0].find(harness.dir.Path("HOL/TALACT.BBS")), std::string::npos)
      << result.diagnostics[0];
}

// A screen of 0 bytes counts as absent and is deleted from the screen directory.
struct EmptyScreenCase {
  const char* name;
  const char* empty_screen;
  int status;
  std::vector<std::string> output;
};

class EmptyScreenTest : public HolidayRunTest,
                        public ::testing::WithParamInterface<EmptyScreenCase> {};

TEST_P(EmptyScreenTest, CountsAsAbsentAndIsDeleted) {
  const auto& param = GetParam();
  harness.dir.Write(std::string("HOL/") + param.empty_screen, "");
  const auto result = RunOn(kChristmas);
  EXPECT_EQ(result.status, param.status);
  EXPECT_TRUE(EndsWithSwapOutput(result.transcript, TranscriptOf(param.output)));
  EXPECT_FALSE(harness.dir.Exists(std::string("HOL/") + param.empty_screen));
}

const EmptyScreenCase kEmptyScreenCases[] = {
    {"HolidayBbs",
     "xmas.BBS",
     0,
     {"xmas.BBS DOESN'T EXIST.  WRITING TALACT.BBS !", "TALACT.BBS", "XMAS.SCR",
      "One moment please...", "Adding credits to file...", "#1 DONE, #2 DONE."}},
    {"HolidayScr",
     "xmas.SCR",
     0,
     {"XMAS.BBS", "TALACT.SCR", "One moment please...", "Adding credits to file...",
      "#1 DONE, #2 DONE."}},
    {"DefaultBbs", "TALACT.BBS", 1, {"TALACT.BBS DOESN'T EXIST.  PROGRAM ABANDONED!"}},
};

INSTANTIATE_TEST_SUITE_P(Screens, EmptyScreenTest, ::testing::ValuesIn(kEmptyScreenCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(HolidayRunTest, EmptyTargetIsRemovedByTheProbeAndReplaced) {
  harness.dir.Write("BOARD/WELCOME.BBS", "");
  const auto result = RunOn(kChristmas);
  EXPECT_EQ(result.status, 0) << result.transcript;
  EXPECT_EQ(harness.dir.Read("BOARD/WELCOME.BBS"), Credited("xmas.BBS", kBbsCredit));
}

// A board on a case-sensitive disk asks for its display file by the name it has.
TEST_F(HolidayRunTest, TargetKeepsItsHostNameLetterCaseIncluded) {
  harness.dir.Write("BOARD/welcome.bbs", "yesterday's screen\r\n");
  harness.dir.Write("BOARD/Welcome.Scr", "");  // removed by the probe, its name kept all the same
  const auto result = RunOn(kChristmas);
  EXPECT_EQ(result.status, 0) << result.transcript;
  EXPECT_EQ(harness.dir.List("BOARD"), "Welcome.Scr welcome.bbs");
  EXPECT_EQ(harness.dir.Read("BOARD/welcome.bbs"), Credited("xmas.BBS", kBbsCredit));
  EXPECT_EQ(harness.dir.Read("BOARD/Welcome.Scr"), Credited("xmas.SCR", kScrCredit));
  EXPECT_EQ(result.state.RemovedTargetBbs, harness.dir.Path("BOARD/welcome.bbs"));
}

TEST_F(HolidayRunTest, NewTargetGetsTheNameAsComposed) {
  const auto result = RunOn(kChristmas);
  EXPECT_EQ(result.status, 0) << result.transcript;
  EXPECT_EQ(harness.dir.List("BOARD"), "WELCOME.BBS WELCOME.SCR");
  EXPECT_TRUE(result.state.RemovedTargetBbs.empty());
}

TEST_F(HolidayRunTest, SecondRunOnTheSameDayGivesTheSameTargets) {
  ASSERT_EQ(RunOn(kChristmas).status, 0);
  const std::string bbs = harness.dir.Read("BOARD/WELCOME.BBS");
  const std::string scr = harness.dir.Read("BOARD/WELCOME.SCR");
  const auto again = RunOn(kChristmas);
  EXPECT_EQ(again.status, 0);
  EXPECT_EQ(harness.dir.Read("BOARD/WELCOME.BBS"), bbs);
  EXPECT_EQ(harness.dir.Read("BOARD/WELCOME.SCR"), scr);
  EXPECT_EQ(harness.dir.List("BOARD"), "WELCOME.BBS WELCOME.SCR");
}

TEST_F(HolidayRunTest, FailedCopyIsReportedOnceAndTheCreditStepFindsNoTarget) {
  faulty.faults.push_back(
      {InjectedFaults::Job::kOpenWrite, harness.dir.Path("BOARD/WELCOME.BBS"), ENOSPC});
  const auto result = RunFaultyOn(kChristmas);
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(EndsWithSwapOutput(
      result.transcript,
      TranscriptOf({"XMAS.BBS", "XMAS.SCR", "One moment please...", "Adding credits to file...",
                    "TARGET FILE DOES NOT EXIST."})));
  ASSERT_EQ(result.diagnostics.size(), 2U);  // the copy's line, then the end of the run
  EXPECT_NE(result.diagnostics[0].find(harness.dir.Path("BOARD/WELCOME.BBS")), std::string::npos)
      << result.diagnostics[0];
  EXPECT_NE(result.diagnostics[0].find("No space left on device"), std::string::npos)
      << result.diagnostics[0];
  EXPECT_EQ(harness.dir.Read("BOARD/WELCOME.SCR"), Credited("xmas.SCR", kScrCredit))
      << "the .SCR copy went on";
}

TEST_F(HolidayRunTest, FailedRemovalIsReportedOnceAndTheRunGoesOn) {
  harness.dir.Write("BOARD/WELCOME.BBS", "yesterday's screen\r\n");
  faulty.faults.push_back(
      {InjectedFaults::Job::kRemove, harness.dir.Path("BOARD/WELCOME.BBS"), EACCES});
  const auto result = RunFaultyOn(kChristmas);
  EXPECT_EQ(result.status, 0) << result.transcript;
  ASSERT_EQ(result.diagnostics.size(), 1U);
  EXPECT_NE(result.diagnostics[0].find(harness.dir.Path("BOARD/WELCOME.BBS")), std::string::npos)
      << result.diagnostics[0];
  EXPECT_EQ(harness.dir.Read("BOARD/WELCOME.BBS"), Credited("xmas.BBS", kBbsCredit));
}

TEST_F(HolidayRunTest, TargetWriteThatFailsHalfwayLeavesNoTargetAndNoTemporary) {
  faulty.faults.push_back(
      {InjectedFaults::Job::kWrite, harness.dir.Path("BOARD/WELCOME.BBS"), ENOSPC, 10});
  const auto result = RunFaultyOn(kChristmas);
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(EndsWithSwapOutput(
      result.transcript,
      TranscriptOf({"XMAS.BBS", "XMAS.SCR", "One moment please...", "Adding credits to file...",
                    "TARGET FILE DOES NOT EXIST."})));
  EXPECT_EQ(harness.dir.List("BOARD"), "WELCOME.SCR") << "no half-written .BBS target";
}

}  // namespace
}  // namespace talact::testing
