// The one place that decides, by number alone, what a failure of the run means.
#pragma once

#include <string_view>

#include "core/console.h"
#include "core/errors.h"
#include "core/runtime.h"

namespace talact {

class ErrorTrap {
 public:
  ErrorTrap(Console& console, Keyboard& keyboard, Diagnostics& diagnostics);

  // The program's own errors (250 to 255). A number the run can go on after (254, 252, 251)
  // shows its message, if it has one, and returns: the raiser then makes the repair its number
  // names (see `ErrorNumber`). Every other number shows its message and throws `RunEnded`.
  // `host_path` names the file concerned, for standard error; `screen` is the missing screen
  // as 252 and 251 show it.
  void RaiseError(int number, std::string_view host_path = {}, std::string_view screen = {});

  // A run-time service's failure. A printer device fault (25) shows its message, waits for a key
  // and returns so that the line is sent again; with no key to come it ends the run. Every other
  // number is shown and ends the run (`RunEnded`).
  void Handle(const ServiceError& error);

  // A repair after a missing screen: one line on standard error naming the file, so that a run
  // with nothing on the console still tells the operator. `number` is the error repaired, or 0.
  void Warn(int number, std::string_view host_path, std::string_view what);

 private:
  [[noreturn]] void End(int number, std::string_view path, std::string_view reason);

  Console& console_;
  Keyboard& keyboard_;
  Diagnostics& diagnostics_;
};

}  // namespace talact
