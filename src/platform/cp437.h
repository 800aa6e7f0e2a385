// Code page 437, the character set of the board's screens and of the console.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace talact {

// What a host display can show.
enum class Charset : std::uint8_t {
  kUtf8,   // every CP437 character, as Unicode
  kAscii,  // ASCII alone: the rest as stand-ins
  kCp437,  // the bytes themselves: the host's own set is CP437
};

// Text for a host display in `charset`. UTF-8: each character as a PC screen shows it. ASCII:
// frame lines as "-", "|", "+" and "=", blocks and shades as "#", any other character outside
// ASCII as "?". CP437: the bytes, with control bytes (which a terminal would act on) as ".".
std::string Cp437ForDisplay(std::string_view text, Charset charset);
// The same, added to the end of `out`.
void AppendCp437ForDisplay(std::string& out, std::string_view text, Charset charset);

}  // namespace talact
