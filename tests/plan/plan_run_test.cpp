// Plan runs on a small board: what the text says, what -q leaves on standard error, and the exit
// status of a range with and without trouble.
#include "plan/plan_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "settings/switch_list.h"
#include "support/injected_faults.h"
#include "support/run_harness.h"
#include "support/text.h"

namespace talact::testing {
namespace {

// Works on its own copy of the lines, so the caller's stay as they were. The temporary directory
// differs from run to run; with "<root>" in its place the expected texts can be fixed.
std::vector<std::string> Rooted(std::vector<std::string> lines, const std::string& root) {
  for (auto& line : lines) {
    // The search starts again at the front after each replacement, since a line can name the
    // directory twice, as in "gets <root>/HOL/TALACT.BBS, since <root>/HOL/BOXD.BBS is missing".
    // It ends only because "<root>" does not itself contain the directory's path; an empty `root`
    // would be found for ever.
    for (auto at = line.find(root); at != std::string::npos; at = line.find(root)) {
      line.replace(at, root.size(), "<root>");
    }
  }
  return lines;
}

// Options for a plan of `days` days that starts on the harness clock's date, that day included.
// Without a format the run writes the plan as text to its output; with `quiet` the output stays
// empty and the findings go to the diagnostics.
RunOptions Plan(int days, bool quiet = false, std::optional<PlanFormat> format = std::nullopt) {
  RunOptions options;
  options.plan_days = days;
  options.quiet = quiet;
  options.format = format;
  return options;
}

// Christmas to New Year with every holiday on: screens for Christmas alone, the operator's
// BOXD on Boxing Day without any, New Year's .BBS screen saved as UTF-8 and no .SCR screen, and
// a pick list of a present screen and a missing one.
class PlanRunTest : public ::testing::Test {
 protected:
  // The nine days from 24 December divide into five holidays (24, 25, 26, 31 December and 1
  // January) and four days, 27 to 30 December, left to the pick. Counts and dates in the tests
  // below rest on this, so a screen added or dropped here changes several of them.
  void SetUp() override {
    harness.WriteStandardBoard({"NORMAL.BBS", "GONE.BBS"});
    harness.dir.Write("HOL/TALACT.BBS", "@CLS@\r\ndefault\r\n");
    harness.dir.Write("HOL/TALACT.SCR", "\x1b[2J\r\ndefault\r\n");
    harness.dir.Write("HOL/xmas.BBS", "@CLS@\r\nxmas\r\n");
    harness.dir.Write("HOL/xmas.SCR", "\x1b[2J\r\nxmas\r\n");
    harness.dir.Write("HOL/NORMAL.BBS", "@CLS@\r\nnormal\r\n");
    // Three box-drawing characters, each one byte in CP437 but three in UTF-8. They give the
    // finding "3 CP437 characters written as UTF-8"; the file is still present, so the swap copies
    // it and the day does not fall back on its account.
    harness.dir.Write("HOL/NewY.BBS", "@CLS@\r\n\u2554\u2550\u2557\r\n");
    harness.dir.Write("ADDHOL.LST", "1226BOXD\r\n");
    harness.clock.Set("12-24-2026");
  }

  std::vector<std::string> Lines(const std::string& text) {
    return Rooted(TranscriptLines(text), harness.dir.path());
  }

