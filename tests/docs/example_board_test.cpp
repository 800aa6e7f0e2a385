// The README's example, as a sysop would try it: the built program on a copy of example/board,
// with the date set by faketime, so the run sees a chosen day without touching the clock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/faketime.h"
#include "support/process.h"
#include "support/temp_dir.h"

namespace talact {
namespace {

using testing::FaketimeInstalled;
using testing::ProcessResult;
using testing::RunProcess;
using testing::TempDir;

const std::string kBbsCredit = "@0F@@CLS@@0F@Talact Ver2.0 Holiday Screen Swapper by Maro Quillet";
const std::string kScrCredit =
    "\x1b[0;1m@CLS@Talact! ver2.0 Holiday Screen Swapper by Maro Quillet";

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
    auto environment = testing::FaketimeEnvironment();
    environment.insert({{"LC_ALL", "C"}, {"TZ", "UTC"}});
    return RunProcess(argv, dir_.path(), environment);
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
    // In the winter of SEASONS.LST: the holiday wins.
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
    // World AIDS Day has no screens: in the winter too the default pair stands in for them, not
    // the winter's.
    {"HolidayWithoutScreensInTheWinterFallsBack",
     "2026-12-01 08:00:00",
     {"WAID.BBS DOESN'T EXIST.  WRITING TALACT.BBS !", "TALACT.BBS", "TALACT.SCR"},
     "TALACT.BBS",
     "TALACT.SCR",
     "WAID"},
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

// Days of the winter of SEASONS.LST that are no holiday, the last of them 28 February in a year
// without the 29th: the pair of SNOW or of FROST, as a holiday's, without a word on standard error.
TEST(ExampleBoardTest, WinterDayPutsThePairOfOneOfItsCodesInPlace) {
  if (!FaketimeInstalled()) GTEST_SKIP() << "faketime is not installed";
  for (const char* when : {"2026-02-03 08:00:00", "2027-02-28 08:00:00"}) {
    const ExampleBoard board;
    const ProcessResult result = board.Run(when);
    ASSERT_EQ(result.status, 0) << when << result.out << result.err;
    EXPECT_EQ(result.err, "");
    const std::string code =
        result.out.find("\n\nSNOW.BBS\n") != std::string::npos ? "SNOW" : "FROST";
    const std::string lines = "\n\n" + code + ".BBS\n" + code +
                              ".SCR\nOne moment please...\nAdding credits to file...\n"
                              "#1 DONE, #2 DONE.\n";
    ASSERT_TRUE(result.out.ends_with(lines)) << when << result.out;
    EXPECT_EQ(board.dir().List("BOARD"), "WELCOME.BBS WELCOME.SCR");
    EXPECT_EQ(board.dir().Read("BOARD/WELCOME.BBS"), board.Credited(code + ".BBS", kBbsCredit));
    EXPECT_EQ(board.dir().Read("BOARD/WELCOME.SCR"), board.Credited(code + ".SCR", kScrCredit));
  }
}

// 4 August 2026 is no holiday and in no season: one of the two swap screens of TALACT.CFG is
// picked, and yesterday's other target is gone rather than left standing.
TEST(ExampleBoardTest, OrdinaryDayPutsOneSwapScreenInPlace) {
  if (!FaketimeInstalled()) GTEST_SKIP() << "faketime is not installed";
  const ExampleBoard board;
  const ProcessResult result = board.Run("2026-08-04 08:00:00");
  ASSERT_EQ(result.status, 0) << result.out << result.err;
  ASSERT_NE(result.out.find("\nNo holiday today...\n"), std::string::npos) << result.out;
  if (result.out.find("\nNORMAL1.BBS\n") != std::string::npos) {
    EXPECT_EQ(board.dir().List("BOARD"), "WELCOME.BBS");
    EXPECT_EQ(board.dir().Read("BOARD/WELCOME.BBS"), board.Credited("NORMAL1.BBS", kBbsCredit));
    EXPECT_NE(result.out.find("\n#1 DONE,\n"), std::string::npos) << result.out;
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

// An entry's row of a LIST as {"month/day", code}; empty texts when there is no such row.
std::pair<std::string, std::string> ListedRow(const std::string& listing,
                                              const std::string& entry) {
  std::istringstream lines(listing);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string number, month, day, year, code;
    if (words >> number >> month >> day >> year && number == entry) {
      words >> code;
      return {month + "/" + day, code};
    }
  }
  return {};
}

struct ListedCase {
  const char* name;
  const char* year;
  const char* addhol;  // ADDHOL.LST in place of the example board's, or nullptr
  const char* entry;
  const char* date;  // month/day
  const char* code;  // nullptr: an entry without a date has no code to compare
};

// The calendar's corners that the manual page and the README describe.
const ListedCase kListedCases[] = {
    // 1 November 2022 is a Tuesday: the first Tuesday, not the federal Election Day (8 November).
    {"ElectionDayIsTheFirstTuesday", "2022", nullptr, "29", "11/1", "elec"},
    {"FederalElectionDayFromTheOperatorList", "2033", "1108elec\r\n", "103", "11/8", "elec"},
    // From 3031 on a Gregorian year can hold no 25 Kislev, or two: the December one is listed.
    {"YearWithoutHanukkah", "3031", nullptr, "102", "0/0", "HANU"},
    {"YearWithTwoHanukkahsListsDecember", "3032", nullptr, "102", "12/19", "HANU"},
    {"HanukkahBeforeTheDrift", "3030", nullptr, "102", "12/13", "HANU"},
    // Before 1583: no feasts, and weekdays of the proleptic Gregorian calendar (6 September 1582
    // is a Monday there, a Thursday in the Julian calendar).
    {"NoEasterBefore1583", "1582", nullptr, "17", "0/0", nullptr},
    {"LaborDay1582IsAGregorianMonday", "1582", nullptr, "14", "9/6", "LABO"},
};

void PrintTo(const ListedCase& c, std::ostream* os) { *os << c.name; }

class ExampleBoardListTest : public ::testing::TestWithParam<ListedCase> {};

TEST_P(ExampleBoardListTest, ListsTheDocumentedDate) {
  if (!FaketimeInstalled()) GTEST_SKIP() << "faketime is not installed";
  const ListedCase& c = GetParam();
  const ExampleBoard board;
  if (c.addhol != nullptr) board.dir().Write("ADDHOL.LST", c.addhol);
  const ProcessResult result = board.Run(std::string(c.year) + "-06-01 08:00:00", {"LIST"});
  ASSERT_EQ(result.status, 0) << result.out << result.err;
  const auto [date, code] = ListedRow(result.out, c.entry);
  EXPECT_EQ(date, c.date) << result.out;
  if (c.code != nullptr) {
    EXPECT_EQ(code, c.code) << result.out;
  }
}

INSTANTIATE_TEST_SUITE_P(Years, ExampleBoardListTest, ::testing::ValuesIn(kListedCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Only a line end right after the count ends line 7: "1 " leaves a blank as the first swap
// screen's name, which is missing, so the default screen stands in and line 8 is never read.
TEST(ExampleBoardTest, BlankAfterTheCountBecomesTheFirstSwapName) {
  if (!FaketimeInstalled()) GTEST_SKIP() << "faketime is not installed";
  const ExampleBoard board;
  board.dir().Write("TALACT.CFG",
                    "Example\r\nsysop\r\nWELCOME.BBS\r\nHOL\r\nBOARD\\\r\nA\r\n1 \r\n"
                    "NORMAL1.BBS\r\n");
  const ProcessResult result = board.Run("2026-08-04 08:00:00");
  ASSERT_EQ(result.status, 0) << result.out << result.err;
  EXPECT_NE(result.out.find("\n  DOESN'T EXIST.  WRITING TALACT.BBS !\n"), std::string::npos)
      << result.out;
  EXPECT_EQ(result.out.find("NORMAL1.BBS"), std::string::npos) << result.out;
  EXPECT_EQ(board.dir().Read("BOARD/WELCOME.BBS"), board.Credited("TALACT.BBS", kBbsCredit));
}

// Reading a screen stops at byte 26, so one that starts with it leaves an empty target, without
// even the credit line.
TEST(ExampleBoardTest, ScreenStartingWithCtrlZGivesAnEmptyTarget) {
  if (!FaketimeInstalled()) GTEST_SKIP() << "faketime is not installed";
  const ExampleBoard board;
  board.dir().Write("HOL/xmas.BBS", "\x1a@0F@@CLS@\r\nMerry Christmas\r\n");
  const ProcessResult result = board.Run("2026-12-25 08:00:00");
  ASSERT_EQ(result.status, 0) << result.out << result.err;
  EXPECT_TRUE(board.dir().Exists("BOARD/WELCOME.BBS"));
  EXPECT_EQ(board.dir().Read("BOARD/WELCOME.BBS"), "");
  EXPECT_EQ(board.dir().Read("BOARD/WELCOME.SCR"), board.Credited("xmas.SCR", kScrCredit));
}

}  // namespace
}  // namespace talact
