// UtcOffsetAt and CivilDateAt on any bytes: the first eight (big-endian) are the instant, the
// rest the zone file. Whatever the bytes, nothing is read past them, an offset given is one a
// zone file can hold, and the date at it is a real one.
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "platform/local_zone.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 8) return 0;
  std::uint64_t instant = 0;
  for (std::size_t i = 0; i < 8; ++i) instant = instant << 8 | data[i];
  const auto at = static_cast<std::int64_t>(instant);
  const std::string_view tzif(reinterpret_cast<const char*>(data) + 8, size - 8);
  const auto offset = talact::UtcOffsetAt(tzif, at);
  if (!offset) return 0;
  Check(*offset >= std::numeric_limits<std::int32_t>::min() &&
        *offset <= std::numeric_limits<std::int32_t>::max());
  Check(talact::UtcOffsetAt(tzif, at) == offset);
  const talact::CivilDate date = talact::CivilDateAt(at, *offset);
  Check(date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= 31);
  return 0;
}
