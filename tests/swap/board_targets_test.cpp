// The names of the two targets: kept where they are on disk, and for one made anew, taken from
// the other target or from line 3 of TALACT.CFG.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "swap/swap_fixture.h"
#include "swap/targets.h"

namespace talact::testing {
namespace {

constexpr const char* kChristmas = "12-25-2026";
constexpr const char* kOrdinaryDay = "02-03-2026";

struct NamingCase {
  const char* name;
  const char* line3;
  std::vector<std::string> before;  // the board directory's files before a holiday's run
  const char* after;
};

class TargetNamingTest : public SwapRunTest, public ::testing::WithParamInterface<NamingCase> {};

TEST_P(TargetNamingTest, HolidayRunNamesBothTargets) {
  SetUpBoard();
  std::vector<std::string> config = StandardConfig();
  config[2] = GetParam().line3;
  harness.WriteConfig(config);
  for (const auto& name : GetParam().before) harness.dir.Write("BOARD/" + name, "old\r\n");
  const auto result = RunOn(kChristmas);
  ASSERT_EQ(result.status, 0) << result.transcript;
  EXPECT_EQ(harness.dir.List("BOARD"), GetParam().after);
}

const NamingCase kNamingCases[] = {
    // Neither target there: line 3's name, extensions in lower case only when it has no
    // upper-case letter.
    {"UpperLine3", "WELCOME.BBS", {}, "WELCOME.BBS WELCOME.SCR"},
    {"LowerLine3", "welcome", {}, "welcome.bbs welcome.scr"},
    {"LowerLine3WithExtension", "welcome.bbs", {}, "welcome.bbs welcome.scr"},
    {"LowerBaseUpperExtension", "welcome.BBS", {}, "welcome.BBS welcome.SCR"},
    {"MixedLine3", "Welcome", {}, "Welcome.BBS Welcome.SCR"},
    // One there: the other is named after it, whatever line 3 says.
    {"BesideLowerBbs", "WELCOME.BBS", {"welcome.bbs"}, "welcome.bbs welcome.scr"},
    {"BesideLowerScr", "WELCOME.BBS", {"welcome.scr"}, "welcome.bbs welcome.scr"},
    {"BesideUpperScr", "welcome", {"WELCOME.SCR"}, "WELCOME.BBS WELCOME.SCR"},
    {"BaseNameAsOnDisk", "WELCOME", {"WeLcOmE.bbs"}, "WeLcOmE.bbs WeLcOmE.scr"},
    {"MixedExtensionGivesUpperCase", "welcome", {"welcome.Bbs"}, "welcome.Bbs welcome.SCR"},
    // Both there: each keeps its name.
    {"BothKept", "WELCOME.BBS", {"welcome.bbs", "Welcome.Scr"}, "Welcome.Scr welcome.bbs"},
};

INSTANTIATE_TEST_SUITE_P(Names, TargetNamingTest, ::testing::ValuesIn(kNamingCases),
                         [](const auto& row) { return std::string(row.param.name); });

// An empty target (left so by the pick of a .SCR screen) is there all the same, and names the
// other.
TEST_F(SwapRunTest, EmptyTargetNamesTheOther) {
  SetUpBoard();
  harness.dir.Write("BOARD/welcome.bbs", "");
  ASSERT_EQ(RunOn(kChristmas).status, 0);
  EXPECT_EQ(harness.dir.List("BOARD"), "welcome.bbs welcome.scr");
}

// A board that keeps its display files in lower case, as a Linux board does, across the days that
// leave one target out: each target that comes back comes back under the name it had, and the
// one that stays keeps its mode.
TEST_F(SwapRunTest, TargetThatComesBackComesBackUnderItsName) {
  SetUpBoard();
  WriteScreen("NORMAL1.BBS");
  WriteScreen("WINTER.SCR");
  const auto configure = [&](bool ansi) {
    std::vector<std::string> config = StandardConfig({"NORMAL1.BBS", "WINTER.SCR"}, ansi);
    config[4] = "display";
    harness.WriteConfig(config);
  };
  harness.dir.MakeDir("display");
  for (const char* name : {"display/welcome.bbs", "display/welcome.scr"}) {
    harness.dir.Write(name, "yesterday\r\n");
    ASSERT_EQ(::chmod(harness.dir.Path(name).c_str(), 0640), 0);
  }
  struct Day {
    const char* what;
    const char* date;
    bool ansi;
    double pick;
    const char* board;
  };
  const Day days[] = {
      {"holiday", kChristmas, true, 0.0, "welcome.bbs welcome.scr"},
      {".BBS picked", kOrdinaryDay, true, 0.0, "welcome.bbs"},
      {"holiday after a .BBS pick", kChristmas, true, 0.0, "welcome.bbs welcome.scr"},
      {"ANSI off", kChristmas, false, 0.0, "welcome.bbs"},
      {"holiday after ANSI off", kChristmas, true, 0.0, "welcome.bbs welcome.scr"},
      {".SCR picked", kOrdinaryDay, true, 0.9, "welcome.bbs welcome.scr"},
      {".BBS picked again", kOrdinaryDay, false, 0.0, "welcome.bbs"},
      {".SCR picked after a .BBS pick", kOrdinaryDay, true, 0.9, "welcome.bbs welcome.scr"},
  };
  for (const Day& day : days) {
    SCOPED_TRACE(day.what);
    configure(day.ansi);
    harness.random.fraction = day.pick;
    const auto result = RunOn(day.date);
    ASSERT_EQ(result.status, 0) << result.transcript;
    EXPECT_EQ(harness.dir.List("display"), day.board);
    struct stat st {};
    ASSERT_EQ(::stat(harness.dir.Path("display/welcome.bbs").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640U);
  }
  EXPECT_EQ(harness.dir.Read("display/welcome.bbs"), "");
  EXPECT_EQ(harness.dir.Read("display/welcome.scr"), Credited("WINTER.SCR", kScrCredit));
}

// The board's own display file as a link to a target: each run replaces the target under its
// name, so the link reads today's screen; on a day that leaves the target out it leads nowhere,
// and it reads again once the target is back.
TEST_F(SwapRunTest, LinkToATargetReadsTheTargetOfTheDay) {
  SetUpBoard({"NORMAL1.BBS"});
  WriteScreen("NORMAL1.BBS");
  harness.dir.MakeDir("board");
  ASSERT_EQ(::symlink("../BOARD/WELCOME.SCR", harness.dir.Path("board/logon.ans").c_str()), 0);
  ASSERT_EQ(RunOn(kChristmas).status, 0);
  EXPECT_EQ(harness.dir.Read("board/logon.ans"), Credited("xmas.SCR", kScrCredit));
  ASSERT_EQ(RunOn(kOrdinaryDay).status, 0);  // a .BBS pick: no .SCR target
  EXPECT_FALSE(harness.dir.Exists("BOARD/WELCOME.SCR"));
  ASSERT_EQ(RunOn("07-04-2026").status, 0);
  EXPECT_EQ(harness.dir.Read("board/logon.ans"), Credited("Inde.SCR", kScrCredit));
  struct stat st {};
  ASSERT_EQ(::lstat(harness.dir.Path("board/logon.ans").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
}

// A target that is a link is replaced by a file; the file it pointed at stays as it was.
TEST_F(SwapRunTest, TargetThatIsALinkIsReplacedNotWrittenThrough) {
  SetUpBoard();
  harness.dir.Write("board/logon.bbs", "the board's own screen\r\n");
  ASSERT_EQ(::symlink("../board/logon.bbs", harness.dir.Path("BOARD/WELCOME.BBS").c_str()), 0);
  ASSERT_EQ(RunOn(kChristmas).status, 0);
  struct stat st {};
  ASSERT_EQ(::lstat(harness.dir.Path("BOARD/WELCOME.BBS").c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(harness.dir.Read("BOARD/WELCOME.BBS"), Credited("xmas.BBS", kBbsCredit));
  EXPECT_EQ(harness.dir.Read("board/logon.bbs"), "the board's own screen\r\n");
}

}  // namespace
}  // namespace talact::testing
