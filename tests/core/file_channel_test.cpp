/*
 * Checks a channel that reads a text file whole or prints to the printer line by line. The tests
 * use real files in a temporary directory and a fake printer that keeps what reached its paper and
 * can fail chosen writes. Text for the printer is held until its line ends or the channel closes,
 * so the tests compare the paper at both moments.
 */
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
    // The channel stays open on return, so a test must close it before calling this again; a
    // second Open on an open channel fails with kChannelOpen.
    dir.Write("IN.TXT", bytes);
    channel.Open("IN.TXT");
    return channel;
  }

  testing::TempDir dir;
  testing::FakeEnvironment environment;
  testing::RecordingDiagnostics diagnostics;
  // Members are built in the order they are declared: the file system needs the three above it,
  // and the channel needs the file system and the printer.
  PosixFileSystem files{environment, diagnostics, dir.path()};
  testing::FakePrinter printer;
  FileChannel channel{files, printer};
};

TEST_F(FileChannelTest, ReadTextGivesTheWholeFileUpToByte26) {
  // Longer than one read of the channel, so that the pieces are joined in order.
  std::string big;
  for (int i = 0; big.size() < 40000; ++i) big += std::to_string(i) + "\r\n";
  EXPECT_EQ(Input(big).ReadText(), big);
  channel.Close();
  // The literal is split after \x1A because a hex escape takes in every hex digit that follows,
  // and the "a" and "f" of "after" are hex digits.
  EXPECT_EQ(Input(big + "\x1A" + "after\r\n").ReadText(), big);
  channel.Close();
  EXPECT_EQ(Input("\x1A").ReadText(), "");
}

TEST_F(FileChannelTest, OpenErrorsCarryTheirNumbers) {
  EXPECT_ERROR_NUMBER(channel.Open("MISSING.TXT"), kFileNotFound);
  EXPECT_ERROR_NUMBER(channel.Open("NODIR\\X.TXT"), kPathNotFound);
  dir.Write("A.TXT", "a");
  // The two failed opens above must leave the channel closed, or this one would fail too.
  channel.Open("A.TXT");
  EXPECT_ERROR_NUMBER(channel.Open("A.TXT"), kChannelOpen);
}

TEST_F(FileChannelTest, PrinterGetsCrLfAndZonesThatNeverWrap) {
  channel.OpenPrinter();
  channel.PrintNumber(3, Ending::kNone);
  channel.PrintText(" ", Ending::kNone);
  // A number prints with a blank on each side, so " 3 ", " " and " 17 " fill 8 columns and the
  // zone adds 6 blanks to reach column 14.
  channel.PrintNumber(17, Ending::kZone);
  channel.PrintText("StPa", Ending::kNewline);
  // Six zones of 14 columns make 84 with no line end put in between; the line reaches the paper
  // only at Close, without a CR LF.
  for (int i = 0; i < 6; ++i) channel.PrintText("x", Ending::kZone);
  EXPECT_EQ(printer.paper, " 3   17       StPa\r\n") << "the printer gets whole lines";
  channel.Close();
  EXPECT_EQ(printer.paper, " 3   17       StPa\r\n" + std::string("x") + std::string(13, ' ') +
                               "x" + std::string(13, ' ') + "x" + std::string(13, ' ') + "x" +
                               std::string(13, ' ') + "x" + std::string(13, ' ') + "x" +
                               std::string(13, ' '));
  EXPECT_FALSE(printer.open);
}

TEST_F(FileChannelTest, AbandonedPrinterLineIsNotSent) {
  channel.OpenPrinter();
  channel.PrintText("whole", Ending::kNewline);
  channel.PrintText("half", Ending::kNone);
  channel.Abandon();
  EXPECT_EQ(printer.paper, "whole\r\n");
  EXPECT_FALSE(printer.open);
}

TEST_F(FileChannelTest, NothingButThePrinterIsWritten) {
  dir.Write("A.TXT", "a");
  channel.Open("A.TXT");
  EXPECT_ERROR_NUMBER(channel.PrintText("x", Ending::kNewline), kBadFileName);
  EXPECT_EQ(dir.Read("A.TXT"), "a");
}

TEST_F(FileChannelTest, PrinterGetsWholeLinesAndRetriesAFaultedOne) {
  // Write 1 is the empty line. The heading line fails as writes 2 and 3, calling the handler each
  // time, and goes through as write 4, so it is on the paper once.
  printer.fail_writes = {{2, kDeviceFault}, {3, kDeviceFault}};
  int faults = 0;
  channel.SetPrinterFaultHandler([&](const ServiceError&) { ++faults; });
  channel.OpenPrinter();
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
  // Only a device fault goes to the handler and is tried again; running out of paper must reach
  // the caller of PrintText instead.
  channel.SetPrinterFaultHandler([](const ServiceError&) { FAIL() << "not a device fault"; });
  channel.OpenPrinter();
  EXPECT_ERROR_NUMBER(channel.PrintText("x", Ending::kNewline), kOutOfPaper);
}

}  // namespace
}  // namespace talact
