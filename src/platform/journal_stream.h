// Whether standard error is the journal. systemd connects a service's standard error to the
// journal by a stream whose device and inode it names in JOURNAL_STREAM, "DEVICE:INODE" in
// decimal; a line written there may begin with its syslog priority, "<3>" for an error, so that
// the journal files it at that level.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/runtime.h"

namespace talact {

// `journal_stream` names the file of `device` and `inode`.
bool NamesStream(std::string_view journal_stream, std::uint64_t device, std::uint64_t inode);

// JOURNAL_STREAM names the file descriptor 2 is open on.
bool StandardErrorIsJournal();

// What a line of `severity` begins with in the journal: "<3>", "<4>" or "<5>".
std::string_view JournalPriority(Severity severity);

}  // namespace talact
