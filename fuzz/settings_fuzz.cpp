// TALACT.CFG, ONOFF.LST and ADDHOL.LST from any bytes: the first byte chooses the file.
#include <cstdint>
#include <string>

#include "calendar/holiday_table.h"
#include "fuzz_host.h"
#include "settings/config_file.h"
#include "settings/switch_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  talact::fuzz::FuzzRun fuzz;
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 3) {
    case 0:
      fuzz.files.files["TALACT.CFG"] = bytes;
      fuzz.Try([&] { talact::LoadSettings(fuzz.run); });
      break;
    case 1:
      fuzz.files.files["ONOFF.LST"] = bytes;
      fuzz.Try([&] { talact::LoadSwitchFlags(fuzz.run); });
      break;
    default:
      fuzz.files.files["ADDHOL.LST"] = bytes;
      fuzz.Try([&] { talact::BuildHolidayTable(fuzz.run); });
      break;
  }
  return 0;
}
