// The field reader and NumberValue on any bytes: the first byte is the order of reads.
#include <cstdint>
#include <string_view>

#include "core/errors.h"
#include "core/field_reader.h"
#include "core/number_value.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    (void)talact::RoundToInt16(talact::NumberValue(text));
  } catch (const talact::ServiceError&) {
  }
  const unsigned order = data[0];
  talact::FieldReader reader(text.substr(1), "IN");
  try {
    for (unsigned i = 0; !reader.AtEnd(); ++i) {
      switch ((order >> (2 * (i % 4))) & 3U) {
        case 0:
          (void)reader.ReadLine();
          break;
        case 1:
          (void)reader.ReadTextField();
          break;
        default:
          (void)reader.ReadIntegerField();
          break;
      }
    }
  } catch (const talact::ServiceError&) {
    // 62 and 6 are what a reader may raise; anything else escapes and is a fault.
  }
  return 0;
}
