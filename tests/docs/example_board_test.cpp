// The README's example, as a sysop would try it: the built program on a copy of example/board,
// with the date set by faketime, so the run sees a chosen day without touching the clock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "support/process.h"
#include "support/temp_dir.h"

namespace talact {
namespace {

using testing::ProcessResult;
using testing::RunProcess;
using testing::TempDir;

const std::string kBbsCredit = "@0F@@CLS@@0F@Talact Ver2.0 Holiday Screen Swapper by Maro Quillet";
const std::string kScrCredit =
    "\x1b[0;1m@CLS@Talact! ver2.0 Holiday Screen Swapper by Maro Quillet";

bool FaketimeInstalled() {
  return RunProcess({"sh", "-c", "command -v faketime"}, "/").status == 0;
}

// A fresh copy of the example board, so that every run starts from yesterday's screens.
class ExampleBoard {
 public:
  ExampleBoard() {
    std::filesystem::copy(std::string(TALACT_SOURCE_DIR) + "/example/board", dir_.path(),
                          std::filesystem::copy_options::recursive);
  }

  // `when` as faketime takes it, e.g. "2026-12-25 08:00:00".
  [[nodiscard]] ProcessResult Run(const std::string& when,
                                  const std::vector<std::string>& words = {}) const {
    std::vector<std::string> argv = {"faketime", when, TALACT_BINARY};
    argv.insert(argv.end(), words.begin(), words.end());
    // A sanitized build must not refuse the preloaded clock library.
    std::string asan = "verify_asan_link_order=0";
    if (const char* given = std::getenv("ASAN_OPTIONS")) asan = std::string(given) + ":" + asan;
    return RunProcess(argv, dir_.path(), {{"LC_ALL", "C"}, {"TZ", "UTC"}, {"ASAN_OPTIONS", asan}});
  }

  [[nodiscard]] const TempDir& dir() const { return dir_; }

  // What a screen of the board becomes as a target: the credit line in place of its first line.
  [[nodiscard]] std::string Credited(const std::string& screen, const std::string& credit) const {
    const std::string bytes = dir_.Read("HOL/" + screen);
    return credit + bytes.substr(bytes.find("\r\n"));
  }

