// The copy and removal jobs of a swap run.
#pragma once

#include <string>

#include "driver/run_context.h"

namespace talact {

// Both jobs go on past a failure, as a failed DOS COPY or DEL did: one line on standard error
// names the file and the reason, and the credit step later finds the target absent.
void CopyScreenFile(RunContext& run, const std::string& from, const std::string& to);
void RemoveTargetFile(RunContext& run, const std::string& path);

}  // namespace talact
