/*
 * Checks how the text of TALACT.CFG becomes a `Settings` value. The first tests call
 * `ReadSettings` on lines that `Read` joins with CR LF: two free lines, target, screen directory,
 * board directory, ANSI switch and swap count, then the swap names. Tables of cases drive the
 * derived names and the errors. The last tests write a real file into the harness's directory and
 * call `LoadSettings`, which goes through the step's channel and must leave it closed.
 */
#include "settings/config_file.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "support/error_number.h"
#include "support/run_harness.h"

namespace talact {
namespace {

using testing::CrLf;

Settings Read(const std::vector<std::string>& lines) { return ReadSettings(CrLf(lines)); }

TEST(ReadSettingsTest, ReadsTheExampleOfTheManual) {
  const Settings s =
      Read({"Holiday screens for the main board", "(any text)", "WELCOME.BBS", "C:\\HOLIDAYS",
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
  EXPECT_EQ(s.SwapFile(1), "NORMAL1.BBS");
  EXPECT_EQ(s.SwapFile(2), "NORMAL2.BBS");
  EXPECT_EQ(s.SwapFile(3), "WINTER.SCR");
  // Swap files are numbered from 1; number 0 gives an empty name, not an error.
  EXPECT_EQ(s.SwapFile(0), "");
}

struct NameCase {
  const char* name;
  const char* line3;
  const char* line4;
  const char* target_bbs;
  const char* screen_dir;
};

class DerivedNamesTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(DerivedNamesTest, CutsTheTargetAtItsFirstDotAndEndsDirectoriesWithABackslash) {
  const Settings s = Read({"1", "2", GetParam().line3, GetParam().line4, "B", "N", "0"});
  EXPECT_EQ(s.TargetBbs, GetParam().target_bbs);
  EXPECT_EQ(s.ScreenDir, GetParam().screen_dir);
  EXPECT_EQ(s.BoardDir, "B\\");
}

const NameCase kNameCases[] = {
    {"WithExtension", "WELCOME.BBS", "C:\\HOLIDAYS", "WELCOME.BBS", "C:\\HOLIDAYS\\"},
    {"WithoutExtension", "WELCOME", "C:\\HOLIDAYS\\", "WELCOME.BBS", "C:\\HOLIDAYS\\"},
    {"SeveralDots", "A.B.C", "C:", "A.BBS", "C:\\"},
    // Extensions in lower case where line 3 holds no upper-case letter.
    {"LowerCase", "welcome.bbs", "", "welcome.bbs", "\\"},
    {"LowerCaseWithoutExtension", "welcome", "", "welcome.bbs", "\\"},
    {"UpperCaseExtension", "welcome.BBS", "", "welcome.BBS", "\\"},
    {"LeadingDot", ".BBS", "x", ".BBS", "x\\"},
    {"Empty", "", "x", ".bbs", "x\\"},
};

// The row's name becomes part of the test's name, so it must be unique in its table and made of
// letters, digits or underscores, or GoogleTest refuses it.
INSTANTIATE_TEST_SUITE_P(Names, DerivedNamesTest, ::testing::ValuesIn(kNameCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ReadSettingsTest, AnsiSwitchIsAWholeAInAnyCase) {
  for (const auto& [line6, on] : std::vector<std::pair<std::string, bool>>{
           {"A", true}, {"a", true}, {" A ", true}, {"ANSI", false}, {"", false}, {"N", false}}) {
    EXPECT_EQ(Read({"1", "2", "W", "H", "B", line6, "0"}).AnsiOn(), on) << "'" << line6 << "'";
  }
}

TEST(ReadSettingsTest, SwapCountDecidesHowManyNamesAreRead) {
  Settings s = Read({"1", "2", "W", "H", "B", "A", "2", "ONE.BBS", "TWO.BBS", "THREE", "FOUR"});
  EXPECT_EQ(s.SwapFile(2), "TWO.BBS");
  EXPECT_EQ(s.SwapFile(3), "");
  // A negative count is kept as written and reads no names: ONE.BBS is not taken.
  s = Read({"1", "2", "W", "H", "B", "A", "-2", "ONE.BBS"});
  EXPECT_EQ(s.SwapCount, -2);
  EXPECT_EQ(s.SwapFile(1), "");
}

TEST(ReadSettingsTest, MoreThanAHundredNamesKeepsTheFirstHundred) {
  std::vector<std::string> lines = {"1", "2", "W", "H", "B", "A", "150"};
  for (int i = 1; i <= 150; ++i) lines.push_back("S" + std::to_string(i) + ".BBS");
  const Settings s = Read(lines);
  // `SwapCount` is the number in the file, `StoredSwapCount` the number of names held; here they
  // differ because storage ends at 100.
  EXPECT_EQ(s.SwapCount, 150);
  EXPECT_EQ(s.StoredSwapCount(), 100);
  EXPECT_EQ(s.SwapFile(100), "S100.BBS");
}

struct ErrorCase {
  const char* name;
  std::vector<std::string> lines;
  int number;  // 0: complete
  const char* reason;
};

class ReadSettingsErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ReadSettingsErrorTest, ShortFilesAreReadPastTheEndAndBigCountsOverflow) {
  // The path is a label here, since the text comes from memory; the error must carry it back
  // unchanged.
  const auto error =
      testing::ErrorOf([this] { (void)ReadSettings(CrLf(GetParam().lines), "/board/TALACT.CFG"); });
  if (GetParam().number == 0) {
    // The reason is evaluated just when the expectation fails, which is when `error` holds a
    // value.
    EXPECT_FALSE(error.has_value()) << error->reason();
    return;
  }
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->number(), GetParam().number);
  EXPECT_EQ(error->path(), "/board/TALACT.CFG");
  EXPECT_EQ(error->reason(), GetParam().reason);
}

// SixLines ends before the count, and FewerNamesThanCounted promises two names but gives one.
// 40000 is above 32767, the largest signed 16-bit number, so it overflows before any name is read.
const ErrorCase kErrorCases[] = {
    {"SevenLinesWithZeroAreComplete", {"1", "2", "W", "H", "B", "A", "0"}, 0, ""},
    {"SixLines", {"1", "2", "W", "H", "B", "A"}, kReadPastEnd, "read past the end of the file"},
    {"FewerNamesThanCounted",
     {"1", "2", "W", "H", "B", "A", "2", "ONE.BBS"},
     kReadPastEnd,
     "read past the end of the file"},
    {"CountOverSixteenBits",
     {"1", "2", "W", "H", "B", "A", "40000"},
     kOverflow,
     "number too large for its field: 40000"},
};

INSTANTIATE_TEST_SUITE_P(Files, ReadSettingsErrorTest, ::testing::ValuesIn(kErrorCases),
                         [](const auto& row) { return std::string(row.param.name); });

class LoadSettingsTest : public ::testing::Test {
 protected:
  // The channel check runs when `LoadSettings` returns. An exception skips it, so a test that
  // expects an error has to check the channel itself.
  std::optional<Settings> Load() {
    auto settings = LoadSettings(harness.files, step.channel, harness.diagnostics);
    EXPECT_FALSE(step.channel.IsOpen());
    return settings;
  }
  testing::RunHarness harness;
  // Declared after `harness` because it is built from it, and members are initialised in the order
  // of their declaration.
  RunParts step{harness.Host()};
};

TEST_F(LoadSettingsTest, ReadsTheFileOfTheCurrentDirectory) {
  harness.WriteConfig({"1", "2", "WELCOME.BBS", "HOL", "BOARD", "A", "0"});
  const auto settings = Load();
  ASSERT_TRUE(settings.has_value());
  EXPECT_EQ(*settings, Read({"1", "2", "WELCOME.BBS", "HOL", "BOARD", "A", "0"}));
}

TEST_F(LoadSettingsTest, MissingOrEmptyFileIsAbsentAndAnEmptyOneStays) {
  EXPECT_FALSE(Load().has_value());
  EXPECT_FALSE(harness.dir.Exists("TALACT.CFG")) << "nothing created";
  harness.dir.Write("TALACT.CFG", "");
  EXPECT_FALSE(Load().has_value());
  EXPECT_EQ(harness.dir.Read("TALACT.CFG"), "");
}

TEST_F(LoadSettingsTest, ErrorsNameTheHostPath) {
  harness.WriteConfig({"1", "2", "W"});
  const auto error = testing::ErrorOf([&] { (void)Load(); });
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->number(), kReadPastEnd);
  EXPECT_EQ(error->path(), harness.dir.Path("TALACT.CFG"));
  EXPECT_FALSE(step.channel.IsOpen());
}

TEST_F(LoadSettingsTest, MoreThanAHundredNamesAreOneLineOnStandardError) {
  std::vector<std::string> lines = {"1", "2", "W", "H", "B", "A", "150"};
  for (int i = 1; i <= 150; ++i) lines.push_back("S" + std::to_string(i) + ".BBS");
  harness.WriteConfig(lines);
  ASSERT_TRUE(Load().has_value());
  // Comparing the whole list shows that the 50 dropped names give one message together, not one
  // each.
  EXPECT_EQ(
      harness.diagnostics.lines,
      std::vector<std::string>{"TALACT.CFG: 150 swap screens listed; only the first 100 are used"});
}

}  // namespace
}  // namespace talact
