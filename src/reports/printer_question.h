// The question both reports begin with: printer or console.
#pragma once

#include "core/console.h"
#include "core/runtime.h"

namespace talact {

// Asks "SEND TO PRINTER?"; true when the answer begins with "Y" in either case. An empty answer,
// as standard input at its end gives, chooses the console.
bool AskForPrinter(Console& console, Keyboard& keyboard);

}  // namespace talact
