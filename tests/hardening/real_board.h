// Boards for runs of the built program itself, on any day: the holiday is the operator's own,
// dated today.
#pragma once

#include <string>
#include <vector>

#include "hardening/board_snapshot.h"
#include "support/process.h"

namespace talact::testing {

// ADDHOL.LST that makes today the holiday `code`, and tomorrow too, for a run across midnight.
std::string HolidayTodayList(const std::string& code);
// ONOFF.LST with every built-in holiday off: no day is a holiday but an operator's.
std::string AllBuiltinHolidaysOff();

// The program run in `directory` by /bin/sh after the shell commands `shell` ("umask 077",
// "ulimit -f 8"), as a crontab line would run it; standard input empty.
ProcessResult RunProgram(const std::string& directory, const std::string& shell = {},
                         const std::vector<std::string>& words = {});

// The files below `root/relative`, by their path below `root`.
Snapshot FilesBelow(const std::string& root, const std::string& relative);

}  // namespace talact::testing
