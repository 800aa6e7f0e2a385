// One run of the program: the fixed sequence of steps and the command word.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/run_options.h"
#include "core/console.h"
#include "run/run_state.h"
#include "core/runtime.h"

namespace talact {

// Runs once with the command words (the words typed after the program name that are no options)
// and the options; returns the exit status: 0 for a run that ends normally or after a repair, 1
// for a run that the trap ends with an error. `at_end`, when given, sees the screen and the state
// as the run leaves them.
using RunObserver = std::function<void(const Console&, const RunState&)>;
int Run(Platform& platform, const std::vector<std::string>& words, const RunOptions& options = {},
        const RunObserver& at_end = {});

// The command word as the command line gives it: the words joined by blanks, leading blanks
// removed, a-z upper-cased, trailing blanks kept.
std::string CommandTail(const std::vector<std::string>& words);

// Whether the words ask for a report (LIST or CHECK), which changes no file.
bool IsReport(const std::vector<std::string>& words);

}  // namespace talact
