// Whole swap runs on a day without a holiday: the random pick from the swap list, the default
// screens, and what the copy and credit steps do after each kind of pick.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <set>

#include "swap/credit_lines.h"
#include "swap/swap_fixture.h"

namespace talact::testing {
namespace {

constexpr const char* kLeapDay = "02-29-1992";  // no holiday

const std::string kDefaultBbsCredited = CrLf({std::string(kBbsCredit), "default bbs line 2"});
const std::string kDefaultScrCredited = CrLf({std::string(kScrCredit), "default scr line 2"});

// One board and what a run over it must leave. The count stands apart from the names so that a row
// can make them disagree, as with "-2" beside one name.
struct PickCase {
  const char* name;
  std::string count;  // the swap count line
  std::vector<std::string> swap_files;
  std::vector<std::string> screens;  // written to HOL/ beside the defaults
  bool ansi;
  std::vector<std::string> output;
  // The whole listing, with one space between names, so a target that the run should have removed
  // fails the row: "WELCOME.BBS" alone means yesterday's SCR is gone.
  std::string board;  // the names in BOARD/ afterwards
  // No value leaves the file unread, for rows whose listing lacks it; an empty string demands a
  // file of no bytes.
  std::optional<std::string> bbs_target;
  std::optional<std::string> scr_target;
  std::string warned = {};  // the missing screen that the warning on standard error names
};

class PickRunTest : public SwapRunTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(PickRunTest, FillsTheTargetsAndCreditsWhatItFilled) {
  const auto& param = GetParam();
  SetUpBoard(param.swap_files, param.ansi);
  // Replaces the configuration that the line above wrote, so it has to come second; only here does
  // the row's own count get in.
  WriteConfig(param.count, param.swap_files, param.ansi);
  for (const auto& screen : param.screens) WriteScreen(screen);
  // Both targets start out filled, so one that the run neither rewrites nor removes shows up in
  // the checks on BOARD/ below.
  harness.dir.Write("BOARD/WELCOME.BBS", "yesterday's screen\r\n");
  harness.dir.Write("BOARD/WELCOME.SCR", "yesterday's ansi\r\n");

