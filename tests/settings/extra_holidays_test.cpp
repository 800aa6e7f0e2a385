#include "settings/extra_holidays.h"

#include <gtest/gtest.h>

#include "support/run_harness.h"

namespace talact {
namespace {

struct ListCase {
  const char* name;
  const char* bytes;  // nullptr: no file at all
  std::vector<std::string> fields;
};

class ExtraHolidaysTest : public ::testing::TestWithParam<ListCase> {
 protected:
  testing::RunHarness harness;
  testing::StepContext step{harness};
};

TEST_P(ExtraHolidaysTest, KeepsEveryHolidayAndDropsOnlyAnEmptyLastField) {
  if (GetParam().bytes != nullptr) harness.dir.Write("ADDHOL.LST", GetParam().bytes);
  LoadExtraHolidays(step.run);
  EXPECT_EQ(step.state.ExtraHolidayFields, GetParam().fields);
  EXPECT_FALSE(step.channel.IsOpen());
}

const ListCase kListCases[] = {
    {"NoFile", nullptr, {}},
    {"EmptyFile", "", {}},
    {"EndsWithAnEmptyLine", "1225XMAS\r\n0704FETE\r\n\r\n", {"1225XMAS", "0704FETE"}},
    // The last holiday of a file without an empty last line is kept.
    {"LastHolidayKept", "1225XMAS\r\n0704FETE\r\n", {"1225XMAS", "0704FETE"}},
    {"OneLine", "0704FETE", {"0704FETE"}},
    {"CtrlZOnlyGivesNone", "\x1A", {}},
    {"CommaSplits", "1225XMAS,0101NEWY\r\n\r\n", {"1225XMAS", "0101NEWY"}},
    {"EmptyFieldInTheMiddleStays", "1225XMAS\r\n\r\n0704FETE\r\n", {"1225XMAS", "", "0704FETE"}},
};

INSTANTIATE_TEST_SUITE_P(Lists, ExtraHolidaysTest, ::testing::ValuesIn(kListCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ExtraHolidaysLimitTest, MoreThanAHundredFieldsKeepsTheFirstHundredAndSaysSo) {
  testing::RunHarness harness;
  testing::StepContext step{harness};
  std::vector<std::string> lines;
  for (int i = 1; i <= 130; ++i) lines.push_back("0101X" + std::to_string(i));
  lines.emplace_back("");
  harness.dir.Write("ADDHOL.LST", testing::CrLf(lines));
  LoadExtraHolidays(step.run);
  ASSERT_EQ(step.state.ExtraHolidayFields.size(), 100U);
  EXPECT_EQ(step.state.ExtraHolidayFields.back(), "0101X100");
  EXPECT_EQ(harness.diagnostics.lines,
            std::vector<std::string>{"ADDHOL.LST: 30 holidays after the first 100 ignored"});
}

}  // namespace
}  // namespace talact
