// --show: the drawings of the screens a day would put in place, for a terminal.
#pragma once

#include <string>

#include "platform/cp437.h"
#include "preview/day_targets.h"
#include "screen/screen_drawing.h"

namespace talact {

struct DrawingStyle {
  Charset charset = Charset::kUtf8;
  bool colors = true;  // each cell's palette colours as SGR codes
};

// Each row all 80 cells, trailing blanks included, each ended by a line feed; with colours, each
// run of cells of one colour opens with both its colours set (black too), and the row closes
// with a reset.
std::string DrawingRows(const Drawing& drawing, const DrawingStyle& style);

// For each choice of the day, the .BBS target and then the .SCR one it would write, each under a
// line that names it (`board`: the host paths of the targets) and its screen by host path; an
// empty target only named.
std::string DayDrawings(const PreviewDay& day, const PerTarget<std::string>& board,
                        const PreviewTargets& targets, const DrawingStyle& style);

}  // namespace talact
