// What the options change about a run, each alone and together, against the same run without
// them.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/run.h"
#include "hardening/board_snapshot.h"
#include "support/run_harness.h"

namespace talact {
namespace {

using testing::RunHarness;
using testing::RunResult;
using testing::Snapshot;
using testing::TakeSnapshot;

constexpr const char* kOrdinaryDay = "02-03-2026";
constexpr const char* kChristmas = "12-25-2026";

// The standard board with screens for Christmas, so that no day of these runs needs a repair.
void PrepareBoard(RunHarness& harness) {
  harness.WriteStandardBoard();
  harness.dir.Write("HOL/XMAS.BBS", testing::CrLf({"@CLS@xmas", "xmas bbs"}));
  harness.dir.Write("HOL/XMAS.SCR", testing::CrLf({"\x1b[2Jxmas", "xmas scr"}));
  harness.dir.Write("BOARD/WELCOME.BBS", "yesterday\r\n");
  harness.clock.Set(kOrdinaryDay);
}

// Messages name files by absolute path; the two harnesses of a case differ only there.
std::vector<std::string> Relative(std::vector<std::string> lines, const std::string& root) {
  for (auto& line : lines) {
    for (auto at = line.find(root); at != std::string::npos; at = line.find(root)) {
      line.replace(at, root.size(), "<root>");
    }
  }
  return lines;
}

struct OptionCase {
  const char* name;
  std::vector<std::string> words;
  RunOptions options;
  std::optional<std::string> answer = std::nullopt;  // to the printer question
};
void PrintTo(const OptionCase& c, std::ostream* out) { *out << c.name; }

RunOptions Options(std::optional<std::string> date, bool dry_run, bool quiet) {
  RunOptions options;
  options.date = std::move(date);
  options.dry_run = dry_run;
  options.quiet = quiet;
  return options;
}

const OptionCase kOptionCases[] = {
    {"Swap", {}, Options(std::nullopt, false, false)},
    {"SwapOnADate", {}, Options(kChristmas, false, false)},
    {"SwapQuiet", {}, Options(std::nullopt, false, true)},
    {"SwapQuietOnADate", {}, Options(kChristmas, false, true)},
    {"ListOnADate", {"LIST"}, Options(kChristmas, false, false)},
    {"ListQuiet", {"list"}, Options(std::nullopt, false, true)},
    {"ListQuietStillReadsTheAnswer", {"LIST"}, Options(std::nullopt, false, true), "y"},
    {"ListDryRun", {"LIST"}, Options(std::nullopt, true, false)},
    {"ListAllThree", {"LIST"}, Options(kChristmas, true, true), "y"},
    {"CheckOnADate", {"CHECK"}, Options(kChristmas, false, false)},
    {"CheckQuiet", {"check"}, Options(std::nullopt, false, true)},
    {"CheckQuietStillReadsTheAnswer", {"CHECK"}, Options(std::nullopt, false, true), "Y"},
    {"CheckDryRunOnADate", {"CHECK"}, Options(kChristmas, true, false)},
};

class RunOptionsTest : public ::testing::TestWithParam<OptionCase> {};

// Against the same run with neither -q nor -n: the same status, messages, files and paper; -q
// shows nothing and never pauses; -n with a report changes nothing; -d is the day of the run.
TEST_P(RunOptionsTest, ChangeOnlyWhatTheyPromise) {
  const OptionCase& c = GetParam();
  RunHarness with;
  RunHarness without;
  for (RunHarness* harness : {&with, &without}) {
    PrepareBoard(*harness);
    harness->keyboard.TypeLine(c.answer.value_or(""));
  }
  const Snapshot before = TakeSnapshot(with.dir.path());
  const RunResult result = with.Run(c.words, c.options);
  const RunResult plain = without.Run(c.words, Options(c.options.date, false, false));

  EXPECT_EQ(result.status, 0) << result.transcript;
  EXPECT_EQ(result.status, plain.status);
  EXPECT_EQ(Relative(result.diagnostics, with.dir.path()),
            Relative(plain.diagnostics, without.dir.path()));
  EXPECT_EQ(with.printer.paper, without.printer.paper);
  EXPECT_EQ(with.printer.paper.empty(), !c.answer.has_value());
  EXPECT_EQ(TakeSnapshot(with.dir.path()), TakeSnapshot(without.dir.path()));
  if (c.options.dry_run) {
    EXPECT_EQ(TakeSnapshot(with.dir.path()), before);
  }
  if (c.options.quiet) {
    EXPECT_EQ(result.transcript, "");
    EXPECT_EQ(with.keyboard.waits, 0);
  } else {
    EXPECT_EQ(result.transcript, plain.transcript);
  }
  EXPECT_EQ(result.state.DateText, c.options.date.value_or(kOrdinaryDay));
  EXPECT_EQ(result.state.Today.year, 2026);
}

INSTANTIATE_TEST_SUITE_P(Cases, RunOptionsTest, ::testing::ValuesIn(kOptionCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(RunDateTest, TheRunIsOnTheGivenDayWhateverTheClockSays) {
  RunHarness harness;
  PrepareBoard(harness);
  const RunResult result = harness.Run({}, Options(kChristmas, false, false));
  ASSERT_EQ(result.status, 0) << result.transcript;
  EXPECT_EQ(result.state.TodayCode, "xmas");
  EXPECT_NE(result.transcript.find("DECEMBER 25, 2026"), std::string::npos) << result.transcript;
  const std::string target = harness.dir.Read("BOARD/WELCOME.BBS");
  EXPECT_EQ(target.substr(target.find("\r\n")), "\r\nxmas bbs\r\n");
}

// A day counted from the clock's today, across month, year and leap days; the run is on that
// day, as with the day written out. (The days as GNU date counts them.)
TEST(RunDateTest, ADayFromTodayIsCountedFromTheClocksDate) {
  struct Shift {
    const char* clock;
    int days;
    const char* day;
  };
  for (const Shift& shift : {Shift{"12-24-2026", 1, "12-25-2026"},
                             {"01-01-2027", -8, "12-24-2026"},
                             {"02-28-2024", 1, "02-29-2024"},
                             {"02-28-2026", 1, "03-01-2026"},
                             {"03-01-2000", -1, "02-29-2000"},
                             {"03-01-1900", -1, "02-28-1900"},
                             {"12-25-2026", 0, "12-25-2026"},
                             {"12-24-2016", 3660, "01-01-2027"},
                             {"01-01-2027", -3660, "12-24-2016"},
                             {"12-31-9999", 0, "12-31-9999"},
                             {"01-10-0001", -9, "01-01-0001"}}) {
    SCOPED_TRACE(std::string(shift.clock) + " " + std::to_string(shift.days));
    RunHarness harness;
    PrepareBoard(harness);
    harness.clock.Set(shift.clock);
    RunOptions options;
    options.days_from_today = shift.days;
    const RunResult result = harness.Run({"LIST"}, options);
    EXPECT_EQ(result.status, 0) << result.transcript;
    EXPECT_EQ(result.state.DateText, shift.day);
  }
}

// Past the years 1 to 9999 the run ends as it would on a clock there: one line, nothing read.
TEST(RunDateTest, ADayFromTodayOutsideTheYearsOneTo9999EndsTheRun) {
  struct Shift {
    const char* clock;
    int days;
    const char* line;
  };
  for (const Shift& shift : {Shift{"12-31-9999", 1,
                                   "the date 1 day after today (9999-12-31) is outside the years 1 "
                                   "to 9999"},
                             {"01-01-0001", -3,
                              "the date 3 days before today (0001-01-01) is outside the years 1 to "
                              "9999"}}) {
    RunHarness harness;
    PrepareBoard(harness);
    harness.clock.Set(shift.clock);
    const auto before = TakeSnapshot(harness.dir.path());
    RunOptions options;
    options.days_from_today = shift.days;
    const RunResult result = harness.Run({}, options);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.diagnostics, std::vector<std::string>{shift.line});
    EXPECT_EQ(result.transcript, "");
    EXPECT_EQ(TakeSnapshot(harness.dir.path()), before);
  }
}

TEST(RunQuietTest, AFailingRunStillSaysWhyOnStandardError) {
  RunHarness harness;  // no TALACT.CFG
  const RunResult result = harness.Run({}, Options(std::nullopt, false, true));
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.transcript, "");
  ASSERT_EQ(result.diagnostics.size(), 1U);
  EXPECT_EQ(result.diagnostics[0].rfind("error 255: " + harness.dir.Path("TALACT.CFG") + ": ", 0),
            0U)
      << result.diagnostics[0];
}

struct RepairCase {
  const char* name;
  bool quiet;
  bool ansi;         // the .SCR screens count
  bool switch_list;  // ONOFF.LST is there
  // Each warning in order: the error it repairs (0 for none) and the file it names.
  std::vector<std::pair<int, std::string>> warned;
};
void PrintTo(const RepairCase& c, std::ostream* out) { *out << c.name; }

const RepairCase kRepairCases[] = {
    {"BothScreensStoodInFor", false, true, true, {{252, "HOL/xmas.BBS"}, {0, "HOL/xmas.SCR"}}},
    {"QuietRunWarnsAlike", true, true, true, {{252, "HOL/xmas.BBS"}, {0, "HOL/xmas.SCR"}}},
    {"AnsiOffOnlyTheBbs", true, false, true, {{252, "HOL/xmas.BBS"}}},
    {"MissingSwitchListIsSilent", true, true, false, {{252, "HOL/xmas.BBS"}, {0, "HOL/xmas.SCR"}}},
};

class RunRepairTest : public ::testing::TestWithParam<RepairCase> {};

// A run that goes on after a missing screen ends with 0, and each repair says so on standard
// error, so that a quiet run from cron reports exactly the days that need the operator.
TEST_P(RunRepairTest, EachRepairWarnsOnceNamingTheFile) {
  const RepairCase& c = GetParam();
  RunHarness harness;
  harness.WriteStandardBoard({}, c.ansi);  // no screens for Christmas
  if (!c.switch_list) harness.dir.Write("ONOFF.LST", "");
  const RunResult result = harness.Run({}, Options(kChristmas, false, c.quiet));
  EXPECT_EQ(result.status, 0) << result.transcript;
  EXPECT_EQ(result.transcript.empty(), c.quiet);
  ASSERT_EQ(result.diagnostics.size(), c.warned.size());
  for (std::size_t i = 0; i < c.warned.size(); ++i) {
    const auto& [number, file] = c.warned[i];
    const std::string label =
        number == 0 ? "warning: " : "warning " + std::to_string(number) + ": ";
    EXPECT_EQ(result.diagnostics[i].rfind(label + harness.dir.Path(file) + ": ", 0), 0U)
        << result.diagnostics[i];
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RunRepairTest, ::testing::ValuesIn(kRepairCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace talact
