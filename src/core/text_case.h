// Letter case of the program's texts: only a-z and A-Z fold, as on the PC.
#pragma once

#include <string>
#include <string_view>

namespace talact {

std::string UpperCase(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace talact
