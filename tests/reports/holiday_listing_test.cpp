/*
 * Checks the holiday listing of LIST in its three forms: on a screen, where it pauses for a key,
 * in output that is no screen, and on paper. Most tests queue typed lines and keys in a
 * RunHarness, run the command, and then read the transcript, the paper and the number of key
 * waits. ExpectRow builds each expected row from the table the run left in its state. One test
 * calls ListHolidays directly to see what stands on the screen at each pause. The last ones cover
 * ended input, disabled holidays and the answers that choose the printer.
 */
#include "reports/holiday_listing.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/setup_steps.h"
#include "reports/report_board.h"
#include "support/run_harness.h"

namespace talact {
namespace {

using testing::PrepareReportBoard;
using testing::RunHarness;
using testing::Split;

const std::string kHeader = "HOLIDAY #     MONTH         DAY           YEAR          HOLIDAY CODE";
// As wide as the header: four zones of 14 characters and the 12 of HOLIDAY CODE make 68.
const std::string kRule(68, '-');
const std::string kPause = "PRESS ANY KEY TO CONTINUE...";

enum class Form { kConsole, kPaper };

// The row of entry `entry` must start with its number in the first zone and carry the year in
// the fourth; month, day and code come from the table. The console drops a row's trailing blanks
// (of a code like "AB  "); paper keeps them.
void ExpectRow(const std::string& line, int entry, const RunState& state, Form form) {
  // Entries count from 1 and index the table directly: entry 1 is HolidayTable[1].
  const HolidayRecord& record = state.HolidayTable[static_cast<std::size_t>(entry)];
  auto zone = [](std::int64_t value) {
    std::string text = FormatNumber(value);
    // Pads the number with blanks to the full zone. It would also cut a longer text, so a value
    // has to fit its zone.
    text.resize(kZoneWidth, ' ');
    return text;
  };
  // The year is the one of the run's date, not a field of the record. The code comes last and is
  // not padded here.
  const std::string expected =
      zone(entry) + zone(record.month) + zone(record.day) + zone(state.Today.year) + record.Code();
  EXPECT_EQ(line, form == Form::kPaper ? expected : testing::TrimRight(expected))
      << "entry " << entry;
}

struct ListingCase {
  const char* name;
  int extras;
  int count;
  // An entry in this list has the pause line directly above its row; the numbers are entries, not
  // screen rows.
  std::vector<int> pauses;  // entries a pause comes before
  std::vector<int> pages;   // rows per printed page
};
// googletest finds this overload by the type's namespace and shows the case's name in messages
// instead of its raw bytes.
void PrintTo(const ListingCase& c, std::ostream* out) { *out << c.name; }

// The first pause comes after 20 entries and the next ones 22 apart: 21, 43, 65, 87. With 202
// entries the last pause is before 131, and the remaining 72 rows run on without another. The page
// rows add up to the count: 53 + 49 = 102 and 53 + 66 + 83 = 202.
const ListingCase kListingCases[] = {
    {"BuiltinOnly", 0, 102, {21, 43, 65, 87}, {53, 49}},
    {"WithHundredExtras", 100, 202, {21, 43, 65, 87, 109, 131}, {53, 66, 83}},
};

class ListingFormTest : public ::testing::TestWithParam<ListingCase> {
 protected:
  // googletest builds the fixture anew for each test, so no keys, paper or files carry over from
  // one case to the next.
  RunHarness harness;
};

TEST_P(ListingFormTest, ScreenFormPausesBeforeTheGivenEntriesOnly) {
  const auto& c = GetParam();
  PrepareReportBoard(harness, "07-04-1992", c.extras);
  harness.keyboard.TypeLine("");
  // More keys than the six pauses of the longer case, so a pause too many shows in `waits` and not
  // as a lack of keys.
  harness.keyboard.PressKeys(10);
  const auto result = harness.Run({"LIST"});
  ASSERT_EQ(result.status, 0) << result.transcript;
  ASSERT_EQ(result.state.HolidayCount, c.count);
  EXPECT_EQ(harness.keyboard.waits, static_cast<int>(c.pauses.size()));
  EXPECT_TRUE(harness.printer.paper.empty());

  auto lines = Split(result.transcript, "\n");
  // The output ends with a line end, which leaves an empty last piece after the split. It is
  // dropped so that `lines` holds real lines only.
  ASSERT_EQ(lines.back(), "");
  lines.pop_back();
  ASSERT_GE(lines.size(), 3U);
  EXPECT_EQ(lines[0], "SEND TO PRINTER??");
  EXPECT_EQ(lines[1], kHeader);
  EXPECT_EQ(lines[2], kRule);
  std::size_t at = 3;
  // `at` moves by one line for an entry and by two where a pause comes first. With 102 entries and
  // 4 pauses it goes from 3 to 109, which must be the number of lines.
  for (int entry = 1; entry <= c.count; ++entry) {
    ASSERT_LT(at, lines.size());
    const bool pause = std::find(c.pauses.begin(), c.pauses.end(), entry) != c.pauses.end();
    if (pause) {
      EXPECT_EQ(lines[at++], kPause) << "before entry " << entry;
    }
    ExpectRow(lines[at++], entry, result.state, Form::kConsole);
  }
  EXPECT_EQ(at, lines.size()) << "nothing follows the last row";
}

TEST_P(ListingFormTest, OutputThatIsNoScreenIsTheScreenFormWithoutItsPauses) {
  const auto& c = GetParam();
  PrepareReportBoard(harness, "07-04-1992", c.extras);
  harness.keyboard.TypeLine("");
  harness.keyboard.PressKeys(10);
  // The screen form of the same board is the model, so the two outputs are compared whole, with
  // prompt, header and rule.
  std::string expected = harness.Run({"LIST"}).transcript;
  for (auto at = expected.find(kPause + "\n"); at != std::string::npos;
       at = expected.find(kPause + "\n")) {
    // The line end goes with the pause; without the + 1 an empty line would stay in its place.
    expected.erase(at, kPause.size() + 1);
  }

  harness.sink.screen = false;
  // The first run's waits are still counted here, so the counter is cleared before the second run.
  harness.keyboard.waits = 0;
  harness.keyboard.TypeLine("");
  const auto result = harness.Run({"LIST"});
  ASSERT_EQ(result.status, 0) << result.transcript;
  EXPECT_EQ(harness.keyboard.waits, 0);
  EXPECT_EQ(result.transcript, expected);
}

TEST_P(ListingFormTest, PrinterFormPagesMarginsFormFeedsAndConsoleCopy) {
  const auto& c = GetParam();
  PrepareReportBoard(harness, "07-04-1992", c.extras);
  harness.keyboard.TypeLine("y");
  const auto result = harness.Run({"LIST"});
  ASSERT_EQ(result.status, 0) << result.transcript;
  EXPECT_EQ(harness.keyboard.waits, 0);
  EXPECT_FALSE(harness.printer.open);

  const std::string& paper = harness.printer.paper;
  ASSERT_FALSE(paper.empty());
  EXPECT_EQ(paper.back(), '\f');
  // The last page ends with a form feed too, so the piece after it is empty and is no page.
  auto pages = Split(paper, "\f");
  ASSERT_EQ(pages.back(), "");
  pages.pop_back();
  ASSERT_EQ(pages.size(), c.pages.size());
  // Runs on across the pages: with 53 rows on the first page, the second starts at entry 54.
  int entry = 1;
  std::vector<std::string> printed_rows;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    SCOPED_TRACE("page " + std::to_string(p + 1));
    auto lines = Split(pages[p], "\r\n");
    ASSERT_EQ(lines.back(), "") << "a page ends with a line end";
    lines.pop_back();
    // Four empty margin lines, the header and the rule come before the rows, so a page of 53 rows
    // has 59 lines.
    ASSERT_EQ(lines.size(), 6 + static_cast<std::size_t>(c.pages[p]));
    for (int m = 0; m < 4; ++m) EXPECT_EQ(lines[static_cast<std::size_t>(m)], "");
    EXPECT_EQ(lines[4], kHeader);
    EXPECT_EQ(lines[5], kRule);
    for (std::size_t l = 6; l < lines.size(); ++l) {
      ExpectRow(lines[l], entry++, result.state, Form::kPaper);
      printed_rows.push_back(testing::TrimRight(lines[l]));
    }
  }
  EXPECT_EQ(entry, c.count + 1);