  RunHarness harness;
};

// Status 1 comes from the days and screens with trouble, not from a plan that broke off: the
// diagnostics are empty and the whole report is in the output.
TEST_F(PlanRunTest, TextGivesTheSummaryTheDaysAndTheFindings) {
  const RunResult result = harness.Run({}, Plan(9));
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.diagnostics, std::vector<std::string>{});
  EXPECT_EQ(result.transcript, "");
  const std::vector<std::string> lines = Lines(result.output);
  const std::vector<std::string> summary(lines.begin(), lines.begin() + 8);
  // Falling back are 24, 26 and 31 December and 1 January; the four pick days may. The 14 screens
  // are two each for xmev, xmas, BOXD, NYEv, NewY and TALACT, and one each for the picks NORMAL
  // and GONE. The nine problems are both files of xmev, BOXD and NYEv, both of NewY (one missing,
  // one UTF-8) and GONE.BBS.
  EXPECT_EQ(summary, (std::vector<std::string>{
                         "Plan of 9 days from 2026-12-24 to 2027-01-01",
                         "  holidays: 5 days",
                         "  falls back: 4 days (a screen of the day is missing)",
                         "  may fall back: 4 days (a screen the pick may choose is missing)",
                         "  fails: 0 days (the swap run would end with an error)",
                         "  screens: 14 checked, 9 with problems",
                         "  targets: <root>/BOARD/WELCOME.BBS, <root>/BOARD/WELCOME.SCR",
                         "",
                     }));
  // The day's heading and the lines after it, `count` in all. The date is matched at the start of
  // a line only, so the summary's "from 2026-12-24" is passed over, and the heading is found with
  // or without marks such as "[falls back]" behind it.
  const auto entry = [&lines](const std::string& date, std::size_t count) {
    const auto at = std::find_if(lines.begin(), lines.end(),
                                 [&](const std::string& line) { return line.rfind(date, 0) == 0; });
    EXPECT_NE(at, lines.end()) << date;
    return std::vector<std::string>(at, at + static_cast<std::ptrdiff_t>(count));
  };
  // Both screens are there, so the heading carries no mark.
  EXPECT_EQ(entry("2026-12-25", 5),
            (std::vector<std::string>{"2026-12-25", "  Friday", "  holiday 10 xmas, built in",
                                      "  WELCOME.BBS gets <root>/HOL/xmas.BBS",
                                      "  WELCOME.SCR gets <root>/HOL/xmas.SCR"}));
  // Two holidays meet on this day, and the higher entry number wins: 103 from the operator's list
  // beats the built-in 65. The winner has no screens, yet the beaten one is not tried in its
  // place; both targets take the default screens.
  EXPECT_EQ(entry("2026-12-26", 6),
            (std::vector<std::string>{
                "2026-12-26 [falls back]", "  Saturday",
                "  holiday 103 BOXD, from ADDHOL.LST line 1", "  beats 65 WHIN, built in",
                "  WELCOME.BBS gets <root>/HOL/TALACT.BBS, since <root>/HOL/BOXD.BBS is missing "
                "or empty",
                "  WELCOME.SCR gets <root>/HOL/TALACT.SCR, since <root>/HOL/BOXD.SCR is missing "
                "or empty"}));
  // Each possible pick is listed with its own outcome. One of the two is present, which makes the
  // day "may fall back" and not "falls back". The .SCR target is left out for both picks, even
  // where TALACT.BBS stands in and TALACT.SCR is there.
  EXPECT_EQ(
      entry("2026-12-27", 9),
      (std::vector<std::string>{
          "2026-12-27 [may fall back]", "  Sunday", "  no holiday; the pick chooses from 2 screens",
          "  pick NORMAL.BBS: <root>/HOL/NORMAL.BBS", "    WELCOME.BBS gets <root>/HOL/NORMAL.BBS",
          "    WELCOME.SCR is left out", "  pick GONE.BBS: <root>/HOL/GONE.BBS is missing or empty",
          "    WELCOME.BBS gets <root>/HOL/TALACT.BBS, since <root>/HOL/GONE.BBS is missing "
          "or empty",
          "    WELCOME.SCR is left out"}));
  // The two marks have separate causes: the missing .SCR screen makes the day fall back although
  // its .BBS screen is used, and the UTF-8 .BBS screen makes it a problem screen.
  EXPECT_EQ(entry("2027-01-01", 5),
            (std::vector<std::string>{
                "2027-01-01 [falls back] [problem screen]", "  Friday",
                "  holiday 1 NewY, built in", "  WELCOME.BBS gets <root>/HOL/NewY.BBS",
                "  WELCOME.SCR gets <root>/HOL/TALACT.SCR, since <root>/HOL/NewY.SCR is missing "
                "or empty"}));
  // The list of screens ends the text, so everything from its heading on is compared. The order is
  // by bytes, capitals before small letters: NYEv stands before NewY, and xmas after TALACT. A
  // screen used on several days, such as GONE.BBS, is listed once.
  const auto screens = std::find(lines.begin(), lines.end(), "Screens:");
  ASSERT_NE(screens, lines.end());
  EXPECT_EQ(
      std::vector<std::string>(screens, lines.end()),
      (std::vector<std::string>{
          "Screens:",
          "  <root>/HOL/BOXD.BBS: problem: missing or empty",
          "  <root>/HOL/BOXD.SCR: problem: missing or empty",
          "  <root>/HOL/GONE.BBS: problem: missing or empty",
          "  <root>/HOL/NORMAL.BBS: no findings",
          "  <root>/HOL/NYEv.BBS: problem: missing or empty",
          "  <root>/HOL/NYEv.SCR: problem: missing or empty",
          "  <root>/HOL/NewY.BBS: problem: saved as UTF-8: 3 CP437 characters written as UTF-8",
          "  <root>/HOL/NewY.SCR: problem: missing or empty",
          "  <root>/HOL/TALACT.BBS: no findings",
          "  <root>/HOL/TALACT.SCR: no findings",
          "  <root>/HOL/xmas.BBS: no findings",
          "  <root>/HOL/xmas.SCR: no findings",
          "  <root>/HOL/xmev.BBS: problem: missing or empty",
          "  <root>/HOL/xmev.SCR: problem: missing or empty",
      }));
}

// Eight day lines, then nine screen lines, the same nine that the text counts as problems. 25
// December is well and goes unnamed. The line of 1 January names only the missing NewY.SCR; the
// UTF-8 fault of NewY.BBS shows among the screens alone.
TEST_F(PlanRunTest, QuietNamesEachDayThatNeedsTheSysopThenEachScreenProblem) {
  const RunResult result = harness.Run({}, Plan(9, true));
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.output, "");
  EXPECT_EQ(result.transcript, "");
  EXPECT_EQ(Rooted(result.diagnostics, harness.dir.path()),
            (std::vector<std::string>{
                "2026-12-24: falls back; missing or empty: <root>/HOL/xmev.BBS <root>/HOL/xmev.SCR",
                "2026-12-26: falls back; missing or empty: <root>/HOL/BOXD.BBS <root>/HOL/BOXD.SCR",
                "2026-12-27: may fall back; missing or empty: <root>/HOL/GONE.BBS",
                "2026-12-28: may fall back; missing or empty: <root>/HOL/GONE.BBS",
                "2026-12-29: may fall back; missing or empty: <root>/HOL/GONE.BBS",
                "2026-12-30: may fall back; missing or empty: <root>/HOL/GONE.BBS",
                "2026-12-31: falls back; missing or empty: <root>/HOL/NYEv.BBS <root>/HOL/NYEv.SCR",
                "2027-01-01: falls back; missing or empty: <root>/HOL/NewY.SCR",
                "<root>/HOL/BOXD.BBS: missing or empty",
                "<root>/HOL/BOXD.SCR: missing or empty",
                "<root>/HOL/GONE.BBS: missing or empty",
                "<root>/HOL/NYEv.BBS: missing or empty",
                "<root>/HOL/NYEv.SCR: missing or empty",
                "<root>/HOL/NewY.BBS: saved as UTF-8: 3 CP437 characters written as UTF-8",
                "<root>/HOL/NewY.SCR: missing or empty",
                "<root>/HOL/xmev.BBS: missing or empty",
                "<root>/HOL/xmev.SCR: missing or empty",
            }));
}

