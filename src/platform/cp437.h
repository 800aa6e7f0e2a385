// Code page 437, the character set of the board's screens and of the console.
#pragma once

#include <string>
#include <string_view>

namespace talact {

// The Unicode character a CP437 byte shows as on a PC screen (control bytes as their glyphs).
char32_t Cp437ToUnicode(unsigned char byte);

// Text for a host display: UTF-8 when `utf8`, else the bytes themselves with control bytes
// (which a terminal would act on) shown as ".".
std::string Cp437ForDisplay(std::string_view text, bool utf8);

}  // namespace talact
