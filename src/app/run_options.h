// What the options change about one run.
#pragma once

#include <optional>
#include <string>

namespace talact {

struct RunOptions {
  // Today as the clock gives it ("MM-DD-YYYY"), in place of the host's date.
  std::optional<std::string> date;
  // Change no file; say what a swap run would do.
  bool dry_run = false;
  // Nothing on the console; errors and warnings still go to standard error.
  bool quiet = false;
};

}  // namespace talact
