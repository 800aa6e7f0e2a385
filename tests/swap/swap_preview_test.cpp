// Dry runs: what a swap run would do, said without changing a file, and the status and warnings
// of the real run on the same board.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "app/run_options.h"
#include "hardening/board_snapshot.h"
#include "support/run_harness.h"
#include "support/text.h"

namespace talact::testing {
namespace {

// Christmas is entry 10 of the built-in holidays and also lies inside the season 1201-0229, so the
// same date serves the plain holiday rows and HolidayInASeason, where the season must not be used.
constexpr const char* kChristmas = "12-25-2026";
// No holiday falls on February 3, so the run goes on to the season or the pick. It lies in the
// season 1201-0229 only because that range runs past the end of the year.
constexpr const char* kOrdinaryDay = "02-03-2026";

// One row of the table: the board to build, the day, and what the dry run must say. The rows use
// designated initializers, which must follow the order of declaration here, so moving a field
// means moving it in each row that names it. A row leaves out what keeps its default.
struct PreviewCase {
  const char* name;
  const char* date;
  // Names for the pick list in the configuration. Listing a name does not create the screen:
  // GONE.BBS is listed in two rows and written in none, which makes it the missing pick. On a day
  // without season codes, the size of this list also sets how many real runs are made.
  std::vector<std::string> swap_files = {};
  std::vector<std::string> screens = {};       // written to HOL/ beside the defaults
  std::vector<std::string> utf8_screens = {};  // the same, saved as UTF-8 by a modern editor
  // Taken away after everything else is written, so a row can remove a default screen, or BOARD
  // together with the old targets in it.
  std::vector<std::string> gone = {};  // files or directories of the standard board taken away
  // With ANSI off no .SCR screen is copied, and the rows that turn it off expect the old
  // WELCOME.SCR to be removed.
  bool ansi = true;
  // Null leaves the file out of the board altogether, which is not the same as an empty file.
  const char* extra_holidays = nullptr;  // ADDHOL.LST
  // Expected of the loud and the quiet dry run alike, and of the worst real run. One pick out of
  // several that fails is enough to make it 1.
  int status = 0;
  // The lines from the dry run's first on, and standard error; <root> is the board's directory.
  std::vector<std::string> lines;
  // The whole of standard error in order, compared line for line, so an additional warning fails
  // the row as surely as a lost one.
  std::vector<std::string> diagnostics = {};
  // False where the dry run reports on several picks or codes at once while a real run meets just
  // one of them, and where the two word the same failure differently, as with a missing BOARD.
  bool stderr_as_real = true;     // the real run's standard error says the same
  const char* seasons = nullptr;  // SEASONS.LST
  // Stays 0 on a holiday even when a season holds the day, as in HolidayInASeason: the holiday
  // wins, nothing is drawn and one real run is enough.
  std::size_t codes = 0;          // of today's season, each a chance of the real run
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PreviewCase. Without it a failure would show the row as raw bytes instead of its name.
void PrintTo(const PreviewCase& c, std::ostream* out) { *out << c.name; }

// Builds the board of a row. It is called once for the dry runs and once more for each real run,
// so that all of them start from the same files and the same day.
void Prepare(RunHarness& harness, const PreviewCase& c) {
  harness.WriteStandardBoard(c.swap_files, c.ansi);
  for (const auto& screen : c.screens) harness.dir.Write("HOL/" + screen, screen + "\r\nart\r\n");
  for (const auto& screen : c.utf8_screens) {
    // Five characters lie outside ASCII: three box-drawing ones of three bytes each and two
    // accented letters of two bytes each. The "5 CP437 characters" in the expected warnings is
    // this count, so a change to the art must change those lines too.
    harness.dir.Write("HOL/" + screen, "@CLS@\r\n\u2554\u2550\u2557 \u00e9t\u00e9\r\n");
  }
  // Both old targets exist before the run, so there is something to overwrite or remove, and a dry
  // run that touched either would show up in the snapshot.
  harness.dir.Write("BOARD/WELCOME.BBS", "yesterday\r\n");
  harness.dir.Write("BOARD/WELCOME.SCR", "yesterday\r\n");
  if (c.extra_holidays != nullptr) harness.dir.Write("ADDHOL.LST", c.extra_holidays);
  if (c.seasons != nullptr) harness.dir.Write("SEASONS.LST", c.seasons);
  // Must stay last among the file steps, or a later write could bring back what the row takes
  // away. remove_all takes a single file or a whole directory, and a path that does not exist is
  // no error to it.
  for (const auto& gone : c.gone) std::filesystem::remove_all(harness.dir.Path(gone));
  harness.clock.Set(c.date);
}

// Each harness has a directory of its own, so its path is replaced by a fixed mark before lines
// are compared with the table. The lines are taken by value and the caller's stay as they were.
// The root must not be empty, since an empty string is found at every position and the loop would
// not end.
std::vector<std::string> Rooted(std::vector<std::string> lines, const std::string& root) {
  for (auto& line : lines) {
    // A line can name the root more than once: the "cannot copy" message holds it three times.
    // Searching again from the start is enough, because the mark put in does not contain the path.
    for (auto at = line.find(root); at != std::string::npos; at = line.find(root)) {
      line.replace(at, root.size(), "<root>");
    }
  }
  return lines;
}

// Sets just these two options and leaves the others at their defaults, so the loud and the quiet
// run differ in nothing but the output.
RunOptions DryRun(bool quiet) {
  RunOptions options;
  options.dry_run = true;
  options.quiet = quiet;
  return options;
}

// Used twice: as the first expected line of each row, and as the mark at which the test starts to
// read the transcript. It stands above the table because objects in one source file are
// initialized from top to bottom, and the rows copy it.
const std::string kHeader = "Dry run: what a swap run would do; no file is changed.";

// Where one outcome is certain, the copy lines start at the margin. Where chance decides between
// several, each pick or code has its own heading and its copy lines are indented by two spaces. A
// season of a single code counts as certain and is shown without indent.
const PreviewCase kPreviewCases[] = {
    {.name = "BuiltInHoliday",
     .date = kChristmas,
     .screens = {"xmas.BBS", "xmas.SCR"},
     .lines = {kHeader, "Today's holiday: 10 xmas, built in", "Would copy <root>/HOL/xmas.BBS",
               "        to <root>/BOARD/WELCOME.BBS", "Would copy <root>/HOL/xmas.SCR",
               "        to <root>/BOARD/WELCOME.SCR"}},
    // Entry 106 on line 3, after a line of two holidays and an empty one; it wins over Christmas.
    {.name = "OperatorsHolidayWithoutAnsi",
     .date = kChristmas,
     .screens = {"Gift.BBS"},
     .ansi = false,
     .extra_holidays = "0101NEWY,0704FETE\r\n\r\n1225Gift\r\n",
     .lines = {kHeader, "Today's holiday: 106 Gift, from ADDHOL.LST line 3",
               "It beats 10 xmas, built in", "Would copy <root>/HOL/Gift.BBS",
               "        to <root>/BOARD/WELCOME.BBS", "Would remove <root>/BOARD/WELCOME.SCR"}},
    {.name = "HolidayScreensStoodInFor",
     .date = kChristmas,
     .lines = {kHeader, "Today's holiday: 10 xmas, built in",
               "Missing or empty: <root>/HOL/xmas.BBS",
               "xmas.BBS DOESN'T EXIST.  WRITING TALACT.BBS !", "Would copy <root>/HOL/TALACT.BBS",
               "        to <root>/BOARD/WELCOME.BBS", "Missing or empty: <root>/HOL/xmas.SCR",
               "Would copy <root>/HOL/TALACT.SCR", "        to <root>/BOARD/WELCOME.SCR"},
     .diagnostics = {"warning 252: <root>/HOL/xmas.BBS: the holiday screen is missing or empty; "
                     "writing TALACT.BBS instead",
                     "warning: <root>/HOL/xmas.SCR: the holiday screen is missing or empty; "
                     "writing TALACT.SCR instead"}},
    {.name = "DefaultScreenMissing",
     .date = kChristmas,
     .screens = {"xmas.BBS", "xmas.SCR"},
     .gone = {"HOL/TALACT.BBS"},
     .status = 1,
     .lines = {kHeader, "Today's holiday: 10 xmas, built in",
               "Missing or empty: <root>/HOL/TALACT.BBS",
               "TALACT.BBS DOESN'T EXIST.  PROGRAM ABANDONED!"},
     .diagnostics = {"error 253: <root>/HOL/TALACT.BBS: the default screen is missing or empty"}},
    {.name = "OrdinaryDayWithoutScreensToPick",
     .date = kOrdinaryDay,
     .lines = {kHeader, "No holiday today.", "Would copy <root>/HOL/TALACT.BBS",
               "        to <root>/BOARD/WELCOME.BBS", "Would copy <root>/HOL/TALACT.SCR",
               "        to <root>/BOARD/WELCOME.SCR"}},
    {.name = "PickFromPresentAndMissingScreens",
     .date = kOrdinaryDay,
     .swap_files = {"NORMAL.BBS", "WINTER.SCR", "GONE.BBS"},
     .screens = {"NORMAL.BBS", "WINTER.SCR"},
     .lines = {kHeader, "No holiday today.", "The pick chooses at random from 3 screens:",
               "Present: <root>/HOL/NORMAL.BBS", "  Would copy <root>/HOL/NORMAL.BBS",
               "          to <root>/BOARD/WELCOME.BBS", "  Would remove <root>/BOARD/WELCOME.SCR",
               "Present: <root>/HOL/WINTER.SCR", "  Would write an empty <root>/BOARD/WELCOME.BBS",
               "  Would copy <root>/HOL/WINTER.SCR", "          to <root>/BOARD/WELCOME.SCR",
               "Missing or empty: <root>/HOL/GONE.BBS",
               "GONE.BBS DOESN'T EXIST.  WRITING TALACT.BBS !",
               "  Would copy <root>/HOL/TALACT.BBS", "          to <root>/BOARD/WELCOME.BBS",
               "  Would remove <root>/BOARD/WELCOME.SCR"},
     .diagnostics = {"warning 251: <root>/HOL/GONE.BBS: the picked screen is missing or empty; "
                     "writing TALACT.BBS instead"},
     .stderr_as_real = false},
    // Only the pick of the missing screen fails; the dry run says the worst chance can do.
    {.name = "PickThatWouldFailWithoutTheDefault",
     .date = kOrdinaryDay,
     .swap_files = {"NORMAL.BBS", "GONE.BBS"},
     .screens = {"NORMAL.BBS"},
     .gone = {"HOL/TALACT.BBS"},
     .status = 1,
     .lines = {kHeader, "No holiday today.",
               "The pick chooses at random from 2 screens:", "Present: <root>/HOL/NORMAL.BBS",
               "  Would copy <root>/HOL/NORMAL.BBS", "          to <root>/BOARD/WELCOME.BBS",
               "  Would remove <root>/BOARD/WELCOME.SCR", "Missing or empty: <root>/HOL/GONE.BBS",
               "GONE.BBS DOESN'T EXIST.  WRITING TALACT.BBS !",
               "  Would fail to copy <root>/HOL/TALACT.BBS",
               "                  to <root>/BOARD/WELCOME.BBS",
               "  The run would fail and leave the board as it is."},
     .diagnostics = {"warning 251: <root>/HOL/GONE.BBS: the picked screen is missing or empty; "
                     "writing TALACT.BBS instead",
                     "cannot copy <root>/HOL/TALACT.BBS to <root>/BOARD/WELCOME.BBS: "
                     "<root>/HOL/TALACT.BBS: No such file or directory"},
     .stderr_as_real = false},
    // A screen of another kind means the default screens, so the missing one ends the run once
    // every pick is shown.
    {.name = "PickOfAnotherKindWithoutTheDefault",
     .date = kOrdinaryDay,
     .swap_files = {"NOTES.TXT", "NORMAL.BBS"},
     .screens = {"NOTES.TXT", "NORMAL.BBS"},
     .gone = {"HOL/TALACT.BBS"},
     .status = 1,
     .lines = {kHeader, "No holiday today.", "The pick chooses at random from 2 screens:",
               "Present: <root>/HOL/NOTES.TXT", "  Missing or empty: <root>/HOL/TALACT.BBS",
               "Present: <root>/HOL/NORMAL.BBS", "  Would copy <root>/HOL/NORMAL.BBS",
               "          to <root>/BOARD/WELCOME.BBS", "  Would remove <root>/BOARD/WELCOME.SCR",
               "TALACT.BBS DOESN'T EXIST.  PROGRAM ABANDONED!"},
     .diagnostics = {"error 253: <root>/HOL/TALACT.BBS: the default screen is missing or empty"},
     .stderr_as_real = false},
    // The one problem a sysop cannot see in a UTF-8 terminal, warned of as the real run does.
    {.name = "HolidayScreenSavedAsUtf8",
     .date = kChristmas,
     .screens = {"xmas.SCR"},
     .utf8_screens = {"xmas.BBS"},
     .lines = {kHeader, "Today's holiday: 10 xmas, built in", "Would copy <root>/HOL/xmas.BBS",
               "        to <root>/BOARD/WELCOME.BBS", "Would copy <root>/HOL/xmas.SCR",
               "        to <root>/BOARD/WELCOME.SCR"},
     .diagnostics = {"warning: <root>/HOL/xmas.BBS: saved as UTF-8: callers see each of its 5 "
                     "CP437 characters as two or three wrong ones"}},
    // Every screen of the pick list, although the real run copies one.
    {.name = "PickOfAScreenSavedAsUtf8",
     .date = kOrdinaryDay,
     .swap_files = {"WINTER.SCR", "NORMAL.BBS"},
     .screens = {"WINTER.SCR"},
     .utf8_screens = {"NORMAL.BBS"},
     .lines = {kHeader, "No holiday today.", "The pick chooses at random from 2 screens:",
               "Present: <root>/HOL/WINTER.SCR", "  Would write an empty <root>/BOARD/WELCOME.BBS",
               "  Would copy <root>/HOL/WINTER.SCR", "          to <root>/BOARD/WELCOME.SCR",
               "Present: <root>/HOL/NORMAL.BBS", "  Would copy <root>/HOL/NORMAL.BBS",
               "          to <root>/BOARD/WELCOME.BBS", "  Would remove <root>/BOARD/WELCOME.SCR"},
     .diagnostics = {"warning: <root>/HOL/NORMAL.BBS: saved as UTF-8: callers see each of its 5 "
                     "CP437 characters as two or three wrong ones"},
     .stderr_as_real = false},
    {.name = "ScreenDirectoryMissing",
     .date = kChristmas,
     .gone = {"HOL"},
     .status = 1,
     .lines = {kHeader, "Today's holiday: 10 xmas, built in", " 76"},
     .diagnostics = {"error 76: <root>/HOL/TALACT.BBS: no such directory"}},
    {.name = "SeasonOfTwoCodes",
     .date = kOrdinaryDay,
     .swap_files = {"NORMAL.BBS"},
     .screens = {"NORMAL.BBS", "SNOW.BBS", "SNOW.SCR", "ICE.SCR"},
     .lines = {kHeader, "No holiday today.",
               "Today's season: 1201-0229, from SEASONS.LST line 2: SNOW ICE",
               "The season draws one of its 2 codes at random:", "Code SNOW:",
               "  Would copy <root>/HOL/SNOW.BBS", "          to <root>/BOARD/WELCOME.BBS",
               "  Would copy <root>/HOL/SNOW.SCR", "          to <root>/BOARD/WELCOME.SCR",
               "Code ICE:", "  Missing or empty: <root>/HOL/ICE.BBS",
               "ICE.BBS DOESN'T EXIST.  WRITING TALACT.BBS !", "  Would copy <root>/HOL/TALACT.BBS",
               "          to <root>/BOARD/WELCOME.BBS", "  Would copy <root>/HOL/ICE.SCR",
               "          to <root>/BOARD/WELCOME.SCR"},
     .diagnostics = {"warning 252: <root>/HOL/ICE.BBS: the holiday screen is missing or empty; "
                     "writing TALACT.BBS instead"},
     .stderr_as_real = false,
     .seasons = "; winter\r\n1201-0229 SNOW ICE ; drawn\r\n",
     .codes = 2},
    // A line that cannot be read warns in a dry run too; the next season holds the day.
    {.name = "SeasonOfOneCodeWithoutAnsi",
     .date = kOrdinaryDay,
     .screens = {"SNOW.BBS"},
     .ansi = false,
     .lines = {kHeader, "No holiday today.",
               "Today's season: 1201-0229, from SEASONS.LST line 2: SNOW",
               "Would copy <root>/HOL/SNOW.BBS", "        to <root>/BOARD/WELCOME.BBS",
               "Would remove <root>/BOARD/WELCOME.SCR"},
     .diagnostics = {"warning: <root>/SEASONS.LST:1: 1301 is no day of any year; the line is "
                     "skipped"},
     .seasons = "1301-0101 BAD\r\n1201-0229 SNOW\r\n",
     .codes = 1},
    {.name = "HolidayInASeason",
     .date = kChristmas,
     .screens = {"xmas.BBS", "xmas.SCR", "SNOW.BBS", "SNOW.SCR"},
     .lines = {kHeader, "Today's holiday: 10 xmas, built in", "Would copy <root>/HOL/xmas.BBS",
               "        to <root>/BOARD/WELCOME.BBS", "Would copy <root>/HOL/xmas.SCR",
               "        to <root>/BOARD/WELCOME.SCR"},
     .seasons = "1201-0229 SNOW\r\n"},
    // The real run finds it missing as it locks it, and names the directory alone.
    {.name = "BoardDirectoryMissing",
     .date = kChristmas,
     .screens = {"xmas.BBS", "xmas.SCR"},
     .gone = {"BOARD"},
     .status = 1,
     .lines = {kHeader, " 76"},
     .diagnostics = {"error 76: <root>/BOARD/WELCOME.BBS: no such directory"},
     .stderr_as_real = false},
};

// Holds no state, since one test needs several boards: one for the two dry runs and a separate one
// for each real run.
class SwapPreviewTest : public ::testing::TestWithParam<PreviewCase> {};

// Loud and quiet, the dry run changes nothing, and ends as the real run would: with the
// warnings it would write and its status, the worst of any pick chance could make.
TEST_P(SwapPreviewTest, SaysWhatTheRunWouldDoAndChangesNothing) {
  const PreviewCase& c = GetParam();
  RunHarness harness;
  Prepare(harness, c);
  // Taken after the board is complete and before the first run. The same snapshot is compared
  // after both dry runs.
  const Snapshot before = TakeSnapshot(harness.dir.path());
  const RunResult result = harness.Run({}, DryRun(false));
  EXPECT_EQ(TakeSnapshot(harness.dir.path()), before);
  EXPECT_EQ(result.status, c.status);
  EXPECT_EQ(Rooted(result.diagnostics, harness.dir.path()), c.diagnostics);
  std::vector<std::string> lines = Rooted(TranscriptLines(result.transcript), harness.dir.path());
  // The title and whatever else the console shows before the header are no concern of the table,
  // so they are cut off. The assertion stops the test if the header is missing, as there would be
  // nothing left to compare.
  const auto first = std::find(lines.begin(), lines.end(), kHeader);
  ASSERT_NE(first, lines.end()) << result.transcript;
  lines.erase(lines.begin(), first);
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  // Empty rows at the end have been dropped, but an empty row between two lines still counts as a
  // difference.
  EXPECT_EQ(lines, c.lines) << result.transcript;

  // Runs on the same board as the loud run, which is possible because that run left it as it was.
  // Quiet silences the console alone: status and standard error must stay the same.
  const RunResult quiet = harness.Run({}, DryRun(true));
  EXPECT_EQ(TakeSnapshot(harness.dir.path()), before);
  EXPECT_EQ(quiet.status, c.status);
  EXPECT_EQ(quiet.transcript, "");
  // No root needs replacing here, as both runs used the same directory.
  EXPECT_EQ(quiet.diagnostics, result.diagnostics);

  // The real run of each pick or code (one run on a day without either), each on a board of
  // its own.
  const std::size_t picks = c.codes != 0 ? c.codes : std::max<std::size_t>(c.swap_files.size(), 1);
  // Statuses are 0 for success and 1 for failure in this table, so the largest one seen is the
  // worst that chance could bring.
  int worst = 0;
  for (std::size_t slot = 0; slot < picks; ++slot) {
    // A real run overwrites the targets, so each pick gets a fresh board. On a shared one, the
    // second run would start from the result of the first.
    RunHarness real;
    Prepare(real, c);
    // The middle of the share that belongs to this slot, well away from the borders where rounding
    // could tip the draw to a neighbour. With 3 picks the fractions are about 0.167, 0.5 and
    // 0.833; with a single run it is 0.5.
    real.random.fraction = (static_cast<double>(slot) + 0.5) / static_cast<double>(picks);
    const RunResult done = real.Run();
    worst = std::max(worst, done.status);
    // Compared with the table and not with the dry run's own lines, because this board has another
    // root. Where the flag is off, only the status of the real run counts.
    if (c.stderr_as_real) {
      EXPECT_EQ(Rooted(done.diagnostics, real.dir.path()), c.diagnostics);
    }
  }
  // Checked after the loop, since a single run may well do better than the dry run said. In
  // PickThatWouldFailWithoutTheDefault the slot of NORMAL.BBS ends with 0 and that of GONE.BBS
  // with 1, so the worst is the 1 of the row.
  EXPECT_EQ(worst, c.status);
}

// The row's name becomes part of the test's name. GoogleTest accepts only letters, digits and
// underscores there and refuses duplicates, so a new row needs a name of its own without spaces or
// dashes.
INSTANTIATE_TEST_SUITE_P(Cases, SwapPreviewTest, ::testing::ValuesIn(kPreviewCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace talact::testing
