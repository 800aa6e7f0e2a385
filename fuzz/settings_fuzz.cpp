// TALACT.CFG, ONOFF.LST and ADDHOL.LST from any bytes: the first byte chooses the file.
#include <cstdint>
#include <string_view>

#include "core/errors.h"
#include "settings/config_file.h"
#include "settings/extra_holidays.h"
#include "settings/switch_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  try {
    switch (data[0] % 3) {
      case 0:
        (void)talact::ReadSettings(text);
        break;
      case 1:
        (void)talact::ReadSwitchList(text);
        break;
      default:
        (void)talact::ReadExtraHolidays(text);
        break;
    }
  } catch (const talact::ServiceError&) {
    // 62 and 6 are what a reader may raise; anything else escapes and is a fault.
  }
  return 0;
}
