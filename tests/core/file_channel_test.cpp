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

TEST_F(FileChannelTest, ReadLineTakesBytesUpToCrUnchanged) {
  auto& file = Input(" lead, comma\r\nLF\nalone\r\rlast");
  EXPECT_EQ(file.ReadLine(), " lead, comma");
  EXPECT_EQ(file.ReadLine(), "LF\nalone");
  EXPECT_EQ(file.ReadLine(), "");
  EXPECT_EQ(file.ReadLine(), "last");
  EXPECT_TRUE(file.AtEnd());
  EXPECT_EQ(testing::ErrorNumberOf([&] { file.ReadLine(); }), kReadPastEnd);
}

TEST_F(FileChannelTest, Byte26EndsTheFile) {
  auto& file = Input("one\r\ntwo\x1Athree\r\n");
  EXPECT_EQ(file.ReadLine(), "one");
  EXPECT_EQ(file.ReadLine(), "two");
  EXPECT_TRUE(file.AtEnd());
  EXPECT_EQ(testing::ErrorNumberOf([&] { file.ReadTextField(); }), kReadPastEnd);
}

struct FieldCase {
  const char* name;
  const char* bytes;
  std::vector<std::string> fields;
};

class TextFieldTest : public FileChannelTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(TextFieldTest, ReadsEveryFieldThenReportsTheEnd) {
  auto& file = Input(GetParam().bytes);
  std::vector<std::string> fields;
  while (!file.AtEnd()) fields.push_back(file.ReadTextField());
  EXPECT_EQ(fields, GetParam().fields);
}

const FieldCase kFieldCases[] = {
    {"OnePerLine", "ON\r\nOFF\r\n", {"ON", "OFF"}},
    {"BlanksAroundDropped", "  ON  \r\n", {"ON"}},
    {"CommaSplits", "ON, New Year\r\n", {"ON", "New Year"}},
    {"EmptyLineIsAnEmptyField", "ON\r\n\r\nON\r\n", {"ON", "", "ON"}},
    {"QuotedKeepsBlanksAndCommas", "\" a, b \",c\r\n", {" a, b ", "c"}},
    {"LoneQuoteEndsAtTheLineEnd", "\"open\r\nnext\r\n", {"open", "next"}},
    {"LineFeedsIgnored", "O\nN\r\n", {"ON"}},
    {"LastLineWithoutLineEnd", "1225XMAS\r\n0704FETE", {"1225XMAS", "0704FETE"}},
    {"CtrlZOnly", "\x1A", {}},
};

INSTANTIATE_TEST_SUITE_P(Fields, TextFieldTest, ::testing::ValuesIn(kFieldCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(FileChannelTest, IntegerFieldEndsAtBlankCommaOrLineEnd) {
  auto& file = Input("3\r\n 12,7 rest\r\n-2\r\nabc\r\n");
  EXPECT_EQ(file.ReadIntegerField(), 3);
  EXPECT_EQ(file.ReadIntegerField(), 12);
  EXPECT_EQ(file.ReadIntegerField(), 7);
  EXPECT_EQ(file.ReadLine(), " rest") << "text after an integer is left for the next read";
  EXPECT_EQ(file.ReadIntegerField(), -2);
  EXPECT_EQ(file.ReadIntegerField(), 0);
}

TEST_F(FileChannelTest, IntegerOutsideSixteenBitsIsOverflow) {
  auto& file = Input("32768\r\n");
  EXPECT_EQ(testing::ErrorNumberOf([&] { file.ReadIntegerField(); }), kOverflow);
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
