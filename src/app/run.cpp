/*
 * Turns the words of the command line into one of three commands and runs its steps over the
 * host's services. CommandTail joins and folds the words, CommandOf picks the command, and
 * RunParts calls RunCommand with a context whose state the steps fill: setup first, then the
 * holiday table, then the report or the swap. Whatever is not exactly LIST or CHECK is a swap, so
 * an empty command line swaps too.
 */
#include "app/run.h"

#include <cstdint>

#include "app/setup_steps.h"
#include "calendar/today_date.h"
#include "core/text_case.h"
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

void SwapScreens(RunContext& run, bool dry_run) {
  ShowTitleScreen(run.console, run.state.Settings, ReadTodayTexts(run.state.DateText));
  BuildHolidayTable(run);
  if (dry_run) {
    PreviewTodaySwap(run);
  } else {
    SwapTodayScreens(run);
  }
}

// LIST and CHECK change no file, so a dry run changes nothing about them.
void RunCommand(RunContext& run, Command command, bool dry_run) {
  // Comes before every command because BuildHolidayTable reads the switches it fills and the title
  // screen of a swap reads the settings.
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
      SwapScreens(run, dry_run);
      return;
  }
}

}  // namespace

bool IsReport(const std::vector<std::string>& words) {
  return CommandOf(CommandTail(words)) != Command::kSwap;
}

// Both replacements are declared before parts_, so they exist when it is wired to them. Without a
// date the fixed clock holds an empty text, but then the host's clock is wired instead.
CommandRun::CommandRun(const Platform& platform, const RunOptions& options)
    : options_(options),
      fixed_date_(options.date.value_or("")),
      parts_({options.quiet ? silent_ : platform.console, platform.keyboard, platform.files,
              platform.printer, options.date ? fixed_date_ : platform.clock, platform.random,
              platform.diagnostics}) {}

int CommandRun::Execute(const std::vector<std::string>& words) {
  const Command command = CommandOf(CommandTail(words));
  return parts_.Execute([command, dry_run = options_.dry_run](RunContext& run) {
    RunCommand(run, command, dry_run);
  });
}

int Run(Platform& platform, const std::vector<std::string>& words, const RunOptions& options) {
  CommandRun run(platform, options);
  return run.Execute(words);
}

}  // namespace talact
