#include "reports/title_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/glyphs.h"
#include "reports/report_board.h"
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

// The banner as it must stand: each glyph's left column and its three rows.
struct PlacedGlyph {
  int column;
  std::string_view top, middle, bottom;
};
constexpr std::string_view kT[] = {"\xD6\xC4\xD2\xC4\xBF", "  \xBA  ", "  \xD0  "};
constexpr std::string_view kA[] = {"\xD6\xC4\xC4\xBF", "\xC7\xC4\xC4\xB4", "\xD0  \xC1"};
constexpr std::string_view kL[] = {"\xD2   ", "\xBA   ", "\xD0\xC4\xC4\xD9"};
constexpr std::string_view kC[] = {"\xD6\xC4\xC4\xBF", "\xBA   ", "\xD3\xC4\xC4\xD9"};
constexpr std::string_view kBang[] = {"  \xD2  ", "  \xBA  ", "  o  "};
const PlacedGlyph kBanner[] = {
    {16, kT[0], kT[1], kT[2]},          {23, kA[0], kA[1], kA[2]}, {30, kL[0], kL[1], kL[2]},
    {37, kA[0], kA[1], kA[2]},          {44, kC[0], kC[1], kC[2]}, {51, kT[0], kT[1], kT[2]},
    {58, kBang[0], kBang[1], kBang[2]},
};

class TitleScreenTest : public ::testing::Test {
 protected:
  void Show(std::int16_t swap_count, const std::vector<std::string>& names) {
    auto& state = step.state;
    state.TodayTexts = {"DECEMBER", "05", "1992"};
    state.Settings.SwapCount = swap_count;
    for (std::size_t i = 0; i < names.size(); ++i) state.Settings.SwapFiles[i + 1] = names[i];
    ShowTitleScreen(step.context);
  }
  [[nodiscard]] std::string Cells(int row, int column, std::size_t width) const {
    std::string text;
    for (std::size_t i = 0; i < width; ++i) {
      text.push_back(static_cast<char>(step.console.CharAt(row, column + static_cast<int>(i))));
    }
    return text;
  }

  RunHarness harness;
  RunParts step{harness.Host()};
};

TEST_F(TitleScreenTest, PanelAndShadowStandCharacterByCharacter) {
  Show(0, {});
  const std::string equals7 = std::string(7, '\xCD');
  const std::vector<std::string> rows = {
      " \xC9" + equals7 + "\xBB" + std::string(59, ' ') + "\xC9" + std::string(6, '\xCD') +
          "\xBB \xDC",
      " \xBA" + std::string(7, ' ') + "\xBD" + std::string(66, ' ') + "\xBA \xDB",
      " \xBA" + std::string(74, ' ') + "\xBA \xDB",
      " \xBA" + std::string(74, ' ') + "\xBA \xDB",
      " \xBA" + std::string(74, ' ') + "\xBA \xDB",
      " \xC8" + std::string(26, '\xCD') + ">   By Maro Quillet  <" + std::string(26, '\xCD') +
          "\xBC \xDB",
      " " + std::string(78, '\xDF'),
  };
  for (int r = 1; r <= 7; ++r) {
    SCOPED_TRACE("row " + std::to_string(r));
    std::string expected = rows[static_cast<std::size_t>(r - 1)];
    expected.resize(80, ' ');
    // The banner and the version are drawn over the blank inside of rows 2 to 4.
    if (r >= 2 && r <= 4) {
      for (const auto& glyph : kBanner) {
        const std::string_view part = r == 2 ? glyph.top : r == 3 ? glyph.middle : glyph.bottom;
        expected.replace(static_cast<std::size_t>(glyph.column - 1), part.size(), part);
      }
      if (r == 4) expected.replace(63, 11, "Version 2.0");
    }
    EXPECT_EQ(Cells(r, 1, 80), expected);
  }
}

