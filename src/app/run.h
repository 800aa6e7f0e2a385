// One run of the program: the command word and the fixed sequence of steps it names.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/option_overrides.h"
#include "app/run_options.h"
#include "app/show_drawings.h"
#include "core/runtime.h"
#include "run/run_parts.h"

namespace talact {

// Where --show and --preview put what they make.
struct PreviewOutputs {
  std::function<void(std::string_view)> drawings;  // standard output, for --show
  DrawingStyle style;
  FolderWriter* folder = nullptr;  // for --preview
};

// A run as the command line asks for it: the run's parts wired over the host as the options
// change it (a fixed date, a console nobody sees).
class CommandRun {
 public:
  CommandRun(const Platform& platform, const RunOptions& options, PreviewOutputs outputs = {});

  // Runs the steps the command words (the words typed after the program name that are no
  // options) name; returns the exit status: 0 for a run that ends normally or after a repair, 1
  // for a run that the trap ends with an error.
  int Execute(const std::vector<std::string>& words);

  // The state and the screen, as the run leaves them.
  [[nodiscard]] const RunParts& parts() const { return parts_; }

 private:
  // A run of --plan; 2 for a range that passes the last day of the calendar.
  int Plan();

  RunOptions options_;
  PreviewOutputs outputs_;
  FixedDateClock fixed_date_;
  ShiftedDateClock shifted_date_;
  SilentConsoleSink silent_;
  RunParts parts_;
  Diagnostics& diagnostics_;
};

// The exit status of a usage error.
inline constexpr int kUsageError = 2;

// One run with `words` and `options` over `platform`; returns its exit status.
int Run(Platform& platform, const std::vector<std::string>& words, const RunOptions& options = {},
        PreviewOutputs outputs = {});

// The command word as the command line gives it: the words joined by blanks, leading blanks
// removed, a-z upper-cased, trailing blanks kept.
std::string CommandTail(const std::vector<std::string>& words);

// Whether the words ask for a report (LIST or CHECK), which changes no file.
bool IsReport(const std::vector<std::string>& words);

}  // namespace talact
