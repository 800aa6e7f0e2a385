// A replaced display file keeps its owner, group and mode, as an edit in place would, so that a
// board daemon of its own account can still read it; a new one gets 0666 less the umask. Neither
// ever gets a set-ID bit, nor takes anything from a file that a link in a target's place points at.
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
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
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

// A replaced display file keeps its permission bits only: a set-user-ID, set-group-ID or sticky
// bit of the old file is never carried over to what a root run writes.
TEST(OwnershipTest, ReplacedTargetKeepsNoSetIdOrStickyBit) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another owner needs root";
  TempDir dir;
  WriteBoard(dir);
  dir.Write("BOARD/WELCOME.BBS", "yesterday's screen\r\n");
  const std::string bbs = dir.Path("BOARD/WELCOME.BBS");
  ASSERT_EQ(::chown(bbs.c_str(), kBoardOwner, kBoardGroup), 0);
  ASSERT_EQ(::chmod(bbs.c_str(), 07755), 0);

  const auto result = RunProgram(dir.path());
  ASSERT_EQ(result.status, 0) << result.out << result.err;
  EXPECT_EQ(dir.Read("BOARD/WELCOME.BBS").find("yesterday"), std::string::npos) << "replaced";
  const struct stat replaced = StatOf(bbs);
  EXPECT_EQ(replaced.st_uid, kBoardOwner);
  EXPECT_EQ(replaced.st_gid, kBoardGroup);
  EXPECT_EQ(replaced.st_mode & 07777, 0755U);
}

// A link in a target's place (to a set-user-ID program, to a private file) is replaced by a new
// file of the run's user and group, with 0666 less the umask, as a target made for the first
// time is; what it pointed at is left as it was.
TEST(OwnershipTest, ReplacedLinkTakesNothingFromTheFileItPointedAt) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another owner needs root";
  TempDir dir;
  WriteBoard(dir);
  dir.Write("HOL/XMAS.SCR", CrLf({"\x1b[2J", "christmas"}));
  const struct {
    const char* target;
    const char* pointed_at;
    mode_t mode;
  } links[] = {{"BOARD/WELCOME.BBS", "program", 04755}, {"BOARD/WELCOME.SCR", "secret", 0640}};
  dir.MakeDir("BOARD");
  for (const auto& link : links) {
    const std::string pointed_at = dir.Path(link.pointed_at);
    dir.Write(link.pointed_at, std::string("the bytes of ") + link.pointed_at);
    ASSERT_EQ(::chown(pointed_at.c_str(), kBoardOwner, kBoardGroup), 0);
    ASSERT_EQ(::chmod(pointed_at.c_str(), link.mode), 0);
    ASSERT_EQ(::symlink(pointed_at.c_str(), dir.Path(link.target).c_str()), 0);
  }

  const auto result = RunProgram(dir.path(), "umask 022");
  ASSERT_EQ(result.status, 0) << result.out << result.err;
  for (const auto& link : links) {
    const struct stat made = StatOf(dir.Path(link.target));
    EXPECT_TRUE(S_ISREG(made.st_mode)) << link.target << " is a file now";
    EXPECT_EQ(made.st_uid, ::geteuid()) << link.target;
    EXPECT_EQ(made.st_gid, ::getegid()) << link.target;
    EXPECT_EQ(made.st_mode & 07777, 0644U) << link.target;
    EXPECT_NE(dir.Read(link.target).find("christmas"), std::string::npos) << link.target;
    const struct stat untouched = StatOf(dir.Path(link.pointed_at));
    EXPECT_EQ(dir.Read(link.pointed_at), std::string("the bytes of ") + link.pointed_at);
    EXPECT_EQ(untouched.st_uid, kBoardOwner);
    EXPECT_EQ(untouched.st_mode & 07777, link.mode);
  }
}

}  // namespace
}  // namespace talact::testing
