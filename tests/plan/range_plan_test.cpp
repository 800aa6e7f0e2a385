// The plan of a range against the swap runs of its days: each day's decision is the one the
// run of that day carries out.
#include "plan/range_plan.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/setup_steps.h"
#include "support/run_harness.h"
#include "support/text.h"

namespace talact::testing {
namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Everything after the first line, which the credit line replaces.
std::string Body(const std::string& screen) { return screen.substr(screen.find("\r\n")); }

std::string ClockText(const CalendarDate& date) {
  const auto two = [](int value) { return (value < 10 ? "0" : "") + std::to_string(value); };
  return two(date.month) + "-" + two(date.day) + "-" + std::to_string(date.year);
}

struct PlannedRange {
  std::vector<DayDecision> days;
  RangePlan plan;
};

PlannedRange PlanOn(RunHarness& harness, const std::string& today, int days) {
  harness.clock.Set(today);
  RunParts parts(harness.Host());
  PlannedRange planned;
  EXPECT_EQ(parts.Execute([&](RunContext& run) {
    LoadSetup(run);
    LoadSeasons(run);
    planned.plan = PlanDays(run, ReadNumericDate(today), days,
                            [&](const DayDecision& day) { planned.days.push_back(day); });
  }),
            0);
  return planned;
}

// A board whose holidays meet every path of the swap: screens for Christmas and for the
// operator's LAST, New Year without its .SCR, Armistice Day (which beats Veterans Day) and
// Friday the 13th without any.
class PlanAgainstRunsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.WriteStandardBoard();
    for (const char* name : {"xmas.BBS", "xmas.SCR", "NewY.BBS", "LAST.BBS", "LAST.SCR"}) {
      harness.dir.Write(std::string("HOL/") + name,
                        CrLf({std::string("first line of ") + name, std::string("of ") + name}));
    }
    harness.dir.Write("ADDHOL.LST", "1231LAST\r\n");
  }

  void ExpectEachDayAsItsRun(const std::string& first, int days) {
    const PlannedRange planned = PlanOn(harness, first, days);
    ASSERT_EQ(planned.days.size(), static_cast<std::size_t>(days));
    for (const DayDecision& day : planned.days) {
      const std::string today = ClockText(day.date);
      SCOPED_TRACE(today);
      harness.dir.Write("BOARD/WELCOME.BBS", "yesterday\r\n");
      harness.dir.Write("BOARD/WELCOME.SCR", "yesterday\r\n");
      harness.clock.Set(today);
      const RunResult run = harness.Run();
      ASSERT_EQ(run.status, 0);
      std::string code = run.state.TodayCode;
      code.erase(code.find_last_not_of(' ') + 1);
      EXPECT_EQ(day.kind == DayDecision::Kind::kHoliday ? day.holiday.code : "", code);
      ASSERT_EQ(day.choices.size(), 1U);
      for (const Target target : kTargets) {
        const TargetOutcome& outcome = day.choices.front().targets[target];
        const std::string name =
            std::string("BOARD/WELCOME") + std::string(Traits(target).extension);
        switch (outcome.kind) {
          case TargetOutcome::Kind::kScreen:
            EXPECT_EQ(Body(harness.dir.Read(name)), Body(ReadFile(outcome.screen))) << name;
            break;
          case TargetOutcome::Kind::kLeftOut:
            EXPECT_FALSE(harness.dir.Exists(name)) << name;
            break;
          default:
            ADD_FAILURE() << name << " neither copied nor left out";
        }
      }
      // A day falls back exactly when its run warns of a missing screen.
      EXPECT_EQ(day.falls_back, !run.diagnostics.empty()) << TranscriptOf(run.diagnostics);
    }
  }

  RunHarness harness;
};

TEST_F(PlanAgainstRunsTest, AcrossTheYearEnd) { ExpectEachDayAsItsRun("12-20-2026", 20); }

TEST_F(PlanAgainstRunsTest, AroundFridayThe13thAndArmisticeDay) {
  ExpectEachDayAsItsRun("11-09-2026", 7);
}

// A season's day has a choice for each of its codes, each the one the run makes when chance
// draws that code; a code without screens makes the day one that may fall back.
TEST(RangePlanTest, ASeasonDayHasAChoiceForEachCode) {
  RunHarness harness;
  harness.WriteStandardBoard();
  harness.dir.Write("SEASONS.LST", "1227-0103 SNOW FROST\r\n");
  harness.dir.Write("HOL/SNOW.BBS", "@CLS@\r\nsnow\r\n");
  harness.dir.Write("HOL/SNOW.SCR", "\x1b[2J\r\nsnow\r\n");
  const PlannedRange planned = PlanOn(harness, "12-27-2026", 1);
  ASSERT_EQ(planned.days.size(), 1U);
  const DayDecision& day = planned.days.front();
  EXPECT_EQ(day.kind, DayDecision::Kind::kSeason);
  EXPECT_EQ(day.season_codes, (std::vector<std::string>{"SNOW", "FROST"}));
  EXPECT_TRUE(day.may_fall_back);
  EXPECT_FALSE(day.falls_back);
  ASSERT_EQ(day.choices.size(), 2U);
  for (std::size_t code = 0; code < 2; ++code) {
    const DayOption& choice = day.choices[code];
    SCOPED_TRACE(choice.season_code);
    harness.random.fraction = (static_cast<double>(code) + 0.5) / 2;
    harness.clock.Set("12-27-2026");
    const RunResult run = harness.Run();
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.state.PickedName, choice.season_code);
    const TargetOutcome& bbs = choice.targets[Target::kBbs];
    EXPECT_EQ(Body(harness.dir.Read("BOARD/WELCOME.BBS")), Body(ReadFile(bbs.screen)));
    EXPECT_EQ(bbs.missing.empty(), run.diagnostics.empty());
  }
}

TEST(RangePlanTest, BeatenEntriesAndTheirOrigins) {
  RunHarness harness;
  harness.WriteStandardBoard();
  harness.dir.Write("ADDHOL.LST", "1225GIFT\r\n\r\n1225WRAP\r\n");
  const PlannedRange planned = PlanOn(harness, "12-25-2027", 1);
  ASSERT_EQ(planned.days.size(), 1U);
  const DayDecision& day = planned.days.front();
  EXPECT_EQ(day.holiday.number, 105);  // the empty line 2 is entry 104
  EXPECT_EQ(day.holiday.extra_line, 3);
  std::vector<std::string> beaten;
  for (const HolidayEntry& entry : day.beaten) {
    beaten.push_back(std::to_string(entry.number) + " " + entry.code + " " +
                     std::to_string(entry.extra_line));
  }
  // Hanukkah falls on Christmas Day in 2027.
  EXPECT_EQ(beaten, (std::vector<std::string>{"10 xmas 0", "102 HANU 0", "103 GIFT 1"}));
}

TEST(RangePlanTest, TheLastDayIsTheLastOfTheCalendar) {
  EXPECT_EQ(LastPlanDay({9999, 12, 1}, 31), (CalendarDate{9999, 12, 31}));
  EXPECT_FALSE(LastPlanDay({9999, 12, 1}, 32));
  EXPECT_EQ(LastPlanDay({2027, 12, 31}, 1), (CalendarDate{2027, 12, 31}));
  EXPECT_EQ(LastPlanDay({2028, 2, 28}, 3), (CalendarDate{2028, 3, 1}));
}

}  // namespace
}  // namespace talact::testing
