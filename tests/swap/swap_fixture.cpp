/*
 * Sets up boards for whole swap runs, starts the runs and words what they should leave behind. A
 * test writes the board first, may then replace its configuration or add screens, and runs last,
 * with the clock set just before the run.
 */
#include "swap/swap_fixture.h"

namespace talact::testing {

void SwapRunTest::SetUpBoard(const std::vector<std::string>& swap_files, bool ansi) {
  harness.WriteStandardBoard(swap_files, ansi);
  for (const char* name : {"xmas.BBS", "xmas.SCR", "Inde.BBS", "Inde.SCR"}) WriteScreen(name);
}

void SwapRunTest::WriteConfig(const std::string& count, const std::vector<std::string>& names,
                              bool ansi) {
  std::vector<std::string> lines = StandardConfig({}, ansi);
  // With no names given, the standard configuration ends in its count line, so that is the line
  // replaced; the names go below it.
  lines.back() = count;
  lines.insert(lines.end(), names.begin(), names.end());
  harness.WriteConfig(lines);
}

void SwapRunTest::WriteScreen(const std::string& name) {
  harness.dir.Write("HOL/" + name, CrLf({"first line of " + name, "picture of " + name}));
}

// Has to keep the second line as WriteScreen words it; the first is the one the credit takes.
std::string Credited(const std::string& screen, std::string_view credit) {
  return CrLf({std::string(credit), "picture of " + screen});
}

RunResult SwapRunTest::RunOn(const std::string& today) {
  harness.clock.Set(today);
  return harness.Run();
}

RunResult SwapRunTest::RunFaultyOn(const std::string& today) {
  harness.clock.Set(today);
  return harness.RunOver(faulty);
}

::testing::AssertionResult EndsWithSwapOutput(const std::string& transcript,
                                              const std::string& expected) {
  const std::string after_title = "\n\n" + expected;
  // The length is compared first, as the unsigned subtraction would wrap around on a shorter
  // transcript.
  if (transcript == expected || (transcript.size() >= after_title.size() &&
                                 transcript.compare(transcript.size() - after_title.size(),
                                                    after_title.size(), after_title) == 0)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "the console reads:\n"
                                       << transcript << "---\nits swap part should read:\n"
                                       << expected;
}

}  // namespace talact::testing
