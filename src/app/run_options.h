// What the options change about one run.
#pragma once

#include <optional>
#include <string>

#include "plan/plan_run.h"
#include "platform/posix_terminal.h"

namespace talact {

struct RunOptions {
  // Today as the clock gives it ("MM-DD-YYYY"), in place of the host's date.
  std::optional<std::string> date;
  // Or the host's date moved by this many days (today, tomorrow, yesterday, +N, -N).
  std::optional<int> days_from_today;
  // Change no file; say what a swap run would do.
  bool dry_run = false;
  // Nothing on the console; errors and warnings still go to standard error.
  bool quiet = false;
  // With the dry run: only the drawings of the screens it would put in place, on standard output.
  bool show = false;
  // With the dry run: a preview of the day written into this directory.
  std::optional<std::string> preview;
  ColorWhen color = ColorWhen::kAuto;
  // Plan this many days from today instead of a run, in this format (text when not given).
  std::optional<int> plan_days;
  std::optional<PlanFormat> format;
};

}  // namespace talact