TEST_F(TitleScreenTest, PanelShadowBannerAndVersionColours) {
  Show(0, {});
  const Console& console = step.console;
  for (int r = 1; r <= 7; ++r) {
    for (int c = 1; c <= 80; ++c) {
      Color expected{11, 1};  // the frame; background 9 shows as 1
      if (c == 80) {
        expected = {7, 0};  // never written
      } else if (r == 7 || c == 79) {
        expected = {8, 0};
      } else if (r == 6 && c >= 31 && c <= 48) {
        expected = {15, 1};
      } else if (r == 4 && c >= 64 && c <= 74) {
        expected = {4, 1};
      } else if (r >= 2 && r <= 4) {
        for (const auto& glyph : kBanner) {
          if (c >= glyph.column && c < glyph.column + static_cast<int>(glyph.top.size())) {
            expected = {12, 1};  // blanks inside a glyph included
          }
        }
      }
      ASSERT_EQ(ColorAt(console, r, c), expected) << "row " << r << ", column " << c;
    }
  }
  EXPECT_EQ(ColorAt(console, 11, 1), (Color{15, 0}));
  EXPECT_EQ(console.Foreground(), 15);
  EXPECT_EQ(console.Background(), 0);
  EXPECT_EQ(step.state.GlyphColumn, 65);
  EXPECT_EQ(step.state.GlyphRow, 2);
}

TEST_F(TitleScreenTest, DrawGlyphPlacesThreeRowsAndStepsSevenWhateverTheWidth) {
  step.state.GlyphRow = 10;
  step.state.GlyphColumn = 3;
  step.state.GlyphForeground = 12;
  step.state.GlyphBackground = 9;
  DrawGlyph(step.context, Glyph::kL);
  EXPECT_EQ(step.state.GlyphColumn, 10);
  EXPECT_EQ(Cells(10, 3, 4), kL[0]);
  EXPECT_EQ(Cells(11, 3, 4), kL[1]);
  EXPECT_EQ(Cells(12, 3, 4), kL[2]);
  EXPECT_EQ(ColorAt(step.console, 11, 6), (Color{12, 1}));  // a blank of the glyph
  EXPECT_EQ(ColorAt(step.console, 11, 7), (Color{7, 0}));   // right of it, untouched
  DrawGlyph(step.context, Glyph::kExclamationMark);
  EXPECT_EQ(step.state.GlyphColumn, 17);
  EXPECT_EQ(Cells(12, 10, 5), "  o  ");
}

TEST_F(TitleScreenTest, FixedTextsAndDateLine) {
  Show(0, {});
  for (int r = 8; r <= 10; ++r) EXPECT_EQ(step.console.RowText(r), "") << r;
  EXPECT_EQ(step.console.RowText(11), "Analyzing Today's date, one moment.");
  EXPECT_EQ(step.console.RowText(12), "DECEMBER 05, 1992");
}

struct SwapListCase {
  const char* name;
  std::int16_t count;
  std::vector<std::string> names;
  std::vector<std::string> rows;  // from row 13 on
};
void PrintTo(const SwapListCase& c, std::ostream* out) { *out << c.name; }

const std::string kIndent(17, ' ');
const std::string kName63 = std::string(59, 'N') + ".BBS";
const std::string kName64 = std::string(60, 'N') + ".BBS";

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
    EXPECT_EQ(text.find_first_not_of(' ', expected.size()), std::string::npos) << "row " << row;
    ++row;
  }
  EXPECT_EQ(step.console.CursorRow(), row);
  EXPECT_EQ(step.console.CursorColumn(), 1);
  EXPECT_EQ(ColorAt(step.console, 13, 1), (Color{15, 0}));
}

INSTANTIATE_TEST_SUITE_P(Cases, SwapListTest, ::testing::ValuesIn(kSwapListCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(TitleScreenTest, CountAboveTheStoredNamesPrintsTheCountButOnlyStoredNames) {
  std::vector<std::string> names;
  for (int i = 1; i <= kMaxSwapFiles; ++i) names.push_back("S" + std::to_string(i) + ".BBS");
  Show(150, names);
  step.console.Settle(true);
  const std::string& transcript = harness.sink.text;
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
