#include "reports/title_screen.h"

#include <string>

#include "reports/glyphs.h"

namespace talact {

namespace {

constexpr int kFrameForeground = 11;
constexpr int kPanelBackground = 9;  // shows as blue: only the low three bits count
constexpr int kShadowForeground = 8;
constexpr int kTextForeground = 15;
constexpr int kVersionForeground = 4;

constexpr char kDoubleHorizontal = '\xCD';
constexpr char kUpperHalfBlock = '\xDF';
constexpr std::string_view kLowerHalfBlock = "\xDC";
constexpr std::string_view kFullBlock = "\xDB";

constexpr int kSwapNameIndent = 17;

std::string Repeat(char c, int count) { return std::string(static_cast<std::size_t>(count), c); }

// A panel row in the frame colours, then its shadow cell in column 79.
void PanelRow(Console& console, const std::string& row, std::string_view shadow) {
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
  const std::string left_tab = " \xC9" + Repeat(kDoubleHorizontal, 7) + "\xBB";
  const std::string right_tab = "\xC9" + Repeat(kDoubleHorizontal, 6) + "\xBB ";
  PanelRow(console, left_tab + Repeat(' ', 59) + right_tab, kLowerHalfBlock);
  PanelRow(console, " \xBA" + Repeat(' ', 7) + "\xBD" + Repeat(' ', 66) + "\xBA ", kFullBlock);
  for (int row = 3; row <= 5; ++row) {
    PanelRow(console, " \xBA" + Repeat(' ', 74) + "\xBA ", kFullBlock);
  }

  console.SetColor(kFrameForeground, kPanelBackground);
  console.PrintText(" \xC8" + Repeat(kDoubleHorizontal, 26) + "> ", Ending::kNone);
  console.SetColor(kTextForeground, kPanelBackground);
  console.PrintText("  By Maro Quillet ", Ending::kNone);
  PanelRow(console, " <" + Repeat(kDoubleHorizontal, 26) + "\xBC ", kFullBlock);

  // The bottom shadow, still in the shadow colours.
  console.PrintText(" " + Repeat(kUpperHalfBlock, 78), Ending::kNewline);
}

void DrawBanner(Console& console) {
  GlyphPen pen{.row = 2, .column = 16, .foreground = 12, .background = kPanelBackground};
  for (const Glyph glyph : {Glyph::kT, Glyph::kA, Glyph::kL, Glyph::kA, Glyph::kC, Glyph::kT,
                            Glyph::kExclamationMark}) {
    DrawGlyph(console, glyph, pen);
  }
  console.MoveCursor(pen.row + 2, pen.column - 1);
  console.SetColor(kVersionForeground, kPanelBackground);
  console.PrintText("Version 2.0", Ending::kNewline);
}

void ListSwapFiles(Console& console, const Settings& settings) {
  console.PrintNumber(settings.SwapCount, Ending::kNone);
  console.PrintText(" Files to randomly swap when it is a non-holiday", Ending::kNewline);
  console.PrintText("Those files are:", Ending::kNewline);
  // A negative count lists nothing, not even " NONE".
  if (settings.SwapCount == 0) {
    console.PrintText(" NONE", Ending::kNewline);
  } else {
    const std::string indent = Repeat(' ', kSwapNameIndent);
    for (int i = 1; i <= settings.StoredSwapCount(); ++i) {
      console.PrintText(indent, Ending::kNone);
      console.PrintText(settings.SwapFiles[static_cast<std::size_t>(i)], Ending::kNewline);
    }
  }
  console.PrintText("", Ending::kNewline);
}

}  // namespace

void ShowTitleScreen(Console& console, const Settings& settings, const TodayTexts& today) {
  DrawPanel(console);
  DrawBanner(console);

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
