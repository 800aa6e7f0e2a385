/*
 * Runs StoreFixedHolidays on an empty HolidayTable and checks which entries it fills and with
 * what. IsFixed holds the expected entry numbers on its own, so walking the whole table catches a
 * missing entry as well as a stray one. Anchor cases then pin the exact text of single entries,
 * and the last test compares entries that have to share a date.
 */
#include "calendar/fixed_holidays.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "entry_text.h"

namespace talact {
namespace {

using testing::EntryText;

// The entries that fall on the same date every year.
bool IsFixed(int entry) {
  return (entry >= 1 && entry <= 11) || (entry >= 19 && entry <= 26) || entry == 32 ||
         (entry >= 38 && entry <= 53) || (entry >= 63 && entry <= 87);
}

TEST(FixedHolidaysTest, StoresARealDateAndAFullCodeInExactlyTheSameDateEntries) {
  using namespace std::chrono;
  HolidayTable table{};
  StoreFixedHolidays(table);
  int stored = 0;
  for (int i = 0; i <= kTableEntries; ++i) {
    const HolidayRecord& entry = table[i];
    if (!IsFixed(i)) {
      EXPECT_EQ(EntryText(entry), "0/0 (no code)") << "entry " << i;
      continue;
    }
    ++stored;
    // The year 2000 is a leap year, so 29 February would count as a real date here, while 31 April
    // or day 0 fails ok().
    const year_month_day date{2000y, month{static_cast<unsigned>(entry.month)},
                              day{static_cast<unsigned>(entry.day)}};
    EXPECT_TRUE(entry.month >= 1 && date.ok()) << "entry " << i << ": " << EntryText(entry);
    // The explicit length 2 keeps the NUL in the search set; without it the string would end after
    // the blank. A code padded with either byte is caught this way.
    EXPECT_EQ(entry.Code().find_first_of(std::string(" \0", 2)), std::string::npos)
        << "entry " << i << ": " << EntryText(entry);
  }
  // The ranges in IsFixed hold 11 + 8 + 1 + 16 + 25 entries, so a change to them has to change
  // this count too.
  EXPECT_EQ(stored, 61);
}

struct AnchorCase {
  const char* name;
  int entry;
  const char* text;  // as EntryText writes it
};

class FixedHolidayAnchorTest : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(FixedHolidayAnchorTest, StoresTheEntry) {
  HolidayTable table{};
  StoreFixedHolidays(table);
  EXPECT_EQ(EntryText(table[GetParam().entry]), GetParam().text);
}

const AnchorCase kAnchorCases[] = {
    {"NewYear", 1, "1/1 NewY"},
    {"LowerCaseKept", 10, "12/25 xmas"},
    {"LastOfTheFirstRun", 11, "12/31 NYEv"},
    {"AloneBetweenRules", 32, "7/1 domi"},
    // Stored from the five letters "BOSSD": its screens are BOSS.BBS and BOSS.SCR.
    {"BossCutToFourLetters", 70, "10/16 BOSS"},
    {"LastFixed", 87, "4/30 HOLO"},
};

INSTANTIATE_TEST_SUITE_P(Entries, FixedHolidayAnchorTest, ::testing::ValuesIn(kAnchorCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The lookup decides between these every year, so each pair must stay on one date.
TEST(FixedHolidaysTest, PairsShareTheirDate) {
  struct Pair {
    int a;
    int b;
    const char* date;
  };
  HolidayTable table{};
  StoreFixedHolidays(table);
  auto date_of = [&](int entry) {
    return std::to_string(table[entry].month) + "/" + std::to_string(table[entry].day);
  };
  for (const Pair& pair :
       {Pair{7, 81, "11/1"}, Pair{8, 84, "11/11"}, Pair{21, 41, "3/20"}, Pair{67, 71, "6/6"}}) {
    EXPECT_EQ(date_of(pair.a), pair.date) << "entry " << pair.a;
    EXPECT_EQ(date_of(pair.b), pair.date) << "entry " << pair.b;
  }
}

}  // namespace
}  // namespace talact
