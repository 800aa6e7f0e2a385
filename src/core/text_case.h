// Letter case of the program's texts: only a-z and A-Z fold, as on the PC.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace talact {

constexpr char UpperCaseOf(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string UpperCase(std::string_view text);

constexpr bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return UpperCaseOf(x) == UpperCaseOf(y);
         });
}

}  // namespace talact