// Without TALACT.BBS every holiday fails with 253, and a pick of the missing screen with 250
// (its stand-in cannot be copied); a pick of a present screen still works.
TEST_F(PlanRunTest, DaysWhoseRunWouldFailAreNamedWithTheNumber) {
  std::filesystem::remove(harness.dir.Path("HOL/TALACT.BBS"));
  // Starts the range on Christmas, whose own two screens are both there: it fails with 253 all the
  // same. The third day, 27 December, is the first one left to the pick.
  harness.clock.Set("12-25-2026");
  const RunResult result = harness.Run({}, Plan(3, true));
  EXPECT_EQ(result.status, 1);
  const std::vector<std::string> lines = Rooted(result.diagnostics, harness.dir.path());
  // Only the day lines are compared here; the screen findings may follow them. The check must stop
  // the test, since the lines below are read by index.
  ASSERT_GE(lines.size(), 3U);
  EXPECT_EQ(lines[0], "2026-12-25: error 253: <root>/HOL/TALACT.BBS is missing or empty");
  EXPECT_EQ(lines[1], "2026-12-26: error 253: <root>/HOL/TALACT.BBS is missing or empty");
  // One day can have both an error and a fallback: the pick of GONE.BBS needs the absent
  // TALACT.BBS, while NORMAL.BBS can still be copied.
  EXPECT_EQ(lines[2],
            "2026-12-27: error 250: <root>/HOL/TALACT.BBS cannot be copied; may fall back; "
            "missing or empty: <root>/HOL/GONE.BBS");
}

