// TALACT.CFG, ONOFF.LST, ADDHOL.LST and SEASONS.LST as an operator's editor, a bad disk or a stray
// program may leave them: each run does what the readers promise or ends with the error number on
// the console and one line on standard error, and writes nothing but the board's two display files.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/console.h"
#include "core/errors.h"
#include "hardening/board_snapshot.h"
#include "support/run_harness.h"
#include "swap/credit_lines.h"

namespace talact::testing {
namespace {

using namespace std::string_literals;

constexpr const char* kChristmas = "12-25-1992";
constexpr const char* kLeapDay = "02-29-1992";  // no holiday
const std::string kMegabyte(1U << 20U, 'W');

// The standard configuration with line `number` (from 1) replaced and `more` lines after it.
std::string ConfigWith(std::size_t number, const std::string& line,
                       const std::vector<std::string>& more = {}) {
  std::vector<std::string> lines = StandardConfig();
  lines[number - 1] = line;
  lines.insert(lines.end(), more.begin(), more.end());
  return CrLf(lines);
}

std::string Repeated(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

std::vector<std::string> Names(int count) {
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) names.push_back("N" + std::to_string(i) + ".BBS");
  return names;
}

// A directory name longer than any host path may be, made of parts that each fit.
std::string DeepDirectory() { return Repeated(std::string(200, 'D') + "\\", 25); }

std::string Switches(const std::string& word) { return Repeated(word + "\r\n", 102); }

struct MalformedCase {
  const char* name;
  const char* file;  // the one file of the board that holds `bytes`
  std::string bytes;
  int error;          // the number the run ends with; 0 for a run that goes to its end
  const char* named;  // what the one line on standard error names; nullptr when none is due
  const char* today = kChristmas;
  const char* shown = nullptr;  // a line the console must show
};

class MalformedInputTest : public ::testing::TestWithParam<MalformedCase> {
 protected:
  void SetUp() override {
    harness.WriteStandardBoard();
    for (const char* name : {"xmas.BBS", "xmas.SCR", "NORMAL 1.BBS"}) {
      harness.dir.Write("HOL/"s + name, CrLf({"first line of "s + name, "picture"}));
    }
    harness.dir.Write("BOARD/WELCOME.BBS", "yesterday's screen\r\n");
    harness.dir.Write("BOARD/WELCOME.SCR", "yesterday's ansi\r\n");
    harness.dir.Write("EMPTY.TXT", "");  // counts as absent, and stays
  }

  // The host paths, relative to the board's root, the run may have written as its targets.
  std::set<std::string> Targets(const RunState& state) {
    std::set<std::string> targets;
    for (const auto& target : {state.Settings.TargetBbs, state.Settings.TargetScr}) {
      try {
        const std::string path = harness.files.Resolve(state.Settings.BoardDir + target);
        if (path.rfind(harness.dir.path() + "/", 0) == 0) {
          targets.insert(path.substr(harness.dir.path().size() + 1));
        }
      } catch (const ServiceError&) {
        // A name no host can hold was never written.
      }
    }
    return targets;
  }

  // A board's name as a path below its root.
  std::string Relative(const std::string& dos_name) {
    return harness.files.Resolve(dos_name).substr(harness.dir.path().size() + 1);
  }

