/*
 * Joins the day's state to the planner and carries the resulting plan out on the board. Both
 * planning functions hand over the same code, settings, directory probe and season codes, and the
 * one for a real run adds a source of random fractions. A real run then goes in a fixed order,
 * each step using what earlier ones returned.
 */
#include "swap/swap_run.h"

#include <string>

#include "calendar/season_lookup.h"
#include "core/errors.h"
#include "core/file_probe.h"
#include "swap/credit_lines.h"
#include "swap/random_pick.h"
#include "swap/swap_execution.h"

namespace talact {

namespace {

ScreenProbe ScreenDirectoryProbe(RunContext& run) {
  // Captures `run` by reference, so the probe must not outlive it.
  return [&run](std::string_view screen) {
    return FileProbe(run, run.state.Settings.ScreenDir + std::string(screen));
  };
}

// The codes of the season that holds today; none when no season does.
std::span<const std::string> TodaySeasonCodes(const RunState& state) {
  const Season* season = FindSeason(state.Seasons, state.Today);
  // An empty span tells the planner that no season holds today.
  if (season == nullptr) return {};
  return season->codes;
}

}  // namespace

SwapPlan PlanTodaySwap(RunContext& run) {
  return PlanSwap(
      run.state.TodayCode, run.state.Settings, ScreenDirectoryProbe(run),
      [&] { return RandomFraction(run.random); }, TodaySeasonCodes(run.state));
}

std::vector<SwapPlan> PlanEachTodayPick(RunContext& run) {
  return PlanEachPick(run.state.TodayCode, run.state.Settings, ScreenDirectoryProbe(run),
                      TodaySeasonCodes(run.state));
}

void SwapTodayScreens(RunContext& run, std::chrono::milliseconds lock_wait) {
  const std::string directory = BoardDirectory(run);
  // Taken before the targets are looked up and kept in scope until the credits are written.
  const auto lock = LockBoard(run, directory, lock_wait);
  const BoardTargets board = LocateTargets(run, directory);
  const SwapPlan plan = PlanTodaySwap(run);
  const SwapOutcome outcome = ExecuteSwap(run, plan, board);
  AddCreditLines(run, plan, outcome, board);
  // Each failure was reported on standard error as it happened.
  if (outcome.failed) throw RunEnded{0};
}

}  // namespace talact