TEST_F(PlanRunTest, AScreenThatCannotBeReadFailsTheDaysThatCopyIt) {
  // The fault is laid over the harness's files and hits only the opening of this one path for
  // reading. The screen is still there and not empty, so the day does not turn to TALACT.BBS: it
  // is an error 250, and the screen's finding gives the system's reason.
  InjectedFaults faulty(harness.files);
  faulty.faults.push_back(
      {InjectedFaults::Job::kOpenRead, harness.dir.Path("HOL/xmas.BBS"), EACCES});
  harness.clock.Set("12-25-2026");
  const RunResult result = harness.RunOver(faulty, {}, Plan(1, true));
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(Rooted(result.diagnostics, harness.dir.path()),
            (std::vector<std::string>{
                "2026-12-25: error 250: <root>/HOL/xmas.BBS cannot be copied",
                "<root>/HOL/xmas.BBS: cannot be read: Permission denied",
            }));
}

// An error that ends every run ends the plan with the same line and number.
TEST_F(PlanRunTest, AnErrorOfEveryRunEndsThePlan) {
  // The missing screens directory is found before any day is reported, so even a plan that is not
  // quiet leaves its output empty. The number 76 is in the message; the exit status is 1.
  std::filesystem::remove_all(harness.dir.Path("HOL"));
  const RunResult no_screens = harness.Run({}, Plan(9));
  EXPECT_EQ(no_screens.status, 1);
  EXPECT_EQ(no_screens.output, "");
  EXPECT_EQ(Rooted(no_screens.diagnostics, harness.dir.path()),
            std::vector<std::string>{"error 76: <root>/HOL/TALACT.BBS: no such directory"});
  // The screens directory is still gone at this point, yet the error is now 255: the missing setup
  // file is met first.
  std::filesystem::remove(harness.dir.Path("TALACT.CFG"));
  const RunResult no_setup = harness.Run({}, Plan(9, true));
  EXPECT_EQ(no_setup.status, 1);
  ASSERT_EQ(no_setup.diagnostics.size(), 1U);
  EXPECT_EQ(no_setup.diagnostics[0].rfind("error 255: ", 0), 0U) << no_setup.diagnostics[0];
}

// A board whose every day gets its own screens: status 0, and -q says nothing.
TEST_F(PlanRunTest, AllWellIsStatusZero) {
  // Replaces the pick list of the fixture, whose GONE.BBS would make each pick day one that may
  // fall back. With the built-in holidays off as well, the 30 days need just the xmas screens on
  // Christmas and NORMAL.BBS on the others; the UTF-8 screen of New Year is not among them.
  harness.WriteConfig(StandardConfig({"NORMAL.BBS"}));
  harness.dir.Write("ONOFF.LST", CrLf(std::vector<std::string>(102, "OFF")));
  harness.dir.Write("ADDHOL.LST", "1225xmas\r\n");
  const RunResult result = harness.Run({}, Plan(30, true));
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.diagnostics, std::vector<std::string>{});
}

