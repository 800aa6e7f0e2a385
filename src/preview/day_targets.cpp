#include "preview/day_targets.h"

#include "core/errors.h"
#include "swap/swap_plan.h"
#include "swap/swap_run.h"

namespace talact {
namespace {

DayChoice ChoiceOf(const SwapPlan& plan, PreviewTargets& targets) {
  DayChoice choice;
  if (plan.season_slot != 0) choice.label = "code " + plan.picked_name;
  if (plan.picked_slot != 0) choice.label = "pick " + plan.picked_name;
  PerTarget<bool> written;
  for (const SwapPlan::Step& step : plan.steps) {
    if (step.kind == SwapPlan::Step::Kind::kNotice && step.number == kNoDefaultScreen &&
        choice.error == 0) {
      choice.error = kNoDefaultScreen;
      choice.error_path = step.path;
    }
    if (step.kind != SwapPlan::Step::Kind::kWrite || choice.error != 0) continue;
    std::string& file = choice.files[step.target];
    if (step.path.empty()) {
      file = kEmptyTarget;
    } else {
      try {
        file = targets.Add(step.target, step.path);
      } catch (const ServiceError&) {
        // The dry run says so; the real run would write nothing.
        choice.error = kNoTargetFile;
        choice.error_path = step.path;
        continue;
      }
    }
    written[step.target] = true;
  }
  for (const Target target : kTargets) {
    if (choice.error != 0 || !written[target]) choice.files[target] = "-";
    choice.missing[target] = plan.missing[target];
  }
  return choice;
}

}  // namespace

PreviewDay TodayTargets(RunContext& run, PreviewTargets& targets) {
  PreviewDay day;
  day.date = run.state.Today;
  day.code = run.state.TodayCode;
  day.code.erase(day.code.find_last_not_of(' ') + 1);
  bool every_season_code_falls_back = true;
  for (const SwapPlan& plan : PlanEachTodayPick(run)) {
    DayChoice choice = ChoiceOf(plan, targets);
    if (plan.season_slot != 0) {
      day.season = true;
      day.code += (day.code.empty() ? "" : " ") + plan.picked_name;
      every_season_code_falls_back = every_season_code_falls_back && plan.FallsBack();
    }
    // Where chance chooses, only some choices fall back.
    bool& mark = choice.label.empty() ? day.falls_back : day.may_fall_back;
    mark = mark || plan.FallsBack();
    day.fails = day.fails || choice.error != 0;
    day.choices.push_back(std::move(choice));
  }
  // A season day falls back as a holiday does when whatever code it draws falls back, as the
  // plan of a range marks it.
  if (day.season && every_season_code_falls_back) {
    day.falls_back = true;
    day.may_fall_back = false;
  }
  return day;
}

}  // namespace talact
