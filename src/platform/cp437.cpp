#include "platform/cp437.h"

#include <array>
#include <cstring>

namespace talact {
namespace {

constexpr std::array<char32_t, 256> kCp437 = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9, 0x2642,
    0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC, 0x0020, 0x0021, 0x0022, 0x0023,
    0x0024, 0x0025, 0x0026, 0x0027, 0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037, 0x0038, 0x0039, 0x003A, 0x003B,
    0x003C, 0x003D, 0x003E, 0x003F, 0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F, 0x0050, 0x0051, 0x0052, 0x0053,
    0x0054, 0x0055, 0x0056, 0x0057, 0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067, 0x0068, 0x0069, 0x006A, 0x006B,
    0x006C, 0x006D, 0x006E, 0x006F, 0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302, 0x00C7, 0x00FC, 0x00E9, 0x00E2,
    0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2,
    0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566,
    0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0,
    0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A,
    0x207F, 0x00B2, 0x25A0, 0x00A0,
};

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
      return Utf8Of(kCp437[byte]);
    case Charset::kAscii:
      // Control bytes are CP437 glyphs (a face, a note, an arrow), so never a control here.
      return {AsciiStandIn(kCp437[byte]), 0, 0, 1};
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
