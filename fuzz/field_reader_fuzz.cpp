// The channel's readers and NumberValue on any bytes: the first byte is the order of reads.
#include <cstdint>
#include <string>

#include "calendar/number_value.h"
#include "fuzz_host.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    (void)talact::RoundToInt16(talact::NumberValue(text));
  } catch (const talact::ServiceError&) {
  }
  talact::fuzz::FuzzRun fuzz;
  fuzz.files.files["IN"] = text.substr(1);
  const unsigned order = data[0];
  fuzz.Try([&] {
    fuzz.channel.Open("IN", talact::FileMode::kInput);
    for (unsigned i = 0; !fuzz.channel.AtEnd(); ++i) {
      switch ((order >> (2 * (i % 4))) & 3U) {
        case 0:
          (void)fuzz.channel.ReadLine();
          break;
        case 1:
          (void)fuzz.channel.ReadTextField();
          break;
        default:
          (void)fuzz.channel.ReadIntegerField();
          break;
      }
    }
    fuzz.channel.Close();
  });
  return 0;
}
