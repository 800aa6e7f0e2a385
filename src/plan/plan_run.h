// A plan run: the days ahead written in one of the plan's formats, and the exit status they
// call for. Changes nothing: no lock, no file opened for writing.
#pragma once

#include <cstdint>
#include <string_view>

#include "run/run_context.h"

namespace talact {

class PlanWriter;

enum class PlanFormat : std::uint8_t { kText, kJson, kIcs, kOnOff };

struct PlanRequest {
  int days = 365;
  PlanFormat format = PlanFormat::kText;
  // Nothing on standard output; a line on standard error for each day that needs the sysop
  // and for each screen with a problem.
  bool quiet = false;
};

// The format a --format word names, or nothing.
std::optional<PlanFormat> PlanFormatNamed(std::string_view name);

// Plans `request.days` days from the run's date on the setup the run has loaded (no day may
// pass 9999-12-31) and writes the plan to the run's standard output; `also`, when given, takes
// it too, its end after the plan's own lines on standard error. Ends the run (status 1) when a day
// falls back, may fall back or fails, or a screen has a problem, except for the ONOFF.LST format,
// which ends normally once written.
void PlanAhead(RunContext& run, const PlanRequest& request, PlanWriter* also = nullptr);

}  // namespace talact
