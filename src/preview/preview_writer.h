// A preview directory: each distinct target as the swap writes it, days.txt and index.html.
#pragma once

#include <string>
#include <vector>

#include "preview/day_targets.h"
#include "preview/drawn_targets.h"
#include "preview/preview_folder.h"

namespace talact {

// One line per choice of each day: the date, then the file the .BBS target gets and the file
// the .SCR target gets ("-" for a target left out, "empty" for one left empty).
std::string DaysList(const std::vector<PreviewDay>& days);

// Writes the preview of `days` into `folder`, whose `targets` are drawn from them.
void WritePreview(PreviewFolder& folder, const std::vector<PreviewDay>& days,
                  const std::vector<DrawnTarget>& targets);

}  // namespace talact
