/*
 * Draws banner letters from a constant table of character rows. The pen is the state that links
 * one call to the next: a draw takes its position and colours from it and leaves it where the
 * following letter starts, on the same rows.
 */
#include "reports/glyphs.h"

namespace talact {

namespace {

constexpr int kGlyphStep = 7;

// CP437 box-drawing bytes; each row as it shows is in the comment beside it.
constexpr std::array<GlyphShape, 5> kShapes{{
    {{"\xD6\xC4\xD2\xC4\xBF",  // ╓─╥─┐
      "  \xBA  ",              //   ║
      "  \xD0  "}},            //   ╨
    {{"\xD6\xC4\xC4\xBF",      // ╓──┐
      "\xC7\xC4\xC4\xB4",      // ╟──┤
      "\xD0  \xC1"}},          // ╨  ┴
    {{"\xD2   ",               // ╥
      "\xBA   ",               // ║
      "\xD0\xC4\xC4\xD9"}},    // ╨──┘
    {{"\xD6\xC4\xC4\xBF",      // ╓──┐
      "\xBA   ",               // ║
      "\xD3\xC4\xC4\xD9"}},    // ╙──┘
    {{"  \xD2  ",              //   ╥
      "  \xBA  ",              //   ║
      "  o  "}},               //   o
}};

}  // namespace

// The enumerator's value is the index, so `kShapes` must keep the order of `Glyph`.
const GlyphShape& ShapeOf(Glyph glyph) { return kShapes[static_cast<std::size_t>(glyph)]; }

void DrawGlyph(Console& console, Glyph glyph, GlyphPen& pen) {
  console.SetColor(pen.foreground, pen.background);
  const GlyphShape& shape = ShapeOf(glyph);
  for (int line = 0; line < 3; ++line) {
    console.MoveCursor(pen.row + line, pen.column);
    console.PrintText(shape.rows[static_cast<std::size_t>(line)], Ending::kNewline);
  }
  // From column 10 the next glyph starts at 17, two blanks after a five-column one.
  pen.column += kGlyphStep;
}

}  // namespace talact
