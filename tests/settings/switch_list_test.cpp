/*
 * Checks how ONOFF.LST sets the flags of table entries 1 to 102. `List` builds a text from a few
 * chosen lines and fills it up with ON, so a test spells out just the entries it is about.
 * `ReadSwitchList` gives field n to `flags[n]`, and `LoadSwitchFlags` does the same from a file or
 * returns nothing when the list is missing or empty.
 */
#include "settings/switch_list.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "support/error_number.h"
#include "support/run_harness.h"

namespace talact {
namespace {

using testing::CrLf;

// A switch list whose first lines are `head`, then "ON" up to `total` lines.
std::string List(std::vector<std::string> head, int total = 102) {
  while (static_cast<int>(head.size()) < total) head.emplace_back("ON");
  // Shortens a `head` longer than `total`; the loop has already filled up a shorter one.
  head.resize(static_cast<std::size_t>(total));
  return CrLf(head);
}

struct SwitchCase {
  const char* name;
  std::string text;
  std::vector<int> first;  // the flags of entries 1 onwards
};

class ReadSwitchListTest : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(ReadSwitchListTest, SetsTheFlagsOfTheBuiltInEntriesOnly) {
  const SwitchFlags flags = ReadSwitchList(GetParam().text);
  const std::vector<int>& first = GetParam().first;
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(flags[i + 1], first[i]) << i + 1;
  EXPECT_EQ(flags[0], 0);
  // The bound is included because flags are indexed by entry number, with index 0 unused by the
  // list.
  for (int i = 103; i <= kTableEntries; ++i) ASSERT_EQ(flags[i], 0) << i;
}

// The first row names 13 lines, so its 14th flag is 1 from the filling. ONE and ONWARD count as on
// because two characters decide, while a lone O does not.
const SwitchCase kSwitchCases[] = {
    {"FirstTwoCharactersReadOnInAnyCase",
     List({"ON", "on", "oN", "On", "ONE", "ONWARD", " ON ", "OFF", "NO", "YES", "1", "O", ""}),
     {1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1}},
    // "New Year" switches entry 3 and the third line moves down one entry.
    {"CommaSplitsALine", List({"OFF", "ON, New Year", "OFF"}), {0, 1, 0, 0, 1}},
};

INSTANTIATE_TEST_SUITE_P(Lists, ReadSwitchListTest, ::testing::ValuesIn(kSwitchCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ReadSwitchListLimitTest, OnlyTheFirst102FieldsCount) {
  std::vector<std::string> lines(110, "OFF");
  // Index 101 is the 102nd line, the last one that counts, so it sets `flags[102]`.
  lines[101] = "ON";
  const SwitchFlags flags = ReadSwitchList(CrLf(lines));
  EXPECT_EQ(flags[101], 0);
  EXPECT_EQ(flags[102], 1);
  EXPECT_EQ(flags[103], 0);
}

TEST(ReadSwitchListLimitTest, ShortFileIsReadPastTheEnd) {
  const auto error = testing::ErrorOf([] { (void)ReadSwitchList(List({}, 101), "/b/ONOFF.LST"); });
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->number(), kReadPastEnd);
  EXPECT_EQ(error->path(), "/b/ONOFF.LST");
}

// Fields count, not lines: 101 lines, one of them two fields, are enough.
TEST(ReadSwitchListLimitTest, FieldsCountNotLines) {
  // The first line gives entries 1 and 2, the second entry 3, and 99 filling lines give entries 4
  // to 102.
  const SwitchFlags flags = ReadSwitchList(List({"OFF, ON", "OFF"}, 101));
  EXPECT_EQ(flags[1], 0);
  EXPECT_EQ(flags[2], 1);
  EXPECT_EQ(flags[3], 0);
  EXPECT_EQ(flags[102], 1);
}

TEST(LoadSwitchFlagsTest, MissingOrEmptyListIsAbsent) {
  testing::RunHarness harness;
  RunParts step{harness.Host()};
  EXPECT_FALSE(LoadSwitchFlags(harness.files, step.channel).has_value());
  harness.dir.Write("ONOFF.LST", "");
  EXPECT_FALSE(LoadSwitchFlags(harness.files, step.channel).has_value());
  EXPECT_EQ(harness.dir.Read("ONOFF.LST"), "") << "an empty list stays";
  // A full list after the absent ones: OFF for entry 1, then ON from entry 2 onwards.
  harness.dir.Write("ONOFF.LST", List({"OFF"}));
  const auto flags = LoadSwitchFlags(harness.files, step.channel);
  ASSERT_TRUE(flags.has_value());
  EXPECT_EQ((*flags)[1], 0);
  EXPECT_EQ((*flags)[2], 1);
  EXPECT_FALSE(step.channel.IsOpen());
}

}  // namespace
}  // namespace talact
