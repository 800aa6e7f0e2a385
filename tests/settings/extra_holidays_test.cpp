/*
 * Checks how ADDHOL.LST is split into holidays. `ReadExtraHolidays` cuts the text at commas and
 * line ends, notes the line of each field, keeps the first hundred and counts the rest in
 * `ignored`. `LoadExtraHolidays` does this for the file in the harness's directory and reports
 * ignored holidays through the diagnostics. The tests go from text in memory to files on disk.
 */
#include "settings/extra_holidays.h"

#include <gtest/gtest.h>

#include <utility>

#include "core/errors.h"
#include "support/error_number.h"
#include "support/run_harness.h"

namespace talact {
namespace {

struct ListCase {
  const char* name;
  const char* text;
  std::vector<std::string> fields;
  std::vector<int> lines;  // the line of each field
};

class ReadExtraHolidaysTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(ReadExtraHolidaysTest, KeepsEveryHolidayAndDropsOnlyAnEmptyLastField) {
  const ExtraHolidayList list = ReadExtraHolidays(GetParam().text);
  EXPECT_EQ(list.fields, GetParam().fields);
  EXPECT_EQ(list.lines, GetParam().lines);
  EXPECT_EQ(list.ignored, 0);
}

const ListCase kListCases[] = {
    {"EndsWithAnEmptyLine", "1225XMAS\r\n0704FETE\r\n\r\n", {"1225XMAS", "0704FETE"}, {1, 2}},
    // The last holiday of a file without an empty last line is kept.
    {"LastHolidayKept", "1225XMAS\r\n0704FETE\r\n", {"1225XMAS", "0704FETE"}, {1, 2}},
    {"OneLine", "0704FETE", {"0704FETE"}, {1}},
    {"CtrlZOnlyGivesNone", "\x1A", {}, {}},
    {"CtrlZEndsTheList",
     "1225XMAS\r\n\x1A"
     "0704FETE\r\n",
     {"1225XMAS"},
     {1}},
    {"CommaSplits", "1225XMAS,0101NEWY\r\n\r\n", {"1225XMAS", "0101NEWY"}, {1, 1}},
    {"QuotedFieldKeepsItsComma", "\"12,5XMAS\"\r\n", {"12,5XMAS"}, {1}},
    {"EmptyFieldInTheMiddleStays",
     "1225XMAS\r\n\r\n0704FETE\r\n",
     {"1225XMAS", "", "0704FETE"},
     {1, 2, 3}},
    // The line of a field counts every line end before it: CR LF, LF or CR, in quotes or not.
    {"LineOfEachField",
     "1225XMAS,\"0101NEWY\"\n\"0704FETE\r0202GHOG\r\n\n1031HALL",
     {"1225XMAS", "0101NEWY", "0704FETE", "0202GHOG", "", "1031HALL"},
     {1, 1, 2, 3, 4, 5}},
};

INSTANTIATE_TEST_SUITE_P(Lists, ReadExtraHolidaysTest, ::testing::ValuesIn(kListCases),
                         [](const auto& row) { return std::string(row.param.name); });

std::string Holidays(int count, bool empty_last_line) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back("0101X" + std::to_string(i));
  if (empty_last_line) lines.emplace_back("");
  return testing::CrLf(lines);
}

TEST(ReadExtraHolidaysLimitTest, KeepsTheFirstHundredAndCountsTheRest) {
  // With the empty line there are 131 lines, without it 130; both must leave 30 ignored.
  for (const bool empty_last_line : {true, false}) {
    const ExtraHolidayList list = ReadExtraHolidays(Holidays(130, empty_last_line));
    ASSERT_EQ(list.fields.size(), 100U);
    EXPECT_EQ(list.fields.back(), "0101X100");
    EXPECT_EQ(list.ignored, 30) << "an empty last line is no holiday, ignored or not";
  }
}

TEST(ReadExtraHolidaysLimitTest, BlanksAfterTheLastFieldAreReadPastTheEnd) {
  // Nothing at all after the last line end is fine, but three blanks there begin a field that
  // never comes, so the read fails.
  const auto error = testing::ErrorOf([] { (void)ReadExtraHolidays("1225XMAS\r\n   ", "/b/A"); });
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->number(), kReadPastEnd);
  EXPECT_EQ(error->path(), "/b/A");
}

class LoadExtraHolidaysTest : public ::testing::Test {
 protected:
  // Returns the fields alone; what was ignored shows in `harness.diagnostics`.
  std::vector<std::string> Load() {
    auto list = LoadExtraHolidays(harness.files, step.channel, harness.diagnostics);
    EXPECT_FALSE(step.channel.IsOpen());
    return list.fields;
  }
  testing::RunHarness harness;
  RunParts step{harness.Host()};
};

TEST_F(LoadExtraHolidaysTest, MissingOrEmptyListGivesNoHolidaysAndNoError) {
  EXPECT_TRUE(Load().empty());
  harness.dir.Write("ADDHOL.LST", "");
  EXPECT_TRUE(Load().empty());
  EXPECT_EQ(harness.dir.Read("ADDHOL.LST"), "") << "an empty list stays";
  EXPECT_TRUE(harness.diagnostics.lines.empty());
}

TEST_F(LoadExtraHolidaysTest, IgnoredHolidaysAreOneLineOnStandardError) {
  // The two counts cover both wordings: 130 leaves "30 holidays", 101 leaves "1 holiday".
  for (const auto& [count, said] :
       {std::pair{130, "ADDHOL.LST: 30 holidays after the first 100 ignored"},
        std::pair{101, "ADDHOL.LST: 1 holiday after the first 100 ignored"}}) {
    // One harness serves both rounds and its messages pile up, so without clearing the second
    // round would still see the first one's message.
    harness.diagnostics.lines.clear();
    harness.diagnostics.severities.clear();
    harness.dir.Write("ADDHOL.LST", Holidays(count, true));
    EXPECT_EQ(Load().size(), 100U);
    EXPECT_EQ(harness.diagnostics.lines, std::vector<std::string>{said});
    EXPECT_EQ(harness.diagnostics.severities, std::vector<Severity>{Severity::kNotice});
  }
}

}  // namespace
}  // namespace talact
