#include "settings/switch_list.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "support/run_harness.h"

namespace talact {
namespace {

class SwitchListTest : public ::testing::Test {
 protected:
  // Loads a switch list whose first lines are `head`, then `ON` up to `total` lines.
  void Load(std::vector<std::string> head, int total = 102) {
    while (static_cast<int>(head.size()) < total) head.emplace_back("ON");
    head.resize(static_cast<std::size_t>(total));
    harness.dir.Write("ONOFF.LST", testing::CrLf(head));
    LoadSwitchFlags(step.run);
  }
  testing::RunHarness harness;
  testing::StepContext step{harness};
  SwitchFlags& flags = step.state.SwitchFlags;
};

TEST_F(SwitchListTest, FirstTwoCharactersReadOnInAnyCaseEnable) {
  Load({"ON", "on", "oN", "On", "ONE", "ONWARD", " ON ", "OFF", "NO", "YES", "1", "O", ""});
  const std::vector<int> expected = {1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(flags[i + 1], expected[i]) << i + 1;
  EXPECT_EQ(step.state.SwitchTexts[6], "ON");
}

TEST_F(SwitchListTest, CommaSplitsALineIntoTwoSwitches) {
  Load({"OFF", "ON, New Year", "OFF"});
  EXPECT_EQ(flags[1], 0);
  EXPECT_EQ(flags[2], 1);
  EXPECT_EQ(flags[3], 0) << "'New Year' switches entry 3";
  EXPECT_EQ(flags[4], 0) << "the third line moved down one entry";
}

TEST_F(SwitchListTest, ShortFileEndsWith62BeforeAnyFlagIsSet) {
  flags.fill(7);
  EXPECT_THROW(
      {
        try {
          Load({}, 101);
        } catch (const ServiceError& error) {
          EXPECT_EQ(error.number(), kReadPastEnd);
          throw;
        }
      },
      ServiceError);
  EXPECT_EQ(flags[1], 7);
}

TEST_F(SwitchListTest, LongFileIsReadUpToItsHundredAndSecondField) {
  std::vector<std::string> lines(110, "OFF");
  lines[101] = "ON";
  Load(lines, 110);
  EXPECT_EQ(flags[102], 1);
  EXPECT_EQ(flags[103], 0);
}

TEST_F(SwitchListTest, MissingListTurnsEveryBuiltInHolidayOn) {
  LoadSwitchFlags(step.run);
  for (int i = 1; i <= 102; ++i) EXPECT_EQ(flags[i], 1) << i;
}

}  // namespace
}  // namespace talact
