#include "app/run.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "app/setup_steps.h"
#include "calendar/today_date.h"
#include "core/text_case.h"
#include "plan/plan_run.h"
#include "plan/range_plan.h"
#include "preview/day_targets.h"
#include "preview/drawn_targets.h"
#include "preview/preview_folder.h"
#include "preview/preview_writer.h"
#include "preview/range_preview.h"
#include "reports/holiday_listing.h"
#include "reports/same_date_report.h"
#include "reports/title_screen.h"
#include "swap/swap_preview.h"
#include "swap/swap_run.h"

namespace talact {

std::string CommandTail(const std::vector<std::string>& words) {
  std::string tail;
  for (const auto& word : words) {
    if (!tail.empty()) tail += ' ';
    tail += word;
  }
  // With nothing but blanks, find_first_not_of gives npos and the erase empties the tail. The
  // words {"list", ""} become "LIST ", which runs a swap.
  tail.erase(0, tail.find_first_not_of(' '));
  return UpperCase(tail);
}

namespace {

enum class Command : std::uint8_t { kSwap, kList, kCheck };

Command CommandOf(const std::string& tail) {
  // The whole tail, folded once more, must be the word itself: "LIST " is no command.
  const std::string word = UpperCase(tail);
  if (word == "LIST") return Command::kList;
  if (word == "CHECK") return Command::kCheck;
  return Command::kSwap;
}

// The dry run's day drawn: on standard output (--show), into a preview directory (--preview),
// its findings on standard error.
void DrawToday(RunContext& run, const BoardTargets& board, const RunOptions& options,
               const PreviewOutputs& outputs, std::optional<PreviewFolder>& folder) {
  PreviewTargets targets(run.files);
  const std::vector<PreviewDay> days = {TodayTargets(run, targets)};
  WarnFindings(run.trap, targets.drawn());
  if (options.show && outputs.drawings) {
    outputs.drawings(DayDrawings(days.front(), board.paths, targets, outputs.style));
  }
  if (folder) {
    WritePreview(*folder, {board.paths, days, targets, {}});
    run.console.PrintText("Preview written to " + folder->path() + "/" + std::string(kPreviewPage),
                          Ending::kNewline);
  }
}

void SwapScreens(RunContext& run, const RunOptions& options, const PreviewOutputs& outputs,
                 std::optional<PreviewFolder>& folder) {
  ShowTitleScreen(run.console, run.state.Settings, ReadTodayTexts(run.state.DateText));
  BuildHolidayTable(run);
  LoadSeasons(run);
  if (!options.dry_run) {
    SwapTodayScreens(run);
    return;
  }
  if (!options.show && !folder) {
    PreviewTodaySwap(run);
    return;
  }
  PreviewTodaySwap(
      run, [&](const BoardTargets& board) { DrawToday(run, board, options, outputs, folder); });
}

// LIST and CHECK change no file, so a dry run changes nothing about them.
void RunCommand(RunContext& run, Command command, const RunOptions& options,
                const PreviewOutputs& outputs) {
  // Before any file is read: a directory that cannot take the preview changes nothing.
  std::optional<PreviewFolder> folder;
  if (options.preview && outputs.folder != nullptr && command == Command::kSwap) {
    folder.emplace(PreviewFolder::Check(*outputs.folder, *options.preview));
  }
  LoadSetup(run);
  const RunState& state = run.state;
  switch (command) {
    case Command::kList:
      BuildHolidayTable(run);
      ListHolidays(run.console, run.keyboard, run.channel, state.HolidayTable, state.HolidayCount,
                   state.Today.year);
      return;
    case Command::kCheck:
      BuildHolidayTable(run);
      ReportSameDates(run.console, run.keyboard, run.channel, state.HolidayTable,
                      state.HolidayCount);
      return;
    case Command::kSwap:
      SwapScreens(run, options, outputs, folder);
      return;
  }
}

// The clock the options give a run: a fixed day, a day counted from the host's today, or the
// host's own.
Clock& ClockOf(const RunOptions& options, Clock& host, Clock& fixed, Clock& shifted) {
  if (options.date) return fixed;
  return options.days_from_today ? shifted : host;
}

}  // namespace

bool IsReport(const std::vector<std::string>& words) {
  return CommandOf(CommandTail(words)) != Command::kSwap;
}

// --show prints the drawings alone; a plan draws nothing, its lines go to standard output as
// they are.
CommandRun::CommandRun(const Platform& platform, const RunOptions& options, PreviewOutputs outputs)
    : options_(options),
      outputs_(std::move(outputs)),
      fixed_date_(options.date.value_or(""), platform.clock),
      shifted_date_(platform.clock, options.days_from_today.value_or(0)),
      parts_({options.quiet || options.show || options.plan_days ? silent_ : platform.console,
              platform.keyboard, platform.files, platform.printer,
              ClockOf(options, platform.clock, fixed_date_, shifted_date_), platform.random,
              platform.diagnostics, platform.output}),
      diagnostics_(platform.diagnostics) {}

int CommandRun::Execute(const std::vector<std::string>& words) {
  if (options_.plan_days) return Plan();
  const Command command = CommandOf(CommandTail(words));
  return parts_.Execute(
      [this, command](RunContext& run) { RunCommand(run, command, options_, outputs_); });
}

int CommandRun::Plan() {
  const PlanRequest request{*options_.plan_days, options_.format.value_or(PlanFormat::kText),
                            options_.quiet};
  // A range past the last day the program knows is a usage error, found before any file is read.
  if (const std::string& today = parts_.state.DateText; !today.empty()) {
    if (!LastPlanDay(ReadNumericDate(today), request.days)) {
      diagnostics_.Line(Severity::kError, "--plan=" + std::to_string(request.days) + " from " +
                                              ReadTodayTexts(today).YearText + "-" +
                                              today.substr(0, 5) +
                                              " passes 9999-12-31; see 'talact --help'");
      return kUsageError;
    }
  }
  return parts_.Execute([this, &request](RunContext& run) {
    // Before any file is read: a directory that cannot take the preview changes nothing.
    std::optional<PreviewFolder> folder;
    if (options_.preview && outputs_.folder != nullptr) {
      folder.emplace(PreviewFolder::Check(*outputs_.folder, *options_.preview));
    }
    LoadSetup(run);
    LoadSeasons(run);
    if (!folder) {
      PlanAhead(run, request);
      return;
    }
    // The text plan, as the dry run's lines, ends with the line naming the page.
    const bool report = request.format == PlanFormat::kText && !request.quiet;
    const auto preview = MakePreviewWriter(run, *folder, report ? &run.output : nullptr);
    PlanAhead(run, request, preview.get());
  });
}

int Run(Platform& platform, const std::vector<std::string>& words, const RunOptions& options,
        PreviewOutputs outputs) {
  CommandRun run(platform, options, std::move(outputs));
  return run.Execute(words);
}

}  // namespace talact
