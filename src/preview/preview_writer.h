// A preview directory: each distinct target as the swap writes it, days.txt and index.html.
#pragma once

#include <string>
#include <vector>

#include "preview/day_targets.h"
#include "preview/preview_folder.h"
#include "preview/preview_page.h"

namespace talact {

// One line per choice of each day: the date, then the file the .BBS target gets and the file
// the .SCR target gets ("-" for a target left out, "empty" for one left empty).
std::string DaysList(const std::vector<PreviewDay>& days);

// Writes `preview` into `folder`.
void WritePreview(PreviewFolder& folder, const PreviewContents& preview);

}  // namespace talact
