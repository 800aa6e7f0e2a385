/*
 * Resolves DOS paths against real files in a temporary directory, to check which spelling wins
 * when letter case differs.
 */
#include "platform/dos_name_match.h"

#include <gtest/gtest.h>

#include "platform/files_fixture.h"

namespace talact::testing {
namespace {

TEST_F(PosixFilesTest, EveryComponentMatchesWithoutRegardToLetterCase) {
  dir.Write("Screens/NEWY.BBS", "x");
  EXPECT_EQ(files.Resolve("SCREENS\\NewY.BBS"), dir.path() + "/Screens/NEWY.BBS");
  EXPECT_EQ(files.Resolve("screens\\New.BBS"), dir.path() + "/Screens/New.BBS")
      << "a name that is not there keeps the case it was given";
  // With the directory missing there is nothing to match below it, so both components stay as
  // given.
  EXPECT_EQ(files.Resolve("NODIR\\NEWY.BBS"), dir.path() + "/NODIR/NEWY.BBS");
}

TEST_F(PosixFilesTest, ExactNameWinsAndAmbiguityIsSettledByByteOrder) {
  dir.Write("H/xmas.BBS", "1");
  dir.Write("H/XMAS.BBS", "2");
  dir.Write("H/Xmas.bbs", "3");
  EXPECT_EQ(files.Resolve("H\\xmas.BBS"), dir.path() + "/H/xmas.BBS");
  // No exact match here: 'X' (0x58) sorts before 'x' (0x78), then 'M' (0x4D) before 'm' (0x6D).
  EXPECT_EQ(files.Resolve("H\\xMAS.bbs"), dir.path() + "/H/XMAS.BBS");
}

}  // namespace
}  // namespace talact::testing
