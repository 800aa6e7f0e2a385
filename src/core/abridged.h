// Texts from outside (names, numbers, commands) kept short enough for a one-line message.
#pragma once

#include <string>
#include <string_view>

namespace talact {

// `text` whole when it is short; else its first and last 120 bytes around "...", so that a name
// too long for any file system is still shown whole enough to be found in the setup.
std::string Abridged(std::string_view text);

}  // namespace talact
