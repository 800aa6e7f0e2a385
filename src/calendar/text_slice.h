// Parts of a text by position, none past its end: the date text and the operator's holiday fields
// are cut this way whatever their length.
#pragma once

#include <string_view>

namespace talact {

// Returns at most `count` characters of `text` from index `first` (0-based); none when `first` is
// past the end.
[[nodiscard]] constexpr std::string_view Slice(std::string_view text, std::size_t first,
                                               std::size_t count) {
  return first > text.size() ? std::string_view{} : text.substr(first, count);
}

// Returns the last `count` characters of `text`, or all of it when it is shorter.
[[nodiscard]] constexpr std::string_view LastChars(std::string_view text, std::size_t count) {
  return text.substr(text.size() < count ? 0 : text.size() - count);
}

}  // namespace talact
