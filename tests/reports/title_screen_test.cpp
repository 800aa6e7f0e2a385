/*
 * Draws the title screen on a console in memory and checks it by cells, row text, colours and
 * transcript. The fixture's Show fills in the settings and draws with a fixed date, after which a
 * test reads the console. Single glyphs are drawn directly to show how the pen moves, a table of
 * cases covers the swap file list below the date, and one test runs the whole program to see the
 * title come first.
 */
#include "reports/title_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/glyphs.h"
#include "reports/report_board.h"
#include "support/golden.h"
#include "support/run_harness.h"

namespace talact {
namespace {

using testing::CountOf;
using testing::RunHarness;

struct Color {
  int foreground;
  int background;
  bool operator==(const Color&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Color& color) {
  return out << "(" << color.foreground << ", " << color.background << ")";
}

Color ColorAt(const Console& console, int row, int column) {
  return {console.ForegroundAt(row, column), console.BackgroundAt(row, column)};
}

class TitleScreenTest : public ::testing::Test {
 protected:
  void Show(std::int16_t swap_count, const std::vector<std::string>& names) {
    Settings settings;
    settings.SwapCount = swap_count;
    // Names are stored from index 1 and slot 0 stays empty, so two names need three slots. The
    // count is set apart from the names, which lets a test make the two disagree.
    settings.SwapFiles.resize(names.size() + 1);
    for (std::size_t i = 0; i < names.size(); ++i) settings.SwapFiles[i + 1] = names[i];
    ShowTitleScreen(console, settings, {"DECEMBER", "05", "1992"});
  }
  [[nodiscard]] std::string Cells(int row, int column, std::size_t width) const {
    std::string text;
    for (std::size_t i = 0; i < width; ++i) {
      text.push_back(static_cast<char>(console.CharAt(row, column + static_cast<int>(i))));
    }
    return text;
  }

