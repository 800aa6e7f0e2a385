// An exception that nobody catches is a fault of the program: it says so in one line on standard
// error and aborts, without the run-time's demangler.
#include <gtest/gtest.h>

#include <csignal>

#include "support/process.h"

namespace talact {
namespace {

TEST(TerminateHandlerTest, AnUncaughtExceptionIsOneLineAndAnAbort) {
#ifdef TALACT_UNCAUGHT_PROBE
  const testing::ProcessResult result = testing::RunProcess({TALACT_UNCAUGHT_PROBE}, "/");
  EXPECT_EQ(result.status, 128 + SIGABRT);
  EXPECT_EQ(result.err, "talact: internal error: an exception was not caught\n");
#else
  GTEST_SKIP() << "the handler is linked only with the run-time linked in";
#endif
}

}  // namespace
}  // namespace talact
