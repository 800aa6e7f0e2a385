// What every step of a run may use of its host: the screen model, the file channel and the trap
// of this run, and the host's own services.
#pragma once

#include "core/console.h"
#include "core/file_channel.h"
#include "core/runtime.h"

namespace talact {

class ErrorTrap;

struct RunServices {
  Console& console;
  Keyboard& keyboard;
  FileChannel& channel;
  FileSystem& files;
  Clock& clock;
  RandomSource& random;
  Diagnostics& diagnostics;
  ErrorTrap& trap;
  TextOutput& output;
};

}  // namespace talact
