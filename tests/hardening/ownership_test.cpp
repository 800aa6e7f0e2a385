// A replaced display file keeps its owner, group and mode, as an edit in place would, so that a
// board daemon of its own account can still read it; a new one gets 0666 less the umask.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "hardening/real_board.h"
#include "support/temp_dir.h"
#include "support/text.h"

namespace talact::testing {
namespace {

constexpr uid_t kBoardOwner = 4242;  // no account of this host, most likely: as good as any
constexpr gid_t kBoardGroup = 4343;

struct stat StatOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st;
}

// A board whose holiday today is XMAS, with its .BBS screen.
void WriteBoard(TempDir& dir) {
  dir.Write("TALACT.CFG", CrLf({"owners", "test", "WELCOME.BBS", "HOL", "BOARD", "A", "0"}));
  dir.Write("ONOFF.LST", AllBuiltinHolidaysOff());
  dir.Write("ADDHOL.LST", HolidayTodayList("XMAS"));
  dir.Write("HOL/TALACT.BBS", CrLf({"@CLS@", "default"}));
  dir.Write("HOL/XMAS.BBS", CrLf({"@CLS@", "christmas"}));
}

TEST(OwnershipTest, ReplacedTargetKeepsOwnerGroupAndModeUnderAStrictUmask) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another owner needs root";
  TempDir dir;
  WriteBoard(dir);
  dir.Write("HOL/XMAS.SCR", CrLf({"\x1b[2J", "christmas"}));
  dir.Write("BOARD/WELCOME.BBS", "yesterday's screen\r\n");
  const std::string bbs = dir.Path("BOARD/WELCOME.BBS");
  ASSERT_EQ(::chown(bbs.c_str(), kBoardOwner, kBoardGroup), 0);
  ASSERT_EQ(::chmod(bbs.c_str(), 0640), 0);

  const auto result = RunProgram(dir.path(), "umask 077");
  ASSERT_EQ(result.status, 0) << result.out << result.err;
  EXPECT_EQ(dir.Read("BOARD/WELCOME.BBS").find("yesterday"), std::string::npos) << "replaced";
  const struct stat replaced = StatOf(bbs);
  EXPECT_EQ(replaced.st_uid, kBoardOwner);
  EXPECT_EQ(replaced.st_gid, kBoardGroup);
  EXPECT_EQ(replaced.st_mode & 07777, 0640U);
  // The .SCR target was not there: it is made as cp would make it.
  const struct stat made = StatOf(dir.Path("BOARD/WELCOME.SCR"));
  EXPECT_EQ(made.st_uid, 0U);
  EXPECT_EQ(made.st_mode & 07777, 0600U);
}

// A file made in a set-group-ID directory gets the directory's group, not the run's: a target of
// the run's own user and group there still keeps its group.
TEST(OwnershipTest, ReplacedTargetKeepsItsGroupInASetGroupIdDirectory) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a directory to another group needs root";
  TempDir dir;
  WriteBoard(dir);
  dir.Write("BOARD/WELCOME.BBS", "yesterday's screen\r\n");
  const std::string board = dir.Path("BOARD");
  ASSERT_EQ(::chown(board.c_str(), 0, kBoardGroup), 0);
  ASSERT_EQ(::chmod(board.c_str(), 02775), 0);
  const std::string bbs = dir.Path("BOARD/WELCOME.BBS");
  ASSERT_EQ(::chown(bbs.c_str(), ::geteuid(), ::getegid()), 0);

  const auto result = RunProgram(dir.path());
  ASSERT_EQ(result.status, 0) << result.out << result.err;
  const struct stat replaced = StatOf(bbs);
  EXPECT_EQ(dir.Read("BOARD/WELCOME.BBS").find("yesterday"), std::string::npos) << "replaced";
  EXPECT_EQ(replaced.st_uid, ::geteuid());
  EXPECT_EQ(replaced.st_gid, ::getegid());
}

}  // namespace
}  // namespace talact::testing
