// The runs of a screen that the credit rewrite passes on unchanged, found a lane of bytes at a
// time with the processor's vector instructions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace talact {

// How many bytes are compared at once.
enum class LaneWidth : std::uint8_t { k16 = 16, k32 = 32 };

// The widths this processor has, narrowest first; 16 is always there.
const std::vector<LaneWidth>& LaneWidths();

// The end of the run of bytes from `from` on that go out unchanged: ordinary bytes, and CR LF
// pairs that lie wholly in [from, size). It stops at byte 26, at an LF not after such a CR, and
// at a CR with no LF after it in `bytes` (one at the very end included). `width` must be one of
// `LaneWidths()`; without it, the widest.
std::size_t KeptRunEnd(std::string_view bytes, std::size_t from);
std::size_t KeptRunEnd(std::string_view bytes, std::size_t from, LaneWidth width);

}  // namespace talact
