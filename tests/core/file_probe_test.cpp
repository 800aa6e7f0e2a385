/*
 * Probes names in a temporary directory through a run's context and checks that looking changes
 * nothing on disk. A name counts as present when its file holds at least one byte, and the path
 * comes back for absent files too.
 */
#include "core/file_probe.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "support/error_number.h"
#include "support/run_harness.h"

namespace talact {
namespace {

class FileProbeTest : public ::testing::Test {
 protected:
  // The members below are built from harness or refer into it, so it must stay first.
  testing::RunHarness harness;
  RunParts step{harness.Host()};
  testing::TempDir& dir = harness.dir;
};

TEST_F(FileProbeTest, OneBytePresentAndUnchangedEveryTime) {
  dir.Write("ONE.TXT", "x");
  // A first probe that removed or emptied the file would make the second one fail.
  for (int i = 0; i < 2; ++i) {
    const ProbedFile probed = FileProbe(step.context, "ONE.TXT");
    EXPECT_TRUE(probed.present);
    EXPECT_EQ(probed.path, dir.Path("ONE.TXT"));
  }
  EXPECT_EQ(dir.Read("ONE.TXT"), "x");
}

// The probe once removed an empty file, which lost an operator's placeholder and, with two runs
// at once, a file the other run had just found.
TEST_F(FileProbeTest, EmptyFileIsAbsentAndStays) {
  dir.Write("EMPTY.TXT", "");
  const ProbedFile probed = FileProbe(step.context, "empty.txt");
  EXPECT_FALSE(probed.present);
  EXPECT_EQ(probed.path, dir.Path("EMPTY.TXT")) << "the name as it is on disk";
  EXPECT_EQ(dir.List(), "EMPTY.TXT");
}

TEST_F(FileProbeTest, MissingFileIsAbsentAndNothingIsCreated) {
  const ProbedFile probed = FileProbe(step.context, "NONE.TXT");
  EXPECT_FALSE(probed.present);
  EXPECT_EQ(probed.path, dir.Path("NONE.TXT"));
  EXPECT_EQ(dir.List(), "");
}

TEST_F(FileProbeTest, NameMatchesAnotherLetterCase) {
  dir.Write("HOL/NEWY.BBS", "screen");
  // The backslash separates directories, and letter case is ignored in both parts of the name.
  const ProbedFile probed = FileProbe(step.context, "hol\\NewY.BBS");
  EXPECT_TRUE(probed.present);
  EXPECT_EQ(probed.path, dir.Path("HOL/NEWY.BBS"));
}

TEST_F(FileProbeTest, MissingDirectoryRaises76AndDirectoryRaises75) {
  EXPECT_ERROR_NUMBER((void)FileProbe(step.context, "NODIR\\X.BBS"), kPathNotFound);
  dir.MakeDir("HOL");
  // The trailing separator names the directory itself.
  EXPECT_ERROR_NUMBER((void)FileProbe(step.context, "HOL\\"), kPathFileAccess);
}

}  // namespace
}  // namespace talact
