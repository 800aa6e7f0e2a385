// Whole swap runs on a holiday: the copy of today's screens over the old targets with its
// fallbacks, and the credit step behind them. A disk that fails them is in the fault table of
// the hardening tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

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

class HolidayRunTest : public SwapRunTest {
 protected:
  void SetUp() override { SetUpBoard(); }
  void WriteOldTargets() {
    harness.dir.Write("BOARD/WELCOME.BBS", kOldBbs);
    harness.dir.Write("BOARD/WELCOME.SCR", kOldScr);
  }
};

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

// What a target holds after the run.
enum class Holds : std::uint8_t {
  kOld,      // yesterday's screen
  kHoliday,  // today's holiday screen with the credit line
  kDefault,  // the default screen with the credit line
  kNothing,  // the target is gone
};

// Runs on Christmas Day over the old targets that differ only in the screens taken away.
struct ScreensCase {
  const char* name;
  std::vector<std::string> removed;  // from HOL/
  int status;
  std::vector<std::string> output;
  Holds bbs;
  Holds scr;
  std::vector<std::string> named;  // what each line on standard error names, below the root
};

void PrintTo(const ScreensCase& param, std::ostream* out) { *out << param.name; }

class ScreensRunTest : public HolidayRunTest, public ::testing::WithParamInterface<ScreensCase> {
 protected:
  // The names in HOL/ with what each holds.
  [[nodiscard]] std::string Screens() const {
    std::string screens;
    for (const auto& name : Split(harness.dir.List("HOL"), " ")) {
      screens += name + ": " + harness.dir.Read("HOL/" + name) + "\n";
    }
    return screens;
  }
};

TEST_P(ScreensRunTest, CopiesWhatIsThereAndFallsBackForTheRest) {
  const ScreensCase& param = GetParam();
  WriteOldTargets();
  for (const auto& screen : param.removed) std::remove(harness.dir.Path("HOL/" + screen).c_str());
  const std::string screens = Screens();
  const auto result = RunOn(kChristmas);
  EXPECT_EQ(result.status, param.status);
  EXPECT_TRUE(EndsWithSwapOutput(result.transcript, TranscriptOf(param.output)));
  ASSERT_EQ(result.diagnostics.size(), param.named.size()) << TranscriptOf(result.diagnostics);
  for (std::size_t i = 0; i < param.named.size(); ++i) {
    EXPECT_NE(result.diagnostics[i].find(harness.dir.Path(param.named[i])), std::string::npos)
        << result.diagnostics[i];
  }

  std::string board;  // no temporary left, no target but those kept
  const auto expect = [&](const std::string& target, Holds holds, const std::string& old_bytes,
                          const std::string& holiday, const std::string& fallback) {
    if (holds == Holds::kNothing) return;
    board += (board.empty() ? "" : " ") + target;
    const std::string bytes = harness.dir.Read("BOARD/" + target);
    EXPECT_EQ(bytes, holds == Holds::kOld       ? old_bytes
                     : holds == Holds::kHoliday ? holiday
                                                : fallback)
        << target;
  };
  expect("WELCOME.BBS", param.bbs, kOldBbs, Credited("xmas.BBS", kBbsCredit), kDefaultBbsCredited);
  expect("WELCOME.SCR", param.scr, kOldScr, Credited("xmas.SCR", kScrCredit), kDefaultScrCredited);
  EXPECT_EQ(harness.dir.List("BOARD"), board);
  EXPECT_EQ(Screens(), screens) << "the screens themselves are left alone";
}

const ScreensCase kScreensCases[] = {
    {"BothHolidayScreens",
     {},
     0,
     {"XMAS.BBS", "XMAS.SCR", "One moment please...", "Adding credits to file...",
      "#1 DONE, #2 DONE."},
     Holds::kHoliday,
     Holds::kHoliday,
     {}},
    {"HolidayScrMissing",
     {"xmas.SCR"},
     0,
     {"XMAS.BBS", "TALACT.SCR", "One moment please...", "Adding credits to file...",
      "#1 DONE, #2 DONE."},
     Holds::kHoliday,
     Holds::kDefault,
     {"HOL/xmas.SCR"}},
    // The default stands in for the holiday's .BBS screen, and its .SCR screen is still looked
    // for.
    {"HolidayBbsMissing",
     {"xmas.BBS"},
     0,
     {"xmas.BBS DOESN'T EXIST.  WRITING TALACT.BBS !", "TALACT.BBS", "XMAS.SCR",
      "One moment please...", "Adding credits to file...", "#1 DONE, #2 DONE."},
     Holds::kDefault,
     Holds::kHoliday,
     {"HOL/xmas.BBS"}},
    // The default ANSI screen is optional: a day without any .SCR screen is no failure, and the
    // .SCR target goes.
    {"NoScrScreenAtAll",
     {"xmas.SCR", "TALACT.SCR"},
     0,
     {"XMAS.BBS", "One moment please...", "Adding credits to file...", "#1 DONE,"},
     Holds::kHoliday,
     Holds::kNothing,
     {}},
    {"DefaultBbsMissing",
     {"TALACT.BBS"},
     1,
     {"TALACT.BBS DOESN'T EXIST.  PROGRAM ABANDONED!"},
     Holds::kOld,
     Holds::kOld,
     {"HOL/TALACT.BBS"}},
};

INSTANTIATE_TEST_SUITE_P(Screens, ScreensRunTest, ::testing::ValuesIn(kScreensCases),
                         [](const auto& row) { return std::string(row.param.name); });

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

}  // namespace
}  // namespace talact::testing
