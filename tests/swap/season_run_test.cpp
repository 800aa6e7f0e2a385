// Whole swap runs on the days of a season: the pair of a drawn code put in place as a holiday's,
// with the same fallbacks, and a holiday that always wins over the season.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "swap/credit_lines.h"
#include "swap/swap_fixture.h"

namespace talact::testing {
namespace {

// Also the last day of the winter season below, so it checks that the end date is included.
constexpr const char* kLeapDay = "02-29-1992";  // no holiday
constexpr const char* kChristmas = "12-25-1992";
// The range runs over the year's end: December 1 to February 29.
constexpr const char* kWinter = "1201-0229 SNOW\r\n";

// The credit takes the place of the default screen's first line, so only its second line is left
// to expect.
const std::string kDefaultBbsCredited = CrLf({std::string(kBbsCredit), "default bbs line 2"});
const std::string kDefaultScrCredited = CrLf({std::string(kScrCredit), "default scr line 2"});
// These steps come after the screen names and before the closing line in every expected output
// here.
const std::vector<std::string> kCreditSteps = {"One moment please...", "Adding credits to file..."};

// Works on its own copy of the lines. Then({"SNOW.BBS"}, "#1 DONE,") gives four: the screen name,
// the two credit steps and the closing line.
std::vector<std::string> Then(std::vector<std::string> lines, const std::string& last) {
  lines.insert(lines.end(), kCreditSteps.begin(), kCreditSteps.end());
  lines.push_back(last);
  return lines;
}

// The .BBS warning carries the number 252; the .SCR one below has none. The test puts <root> in
// place of the temporary directory before comparing.
std::string MissingBbs(const std::string& screen) {
  return "warning 252: <root>/HOL/" + screen +
         ": the holiday screen is missing or empty; writing TALACT.BBS instead";
}
std::string MissingScr(const std::string& screen) {
  return "warning: <root>/HOL/" + screen +
         ": the holiday screen is missing or empty; writing TALACT.SCR instead";
}

// One day's run: what lies on disk before it, then what the console, the board directory and
// standard error must show.
struct SeasonCase {
  const char* name;
  const char* date;
  const char* seasons;               // SEASONS.LST
  // Spelled as on disk, which may differ in letter case from the code in SEASONS.LST.
  std::vector<std::string> screens;  // written to HOL/ beside the defaults and xmas
  std::vector<std::string> gone;     // taken from HOL/
  bool ansi;
  std::vector<std::string> output;
  std::string board;  // the names in BOARD/ afterwards
  // Without a value the content is not compared; a target that must be absent is caught by the
  // list of names in board.
  std::optional<std::string> bbs_target;
  std::optional<std::string> scr_target;
  // The default lets rows that expect no warning leave this field out.
  std::vector<std::string> diagnostics = {};  // <root> is the board's directory
};
void PrintTo(const SeasonCase& c, std::ostream* out) { *out << c.name; }

class SeasonRunTest : public SwapRunTest, public ::testing::WithParamInterface<SeasonCase> {};

// The order of the setup matters: the board with its defaults and xmas screens first, then the
// row's own screens, and only then the removals, which may take away defaults.
TEST_P(SeasonRunTest, PutsTheDrawnCodesPairInPlaceAsAHolidays) {
  const SeasonCase& c = GetParam();
  SetUpBoard({"NORMAL1.BBS"}, c.ansi);
  WriteScreen("NORMAL1.BBS");
  for (const auto& screen : c.screens) WriteScreen(screen);
  for (const auto& gone : c.gone) std::remove(harness.dir.Path("HOL/" + gone).c_str());
  harness.dir.Write("SEASONS.LST", c.seasons);
  // Both targets are there from the day before, so a day without a .SCR screen has to remove one
  // and not merely fail to write it.
  harness.dir.Write("BOARD/WELCOME.BBS", "yesterday's screen\r\n");
  harness.dir.Write("BOARD/WELCOME.SCR", "yesterday's ansi\r\n");

  const RunResult result = RunOn(c.date);
  EXPECT_EQ(result.status, 0);
  // Only the end of the transcript is compared, so console text before the swap's own lines does
  // not matter.
  EXPECT_TRUE(EndsWithSwapOutput(result.transcript, TranscriptOf(c.output)));
  // The result is const, so the paths are replaced in a copy. Only the first occurrence in each
  // line is replaced, enough for the messages expected here, which name one path.
  std::vector<std::string> diagnostics = result.diagnostics;
  for (auto& line : diagnostics) {
    if (const auto at = line.find(harness.dir.path()); at != std::string::npos) {
      line.replace(at, harness.dir.path().size(), "<root>");
    }
  }
  EXPECT_EQ(diagnostics, c.diagnostics);
  EXPECT_EQ(harness.dir.List("BOARD"), c.board);
  if (c.bbs_target) {
    EXPECT_EQ(harness.dir.Read("BOARD/WELCOME.BBS"), *c.bbs_target);
  }
  if (c.scr_target) {
    EXPECT_EQ(harness.dir.Read("BOARD/WELCOME.SCR"), *c.scr_target);
  }
}

const SeasonCase kSeasonCases[] = {
    {"PairOfTheCode",
     kLeapDay,
     kWinter,
     {"SNOW.BBS", "SNOW.SCR"},
     {},
     true,
     Then({"SNOW.BBS", "SNOW.SCR"}, "#1 DONE, #2 DONE."),
     "WELCOME.BBS WELCOME.SCR",
     Credited("SNOW.BBS", kBbsCredit),
     Credited("SNOW.SCR", kScrCredit)},
    {"CodeFindsItsScreensInAnyLetterCase",
     kLeapDay,
     "1201-0229 Snow\r\n",
     {"snow.bbs", "SNOW.scr"},
     {},
     true,
     Then({"SNOW.BBS", "SNOW.SCR"}, "#1 DONE, #2 DONE."),
     "WELCOME.BBS WELCOME.SCR",
     Credited("snow.bbs", kBbsCredit),
     Credited("SNOW.scr", kScrCredit)},
    {"AnsiSwitchOffLeavesTheScrScreenOut",
     kLeapDay,
     kWinter,
     {"SNOW.BBS", "SNOW.SCR"},
     {},
     false,
     Then({"SNOW.BBS"}, "#1 DONE,"),
     "WELCOME.BBS",
     Credited("SNOW.BBS", kBbsCredit),
     std::nullopt},
    {"MissingBbsScreenFallsBackOnTheDefault",
     kLeapDay,
     kWinter,
     {"SNOW.SCR"},
     {},
     true,
     Then({"SNOW.BBS DOESN'T EXIST.  WRITING TALACT.BBS !", "TALACT.BBS", "SNOW.SCR"},
          "#1 DONE, #2 DONE."),
     "WELCOME.BBS WELCOME.SCR",
     kDefaultBbsCredited,
     Credited("SNOW.SCR", kScrCredit),
     {MissingBbs("SNOW.BBS")}},
    {"MissingScrScreenFallsBackOnTheDefault",
     kLeapDay,
     kWinter,
     {"SNOW.BBS"},
     {},
     true,
     Then({"SNOW.BBS", "TALACT.SCR"}, "#1 DONE, #2 DONE."),
     "WELCOME.BBS WELCOME.SCR",
     Credited("SNOW.BBS", kBbsCredit),
     kDefaultScrCredited,
     {MissingScr("SNOW.SCR")}},
    {"NoScrScreenAtAllRemovesTheScrTarget",
     kLeapDay,
     kWinter,
     {"SNOW.BBS"},
     {"TALACT.SCR"},
     true,
     Then({"SNOW.BBS"}, "#1 DONE,"),
     "WELCOME.BBS",
     Credited("SNOW.BBS", kBbsCredit),
     std::nullopt},
    {"OverlappingSeasonsTheFirstLineWins",
     kLeapDay,
     "0201-0229 ICE\r\n1201-0229 SNOW\r\n",
     {"ICE.BBS", "ICE.SCR", "SNOW.BBS", "SNOW.SCR"},
     {},
     true,
     Then({"ICE.BBS", "ICE.SCR"}, "#1 DONE, #2 DONE."),
     "WELCOME.BBS WELCOME.SCR",
     Credited("ICE.BBS", kBbsCredit),
     Credited("ICE.SCR", kScrCredit)},
    {"HolidayInsideASeasonWins",
     kChristmas,
     kWinter,
     {"SNOW.BBS", "SNOW.SCR"},
     {},
     true,
     Then({"XMAS.BBS", "XMAS.SCR"}, "#1 DONE, #2 DONE."),
     "WELCOME.BBS WELCOME.SCR",
     Credited("xmas.BBS", kBbsCredit),
     Credited("xmas.SCR", kScrCredit)},
    // The holiday still wins: its missing screens are stood in for by the defaults, not the
    // season's.
    {"HolidayWithoutScreensInsideASeasonTakesTheDefaults",
     kChristmas,
     kWinter,
     {"SNOW.BBS", "SNOW.SCR"},
     {"xmas.BBS", "xmas.SCR"},
     true,
     Then({"xmas.BBS DOESN'T EXIST.  WRITING TALACT.BBS !", "TALACT.BBS", "TALACT.SCR"},
          "#1 DONE, #2 DONE."),
     "WELCOME.BBS WELCOME.SCR",
     kDefaultBbsCredited,
     kDefaultScrCredited,
     {MissingBbs("xmas.BBS"), MissingScr("xmas.SCR")}},
    {"DayInNoSeasonIsAnOrdinaryDay",
     kLeapDay,
     "0601-0831 SUN\r\n",
     {"SUN.BBS", "SUN.SCR"},
     {},
     true,
     Then({"No holiday today...", "NORMAL1.BBS"}, "#1 DONE,"),
     "WELCOME.BBS",
     Credited("NORMAL1.BBS", kBbsCredit),
     std::nullopt},
    {"SeasonOfABadLineIsNoSeason",
     kLeapDay,
     "1201-0229 SNOW.BBS\r\n",
     {"SNOW.BBS", "SNOW.SCR"},
     {},
     true,
     Then({"No holiday today...", "NORMAL1.BBS"}, "#1 DONE,"),
     "WELCOME.BBS",
     Credited("NORMAL1.BBS", kBbsCredit),
     std::nullopt,
     {"warning: <root>/SEASONS.LST:1: the code 'SNOW.BBS' is not 1 to 8 letters, digits, _ or -; "
      "the line is skipped"}},
};

INSTANTIATE_TEST_SUITE_P(Days, SeasonRunTest, ::testing::ValuesIn(kSeasonCases),
                         [](const auto& row) { return std::string(row.param.name); });

class SeasonDayTest : public SwapRunTest {};

// With three codes the slot is the floor of fraction times 3, plus one: 0.33 gives 0.99 and so A,
// 0.34 gives 1.02 and so B, 0.67 gives 2.01 and so C. The pairs straddle the first boundary
// closely.
TEST_F(SeasonDayTest, TheCodeFollowsOneDrawOfTheRandomSource) {
  SetUpBoard({"NORMAL1.BBS"});
  for (const char* code : {"A", "B", "C"}) {
    // Each code gets both screens, so no pick falls back on a default and the target shows which
    // code was drawn.
    WriteScreen(std::string(code) + ".BBS");
    WriteScreen(std::string(code) + ".SCR");
  }
  harness.dir.Write("SEASONS.LST", "1201-0229 A B C\r\n");
  for (const auto& [fraction, code] :
       {std::pair{0.0, "A"}, std::pair{0.33, "A"}, std::pair{0.34, "B"}, std::pair{0.67, "C"},
        std::pair{0.99, "C"}}) {
    harness.random.fraction = fraction;
    // Reset on each pass, so the check below counts this run's draws alone; a second draw for the
    // .SCR screen could split the pair.
    harness.random.draws = 0;
    const RunResult result = RunOn(kLeapDay);
    ASSERT_EQ(result.status, 0) << result.transcript;
    EXPECT_EQ(result.state.PickedName, code) << fraction;
    EXPECT_EQ(harness.random.draws, 1);
    EXPECT_EQ(harness.dir.Read("BOARD/WELCOME.BBS"),
              Credited(std::string(code) + ".BBS", kBbsCredit));
  }
}

// A file of comments and blank lines is no file at all: the same console, the same words on
// standard error, the same targets.
TEST_F(SeasonDayTest, CommentsAndBlankLinesOnlyRunAsWithoutTheFile) {
  // GONE.BBS is listed but not written, so the comparison also covers a pick whose screen is
  // missing.
  SetUpBoard({"NORMAL1.BBS", "GONE.BBS"});
  WriteScreen("NORMAL1.BBS");
  std::vector<RunResult> runs;
  std::vector<std::string> targets;
  // The cast gives both elements one type, without which the loop's list could not be deduced. The
  // null pass has to come first, because SEASONS.LST stays in place once written.
  for (const char* seasons :
       {static_cast<const char*>(nullptr), "; winter to come\r\n\r\n \t\r\n"}) {
    if (seasons != nullptr) harness.dir.Write("SEASONS.LST", seasons);
    // With two names, 0.25 falls on the first and 0.75 on the second, the one that is missing.
    for (const double fraction : {0.25, 0.75}) {
      harness.random.fraction = fraction;
      runs.push_back(RunOn(kLeapDay));
      // Read right after its run, since the next run replaces the same target.
      targets.push_back(harness.dir.Read("BOARD/WELCOME.BBS"));
    }
  }
  // Runs 0 and 1 had no SEASONS.LST, runs 2 and 3 had the one without seasons; i and i + 2 share a
  // fraction, so they must agree in everything.
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(runs[i + 2].status, runs[i].status);
    EXPECT_EQ(runs[i + 2].transcript, runs[i].transcript);
    EXPECT_EQ(runs[i + 2].diagnostics, runs[i].diagnostics);
    EXPECT_EQ(targets[i + 2], targets[i]);
  }
}

}  // namespace
}  // namespace talact::testing
