// The copy and removal jobs of a swap run.
#pragma once

#include <string>

#include "run/run_context.h"

namespace talact {

// Both jobs go on past a failure, as a failed DOS COPY or DEL did: one line on standard error
// names the file and the reason, and the credit step later finds the target absent.
//
// Every screen copied over a target is credited afterwards, so the copy writes the credit line
// in place of the screen's first line at once: the target is written once, and the credit step
// only checks it (`RunState::CreditedBbs`, `CreditedScr`).
void CopyScreenToTargetBbs(RunContext& run, const std::string& screen);
void CopyScreenToTargetScr(RunContext& run, const std::string& screen);
void RemoveTargetFile(RunContext& run, const std::string& path);

}  // namespace talact
