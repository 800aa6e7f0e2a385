// Whole swap runs on a holiday: the copy of today's screens over the old targets with its
// fallbacks and errors, and the credit step behind them.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>

#include "swap/credit_lines.h"
#include "swap/swap_fixture.h"

namespace talact::testing {
namespace {

// The month comes first. This date picks the xmas screens, while 07-04-1992 in the ANSI-off test
// picks Inde.BBS.
constexpr const char* kChristmas = "12-25-1992";

// A credited screen opens with the credit text and goes on with the screen's second line. No test
// here writes the default screens with text of its own, so these two strings must match what the
// set-up board holds.
const std::string kDefaultBbsCredited = CrLf({std::string(kBbsCredit), "default bbs line 2"});
const std::string kDefaultScrCredited = CrLf({std::string(kScrCredit), "default scr line 2"});
// Texts that no screen contains, so a target that still reads this way after a run was not
// replaced.
const std::string kOldBbs = "yesterday's screen\r\n";
const std::string kOldScr = "yesterday's ansi\r\n";

// Tests change the screens in HOL, the targets in BOARD or the faults to inject, then run the swap
// for a date and compare status, console, diagnostics and files. Changes must come before the run,
// since the run works on what it finds.
class HolidayRunTest : public SwapRunTest {
 protected:
  // Gives the tests a board with ANSI on. The two that need it off call SetUpBoard again
  // themselves.
  void SetUp() override { SetUpBoard(); }
  // Not part of SetUp, because several tests need a board directory where a target is missing,
  // empty or named in another letter case.
  void WriteOldTargets() {
    harness.dir.Write("BOARD/WELCOME.BBS", kOldBbs);
    harness.dir.Write("BOARD/WELCOME.SCR", kOldScr);
  }
  void ExpectOldTargets() {
    // The listing is compared whole, so a stray third file fails the check as surely as a lost
    // target does.
    EXPECT_EQ(harness.dir.List("BOARD"), "WELCOME.BBS WELCOME.SCR") << "no temporary left";
    EXPECT_EQ(harness.dir.Read("BOARD/WELCOME.BBS"), kOldBbs);
    EXPECT_EQ(harness.dir.Read("BOARD/WELCOME.SCR"), kOldScr);
  }
};

TEST_F(HolidayRunTest, CopiesBothHolidayScreensAndCreditsThem) {
  WriteOldTargets();
  const auto result = RunOn(kChristmas);
  EXPECT_EQ(result.status, 0);
  // Only the end of the transcript is compared. The console shows the screen names in capitals,
  // although the file on disk is xmas.BBS.
  EXPECT_TRUE(EndsWithSwapOutput(result.transcript,
                                 TranscriptOf({"XMAS.BBS", "XMAS.SCR", "One moment please...",
                                               "Adding credits to file...", "#1 DONE, #2 DONE."})));
  EXPECT_TRUE(result.diagnostics.empty());
  EXPECT_EQ(harness.dir.List("BOARD"), "WELCOME.BBS WELCOME.SCR");
  EXPECT_EQ(harness.dir.Read("BOARD/WELCOME.BBS"), Credited("xmas.BBS", kBbsCredit));
  EXPECT_EQ(harness.dir.Read("BOARD/WELCOME.SCR"), Credited("xmas.SCR", kScrCredit));
  // The credit belongs in the copy. If it were written into the source, the holiday screen would
  // lose its own first line.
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

// The two extensions fall back separately: a default .BBS screen does not drag the .SCR one along,
// so XMAS.SCR is still used. The message gives the missing name in its own letter case, unlike the
// lines for the copied screens.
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

// The default ANSI screen is optional: a day without any .SCR screen is no failure.
TEST_F(HolidayRunTest, NoScrScreenAtAllRemovesTheScrTargetAndCreditsOnlyTheBbs) {
  // The old .SCR target has to exist here, or its absence afterwards would prove nothing about
  // removal.
  WriteOldTargets();
  std::remove(harness.dir.Path("HOL/xmas.SCR").c_str());
  std::remove(harness.dir.Path("HOL/TALACT.SCR").c_str());
  const auto result = RunOn(kChristmas);
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(EndsWithSwapOutput(
      result.transcript,
      TranscriptOf({"XMAS.BBS", "One moment please...", "Adding credits to file...", "#1 DONE,"})));
  // The message is evaluated only when the check fails, and then the list has at least one element
  // to index.
  EXPECT_TRUE(result.diagnostics.empty()) << result.diagnostics[0];
  EXPECT_EQ(harness.dir.List("BOARD"), "WELCOME.BBS");
  EXPECT_EQ(harness.dir.Read("BOARD/WELCOME.BBS"), Credited("xmas.BBS", kBbsCredit));
}

TEST_F(HolidayRunTest, AnsiOffRemovesTheOldScrTargetAndDoesNotReplaceIt) {
  // Replaces the ANSI setting made in SetUp. The old .SCR target is written after it, so that
  // there is something to remove.
  SetUpBoard({}, /*ansi=*/false);
  harness.dir.Write("BOARD/WELCOME.SCR", kOldScr);
  const auto result = RunOn("07-04-1992");
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(EndsWithSwapOutput(
      result.transcript,
      TranscriptOf({"INDE.BBS", "One moment please...", "Adding credits to file...", "#1 DONE,"})));
  EXPECT_EQ(harness.dir.List("BOARD"), "WELCOME.BBS");
  EXPECT_EQ(harness.dir.Read("BOARD/WELCOME.BBS"), Credited("Inde.BBS", kBbsCredit));
  EXPECT_EQ(result.screen->RowText(result.screen->CursorRow()), "#1 DONE,") << "no newline follows";
  // The visible text is 8 characters long, so column 10 lies beyond the comma: the cursor has
  // moved on over blank space, which the row text leaves out, and waits on the same row.
  EXPECT_EQ(result.screen->CursorColumn(), 10);
}

// The holiday screens are both present here, yet the run stops: the default .BBS screen is
// required even on a day that would not use it. The check comes before a target is touched.
TEST_F(HolidayRunTest, MissingDefaultScreenEndsTheRunWithTheTargetsAsTheyWere) {
  WriteOldTargets();
  std::remove(harness.dir.Path("HOL/TALACT.BBS").c_str());
  const auto result = RunOn(kChristmas);
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(EndsWithSwapOutput(result.transcript,
                                 TranscriptOf({"TALACT.BBS DOESN'T EXIST.  PROGRAM ABANDONED!"})));
  ExpectOldTargets();
  // An assertion that stops the test, because the next check indexes the first element.
  ASSERT_EQ(result.diagnostics.size(), 1U);
  EXPECT_NE(result.diagnostics[0].find(harness.dir.Path("HOL/TALACT.BBS")), std::string::npos)
      << result.diagnostics[0];
}

// A screen of 0 bytes counts as absent, and stays in the screen directory.
struct EmptyScreenCase {
  // Becomes the last part of the test's name, so it must be unique among the rows and hold only
  // letters, digits or underscores.
  const char* name;
  // File name within HOL, without the directory.
  const char* empty_screen;
  int status;
  // Last console lines of the run, in order.
  std::vector<std::string> output;
};

// SetUp runs anew for each row, so a row empties one screen on an otherwise complete board.
class EmptyScreenTest : public HolidayRunTest,
                        public ::testing::WithParamInterface<EmptyScreenCase> {};

TEST_P(EmptyScreenTest, CountsAsAbsentAndStays) {
  const auto& param = GetParam();
  harness.dir.Write(std::string("HOL/") + param.empty_screen, "");
  const auto result = RunOn(kChristmas);
  EXPECT_EQ(result.status, param.status);
  EXPECT_TRUE(EndsWithSwapOutput(result.transcript, TranscriptOf(param.output)));
  EXPECT_EQ(harness.dir.Read(std::string("HOL/") + param.empty_screen), "");
}

// The rows expect the same console lines and status as the tests above that delete the same
// screen. Only the missing default .BBS screen ends the run with status 1; the other two have a
// fallback.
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

TEST_F(HolidayRunTest, EmptyTargetIsReplaced) {
  harness.dir.Write("BOARD/WELCOME.BBS", "");
  const auto result = RunOn(kChristmas);
  EXPECT_EQ(result.status, 0) << result.transcript;
  EXPECT_EQ(harness.dir.Read("BOARD/WELCOME.BBS"), Credited("xmas.BBS", kBbsCredit));
}

// A board on a case-sensitive disk asks for its display file by the name it has.
TEST_F(HolidayRunTest, TargetKeepsItsHostNameLetterCaseIncluded) {
  harness.dir.Write("BOARD/welcome.bbs", "yesterday's screen\r\n");
  harness.dir.Write("BOARD/Welcome.Scr", "");  // absent to the probe, its name kept all the same
  const auto result = RunOn(kChristmas);
  EXPECT_EQ(result.status, 0) << result.transcript;
  // Exactly two names means that no WELCOME.BBS or WELCOME.SCR was created beside the existing
  // files. Capitals sort before small letters, so Welcome.Scr comes first.
  EXPECT_EQ(harness.dir.List("BOARD"), "Welcome.Scr welcome.bbs");
  EXPECT_EQ(harness.dir.Read("BOARD/welcome.bbs"), Credited("xmas.BBS", kBbsCredit));
  EXPECT_EQ(harness.dir.Read("BOARD/Welcome.Scr"), Credited("xmas.SCR", kScrCredit));
}

// The counterpart of the test above: with no existing file to take a name from, the capitals are
// used.
TEST_F(HolidayRunTest, NewTargetGetsTheNameAsComposed) {
  const auto result = RunOn(kChristmas);
  EXPECT_EQ(result.status, 0) << result.transcript;
  EXPECT_EQ(harness.dir.List("BOARD"), "WELCOME.BBS WELCOME.SCR");
}

TEST_F(HolidayRunTest, SecondRunOnTheSameDayGivesTheSameTargets) {
  // The first run must succeed, since its files are the reference for the second.
  ASSERT_EQ(RunOn(kChristmas).status, 0);
  const std::string bbs = harness.dir.Read("BOARD/WELCOME.BBS");
  const std::string scr = harness.dir.Read("BOARD/WELCOME.SCR");
  const auto again = RunOn(kChristmas);
  EXPECT_EQ(again.status, 0);
  // The second run starts over targets that already carry the credit. Equal contents show that
  // credits do not pile up from run to run.
  EXPECT_EQ(harness.dir.Read("BOARD/WELCOME.BBS"), bbs);
  EXPECT_EQ(harness.dir.Read("BOARD/WELCOME.SCR"), scr);
  EXPECT_EQ(harness.dir.List("BOARD"), "WELCOME.BBS WELCOME.SCR");
}

// A target is put in place only once both are written, so a failed copy leaves both as they
// were, and the credit step finds the first one not replaced.
TEST_F(HolidayRunTest, FailedCopyIsReportedOnceAndLeavesBothTargets) {
  WriteOldTargets();
  // The fault is keyed by the target's final path, not by the name of a temporary file.
  faulty.faults.push_back(
      {InjectedFaults::Job::kOpenWrite, harness.dir.Path("BOARD/WELCOME.BBS"), ENOSPC});
  const auto result = RunFaultyOn(kChristmas);
  EXPECT_EQ(result.status, 1);
  // The console does not mention the failed copy itself. It lists both screens as usual, and the
  // trouble first shows in the credit step.
  EXPECT_TRUE(EndsWithSwapOutput(
      result.transcript,
      TranscriptOf({"XMAS.BBS", "XMAS.SCR", "One moment please...", "Adding credits to file...",
                    "TARGET FILE DOES NOT EXIST."})));
  ASSERT_EQ(result.diagnostics.size(), 2U);  // the copy's line, then the end of the run
  EXPECT_NE(result.diagnostics[0].find(harness.dir.Path("BOARD/WELCOME.BBS")), std::string::npos)
      << result.diagnostics[0];
  EXPECT_NE(result.diagnostics[0].find("No space left on device"), std::string::npos)
      << result.diagnostics[0];
  ExpectOldTargets();
}

TEST_F(HolidayRunTest, WriteThatFailsHalfwayLeavesBothTargetsAndNoTemporary) {
  WriteOldTargets();
  // The fault strikes the .SCR target, the second of the pair, so this also shows that a .BBS copy
  // without trouble of its own is held back and cleaned up.
  faulty.faults.push_back(
      {InjectedFaults::Job::kWrite, harness.dir.Path("BOARD/WELCOME.SCR"), ENOSPC, 10});
  const auto result = RunFaultyOn(kChristmas);
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(EndsWithSwapOutput(
      result.transcript,
      TranscriptOf({"XMAS.BBS", "XMAS.SCR", "One moment please...", "Adding credits to file...",
                    "TARGET FILE DOES NOT EXIST."})));
  ExpectOldTargets();
}

// The .BBS target is in place before the rename of the .SCR one fails: the console says so.
TEST_F(HolidayRunTest, FailedRenameOfTheSecondTargetLeavesItOld) {
  WriteOldTargets();
  faulty.faults.push_back(
      {InjectedFaults::Job::kCommit, harness.dir.Path("BOARD/WELCOME.SCR"), EIO});
  const auto result = RunFaultyOn(kChristmas);
  EXPECT_EQ(result.status, 1);
  // The first mark is already on the row when the second target is found not replaced, so the
  // message follows it on the same line.
  EXPECT_TRUE(EndsWithSwapOutput(
      result.transcript,
      TranscriptOf({"XMAS.BBS", "XMAS.SCR", "One moment please...", "Adding credits to file...",
                    "#1 DONE, TARGET FILE DOES NOT EXIST."})));
  ASSERT_EQ(result.diagnostics.size(), 2U);
  EXPECT_NE(result.diagnostics[0].find("cannot replace " + harness.dir.Path("BOARD/WELCOME.SCR")),
            std::string::npos)
      << result.diagnostics[0];
  // The one failure here that leaves a mixed pair: a new .BBS target beside yesterday's .SCR one,
  // with the unused temporary gone.
  EXPECT_EQ(harness.dir.Read("BOARD/WELCOME.BBS"), Credited("xmas.BBS", kBbsCredit));
  EXPECT_EQ(harness.dir.Read("BOARD/WELCOME.SCR"), kOldScr);
  EXPECT_EQ(harness.dir.List("BOARD"), "WELCOME.BBS WELCOME.SCR");
}

// A target left out is removed after the other is in place; a removal that fails is reported
// and fails the run, after the console's usual end.
TEST_F(HolidayRunTest, FailedRemovalOfALeftOutTargetIsReportedAndFailsTheRun) {
  SetUpBoard({}, /*ansi=*/false);
  WriteOldTargets();
  faulty.faults.push_back(
      {InjectedFaults::Job::kRemove, harness.dir.Path("BOARD/WELCOME.SCR"), EACCES});
  const auto result = RunFaultyOn(kChristmas);
  EXPECT_EQ(result.status, 1);
  // The console matches that of a successful run with ANSI off, so only the status and the
  // diagnostic reveal the failure.
  EXPECT_TRUE(EndsWithSwapOutput(
      result.transcript,
      TranscriptOf({"XMAS.BBS", "One moment please...", "Adding credits to file...", "#1 DONE,"})));
  // One line, not two as after a failed copy: the credit step went through, so no second line
  // about the end of the run is added.
  ASSERT_EQ(result.diagnostics.size(), 1U);
  EXPECT_EQ(result.diagnostics[0],
            "cannot remove " + harness.dir.Path("BOARD/WELCOME.SCR") + ": Permission denied");
  EXPECT_EQ(harness.dir.Read("BOARD/WELCOME.BBS"), Credited("xmas.BBS", kBbsCredit));
  EXPECT_EQ(harness.dir.Read("BOARD/WELCOME.SCR"), kOldScr);
}

// The targets are new, but whether they reached the disk is not known: the run says so.
TEST_F(HolidayRunTest, BoardDirectoryThatCannotBeSyncedFailsTheRunAfterItsEnd) {
  faulty.faults.push_back({InjectedFaults::Job::kSync, harness.dir.Path("BOARD"), EIO});
  const auto result = RunFaultyOn(kChristmas);
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(EndsWithSwapOutput(result.transcript,
                                 TranscriptOf({"XMAS.BBS", "XMAS.SCR", "One moment please...",
                                               "Adding credits to file...", "#1 DONE, #2 DONE."})));
  ASSERT_EQ(result.diagnostics.size(), 1U);
  // The message names the directory with a closing slash, although the fault is registered without
  // one.
  EXPECT_EQ(result.diagnostics[0],
            "cannot sync " + harness.dir.Path("BOARD") + "/: Input/output error");
  // Status 1 does not imply old targets here: the new contents are in place and stay there.
  EXPECT_EQ(harness.dir.Read("BOARD/WELCOME.SCR"), Credited("xmas.SCR", kScrCredit));
}

}  // namespace
}  // namespace talact::testing
