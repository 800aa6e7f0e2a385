/*
 * Plans a range of days by asking the swap's own planning what it would do on each, and gathers
 * the screens met on the way. PlanDays locates the board's targets, then has one RangePlanner
 * decide the days in date order, and counts and hands on each day before it starts the next. The
 * planner carries state from day to day: the screens checked so far and the season stretch the
 * last day belonged to. The list of screens is therefore taken after the last day.
 */
#include "plan/range_plan.h"

#include <chrono>
#include <optional>
#include <span>

#include "calendar/day_tables.h"
#include "calendar/season_lookup.h"
#include "calendar/today_lookup.h"
#include "core/errors.h"
#include "plan/screen_lookup.h"
#include "settings/extra_holidays.h"
#include "swap/board_targets.h"
#include "swap/swap_plan.h"

namespace talact {
namespace {

// Days as a plain count, so that adding one crosses months and leap years without special cases;
// DateOf is the way back. The month has to be a real one, 1 to 12, for the result to be defined.
std::chrono::sys_days Days(const CalendarDate& date) {
  return std::chrono::year_month_day{std::chrono::year{date.year},
                                     std::chrono::month{static_cast<unsigned>(date.month)},
                                     std::chrono::day{static_cast<unsigned>(date.day)}};
}

CalendarDate DateOf(std::chrono::sys_days days) {
  const std::chrono::year_month_day date{days};
  return {static_cast<std::int16_t>(static_cast<int>(date.year())),
          static_cast<std::int16_t>(static_cast<unsigned>(date.month())),
          static_cast<std::int16_t>(static_cast<unsigned>(date.day()))};
}

// Makes the decisions for one range. The members are set up in the order they are declared, and
// some need earlier ones: tables_ is built from extra_, and probe_ calls screens_ through `this`.
// A copied or moved planner would keep a probe that points to the old object.
class RangePlanner {
 public:
  explicit RangePlanner(RunContext& run)
      : run_(run),
        extra_(LoadExtraHolidays(run.files, run.channel, run.diagnostics)),
        tables_(extra_.fields),
        registry_(run.files),
        screens_(run),
        probe_([this](std::string_view screen) { return screens_.Probe(screen); }) {}

  DayDecision Decide(std::chrono::sys_days days) {
    DayDecision decision;
    decision.date = DateOf(days);
    decision.weekday = std::chrono::weekday{days};
    const HolidayTable& table = tables_.For(decision.date);
    const std::vector<int> entries =
        TodayEntries(table, tables_.Count(), decision.date, run_.state.SwitchFlags);
    std::string code(kNoHolidayCode);
    // Of several entries on one day the last one wins and the others are listed as beaten. If the
    // last one's code is kNoHolidayCode the day has no holiday, and that entry is listed as beaten
    // too.
    if (!entries.empty()) code = table[entries.back()].Code();
    const bool holiday = code != kNoHolidayCode;
    for (const int entry : entries) {
      if (holiday && entry == entries.back()) {
        decision.kind = DayDecision::Kind::kHoliday;
        decision.holiday = Entry(table, entry);
      } else {
        decision.beaten.push_back(Entry(table, entry));
      }
    }
    std::span<const std::string> season_codes;
    // A holiday goes before a season: the season is looked up, but it marks the day and passes on
    // its codes only when no holiday won.
    if (const Season* season = FindSeason(run_.state.Seasons, decision.date);
        season != nullptr && !holiday) {
      decision.kind = DayDecision::Kind::kSeason;
      decision.season_range = season->range;
      decision.season_line = season->line;
      decision.season_codes = season->codes;
      season_codes = season->codes;
    }
    std::size_t falling = 0;
    for (const SwapPlan& plan : PlanEachPick(code, run_.state.Settings, probe_, season_codes)) {
      decision.random_pick = plan.picked_slot != 0;
      const DayOption& choice = decision.choices.emplace_back(Choice(plan, decision));
      falling += choice.falls_back ? 1 : 0;
    }
    // A season's day falls back when every code it may draw does, as a holiday's with one pair
    // does, and may fall back when some do; a day of the pick may, whatever share of its list
    // is missing.
    const bool some = falling != 0 && falling < decision.choices.size();
    // With three season codes, one falling gives "may fall back" and three give "falls back". On a
    // day of the pick even five of five falling screens give only "may". A holiday has one choice,
    // so 1 of 1 means "falls back".
    if (falling != 0 && (decision.random_pick || some)) {
      decision.may_fall_back = true;
    } else if (falling != 0) {
      decision.falls_back = true;
    }
    if (decision.kind == DayDecision::Kind::kSeason) {
      // StretchStart reads the stretch_ left by the day before, so it has to run before the next
      // line replaces it.
      decision.season_since = StretchStart(days, decision.season_line);
      stretch_ = Stretch{decision.date, decision.season_line, decision.season_since};
    } else {
      stretch_.reset();
    }
    return decision;
  }

