/*
 * Prints to a Console of 25 rows by 80 columns and reads back its cells, its cursor and the text
 * it sends to a sink. The ending given to PrintText decides where the cursor goes next: it stays,
 * moves to the next 14-column zone or starts a new row. Rows reach the sink when they scroll off
 * or when Settle is called, and each goes out once.
 */
#include "core/console.h"

#include <gtest/gtest.h>

#include "support/fakes.h"

namespace talact {
namespace {

class ConsoleTest : public ::testing::Test {
 protected:
  testing::TranscriptSink sink;
  // Console is given the sink, so the sink has to be declared first.
  Console console{sink};
};

TEST(FormatNumberTest, SignPositionDigitsAndOneTrailingBlank) {
  EXPECT_EQ(FormatNumber(3), " 3 ");
  EXPECT_EQ(FormatNumber(-2), "-2 ");
  EXPECT_EQ(FormatNumber(0), " 0 ");
  EXPECT_EQ(FormatNumber(1992), " 1992 ");
  EXPECT_EQ(FormatNumber(-32768), "-32768 ");
}

// Zones start at columns 1, 15, 29, 43 and 57, so each heading is padded to 14 characters.
TEST_F(ConsoleTest, ZonesStartEvery14Columns) {
  console.PrintText("HOLIDAY #", Ending::kZone);
  console.PrintText("MONTH", Ending::kZone);
  console.PrintText("DAY", Ending::kZone);
  console.PrintText("YEAR", Ending::kZone);
  console.PrintText("HOLIDAY CODE", Ending::kNewline);
  EXPECT_EQ(console.RowText(1),
            std::string("HOLIDAY #     MONTH         DAY           YEAR          "
                        "HOLIDAY CODE"));
  EXPECT_EQ(console.CursorRow(), 2);
  EXPECT_EQ(console.CursorColumn(), 1);
}

TEST_F(ConsoleTest, EmptyItemMovesToTheSecondZone) {
  console.PrintText("", Ending::kZone);
  console.PrintText("xmas", Ending::kNewline);
  EXPECT_EQ(console.RowText(1), std::string(14, ' ') + "xmas");
}

// The cursor stands at column 61 and the next zone would start at 71, with only 10 columns left up
// to 80.
TEST_F(ConsoleTest, ZoneMoveWithLessThan14ColumnsLeftStartsANewRow) {
  console.PrintText(std::string(60, 'x'), Ending::kZone);
  EXPECT_EQ(console.CursorRow(), 2);
  EXPECT_EQ(console.CursorColumn(), 1);
}

// 17 + 64 = 81 is one column too many, so the item moves down whole. The blanks left in row 1 read
// back as empty text, because RowText drops them at the end.
TEST_F(ConsoleTest, ItemTooLongForTheRowStartsANewRow) {
  console.PrintText(std::string(17, ' '), Ending::kNone);
  console.PrintText(std::string(64, 'N'), Ending::kNewline);
  EXPECT_EQ(console.RowText(1), "");
  EXPECT_EQ(console.RowText(2), std::string(64, 'N'));
  EXPECT_EQ(console.CursorRow(), 3);
}

TEST_F(ConsoleTest, ItemLongerThanARowWrapsWithoutABlankRow) {
  console.PrintText(std::string(80, 'a') + "b", Ending::kNewline);
  EXPECT_EQ(console.RowText(1), std::string(80, 'a'));
  EXPECT_EQ(console.RowText(2), "b");
  EXPECT_EQ(console.CursorRow(), 3);
  console.PrintText(std::string(80, 'c'), Ending::kNewline);
  EXPECT_EQ(console.CursorRow(), 4) << "a full row and its newline make one row";
}

TEST_F(ConsoleTest, ColoursAndCursorMoves) {
  console.SetColor(12, 9);
  console.MoveCursor(4, 64);
  console.PrintText("V", Ending::kNone);
  EXPECT_EQ(console.CharAt(4, 64), 'V');
  EXPECT_EQ(console.ForegroundAt(4, 64), 12);
  EXPECT_EQ(console.BackgroundAt(4, 64), 1) << "only the low three bits of a background count";
  EXPECT_EQ(console.CursorColumn(), 65);
}

// After 30 newlines the cursor is on the 25th row with nothing in it, so rows 7 to 30 fill the 24
// above and six have scrolled out.
TEST_F(ConsoleTest, ScrollingSendsRowsOutOnceInOrder) {
  for (int i = 1; i <= 30; ++i) console.PrintText("row " + std::to_string(i), Ending::kNewline);
  EXPECT_EQ(console.RowText(1), "row 7");
  console.Settle(true);
  std::string expected;
  for (int i = 1; i <= 30; ++i) expected += "row " + std::to_string(i) + "\n";
  EXPECT_EQ(sink.text, expected);
}

// A plain Settle holds the cursor's row back, so the echoed answer joins its prompt on one line;
// Settle(true) sends that row as well.
TEST_F(ConsoleTest, SettleBeforeAWaitKeepsTheCursorRowForLater) {
  console.PrintText("line one", Ending::kNewline);
  console.PrintText("SEND TO PRINTER?? ", Ending::kNone);
  console.Settle();
  EXPECT_EQ(sink.text, "line one\n");
  console.EchoInput("y");
  console.Settle(true);
  EXPECT_EQ(sink.text, "line one\nSEND TO PRINTER?? y\n");
}

}  // namespace
}  // namespace talact
