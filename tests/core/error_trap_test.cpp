/*
 * Raises errors through an ErrorTrap and checks what the user sees, what goes to the diagnostics
 * and whether the run ends. The trap ends a run by throwing RunEnded, which Ends turns into true;
 * a plain return means that the run goes on. RaiseError takes a number with its path, while Handle
 * takes a ServiceError that carries number, path and reason. Transcript settles the console for
 * good, so a test calls it after the action.
 */
#include "core/error_trap.h"

#include <gtest/gtest.h>

#include "support/fakes.h"

namespace talact {
namespace {

class ErrorTrapTest : public ::testing::Test {
 protected:
  // The console as a log shows it after `action`, and whether the trap ended the run.
  std::string Transcript() {
    console.Settle(true);
    return sink.text;
  }
  // Only RunEnded is caught: another exception passes through and fails the test, so it can't be
  // mistaken for an orderly end.
  bool Ends(const std::function<void()>& action) {
    try {
      action();
    } catch (const RunEnded&) {
      return true;
    }
    return false;
  }

  testing::TranscriptSink sink;
  testing::FakeKeyboard keyboard;
  testing::RecordingDiagnostics diagnostics;
  Console console{sink};
  // The trap is built from the console, keyboard and diagnostics, so it has to stay declared after
  // them.
  ErrorTrap trap{console, keyboard, diagnostics};
};

struct EndingCase {
  const char* name;
  int number;
  const char* transcript;
};

class EndingErrorTest : public ErrorTrapTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(EndingErrorTest, ShowsItsTextAndEndsTheRun) {
  EXPECT_TRUE(Ends([&] { trap.RaiseError(GetParam().number, "/board/x"); }));
  EXPECT_EQ(Transcript(), GetParam().transcript);
  ASSERT_EQ(diagnostics.lines.size(), 1U);
  // rfind with start 0 finds a match only at the very beginning, which makes this a prefix test.
  // The reason after the path is left open.
  EXPECT_EQ(
      diagnostics.lines[0].rfind("error " + std::to_string(GetParam().number) + ": /board/x: ", 0),
      0U)
      << diagnostics.lines[0];
}

// 255 shows its text and then the number on a row of its own, 253 and 250 show text alone, and a
// number without a text of its own shows just itself.
const EndingCase kEndingCases[] = {
    {"NoConfigFile", 255, "TRY CREATING A .CFG FILE.  THANKS. ERROR # 255\n 255\n"},
    {"NoDefaultScreen", 253, "TALACT.BBS DOESN'T EXIST.  PROGRAM ABANDONED!\n"},
    {"NoTargetFile", 250, "TARGET FILE DOES NOT EXIST.\n"},
    {"AnyOtherNumber", 4, " 4\n"},
};

INSTANTIATE_TEST_SUITE_P(Numbers, EndingErrorTest, ::testing::ValuesIn(kEndingCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ErrorTrapTest, MissingSwitchListLetsTheRunGoOnSilently) {
  EXPECT_FALSE(Ends([&] { trap.RaiseError(kNoSwitchList, "/x/ONOFF.LST"); }));
  EXPECT_EQ(Transcript(), "");
  EXPECT_TRUE(diagnostics.lines.empty());
}

// The third argument is the name shown to the user; the full path doesn't appear on the console.
TEST_F(ErrorTrapTest, MissingScreensAreNamedAndTheRunGoesOn) {
  EXPECT_FALSE(Ends([&] { trap.RaiseError(kNoHolidayScreen, "/x/xmas.BBS", "xmas.BBS"); }));
  EXPECT_FALSE(Ends([&] { trap.RaiseError(kNoPickedScreen, "/x/Winter.Scr", "Winter.Scr"); }));
  EXPECT_EQ(Transcript(),
            "xmas.BBS DOESN'T EXIST.  WRITING TALACT.BBS !\n"
            "Winter.Scr DOESN'T EXIST.  WRITING TALACT.BBS !\n");
}

// One key is queued, so the wait succeeds and Handle returns to its caller.
TEST_F(ErrorTrapTest, PrinterDeviceFaultWaitsForAKeyAndReturns) {
  keyboard.PressKeys(1);
  EXPECT_FALSE(Ends([&] { trap.Handle(ServiceError(kDeviceFault, "LPT1", "I/O error")); }));
  EXPECT_EQ(keyboard.waits, 1);
  EXPECT_EQ(Transcript(), "TURN YOUR PRINTER ONLINE AND PRESS ANY KEY...\n");
}

// No key is queued, so the wait meets the end of input. The trap then shows the fault's number,
// 25, and ends the run instead of asking again.
TEST_F(ErrorTrapTest, PrinterDeviceFaultWithInputAtItsEndEndsTheRun) {
  EXPECT_TRUE(Ends([&] { trap.Handle(ServiceError(kDeviceFault, "LPT1", "I/O error")); }));
  EXPECT_EQ(Transcript(), "TURN YOUR PRINTER ONLINE AND PRESS ANY KEY...\n 25\n");
}

TEST_F(ErrorTrapTest, ServiceErrorShowsItsNumberAndNamesPathAndReason) {
  EXPECT_TRUE(Ends([&] {
    trap.Handle(ServiceError(kReadPastEnd, "/x/TALACT.CFG", "read past the end of the file"));
  }));
  EXPECT_EQ(Transcript(), " 62\n");
  EXPECT_EQ(diagnostics.lines,
            std::vector<std::string>{"error 62: /x/TALACT.CFG: read past the end of the file"});
}

// Both ends of the path survive, with three dots for the middle, so the directory and the file
// name can still be read.
TEST_F(ErrorTrapTest, LongNamesAreShortenedOnStandardError) {
  const std::string path = "/board/" + std::string(100000, 'n') + "/x.BBS";
  EXPECT_TRUE(Ends([&] { trap.Handle(ServiceError(kBadFileName, path, "name too long")); }));
  ASSERT_EQ(diagnostics.lines.size(), 1U);
  const std::string& line = diagnostics.lines[0];
  EXPECT_LT(line.size(), 300U);
  EXPECT_EQ(line.rfind("error 64: /board/nnn", 0), 0U) << line;
  EXPECT_NE(line.find("...nnn"), std::string::npos) << line;
  EXPECT_NE(line.find("n/x.BBS: name too long"), std::string::npos) << line;
}

// The reason has 1048576 nines. Its start is kept, and after the dots come its last 120
// characters, written here as 3 + 117 nines.
TEST_F(ErrorTrapTest, AHugeNumberInTheReasonIsShortenedToo) {
  const std::string number(1 << 20, '9');
  EXPECT_TRUE(Ends([&] {
    trap.Handle(
        ServiceError(kOverflow, "/x/TALACT.CFG", "number too large for its field: " + number));
  }));
  ASSERT_EQ(diagnostics.lines.size(), 1U);
  const std::string& line = diagnostics.lines[0];
  EXPECT_LT(line.size(), 300U);
  EXPECT_EQ(line.rfind("error 6: /x/TALACT.CFG: number too large for its field: 999", 0), 0U);
  EXPECT_TRUE(line.ends_with("999...999" + std::string(117, '9'))) << line;
}

}  // namespace
}  // namespace talact
