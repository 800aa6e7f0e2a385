// Faults of the host met for real by the built program: a spooler command that fails, a file-size
// limit, a clock past the last year the program can show.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "support/faketime.h"
#include "support/process.h"
#include "support/run_harness.h"

namespace talact {
namespace {

using testing::FaketimeEnvironment;
using testing::ProcessResult;
using testing::RunHarness;
using testing::RunProcess;

TEST(HostFaultTest, AFailingSpoolerCommandIsOneLineAndStatusOneWithNoNumberShown) {
  RunHarness harness;
  harness.WriteStandardBoard();
  const std::string answer = "Y\n";
  for (const char* command : {"LIST", "CHECK"}) {
    const ProcessResult result = RunProcess(
        {TALACT_BINARY, command}, harness.dir.path(),
        {{"LC_ALL", "C"}, {"TALACT_PRINTER", "|lpr-missing -P office 2>/dev/null"}}, &answer);
    EXPECT_EQ(result.status, 1) << command;
    EXPECT_EQ(result.err,
              "talact: printer command 'lpr-missing -P office 2>/dev/null' failed: exit status "
              "127\n")
        << command;
    EXPECT_FALSE(result.out.ends_with(" 25\n") || result.out.ends_with(" 24\n")) << result.out;
  }
}

// The write past the limit fails (EFBIG, the number 61 stands for) instead of killing the run.
TEST(HostFaultTest, AFileSizeLimitIsAFailedWriteThatLeavesNoTemporary) {
  RunHarness harness;
  harness.WriteStandardBoard();  // no swap screens: every day ends with TALACT.BBS copied
  harness.dir.Write("HOL/TALACT.BBS", "first\r\n" + std::string(1 << 20, 'x') + "\r\n");
  harness.dir.Write("BOARD/WELCOME.BBS", "yesterday\r\n");
  const ProcessResult result =
      RunProcess({"/bin/sh", "-c", "ulimit -f 64 && exec \"$0\"", TALACT_BINARY},
                 harness.dir.path(), {{"LC_ALL", "C"}});
  EXPECT_EQ(result.status, 1) << "a run killed by SIGXFSZ has status 153";
  EXPECT_NE(result.err.find(harness.dir.Path("BOARD/WELCOME.BBS") + ": File too large\n"),
            std::string::npos)
      << result.err;
  for (const auto& name : {harness.dir.List("BOARD"), harness.dir.List("HOL")}) {
    EXPECT_EQ(name.find(".talact-"), std::string::npos) << name;
  }
}

TEST(HostFaultTest, AClockPastTheYear9999EndsTheRunBeforeAnyFileIsTouched) {
  if (::access("/usr/bin/faketime", X_OK) != 0) GTEST_SKIP() << "faketime is not installed";
  RunHarness harness;
  harness.WriteStandardBoard();
  harness.dir.Write("BOARD/WELCOME.BBS", "yesterday\r\n");
  auto environment = FaketimeEnvironment();
  environment.insert({{"LC_ALL", "C"}, {"TZ", "UTC"}});
  for (const char* command : {"", "LIST"}) {
    const ProcessResult result =
        RunProcess({"/usr/bin/faketime", "10000-11-13 08:00:00", TALACT_BINARY, command},
                   harness.dir.path(), environment);
    EXPECT_EQ(result.status, 1) << command;
    EXPECT_EQ(result.out, "") << command;
    EXPECT_EQ(result.err, "talact: the clock's date 10000-11-13 is outside the years 1 to 9999\n");
    EXPECT_EQ(harness.dir.List("BOARD"), "WELCOME.BBS");
    EXPECT_EQ(harness.dir.Read("BOARD/WELCOME.BBS"), "yesterday\r\n");
  }
}

}  // namespace
}  // namespace talact
