// How a DOS-style name from the board's setup becomes a place on this host.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/runtime.h"

namespace talact {

struct DosName {
  std::string base;                     // "" for the current directory, else ends in "/"
  std::vector<std::string> components;  // to be matched one by one, letter case free
  bool trailing_separator = false;      // the name ends in "\": a directory
};

// Splits a name: "\" and "/" separate; "X:" stands for the directory in TALACT_DRIVE_X (or "/"
// when unset). Throws `ServiceError` 64 for a name with a NUL byte or an empty name.
DosName SplitDosName(std::string_view name, const Environment& environment);

}  // namespace talact
