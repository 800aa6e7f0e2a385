// The parts of one run wired over a host: the run's state, its screen model, file channel and
// trap, and the context every step gets. The program, its tests and its fuzzers all build a run
// here, so they all run the same one.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/console.h"
#include "core/error_trap.h"
#include "core/file_channel.h"
#include "core/runtime.h"
#include "run/run_context.h"
#include "run/run_state.h"

namespace talact {

class RunParts {
 public:
  // Reads today's date from the host's clock: every step of the run sees the same day, even
  // across midnight. A clock that gives no date ends the run at its start.
  explicit RunParts(const Platform& platform);
  RunParts(const RunParts&) = delete;
  RunParts& operator=(const RunParts&) = delete;

  // Runs `steps` on a cleared screen. A service error that leaves them goes to the trap, a host
  // failure ends the run with its line on standard error; the channel is closed and the screen
  // settled at the end. Returns the exit status: 0 for a run that ends normally or after a
  // repair, 1 for one that an error ends.
  int Execute(const std::function<void(RunContext&)>& steps);

  RunState state;
  Console console;
  FileChannel channel;
  ErrorTrap trap;
  RunContext context;

 private:
  Diagnostics& diagnostics_;
  std::optional<std::string> clock_failure_;
};

}  // namespace talact
