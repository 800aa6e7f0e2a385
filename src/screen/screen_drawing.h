// A display screen as a caller's 80-column colour terminal draws it: a grid of cells.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace talact {

// How the bytes of a screen are read: the board's @-codes (.BBS) or ANSI sequences (.SCR).
enum class ScreenKind : std::uint8_t { kAtCodes, kAnsi };

inline constexpr int kDrawingColumns = 80;
// Rows past it are not drawn (a finding says so), so that a screen of line ends alone cannot
// make a drawing of millions of rows.
inline constexpr int kMostDrawingRows = 9999;

// The standard VGA text palette, in the PC's order (blue before red), as 0xRRGGBB.
inline constexpr std::array<std::uint32_t, 16> kPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

struct Cell {
  unsigned char byte = ' ';  // the CP437 character drawn
  std::uint8_t foreground = 7;
  std::uint8_t background = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};
using DrawnRow = std::array<Cell, kDrawingColumns>;

// Something of the screen that a board or a terminal may show otherwise than the drawing does.
struct DrawingFinding {
  enum class Kind : std::uint8_t {
    kAtCodeShown,      // an @-code of a .BBS screen other than a colour code or @CLS@
    kSequenceSkipped,  // an ANSI sequence the drawing does not draw
    kClsAsText,        // @CLS@ in an ANSI screen
    kCutShort,         // the screen goes on past the last row drawn
  };
  Kind kind = Kind::kAtCodeShown;
  int line = 0;      // of the screen, from 1 (a line ends at CR LF, CR or LF)
  int column = 0;    // where the cursor stood, from 1
  std::string text;  // the code or sequence as written
  friend bool operator==(const DrawingFinding&, const DrawingFinding&) = default;
};

struct Drawing {
  // As many rows as the last row written to.
  std::vector<DrawnRow> rows;
  std::vector<DrawingFinding> findings;
};

// Draws `bytes` from a blank canvas, light grey on black, the cursor home. Control bytes but CR,
// LF, tab and backspace are drawn as their CP437 glyphs; byte 26 ends the screen. A glyph in
// column 80 moves the cursor to column 1 of the next row at once, as ANSI.SYS does.
Drawing DrawScreen(std::string_view bytes, ScreenKind kind);

// The kind of a screen by the extension of its name: .SCR (any case) is ANSI.
ScreenKind KindOfScreen(std::string_view name);

// One line saying what a finding means, with its place: "line 3, column 5: ...".
std::string DescribeFinding(const DrawingFinding& finding);

// A sequence as text for a reader: ESC as "ESC", other control bytes as "^X".
std::string ReadableSequence(std::string_view bytes);

}  // namespace talact
