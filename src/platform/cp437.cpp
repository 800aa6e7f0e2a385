#include "platform/cp437.h"

#include <array>
#include <cstring>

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

// Whether each of the eight bytes of `word` is printable ASCII (a blank to a tilde), which every
// character set shows as itself. A byte below a blank borrows in the subtraction, DEL carries in
// the addition and any byte from 128 on has its high bit: the lowest byte out of the range always
// shows in its high bit, and a byte in the range only after one that is not.
constexpr bool AllPrintable(std::uint64_t word) {
  constexpr std::uint64_t kOnes = 0x0101010101010101;
  constexpr std::uint64_t kHighs = 0x8080808080808080;
  return (((word - kOnes * ' ') | (word + kOnes) | word) & kHighs) == 0;
}

}  // namespace

void AppendCp437ForDisplay(std::string& out, std::string_view text, Charset charset) {
  const auto& table = kShown[static_cast<std::size_t>(charset)];
  // A piece at a time through a buffer on the stack: eight printable bytes are copied at once;
  // the others one by one, the four bytes of each entry at once, the next entry's going where
  // this one's shown bytes end.
  constexpr std::size_t kPiece = 128;
  constexpr std::size_t kWord = sizeof(std::uint64_t);
  std::array<char, kPiece * 3 + 1> buffer;
  const auto show = [&table](char*& end, std::string_view bytes) {
    for (const char c : bytes) {
      const Shown& shown = table[static_cast<unsigned char>(c)];
      std::memcpy(end, shown.data(), shown.size());
      end += shown[3];
    }
  };
  while (!text.empty()) {
    const std::string_view piece = text.substr(0, kPiece);
    char* end = buffer.data();
    std::size_t at = 0;
    for (; at + kWord <= piece.size(); at += kWord) {
      std::uint64_t word = 0;
      std::memcpy(&word, piece.data() + at, kWord);
      if (AllPrintable(word)) {
        std::memcpy(end, &word, kWord);
        end += kWord;
      } else {
        show(end, piece.substr(at, kWord));
      }
    }
    show(end, piece.substr(at));
    out.append(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    text.remove_prefix(piece.size());
  }
}

std::string Cp437ForDisplay(std::string_view text, Charset charset) {
  std::string out;
  out.reserve(text.size());
  AppendCp437ForDisplay(out, text, charset);
  return out;
}

}  // namespace talact