  RunHarness harness;
};

void PrintTo(const MalformedCase& param, std::ostream* out) { *out << param.name; }

TEST_P(MalformedInputTest, FollowsTheReaderOrEndsWithAClearError) {
  const MalformedCase& param = GetParam();
  harness.dir.Write(param.file, param.bytes);
  const Snapshot before = TakeSnapshot(harness.dir.path());
  harness.clock.Set(param.today);
  const RunResult result = harness.Run();

  EXPECT_EQ(result.status, param.error == 0 ? 0 : 1);
  if (param.error != 0) {
    const std::string number = FormatNumber(param.error);
    const std::string last = number.substr(0, number.size() - 1) + "\n";
    EXPECT_TRUE(
        result.transcript.size() >= last.size() &&
        result.transcript.compare(result.transcript.size() - last.size(), last.size(), last) == 0)
        << "the console should end with the number " << param.error << "; it ends with:\n"
        << result.transcript.substr(result.transcript.size() -
                                    std::min<std::size_t>(result.transcript.size(), 300));
  }
  // A screen that a bad entry names is missing: its repair warns, and is not the point here.
  std::vector<std::string> errors;
  for (const auto& line : result.diagnostics) {
    if (line.rfind("warning", 0) != 0) errors.push_back(line);
  }
  if (param.named == nullptr) {
    EXPECT_TRUE(errors.empty()) << errors.front().substr(0, 300);
  } else {
    ASSERT_EQ(errors.size(), 1U);
    const std::string& line = errors.front();
    EXPECT_NE(line.find(param.named), std::string::npos) << line.substr(0, 300);
    if (param.error != 0) {
      EXPECT_EQ(line.rfind("error " + std::to_string(param.error) + ": ", 0), 0U)
          << line.substr(0, 300);
      EXPECT_GT(line.find_last_of(':'), line.find(param.named)) << "a reason follows the name";
    }
  }
  if (param.shown != nullptr) {
    EXPECT_NE(result.transcript.find("\n"s + param.shown + "\n"), std::string::npos)
        << result.transcript.substr(0, 2000);
  }

  const std::set<std::string> targets = Targets(result.state);
  EXPECT_TRUE(OnlyTargetsChanged(before, TakeSnapshot(harness.dir.path()), targets));
  if (param.error == 0) {
    // A run that went to its end left a credited .BBS target (an empty one beside a picked
    // .SCR screen), and any .SCR target it left is credited too.
    const Settings& settings = result.state.Settings;
    const std::string bbs = Relative(settings.BoardDir + settings.TargetBbs);
    const std::string scr = Relative(settings.BoardDir + settings.TargetScr);
    ASSERT_TRUE(harness.dir.Exists(bbs));
    if (const std::string bytes = harness.dir.Read(bbs); bytes.empty()) {
      EXPECT_TRUE(harness.dir.Exists(scr)) << "an empty .BBS target without a .SCR pick";
    } else {
      EXPECT_EQ(bytes.rfind(kBbsCredit, 0), 0U);
    }
    if (harness.dir.Exists(scr)) {
      EXPECT_EQ(harness.dir.Read(scr).rfind(kScrCredit, 0), 0U);
    }
  }
}

const MalformedCase kConfigCases[] = {
    {"BinaryWithoutLineEnds", "TALACT.CFG", "\x01\x02\xfe\xff\x80\x7f\x1b[2J binary", 62,
     "TALACT.CFG"},
    {"BinaryAndNulInTheFreeLines", "TALACT.CFG",
     CrLf({"\x00\xff\x1b[2J\x07"s, "\x00\x00"s, "WELCOME.BBS", "HOL", "BOARD", "A", "0"}), 0,
     nullptr},
    {"NulInTheTargetName", "TALACT.CFG", ConfigWith(3, "WEL\0COME.BBS"s), 64, "BOARD\\WEL"},
    {"NulInTheScreenDirectory", "TALACT.CFG", ConfigWith(4, "HO\0L"s), 64, "HO"},
    {"NoLineEnds", "TALACT.CFG", "Holiday screens test board WELCOME.BBS HOL BOARD A 0", 62,
     "TALACT.CFG"},
    {"LineFeedsAlone", "TALACT.CFG", "Holiday screens\ntest board\nWELCOME.BBS\nHOL\nBOARD\nA\n0\n",
     0, nullptr},
    {"MegabyteFreeLine", "TALACT.CFG", ConfigWith(1, kMegabyte), 0, nullptr},
    {"MegabyteTargetName", "TALACT.CFG", ConfigWith(3, kMegabyte), 64, "BOARD/WWW"},
    {"MegabyteScreenDirectory", "TALACT.CFG", ConfigWith(4, kMegabyte), 64, "/WWW"},
    {"MegabyteSwapName", "TALACT.CFG", ConfigWith(7, "1", {kMegabyte}), 64, "HOL/WWW", kLeapDay},
    {"HugeCount", "TALACT.CFG", ConfigWith(7, "99999"), 6, "TALACT.CFG"},
    {"HugeNegativeCount", "TALACT.CFG", ConfigWith(7, "-99999"), 6, "TALACT.CFG"},
    {"CountWithAHugeExponent", "TALACT.CFG", ConfigWith(7, "1E999"), 6, "TALACT.CFG"},
    {"MostNegativeCountReadsNoName", "TALACT.CFG", ConfigWith(7, "-32768", Names(2)), 0, nullptr,
     kLeapDay},
    {"CountBeyondTheNames", "TALACT.CFG", ConfigWith(7, "32767", Names(2)), 62, "TALACT.CFG"},
    {"CountBeyondTheTable", "TALACT.CFG", ConfigWith(7, "150", Names(150)), 0, "TALACT.CFG",
     kLeapDay},
    {"LoneQuoteOnTheAnsiLine", "TALACT.CFG", ConfigWith(6, "\"A"), 0, nullptr},
    {"LoneQuoteOnTheCountLine", "TALACT.CFG", ConfigWith(7, "\"3", Names(3)), 0, nullptr, kLeapDay},
    {"QuotedAnsiFieldSwallowsTheCount", "TALACT.CFG", ConfigWith(6, "\"A,3", {"0"}), 0, nullptr},
    {"CtrlZFirst", "TALACT.CFG", "\x1a" + CrLf(StandardConfig()), 62, "TALACT.CFG"},
    {"CtrlZInTheTargetName", "TALACT.CFG",
     ConfigWith(3,
                "WEL\x1a"
                "COME.BBS"),
     62, "TALACT.CFG"},
    {"CtrlZBeforeTheSwapNames", "TALACT.CFG", ConfigWith(7, "2", {"\x1aN1.BBS", "N2.BBS"}), 62,
     "TALACT.CFG"},
    {"CtrlZAfterTheLastLine", "TALACT.CFG", CrLf(StandardConfig()) + "\x1a\xff\xfe junk", 0,
     nullptr},
    {"TargetNameWithBlanks", "TALACT.CFG", ConfigWith(3, "MY WELCOME.BBS"), 0, nullptr},
    {"ScreenDirectoryWithATrailingBlank", "TALACT.CFG", ConfigWith(4, "HOL "), 76, "HOL "},
    {"SwapNameWithBlanks", "TALACT.CFG", ConfigWith(7, "1", {"NORMAL 1.BBS"}), 0, nullptr, kLeapDay,
     "NORMAL 1.BBS"},
    {"TargetNameTooLong", "TALACT.CFG", ConfigWith(3, std::string(300, 'T')), 64, "TTT"},
    {"BoardPathTooLong", "TALACT.CFG", ConfigWith(5, DeepDirectory()), 64, "DDD"},
    {"TargetInAMissingDirectory", "TALACT.CFG", ConfigWith(3, "SUB\\WELCOME.BBS"), 76, "BOARD/SUB"},
};

const MalformedCase kSwitchCases[] = {
    {"BinaryWithoutLineEnds", "ONOFF.LST", "\x01\x02\xfe\xff\x80\x7f binary", 62, "ONOFF.LST"},
    {"NulBytes", "ONOFF.LST", Switches("ON\0\0"s), 0, nullptr},
    {"NoLineEnds", "ONOFF.LST", Repeated("ON ", 102), 62, "ONOFF.LST"},
    {"LineFeedsAlone", "ONOFF.LST", Repeated("ON\n", 102), 0, nullptr},
    // Read as part of the first switch, the mark would switch New Year off.
    {"ByteOrderMarkFirst", "ONOFF.LST", "\xEF\xBB\xBF" + Switches("ON"), 0, nullptr, "01-01-1992",
     "NewY.BBS DOESN'T EXIST.  WRITING TALACT.BBS !"},
    {"MegabyteField", "ONOFF.LST", kMegabyte + "\r\n" + Repeated("ON\r\n", 101), 0, nullptr},
    {"HugeAndNegativeNumbers", "ONOFF.LST", Repeated("99999999999\r\n-1\r\n", 51), 0, nullptr,
     kChristmas, "No holiday today..."},
    {"LoneQuotes", "ONOFF.LST", Switches("\"ON"), 0, nullptr, kChristmas, "XMAS.BBS"},
    {"LoneQuoteSwallowsCommas", "ONOFF.LST", Switches("\"ON,OFF,ON"), 0, nullptr, kChristmas,
     "XMAS.BBS"},
    {"CtrlZFirst", "ONOFF.LST", "\x1a" + Switches("ON"), 62, "ONOFF.LST"},
    {"CtrlZHalfway", "ONOFF.LST", Repeated("ON\r\n", 50) + "\x1a" + Repeated("ON\r\n", 52), 62,
     "ONOFF.LST"},
    {"CtrlZAfterTheLastField", "ONOFF.LST", Switches("ON") + "\x1a\xff junk", 0, nullptr},
};

const MalformedCase kExtraHolidayCases[] = {
    {"BinaryWithoutLineEnds", "ADDHOL.LST", "\x01\xff\x80\x7f\x00XMAS"s, 0, nullptr, kChristmas,
     "XMAS.BBS"},
    {"NulInTheDay", "ADDHOL.LST",
     "12\x00"
     "25FETE\r\n\r\n"s,
     0, nullptr, kChristmas, "XMAS.BBS"},
    // Here and in CtrlZInAField the file's last field is a holiday: only an empty one is dropped.
    {"NoLineEnds", "ADDHOL.LST", "1225XMAS 0704FETE", 0, nullptr, kChristmas,
     "FETE.BBS DOESN'T EXIST.  WRITING TALACT.BBS !"},
    {"LineFeedsAlone", "ADDHOL.LST", "0704FETE\n1225ABCD\n\n", 0, nullptr, kChristmas,
     "ABCD.BBS DOESN'T EXIST.  WRITING TALACT.BBS !"},
    {"MegabyteField", "ADDHOL.LST", "1225" + kMegabyte + "ABCD\r\n\r\n", 0, nullptr, kChristmas,
     "ABCD.BBS DOESN'T EXIST.  WRITING TALACT.BBS !"},
    {"HugeAndNegativeDates", "ADDHOL.LST", "9999FETE\r\n-1-1FETE\r\n\r\n", 0, nullptr, kChristmas,
     "XMAS.BBS"},
    {"MoreHolidaysThanTheTable", "ADDHOL.LST", Repeated("0101NEWY\r\n", 150), 0, "ADDHOL.LST"},
    {"LoneQuote", "ADDHOL.LST", "\"1225FETE\r\n\r\n", 0, nullptr, kChristmas,
     "FETE.BBS DOESN'T EXIST.  WRITING TALACT.BBS !"},
    {"LoneQuoteSwallowsAComma", "ADDHOL.LST", "\"1225XMAS,0704FETE\r\n\r\n", 0, nullptr, kChristmas,
     "FETE.BBS DOESN'T EXIST.  WRITING TALACT.BBS !"},
    {"CtrlZAlone", "ADDHOL.LST", "\x1a", 0, nullptr, kChristmas, "XMAS.BBS"},
    {"CtrlZInAField", "ADDHOL.LST", "1225FE\x1aTE\r\n", 0, nullptr, kChristmas,
     "25FE.BBS DOESN'T EXIST.  WRITING TALACT.BBS !"},
    {"CodeWithABlank", "ADDHOL.LST", "1225XM S\r\n\r\n", 0, nullptr, kChristmas,
     "XM S.BBS DOESN'T EXIST.  WRITING TALACT.BBS !"},
    {"CodeClimbsOutOfTheScreenDirectory", "ADDHOL.LST", "1225..\\X\r\n\r\n", 0, nullptr, kChristmas,
     "..\\X.BBS DOESN'T EXIST.  WRITING TALACT.BBS !"},
    {"CodeNamesAMissingDirectory", "ADDHOL.LST", "1225A\\BC\r\n\r\n", 76, "HOL/A"},
};

// Every line of these is left out with a warning, or holds a season without screens.
const MalformedCase kSeasonCases[] = {
    {"BinaryWithoutLineEnds", "SEASONS.LST", "\x01\xff\x80\x7f\x00 1201-0229 X"s, 0, nullptr,
     kLeapDay, "No holiday today..."},
    {"NulInACode", "SEASONS.LST", "1201-0229 SN\0OW\r\n"s, 0, nullptr, kLeapDay,
     "No holiday today..."},
    {"MegabyteCode", "SEASONS.LST", "1201-0229 " + kMegabyte + "\r\n", 0, nullptr, kLeapDay,
     "No holiday today..."},
    {"MegabyteOfBlanks", "SEASONS.LST", std::string(1U << 20U, ' ') + "\r\n", 0, nullptr, kLeapDay,
     "No holiday today..."},
    {"CtrlZAlone", "SEASONS.LST", "\x1a", 0, nullptr, kLeapDay, "No holiday today..."},
    {"CtrlZInTheRange", "SEASONS.LST",
     "1201-02\x1a"
     "29 SNOW\r\n",
     0, nullptr, kLeapDay, "No holiday today..."},
    {"SeasonWithoutScreens", "SEASONS.LST", "0101-1231 SNOW\r\n", 0, nullptr, kLeapDay,
     "SNOW.BBS DOESN'T EXIST.  WRITING TALACT.BBS !"},
};

INSTANTIATE_TEST_SUITE_P(Config, MalformedInputTest, ::testing::ValuesIn(kConfigCases),
                         [](const auto& row) { return std::string(row.param.name); });
INSTANTIATE_TEST_SUITE_P(SwitchList, MalformedInputTest, ::testing::ValuesIn(kSwitchCases),
                         [](const auto& row) { return std::string(row.param.name); });
INSTANTIATE_TEST_SUITE_P(ExtraHolidays, MalformedInputTest, ::testing::ValuesIn(kExtraHolidayCases),
                         [](const auto& row) { return std::string(row.param.name); });
INSTANTIATE_TEST_SUITE_P(Seasons, MalformedInputTest, ::testing::ValuesIn(kSeasonCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace talact::testing
