#include "platform/cp437.h"

#include <array>

#include "core/cp437_glyphs.h"

namespace talact {
namespace {

// How one byte shows: up to three bytes, then how many of them there are.
using Shown = std::array<char, 4>;

constexpr Shown Utf8Of(char32_t c) {
  if (c < 0x80) return {static_cast<char>(c), 0, 0, 1};
  if (c < 0x800) {
    return {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F)), 0, 2};
  }
  return {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
          static_cast<char>(0x80 | (c & 0x3F)), 3};
}

constexpr char AsciiStandIn(char32_t c) {
  if (c < 0x80) return static_cast<char>(c);
  if (c == 0x2500) return '-';                                  // single horizontal line
  if (c == 0x2550) return '=';                                  // double horizontal line
  if (c == 0x2502 || c == 0x2551) return '|';                   // vertical lines
  if (c >= 0x2500 && c <= 0x257F) return '+';                   // corners, tees and crossings
  if ((c >= 0x2580 && c <= 0x259F) || c == 0x25A0) return '#';  // blocks, shades, the square
  return '?';
}

constexpr Shown ShownAs(unsigned char byte, Charset charset) {
  switch (charset) {
    case Charset::kUtf8:
      return Utf8Of(Cp437Glyph(byte));
    case Charset::kAscii:
      // Control bytes are CP437 glyphs (a face, a note, an arrow), so never a control here.
      return {AsciiStandIn(Cp437Glyph(byte)), 0, 0, 1};
    case Charset::kCp437:
      return {byte < 0x20 || byte == 0x7F ? '.' : static_cast<char>(byte), 0, 0, 1};
  }
  return {'?', 0, 0, 1};
}

// Every byte as each character set shows it, worked out once by the compiler.
constexpr std::array<std::array<Shown, 256>, 3> kShown = [] {
  std::array<std::array<Shown, 256>, 3> shown{};
  for (const Charset charset : {Charset::kUtf8, Charset::kAscii, Charset::kCp437}) {
    for (std::size_t byte = 0; byte < 256; ++byte) {
      shown[static_cast<std::size_t>(charset)][byte] =
          ShownAs(static_cast<unsigned char>(byte), charset);
    }
  }
  return shown;
}();

}  // namespace

void AppendCp437ForDisplay(std::string& out, std::string_view text, Charset charset) {
  const auto& table = kShown[static_cast<std::size_t>(charset)];
  for (const char c : text) {
    const Shown& shown = table[static_cast<unsigned char>(c)];
    out.append(shown.data(), static_cast<std::size_t>(shown[3]));
  }
}

std::string Cp437ForDisplay(std::string_view text, Charset charset) {
  std::string out;
  out.reserve(text.size());
  AppendCp437ForDisplay(out, text, charset);
  return out;
}

}  // namespace talact
