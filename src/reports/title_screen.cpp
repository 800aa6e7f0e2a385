/*
 * Paints the opening screen from the top down with code page 437 line and block characters. The
 * panel goes first because it is printed as whole rows, which would wipe out a banner already
 * standing there. The banner glyphs and the version text are then laid over its blanks, and the
 * date and swap list follow below. The panel only prints onward from the cursor, so it relies on
 * the caller's starting position, while the later parts place the cursor themselves.
 */
#include "reports/title_screen.h"

#include <string>

#include "reports/glyphs.h"

namespace talact {

namespace {

constexpr int kFrameForeground = 11;
// 9 is binary 1001; its low three bits are 001, colour 1.
constexpr int kPanelBackground = 9;  // shows as blue: only the low three bits count
constexpr int kShadowForeground = 8;
constexpr int kTextForeground = 15;
constexpr int kVersionForeground = 4;

constexpr char kDoubleHorizontal = '\xCD';
constexpr char kUpperHalfBlock = '\xDF';
constexpr std::string_view kLowerHalfBlock = "\xDC";
constexpr std::string_view kFullBlock = "\xDB";

constexpr std::string_view kSwapNameIndent = "                 ";  // 17 blanks

// A panel row in the frame colours, then its shadow cell in column 79.
void PanelRow(Console& console, std::string_view row, std::string_view shadow) {
  // The row must be 78 characters wide for the shadow cell to land in column 79. The shadow
  // colours stay in force afterwards, which the bottom shadow in DrawPanel relies on.
  console.SetColor(kFrameForeground, kPanelBackground);
  console.PrintText(row, Ending::kNone);
  console.SetColor(kShadowForeground, 0);
  console.PrintText(shadow, Ending::kNewline);
}

// Rows 1 to 7, blanks shortened; the shadow stands in column 79 and along row 7:
//  ╔═══════╗ ... ╔══════╗ ▄
//  ║       ╜ ...        ║ █
//  ║         ...        ║ █   (rows 3 to 5)
//  ╚═══...═══>   By Maro Quillet  <═══...═══╝ █
//   ▀▀▀ ... ▀▀▀
void DrawPanel(Console& console) {
  // Each piece is built in turn in one string, in the room of the first.
  std::string row;
  row.reserve(kScreenColumns);
  // Each call overwrites the text of the one before, so a piece has to be printed before the next
  // is started.
  const auto start = [&row](std::string_view text) -> std::string& {
    row.clear();
    return row.append(text);
  };
  // The widths add up to 78: 2 + 7 + 1 + 59 + 1 + 6 + 2.
  PanelRow(console,
           start(" \xC9")
               .append(7, kDoubleHorizontal)
               .append("\xBB")
               .append(59, ' ')
               .append("\xC9")
               .append(6, kDoubleHorizontal)
               .append("\xBB "),
           kLowerHalfBlock);
  PanelRow(console, start(" \xBA").append(7, ' ').append("\xBD").append(66, ' ').append("\xBA "),
           kFullBlock);
  // Built once and printed three times, as nothing restarts the string in between.
  start(" \xBA").append(74, ' ').append("\xBA ");
  for (int line = 3; line <= 5; ++line) PanelRow(console, row, kFullBlock);

  console.SetColor(kFrameForeground, kPanelBackground);
  // Row 6 is printed in three pieces because its middle has another text colour: 30 + 18 + 30
  // characters, again 78.
  console.PrintText(start(" \xC8").append(26, kDoubleHorizontal).append("> "), Ending::kNone);
  console.SetColor(kTextForeground, kPanelBackground);
  console.PrintText("  By Maro Quillet ", Ending::kNone);
  PanelRow(console, start(" <").append(26, kDoubleHorizontal).append("\xBC "), kFullBlock);

  // The bottom shadow, still in the shadow colours.
  console.PrintText(start(" ").append(78, kUpperHalfBlock), Ending::kNewline);
}

void DrawBanner(Console& console) {
  GlyphPen pen{.row = 2, .column = 16, .foreground = 12, .background = kPanelBackground};
  for (const Glyph glyph : {Glyph::kT, Glyph::kA, Glyph::kL, Glyph::kA, Glyph::kC, Glyph::kT,
                            Glyph::kExclamationMark}) {
    DrawGlyph(console, glyph, pen);
  }
  // Placed relative to the pen after the last glyph, so the version text follows the banner if its
  // start changes.
  console.MoveCursor(pen.row + 2, pen.column - 1);
  console.SetColor(kVersionForeground, kPanelBackground);
  console.PrintText("Version 2.0", Ending::kNewline);
}

void ListSwapFiles(Console& console, const Settings& settings) {
  // The count is shown as read, while the loop below stops at the stored names: a count of 120
  // prints 120 and lists 100.
  console.PrintNumber(settings.SwapCount, Ending::kNone);
  console.PrintText(" Files to randomly swap when it is a non-holiday", Ending::kNewline);
  console.PrintText("Those files are:", Ending::kNewline);
  // A negative count lists nothing, not even " NONE".
  if (settings.SwapCount == 0) {
    console.PrintText(" NONE", Ending::kNewline);
  } else {
    for (int i = 1; i <= settings.StoredSwapCount(); ++i) {
      console.PrintText(kSwapNameIndent, Ending::kNone);
      console.PrintText(settings.SwapFile(i), Ending::kNewline);
    }
  }
  console.PrintText("", Ending::kNewline);
}

}  // namespace

void ShowTitleScreen(Console& console, const Settings& settings, const TodayTexts& today) {
  DrawPanel(console);
  DrawBanner(console);

  // The banner leaves the cursor inside the panel, so it has to be moved clear of it first.
  console.MoveCursor(11, 1);
  console.SetColor(kTextForeground, 0);
  console.PrintText("Analyzing Today's date, one moment.", Ending::kNewline);
  console.MoveCursor(12, 1);
  console.PrintText(today.MonthName, Ending::kNone);
  console.PrintText(" ", Ending::kNone);
  console.PrintText(today.DayText, Ending::kNone);
  console.PrintText(", ", Ending::kNone);
  console.PrintText(today.YearText, Ending::kNewline);

  ListSwapFiles(console, settings);
}

}  // namespace talact
