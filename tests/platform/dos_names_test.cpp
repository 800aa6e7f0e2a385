/*
 * Checks how drive letters, backslashes and relative names become POSIX paths, and that unusable
 * names raise an error.
 */
#include "platform/dos_names.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "platform/files_fixture.h"
#include "support/error_number.h"

namespace talact::testing {
namespace {

TEST_F(PosixFilesTest, DriveLettersMapToTheirDirectoryOrTheRoot) {
  environment.values["TALACT_DRIVE_C"] = dir.path();
  EXPECT_EQ(files.Resolve("c:\\HOL\\xmas.BBS"), dir.path() + "/HOL/xmas.BBS");
  EXPECT_EQ(files.Resolve("C:"), dir.path() + "/");
  // Only C has a variable, so D falls to the root; the trailing backslash survives as a slash.
  EXPECT_EQ(files.Resolve("D:\\tmp\\"), "/tmp/");
  EXPECT_EQ(files.Resolve("\\"), "/");
}

TEST_F(PosixFilesTest, RelativeNamesAreFoundInTheWorkingDirectory) {
  EXPECT_EQ(files.Resolve("TALACT.CFG"), dir.path() + "/TALACT.CFG");
  EXPECT_EQ(files.Resolve("HOL/sub\\X"), dir.path() + "/HOL/sub/X");
}

TEST_F(PosixFilesTest, BadNamesRaise64) {
  // The explicit length keeps the NUL, where a plain literal would end at "A"; 300 bytes exceed
  // Linux's 255 for one name.
  for (const std::string& name : {std::string("A\0B", 3), std::string(300, 'n')}) {
    EXPECT_ERROR_NUMBER((void)files.Resolve(name), kBadFileName) << name.size();
  }
}

}  // namespace
}  // namespace talact::testing
