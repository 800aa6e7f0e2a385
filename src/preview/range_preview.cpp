/*
 * Collects the decisions of a range plan and turns them into a preview. Day is called for each day
 * and stores it, reading and drawing the screens its choices need through the shared targets_. End
 * then warns of the findings and writes everything at once, so the folder stays untouched until
 * the plan is complete.
 */
#include "preview/range_preview.h"

#include <optional>
#include <string>
#include <vector>

#include "core/errors.h"
#include "preview/day_targets.h"
#include "preview/drawn_targets.h"
#include "preview/preview_writer.h"

namespace talact {
namespace {

class PreviewWriter final : public PlanWriter {
 public:
  PreviewWriter(RunContext& run, PreviewFolder& folder, TextOutput* report)
      : run_(run), folder_(folder), report_(report), targets_(run.files) {}

  void Day(const DayDecision& decision) override {
    PreviewDay& day = days_.emplace_back();
    day.date = decision.date;
    day.falls_back = decision.falls_back;
    day.may_fall_back = decision.may_fall_back;
    day.problem_screen = decision.uses_problem_screen;
    day.fails = decision.fails;
    if (decision.kind == DayDecision::Kind::kHoliday) day.code = decision.holiday.code;
    if (decision.kind == DayDecision::Kind::kSeason) {
      day.season = true;
      for (const std::string& code : decision.season_codes) {
        day.code += (day.code.empty() ? "" : " ") + code;
      }
    }
    // Choice may still set day.fails, so it gets the stored day and not a copy. The reference
    // stays good because nothing is added to days_ meanwhile.
    for (const DayOption& option : decision.choices) day.choices.push_back(Choice(option, day));
  }

  void End(const RangePlan& plan) override {
    // The warnings come first, so they are out even if writing the preview throws.
    WarnFindings(run_.trap, targets_.drawn());
    WritePreview(folder_, {plan.targets, days_, targets_, plan.screens});
    if (report_ != nullptr) {
      report_->Write("\nPreview written to " + folder_.path() + "/" + std::string(kPreviewPage) +
                     "\n");
    }
  }

 private:
  DayChoice Choice(const DayOption& option, PreviewDay& day) {
    DayChoice choice;
    if (!option.season_code.empty()) choice.label = "code " + option.season_code;
    // A pick replaces the label of a season code when an option has both.
    if (!option.picked.empty()) choice.label = "pick " + option.picked;
    choice.error = option.error;
    choice.error_path = option.error_path;
    for (const Target target : kTargets) {
      const TargetOutcome& outcome = option.targets[target];
      choice.missing[target] = outcome.missing;
      std::string& file = choice.files[target];
      switch (outcome.kind) {
        case TargetOutcome::Kind::kScreen:
          try {
            file = targets_.Add(target, outcome.screen);
          } catch (const ServiceError&) {
            // Read by the plan's check a moment ago: the swap run would fail as the plan's does
            // for a screen that cannot be read.
            file = "-";
            choice.error = kNoTargetFile;
            choice.error_path = outcome.screen;
            day.fails = true;
          }
          break;
        case TargetOutcome::Kind::kEmpty:
          file = kEmptyTarget;
          break;
        // The page and the list do not tell these two apart: either way the day puts no file in
        // place.
        case TargetOutcome::Kind::kLeftOut:
        case TargetOutcome::Kind::kUnchanged:
          file = "-";
          break;
      }
    }
    // Done after the loop because the failure may come with the second target: if .BBS already has
    // "xmas.BBS" and .SCR cannot be read, both end as "-".
    if (choice.error != 0) {
      for (const Target target : kTargets) choice.files[target] = "-";
    }
    return choice;
  }

  RunContext& run_;
  PreviewFolder& folder_;
  // Null when no closing line is wanted.
  TextOutput* report_;
  PreviewTargets targets_;
  std::vector<PreviewDay> days_;
};

}  // namespace

// The writer keeps references to `run` and `folder` and the bare `report` pointer, so all three
// must outlive it.
std::unique_ptr<PlanWriter> MakePreviewWriter(RunContext& run, PreviewFolder& folder,
                                              TextOutput* report) {
  return std::make_unique<PreviewWriter>(run, folder, report);
}

}  // namespace talact
