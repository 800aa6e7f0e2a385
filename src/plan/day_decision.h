// What the swap run of one day would do, as plain data for the writers of a plan: the holiday
// that wins and those it beats, and what each target gets.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "calendar/today_date.h"
#include "calendar/today_lookup.h"
#include "swap/targets.h"

namespace talact {

// An entry of the day's holiday table.
// What one target gets from the day's run.
struct TargetOutcome {
  enum class Kind : std::uint8_t {
    kScreen,     // a copy of `screen`, with the credit line
    kEmpty,      // an empty file, beside a picked .SCR screen
    kLeftOut,    // removed, as the day has no screen for it
    kUnchanged,  // the run ends before it changes any target
  };
  Kind kind = Kind::kUnchanged;
  std::string screen;   // host path of the screen copied (kScreen)
  std::string missing;  // host path of the screen wanted and absent, that `screen` stands in for
};

// One way the day can go: the only one on a holiday, one for each listed screen on a day of the
// random pick, one for each code on a day of a season.
struct DayOption {
  // On a day of a season: the code drawn, whose pair goes in place as a holiday's.
  std::string season_code;
  // On a day of the random pick: the name as TALACT.CFG lists it, where it leads and whether it
  // is there. Empty otherwise.
  std::string picked;
  std::string picked_path;
  bool picked_present = false;

  PerTarget<TargetOutcome> targets;
  // A screen this way wants is missing, and a default stands in or nothing does.
  bool falls_back = false;
  // The error that ends the swap run of the day (253 without TALACT.BBS, 250 for a screen that
  // cannot be read), and the file it names; 0 for none.
  int error = 0;
  std::string error_path;
};

struct DayDecision {
  CalendarDate date;
  std::chrono::weekday weekday;
  // What chooses the day's screens: a holiday, a season of SEASONS.LST (no holiday, a season
  // holds the day), or nothing (the random pick or the default screens).
  enum class Kind : std::uint8_t { kHoliday, kSeason, kOrdinary };
  Kind kind = Kind::kOrdinary;
  HolidayEntry holiday;  // kHoliday: the entry that wins
  // kSeason: the season's first field as written, its SEASONS.LST line and its codes, one of
  // which is drawn (`choices` holds one for each).
  std::string season_range;
  int season_line = 0;
  std::vector<std::string> season_codes;
  // kSeason: the first day of the unbroken stretch of this season's days that holds this one,
  // looked for before the range too, so that it is the same whatever day the range starts on
  // (unless the stretch began more than a year before).
  CalendarDate season_since;
  std::vector<HolidayEntry> beaten;  // the other switched-on entries of the date
  bool random_pick = false;          // `choices` are those of the random pick
  std::vector<DayOption> choices;

  // Marks: a screen the day wants is absent, and a default stands in or nothing does (on a
  // season's day: whatever code is drawn); a screen the pick may choose, or one of a code the
  // season may draw while another's are there, is absent; a screen the day copies has a
  // problem; the run fails.
  bool falls_back = false;
  bool may_fall_back = false;
  bool uses_problem_screen = false;
  bool fails = false;

  [[nodiscard]] bool NeedsTheSysop() const { return falls_back || may_fall_back || fails; }
};

}  // namespace talact
