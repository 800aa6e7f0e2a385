// Numbers read from the start of a text, and their storage in 16-bit fields.
#pragma once

#include <cstdint>
#include <string_view>

namespace talact {

// Returns the number written at the start of `text`: leading blanks, tabs and line feeds are
// skipped, then an optional sign, digits, an optional point with digits and an optional exponent
// (E or D, either case) are read up to the first character that cannot continue the number.
// A text without digits gives 0; a value beyond the double range gives an infinity.
[[nodiscard]] double NumberValue(std::string_view text);

// Returns `value` rounded to the nearest integer, a tie going to the even neighbour.
// Throws ServiceError kOverflow when the result is outside -32768..32767 or `value` is NaN.
[[nodiscard]] std::int16_t RoundToInt16(double value);

}  // namespace talact
