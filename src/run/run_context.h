// What every step of a run works with: the run's state and the services of its host.
#pragma once

#include "core/console.h"
#include "core/file_channel.h"
#include "run/run_state.h"
#include "core/runtime.h"

namespace talact {

class ErrorTrap;

struct RunContext {
  RunState& state;
  Console& console;
  Keyboard& keyboard;
  FileChannel& channel;
  FileSystem& files;
  Clock& clock;
  RandomSource& random;
  Diagnostics& diagnostics;
  ErrorTrap& trap;
};

}  // namespace talact