  // Holds what Check has met so far, so it is complete only after the last Decide.
  std::vector<CheckedScreen> Screens() const { return registry_.Screens(); }

 private:
  // The swap's planning asks for some screens on every day: each is looked up once.
  const CheckedScreen& Check(const std::string& path) {
    return registry_.Check(path, screens_.Present(path));
  }

  HolidayEntry Entry(const HolidayTable& table, int number) const {
    return EntryOf(table, number, extra_.lines);
  }

  // What the plan gives each target, and the marks it puts on the day.
  DayOption Choice(const SwapPlan& plan, DayDecision& day) {
    DayOption choice;
    if (plan.season_slot != 0) choice.season_code = plan.picked_name;
    // A pick whose screen is not there counts as falling back at once, whatever the steps then
    // write.
    if (plan.picked_slot != 0) {
      choice.picked = run_.state.Settings.SwapFile(plan.picked_slot);
      choice.picked_path = plan.picked_screen.path;
      choice.picked_present = plan.picked_screen.present;
      choice.falls_back = !choice.picked_present;
    }
    // Remembers which targets a step wrote, for a target that is both removed and written counts
    // as written, not as left out.
    PerTarget<bool> written;
    for (const SwapPlan::Step& step : plan.steps) {
      switch (step.kind) {
        case SwapPlan::Step::Kind::kShow:
          break;
        case SwapPlan::Step::Kind::kNotice:
          (void)Check(step.path);
          // A notice fails the choice only when it carries this number; with other numbers the
          // screen is just checked.
          if (step.number == kNoDefaultScreen) Fail(choice, kNoDefaultScreen, step.path);
          break;
        case SwapPlan::Step::Kind::kWarn:
          (void)Check(step.path);
          break;
        case SwapPlan::Step::Kind::kWrite: {
          if (choice.error != 0) break;  // the run wrote nothing after the failure
          TargetOutcome& outcome = choice.targets[step.target];
          written[step.target] = true;
          if (step.path.empty()) {
            outcome.kind = TargetOutcome::Kind::kEmpty;
            break;
          }
          outcome.kind = TargetOutcome::Kind::kScreen;
          outcome.screen = step.path;
          const CheckedScreen& screen = Check(step.path);
          // One choice with a problem screen marks the whole day, even if other choices of that
          // day are fine.
          day.uses_problem_screen = day.uses_problem_screen || screen.HasProblem();
          if (!screen.readable) Fail(choice, kNoTargetFile, step.path);
          break;
        }
      }
    }
    for (const Target target : kTargets) {
      TargetOutcome& outcome = choice.targets[target];
      // A failure may come after a target was already given a screen, so the outcomes are reset
      // here, once all steps are known. The `continue` also keeps missing screens out of a failed
      // choice: the error alone tells what happened.
      if (choice.error != 0) {
        outcome = TargetOutcome{};  // every target stays as it was
        continue;
      }
      if (!written[target] && plan.removed[target]) outcome.kind = TargetOutcome::Kind::kLeftOut;
      if (!plan.missing[target].empty()) {
        outcome.missing = plan.missing[target];
        (void)Check(outcome.missing);
        choice.falls_back = true;
      }
    }
    day.fails = day.fails || choice.error != 0;
    return choice;
  }

