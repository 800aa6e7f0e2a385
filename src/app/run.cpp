#include "app/run.h"

#include <cstdint>
#include <exception>

#include "app/option_overrides.h"
#include "app/setup_steps.h"
#include "calendar/today_date.h"
#include "core/console.h"
#include "core/error_trap.h"
#include "core/file_channel.h"
#include "run/run_context.h"
#include "core/text_case.h"
#include "reports/holiday_listing.h"
#include "reports/same_date_report.h"
#include "reports/title_screen.h"
#include "swap/copy_screens.h"
#include "swap/credit_lines.h"
#include "swap/remove_targets.h"
#include "swap/today_screens.h"

namespace talact {

std::string CommandTail(const std::vector<std::string>& words) {
  std::string tail;
  for (const auto& word : words) {
    if (!tail.empty()) tail += ' ';
    tail += word;
  }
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

void Steps(RunContext& run) {
  LoadSetup(run);
  switch (CommandOf(run.state.CommandTail)) {
    case Command::kList:
      BuildHolidayTable(run);
      ListHolidays(run);
      return;
    case Command::kCheck:
      BuildHolidayTable(run);
      ReportSameDates(run);
      return;
    case Command::kSwap:
      break;
  }
  run.state.TodayTexts = ReadTodayTexts(run.state.DateText);
  ShowTitleScreen(run);
  RemoveTargets(run);
  BuildHolidayTable(run);
  DetermineTodayHoliday(run);
  CopyTodayScreens(run);
  AddCreditLines(run);
}

}  // namespace

bool IsReport(const std::vector<std::string>& words) {
  return CommandOf(CommandTail(words)) != Command::kSwap;
}

int Run(Platform& platform, const std::vector<std::string>& words, const RunOptions& options,
        const RunObserver& at_end) {
  RunState state;
  state.CommandTail = CommandTail(words);
  if (options.dry_run && CommandOf(state.CommandTail) == Command::kSwap) {
    // A dry run must never change a file, and the swap has no preview yet.
    platform.diagnostics.Line("--dry-run: a swap run cannot be previewed yet; nothing was changed");
    return 2;
  }
  FixedDateClock fixed_date(options.date.value_or(""));
  Clock& clock = options.date ? fixed_date : platform.clock;
  try {
    // The date is read once; every step of the run sees the same day, even across midnight.
    state.DateText = clock.TodayText();
  } catch (const HostFailure& failure) {
    platform.diagnostics.Line(failure.what());
    return 1;
  }

  SilentConsoleSink silent;
  Console console(options.quiet ? silent : platform.console);
  FileChannel channel(platform.files, platform.printer);
  ErrorTrap trap(state, console, platform.keyboard, platform.diagnostics);
  channel.SetPrinterFaultHandler([&trap](const ServiceError& error) { trap.Handle(error); });
  RunContext run{state, console,         platform.keyboard,    channel, platform.files,
                 clock, platform.random, platform.diagnostics, trap};

  console.ClearScreen();
  channel.Close();
  int status = 0;
  try {
    try {
      Steps(run);
    } catch (const ServiceError& error) {
      channel.Abandon();
      trap.Handle(error);
    }
  } catch (const RunEnded&) {
    status = 1;
  } catch (const HostFailure& failure) {
    platform.diagnostics.Line(failure.what());
    status = 1;
  } catch (const std::exception& error) {
    // Nothing the program expects; say so rather than die without a word.
    platform.diagnostics.Line(std::string("internal error: ") + error.what());
    status = 1;
  }
  channel.Abandon();
  console.Settle(true);
  if (at_end) at_end(console, state);
  return status;
}

}  // namespace talact
