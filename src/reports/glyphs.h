// The banner lettering of the title screen: five glyphs of three rows each, in CP437 bytes.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "run/run_context.h"

namespace talact {

enum class Glyph : std::uint8_t { kT, kA, kL, kC, kExclamationMark };

// Three texts of equal width, top to bottom; their blanks are drawn too.
struct GlyphShape {
  std::array<std::string_view, 3> rows;
};

[[nodiscard]] const GlyphShape& ShapeOf(Glyph glyph);

// Draws `glyph` at (`GlyphRow`, `GlyphColumn`) in the glyph colours, then steps `GlyphColumn`
// on by 7, whatever the glyph's width.
void DrawGlyph(RunContext& run, Glyph glyph);

}  // namespace talact
