// index.html of a preview: one self-contained page of the days and their screens.
#pragma once

#include <string>
#include <vector>

#include "plan/screen_registry.h"
#include "preview/day_targets.h"
#include "preview/drawn_targets.h"
#include "swap/targets.h"

namespace talact {

// What a preview shows.
struct PreviewContents {
  const PerTarget<std::string>& board;  // host paths of the board's targets
  const std::vector<PreviewDay>& days;
  const PreviewTargets& targets;  // those the days put in place
  // The screens a plan has checked, those with findings listed; none for a day's dry run.
  const std::vector<CheckedScreen>& checked;
};

// A calendar of the days, month by month, each day with its holiday or season code, its marks
// and a link to its entry; the entries, each linking to its targets; the findings of the
// plan's screen check; each target drawn once, full size, as an 80-column colour terminal
// draws it, with its findings. Its text and colours are all in the HTML as written, the style
// in the page itself; it fetches nothing and runs no script.
std::string PreviewPage(const PreviewContents& preview);

// The rows of a drawing as HTML: each row all 80 cells, in runs of one colour.
std::string DrawingHtml(const Drawing& drawing);

}  // namespace talact
