#include "swap/today_screens.h"

#include <string>
#include <string_view>

#include "swap/random_pick.h"

namespace talact {
namespace {

constexpr int kCodeLength = 4;
constexpr std::string_view kNoHolidayCode = "    ";

}  // namespace

void DetermineTodayHoliday(RunContext& run) {
  RunState& state = run.state;
  // The code is the base name of the screens as it stands, trailing blanks included.
  std::string code = state.TodayCode;
  code.resize(kCodeLength, ' ');
  state.PickedName = code;
  if (code == kNoHolidayCode) {
    run.console.PrintText("No holiday today...", Ending::kNewline);
    PickRandomScreen(run);
    return;
  }
  state.SourceBbs = code + ".BBS";
  state.SourceScr = code + ".SCR";
}

}  // namespace talact