// Ten days of March in seasons, every built-in holiday off: a one-code season without screens,
// a season that the first line hides, a season of a pair that is there and one that is not,
// one of two codes without screens, one that the operator's holiday on 9 March hides, one
// whose screens are there (cut by the range's end) and one after the range.
class SeasonPlanTest : public ::testing::Test {
 protected:
  // Among several lines that cover a day the first one counts, and a holiday goes before them all.
  // ONE, HALF, GONE and LOST get no screens. SHADOW, HIDDEN and LATE do get theirs, so a plan that
  // checked them by mistake would list them with "no findings" and raise the count of screens.
  void SetUp() override {
    harness.WriteStandardBoard();
    harness.dir.Write("ONOFF.LST", CrLf(std::vector<std::string>(102, "OFF")));
    harness.dir.Write("ADDHOL.LST", "0309HOLI\r\n");
    harness.dir.Write(
        "SEASONS.LST",
        CrLf({"0301-0303 ONE", "0302-0303 SHADOW", "0304-0306 PAIR HALF", "0307-0308 GONE LOST",
              "0309-0309 HIDDEN", "0310-0312 GOOD", "0320-0325 LATE"}));
    for (const char* code : {"TALACT", "PAIR", "HOLI", "GOOD", "SHADOW", "HIDDEN", "LATE"}) {
      harness.dir.Write(std::string("HOL/") + code + ".BBS", "@CLS@\r\nart\r\n");
      harness.dir.Write(std::string("HOL/") + code + ".SCR", "\x1b[2J\r\nart\r\n");
    }
    harness.clock.Set("03-01-2026");
  }

  RunHarness harness;
};

// A season's day falls back as a holiday's does when every code it may draw falls back, and may
// fall back when some do; the summary counts the season's days; the screens checked are those
// of the seasons the range's days use, and no others.
TEST_F(SeasonPlanTest, MarksCountsAndScreensOfSeasonDays) {
  const RunResult result = harness.Run({}, Plan(10));
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.diagnostics, std::vector<std::string>{});
  const std::vector<std::string> lines = Rooted(TranscriptLines(result.output), harness.dir.path());
  ASSERT_GE(lines.size(), 7U);
  // Nine of the ten days are season days, all but the holiday on 9 March. 1 to 3 and 7 to 8 March
  // fall back, 4 to 6 March may. Eight codes are checked, the default TALACT included, at two
  // screens each: 16, of which the eight of ONE, HALF, GONE and LOST are missing.
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 7),
            (std::vector<std::string>{
                "Plan of 10 days from 2026-03-01 to 2026-03-10",
                "  holidays: 1 day",
                "  seasons: 9 days",
                "  falls back: 5 days (a screen of the day is missing)",
                "  may fall back: 3 days (a screen the pick or the season may choose is missing)",
                "  fails: 0 days (the swap run would end with an error)",
                "  screens: 16 checked, 8 with problems",
            }));
  // Only the headings of the days begin with the year; the lines below them are indented and the
  // summary begins with "Plan".
  std::vector<std::string> dates;
  std::copy_if(lines.begin(), lines.end(), std::back_inserter(dates),
               [](const std::string& line) { return line.starts_with("2026-"); });
  EXPECT_EQ(
      dates,
      (std::vector<std::string>{
          "2026-03-01 [falls back]", "2026-03-02 [falls back]", "2026-03-03 [falls back]",
          "2026-03-04 [may fall back]", "2026-03-05 [may fall back]", "2026-03-06 [may fall back]",
          "2026-03-07 [falls back]", "2026-03-08 [falls back]", "2026-03-09", "2026-03-10"}));
  const auto screens = std::find(lines.begin(), lines.end(), "Screens:");
  ASSERT_NE(screens, lines.end());
  EXPECT_EQ(std::vector<std::string>(screens + 1, lines.end()),
            (std::vector<std::string>{
                "  <root>/HOL/GONE.BBS: problem: missing or empty",
                "  <root>/HOL/GONE.SCR: problem: missing or empty",
                "  <root>/HOL/GOOD.BBS: no findings",
                "  <root>/HOL/GOOD.SCR: no findings",
                "  <root>/HOL/HALF.BBS: problem: missing or empty",
                "  <root>/HOL/HALF.SCR: problem: missing or empty",
                "  <root>/HOL/HOLI.BBS: no findings",
                "  <root>/HOL/HOLI.SCR: no findings",
                "  <root>/HOL/LOST.BBS: problem: missing or empty",
                "  <root>/HOL/LOST.SCR: problem: missing or empty",
                "  <root>/HOL/ONE.BBS: problem: missing or empty",
                "  <root>/HOL/ONE.SCR: problem: missing or empty",
                "  <root>/HOL/PAIR.BBS: no findings",
                "  <root>/HOL/PAIR.SCR: no findings",
                "  <root>/HOL/TALACT.BBS: no findings",
                "  <root>/HOL/TALACT.SCR: no findings",
            }));

  const RunResult quiet = harness.Run({}, Plan(10, true));
  EXPECT_EQ(quiet.status, 1);
  EXPECT_EQ(quiet.output, "");
  const std::vector<std::string> warned = Rooted(quiet.diagnostics, harness.dir.path());
  // Eight days with trouble and eight missing screens. The days come first, so index 8 below is
  // the first line about a screen. 9 and 10 March are well and have no line.
  ASSERT_EQ(warned.size(), 16U);
  EXPECT_EQ(std::vector<std::string>(warned.begin(), warned.begin() + 8),
            (std::vector<std::string>{
                "2026-03-01: falls back; missing or empty: <root>/HOL/ONE.BBS <root>/HOL/ONE.SCR",
                "2026-03-02: falls back; missing or empty: <root>/HOL/ONE.BBS <root>/HOL/ONE.SCR",
                "2026-03-03: falls back; missing or empty: <root>/HOL/ONE.BBS <root>/HOL/ONE.SCR",
                "2026-03-04: may fall back; missing or empty: <root>/HOL/HALF.BBS "
                "<root>/HOL/HALF.SCR",
                "2026-03-05: may fall back; missing or empty: <root>/HOL/HALF.BBS "
                "<root>/HOL/HALF.SCR",
                "2026-03-06: may fall back; missing or empty: <root>/HOL/HALF.BBS "
                "<root>/HOL/HALF.SCR",
                "2026-03-07: falls back; missing or empty: <root>/HOL/GONE.BBS <root>/HOL/GONE.SCR "
                "<root>/HOL/LOST.BBS <root>/HOL/LOST.SCR",
                "2026-03-08: falls back; missing or empty: <root>/HOL/GONE.BBS <root>/HOL/GONE.SCR "
                "<root>/HOL/LOST.BBS <root>/HOL/LOST.SCR",
            }));
  EXPECT_EQ(warned[8], "<root>/HOL/GONE.BBS: missing or empty");

  // The days whose season screens are all there: status 0, and -q says nothing.
  harness.clock.Set("03-09-2026");
  // 9 and 10 March use only the HOLI and GOOD screens; the missing ones belong to days before the
  // range and no longer count.
  const RunResult well = harness.Run({}, Plan(2, true));
  EXPECT_EQ(well.status, 0);
  EXPECT_EQ(well.diagnostics, std::vector<std::string>{});
}

