// Printer faults during the reports: a device fault is waited out and the line sent again; a
// printer that is not ready or out of paper ends the run.
#include <gtest/gtest.h>

#include <string>

#include "reports/report_board.h"
#include "support/run_harness.h"

namespace talact {
namespace {

using testing::CountOf;
using testing::PrepareReportBoard;
using testing::RunHarness;

constexpr std::string_view kOnline = "TURN YOUR PRINTER ONLINE AND PRESS ANY KEY...";

// Gives the paper of a run without faults, from a harness of its own, as the measure for the runs
// with faults. Its status is checked too, so a broken reference also fails the calling test.
std::string CleanPaper(const std::string& command) {
  RunHarness harness;
  PrepareReportBoard(harness, "07-04-1992", 0);
  harness.keyboard.TypeLine("Y");
  EXPECT_EQ(harness.Run({command}).status, 0);
  return harness.printer.paper;
}

class DeviceFaultTest : public ::testing::TestWithParam<const char*> {};

TEST_P(DeviceFaultTest, TwoFaultsTwoWaitsEveryLineOnPaperOnce) {
  const std::string command = GetParam();
  RunHarness harness;
  PrepareReportBoard(harness, "07-04-1992", 0);
  harness.keyboard.TypeLine("Y");
  harness.keyboard.PressKeys(2);
  // Two writes fail and one key is queued for each wait. The paper must still equal that of a
  // faultless run, so no line is lost or printed twice.
  harness.printer.fail_writes = {{8, kDeviceFault}, {9, kDeviceFault}};
  const auto result = harness.Run({command});
  EXPECT_EQ(result.status, 0) << result.transcript;
  EXPECT_EQ(CountOf(result.transcript, std::string(kOnline) + "\n"), 2) << result.transcript;
  EXPECT_EQ(harness.keyboard.waits, 2);
  EXPECT_EQ(harness.printer.paper, CleanPaper(command));
}

INSTANTIATE_TEST_SUITE_P(Reports, DeviceFaultTest, ::testing::Values("LIST", "CHECK"),
                         [](const auto& row) { return std::string(row.param); });

struct EndingFaultCase {
  const char* name;
  const char* command;
  bool on_open;  // else on the 10th line
  int number;
};
void PrintTo(const EndingFaultCase& c, std::ostream* out) { *out << c.name; }

const EndingFaultCase kEndingFaults[] = {
    {"ListNotReady", "LIST", true, kPrinterNotReady},
    {"ListOutOfPaper", "LIST", false, kOutOfPaper},
    {"CheckNotReady", "CHECK", true, kPrinterNotReady},
    {"CheckOutOfPaper", "CHECK", false, kOutOfPaper},
};

class EndingFaultTest : public ::testing::TestWithParam<EndingFaultCase> {};

TEST_P(EndingFaultTest, ShowsTheNumberAndEndsWithStatusOne) {
  const auto& c = GetParam();
  RunHarness harness;
  PrepareReportBoard(harness, "07-04-1992", 0);
  harness.keyboard.TypeLine("Y");
  // Keys are at hand, so zero waits below means that the run never asked for one before it ended.
  harness.keyboard.PressKeys(5);
  if (c.on_open) {
    harness.printer.fail_open = c.number;
  } else {
    harness.printer.fail_writes = {{10, c.number}};
  }
  const auto result = harness.Run({c.command});
  EXPECT_EQ(result.status, 1);
  // FormatNumber puts a blank after the digits, which the console drops at the end of a line, so
  // it is cut from the wanted text.
  const std::string shown = FormatNumber(c.number);
  EXPECT_TRUE(result.transcript.ends_with("\n" + shown.substr(0, shown.size() - 1) + "\n"))
      << result.transcript;
  EXPECT_EQ(CountOf(result.transcript, kOnline), 0);
  EXPECT_EQ(harness.keyboard.waits, 0);
  EXPECT_FALSE(harness.printer.open);
  const std::string clean = CleanPaper(c.command);
  if (c.on_open) {
    EXPECT_TRUE(harness.printer.paper.empty());
  } else {
    // The nine lines before the failed one, and nothing after it.
    std::size_t nine = 0;
    // Each round moves `nine` just past the next line end. In LIST the four empty margin lines
    // give 2, 4, 6 and 8, and the header of 68 characters then gives 78. After nine rounds it is
    // the length of nine whole lines.
    for (int line = 0; line < 9; ++line) nine = clean.find("\r\n", nine) + 2;
    EXPECT_EQ(harness.printer.paper, clean.substr(0, nine));
  }
  // An empty list has no last element, so the test must stop here before back() is called.
  ASSERT_FALSE(result.diagnostics.empty());
  EXPECT_NE(result.diagnostics.back().find("error " + std::to_string(c.number)), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Reports, EndingFaultTest, ::testing::ValuesIn(kEndingFaults),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace talact
