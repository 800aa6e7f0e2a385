#include "platform/posix_printer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/errors.h"
#include "support/error_number.h"
#include "support/fakes.h"
#include "support/temp_dir.h"

namespace talact {
namespace {

TEST(PosixPrinterTest, WritesToTheFileOrDeviceTheSettingNames) {
  testing::TempDir dir;
  testing::FakeEnvironment environment;
  environment.values["TALACT_PRINTER"] = dir.Path("paper.txt");
  PosixPrinter printer(environment);
  printer.Open();
  printer.Write("line\r\n\f");
  printer.Close();
  EXPECT_EQ(dir.Read("paper.txt"), "line\r\n\f");
}

TEST(PosixPrinterTest, HandsTheBytesToASpoolerCommand) {
  testing::TempDir dir;
  testing::FakeEnvironment environment;
  environment.values["TALACT_PRINTER"] = "|cat > '" + dir.Path("spooled") + "'";
  PosixPrinter printer(environment);
  printer.Open();
  printer.Write("to the spooler\r\n");
  printer.Close();
  EXPECT_EQ(dir.Read("spooled"), "to the spooler\r\n");
}

TEST(PosixPrinterTest, FailuresCarryThePrinterNumbers) {
  testing::FakeEnvironment environment;
  environment.values["TALACT_PRINTER"] = "/nonexistent/dir/lp";
  PosixPrinter missing(environment);
  EXPECT_EQ(testing::ErrorNumberOf([&] { missing.Open(); }), kPrinterNotReady);

  environment.values["TALACT_PRINTER"] = "/dev/full";
  PosixPrinter full(environment);
  full.Open();
  EXPECT_EQ(testing::ErrorNumberOf([&] { full.Write("x\r\n"); }), kOutOfPaper);
}

TEST(PosixPrinterTest, APipeNobodyReadsIsNotReadyAtOnce) {
  testing::TempDir dir;
  ASSERT_EQ(::mkfifo(dir.Path("lp").c_str(), 0600), 0);
  testing::FakeEnvironment environment;
  environment.values["TALACT_PRINTER"] = dir.Path("lp");
  PosixPrinter printer(environment);
  EXPECT_EQ(testing::ErrorNumberOf([&] { printer.Open(); }), kPrinterNotReady);
}

}  // namespace
}  // namespace talact
