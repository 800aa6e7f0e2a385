#include "swap/random_pick.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "core/error_trap.h"
#include "core/file_probe.h"
#include "core/random_fraction.h"
#include "core/text_case.h"
#include "swap/file_jobs.h"
#include "swap/target_paths.h"

namespace talact {
namespace {

void UseDefaultScreens(RunState& state) {
  state.SourceBbs = "TALACT.BBS";
  state.SourceScr = "TALACT.SCR";
}

std::string Extension(std::string_view name) {
  return UpperCase(name.size() > 4 ? name.substr(name.size() - 4) : name);
}

// An empty .BBS target beside a picked .SCR screen, so the board finds both of its files.
void CreateEmptyTargetBbs(RunContext& run) {
  auto file = run.files.OpenWrite(TargetBbsPath(run));
  file->Commit();
}

}  // namespace

int PickSlot(double fraction, int count) {
  const int slot = static_cast<int>(std::floor(fraction * count)) + 1;
  return std::clamp(slot, 1, count);
}

void PickRandomScreen(RunContext& run) {
  RunState& state = run.state;
  const Settings& settings = state.Settings;
  // A count beyond the stored names, or below 0, never reaches outside them.
  const int count = settings.StoredSwapCount();
  if (count == 0) {
    UseDefaultScreens(state);
    return;
  }
  const double fraction = RandomFraction(run.random);
  state.PickedName = settings.SwapFiles[static_cast<std::size_t>(PickSlot(fraction, count))];
  run.console.PrintText(state.PickedName, Ending::kNewline);

  if (FileProbe(run, settings.ScreenDir + state.PickedName) == 0) {
    // The default screen stands in for the pick, and is copied without a probe.
    run.trap.RaiseError(kNoPickedScreen, ScreenPath(run, state.PickedName), state.PickedName);
    state.PickedName = "TALACT.BBS";
    CopyScreenToTargetBbs(run, ScreenPath(run, state.PickedName));
    state.PickCopied = RunState::PickCopy::kBbs;
    return;
  }
  const std::string extension = Extension(state.PickedName);
  if (extension == ".BBS") {
    CopyScreenToTargetBbs(run, ScreenPath(run, state.PickedName));
    state.PickCopied = RunState::PickCopy::kBbs;
  } else if (extension == ".SCR") {
    CreateEmptyTargetBbs(run);
    CopyScreenToTargetScr(run, ScreenPath(run, state.PickedName));
    state.PickCopied = RunState::PickCopy::kScr;
  } else {
    UseDefaultScreens(state);
  }
}

}  // namespace talact
