// Whole outputs of LIST and CHECK kept as fixture files under tests/reports/golden/.
#include <gtest/gtest.h>

#include <string>

#include "reports/report_board.h"
#include "support/golden.h"
#include "support/run_harness.h"

namespace talact {
namespace {

using testing::CheckGolden;
using testing::PrepareReportBoard;
using testing::RunHarness;

const std::string kGoldenDir = "tests/reports/golden/";

// `name` is the stem of the fixture files: list_1992 is compared with list_1992_console.txt,
// list_1992_printer_console.txt and list_1992_paper.txt, so a new case needs three files.
struct GoldenCase {
  const char* name;
  const char* command;
  const char* today;
  int extras;
};
void PrintTo(const GoldenCase& c, std::ostream* out) { *out << c.name; }

const GoldenCase kGoldenCases[] = {
    {"list_1992", "LIST", "07-04-1992", 0},
    {"list_1992_extras", "LIST", "07-04-1992", testing::kFullExtraList},
    {"list_2026", "LIST", "11-26-2026", 0},
    {"list_2026_extras", "LIST", "11-26-2026", testing::kFullExtraList},
    {"check_1992", "CHECK", "07-04-1992", 0},
    {"check_1992_extras", "CHECK", "07-04-1992", testing::kFullExtraList},
    {"check_2026", "CHECK", "11-26-2026", 0},
    {"check_2026_extras", "CHECK", "11-26-2026", testing::kFullExtraList},
};

class ReportGoldenTest : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(ReportGoldenTest, ConsoleForm) {
  const auto& c = GetParam();
  RunHarness harness;
  PrepareReportBoard(harness, c.today, c.extras);
  harness.keyboard.TypeLine("");
  // Six keys match the six pauses of LIST with the 100 additional holidays; the 102 built-in
  // entries alone take four.
  harness.keyboard.PressKeys(6);
  const auto result = harness.Run({c.command});
  // A failed run stops here, so its partial output is not compared with the fixture.
  ASSERT_EQ(result.status, 0) << result.transcript;
  EXPECT_TRUE(harness.printer.paper.empty());
  CheckGolden(kGoldenDir + c.name + "_console.txt", result.transcript);
}

TEST_P(ReportGoldenTest, PrinterForm) {
  const auto& c = GetParam();
  RunHarness harness;
  PrepareReportBoard(harness, c.today, c.extras);
  // No key is queued, as a printed report does not pause.
  harness.keyboard.TypeLine("Y");
  const auto result = harness.Run({c.command});
  ASSERT_EQ(result.status, 0) << result.transcript;
  // One printed run is held against two fixtures, since the console text has none of the margins
  // and form feeds of the paper.
  CheckGolden(kGoldenDir + c.name + "_printer_console.txt", result.transcript);
  CheckGolden(kGoldenDir + c.name + "_paper.txt", harness.printer.paper);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportGoldenTest, ::testing::ValuesIn(kGoldenCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace talact
