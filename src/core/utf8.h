// UTF-8, as text of the host (names, lines for standard error) and the page are written in.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace talact {

// The length of the valid UTF-8 character at the start of `text`, which is not empty: 1 for ASCII,
// 0 when the bytes there are no valid character (an overlong form, a surrogate, past U+10FFFF, cut
// short).
std::size_t Utf8Length(std::string_view text);

// `c` (below U+10000, as every CP437 character is) in UTF-8, added to the end of `out`.
inline void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

}  // namespace talact
