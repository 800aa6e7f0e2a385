/*
 * Checks how text fields become holiday entries behind the 102 built-in ones. Each case stores its
 * fields in an empty table and compares the entries from 103 on as short texts. The month comes
 * from characters 1 and 2, the day from 3 and 4, and the code from the last four.
 */
#include "calendar/extra_holiday_entries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry_text.h"

namespace talact {
namespace {

using testing::EntryText;

struct FieldsCase {
  const char* name;
  std::vector<std::string> fields;
  std::vector<std::string> entries;  // 103 onwards, as EntryText writes them
};

class StoreExtraHolidaysTest : public ::testing::TestWithParam<FieldsCase> {};

TEST_P(StoreExtraHolidaysTest, StoresEachFieldAfterTheBuiltinEntries) {
  HolidayTable table{};
  // The count includes the built-in entries, so it is also the index of the last entry stored.
  const int count = StoreExtraHolidays(table, GetParam().fields);
  const auto& entries = GetParam().entries;
  EXPECT_EQ(count, 102 + static_cast<int>(entries.size()));
  for (std::size_t k = 0; k < entries.size(); ++k) {
    EXPECT_EQ(EntryText(table[103 + k]), entries[k]) << "field " << k + 1;
  }
  // The next entry must be untouched, which catches one write too many.
  EXPECT_EQ(EntryText(table[103 + entries.size()]), "0/0 (no code)");
}

const FieldsCase kFieldsCases[] = {
    {"None", {}, {}},
    {"TwoInFileOrder", {"1225XMAS", "0704FETE"}, {"12/25 XMAS", "7/4 FETE"}},
    {"SlashAndBlank", {"7/4 FETE"}, {"7/4 FETE"}},
    // Characters 3 and 4 are "/2": no day, so the entry never matches.
    {"SlashedMonthAndDay", {"12/25XMAS"}, {"12/0 XMAS"}},
    {"ShortFieldFilledWithBlanks", {"123"}, {"12/3 123 "}},
    {"CodeIsTheLastFour", {"0101NewYear"}, {"1/1 Year"}},
    {"EmptyField", {""}, {"0/0     "}},
    {"MonthNotChecked", {"1340ODD!"}, {"13/40 ODD!"}},
};

INSTANTIATE_TEST_SUITE_P(Fields, StoreExtraHolidaysTest, ::testing::ValuesIn(kFieldsCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Of 130 fields 100 are used: 102 + 100 = 202, the last entry filled.
TEST(StoreExtraHolidaysLimitTest, UsesAtMostAHundredFields) {
  HolidayTable table{};
  const std::vector<std::string> fields(130, "0101XTRA");
  EXPECT_EQ(StoreExtraHolidays(table, fields), 202);
  EXPECT_EQ(EntryText(table[202]), "1/1 XTRA");
}

}  // namespace
}  // namespace talact