  // The first day of the stretch of days of the season of `line`, without a holiday, that holds
  // `days`: the stretch of the day before when that was planned, else found by looking back, at
  // most a year and never before the first day of the calendar.
  CalendarDate StretchStart(std::chrono::sys_days days, int line) {
    const CalendarDate yesterday = DateOf(days - std::chrono::days{1});
    // A day that follows on takes over the start already found. This saves the search, and it also
    // lets a stretch grow past the limit of the look back: on day 500 of a plan inside one
    // unbroken season, the start is still the one found for the first day.
    if (stretch_ && stretch_->last == yesterday && stretch_->line == line) return stretch_->since;
    constexpr int kLongestLook = 366;
    const std::chrono::sys_days calendar_start = Days({1, 1, 1});
    std::chrono::sys_days first = days;
    for (int i = 0; i < kLongestLook && first > calendar_start; ++i) {
      const CalendarDate before = DateOf(first - std::chrono::days{1});
      const Season* season = FindSeason(run_.state.Seasons, before);
      // Seasons are told apart by their line in the list, so a neighbouring day of another season
      // ends the stretch even if both allow the same codes.
      if (season == nullptr || season->line != line) break;
      const HolidayTable& table = tables_.For(before);
      if (FindTodayHoliday(table, tables_.Count(), before, run_.state.SwitchFlags) !=
          kNoHolidayCode) {
        break;
      }
      first -= std::chrono::days{1};
    }
    return DateOf(first);
  }

  static void Fail(DayOption& choice, int number, const std::string& path) {
    // The first error stays, as the run would have ended there.
    if (choice.error != 0) return;
    choice.error = number;
    choice.error_path = path;
  }

  RunContext& run_;
  ExtraHolidayList extra_;
  DayTables tables_;
  ScreenRegistry registry_;
  ScreenLookup screens_;
  ScreenProbe probe_;
  // The stretch of season days that the day planned last ends, if it was a season's day.
  struct Stretch {
    CalendarDate last;
    int line = 0;
    CalendarDate since;
  };
  std::optional<Stretch> stretch_;
};

}  // namespace

std::optional<CalendarDate> LastPlanDay(const CalendarDate& first, int days) {
  // The first day counts as one of the days, hence the minus one: 2 days from 9999-12-30 end on
  // 9999-12-31 and are allowed, 3 give nothing.
  const std::chrono::sys_days last = Days(first) + std::chrono::days{days - 1};
  const std::chrono::sys_days end = std::chrono::year_month_day{
      std::chrono::year{9999}, std::chrono::December, std::chrono::day{31}};
  if (last > end) return std::nullopt;
  return DateOf(last);
}

RangePlan PlanDays(RunContext& run, const CalendarDate& first, int days,
                   const std::function<void(const DayDecision&)>& each_day) {
  RangePlan plan;
  // Where the board's targets are, and that its directory is there, as the swap run looks first.
  const BoardTargets board = LocateTargets(run, BoardDirectory(run));
  for (const Target target : kTargets) plan.targets[target] = board.paths[target];

  RangePlanner planner(run);
  PlanSummary& summary = plan.summary;
  summary.first = first;
  // Stands for a range of no days; otherwise the loop moves it on to each day planned.
  summary.last = first;
  summary.seasons = !run.state.Seasons.empty();
  const std::chrono::sys_days start = Days(first);
  for (int i = 0; i < days; ++i) {
    const DayDecision day = planner.Decide(start + std::chrono::days{i});
    summary.last = day.date;
    ++summary.days;
    // Each counter goes up at most once a day, however many choices the day has, but one day can
    // be in several of them.
    summary.holiday_days += day.kind == DayDecision::Kind::kHoliday ? 1 : 0;
    summary.season_days += day.kind == DayDecision::Kind::kSeason ? 1 : 0;
    summary.fall_back_days += day.falls_back ? 1 : 0;
    summary.may_fall_back_days += day.may_fall_back ? 1 : 0;
    summary.failing_days += day.fails ? 1 : 0;
    // The decision lives only for this turn of the loop; a receiver that needs it later has to
    // copy what it wants.
    each_day(day);
  }
  plan.screens = planner.Screens();
  summary.screens_checked = static_cast<int>(plan.screens.size());
  for (const CheckedScreen& screen : plan.screens) {
    summary.problem_screens += screen.HasProblem() ? 1 : 0;
  }
  return plan;
}

}  // namespace talact
