// The plan as an ONOFF.LST: the built-in holidays kept on are those on now whose screens are
// all there.
#include <string>

#include "calendar/builtin_holidays.h"
#include "plan/plan_writer.h"
#include "plan/screen_lookup.h"
#include "swap/targets.h"

namespace talact {

void WriteSwitchList(RunContext& run, TextOutput& out) {
  // The built-in codes are the same every year; a year of the computed feasts holds them all.
  const HolidayTable table = BuiltinHolidays({2000, 1, 1});
  const Settings& settings = run.state.Settings;
  ScreenLookup screens(run);
  std::string text;
  for (int entry = 1; entry <= kBuiltinHolidays; ++entry) {
    const std::string code = table[entry].Code();
    std::string note;
    if (run.state.SwitchFlags[entry] != 1) {
      note = "switched off";
    } else {
      for (const Target target : kTargets) {
        if (target == Target::kScr && !settings.AnsiOn()) continue;
        const std::string screen = code + std::string(Traits(target).extension);
        if (!screens.Probe(screen).present) {
          note += (note.empty() ? "no " : " nor ") + screen;
        }
      }
    }
    // As the README's example: the word, the number right-aligned, the code and a note without
    // a comma, which would start a new field.
    const std::string number = std::to_string(entry);
    text += note.empty() ? "ON " : "OFF";
    text.append(4 - number.size(), ' ');
    text += number;
    text += " ";
    text += code;
    if (!note.empty()) {
      text += "  ";
      text += note;
    }
    text += "\r\n";
  }
  out.Write(text);
}

}  // namespace talact
