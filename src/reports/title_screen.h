// The title screen of a swap run: the framed banner panel with its shadow, today's date and the
// screens the random pick can choose from.
#pragma once

#include "calendar/today_date.h"
#include "core/console.h"
#include "settings/settings.h"

namespace talact {

// Expects the cursor at row 1, column 1 of a cleared screen; shows today's date and the swap
// screens of `settings`. Leaves colours (15, 0) in force and the cursor below the empty row that
// ends the swap list.
void ShowTitleScreen(Console& console, const Settings& settings, const TodayTexts& today);

}  // namespace talact
