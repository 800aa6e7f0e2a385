// What every step of a run works with: the run's state beside the services of its host.
#pragma once

#include "core/run_services.h"
#include "run/run_state.h"

namespace talact {

struct RunContext : RunServices {
  RunState& state;
};

}  // namespace talact