  // The console is built on the sink, so the sink must be declared first.
  testing::TranscriptSink sink;
  Console console{sink};
};

// The panel, its shadow, the banner and the version, cell by cell and colour by colour, as
// tests/reports/golden/title_screen.txt shows them.
TEST_F(TitleScreenTest, WholeScreenMatchesItsGoldenDump) {
  Show(0, {});
  testing::CheckGolden("tests/reports/golden/title_screen.txt", testing::ScreenDump(console));
  EXPECT_EQ(console.Foreground(), 15);
  EXPECT_EQ(console.Background(), 0);
}

TEST(GlyphTest, DrawGlyphPlacesThreeRowsAndStepsSevenWhateverTheWidth) {
  testing::TranscriptSink sink;
  Console console(sink);
  GlyphPen pen{.row = 10, .column = 3, .foreground = 12, .background = 9};
  DrawGlyph(console, Glyph::kL, pen);
  // A glyph moves the pen seven columns, here from 3 to 10 and later to 17, though this one is
  // four wide.
  EXPECT_EQ(pen.column, 10);
  EXPECT_EQ(pen.row, 10);
  const auto& rows = ShapeOf(Glyph::kL).rows;
  ASSERT_EQ(rows[0].size(), 4U);
  for (int line = 0; line < 3; ++line) {
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(console.CharAt(10 + line, 3 + i),
                static_cast<unsigned char>(rows[static_cast<std::size_t>(line)][i]));
    }
  }
  // The pen's background 9 reads back as 1, while its foreground 12 stays 12.
  EXPECT_EQ(ColorAt(console, 11, 6), (Color{12, 1}));  // a blank of the glyph
  EXPECT_EQ(ColorAt(console, 11, 7), (Color{7, 0}));   // right of it, untouched
  DrawGlyph(console, Glyph::kExclamationMark, pen);
  EXPECT_EQ(pen.column, 17);
  // The second glyph began at column 10, which is offset 9 in the row text, and its third row is
  // screen row 12.
  EXPECT_EQ(console.RowText(12).substr(9), "  o");
}

TEST_F(TitleScreenTest, FixedTextsAndDateLine) {
  Show(0, {});
  for (int r = 8; r <= 10; ++r) EXPECT_EQ(console.RowText(r), "") << r;
  EXPECT_EQ(console.RowText(11), "Analyzing Today's date, one moment.");
  EXPECT_EQ(console.RowText(12), "DECEMBER 05, 1992");
}

struct SwapListCase {
  const char* name;
  std::int16_t count;
  std::vector<std::string> names;
  std::vector<std::string> rows;  // from row 13 on
};
void PrintTo(const SwapListCase& c, std::ostream* out) { *out << c.name; }

const std::string kIndent(17, ' ');
// A name of 63 characters just fills the row, as 17 + 63 = 80. One of 64 would need 81 columns, so
// the indent stays alone on its row and the name starts on the next.
const std::string kName63 = std::string(59, 'N') + ".BBS";
const std::string kName64 = std::string(60, 'N') + ".BBS";

// The empty string that ends each case stands for the blank row below the list. A negative count
// has its sign where the others have a blank.
const SwapListCase kSwapListCases[] = {
    {"NoneForZero",
     0,
     {},
     {" 0  Files to randomly swap when it is a non-holiday", "Those files are:", " NONE", ""}},
    {"ThreeNamesInStoredCase",
     3,
     {"XMAS1.BBS", "Summer.bbs", "C:\\BBS\\WINTER.BBS"},
     {" 3  Files to randomly swap when it is a non-holiday", "Those files are:",
      kIndent + "XMAS1.BBS", kIndent + "Summer.bbs", kIndent + "C:\\BBS\\WINTER.BBS", ""}},
    {"NegativeCountListsNothingNotEvenNone",
     -2,
     {},
     {"-2  Files to randomly swap when it is a non-holiday", "Those files are:", ""}},
    {"NameOf63FitsBehindTheIndent",
     1,
     {kName63},
     {" 1  Files to randomly swap when it is a non-holiday", "Those files are:", kIndent + kName63,
      ""}},
    {"NameOf64StartsOnTheNextRow",
     1,
     {kName64},
     {" 1  Files to randomly swap when it is a non-holiday", "Those files are:", "", kName64, ""}},
};

class SwapListTest : public TitleScreenTest, public ::testing::WithParamInterface<SwapListCase> {};

TEST_P(SwapListTest, RowsBelowTheDate) {
  const auto& c = GetParam();
  Show(c.count, c.names);
  int row = 13;
  for (const auto& expected : c.rows) {
    // Cells, not RowText: the indent left alone on its row must still be blanks.
    std::string text = Cells(row, 1, 80);
    EXPECT_EQ(text.substr(0, expected.size()), expected) << "row " << row;
    // The rest of the row must be blank, so text left over to the right fails as well.
    EXPECT_EQ(text.find_first_not_of(' ', expected.size()), std::string::npos) << "row " << row;
    ++row;
  }
  // After the loop `row` is one past the last expected row, where the next output would start.
  EXPECT_EQ(console.CursorRow(), row);
  EXPECT_EQ(console.CursorColumn(), 1);
  EXPECT_EQ(ColorAt(console, 13, 1), (Color{15, 0}));
}

INSTANTIATE_TEST_SUITE_P(Cases, SwapListTest, ::testing::ValuesIn(kSwapListCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(TitleScreenTest, CountAboveTheStoredNamesPrintsTheCountButOnlyStoredNames) {
  std::vector<std::string> names;
  for (int i = 1; i <= kMaxSwapFiles; ++i) names.push_back("S" + std::to_string(i) + ".BBS");
  // The count is larger than the number of stored names, so a list that ran up to the count would
  // read past the end of SwapFiles.
  Show(150, names);
  console.Settle(true);
  // The list is longer than the screen, so it is checked in the transcript and not by cells.
  const std::string& transcript = sink.text;
  EXPECT_EQ(CountOf(transcript, "\n 150  Files to randomly swap when it is a non-holiday\n"), 1);
  EXPECT_EQ(CountOf(transcript, "\n" + kIndent + "S"), kMaxSwapFiles);
  EXPECT_NE(transcript.find("\n" + kIndent + "S100.BBS\n\n"), std::string::npos);
}

TEST(TitleScreenRunTest, SwapRunShowsTheTitleFromTheFirstRow) {
  RunHarness harness;
  harness.WriteStandardBoard({"ONE.BBS", "TWO.BBS"});
  harness.clock.Set("12-05-1992");
  const auto result = harness.Run();
  const std::string& text = result.transcript;
  // The search can match at position 0 alone, so nothing may come before the title's first row.
  EXPECT_EQ(text.rfind(" \xC9\xCD", 0), 0U) << text.substr(0, 200);
  EXPECT_NE(text.find("\nDECEMBER 05, 1992\n 2  Files to randomly swap when it is a non-holiday\n"
                      "Those files are:\n" +
                      kIndent + "ONE.BBS\n" + kIndent + "TWO.BBS\n\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(result.screen->Foreground(), 15);
  EXPECT_EQ(result.screen->Background(), 0);
}

}  // namespace
}  // namespace talact
