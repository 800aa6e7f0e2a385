// index.html of a preview: one self-contained page of the days and their screens.
#pragma once

#include <string>
#include <vector>

#include "preview/day_targets.h"
#include "preview/drawn_targets.h"

namespace talact {

// A calendar of the days, month by month, each day with its holiday code, its marks and a link
// to its entry; the entries, each linking to its targets; each target drawn once, full size, as
// an 80-column colour terminal draws it, with its findings. Its text and colours are all in the
// HTML as written, the style in the page itself; it fetches nothing and runs no script.
std::string PreviewPage(const std::vector<PreviewDay>& days,
                        const std::vector<DrawnTarget>& targets);

// The rows of a drawing as HTML: each row all 80 cells, in runs of one colour.
std::string DrawingHtml(const Drawing& drawing);

}  // namespace talact
