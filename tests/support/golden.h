// Whole outputs kept as fixture files under tests/*/golden/. Set TALACT_UPDATE_GOLDEN=1 to write
// them anew from the current code; look them over before keeping them.
#pragma once

#include <string>

#include "core/console.h"

namespace talact::testing {

// Compares `actual` with the golden file `path` (below the source tree), or writes it when
// updating; a difference names its first line.
void CheckGolden(const std::string& path, const std::string& actual);

// The bytes of `relative`, a file of the source tree; empty when it is missing.
std::string ReadSourceFile(const std::string& relative);

// The screen as a reader checks it: each row as text (CP437 shown as Unicode), then a map of the
// foreground colours (one hex digit per cell) and one of the backgrounds.
std::string ScreenDump(const Console& console);

}  // namespace talact::testing
