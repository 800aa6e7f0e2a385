// Puts the credit line in place of the first line of each target.
#pragma once

#include <string_view>

#include "run/run_context.h"

namespace talact {

inline constexpr std::string_view kBbsCredit =
    "@0F@@CLS@@0F@Talact Ver2.0 Holiday Screen Swapper by Maro Quillet";
inline constexpr std::string_view kScrCredit =
    "\x1b[0;1m@CLS@Talact! ver2.0 Holiday Screen Swapper by Maro Quillet";

// Rewrites the .BBS target ("#1 DONE, ") and, with the ANSI switch on, the .SCR target
// ("#2 DONE."). After a random pick only the target the pick filled is credited. A target that
// is absent ends the run (250). Each rewrite replaces its target whole or not at all.
void AddCreditLines(RunContext& run);

}  // namespace talact
