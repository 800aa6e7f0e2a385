#include "core/file_probe.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "support/error_number.h"
#include "support/run_harness.h"

namespace talact {
namespace {

class FileProbeTest : public ::testing::Test {
 protected:
  testing::RunHarness harness;
  RunParts step{harness.Host()};
  testing::TempDir& dir = harness.dir;
};

TEST_F(FileProbeTest, OneBytePresentAndUnchangedEveryTime) {
  dir.Write("ONE.TXT", "x");
  EXPECT_EQ(FileProbe(step.context, "ONE.TXT"), 1);
  EXPECT_EQ(FileProbe(step.context, "ONE.TXT"), 1);
  EXPECT_EQ(dir.Read("ONE.TXT"), "x");
}

TEST_F(FileProbeTest, EmptyFileIsAbsentAndRemoved) {
  dir.Write("EMPTY.TXT", "");
  EXPECT_EQ(FileProbe(step.context, "EMPTY.TXT"), 0);
  EXPECT_FALSE(dir.Exists("EMPTY.TXT"));
}

TEST_F(FileProbeTest, MissingFileIsAbsentAndNothingIsCreated) {
  EXPECT_EQ(FileProbe(step.context, "NONE.TXT"), 0);
  EXPECT_EQ(dir.List(), "");
}

TEST_F(FileProbeTest, NameMatchesAnotherLetterCase) {
  dir.Write("HOL/NEWY.BBS", "screen");
  EXPECT_EQ(FileProbe(step.context, "hol\\NewY.BBS"), 1);
}

TEST_F(FileProbeTest, MissingDirectoryRaises76AndDirectoryRaises75) {
  EXPECT_ERROR_NUMBER((void)FileProbe(step.context, "NODIR\\X.BBS"), kPathNotFound);
  dir.MakeDir("HOL");
  EXPECT_ERROR_NUMBER((void)FileProbe(step.context, "HOL\\"), kPathFileAccess);
}

}  // namespace
}  // namespace talact
