// The real program on a real sick disk: a board directory on a full disk or on one that holds
// the small .BBS target but not the larger .SCR one, read-only board, setup and screen
// directories, a file-size limit. A run that cannot write its targets ends with its number on
// the console and the file and reason on standard error, and changes no file at all; a run that
// needs to write nothing but its targets succeeds.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "hardening/private_mounts.h"
#include "hardening/real_board.h"
#include "support/temp_dir.h"
#include "support/text.h"
#include "swap/targets.h"

namespace talact::testing {
namespace {

constexpr std::size_t kPage = 4096;
const std::string kOldBbs = "yesterday's screen\r\n";
const std::string kOldScr = "yesterday's ansi\r\n";

// Setup files in SETUP/ (the run's current directory), screens in HOL/, targets in BOARD/,
// each a directory of its own so that each can be mounted alone.
class RealBoard {
 public:
  RealBoard() {
    for (const char* directory : {"SETUP", "HOL", "BOARD"}) dir.MakeDir(directory);
    dir.Write("SETUP/TALACT.CFG", CrLf({"real faults", "test", "WELCOME.BBS", dir.Path("HOL"),
                                        dir.Path("BOARD"), "A", "0"}));
    dir.Write("SETUP/ONOFF.LST", AllBuiltinHolidaysOff());
    dir.Write("SETUP/ADDHOL.LST", HolidayTodayList("XMAS"));
    dir.Write("HOL/XMAS.BBS", CrLf({"@CLS@", "a small picture"}));
    // Ten pages of ANSI picture.
    dir.Write("HOL/XMAS.SCR", CrLf({"\x1b[2J", std::string(10 * kPage, 'A')}));
    dir.Write("HOL/TALACT.BBS", CrLf({"@CLS@", "the default picture"}));
    dir.Write("HOL/TALACT.SCR", CrLf({"\x1b[2J", "the default ansi"}));
  }
  void WriteOldTargets() const {
    dir.Write("BOARD/WELCOME.BBS", kOldBbs);
    dir.Write("BOARD/WELCOME.SCR", kOldScr);
  }

