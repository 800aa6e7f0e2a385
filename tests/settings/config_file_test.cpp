#include "settings/config_file.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "support/run_harness.h"

namespace talact {
namespace {

class ConfigFileTest : public ::testing::Test {
 protected:
  Settings Load(const std::vector<std::string>& lines) {
    harness.WriteConfig(lines);
    step.state.Settings = {};
    LoadSettings(step.run);
    EXPECT_FALSE(step.channel.IsOpen());
    return step.state.Settings;
  }
  int ErrorOf(const std::vector<std::string>& lines) {
    try {
      Load(lines);
    } catch (const ServiceError& error) {
      step.channel.Abandon();  // as the run does when an error ends it
      return error.number();
    }
    return 0;
  }

  testing::RunHarness harness;
  testing::StepContext step{harness};
};

TEST_F(ConfigFileTest, ReadsTheExampleOfTheManual) {
  const Settings s =
      Load({"Holiday screens for the main board", "(any text)", "WELCOME.BBS", "C:\\HOLIDAYS",
            "C:\\BOARD\\DISPLAY\\", "A", "3", "NORMAL1.BBS", "NORMAL2.BBS", "WINTER.SCR"});
  EXPECT_EQ(s.ConfigLine1, "Holiday screens for the main board");
  EXPECT_EQ(s.ConfigLine2, "(any text)");
  EXPECT_EQ(s.TargetName, "WELCOME");
  EXPECT_EQ(s.TargetBbs, "WELCOME.BBS");
  EXPECT_EQ(s.TargetScr, "WELCOME.SCR");
  EXPECT_EQ(s.ScreenDir, "C:\\HOLIDAYS\\");
  EXPECT_EQ(s.BoardDir, "C:\\BOARD\\DISPLAY\\");
  EXPECT_TRUE(s.AnsiOn());
  EXPECT_EQ(s.SwapCount, 3);
  EXPECT_EQ(s.SwapFiles[1], "NORMAL1.BBS");
  EXPECT_EQ(s.SwapFiles[2], "NORMAL2.BBS");
  EXPECT_EQ(s.SwapFiles[3], "WINTER.SCR");
  EXPECT_EQ(s.SwapFiles[0], "");
}

struct NameCase {
  const char* name;
  const char* line3;
  const char* line4;
  const char* target_bbs;
  const char* screen_dir;
};

class DerivedNamesTest : public ConfigFileTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(DerivedNamesTest, CutsTheTargetAtItsFirstDotAndEndsDirectoriesWithABackslash) {
  const Settings s = Load({"1", "2", GetParam().line3, GetParam().line4, "B", "N", "0"});
  EXPECT_EQ(s.TargetBbs, GetParam().target_bbs);
  EXPECT_EQ(s.ScreenDir, GetParam().screen_dir);
  EXPECT_EQ(s.BoardDir, "B\\");
}

const NameCase kNameCases[] = {
    {"WithExtension", "WELCOME.BBS", "C:\\HOLIDAYS", "WELCOME.BBS", "C:\\HOLIDAYS\\"},
    {"WithoutExtension", "WELCOME", "C:\\HOLIDAYS\\", "WELCOME.BBS", "C:\\HOLIDAYS\\"},
    {"SeveralDots", "A.B.C", "C:", "A.BBS", "C:\\"},
    {"LowerCaseKept", "welcome.bbs", "", "welcome.BBS", "\\"},
    {"LeadingDot", ".BBS", "x", ".BBS", "x\\"},
    {"Empty", "", "x", ".BBS", "x\\"},
};

INSTANTIATE_TEST_SUITE_P(Names, DerivedNamesTest, ::testing::ValuesIn(kNameCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ConfigFileTest, AnsiSwitchIsAWholeAInAnyCase) {
  for (const auto& [line6, on] : std::vector<std::pair<std::string, bool>>{
           {"A", true}, {"a", true}, {" A ", true}, {"ANSI", false}, {"", false}, {"N", false}}) {
    harness.WriteConfig({"1", "2", "W", "H", "B", line6, "0"});
    step.state.Settings = {};
    LoadSettings(step.run);
    EXPECT_EQ(step.state.Settings.AnsiOn(), on) << "'" << line6 << "'";
  }
}

TEST_F(ConfigFileTest, SwapCountDecidesHowManyNamesAreRead) {
  Settings s = Load({"1", "2", "W", "H", "B", "A", "2", "ONE.BBS", "TWO.BBS", "THREE", "FOUR"});
  EXPECT_EQ(s.SwapFiles[2], "TWO.BBS");
  EXPECT_EQ(s.SwapFiles[3], "");
  s = Load({"1", "2", "W", "H", "B", "A", "-2", "ONE.BBS"});
  EXPECT_EQ(s.SwapCount, -2);
  EXPECT_EQ(s.SwapFiles[1], "");
}

TEST_F(ConfigFileTest, ShortFileIsReadPastEndAndBigCountsOverflow) {
  EXPECT_EQ(ErrorOf({"1", "2", "W", "H", "B", "A", "0"}), 0) << "seven lines with 0 are complete";
  EXPECT_EQ(ErrorOf({"1", "2", "W", "H", "B", "A"}), kReadPastEnd);
  EXPECT_EQ(ErrorOf({"1", "2", "W", "H", "B", "A", "2", "ONE.BBS"}), kReadPastEnd);
  EXPECT_EQ(ErrorOf({"1", "2", "W", "H", "B", "A", "40000"}), kOverflow);
}

TEST_F(ConfigFileTest, MoreThanAHundredNamesReadsTheFirstHundredAndSaysSo) {
  std::vector<std::string> lines = {"1", "2", "W", "H", "B", "A", "150"};
  for (int i = 1; i <= 150; ++i) lines.push_back("S" + std::to_string(i) + ".BBS");
  const Settings s = Load(lines);
  EXPECT_EQ(s.SwapCount, 150);
  EXPECT_EQ(s.StoredSwapCount(), 100);
  EXPECT_EQ(s.SwapFiles[100], "S100.BBS");
  ASSERT_EQ(harness.diagnostics.lines.size(), 1U);
  EXPECT_NE(harness.diagnostics.lines[0].find("only the first 100"), std::string::npos);
}

}  // namespace
}  // namespace talact
