// Whole outputs of LIST and CHECK kept as fixture files under tests/reports/golden/. Set
// TALACT_UPDATE_GOLDEN=1 to write them anew from the current code; look them over before keeping.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "reports/report_board.h"
#include "support/run_harness.h"

namespace talact {
namespace {

using testing::PrepareReportBoard;
using testing::RunHarness;
using testing::Split;

const std::string kGoldenDir = TALACT_SOURCE_DIR "/tests/reports/golden/";

bool Updating() {
  const char* value = std::getenv("TALACT_UPDATE_GOLDEN");
  return value != nullptr && std::string(value) == "1";
}

// Compares `actual` with the golden file `name`, or writes it when updating.
void CheckGolden(const std::string& name, const std::string& actual) {
  const std::string path = kGoldenDir + name;
  if (Updating()) {
    std::ofstream(path, std::ios::binary) << actual;
    return;
  }
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << path << " is missing; TALACT_UPDATE_GOLDEN=1 writes it";
  std::stringstream golden;
  golden << in.rdbuf();
  const std::string expected = golden.str();
  if (expected == actual) return;
  // Name the first line that differs rather than dumping both files.
  const auto want = Split(expected, "\n");
  const auto got = Split(actual, "\n");
  std::size_t line = 0;
  while (line < want.size() && line < got.size() && want[line] == got[line]) ++line;
  ADD_FAILURE() << name << " differs at line " << line + 1
                << "\n  golden: " << (line < want.size() ? want[line] : "<end>")
                << "\n  actual: " << (line < got.size() ? got[line] : "<end>");
}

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
  harness.keyboard.PressKeys(6);
  const auto result = harness.Run({c.command});
  ASSERT_EQ(result.status, 0) << result.transcript;
  EXPECT_TRUE(harness.printer.paper.empty());
  CheckGolden(std::string(c.name) + "_console.txt", result.transcript);
}

TEST_P(ReportGoldenTest, PrinterForm) {
  const auto& c = GetParam();
  RunHarness harness;
  PrepareReportBoard(harness, c.today, c.extras);
  harness.keyboard.TypeLine("Y");
  const auto result = harness.Run({c.command});
  ASSERT_EQ(result.status, 0) << result.transcript;
  CheckGolden(std::string(c.name) + "_printer_console.txt", result.transcript);
  CheckGolden(std::string(c.name) + "_paper.txt", harness.printer.paper);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportGoldenTest, ::testing::ValuesIn(kGoldenCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace talact
