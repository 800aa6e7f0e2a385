/*
 * Turns an error number into console text, a line of diagnostics, and either a return or the end
 * of the run. RaiseError takes the program's own errors and Handle those of the run-time services;
 * both end a run through End, which throws RunEnded. A plain return tells the caller to carry on
 * with its repair or retry. Console text has to be printed before End is called, as nothing after
 * it runs.
 */
#include "core/error_trap.h"

#include <string>

#include "core/keyboard_input.h"

namespace talact {

ErrorTrap::ErrorTrap(Console& console, Keyboard& keyboard, Diagnostics& diagnostics)
    : console_(console), keyboard_(keyboard), diagnostics_(diagnostics) {}

void ErrorTrap::End(int number, std::string_view path, std::string_view reason) {
  // Number 53 with path A.CFG gives "error 53: A.CFG: " and then the reason; an empty path drops
  // its part.
  std::string line = "error " + std::to_string(number) + ": ";
  if (!path.empty()) line += Abridged(path) + ": ";
  // A reason may quote what was read (a number of a million digits, say).
  line += Abridged(reason);
  diagnostics_.Line(Severity::kError, line);
  throw RunEnded{number};
}

void ErrorTrap::Warn(int number, std::string_view host_path, std::string_view what) {
  std::string line = number == 0 ? "warning: " : "warning " + std::to_string(number) + ": ";
  diagnostics_.Line(Severity::kWarning, line + Abridged(host_path) + ": " + std::string(what));
}

void ErrorTrap::RaiseError(int number, std::string_view host_path, std::string_view screen) {
  switch (number) {
    case kNoConfigFile:
      console_.PrintText("TRY CREATING A .CFG FILE.  THANKS. ERROR #", Ending::kNone);
      console_.PrintNumber(number, Ending::kNewline);
      console_.PrintNumber(number, Ending::kNewline);
      // End does not return, so this case cannot run on into the next.
      End(number, host_path, "the configuration file is missing or empty");
    case kNoSwitchList:
      return;
    case kNoDefaultScreen:
      console_.PrintText("TALACT.BBS DOESN'T EXIST.  PROGRAM ABANDONED!", Ending::kNewline);
      End(number, host_path, "the default screen is missing or empty");
    case kNoHolidayScreen:
      Warn(number, host_path, "the holiday screen is missing or empty; writing TALACT.BBS instead");
      console_.PrintText(screen, Ending::kNone);
      console_.PrintText(" DOESN'T EXIST.  WRITING TALACT.BBS !", Ending::kNewline);
      return;
    case kNoPickedScreen:
      Warn(number, host_path, "the picked screen is missing or empty; writing TALACT.BBS instead");
      console_.PrintText(screen, Ending::kNone);
      console_.PrintText(" DOESN'T EXIST.  WRITING TALACT.BBS !", Ending::kNewline);
      return;
    case kNoTargetFile:
      console_.PrintText("TARGET FILE DOES NOT EXIST.", Ending::kNewline);
      End(number, host_path, "today's screen was not put in place of the target display file");
    default:
      console_.PrintNumber(number, Ending::kNewline);
      End(number, host_path, "error raised");
  }
}

void ErrorTrap::Handle(const ServiceError& error) {
  if (error.number() == kDeviceFault) {
    console_.PrintText("TURN YOUR PRINTER ONLINE AND PRESS ANY KEY...", Ending::kNewline);
    // A key press returns to the sender, which tries the line again. Without this test a closed
    // input would keep that loop spinning, as WaitKey then returns at once.
    if (WaitKey(console_, keyboard_)) return;
    console_.PrintNumber(error.number(), Ending::kNewline);
    // The added words survive even a very long reason, because Abridged keeps the last 120 bytes.
    End(error.number(), error.path(), error.reason() + " (no key can be pressed: input is closed)");
  }
  console_.PrintNumber(error.number(), Ending::kNewline);
  End(error.number(), error.path(), error.reason());
}

}  // namespace talact