struct StretchCase {
  const char* name;
  const char* season;
  const char* today;
  int days;
  std::vector<std::string> lines;  // of the one event: UID, DTSTART and the line after it
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const StretchCase& c, std::ostream* out) { *out << c.name; }

// The UID carries the first day of the whole stretch, looked for backwards from the range, while
// DTSTART is the first day within the range. On 1 June 2026, 366 days back is 31 May 2025, the
// date in the last UID. DTEND is the day after the last one, as iCalendar counts it, so a single
// day from 1 June ends on 2 June.
const StretchCase kStretchCases[] = {
    // The calendar's last day has no day after it for DTEND: the stretch counts its days.
    {"ToTheCalendarsEnd",
     "1229-0102 GOOD",
     "12-29-9999",
     3,
     {"UID:99991229-season-1229-0102@talact", "DTSTART;VALUE=DATE:99991229", "DURATION:P3D"}},
    // The first day is looked for no further back than the calendar's first day,
    {"FromTheCalendarsStart",
     "1230-0105 GOOD",
     "01-03-0001",
     1,
     {"UID:00010101-season-1230-0105@talact", "DTSTART;VALUE=DATE:00010103",
      "DTEND;VALUE=DATE:00010104"}},
    // nor more than 366 days, which a season of every day without a holiday meets.
    {"AtMostAYearBack",
     "0101-1231 GOOD",
     "06-01-2026",
     1,
     {"UID:20250531-season-0101-1231@talact", "DTSTART;VALUE=DATE:20260601",
      "DTEND;VALUE=DATE:20260602"}},
};

class StretchEventTest : public ::testing::TestWithParam<StretchCase> {};