 private:
  TempDir dir_;
};

struct SwapCase {
  const char* name;
  const char* when;
  // Console lines of the swap, in order, after the title screen.
  std::vector<std::string> lines;
  const char* bbs_screen;         // the screen that becomes WELCOME.BBS
  const char* scr_screen;         // the screen that becomes WELCOME.SCR
  const char* missing = nullptr;  // the code whose screens are missing: each repair warns
};

const SwapCase kSwapCases[] = {
    {"ChristmasDay", "2026-12-25 08:00:00", {"XMAS.BBS", "XMAS.SCR"}, "xmas.BBS", "xmas.SCR"},
    // The feasts of years outside the built-in table are computed: Easter 2026 is 5 April, also
    // the first Sunday of April (entry 33), which ONOFF.LST switches off.
    {"EasterComputedFor2026",
     "2026-04-05 08:00:00",
     {"EAST.BBS", "EAST.SCR"},
     "EAST.BBS",
     "EAST.SCR"},
    // An operator holiday from ADDHOL.LST, its screens found whatever their case on disk.
    {"PiDayFromTheOperatorList",
     "2026-03-14 08:00:00",
     {"PIDY.BBS", "PIDY.SCR"},
     "PIDY.BBS",
     "PIDY.SCR"},
    // BONF has no screens: the default pair stands in, and the run still ends with status 0.
    {"OperatorHolidayWithoutScreensFallsBack",
     "2026-11-05 08:00:00",
     {"BONF.BBS DOESN'T EXIST.  WRITING TALACT.BBS !", "TALACT.BBS", "TALACT.SCR"},
     "TALACT.BBS",
     "TALACT.SCR",
     "BONF"},
    // ONOFF.LST switches Armistice Day (84) off, so Veterans Day (8) is the day's holiday.
    {"SwitchedOffHolidayLeavesTheOtherOfItsDate",
     "2026-11-11 08:00:00",
     {"Vets.BBS DOESN'T EXIST.  WRITING TALACT.BBS !", "TALACT.BBS", "TALACT.SCR"},
     "TALACT.BBS",
     "TALACT.SCR",
     "Vets"},
};

void PrintTo(const SwapCase& c, std::ostream* os) { *os << c.name; }

class ExampleBoardSwapTest : public ::testing::TestWithParam<SwapCase> {};

TEST_P(ExampleBoardSwapTest, PutsTheDaysScreensInPlaceWithTheCreditLine) {
  if (!FaketimeInstalled()) GTEST_SKIP() << "faketime is not installed";
  const SwapCase& c = GetParam();
  const ExampleBoard board;
  const ProcessResult result = board.Run(c.when);
  ASSERT_EQ(result.status, 0) << result.out << result.err;
  std::string warnings;
  if (c.missing != nullptr) {
    const std::string screens = board.dir().Path("HOL/") + c.missing;
    warnings = "talact: warning 252: " + screens +
               ".BBS: the holiday screen is missing or empty; writing TALACT.BBS instead\n"
               "talact: warning: " +
               screens +
               ".SCR: the holiday screen is missing or empty; writing TALACT.SCR instead\n";
  }
  EXPECT_EQ(result.err, warnings);

  std::string expected;
  for (const auto& line : c.lines) expected += line + "\n";
  expected += "One moment please...\nAdding credits to file...\n#1 DONE, #2 DONE.\n";
  const auto swap = result.out.find("\n\n" + c.lines.front());
  ASSERT_NE(swap, std::string::npos) << result.out;
  EXPECT_EQ(result.out.substr(swap + 2), expected);

  EXPECT_EQ(board.dir().List("BOARD"), "WELCOME.BBS WELCOME.SCR");
  EXPECT_EQ(board.dir().Read("BOARD/WELCOME.BBS"), board.Credited(c.bbs_screen, kBbsCredit));
  EXPECT_EQ(board.dir().Read("BOARD/WELCOME.SCR"), board.Credited(c.scr_screen, kScrCredit));
}

INSTANTIATE_TEST_SUITE_P(Dates, ExampleBoardSwapTest, ::testing::ValuesIn(kSwapCases),
                         [](const auto& row) { return std::string(row.param.name); });

// 3 February 2026 is no holiday: one of the two swap screens of TALACT.CFG is picked, and
// yesterday's other target is gone rather than left standing.
TEST(ExampleBoardTest, OrdinaryDayPutsOneSwapScreenInPlace) {
  if (!FaketimeInstalled()) GTEST_SKIP() << "faketime is not installed";
  const ExampleBoard board;
  const ProcessResult result = board.Run("2026-02-03 08:00:00");
  ASSERT_EQ(result.status, 0) << result.out << result.err;
  ASSERT_NE(result.out.find("\nNo holiday today...\n"), std::string::npos) << result.out;
  if (result.out.find("\nNORMAL1.BBS\n") != std::string::npos) {
    EXPECT_EQ(board.dir().List("BOARD"), "WELCOME.BBS");
    EXPECT_EQ(board.dir().Read("BOARD/WELCOME.BBS"), board.Credited("NORMAL1.BBS", kBbsCredit));
    EXPECT_NE(result.out.find("\n#1 DONE, "), std::string::npos) << result.out;
  } else {
    ASSERT_NE(result.out.find("\nWINTER.SCR\n"), std::string::npos) << result.out;
    EXPECT_EQ(board.dir().List("BOARD"), "WELCOME.BBS WELCOME.SCR");
    EXPECT_EQ(board.dir().Read("BOARD/WELCOME.BBS"), "");
    EXPECT_EQ(board.dir().Read("BOARD/WELCOME.SCR"), board.Credited("WINTER.SCR", kScrCredit));
    EXPECT_NE(result.out.find("\n#2 DONE.\n"), std::string::npos) << result.out;
  }
}

// The README's `talact LIST </dev/null >holidays.txt`: no question waits, every row is written,
// the operator's holidays after the built-in ones, and no display file is touched.
TEST(ExampleBoardTest, ListWithoutATerminalWritesTheWholeYear) {
  if (!FaketimeInstalled()) GTEST_SKIP() << "faketime is not installed";
  const ExampleBoard board;
  const std::string yesterday = board.dir().Read("BOARD/WELCOME.BBS");
  const ProcessResult result = board.Run("2026-06-01 08:00:00", {"LIST"});
  ASSERT_EQ(result.status, 0) << result.out << result.err;
  const std::map<std::string, std::string> rows = {
      {"EAST", " 17            4             5             2026         EAST\n"},
      {"PASS", " 98            4             2             2026         PASS\n"},
      {"HANU", " 102           12            5             2026         HANU\n"},
      {"PIDY", " 103           3             14            2026         PIDY\n"},
      {"BONF", " 104           11            5             2026         BONF\n"},
  };
  for (const auto& [code, row] : rows) {
    EXPECT_NE(result.out.find(row), std::string::npos) << code << "\n" << result.out;
  }
  EXPECT_EQ(result.out.find(" 105 "), std::string::npos) << result.out;
  EXPECT_EQ(board.dir().Read("BOARD/WELCOME.BBS"), yesterday);
}

}  // namespace
}  // namespace talact
