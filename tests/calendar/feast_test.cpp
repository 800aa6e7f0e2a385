// Easter, the Hebrew calendar and the ten feast entries against published dates.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <string>

#include "calendar/easter.h"
#include "calendar/feast_table.h"
#include "calendar/hebrew_calendar.h"
#include "calendar/weekday.h"
#include "entry_text.h"

namespace talact {
namespace {

using namespace std::chrono;
using testing::EntryText;

// The order matters: ListedFeastsTest pairs each index here with the text at the same position in
// ListedRow.
constexpr std::array<int, 10> kFeastEntries = {17, 18, 35, 36, 97, 98, 99, 100, 101, 102};

struct MonthDay {
  int month = 0;  // 0: not published
  int day = 0;
};

// Writes the date as EntryText does, without the year, so that computed dates, published dates and
// table entries can be compared as strings.
std::string Text(const year_month_day& date) {
  return std::to_string(static_cast<unsigned>(date.month())) + "/" +
         std::to_string(static_cast<unsigned>(date.day()));
}

std::string Text(MonthDay date) {
  return std::to_string(date.month) + "/" + std::to_string(date.day);
}

// WeekdayOf takes plain ints, while chrono months and days convert explicitly to unsigned only,
// hence the two steps.
int WeekdayOfDate(const year_month_day& date) {
  return WeekdayOf(static_cast<int>(date.year()), static_cast<int>(unsigned{date.month()}),
                   static_cast<int>(unsigned{date.day()}));
}

// Easter is given in each row. The other four feasts are either all given or all left empty,
// because the tests look at passover alone to decide whether to check them.
struct FactRow {
  const char* name;
  int year;
  MonthDay easter;
  MonthDay passover;
  MonthDay rosh_hashanah;
  MonthDay yom_kippur;
  MonthDay hanukkah;
};

// Published first full days of each feast.
const FactRow kFacts[] = {
    {"Y1990", 1990, {4, 15}, {4, 10}, {9, 20}, {9, 29}, {12, 12}},
    {"Y1991", 1991, {3, 31}, {3, 30}, {9, 9}, {9, 18}, {12, 2}},
    {"Y1992", 1992, {4, 19}, {4, 18}, {9, 28}, {10, 7}, {12, 20}},
    {"Y1993", 1993, {4, 11}, {4, 6}, {9, 16}, {9, 25}, {12, 9}},
    {"Y1994", 1994, {4, 3}, {3, 27}, {9, 6}, {9, 15}, {11, 28}},
    {"Y1995", 1995, {4, 16}, {4, 15}, {9, 25}, {10, 4}, {12, 18}},
    {"Y1996", 1996, {4, 7}, {4, 4}, {9, 14}, {9, 23}, {12, 6}},
    {"Y1997", 1997, {3, 30}, {4, 22}, {10, 2}, {10, 11}, {12, 24}},
    {"Y1998", 1998, {4, 12}, {4, 11}, {9, 21}, {9, 30}, {12, 14}},
    {"Y1999", 1999, {4, 4}, {4, 1}, {9, 11}, {9, 20}, {12, 4}},
    {"Y2000", 2000, {4, 23}, {4, 20}, {9, 30}, {10, 9}, {12, 22}},
    {"Y2001", 2001, {4, 15}, {4, 8}, {9, 18}, {9, 27}, {12, 10}},
    {"Y2002", 2002, {3, 31}, {3, 28}, {9, 7}, {9, 16}, {11, 30}},
    {"Y2003", 2003, {4, 20}, {4, 17}, {9, 27}, {10, 6}, {12, 20}},
    {"Y2004", 2004, {4, 11}, {4, 6}, {9, 16}, {9, 25}, {12, 8}},
    {"Y2005MissedPostponement", 2005, {3, 27}, {4, 24}, {10, 4}, {10, 13}, {12, 26}},
    {"Y2006", 2006, {4, 16}, {4, 13}, {9, 23}, {10, 2}, {12, 16}},
    {"Y2007", 2007, {4, 8}, {4, 3}, {9, 13}, {9, 22}, {12, 5}},
    {"Y2008EarlyEaster", 2008, {3, 23}, {4, 20}, {9, 30}, {10, 9}, {12, 22}},
    {"Y2009", 2009, {4, 12}, {4, 9}, {9, 19}, {9, 28}, {12, 12}},
    {"Y2010", 2010, {4, 4}, {3, 30}, {9, 9}, {9, 18}, {12, 2}},
    {"Y2011", 2011, {4, 24}, {4, 19}, {9, 29}, {10, 8}, {12, 21}},
    {"Y2012", 2012, {4, 8}, {4, 7}, {9, 17}, {9, 26}, {12, 9}},
    {"Y2013", 2013, {3, 31}, {3, 26}, {9, 5}, {9, 14}, {11, 28}},
    {"Y2014", 2014, {4, 20}, {4, 15}, {9, 25}, {10, 4}, {12, 17}},
    {"Y2015", 2015, {4, 5}, {4, 4}, {9, 14}, {9, 23}, {12, 7}},
    {"Y2016", 2016, {3, 27}, {4, 23}, {10, 3}, {10, 12}, {12, 25}},
    {"Y2017", 2017, {4, 16}, {4, 11}, {9, 21}, {9, 30}, {12, 13}},
    {"Y2018", 2018, {4, 1}, {3, 31}, {9, 10}, {9, 19}, {12, 3}},
    {"Y2019", 2019, {4, 21}, {4, 20}, {9, 30}, {10, 9}, {12, 23}},
    {"Y2020", 2020, {4, 12}, {4, 9}, {9, 19}, {9, 28}, {12, 11}},
    {"Y2021", 2021, {4, 4}, {3, 28}, {9, 7}, {9, 16}, {11, 29}},
    {"Y2022", 2022, {4, 17}, {4, 16}, {9, 26}, {10, 5}, {12, 19}},
    {"Y2023", 2023, {4, 9}, {4, 6}, {9, 16}, {9, 25}, {12, 8}},
    {"Y2024", 2024, {3, 31}, {4, 23}, {10, 3}, {10, 12}, {12, 26}},
    {"Y2025", 2025, {4, 20}, {4, 13}, {9, 23}, {10, 2}, {12, 15}},
    {"Y2026", 2026, {4, 5}, {4, 2}, {9, 12}, {9, 21}, {12, 5}},
    {"Y2027HanukkahYearLength", 2027, {3, 28}, {4, 22}, {10, 2}, {10, 11}, {12, 25}},
    {"Y2028MissedPostponement", 2028, {4, 16}, {4, 11}, {9, 21}, {9, 30}, {12, 13}},
    {"Y2029", 2029, {4, 1}, {3, 31}, {9, 10}, {9, 19}, {12, 2}},
    {"Y2030", 2030, {4, 21}, {4, 18}, {9, 28}, {10, 7}, {12, 21}},
    {"Y2031", 2031, {4, 13}, {4, 8}, {9, 18}, {9, 27}, {12, 10}},
    {"Y2032", 2032, {3, 28}, {3, 27}, {9, 6}, {9, 15}, {11, 28}},
    {"Y2033", 2033, {4, 17}, {4, 14}, {9, 24}, {10, 3}, {12, 17}},
    {"Y2034HanukkahYearLength", 2034, {4, 9}, {4, 4}, {9, 14}, {9, 23}, {12, 7}},
    {"Y2035MissedPostponement", 2035, {3, 25}, {4, 24}, {10, 4}, {10, 13}, {12, 26}},
    {"Y2036", 2036, {4, 13}, {}, {}, {}, {}},
    {"Y2037", 2037, {4, 5}, {}, {}, {}, {}},
    {"Y2038LatestEaster", 2038, {4, 25}, {}, {}, {}, {}},
    {"Y2039", 2039, {4, 10}, {}, {}, {}, {}},
    {"Y2040", 2040, {4, 1}, {}, {}, {}, {}},
};
// Counts rows from the top of kFacts, so those years must stay first and in front of 1998.
// StoredFeastsTest skips them because their stored entries can have gaps: 1990 has a published
// Passover of 4/10, but its entry is 0/0.
constexpr std::size_t kListedRows = 8;  // 1990 to 1997, whose entries come from the year table

// Generic, so that the four suites can share it although their row types differ. GoogleTest needs
// names that are unique within a suite and made of letters, digits and underscores.
auto RowName = [](const auto& row) { return std::string(row.param.name); };

class FeastFactsTest : public ::testing::TestWithParam<FactRow> {};

// Calls the calendar functions directly, without the holiday table, so the years 1990 to 1997 are
// checked here too.
TEST_P(FeastFactsTest, ComputedDatesArePublishedDates) {
  const FactRow& row = GetParam();
  EXPECT_EQ(Text(EasterSunday(row.year)), Text(row.easter));
  // From 2036 on the rows give Easter only; an empty Passover stands for all four Hebrew feasts.
  if (row.passover.month == 0) return;
  EXPECT_EQ(Text(PassoverIn(row.year)), Text(row.passover));
  EXPECT_EQ(Text(RoshHashanahIn(row.year)), Text(row.rosh_hashanah));
  EXPECT_EQ(Text(YomKippurIn(row.year)), Text(row.yom_kippur));
  // HanukkahIn returns an optional, because a civil year can be without a Hanukkah. The assertion
  // ends the test before the next line would dereference an empty one.
  ASSERT_TRUE(HanukkahIn(row.year).has_value());
  EXPECT_EQ(Text(*HanukkahIn(row.year)), Text(row.hanukkah));
}

INSTANTIATE_TEST_SUITE_P(Years, FeastFactsTest, ::testing::ValuesIn(kFacts), RowName);

class StoredFeastsTest : public ::testing::TestWithParam<FactRow> {};

// Expected Christian feasts are counted from the published Easter, not taken from the functions
// under test. For 1998, with Easter on 4/12, 46 days before is 2/25 (ASHW) and 49 days after is
// 5/31 (PENT).
TEST_P(StoredFeastsTest, EntriesHoldTheComputedDates) {
  const FactRow& row = GetParam();
  HolidayTable table{};
  StoreFeasts(table, row.year);
  // As sys_days the date is a plain count of days, so the offsets below cross month ends and leap
  // days correctly.
  const sys_days easter{year{row.year} / row.easter.month / row.easter.day};
  auto from_easter = [&](int days_after) {
    return Text(year_month_day{easter + days{days_after}});
  };
  EXPECT_EQ(EntryText(table[17]), from_easter(0) + " EAST");
  EXPECT_EQ(EntryText(table[18]), from_easter(-46) + " ASHW");
  EXPECT_EQ(EntryText(table[35]), from_easter(-7) + " PALM");
  EXPECT_EQ(EntryText(table[36]), from_easter(-2) + " GOOD");
  EXPECT_EQ(EntryText(table[97]), from_easter(-3) + " MAUN");
  EXPECT_EQ(EntryText(table[99]), from_easter(49) + " PENT");
  if (row.passover.month == 0) return;
  EXPECT_EQ(EntryText(table[98]), Text(row.passover) + " PASS");
  EXPECT_EQ(EntryText(table[100]), Text(row.rosh_hashanah) + " ROSH");
  EXPECT_EQ(EntryText(table[101]), Text(row.yom_kippur) + " YOMK");
  EXPECT_EQ(EntryText(table[102]), Text(row.hanukkah) + " HANU");
}

INSTANTIATE_TEST_SUITE_P(ComputedYears, StoredFeastsTest,
                         ::testing::ValuesIn(std::begin(kFacts) + kListedRows, std::end(kFacts)),
                         RowName);

// Holds whole entry texts rather than dates, since a gap shows as date 0/0 together with its code.
struct ListedRow {
  const char* name;
  int year;
  std::array<const char*, 10> texts;  // entries 17, 18, 35, 36, 97 to 102
};

class ListedFeastsTest : public ::testing::TestWithParam<ListedRow> {};

// A gap in the year table is kept and not filled by computation. The code is stored all the same,
// so the entry reads "0/0 PASS" and not "0/0 (no code)".
TEST_P(ListedFeastsTest, EntriesHoldTheYearTableRowGapsIncluded) {
  HolidayTable table{};
  StoreFeasts(table, GetParam().year);
  for (std::size_t i = 0; i < kFeastEntries.size(); ++i) {
    EXPECT_EQ(EntryText(table[kFeastEntries[i]]), GetParam().texts[i])
        << "entry " << kFeastEntries[i];
  }
}

// The rows cover a nearly empty year, a complete one, one without the Hebrew feasts and the last
// year that comes from the table.
const ListedRow kListedCases[] = {
    {"Y1990OnlyEasterAndAshWednesday",
     1990,
     {"4/15 EAST", "2/28 ASHW", "0/0 PALM", "0/0 GOOD", "0/0 MAUN", "0/0 PASS", "0/0 PENT",
      "0/0 ROSH", "0/0 YOMK", "0/0 HANU"}},
    {"Y1992Complete",
     1992,
     {"4/19 EAST", "3/4 ASHW", "4/12 PALM", "4/17 GOOD", "4/16 MAUN", "4/18 PASS", "6/7 PENT",
      "9/28 ROSH", "10/7 YOMK", "12/20 HANU"}},
    {"Y1994NoJewishFeasts",
     1994,
     {"4/3 EAST", "2/16 ASHW", "3/27 PALM", "4/1 GOOD", "3/31 MAUN", "0/0 PASS", "5/22 PENT",
      "0/0 ROSH", "0/0 YOMK", "0/0 HANU"}},
    {"Y1997LastRow",
     1997,
     {"3/30 EAST", "2/12 ASHW", "3/23 PALM", "3/28 GOOD", "3/27 MAUN", "0/0 PASS", "5/18 PENT",
      "0/0 ROSH", "0/0 YOMK", "0/0 HANU"}},
};

INSTANTIATE_TEST_SUITE_P(Years, ListedFeastsTest, ::testing::ValuesIn(kListedCases), RowName);

struct OutsideCase {
  const char* name;
  int year;
};

class FeastsOutsideGregorianSpanTest : public ::testing::TestWithParam<OutsideCase> {};

// Untouched is more than undated: "(no code)" shows that not even the code was written, unlike a
// gap in a listed year.
TEST_P(FeastsOutsideGregorianSpanTest, LeaveTheEntriesUntouched) {
  HolidayTable table{};
  StoreFeasts(table, GetParam().year);
  for (const int entry : kFeastEntries) {
    EXPECT_EQ(EntryText(table[entry]), "0/0 (no code)") << "entry " << entry;
  }
}

// 1582 and 10000 lie directly outside the span 1583 to 9999, so a bound that is off by one fails
// here.
const OutsideCase kOutsideCases[] = {{"Y1582", 1582}, {"Y10000", 10000}, {"Negative", -1}};

INSTANTIATE_TEST_SUITE_P(Years, FeastsOutsideGregorianSpanTest, ::testing::ValuesIn(kOutsideCases),
                         RowName);

// Regression: a year before the year table once ended the run with "out of data".
TEST(StoreFeastsTest, YearBeforeTheYearTableIsComputed) {
  HolidayTable table{};
  // One year before 1990, the first row of the table.
  StoreFeasts(table, 1989);
  EXPECT_EQ(EntryText(table[17]), "3/26 EAST");
  EXPECT_EQ(EntryText(table[100]), "9/30 ROSH");
}

// Checks rules that hold in any year, for the years without published dates to compare with. The
// ASSERT forms stop at the first bad year instead of reporting thousands.
TEST(FeastCalendarLawsTest, HoldFrom1583To9999) {
  for (int y = 1583; y <= 9999; ++y) {
    const year_month_day easter = EasterSunday(y);
    // Easter is a Sunday from March 22 to April 25, both included; 2038 in kFacts reaches the
    // upper end.
    ASSERT_EQ(WeekdayOfDate(easter), kSunday) << y;
    ASSERT_GE(easter, year{y} / March / 22) << y;
    ASSERT_LE(easter, year{y} / April / 25) << y;

    // The Hebrew year that begins in the autumn of y. For 2023 it is 5784, which runs from 9/16 to
    // the next Rosh Hashanah on 10/3/2024, 383 days.
    const int hebrew_year = y + 3761;
    const int length = HebrewYearLength(hebrew_year);
    // Common years have 353 to 355 days and leap years 383 to 385. Any other length means that a
    // postponement of the new year was missed or applied wrongly at one end.
    ASSERT_TRUE(length == 353 || length == 354 || length == 355 || length == 383 || length == 384 ||
                length == 385)
        << y << ": " << length;

    const year_month_day rosh = RoshHashanahIn(y);
    ASSERT_EQ(rosh.year(), year{y});
    const int rosh_day = WeekdayOfDate(rosh);
    // The postponement rules keep Rosh Hashanah off Sunday, Wednesday and Friday.
    ASSERT_TRUE(rosh_day == kMonday || rosh_day == kTuesday || rosh_day == kThursday ||
                rosh_day == kSaturday)
        << y;
    // Yom Kippur comes nine days after Rosh Hashanah, so its weekday is two further on: Monday,
    // Tuesday, Thursday and Saturday become Wednesday, Thursday, Saturday and Monday.
    const int kippur_day = WeekdayOfDate(YomKippurIn(y));
    ASSERT_TRUE(kippur_day == kMonday || kippur_day == kWednesday || kippur_day == kThursday ||
                kippur_day == kSaturday)
        << y;

    // Passover comes 163 days before the Rosh Hashanah of the same civil year, as from 4/23 to
    // 10/3 in 2024. That is 23 weeks and two days, so its weekday is two earlier than that of Rosh
    // Hashanah.
    const year_month_day passover = PassoverIn(y);
    ASSERT_EQ(passover.year(), year{y});
    const int passover_day = WeekdayOfDate(passover);
    ASSERT_TRUE(passover_day == kTuesday || passover_day == kThursday ||
                passover_day == kSaturday || passover_day == kSunday)
        << y;

    const auto hanukkah = HanukkahIn(y);
    if (!hanukkah) {
      // Only once the Hebrew year has drifted far enough for 25 Kislev to reach January.
      ASSERT_GT(y, 3000);
      // Leaves out the checks below, which would dereference an empty optional.
      continue;
    }
    ASSERT_EQ(hanukkah->year(), year{y});
    // Hanukkah starts 83 or 84 days after Rosh Hashanah, so on the weekday before it or on the
    // same one. Tuesday would need 84 days after a Tuesday new year, and a Hebrew year that begins
    // on a Tuesday is never long enough for that.
    ASSERT_NE(WeekdayOfDate(*hanukkah), kTuesday) << y;
  }
}

TEST(HanukkahDriftTest, TakesTheJanuaryOneWhenTheAutumnOneSlipsIntoNextYear) {
  // Hanukkah of the autumn of 5559 falls in the next January; that of the year before in
  // January 5559 then counts.
  ASSERT_TRUE(HanukkahIn(5559).has_value());
  // The month tells the two candidates apart: an autumn Hanukkah would not give January.
  EXPECT_EQ(HanukkahIn(5559)->month(), January);
  // In 3031 one falls in December 3030, the next in January 3032: none this year.
  EXPECT_FALSE(HanukkahIn(3031).has_value());
  // Without a Hanukkah the entry still gets its code but no date, the same form as a gap in the
  // year table.
  HolidayTable table{};
  StoreFeasts(table, 3031);
  EXPECT_EQ(EntryText(table[102]), "0/0 HANU");
}

}  // namespace
}  // namespace talact
