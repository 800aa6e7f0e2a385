#include "swap/swap_preview.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "calendar/season_lookup.h"
#include "calendar/today_lookup.h"
#include "core/error_trap.h"
#include "core/errors.h"
#include "settings/season_list.h"
#include "swap/board_targets.h"
#include "swap/screen_check.h"
#include "swap/swap_execution.h"
#include "swap/swap_plan.h"
#include "swap/swap_run.h"

namespace talact {
namespace {

constexpr std::string_view kPickIndent = "  ";

std::string NamedEntry(const RunState& state, int entry) {
  return EntryText(EntryOf(state.HolidayTable, entry, state.ExtraHolidayLines));
}

// Today's holiday, then each other switched-on entry of today that it beats.
std::vector<std::string> TodayHoliday(const RunState& state) {
  const std::vector<int> entries =
      TodayEntries(state.HolidayTable, state.HolidayCount, state.Today, state.SwitchFlags);
  const int winner = entries.empty() ? 0 : entries.back();
  std::string code = winner == 0 ? std::string() : state.HolidayTable[winner].Code();
  code.erase(code.find_last_not_of(' ') + 1);
  // A code of blanks is no holiday: the swap picks as on any other day.
  std::vector<std::string> lines = {code.empty() ? "No holiday today."
                                                 : "Today's holiday: " + NamedEntry(state, winner)};
  for (const int entry : entries) {
    if (entry != winner || code.empty()) lines.push_back("It beats " + NamedEntry(state, entry));
  }
  return lines;
}

class Preview {
 public:
  Preview(RunContext& run, const BoardTargets& board) : run_(run), board_(board) {}

  void Line(std::string_view text) { Line({}, text); }
  void Line(std::string_view indent, std::string_view text) {
    std::string line(indent);
    line += text;
    run_.console.PrintText(line, Ending::kNewline);
  }

  // The plan's lines in order, each after `indent`; `shown` is a screen already named above.
  void Plan(const SwapPlan& plan, std::string_view indent, const std::string& shown = {}) {
    bool failed = false;
    for (const SwapPlan::Step& step : plan.steps) {
      switch (step.kind) {
        case SwapPlan::Step::Kind::kShow:
          break;  // the names a real run shows; the lines below say more
        case SwapPlan::Step::Kind::kNotice:
          if (step.path != shown) Line(indent, "Missing or empty: " + step.path);
          if (step.number == kNoDefaultScreen) {
            // Raised once every line is shown, since it ends the run.
            no_default_ = step.path;
          } else {
            run_.trap.RaiseError(step.number, step.path, step.text);
          }
          break;
        case SwapPlan::Step::Kind::kWarn:
          Line(indent, "Missing or empty: " + step.path);
          run_.trap.Warn(0, step.path, step.text);
          break;
        case SwapPlan::Step::Kind::kWrite:
          // After a failed write the real run writes no other and changes nothing.
          if (!failed) failed = !Write(step, indent);
          break;
      }
    }
    if (failed) {
      Line(indent, "The run would fail and leave the board as it is.");
      return;
    }
    for (const Target target : kTargets) {
      const std::string& path = board_.paths[target];
      // As the real run, which removes only a file that is there.
      if (plan.removed[target] && run_.files.Stat(path).kind == FileSystem::Kind::kFile) {
        Line(indent, "Would remove " + path);
      }
    }
  }

  // What the real run would end with: 253 through the trap, or status 1 after a screen that
  // cannot be read (its line is on standard error already).
  void End() {
    if (no_default_) run_.trap.RaiseError(kNoDefaultScreen, *no_default_);
    if (unreadable_) throw RunEnded{0};
  }

 private:
  // False when the real run could not write it.
  bool Write(const SwapPlan::Step& step, std::string_view indent) {
    const std::string& target = board_.paths[step.target];
    if (step.path.empty()) {
      Line(indent, "Would write an empty " + target);
      return true;
    }
    bool readable = true;
    try {
      // Read, as the real run would, to see that it can be; nothing is written.
      const auto input = run_.files.OpenRead(step.path);
      if (const std::int64_t glyphs = Utf8Glyphs(*input);
          glyphs > 0 && warned_.insert(step.path).second) {
        run_.trap.Warn(0, step.path, Utf8Warning(glyphs));
      }
    } catch (const ServiceError& error) {
      run_.diagnostics.Line(Severity::kError, WriteFailure(step, target, error));
      unreadable_ = true;
      readable = false;
    }
    const std::string_view verb = readable ? "Would copy " : "Would fail to copy ";
    Line(indent, std::string(verb) + step.path);
    // "to" under the end of the verb, so that both paths start in one column.
    Line(indent, std::string(verb.size() - 3, ' ') + "to " + target);
    return readable;
  }

  RunContext& run_;
  const BoardTargets& board_;
  std::optional<std::string> no_default_;
  bool unreadable_ = false;
  std::set<std::string> warned_;  // screens saved as UTF-8, each warned of once
};

// The season that holds today, and what the pair of each of its codes would put in place.
void PreviewSeason(Preview& preview, const Season& season, const std::vector<SwapPlan>& plans) {
  std::string line = "Today's season: " + season.range + ", from " + std::string(kSeasonListName) +
                     " line " + std::to_string(season.line) + ":";
  for (const std::string& code : season.codes) line += " " + code;
  preview.Line(line);
  if (plans.size() == 1) {
    preview.Plan(plans.front(), {});
    return;
  }
  preview.Line("The season draws one of its " + std::to_string(plans.size()) + " codes at random:");
  for (const SwapPlan& plan : plans) {
    preview.Line("Code " + plan.picked_name + ":");
    preview.Plan(plan, kPickIndent);
  }
}

}  // namespace

void PreviewTodaySwap(RunContext& run, const std::function<void(const BoardTargets&)>& then) {
  run.console.PrintText("Dry run: what a swap run would do; no file is changed.", Ending::kNewline);
  // Before any screen, as in the real run, which locks the board directory first.
  const BoardTargets board = LocateTargets(run, BoardDirectory(run));
  Preview preview(run, board);
  for (const std::string& line : TodayHoliday(run.state)) preview.Line(line);

  const std::vector<SwapPlan> plans = PlanEachTodayPick(run);
  if (plans.front().season_slot != 0) {
    PreviewSeason(preview, *FindSeason(run.state.Seasons, run.state.Today), plans);
  } else if (plans.front().picked_slot == 0) {
    preview.Plan(plans.front(), {});
  } else {
    preview.Line("The pick chooses at random from " + std::to_string(plans.size()) +
                 (plans.size() == 1 ? " screen:" : " screens:"));
    for (const SwapPlan& plan : plans) {
      const ProbedFile& screen = plan.picked_screen;
      preview.Line((screen.present ? "Present: " : "Missing or empty: ") + screen.path);
      preview.Plan(plan, kPickIndent, screen.path);
    }
  }
  if (then) then(board);
  preview.End();
}

}  // namespace talact