  const auto result = RunOn(kLeapDay);
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(EndsWithSwapOutput(result.transcript, TranscriptOf(param.output)));
  if (param.warned.empty()) {
    // The streamed text is evaluated only when the expectation fails, and then there is an element
    // 0 to show.
    EXPECT_TRUE(result.diagnostics.empty()) << result.diagnostics[0];
  } else {
    ASSERT_EQ(result.diagnostics.size(), 1U);
    // Searching backwards from position 0 can match only there, so this asks whether the line
    // starts with the text.
    EXPECT_EQ(result.diagnostics[0].rfind(
                  "warning 251: " + harness.dir.Path("HOL/" + param.warned) + ": ", 0),
              0U)
        << result.diagnostics[0];
  }
  EXPECT_EQ(harness.dir.List("BOARD"), param.board);
  if (param.bbs_target) {
    EXPECT_EQ(harness.dir.Read("BOARD/WELCOME.BBS"), *param.bbs_target);
  }
  if (param.scr_target) {
    EXPECT_EQ(harness.dir.Read("BOARD/WELCOME.SCR"), *param.scr_target);
  }
}

// Has to stay above the table of cases, like the credited defaults: objects at this level are
// built from top to bottom, and the rows read them.
const std::vector<std::string> kCreditSteps = {"One moment please...", "Adding credits to file..."};

// Works on its own copy of the lines. Two lines and "#1 DONE," come back as five: the two, the two
// credit steps and the closing line.
std::vector<std::string> Then(std::vector<std::string> lines, const std::string& last) {
  lines.insert(lines.end(), kCreditSteps.begin(), kCreditSteps.end());
  lines.push_back(last);
  return lines;
}

// The closing line follows the targets credited: "#1 DONE," for the BBS one, "#2 DONE." for the
// SCR one. A BBS pick leaves no SCR behind, while an SCR pick leaves a BBS of no bytes that gets
// no credit line. A missing pick of either kind brings in the BBS default alone.
const PickCase kPickCases[] = {
    {"EmptyListUsesTheDefaults",
     "0",
     {},
     {},
     true,
     Then({"No holiday today...", "TALACT.BBS", "TALACT.SCR"}, "#1 DONE, #2 DONE."),
     "WELCOME.BBS WELCOME.SCR",
     kDefaultBbsCredited,
     kDefaultScrCredited},
    {"NegativeCountActsAsAnEmptyList",
     "-2",
     {"NORMAL1.BBS"},
     {"NORMAL1.BBS"},
     true,
     Then({"No holiday today...", "TALACT.BBS", "TALACT.SCR"}, "#1 DONE, #2 DONE."),
     "WELCOME.BBS WELCOME.SCR",
     kDefaultBbsCredited,
     kDefaultScrCredited},
    {"BbsPickFillsOnlyTheBbsTarget",
     "1",
     {"NORMAL1.BBS"},
     {"NORMAL1.BBS"},
     true,
     Then({"No holiday today...", "NORMAL1.BBS"}, "#1 DONE,"),
     "WELCOME.BBS",
     Credited("NORMAL1.BBS", kBbsCredit),
     std::nullopt},
    {"LowerCaseExtensionIsABbsPickShownAsStored",
     "1",
     {"normal1.bbs"},
     {"NORMAL1.BBS"},
     false,
     Then({"No holiday today...", "normal1.bbs"}, "#1 DONE,"),
     "WELCOME.BBS",
     Credited("NORMAL1.BBS", kBbsCredit),
     std::nullopt},
    {"ScrPickFillsTheScrTargetBesideAnEmptyBbs",
     "1",
     {"WINTER.SCR"},
     {"WINTER.SCR"},
     true,
     Then({"No holiday today...", "WINTER.SCR"}, "#2 DONE."),
     "WELCOME.BBS WELCOME.SCR",
     "",
     Credited("WINTER.SCR", kScrCredit)},
    {"ScrPickIsCopiedWithTheAnsiSwitchOff",
     "1",
     {"Winter.Scr"},
     {"WINTER.SCR"},
     false,
     Then({"No holiday today...", "Winter.Scr"}, "#2 DONE."),
     "WELCOME.BBS WELCOME.SCR",
     "",
     Credited("WINTER.SCR", kScrCredit)},
    {"MissingPickCopiesTheDefaultBbs",
     "1",
     {"GONE.BBS"},
     {},
     true,
     Then({"No holiday today...", "GONE.BBS", "GONE.BBS DOESN'T EXIST.  WRITING TALACT.BBS !"},
          "#1 DONE,"),
     "WELCOME.BBS",
     kDefaultBbsCredited,
     std::nullopt,
     "GONE.BBS"},
    {"MissingScrPickCopiesTheDefaultBbs",
     "1",
     {"GONE.SCR"},
     {},
     true,
     Then({"No holiday today...", "GONE.SCR", "GONE.SCR DOESN'T EXIST.  WRITING TALACT.BBS !"},
          "#1 DONE,"),
     "WELCOME.BBS",
     kDefaultBbsCredited,
     std::nullopt,
     "GONE.SCR"},
    {"OtherExtensionLeavesTheDefaultsToTheCopyStep",
     "1",
     {"README.TXT"},
     {"README.TXT"},
     true,
     Then({"No holiday today...", "README.TXT", "TALACT.BBS", "TALACT.SCR"}, "#1 DONE, #2 DONE."),
     "WELCOME.BBS WELCOME.SCR",
     kDefaultBbsCredited,
     kDefaultScrCredited},
};

INSTANTIATE_TEST_SUITE_P(Picks, PickRunTest, ::testing::ValuesIn(kPickCases),
                         [](const auto& row) { return std::string(row.param.name); });

class PickTest : public SwapRunTest {};

// A screen of no bytes counts as missing: it gets the same message and the same default as a file
// that isn't there.
TEST_F(PickTest, EmptyPickedScreenStaysAndIsReplacedByTheDefault) {
  SetUpBoard({"BLANK.BBS"});
  harness.dir.Write("HOL/BLANK.BBS", "");
  const auto result = RunOn(kLeapDay);
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(EndsWithSwapOutput(
      result.transcript, TranscriptOf(Then({"No holiday today...", "BLANK.BBS",
                                            "BLANK.BBS DOESN'T EXIST.  WRITING TALACT.BBS !"},
                                           "#1 DONE,"))));
  EXPECT_EQ(harness.dir.Read("HOL/BLANK.BBS"), "");
  EXPECT_EQ(harness.dir.Read("BOARD/WELCOME.BBS"), kDefaultBbsCredited);
  EXPECT_EQ(result.state.PickedName, "TALACT.BBS");
}

// With neither the pick nor its replacement at hand the run still reaches the credit step, which
// finds no target and gives the closing line; the status is 1.
TEST_F(PickTest, MissingPickWithoutTheDefaultScreenEndsInTheCreditStep) {
  SetUpBoard({"GONE.BBS"});
  std::remove(harness.dir.Path("HOL/TALACT.BBS").c_str());
  const auto result = RunOn(kLeapDay);
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(EndsWithSwapOutput(
      result.transcript, TranscriptOf(Then({"No holiday today...", "GONE.BBS",
                                            "GONE.BBS DOESN'T EXIST.  WRITING TALACT.BBS !"},
                                           "TARGET FILE DOES NOT EXIST."))));
  ASSERT_EQ(result.diagnostics.size(), 3U) << "the repair, the failed copy, the end of the run";
  EXPECT_EQ(result.diagnostics[0].rfind("warning 251: ", 0), 0U) << result.diagnostics[0];
  EXPECT_NE(result.diagnostics[1].find("TALACT.BBS"), std::string::npos) << result.diagnostics[1];
}

// With two names the slot is the floor of twice the fraction, plus one: 0.49 gives 0.98 and slot
// 1, 0.5 gives 1.0 and slot 2. The same board serves all four runs.
TEST_F(PickTest, PickFollowsOneDrawOfTheRandomSource) {
  SetUpBoard({"A.BBS", "B.BBS"});
  WriteScreen("A.BBS");
  WriteScreen("B.BBS");
  for (const auto& [fraction, name] : {std::pair{0.0, "A.BBS"}, std::pair{0.49, "A.BBS"},
                                       std::pair{0.5, "B.BBS"}, std::pair{0.99, "B.BBS"}}) {
    harness.random.fraction = fraction;
    harness.random.draws = 0;
    const auto result = RunOn(kLeapDay);
    ASSERT_EQ(result.status, 0) << result.transcript;
    EXPECT_EQ(result.state.PickedName, name) << fraction;
    EXPECT_EQ(harness.random.draws, 1);
  }
}

// Taken as it stands, the count would turn 0.25 into slot 8192; held to the 100 names, it gives
// slot 26. The test asks only that the pick is a listed name, not which one.
TEST_F(PickTest, CountAboveTheStoredNamesPicksOnlyAStoredName) {
  std::vector<std::string> names;
  for (int i = 1; i <= 100; ++i) names.push_back("S" + std::to_string(i) + ".BBS");
  SetUpBoard();
  WriteConfig("32767", names, true);
  for (const auto& name : names) WriteScreen(name);
  const std::set<std::string> listed(names.begin(), names.end());
  for (const double fraction : {0.0, 0.25, 0.5, std::nextafter(1.0, 0.0)}) {
    harness.random.fraction = fraction;
    const auto result = RunOn(kLeapDay);
    ASSERT_EQ(result.status, 0) << result.transcript;
    EXPECT_EQ(listed.count(result.state.PickedName), 1U) << result.state.PickedName;
  }
}

}  // namespace
}  // namespace talact::testing
