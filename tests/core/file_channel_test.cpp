#include "core/file_channel.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "platform/posix_files.h"
#include "support/error_number.h"
#include "support/fakes.h"
#include "support/temp_dir.h"

namespace talact {
namespace {

class FileChannelTest : public ::testing::Test {
 protected:
  // Opens `bytes` as the file "IN.TXT" for input.
  FileChannel& Input(std::string_view bytes) {
    dir.Write("IN.TXT", bytes);
    channel.Open("IN.TXT", FileMode::kInput);
    return channel;
  }

  testing::TempDir dir;
  testing::FakeEnvironment environment;
  PosixFileSystem files{environment, dir.path()};
  testing::FakePrinter printer;
  FileChannel channel{files, printer};
};

TEST_F(FileChannelTest, ReadTextGivesTheWholeFileUpToByte26) {
  // Longer than one read of the channel, so that the pieces are joined in order.
  std::string big;
  for (int i = 0; big.size() < 40000; ++i) big += std::to_string(i) + "\r\n";
  EXPECT_EQ(Input(big).ReadText(), big);
  channel.Close();
  EXPECT_EQ(Input(big + "\x1A" + "after\r\n").ReadText(), big);
  channel.Close();
  EXPECT_EQ(Input("\x1A").ReadText(), "");
}

TEST_F(FileChannelTest, OpenErrorsCarryTheirNumbers) {
  EXPECT_EQ(testing::ErrorNumberOf([&] { channel.Open("MISSING.TXT", FileMode::kInput); }),
            kFileNotFound);
  EXPECT_EQ(testing::ErrorNumberOf([&] { channel.Open("NODIR\\X.TXT", FileMode::kInput); }),
            kPathNotFound);
  dir.Write("A.TXT", "a");
  channel.Open("A.TXT", FileMode::kInput);
  EXPECT_EQ(testing::ErrorNumberOf([&] { channel.Open("A.TXT", FileMode::kInput); }), kChannelOpen);
}

TEST_F(FileChannelTest, OutputWritesCrLfAndZonesThatNeverWrap) {
  dir.Write("OUT.TXT", "old content that is longer");
  channel.Open("OUT.TXT", FileMode::kOutput);
  channel.PrintNumber(3, Ending::kNone);
  channel.PrintText(" ", Ending::kNone);
  channel.PrintNumber(17, Ending::kZone);
  channel.PrintText("StPa", Ending::kNewline);
  for (int i = 0; i < 6; ++i) channel.PrintText("x", Ending::kZone);
  EXPECT_EQ(dir.Read("OUT.TXT"), "old content that is longer") << "replaced only at close";
  channel.Close();
  EXPECT_EQ(dir.Read("OUT.TXT"), " 3   17       StPa\r\n" + std::string("x") +
                                     std::string(13, ' ') + "x" + std::string(13, ' ') + "x" +
                                     std::string(13, ' ') + "x" + std::string(13, ' ') + "x" +
                                     std::string(13, ' ') + "x" + std::string(13, ' '));
  EXPECT_EQ(dir.List(), "OUT.TXT") << "no temporary file left";
}

TEST_F(FileChannelTest, AbandonedOutputLeavesTheTargetWhole) {
  dir.Write("OUT.TXT", "old");
  channel.Open("OUT.TXT", FileMode::kOutput);
  channel.PrintText("new", Ending::kNewline);
  channel.Abandon();
  EXPECT_EQ(dir.Read("OUT.TXT"), "old");
  EXPECT_EQ(dir.List(), "OUT.TXT");
}

TEST_F(FileChannelTest, PrinterGetsWholeLinesAndRetriesAFaultedOne) {
  printer.fail_writes = {{2, kDeviceFault}, {3, kDeviceFault}};
  int faults = 0;
  channel.SetPrinterFaultHandler([&](const ServiceError&) { ++faults; });
  channel.Open("LPT1", FileMode::kOutput);
  channel.PrintText("", Ending::kNewline);
  channel.PrintText("HOLIDAY #", Ending::kZone);
  channel.PrintText("CODE", Ending::kNewline);
  channel.PrintText("\f", Ending::kNone);
  channel.Close();
  EXPECT_EQ(faults, 2);
  EXPECT_EQ(printer.paper, "\r\nHOLIDAY #     CODE\r\n\f");
}

TEST_F(FileChannelTest, OtherPrinterFaultsPropagate) {
  printer.fail_writes = {{1, kOutOfPaper}};
  channel.SetPrinterFaultHandler([](const ServiceError&) { FAIL() << "not a device fault"; });
  channel.Open("LPT1", FileMode::kOutput);
  EXPECT_EQ(testing::ErrorNumberOf([&] { channel.PrintText("x", Ending::kNewline); }), kOutOfPaper);
}

}  // namespace
}  // namespace talact