  TempDir dir;
  std::vector<Mount> mounts;  // dropped before `dir`
};

struct RealFaultCase {
  const char* name;
  void (*make)(RealBoard&);  // the fault, the old targets included
  const char* shell;         // commands before the program
  std::vector<std::string> words;
  int status;
  const char* console_end;  // the console's last line; nullptr when the report decides it
  const char* named;        // a line on standard error names this file (below the root)...
  const char* reason;       // ...and this reason; nullptr when none is due
};

void PrintTo(const RealFaultCase& param, std::ostream* out) { *out << param.name; }

class RealFaultTest : public ::testing::TestWithParam<RealFaultCase> {};

TEST_P(RealFaultTest, EndsAsTheFaultSaysAndChangesNoOtherFile) {
  if (const std::string why = PrivateMounts(); !why.empty()) GTEST_SKIP() << why;
  const RealFaultCase& param = GetParam();
  RealBoard board;
  param.make(board);
  const Snapshot before = TakeSnapshot(board.dir.path());

  const ProcessResult result = RunProgram(board.dir.Path("SETUP"), param.shell, param.words);
  EXPECT_EQ(result.status, param.status) << result.out << result.err;
  if (param.console_end != nullptr) {
    const std::string end = std::string("\n") + param.console_end;
    EXPECT_TRUE(result.out.size() >= end.size() &&
                result.out.compare(result.out.size() - end.size(), end.size(), end) == 0)
        << result.out;
  }
  const Snapshot after = TakeSnapshot(board.dir.path());
  bool named = param.reason == nullptr;
  std::istringstream lines(result.err);
  for (std::string line; std::getline(lines, line);) {
    named = named || (line.rfind("talact: ", 0) == 0 &&
                      line.find(board.dir.Path(param.named)) != std::string::npos &&
                      line.find(param.reason) != std::string::npos);
    if (param.status == 0) {
      EXPECT_EQ(line.rfind("talact: warning", 0), 0U) << line;
    }
  }
  if (param.reason != nullptr) {
    EXPECT_TRUE(named) << "no line names " << param.named << " and " << param.reason << ":\n"
                       << result.err;
  }
  if (param.status != 0 || !param.words.empty()) {
    EXPECT_TRUE(OnlyTargetsChanged(before, after, {}))
        << "a failed run or a report changes nothing";
    return;
  }
  EXPECT_TRUE(OnlyTargetsChanged(before, after, {"BOARD/WELCOME.BBS", "BOARD/WELCOME.SCR"}));
  EXPECT_EQ(after.at("BOARD/WELCOME.BBS").rfind(kBbsCredit, 0), 0U);
  EXPECT_EQ(after.at("BOARD/WELCOME.SCR").rfind(kScrCredit, 0), 0U);
}

void FullBoardDisk(RealBoard& board) {
  // Room for the old targets and not a page more.
  board.mounts.push_back(Mount::Tmpfs(board.dir.Path("BOARD"), 2 * kPage));
  board.WriteOldTargets();
}
void BoardDiskForTheBbsTargetOnly(RealBoard& board) {
  board.mounts.push_back(Mount::Tmpfs(board.dir.Path("BOARD"), 5 * kPage));
  board.WriteOldTargets();
}
void ReadOnlyBoard(RealBoard& board) {
  board.WriteOldTargets();
  board.mounts.push_back(Mount::ReadOnly(board.dir.Path("BOARD")));
}
void OldTargets(RealBoard& board) { board.WriteOldTargets(); }
// Empty lists count as absent; in a read-only directory their removal once ended the run.
void ReadOnlySetupWithEmptyLists(RealBoard& board) {
  board.WriteOldTargets();
  board.dir.Write("SETUP/ONOFF.LST", "");
  board.dir.Write("SETUP/ADDHOL.LST", "");
  board.mounts.push_back(Mount::ReadOnly(board.dir.Path("SETUP")));
}
void ReadOnlyScreensWithAnEmptyOne(RealBoard& board) {
  board.WriteOldTargets();
  board.dir.Write("HOL/XMAS.SCR", "");
  board.mounts.push_back(Mount::ReadOnly(board.dir.Path("HOL")));
}

const RealFaultCase kRealFaultCases[] = {
    {"FullBoardDisk",
     FullBoardDisk,
     "",
     {},
     1,
     "TARGET FILE DOES NOT EXIST.\n",
     "BOARD/WELCOME.BBS",
     "No space left on device"},
    // The .BBS target is written whole; it stays unused beside the old one.
    {"BoardDiskThatHoldsTheBbsTargetOnly",
     BoardDiskForTheBbsTargetOnly,
     "",
     {},
     1,
     "TARGET FILE DOES NOT EXIST.\n",
     "BOARD/WELCOME.SCR",
     "No space left on device"},
    {"ReadOnlyBoard",
     ReadOnlyBoard,
     "",
     {},
     1,
     "TARGET FILE DOES NOT EXIST.\n",
     "BOARD/WELCOME.BBS",
     "Read-only file system"},
    // The limit of a crontab's ulimit: 16 blocks hold the .BBS target, not the .SCR one. The
    // write then fails rather than the signal ending the run.
    {"FileSizeLimit",
     OldTargets,
     "trap '' XFSZ; ulimit -f 16",
     {},
     1,
     "TARGET FILE DOES NOT EXIST.\n",
     "BOARD/WELCOME.SCR",
     "File too large"},
    {"ReadOnlySetupWithEmptyLists",
     ReadOnlySetupWithEmptyLists,
     "",
     {"CHECK"},
     0,
     nullptr,
     nullptr,
     nullptr},
    {"ReadOnlyScreensWithAnEmptyOne",
     ReadOnlyScreensWithAnEmptyOne,
     "",
     {},
     0,
     "TALACT.SCR\nOne moment please...\nAdding credits to file...\n#1 DONE, #2 DONE.\n",
     "HOL/XMAS.SCR",
     "writing TALACT.SCR instead"},
};

INSTANTIATE_TEST_SUITE_P(Disks, RealFaultTest, ::testing::ValuesIn(kRealFaultCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace talact::testing
