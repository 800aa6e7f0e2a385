// The built program on a chosen date, through libfaketime, without touching the clock.
#pragma once

#include <map>
#include <string>

namespace talact::testing {

// The faketime command is there to wrap a run.
bool FaketimeInstalled();

// What a run under faketime also needs: a sanitized build must accept the preloaded library.
std::map<std::string, std::string> FaketimeEnvironment();

// The clock library preloaded into the program itself, set to `when` ("2026-12-25 08:00:00"):
// for a test that signals the program, which the faketime command would run as its own child.
// Empty when the library is not installed.
std::map<std::string, std::string> PreloadedClockAt(const std::string& when);

// A process with the library preloaded leaves a shared-memory pair behind when it is killed,
// which a later process of the same number would trip over: removes that of `pid`.
void RemoveClockLeftovers(int pid);

}  // namespace talact::testing
