/*
 * Runs the whole program through a harness and checks what a user would notice: exit status,
 * console text and diagnostics. Each test writes the setup files it needs into the harness
 * directory, calls Run with the command words, then reads the result. The words are first folded
 * into one command tail, and only an exact LIST or CHECK keeps the run from being a swap run.
 */
#include "app/run.h"

#include <gtest/gtest.h>

#include "support/run_harness.h"

namespace talact {
namespace {

// A blank in front is dropped but one at the end stays, so "check " becomes "CHECK ", which no
// longer equals the command word.
TEST(CommandTailTest, JoinsFoldsAndKeepsTrailingBlanks) {
  EXPECT_EQ(CommandTail({}), "");
  EXPECT_EQ(CommandTail({"  list"}), "LIST");
  EXPECT_EQ(CommandTail({"List", "x"}), "LIST X");
  EXPECT_EQ(CommandTail({"check "}), "CHECK ");
}

// GoogleTest builds a new fixture for each test, so each starts with a harness of its own that
// holds no TALACT.CFG.
class RunTest : public ::testing::Test {
 protected:
  testing::RunHarness harness;
};

TEST_F(RunTest, MissingConfigurationEndsTheRunWithStatusOne) {
  const auto result = harness.Run();
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.transcript, "TRY CREATING A .CFG FILE.  THANKS. ERROR # 255\n 255\n");
  ASSERT_EQ(result.diagnostics.size(), 1U);
  EXPECT_NE(result.diagnostics[0].find(harness.dir.Path("TALACT.CFG")), std::string::npos);
}

TEST_F(RunTest, MissingConfigurationEndsListAndCheckToo) {
  EXPECT_EQ(harness.Run({"LIST"}).status, 1);
  EXPECT_EQ(harness.Run({"check"}).status, 1);
}

TEST_F(RunTest, EmptyConfigurationCountsAsMissingAndStays) {
  harness.dir.Write("TALACT.CFG", "");
  EXPECT_EQ(harness.Run().status, 1);
  // Reading the file back shows that the failed run did not fill it in.
  EXPECT_EQ(harness.dir.Read("TALACT.CFG"), "");
}

TEST_F(RunTest, ShortConfigurationEndsWithReadPastEnd) {
  harness.WriteConfig({"1", "2", "WELCOME", "HOL", "BOARD", "A"});
  const auto result = harness.Run();
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.transcript, " 62\n");
}

// The same board with its setup files saved by a Linux editor. Misread, TALACT.CFG or ONOFF.LST
// would run out early and ADDHOL.LST would give one holiday, dated 1/1 and called XMAS.
TEST(LineEndRunTest, SetupFilesWithLfLineEndsRunAsWithCrLf) {
  std::vector<std::string> transcripts;
  for (const bool lf : {false, true}) {
    testing::RunHarness harness;
    harness.WriteStandardBoard({"NORMAL1.BBS", "NORMAL2.BBS"});
    harness.dir.Write("ADDHOL.LST", testing::CrLf({"0101FETE", "1225XMAS", ""}));
    if (lf) {
      for (const char* name : {"TALACT.CFG", "ONOFF.LST", "ADDHOL.LST"}) {
        std::string bytes = harness.dir.Read(name);
        // Erasing the CR leaves the LF at the same index, so the search can resume there: "a\r\nb"
        // is found at 1 and becomes "a\nb".
        for (auto at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at)) {
          bytes.erase(at, 1);
        }
        harness.dir.Write(name, bytes);
      }
    }
    // The clock matches 0101FETE, a holiday without screens, so its message proves that ADDHOL.LST
    // was read.
    harness.clock.Set("01-01-1992");
    const auto result = harness.Run();
    EXPECT_EQ(result.status, 0) << result.transcript;
    transcripts.push_back(result.transcript);
  }
  // Checked before the comparison, since two runs that both missed the holiday would also have
  // equal transcripts.
  EXPECT_NE(transcripts[0].find("FETE.BBS DOESN'T EXIST"), std::string::npos) << transcripts[0];
  EXPECT_EQ(transcripts[1], transcripts[0]);
}

// Only a swap run shows the title screen, with today's date below the banner.
bool ShowsTheTitle(const testing::RunResult& result) {
  return result.transcript.find("\nAnalyzing Today's date, one moment.\n") != std::string::npos;
}

TEST_F(RunTest, MissingSwitchListEnablesEveryHolidayAndGoesOnToTheCommandWord) {
  harness.WriteStandardBoard();
  harness.dir.Write("ONOFF.LST", "");
  const auto result = harness.Run({"list"});
  EXPECT_EQ(result.status, 0);
  for (int i = 1; i <= 102; ++i) EXPECT_EQ(result.state.SwitchFlags[i], 1) << i;
  EXPECT_FALSE(ShowsTheTitle(result)) << "LIST is no swap run";
}

struct WordCase {
  const char* name;
  std::vector<std::string> words;
  bool swap_run;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second Test base
// beside the one from RunTest.
class CommandWordTest : public RunTest, public ::testing::WithParamInterface<WordCase> {};

TEST_P(CommandWordTest, OnlyTheWholeWordIsACommand) {
  harness.WriteStandardBoard();
  const auto result = harness.Run(GetParam().words);
  // An unknown word is no error: these rows also end with 0, as swap runs.
  EXPECT_EQ(result.status, 0) << result.transcript;
  EXPECT_EQ(ShowsTheTitle(result), GetParam().swap_run) << result.transcript;
}

const WordCase kWordCases[] = {
    {"None", {}, true},
    {"ListUpper", {"LIST"}, false},
    {"ListMixed", {"LiSt"}, false},
    {"CheckLower", {"check"}, false},
    {"CheckWithTrailingBlank", {"CHECK "}, true},
    {"ListWithAnotherWord", {"LIST", "NOW"}, true},
    {"Other", {"SWAP"}, true},
};

INSTANTIATE_TEST_SUITE_P(Words, CommandWordTest, ::testing::ValuesIn(kWordCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace talact
