// The two ways the program asks the operator something: a key press and a typed answer.
#pragma once

#include <string>
#include <string_view>

#include "core/console.h"
#include "core/runtime.h"

namespace talact {

// Waits for a key, neither echoed nor kept. False when no key can come (input at its end),
// in which case it returns at once.
bool WaitKey(Console& console, Keyboard& keyboard);

// Writes `prompt` and "? " and reads one answer line: leading and trailing blanks dropped, a
// quoted answer ends at its closing quote, a comma outside quotes shows "Redo from start" and
// asks again. With input at its end the answer is empty.
std::string AskLine(Console& console, Keyboard& keyboard, std::string_view prompt);

// The answer rules alone: the answer, or nothing when the line must be typed again.
bool ParseAnswer(std::string_view line, std::string& answer);

}  // namespace talact
