/*
 * Fills the ten table entries of the feasts that move with Easter or the Hebrew calendar.
 * StoreFeasts takes a year's dates from kFeastDateTable when the year is listed there and computes
 * them otherwise. Both sources give a FeastDates whose places match those of kFeasts, so one loop
 * stores either.
 */
#include "calendar/feast_table.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>

#include "calendar/easter.h"
#include "calendar/hebrew_calendar.h"

namespace talact {

namespace {

struct Feast {
  int entry;
  StoredCode code;
};

// The order here fixes the meaning of each place in a FeastDates. The rows of kFeastDateTable and
// the list in ComputedFeasts follow it, so a change of order has to be made in all three.
constexpr std::array<Feast, 10> kFeasts = {{{17, "EAST"},
                                            {18, "ASHW"},
                                            {35, "PALM"},
                                            {36, "GOOD"},
                                            {97, "MAUN"},
                                            {98, "PASS"},
                                            {99, "PENT"},
                                            {100, "ROSH"},
                                            {101, "YOMK"},
                                            {102, "HANU"}}};

struct MonthDay {
  std::int16_t month = 0;  // 0/0: no date
  std::int16_t day = 0;
};

using FeastDates = std::array<MonthDay, kFeasts.size()>;

struct FeastYear {
  int year;
  FeastDates dates;
};

// The dates the program has always shipped for these years, kept as they were (gaps included)
// so that existing boards see the same holidays for them.
constexpr std::array<FeastYear, 8> kFeastDateTable = {{
    {1990, {{{4, 15}, {2, 28}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    {1991, {{{3, 31}, {2, 13}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    {1992,
     {{{4, 19}, {3, 4}, {4, 12}, {4, 17}, {4, 16}, {4, 18}, {6, 7}, {9, 28}, {10, 7}, {12, 20}}}},
    {1993,
     {{{4, 11}, {2, 24}, {4, 4}, {4, 9}, {4, 8}, {4, 6}, {5, 30}, {9, 16}, {9, 25}, {12, 9}}}},
    {1994, {{{4, 3}, {2, 16}, {3, 27}, {4, 1}, {3, 31}, {0, 0}, {5, 22}, {0, 0}, {0, 0}, {0, 0}}}},
    {1995, {{{4, 16}, {3, 1}, {4, 9}, {4, 14}, {4, 13}, {0, 0}, {6, 4}, {0, 0}, {0, 0}, {0, 0}}}},
    {1996, {{{4, 7}, {2, 21}, {3, 31}, {4, 5}, {4, 4}, {0, 0}, {5, 26}, {0, 0}, {0, 0}, {0, 0}}}},
    {1997,
     {{{3, 30}, {2, 12}, {3, 23}, {3, 28}, {3, 27}, {0, 0}, {5, 18}, {0, 0}, {0, 0}, {0, 0}}}},
}};

constexpr int kFirstComputedYear = 1583;  // the first whole Gregorian year
constexpr int kLastComputedYear = 9999;

// The casts go through unsigned because chrono's month and day convert to that type only, and only
// explicitly.
MonthDay ToMonthDay(const std::chrono::year_month_day& date) {
  return {static_cast<std::int16_t>(static_cast<unsigned>(date.month())),
          static_cast<std::int16_t>(static_cast<unsigned>(date.day()))};
}

MonthDay DaysFromEaster(std::chrono::sys_days easter, int days) {
  return ToMonthDay(easter + std::chrono::days{days});
}

// The pointer leads into a constant table, so it stays valid; null means the year has to be
// computed.
const FeastDates* ListedFeasts(int year) {
  for (const FeastYear& row : kFeastDateTable) {
    if (row.year == year) return &row.dates;
  }
  return nullptr;
}

FeastDates ComputedFeasts(int year) {
  const std::chrono::sys_days easter{EasterSunday(year)};
  const std::optional<std::chrono::year_month_day> hanukkah = HanukkahIn(year);
  // In the order of kFeasts. In 2024 Easter is 31 March, so 46 days before it gives ASHW 14
  // February and 49 days after it gives PENT 19 May. A year for which HanukkahIn finds no date
  // gets 0/0 for HANU.
  return {DaysFromEaster(easter, 0),     DaysFromEaster(easter, -46),
          DaysFromEaster(easter, -7),    DaysFromEaster(easter, -2),
          DaysFromEaster(easter, -3),    ToMonthDay(PassoverIn(year)),
          DaysFromEaster(easter, 49),    ToMonthDay(RoshHashanahIn(year)),
          ToMonthDay(YomKippurIn(year)), hanukkah ? ToMonthDay(*hanukkah) : MonthDay{}};
}

}  // namespace

void StoreFeasts(HolidayTable& table, int year) {
  // Stops before EasterSunday, whose precondition is this same range of years.
  if (year < kFirstComputedYear || year > kLastComputedYear) return;
  const FeastDates* listed = ListedFeasts(year);
  const FeastDates dates = listed != nullptr ? *listed : ComputedFeasts(year);
  for (std::size_t i = 0; i < kFeasts.size(); ++i) {
    HolidayRecord& record = table[kFeasts[i].entry];
    // The code is stored even when the date is 0/0: in 1990 entry 35 gets PALM without a date.
    record.code = kFeasts[i].code.bytes;
    record.month = dates[i].month;
    record.day = dates[i].day;
  }
}

}  // namespace talact
