/*
 * Draws small screens from bytes in memory and compares every cell and every finding with a table
 * of cases. A case gives the screen kind, the bytes, the rows as UTF-8 text and the colours in a
 * short notation that the parameterized test expands to full rows. Glyphs and ColorOf turn drawn
 * cells into the same text, so a failure shows readable rows and hex digits. Two plain tests cover
 * the choice of the kind by file name and the wording of findings.
 */
#include "screen/screen_drawing.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/cp437_glyphs.h"
#include "core/utf8.h"
#include "support/text.h"

namespace talact {
namespace {

using Kind = DrawingFinding::Kind;

// Short names for the table: kBbs screens have the board's @-codes, kScr screens have ANSI
// sequences.
constexpr ScreenKind kBbs = ScreenKind::kAtCodes;
constexpr ScreenKind kScr = ScreenKind::kAnsi;

// The last three fields have defaults, so a case that only cares about glyphs stops after `rows`.
// It still checks that every cell is 70 and that there are no findings.
struct DrawCase {
  const char* name;
  ScreenKind kind;
  std::string bytes;
  // Each row's glyphs, trailing blanks dropped.
  std::vector<std::string> rows;
  // The colours of the first cells of each row, a foreground and a background hex digit per
  // cell (blanks between cells for reading), then "*" and the colour of the rest of that row;
  // without it, and in rows not listed, every other cell has `rest`.
  std::vector<std::string> colors = {};
  // Foreground first, then background: 7 on 0, light grey on black.
  std::string rest = "70";
  std::vector<DrawingFinding> findings = {};
};
// Prints the name alone; the bytes of a case are full of control characters.
void PrintTo(const DrawCase& c, std::ostream* out) { *out << c.name; }

// Trailing blanks are dropped, so a row of 80 cells compares equal to the short text in a case.
// Blank cells that matter are checked by their colour.
std::string Glyphs(const DrawnRow& row) {
  std::string text;
  for (const Cell& cell : row) AppendUtf8(text, Cp437Glyph(cell.byte));
  return testing::TrimRight(text);
}

// The braces build a string of two characters, foreground before background. Both colours index
// the 16 digits, so they have to be 0 to 15.
std::string ColorOf(const Cell& cell) {
  constexpr std::string_view kHex = "0123456789abcdef";
  return {kHex[cell.foreground], kHex[cell.background]};
}

// Stands above kCases because that table uses it, and the variables of one file are initialised in
// the order they are written.
const std::string kFullRow(80, 'x');

// `empty` empty rows, then `last`.
std::vector<std::string> RowsEndingIn(std::size_t empty, const std::string& last) {
  // The parentheses make `empty` empty strings: RowsEndingIn(29, "X") has 30 rows, 29 empty and
  // then X.
  std::vector<std::string> rows(empty);
  rows.push_back(last);
  return rows;
}

// Colours are foreground then background, while an @-code has the background first: @1E@ gives e1.
// ANSI numbers its colours differently: 31 is digit 4 and 44 is digit 1, so bold red on blue is
// c1, and 1c when reversed. In "AB\bC\r\b\bD" C replaces B, the extra backspaces stay in column 1
// and D replaces A: DC. A literal is split after \x1a because the B that follows would be read as
// another hex digit. Findings give line and column from 1, then the sequence or code as it stands
// in the bytes.
const DrawCase kCases[] = {
    // What both kinds share.
    {"PlainTextLightGreyOnBlack", kBbs, "AB", {"AB"}, {"70 70"}},
    {"LineFeedKeepsTheColumn", kScr, "AB\nC", {"AB", "  C"}},
    {"CarriageReturnAloneGoesToColumnOne", kBbs, "ABC\rX", {"XBC"}},
    {"TabStopsEveryEightColumns", kScr, "\tX\r\nab\tY", {"        X", "ab      Y"}},
    {"TabFromColumn73GoesTo80",
     kBbs,
     std::string(72, 'a') + "b\tZ",
     {std::string(73, 'a').replace(72, 1, "b") + "      Z"}},
    {"BackspaceOneLeftStoppingAtColumnOne", kScr, "AB\bC\r\b\bD", {"DC"}},
    {"GlyphInColumn80WrapsAtOnce", kScr, kFullRow + "\r\nY", {kFullRow, "", "Y"}},
    {"ControlBytesAreGlyphs", kScr, "\x01\x07\x7f\x1c", {"\u263A\u2022\u2302\u221F"}},
    {"Cp437Blocks",
     kBbs,
     "\xdb\xdc\xb0\xb1\xb2\xc9\xcd\xbb",
     {"\u2588\u2584\u2591\u2592\u2593\u2554\u2550\u2557"}},
    {"Byte26EndsTheScreen",
     kBbs,
     "A\x1a"
     "B\r\nC",
     {"A"}},
    {"LastLineEndsAddNoRow", kScr, "A\r\n\r\n", {"A"}},
    {"TallScreensAreNotCut", kBbs, std::string(29, '\n') + "X", RowsEndingIn(29, "X")},
    {"EmptyScreenNoRows", kScr, "\x1b[0m\x1b[2J\x1b[H", {}},

    // The board's @-codes.
    {"AtColorsBackgroundThenForeground", kBbs, "@1E@A@fc@B\r\nC", {"AB", "C"}, {"e1 cf", "cf"}},
    {"AtClsClearsToTheBackgroundAndGoesHome", kBbs, "AB\r\nCD@1F@@CLS@E", {"E", ""}, {"f1"}, "f1"},
    {"OtherAtCodesShownAsWritten",
     kBbs,
     "Hi @USER@!\r\n@CLS",
     {"Hi @USER@!", "@CLS"},
     {},
     "70",
     {{Kind::kAtCodeShown, 1, 4, "@USER@"}}},
    {"NoAtCode",
     kBbs,
     "@@ a@b c@ @ABCDEFGHIJKLM@ @0G@",
     {"@@ a@b c@ @ABCDEFGHIJKLM@ @0G@"},
     {},
     "70",
     {{Kind::kAtCodeShown, 1, 27, "@0G@"}}},
    {"EscapeIsAGlyphInBbs", kBbs, "\x1b[31mA", {"\u2190[31mA"}},

    // ANSI sequences.
    {"BoldIsBright", kScr, "\x1b[1;31;44mA\x1b[0mB\x1b[1mC\x1b[22mD", {"ABCD"}, {"c1 70 f0 70"}},
    {"BrightCodes", kScr, "\x1b[92;105mA\x1b[39mB\x1b[49mC", {"ABC"}, {"ad 7d 70"}},
    {"ReverseSwapsTheBrightenedForeground",
     kScr,
     "\x1b[1;31;44;7mA\x1b[27mB\x1b[0;7mC",
     {"ABC"},
     {"1c c1 07"}},
    {"BlinkDrawnSteady", kScr, "\x1b[5;32mA\x1b[25mB", {"AB"}, {"20 20"}},
    {"EmptyParametersReset", kScr, "\x1b[31mA\x1b[mB\x1b[33;mC", {"ABC"}, {"40 70 70"}},
    {"CursorPosition", kScr, "\x1b[3;5HX\x1b[HY\x1b[2fZ", {"Y", "Z", "    X"}},
    {"CursorPastColumn80StopsThere",
     kScr,
     "\x1b[1;99HX\x1b[200CY",
     {std::string(79, ' ') + "X", std::string(79, ' ') + "Y"}},
    {"CursorMoves", kScr, "AB\x1b[2BC\x1b[1AD\x1b[3DE\x1b[9AF", {"ABF", " E D", "  C"}},
    {"SaveAndRestore", kScr, "\x1b[sAB\x1b[2;3HC\x1b[uD", {"DB", "  C"}},
    {"EraseInDisplay2HomesTheCursor", kScr, "ABC\x1b[2JX", {"X"}},
    {"EraseInColourReachesRowsDrawnLater",
     kScr,
     "\x1b[44m\x1b[2J\x1b[3;1HA",
     {"", "", "A"},
     {},
     "71"},
    {"EraseInDisplayBelow",
     kScr,
     "AB\r\nCD\r\nEF\x1b[2;2H\x1b[41m\x1b[J",
     {"AB", "C", ""},
     {"*70", "70 *74"},
     "74"},
    {"EraseInDisplayAbove", kScr, "AB\r\nCD\r\nEF\x1b[2;2H\x1b[1J", {"", "", "EF"}},
    {"EraseInLine",
     kScr,
     "ABCDE\x1b[3D\x1b[41m\x1b[K\r\nFGHIJ\x1b[3D\x1b[1K\r\nKL\x1b[2K",
     {"AB", "   IJ", ""},
     {"70 70 *74", "74 74 74 74 74 *70", "*74"}},

    // What is not drawn.
    {"SequencesNotDrawnAreSkipped",
     kScr,
     "\x1b[?7hA\x1b[5nB\x1b(BC\x1b[1 qD\x1b[3JE",
     {"ABCDE"},
     {},
     "70",
     {{Kind::kSequenceSkipped, 1, 1, "\x1b[?7h"},
      {Kind::kSequenceSkipped, 1, 2, "\x1b[5n"},
      {Kind::kSequenceSkipped, 1, 3, "\x1b(B"},
      {Kind::kSequenceSkipped, 1, 4, "\x1b[1 q"},
      {Kind::kSequenceSkipped, 1, 5, "\x1b[3J"}}},
    {"ColourFormsItLacks",
     kScr,
     "\x1b[4;31mA\x1b[0;38;5;1mB\x1b[48;2;1;2;3;1mC",
     {"ABC"},
     {"40 70 f0"},
     "70",
     {{Kind::kSequenceSkipped, 1, 1, "\x1b[4;31m"},
      {Kind::kSequenceSkipped, 1, 2, "\x1b[0;38;5;1m"},
      {Kind::kSequenceSkipped, 1, 3, "\x1b[48;2;1;2;3;1m"}}},
    {"SequenceCutShort",
     kScr,
     "A\r\n\nB\rC\x1b[1;3",
     {"A", "", "C"},
     {},
     "70",
     {{Kind::kSequenceSkipped, 4, 2, "\x1b[1;3"}}},
    {"ClsInAnAnsiScreenIsText",
     kScr,
     "\x1b[0;1m@CLS@Hi",
     {"@CLS@Hi"},
     {"f0 f0 f0 f0 f0 f0 f0"},
     "70",
     {{Kind::kClsAsText, 1, 1, "@CLS@"}}},
    {"RowsPastTheLastAreCut",
     kScr,
     std::string(10'000, '\n') + "X",
     {},
     {},
     "70",
     {{Kind::kCutShort, 10'001, 1, ""}}},
};

class DrawScreenTest : public ::testing::TestWithParam<DrawCase> {};

TEST_P(DrawScreenTest, CellsAndFindings) {
  const DrawCase& c = GetParam();
  const Drawing drawing = DrawScreen(c.bytes, c.kind);
  std::vector<std::string> rows;
  for (const DrawnRow& row : drawing.rows) rows.push_back(Glyphs(row));
  // An expectation and not an assertion, so the colours and findings of a case are reported even
  // when its glyphs differ.
  EXPECT_EQ(rows, c.rows);
  for (std::size_t r = 0; r < drawing.rows.size(); ++r) {
    std::string expected;
    std::string rest = c.rest;
    if (r < c.colors.size()) {
      const std::string& given = c.colors[r];
      const auto star = given.find('*');
      // Two digits have to follow the star, as the filling below repeats them. For "70 70 *74" the
      // first two cells are 70 and the other 78 are 74.
      if (star != std::string::npos) rest = given.substr(star + 1, 2);
      // Without a star, `star` is npos and substr takes the whole text. The blanks are only there
      // for reading.
      for (const char digit : given.substr(0, star)) {
        if (digit != ' ') expected += digit;
      }
    }
    while (expected.size() < 2 * kDrawingColumns) expected += rest;
    // All cells of the row are joined and compared at once, so a row that is not exactly
    // kDrawingColumns wide fails as well.
    std::string drawn;
    for (const Cell& cell : drawing.rows[r]) drawn += ColorOf(cell);
    EXPECT_EQ(drawn, expected) << "row " << r + 1;
  }
  // Checked for every case: one that lists no findings requires that none are reported.
  EXPECT_EQ(drawing.findings, c.findings);
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawScreenTest, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ScreenDrawingTest, KindByExtensionInAnyCase) {
  EXPECT_EQ(KindOfScreen("xmas.SCR"), ScreenKind::kAnsi);
  EXPECT_EQ(KindOfScreen("WINTER.scr"), ScreenKind::kAnsi);
  EXPECT_EQ(KindOfScreen("xmas.BBS"), ScreenKind::kAtCodes);
  // The letters alone are no extension: without a dot the name counts as a screen with @-codes.
  EXPECT_EQ(KindOfScreen("SCR"), ScreenKind::kAtCodes);
}

TEST(ScreenDrawingTest, FindingsSayWhatAndWhere) {
  // The escape byte is spelled ESC in the message, so the text holds no control character that a
  // terminal would act on.
  EXPECT_EQ(DescribeFinding({Kind::kSequenceSkipped, 3, 5, "\x1b[?7h"}),
            "line 3, column 5: the sequence ESC[?7h is not drawn");
  EXPECT_EQ(DescribeFinding({Kind::kAtCodeShown, 1, 1, "@USER@"}),
            "line 1, column 1: @USER@ is shown as written; the board must expand it");
}

}  // namespace
}  // namespace talact
