/*
 * Wires one run over a host, then runs its steps between a fixed start and end. The constructor
 * only keeps a clock failure as text; Execute reports it and, as with the other failures, turns it
 * into an exit status. Service errors go to the trap, from the steps and from the printer alike.
 */
#include "run/run_parts.h"

#include <exception>
#include <string>

#include "core/errors.h"

namespace talact {

RunParts::RunParts(const Platform& platform)
    : console(platform.console),
      channel(platform.files, platform.printer),
      trap(console, platform.keyboard, platform.diagnostics),
      context{{console, platform.keyboard, channel, platform.files, platform.clock, platform.random,
               platform.diagnostics, trap, platform.output},
              state},
      diagnostics_(platform.diagnostics) {
  try {
    state.DateText = platform.clock.TodayText();
  } catch (const HostFailure& failure) {
    clock_failure_ = failure.what();
  }
  channel.SetPrinterFaultHandler([this](const ServiceError& error) { trap.Handle(error); });
}

int RunParts::Execute(const std::function<void(RunContext&)>& steps) {
  if (clock_failure_) {
    // Without a date no step can run; the screen stays as it was.
    diagnostics_.Line(Severity::kError, *clock_failure_);
    return 1;
  }
  console.ClearScreen();
  channel.Close();
  int status = 0;
  try {
    // Two levels, because what the trap throws while it handles a service error must still reach
    // the outer handlers, which a handler of the same try would not allow.
    try {
      steps(context);
    } catch (const ServiceError& error) {
      channel.Abandon();
      trap.Handle(error);
    }
  } catch (const RunEnded&) {
    status = 1;
  } catch (const HostFailure& failure) {
    diagnostics_.Line(Severity::kError, failure.what());
    status = 1;
  } catch (const std::exception& error) {
    // Nothing the program expects; say so rather than die without a word.
    diagnostics_.Line(Severity::kError, std::string("internal error: ") + error.what());
    status = 1;
  }
  channel.Abandon();
  console.Settle(true);
  return status;
}

}  // namespace talact
