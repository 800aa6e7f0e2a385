#include "calendar/builtin_holidays.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>

#include "entry_text.h"

namespace talact {
namespace {

using testing::EntryText;

TEST(BuiltinHolidaysTest, FillsTheYearOfTheDate) {
  const HolidayTable table = BuiltinHolidays({1992, 11, 13});
  EXPECT_EQ(EntryText(table[1]), "1/1 NewY");
  EXPECT_EQ(EntryText(table[16]), "11/26 Than");
  EXPECT_EQ(EntryText(table[93]), "9/5 CAPI");
  EXPECT_EQ(EntryText(table[37]), "11/13 ft13");
  EXPECT_EQ(EntryText(table[102]), "12/20 HANU");
  EXPECT_EQ(EntryText(table[103]), "0/0 (no code)");
}

// Catches a rule row that runs past its month, a feast that misses its year or two entries that
// would share their screen files, in any year.
TEST(BuiltinHolidaysTest, EveryEntryHasARealDateAndACodeOfItsOwnFrom1998To3000) {
  using namespace std::chrono;
  for (int y = 1998; y <= 3000; ++y) {
    const HolidayTable table = BuiltinHolidays({static_cast<std::int16_t>(y), 6, 15});
    std::set<std::string> codes;
    for (int i = 1; i <= kBuiltinHolidays; ++i) {
      const HolidayRecord& entry = table[i];
      const int day = i == 37 ? 13 : entry.day;  // Friday the 13th is dated only on the day
      const year_month_day date{year{y}, month{static_cast<unsigned>(entry.month)},
                                std::chrono::day{static_cast<unsigned>(day)}};
      ASSERT_TRUE(entry.month >= 1 && date.ok()) << y << " entry " << i << ": " << EntryText(entry);
      ASSERT_NE(entry.code[0], '\0') << y << " entry " << i;
      codes.insert(entry.Code());
    }
    ASSERT_EQ(codes.size(), static_cast<std::size_t>(kBuiltinHolidays)) << y;
  }
}

}  // namespace
}  // namespace talact
