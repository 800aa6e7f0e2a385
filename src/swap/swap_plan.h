// What a swap run will do, decided before it changes anything: the screen that goes to each
// target, the fallbacks and their messages, the targets left out. Deciding reads the screen
// directory and writes nothing, so a plan can be shown as well as carried out.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_probe.h"
#include "settings/settings.h"
#include "swap/targets.h"

namespace talact {

struct SwapPlan {
  // One thing the run does, in the order its console shows it.
  struct Step {
    enum class Kind : std::uint8_t {
      kShow,    // `text` on the console, with a newline
      kNotice,  // error `number` through the trap, about the screen `text` at host path `path`
      kWarn,    // a warning `text` on standard error, about the screen at host path `path`
      kWrite,   // `target` from the screen at host path `path`, its first line the credit
                // line; an empty `path` makes it an empty file
    };
    Kind kind = Kind::kShow;
    std::string text;
    int number = 0;
    std::string path;
    Target target = Target::kBbs;
  };
  std::vector<Step> steps;

  // The names the run state keeps (`PickedName`, `SourceBbs`, `SourceScr`): today's code (a
  // holiday's, or the one a season drew) or the picked name, and today's screens, after a
  // fallback to the default .BBS screen.
  std::string picked_name;
  PerTarget<std::string> sources;

  // Written with a screen and its credit line: the credit step vouches for these.
  PerTarget<bool> credited;
  // Left out today: removed once every target written is in place.
  PerTarget<bool> removed;
  // The host path of the screen wanted for a target and absent: a default screen stands in for
  // it, or the target is left out. Empty where nothing was missing.
  PerTarget<std::string> missing;

  // On a day of the random pick: the slot of `SwapFiles` picked (from 1) and what the screen
  // directory holds under its name. Slot 0 when there was no pick.
  int picked_slot = 0;
  ProbedFile picked_screen;
  // On a day of a season: the slot of its code drawn (from 1), which is `picked_name`. Slot 0
  // on any other day.
  int season_slot = 0;

  // A screen the day wants is missing, and a default stands in or nothing does.
  [[nodiscard]] bool FallsBack() const {
    return !missing[Target::kBbs].empty() || !missing[Target::kScr].empty();
  }
};

// A screen of the screen directory, by its name without directory.
using ScreenProbe = std::function<ProbedFile(std::string_view screen)>;

// The plan for today's holiday `code` (four blanks for none). On a day without one, the
// season that holds today (its codes; none when there is no season) puts the pair of one of its
// codes in place as a holiday's, the code drawn with `draw`; without a season `draw` gives the
// fraction of the random pick from `SwapFiles`. Every decision rests on `settings`, the answers
// of `probe` and the fraction; errors of `probe` pass through.
SwapPlan PlanSwap(std::string_view code, const Settings& settings, const ScreenProbe& probe,
                  const std::function<double()>& draw, std::span<const std::string> season = {});

// Every plan chance can give: on a day of the random pick, the plan of each slot in turn; on a
// day of a season, the plan of each of its codes in turn; otherwise the one plan of the day.
std::vector<SwapPlan> PlanEachPick(std::string_view code, const Settings& settings,
                                   const ScreenProbe& probe,
                                   std::span<const std::string> season = {});

}  // namespace talact
