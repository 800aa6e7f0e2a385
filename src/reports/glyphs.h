// The banner lettering of the title screen: five glyphs of three rows each, in CP437 bytes.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/console.h"

namespace talact {

enum class Glyph : std::uint8_t { kT, kA, kL, kC, kExclamationMark };

// Three texts of equal width, top to bottom; their blanks are drawn too.
struct GlyphShape {
  std::array<std::string_view, 3> rows;
};

[[nodiscard]] const GlyphShape& ShapeOf(Glyph glyph);

// Where the next glyph goes, and its colours.
struct GlyphPen {
  int row = 0;
  int column = 0;
  int foreground = 0;
  int background = 0;
};

// Draws `glyph` with its top left at the pen, in the pen's colours, then moves the pen 7 columns
// on, whatever the glyph's width.
void DrawGlyph(Console& console, Glyph glyph, GlyphPen& pen);

}  // namespace talact
