#include "calendar/fixed_holidays.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "entry_text.h"

namespace talact {
namespace {

using testing::EntryText;

// The holidays that fall on the same date every year, typed from the published list and not
// taken from the program: entry, code, month, day.
struct FixedDate {
  int entry;
  const char* code;
  int month;
  int day;
};

constexpr FixedDate kFixedDates[] = {
    {1, "NewY", 1, 1},
    {2, "StPa", 3, 17},
    {3, "Fool", 4, 1},
    {4, "vale", 2, 14},
    {5, "Inde", 7, 4},
    {6, "Hall", 10, 31},
    {7, "AllS", 11, 1},
    {8, "Vets", 11, 11},
    {9, "xmev", 12, 24},
    {10, "xmas", 12, 25},
    {11, "NYEv", 12, 31},
    {19, "linc", 2, 12},
    {20, "wash", 2, 22},
    {21, "spri", 3, 20},
    {22, "perl", 12, 7},
    {23, "wint", 12, 21},
    {24, "autu", 9, 22},
    {25, "summ", 6, 21},
    {26, "flag", 6, 14},
    {32, "domi", 7, 1},
    {38, "free", 2, 1},
    {39, "npig", 3, 1},
    {40, "ides", 3, 15},
    {41, "eart", 3, 20},
    {42, "libd", 3, 23},
    {43, "mayd", 5, 1},
    {44, "frie", 8, 2},
    {45, "hbdd", 11, 19},
    {46, "huma", 12, 10},
    {47, "hiro", 8, 6},
    {48, "vict", 8, 14},
    {49, "citi", 9, 17},
    {50, "leif", 10, 9},
    {51, "navy", 10, 13},
    {52, "unnd", 10, 24},
    {53, "stjd", 10, 28},
    {63, "ELVP", 8, 16},
    {64, "INAU", 1, 20},
    {65, "WHIN", 12, 26},
    {66, "VEDA", 5, 8},
    {67, "SBAD", 6, 6},
    {68, "ATBD", 7, 16},
    {69, "BORD", 12, 15},
    // Stored from the five letters "BOSSD": its screens are BOSS.BBS and BOSS.SCR.
    {70, "BOSS", 10, 16},
    {71, "DDAY", 6, 6},
    {72, "DOGD", 7, 3},
    {73, "DREM", 8, 28},
    {74, "WFAD", 10, 2},
    {75, "NGOD", 3, 22},
    {76, "WGRD", 9, 21},
    {77, "GHOG", 2, 2},
    {78, "HANG", 2, 7},
    {79, "HUGD", 1, 21},
    {80, "WAID", 12, 1},
    {81, "SOUL", 11, 1},
    {82, "AMED", 11, 15},
    {83, "POID", 4, 18},
    {84, "ARMC", 11, 11},
    {85, "BOPD", 10, 22},
    {86, "KYMD", 4, 28},
    {87, "HOLO", 4, 30},
};
static_assert(std::size(kFixedDates) == 61);

// Every same-date entry as the table lists it, letter case included, and no other entry stored.
TEST(FixedHolidaysTest, StoresExactlyTheListedDatesAndCodes) {
  HolidayTable table{};
  StoreFixedHolidays(table);
  std::vector<std::string> expected(kTableEntries + 1, "0/0 (no code)");
  for (const FixedDate& row : kFixedDates) {
    expected[static_cast<std::size_t>(row.entry)] =
        std::to_string(row.month) + "/" + std::to_string(row.day) + " " + row.code;
  }
  for (int i = 0; i <= kTableEntries; ++i) {
    EXPECT_EQ(EntryText(table[i]), expected[static_cast<std::size_t>(i)]) << "entry " << i;
  }
}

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
