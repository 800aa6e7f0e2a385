/*
 * Computes the dates of holidays that follow weekdays and writes them into the table. Each row of
 * a constant table gives an anchor day, a weekday and a shift, from which one formula per kind of
 * rule gets the day. Two entries are then counted from the Labor Day entry, so they must come
 * after the loop. Friday the 13th is stored separately, because it depends on the day and not on
 * the year alone.
 */
#include "calendar/weekday_rules.h"

#include <cstdint>

#include "calendar/weekday.h"
#include "core/number_value.h"

namespace talact {

namespace {

enum class Rule : std::uint8_t {
  kNth,   // the weekday on or after the first of the month, plus `shift` - 1 days
  kLast,  // the last weekday on or before `anchor`, plus `shift` days
};

struct WeekdayRule {
  int entry;
  StoredCode code;
  int month;
  int anchor;
  int weekday;
  Rule rule;
  int shift;  // n-th rules: 1, 8, 15, 22 for the first to fourth; last rules: days added
};

constexpr WeekdayRule kWeekdayRules[] = {
    {12, "Pres", 2, 1, kMonday, Rule::kNth, 15},     {13, "Memo", 5, 31, kMonday, Rule::kLast, 0},
    {14, "LABO", 9, 1, kMonday, Rule::kNth, 1},      {15, "Colu", 10, 1, kMonday, Rule::kNth, 8},
    {16, "Than", 11, 1, kThursday, Rule::kNth, 22},  {27, "king", 1, 1, kMonday, Rule::kNth, 15},
    {28, "moth", 5, 1, kSunday, Rule::kNth, 8},      {29, "elec", 11, 1, kTuesday, Rule::kNth, 1},
    {30, "fath", 6, 1, kSunday, Rule::kNth, 15},     {31, "arme", 5, 1, kSaturday, Rule::kNth, 15},
    {33, "dlss", 4, 1, kSunday, Rule::kNth, 1},      {34, "dlsf", 10, 31, kSunday, Rule::kLast, 0},
    {54, "hatd", 1, 1, kFriday, Rule::kNth, 15},     {55, "spou", 1, 1, kFriday, Rule::kNth, 22},
    {56, "marr", 2, 1, kSunday, Rule::kNth, 8},      {57, "fryd", 2, 1, kFriday, Rule::kNth, 22},
    {58, "famd", 8, 1, kSunday, Rule::kNth, 8},      {59, "swee", 10, 1, kSaturday, Rule::kNth, 15},
    {60, "sadi", 11, 1, kSaturday, Rule::kNth, 1},   {61, "undr", 12, 1, kFriday, Rule::kNth, 15},
    {62, "bfri", 11, 30, kFriday, Rule::kLast, 0},   {88, "NICD", 7, 1, kSunday, Rule::kNth, 15},
    {89, "LALD", 4, 1, kTuesday, Rule::kNth, 15},    {90, "NPMD", 9, 1, kSunday, Rule::kNth, 8},
    {91, "FELL", 5, 1, kFriday, Rule::kNth, 1},      {92, "DARE", 6, 1, kSaturday, Rule::kNth, 1},
    {94, "SECD", 4, 30, kSaturday, Rule::kLast, -3}, {96, "CHIL", 6, 1, kSunday, Rule::kNth, 8},
};

constexpr int kLaborDay = 14;

// Returns the day of the month the rule gives in `year`; 1 to 31 for every row above.
int RuleDay(const WeekdayRule& row, int year) {
  const int anchor_weekday = WeekdayOf(year, row.month, row.anchor);
  // Entry 12 in 1992: 1 February is a Saturday (2) and Monday (4) is 2 days on, so the day is 15 +
  // 2 = 17.
  if (row.rule == Rule::kNth) return row.shift + WeekdayDifference(row.weekday, anchor_weekday);
  // Entry 13 in 1992: 31 May is a Sunday (3), 6 days after Monday (4), so the day is 31 - 6 = 25.
  // With its shift of -3, entry 94 goes back from the last Saturday of April to a Wednesday.
  return row.anchor - WeekdayDifference(anchor_weekday, row.weekday) + row.shift;
}

}  // namespace

void StoreWeekdayRuleHolidays(HolidayTable& table, int year) {
  for (const WeekdayRule& row : kWeekdayRules) {
    HolidayRecord& record = table[row.entry];
    record.code = row.code.bytes;
    record.month = static_cast<std::int16_t>(row.month);
    record.day = static_cast<std::int16_t>(RuleDay(row, year));
  }

  const std::int16_t labor_day = table[kLaborDay].day;  // 1 to 7
  HolidayRecord& grandparents = table[95];
  grandparents.SetCode("NGPD");
  grandparents.month = 9;
  grandparents.day = static_cast<std::int16_t>(labor_day + 6);

  HolidayRecord& capital = table[93];
  capital.SetCode("CAPI");
  capital.month = 9;
  capital.day = static_cast<std::int16_t>(labor_day - 2);
  // Labor Day on the 1st gives -1, which becomes 30 August; on the 2nd, 0 becomes 31 August.
  if (capital.day < 1) {
    capital.day = static_cast<std::int16_t>(capital.day + 31);
    capital.month = 8;
  }
}

void StoreFridayThe13th(HolidayTable& table, const CalendarDate& today) {
  HolidayRecord& record = table[kFridayThe13thEntry];
  record.SetCode("ft13");
  record.month = today.month;
  const bool friday_the_13th = today.day == 13 && WeekdayOf(today.year, today.month, 13) == kFriday;
  // Day 0 matches no real date, so the lookup passes over the entry. Writing it on every call also
  // clears a 13 left by an earlier day when the table is reused.
  record.day = static_cast<std::int16_t>(friday_the_13th ? 13 : 0);
}

}  // namespace talact
