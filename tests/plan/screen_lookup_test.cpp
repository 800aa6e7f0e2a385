#include "plan/screen_lookup.h"

#include <gtest/gtest.h>

#include <string>

#include "app/setup_steps.h"
#include "core/errors.h"
#include "support/run_harness.h"

namespace talact::testing {
namespace {

// Whether it reads the directory or looks at the name, the answer is the probe's own.
TEST(ScreenLookupTest, AnswersAsTheProbe) {
  RunHarness harness;
  harness.WriteStandardBoard();
  harness.dir.Write("HOL/xmas.bbs", "art\r\n");
  harness.dir.Write("HOL/EMPTY.BBS", "");
  harness.dir.MakeDir("HOL/SUB");
  harness.dir.Write("HOL/SUB/Deep.SCR", "art\r\n");
  RunParts parts(harness.Host());
  ASSERT_EQ(parts.Execute([](RunContext& run) {
    LoadSetup(run);
    ScreenLookup lookup(run);
    for (const char* name : {"xmas.BBS", "XMAS.BBS", "TALACT.SCR", "EMPTY.BBS", "GONE.BBS",
                             "gone.bbs", "SUB\\deep.scr", "SUB\\GONE.SCR"}) {
      SCOPED_TRACE(name);
      const ProbedFile probed = FileProbe(run, run.state.Settings.ScreenDir + name);
      for (int time = 0; time < 2; ++time) {
        const ProbedFile looked = lookup.Probe(name);
        EXPECT_EQ(looked.path, probed.path);
        EXPECT_EQ(looked.present, probed.present);
        EXPECT_EQ(lookup.Present(probed.path), probed.present);
      }
    }
    // What the probe refuses, the lookup does not answer for it.
    EXPECT_THROW((void)lookup.Probe("NONE\\X.BBS"), ServiceError);
    EXPECT_THROW((void)lookup.Probe("SUB"), ServiceError);
  }),
            0);
}

}  // namespace
}  // namespace talact::testing
