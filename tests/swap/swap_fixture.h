// A board for whole swap runs: the standard board of the harness, screens that say where they
// came from, and a file layer that can be made to fail.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/injected_faults.h"
#include "support/run_harness.h"

namespace talact::testing {

class SwapRunTest : public ::testing::Test {
 protected:
  // The standard board (target WELCOME in BOARD\, screens in HOL\) with the holiday screens of
  // "xmas" and of "Inde" beside the defaults.
  void SetUpBoard(const std::vector<std::string>& swap_files = {}, bool ansi = true);
  // TALACT.CFG of the standard board with `count` on the swap count line and `names` below it.
  void WriteConfig(const std::string& count, const std::vector<std::string>& names, bool ansi);
  // A screen in HOL/ of two lines, the first saying which screen it is.
  void WriteScreen(const std::string& name);
  // A swap run on the given day.
  RunResult RunOn(const std::string& today);
  // The same, over `faulty` in place of the real disk.
  RunResult RunFaultyOn(const std::string& today);

  RunHarness harness;
  InjectedFaults faulty{harness.files};
};

// The run's console ends with exactly `expected`, right after the title screen's empty row
// (or is `expected` alone while the title writes nothing).
::testing::AssertionResult EndsWithSwapOutput(const std::string& transcript,
                                              const std::string& expected);

// What a target holds after the credit step when `screen`, as `WriteScreen` wrote it, was
// copied over it.
std::string Credited(const std::string& screen, std::string_view credit);

}  // namespace talact::testing
