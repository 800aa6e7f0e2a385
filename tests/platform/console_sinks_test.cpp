#include "platform/console_sinks.h"

#include <gtest/gtest.h>

#include "core/console.h"

namespace talact {
namespace {

TEST(AnsiConsoleSinkTest, DrawsColoursCursorMovesAndCp437AsUnicode) {
  std::string out;
  AnsiConsoleSink sink([&](std::string_view bytes) { out.append(bytes); },
                       {.utf8 = true, .color = true, .terminal_echoes = true});
  Console console(sink);
  console.SetColor(11, 9);
  console.MoveCursor(2, 10);
  console.PrintText("\xC9\xCD", Ending::kNone);
  EXPECT_EQ(out, "\x1b[0;96;44m\x1b[2;10H\u2554\u2550");
}

TEST(AnsiConsoleSinkTest, NoColorDropsTheColoursAndControlBytesNeverReachTheTerminal) {
  std::string out;
  AnsiConsoleSink sink([&](std::string_view bytes) { out.append(bytes); },
                       {.utf8 = false, .color = false, .terminal_echoes = true});
  Console console(sink);
  console.SetColor(12, 0);
  console.PrintText("a\x1b[2Jb", Ending::kNone);
  EXPECT_EQ(out, "a.[2Jb");
}

TEST(AnsiConsoleSinkTest, EachSettleGivesTheTerminalItsOwnColoursBack) {
  std::string out;
  AnsiConsoleSink sink([&](std::string_view bytes) { out.append(bytes); },
                       {.utf8 = true, .color = true, .terminal_echoes = true});
  Console console(sink);
  console.SetColor(15, 1);
  console.PrintText("a", Ending::kNone);
  console.Settle(true);
  EXPECT_EQ(out, "\x1b[0;97;44ma\x1b[0m") << "the shell's prompt after the end is its own";
  out.clear();
  console.PrintText("b", Ending::kNone);
  EXPECT_EQ(out, "\x1b[0;97;44mb") << "drawing again paints the colours again";
}

TEST(PlainConsoleSinkTest, WritesRowsWithoutTrailingBlanks) {
  std::string out;
  PlainConsoleSink sink([&](std::string_view bytes) { out.append(bytes); }, true);
  Console console(sink);
  console.PrintText(" \xC9\xCD  ", Ending::kNewline);
  console.MoveCursor(4, 3);
  console.PrintText("x", Ending::kNone);
  console.Settle(true);
  EXPECT_EQ(out, " \u2554\u2550\n\n\n  x\n");
}

TEST(PlainConsoleSinkTest, PromptsReachTheKeyboardWhenTheRowsGoElsewhere) {
  std::string out;
  std::string prompts;
  PlainConsoleSink sink([&](std::string_view bytes) { out.append(bytes); }, false,
                        [&](std::string_view bytes) { prompts.append(bytes); });
  Console console(sink);
  console.PrintText("SEND TO PRINTER?? ", Ending::kNone);
  console.Settle();
  console.EchoInput("");
  console.PrintText("PRESS ANY KEY TO CONTINUE...", Ending::kNewline);
  console.Settle();
  EXPECT_EQ(prompts, "SEND TO PRINTER?? PRESS ANY KEY TO CONTINUE...\n");
  EXPECT_EQ(out, "SEND TO PRINTER??\nPRESS ANY KEY TO CONTINUE...\n");
}

// On a dumb terminal a question shows as it is asked; its row is then completed with what the
// terminal did not echo itself, and no row is written twice.
TEST(PlainConsoleSinkTest, DumbTerminalShowsQuestionsOnTheirOwnRow) {
  for (const bool echoes : {true, false}) {
    std::string out;
    auto sink = PlainConsoleSink::ForDumbTerminal(
        [&](std::string_view bytes) { out.append(bytes); }, false, echoes);
    Console console(sink);
    console.PrintText("SEND TO PRINTER?? ", Ending::kNone);
    console.Settle();
    EXPECT_EQ(out, "SEND TO PRINTER?? ");
    console.EchoInput("Y");
    console.PrintText("PRESS ANY KEY TO CONTINUE...", Ending::kNewline);
    console.Settle();
    console.PrintText("done", Ending::kNewline);
    console.Settle(true);
    EXPECT_EQ(out, std::string("SEND TO PRINTER?? ") + (echoes ? "" : "Y\n") +
                       "PRESS ANY KEY TO CONTINUE...\ndone\n")
        << "echoes " << echoes;
  }
}

}  // namespace
}  // namespace talact

#include "platform/posix_terminal.h"
#include "support/fakes.h"

namespace talact {
namespace {

TEST(LocaleIsUtf8Test, FollowsTheFirstVariableThatIsSet) {
  testing::FakeEnvironment environment;
  EXPECT_FALSE(LocaleIsUtf8(environment));
  environment.values["LANG"] = "en_US.UTF-8";
  EXPECT_TRUE(LocaleIsUtf8(environment));
  environment.values["LC_CTYPE"] = "C";
  EXPECT_FALSE(LocaleIsUtf8(environment));
  environment.values["LC_ALL"] = "C.utf8";
  EXPECT_TRUE(LocaleIsUtf8(environment));
  environment.values["LC_ALL"] = "";
  EXPECT_FALSE(LocaleIsUtf8(environment)) << "an empty LC_ALL does not count";
}

}  // namespace
}  // namespace talact
