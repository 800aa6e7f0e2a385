/*
 * Runs CHECK, which prints each holiday entry and beneath it the differing codes on the same date,
 * and compares the report with lines written out here or with a second run. A test prepares its
 * board and list files first, queues an answer if it wants paper, and then calls Run. Without an
 * answer the report goes to the console, which most of these tests rely on.
 */
#include "reports/same_date_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/report_board.h"
#include "support/run_harness.h"

namespace talact {
namespace {

using testing::CountOf;
using testing::PrepareReportBoard;
using testing::RunHarness;
using testing::Split;
using testing::TranscriptLines;

// The date part of an entry line is 14 characters wide, so a matching code stands right under the
// entry's own code.
const std::string kMatch(14, ' ');

TEST(SameDateReportTest, MatchRulesOnEntriesOfTheOperator) {
  RunHarness harness;
  PrepareReportBoard(harness, "07-04-1992", 0);
  // Months 13 to 15 hold no built-in holiday, so these entries meet only each other.
  harness.dir.Write("ADDHOL.LST",
                    testing::CrLf({"1301PPPP", "1301QQQQ", "1301RRRR", "1402SAME", "1402SAME",
                                   "0000ZERO", "0000ZERX", "1503abcd", "1503ABCD", ""}));
  const auto result = harness.Run({"CHECK"});
  ASSERT_EQ(result.status, 0) << result.transcript;
  // The 102 built-in entries and the nine written above; the empty last field adds none.
  ASSERT_EQ(result.state.HolidayCount, 111);
  const auto lines = TranscriptLines(result.transcript);
  const std::vector<std::string> expected = {
      // Three on one date: each followed by the other two, in table order.
      " 13   1       PPPP",
      kMatch + "QQQQ",
      kMatch + "RRRR",  //
      " 13   1       QQQQ",
      kMatch + "PPPP",
      kMatch + "RRRR",  //
      " 13   1       RRRR",
      kMatch + "PPPP",
      kMatch + "QQQQ",  //
      // Equal codes on one date are no match.
      " 14   2       SAME",
      " 14   2       SAME",
      // Month 0 is never compared, not even with another month 0.
      " 0   0        ZERO",
      " 0   0        ZERX",
      // Codes compare with letter case counting.
      " 15   3       abcd",
      kMatch + "ABCD",  //
      " 15   3       ABCD",
      kMatch + "abcd",
  };
  // The operator's entries come last in the table, so just the tail of the report is compared. The
  // size is checked first because stepping back past the first line would be undefined.
  ASSERT_GE(lines.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<long>(expected.size()), lines.end()),
            expected);
  EXPECT_EQ(lines[0], "SEND TO PRINTER??");
  EXPECT_TRUE(harness.printer.paper.empty());
}

TEST(SameDateReportTest, DisabledEntriesAreComparedLikeEnabledOnes) {
  std::string reports[2];
  for (const bool on : {true, false}) {
    RunHarness harness;
    PrepareReportBoard(harness, "07-04-1992", testing::kFullExtraList);
    harness.dir.Write("ONOFF.LST", testing::CrLf(std::vector<std::string>(102, on ? "ON" : "OFF")));
    reports[on ? 0 : 1] = harness.Run({"CHECK"}).transcript;
  }
  EXPECT_EQ(reports[0], reports[1]);
  // Equal reports would prove little without a match in them, so at least one indented line must
  // be there.
  EXPECT_GT(CountOf(reports[0], "\n" + kMatch), 0);
}

class SameDatePrinterTest : public ::testing::TestWithParam<int> {};

TEST_P(SameDatePrinterTest, PaperHoldsTheConsoleLinesBetweenMarginAndClosingLines) {
  const int extras = GetParam();
  std::vector<std::string> console;
  {
    // This run types no answer and so gives the console form, whose lines are the wanted content
    // of the paper.
    RunHarness harness;
    PrepareReportBoard(harness, "11-26-2026", extras);
    const auto result = harness.Run({"CHECK"});
    ASSERT_EQ(result.status, 0);
    console = TranscriptLines(result.transcript);
    console.erase(console.begin());  // the question
  }
  RunHarness harness;
  PrepareReportBoard(harness, "11-26-2026", extras);
  harness.keyboard.TypeLine("Yes");
  const auto result = harness.Run({"CHECK"});
  ASSERT_EQ(result.status, 0) << result.transcript;
  EXPECT_EQ(result.transcript, "SEND TO PRINTER?? Yes\n") << "nothing but the question on screen";
  EXPECT_FALSE(harness.printer.open);

  const std::string& paper = harness.printer.paper;
  EXPECT_EQ(CountOf(paper, "\f"), 1);
  ASSERT_FALSE(paper.empty());
  EXPECT_EQ(paper.back(), '\f');
  // The closing form feed is cut first, so that the last piece of the split is empty.
  auto lines = Split(paper.substr(0, paper.size() - 1), "\r\n");
  ASSERT_EQ(lines.back(), "");
  lines.pop_back();
  // Two empty lines at the top, and an empty line with two lines of advice at the end, make the
  // five extra.
  ASSERT_EQ(lines.size(), console.size() + 5);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "");
  std::vector<std::string> entries(lines.begin() + 2, lines.end() - 3);
  for (auto& line : entries) line = testing::TrimRight(line);  // as the console shows them
  EXPECT_EQ(entries, console);
  EXPECT_EQ(lines[lines.size() - 3], "");
  EXPECT_EQ(lines[lines.size() - 2],
            "Check this list for duplicates.  To turn off one or the other");
  EXPECT_EQ(lines[lines.size() - 1], "use the file ONOFF.LST.  For help see users documentation.");
}

INSTANTIATE_TEST_SUITE_P(Extras, SameDatePrinterTest, ::testing::Values(0, 100),
                         [](const auto& row) {
                           return std::string(row.param == 0 ? "BuiltinOnly" : "WithHundredExtras");
                         });

TEST(SameDateReportTest, InputAtItsEndReportsOnTheConsoleWithoutWaiting) {
  RunHarness harness;
  PrepareReportBoard(harness, "07-04-1992", 0);
  const auto result = harness.Run({"CHECK"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(harness.keyboard.waits, 0);
  EXPECT_TRUE(harness.printer.paper.empty());
  const auto lines = TranscriptLines(result.transcript);
  // One entry line per entry: the lines that do not begin with the match indent.
  int entries = 0;
  // A search from position 0 backwards can match at the start alone, so a line that begins with
  // the indent adds 0 and another line adds 1.
  for (const auto& line : lines) entries += line.rfind(kMatch, 0) == 0 ? 0 : 1;
  EXPECT_EQ(entries, 1 + 102);  // the question and the entries
}

}  // namespace
}  // namespace talact