TEST_P(StretchEventTest, OneEventWithItsUidAndEnd) {
  const StretchCase& c = GetParam();
  RunHarness harness;
  harness.WriteStandardBoard();
  // With a built-in holiday left on, that day would not be the season's, and the stretch could
  // begin later or break into two events.
  harness.dir.Write("ONOFF.LST", CrLf(std::vector<std::string>(102, "OFF")));
  harness.dir.Write("SEASONS.LST", std::string(c.season) + "\r\n");
  harness.dir.Write("HOL/GOOD.BBS", "@CLS@\r\nart\r\n");
  harness.dir.Write("HOL/GOOD.SCR", "\x1b[2J\r\nart\r\n");
  harness.clock.Set(c.today);
  const RunResult result = harness.Run({}, Plan(c.days, false, PlanFormat::kIcs));
  EXPECT_EQ(result.diagnostics, std::vector<std::string>{});
  EXPECT_EQ(CountOf(result.output, "BEGIN:VEVENT"), 1) << result.output;
  std::vector<std::string> lines = testing::Split(result.output, "\r\n");
  // Takes out the time stamp, so that the UID, the start and the end or duration are three lines
  // in a row wherever the stamp stands among them.
  std::erase_if(lines, [](const std::string& line) { return line.starts_with("DTSTAMP:"); });
  const auto uid = std::find_if(lines.begin(), lines.end(),
                                [](const std::string& line) { return line.starts_with("UID:"); });
  // Also catches an output without any UID line: the distance is then 0, and the test stops before
  // it reads three lines from there.
  ASSERT_GE(lines.end() - uid, 3);
  EXPECT_EQ(std::vector<std::string>(uid, uid + 3), c.lines);
}

// The names become part of the test names, so each must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, StretchEventTest, ::testing::ValuesIn(kStretchCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace talact::testing

namespace talact::testing {
namespace {

// Read back, the switch list keeps on exactly the holidays on now whose screens are all there:
// the .BBS one, and with the ANSI switch on the .SCR one too. The range plays no part.
TEST(SwitchListPlanTest, KeepsOnTheHolidaysWhoseScreensAreAllThere) {
  // The screens leave three candidates: 10 (xmas) and 70 (BOSS) with both files, and 1 (NewY) with
  // its .BBS file alone. NewY is therefore on only when ANSI is off and no .SCR screen is needed.
  for (const bool ansi : {true, false}) {
    SCOPED_TRACE(ansi ? "ANSI on" : "ANSI off");
    RunHarness harness;
    harness.WriteStandardBoard({}, ansi);
    std::vector<std::string> switches(102, "ON");
    // Entry 6, Hall, is off now and has both screens: the new list must leave it off, since having
    // screens does not turn a holiday on. The vector counts from 0 and the entries from 1.
    switches[6 - 1] = "OFF";
    harness.dir.Write("ONOFF.LST", CrLf(switches));
    for (const char* screen :
         {"xmas.BBS", "xmas.SCR", "NewY.BBS", "Hall.BBS", "Hall.SCR", "BOSS.BBS", "BOSS.SCR"}) {
      harness.dir.Write(std::string("HOL/") + screen, "@CLS@\r\nart\r\n");
    }
    // The status is 0 although many holidays have no screens: in this format a missing screen is
    // an entry switched off, not trouble to report.
    const RunResult year = harness.Run({}, Plan(365, false, PlanFormat::kOnOff));
    EXPECT_EQ(year.status, 0);
    EXPECT_EQ(year.diagnostics, std::vector<std::string>{});
    // The output goes straight through the reader of ONOFF.LST, which shows that it can serve as
    // that file, reasons behind the codes included. The flags are indexed by entry number, from 1.
    const SwitchFlags flags = ReadSwitchList(year.output);
    std::vector<int> on;
    for (int entry = 1; entry <= 102; ++entry) {
      if (flags[entry] == 1) on.push_back(entry);
    }
    EXPECT_EQ(on, (ansi ? std::vector<int>{10, 70} : std::vector<int>{1, 10, 70}));
    // One line for each of the 102 built-in holidays and no heading, since a line's place in the
    // list decides which holiday it switches.
    EXPECT_EQ(CountOf(year.output, "\r\n"), 102);
    EXPECT_NE(year.output.find("OFF   6 Hall  switched off\r\n"), std::string::npos);
    EXPECT_EQ(harness.Run({}, Plan(1, false, PlanFormat::kOnOff)).output, year.output);
  }
}

}  // namespace
}  // namespace talact::testing
