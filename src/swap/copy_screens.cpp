/*
 * Copies the day's screens over the board's display files, with the default screens as fallback.
 * The .BBS copy comes first, and the .SCR copy follows only with the ANSI switch on.
 */
#include "swap/copy_screens.h"

#include <string>
#include <string_view>

#include "core/error_trap.h"
#include "core/file_probe.h"
#include "core/text_case.h"
#include "swap/file_jobs.h"
#include "swap/target_paths.h"

namespace talact {
namespace {

constexpr std::string_view kDefaultBbs = "TALACT.BBS";
constexpr std::string_view kDefaultScr = "TALACT.SCR";

bool ScreenPresent(RunContext& run, std::string_view screen) {
  return FileProbe(run, run.state.Settings.ScreenDir + std::string(screen)) == 1;
}

void CopyShown(RunContext& run, std::string_view screen,
               void (*copy)(RunContext&, const std::string&)) {
  run.console.PrintText(UpperCase(screen), Ending::kNewline);
  copy(run, ScreenPath(run, screen));
}

}  // namespace

void CopyTodayScreens(RunContext& run) {
  RunState& state = run.state;
  if (state.PickCopied != RunState::PickCopy::kNone) return;

  // Checked even when today's own screen exists, because the fallback below takes this file for
  // granted.
  if (!ScreenPresent(run, kDefaultBbs)) {
    run.trap.RaiseError(kNoDefaultScreen, ScreenPath(run, kDefaultBbs));
  }
  if (!ScreenPresent(run, state.SourceBbs)) {
    run.trap.RaiseError(kNoHolidayScreen, ScreenPath(run, state.SourceBbs), state.SourceBbs);
    // Stored in the run's state, so later steps see the screen really used. The .SCR name is not
    // changed with it and is looked up on its own below.
    state.SourceBbs = kDefaultBbs;
  }
  CopyShown(run, state.SourceBbs, CopyScreenToTargetBbs);

  if (!state.Settings.AnsiOn()) return;
  if (ScreenPresent(run, state.SourceScr)) {
    // With neither .SCR screen present, nothing is copied and the target stays as it was.
    CopyShown(run, state.SourceScr, CopyScreenToTargetScr);
  } else if (ScreenPresent(run, kDefaultScr)) {
    run.trap.Warn(0, ScreenPath(run, state.SourceScr),
                  "the holiday screen is missing or empty; writing TALACT.SCR instead");
    CopyShown(run, kDefaultScr, CopyScreenToTargetScr);
  }
}

}  // namespace talact