  // The console gets each row once, as on paper (less trailing blanks), with no header, rule or
  // clear screen.
  auto console = Split(result.transcript, "\n");
  console.pop_back();
  ASSERT_EQ(console.size(), printed_rows.size() + 1);
  EXPECT_EQ(console[0], "SEND TO PRINTER?? y");
  EXPECT_EQ(std::vector<std::string>(console.begin() + 1, console.end()), printed_rows);
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ListingFormTest, ::testing::ValuesIn(kListingCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Remembers the screen at every key wait.
class SnapshotKeyboard final : public Keyboard {
 public:
  // Call it before the first WaitKey, which follows the pointer. The console is made together with
  // the RunParts that already takes this keyboard, so it cannot be given at construction.
  void Watch(const Console& console) { console_ = &console; }
  bool WaitKey() override {
    std::vector<std::string> rows;
    // RowText counts from 1, so screen row r is element r - 1 of the snapshot.
    for (int r = 1; r <= kScreenRows; ++r) rows.push_back(console_->RowText(r));
    screens.push_back(rows);
    return true;
  }
  // An empty answer keeps the listing on the screen, where the pauses are.
  std::optional<std::string> ReadLine() override { return std::string(); }
  std::vector<std::vector<std::string>> screens;

 private:
  const Console* console_ = nullptr;
};

TEST(ListingScreenTest, EachPauseShowsTheNextTwentyTwoEntriesUnderThePreviousPause) {
  RunHarness harness;
  PrepareReportBoard(harness, "07-04-1992", testing::kFullExtraList);
  SnapshotKeyboard keyboard;
  RunParts step({harness.sink, keyboard, harness.files, harness.printer, harness.clock,
                 harness.random, harness.diagnostics, harness.output});
  keyboard.Watch(step.console);
  // Has to run before ListHolidays, which is handed the table and the count this step fills in.
  BuildHolidayTable(step.context);
  const RunState& state = step.state;
  ListHolidays(step.console, keyboard, step.channel, state.HolidayTable, state.HolidayCount,
               state.Today.year);
  ASSERT_EQ(keyboard.screens.size(), 6U);

  const auto& first = keyboard.screens[0];
  EXPECT_EQ(first[0], kHeader);
  EXPECT_EQ(first[1], kRule);
  // Header and rule take elements 0 and 1, so entry 1 is element 2 and entry 20 is element 21,
  // just above the pause.
  for (int entry = 1; entry <= 20; ++entry) {
    ExpectRow(first[static_cast<std::size_t>(entry + 1)], entry, step.state, Form::kConsole);
  }
  EXPECT_EQ(first[22], kPause);
  EXPECT_EQ(first[23], "");

  for (std::size_t k = 1; k < keyboard.screens.size(); ++k) {
    SCOPED_TRACE("pause " + std::to_string(k + 1));
    const auto& screen = keyboard.screens[k];
    EXPECT_EQ(screen[0], kPause);
    // k = 1 gives entries 21 to 42, k = 5 gives 109 to 130.
    const int first_entry = 21 + 22 * static_cast<int>(k - 1);
    for (int row = 1; row <= 22; ++row) {
      ExpectRow(screen[static_cast<std::size_t>(row)], first_entry + row - 1, step.state,
                Form::kConsole);
    }
    EXPECT_EQ(screen[23], kPause);
    EXPECT_EQ(screen[24], "");
  }
}

TEST(ListingInputTest, InputAtItsEndListsTheWholeTableWithoutWaiting) {
  RunHarness harness;
  PrepareReportBoard(harness, "07-04-1992", 0);
  const auto result = harness.Run({"LIST"});  // no answer, no key: input is at its end
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(harness.keyboard.waits, 4);  // each returned at once
  EXPECT_TRUE(harness.printer.paper.empty());
  // The line end in front ties the number to the start of a row, so this is the row of the last
  // entry.
  EXPECT_NE(result.transcript.find("\n 102          "), std::string::npos) << result.transcript;
}

TEST(ListingInputTest, DisabledHolidaysAreListedLikeEnabledOnes) {
  std::string listings[2];
  for (const bool on : {true, false}) {
    RunHarness harness;
    PrepareReportBoard(harness, "07-04-1992", 0);
    // One line for each of the 102 entries of a board without extras.
    harness.dir.Write("ONOFF.LST", testing::CrLf(std::vector<std::string>(102, on ? "ON" : "OFF")));
    harness.keyboard.TypeLine("");
    harness.keyboard.PressKeys(4);
    listings[on ? 0 : 1] = harness.Run({"LIST"}).transcript;
  }
  EXPECT_EQ(listings[0], listings[1]);
}

struct AnswerCase {
  const char* name;
  const char* command;
  const char* answer;
  bool printer;
};
void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }

// Blanks before a plain answer do not count, so "   Y  " prints. Quotes keep them: the first
// character of the quoted " yes" is a blank, so nothing is printed.
const AnswerCase kAnswerCases[] = {
    {"ListLowerY", "LIST", "y", true},    {"ListYes", "LIST", "Yes", true},
    {"ListYES", "LIST", "YES", true},     {"ListQuotedYes", "LIST", "\" yes\"", false},
    {"ListN", "LIST", "N", false},        {"ListNo", "LIST", "no", false},
    {"ListX", "LIST", "x", false},        {"ListEmpty", "LIST", "", false},
    {"CheckLowerY", "CHECK", "y", true},  {"CheckYes", "CHECK", "Yes", true},
    {"CheckLowerN", "CHECK", "n", false}, {"CheckX", "CHECK", "x", false},
    {"CheckEmpty", "CHECK", "", false},   {"CheckBlanksThenY", "CHECK", "   Y  ", true},
};

class AnswerTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(AnswerTest, FirstCharacterUpperCasedChoosesThePrinter) {
  const auto& c = GetParam();
  RunHarness harness;
  PrepareReportBoard(harness, "07-04-1992", 0);
  harness.keyboard.TypeLine(c.answer);
  // Enough for the four pauses of 102 entries when the answer leaves LIST on the screen.
  harness.keyboard.PressKeys(4);
  const auto result = harness.Run({c.command});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(!harness.printer.paper.empty(), c.printer);
}

INSTANTIATE_TEST_SUITE_P(Cases, AnswerTest, ::testing::ValuesIn(kAnswerCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace talact
