/*
 * Runs the ANSI and plain console sinks under a real Console, with callbacks that append to
 * strings, so that the expectations are the exact bytes the output receives. The plain sinks are
 * checked after Settle, which brings out a question whose row is still open; Settle(true) stands
 * for the end of the run. Two further tests call the CP437 conversion and the locale's charset
 * choice directly.
 */
#include "platform/console_sinks.h"

#include <gtest/gtest.h>

#include <utility>

#include "core/console.h"
#include "platform/cp437.h"
#include "platform/posix_terminal.h"
#include "support/fakes.h"

namespace talact {
namespace {

TEST(AnsiConsoleSinkTest, DrawsColoursCursorMovesAndCp437AsUnicode) {
  std::string out;
  AnsiConsoleSink sink([&](std::string_view bytes) { out.append(bytes); },
                       {.charset = Charset::kUtf8, .color = true, .terminal_echoes = true});
  Console console(sink);
  // DOS colour 11 is bright cyan, ANSI 96; background 9 loses its high bit, 9 - 8 = 1, and so is
  // blue, ANSI 44.
  console.SetColor(11, 9);
  console.MoveCursor(2, 10);
  console.PrintText("\xC9\xCD", Ending::kNone);
  EXPECT_EQ(out, "\x1b[0;96;44m\x1b[2;10H\u2554\u2550");
}

TEST(AnsiConsoleSinkTest, NoColorDropsTheColoursAndControlBytesNeverReachTheTerminal) {
  std::string out;
  AnsiConsoleSink sink([&](std::string_view bytes) { out.append(bytes); },
                       {.charset = Charset::kCp437, .color = false, .terminal_echoes = true});
  Console console(sink);
  console.SetColor(12, 0);
  // The escape byte comes out as a dot, which leaves [2J as plain text instead of a command to
  // clear the screen.
  console.PrintText("a\x1b[2Jb", Ending::kNone);
  EXPECT_EQ(out, "a.[2Jb");
}

TEST(AnsiConsoleSinkTest, EachSettleGivesTheTerminalItsOwnColoursBack) {
  std::string out;
  AnsiConsoleSink sink([&](std::string_view bytes) { out.append(bytes); },
                       {.charset = Charset::kUtf8, .color = true, .terminal_echoes = true});
  Console console(sink);
  console.SetColor(15, 1);
  console.PrintText("a", Ending::kNone);
  console.Settle(true);
  EXPECT_EQ(out, "\x1b[0;97;44ma\x1b[0m") << "the shell's prompt after the end is its own";
  out.clear();
  // No SetColor precedes this text: the colours 15 on 1 outlive the reset and must be sent again,
  // or the text would show in the shell's colours.
  console.PrintText("b", Ending::kNone);
  EXPECT_EQ(out, "\x1b[0;97;44mb") << "drawing again paints the colours again";
}

// The title's frame, blocks and shades, and characters no stand-in fits.
TEST(Cp437ForDisplayTest, AsciiStandsInForEveryCharacterOutsideAscii) {
  const std::string frame = "\xC9\xCD\xBB\xBA\xC8\xBC\xDA\xC4\xBF\xB3\xC0\xD9\xC5\xCE";
  // Double horizontal lines become =, single ones -, verticals | and corners and crossings +.
  EXPECT_EQ(Cp437ForDisplay(frame, Charset::kAscii), "+=+|+++-+|++++");
  EXPECT_EQ(Cp437ForDisplay("\xDB\xDC\xDF\xDD\xDE\xB0\xB1\xB2\xFE", Charset::kAscii), "#########");
  // The length 11 is needed because the text ends in a NUL, which a plain C string would lose; it
  // comes out as a blank, while the other control bytes become question marks.
  EXPECT_EQ(Cp437ForDisplay(std::string("caf\x82 \x01\x1B\x7F\xE1\xFF\x00", 11), Charset::kAscii),
            "caf? ????? ")
      << "no control byte reaches the terminal";
  EXPECT_EQ(Cp437ForDisplay("\xC9\x1B", Charset::kCp437), "\xC9.");
  EXPECT_EQ(Cp437ForDisplay("\xC9\xDB", Charset::kUtf8), "\u2554\u2588");
  std::string expected;
  // The text has 600 characters but 1200 bytes as UTF-8, since each corner takes three, so a
  // buffer sized by characters would cut it short.
  for (int i = 0; i < 300; ++i) expected += "a\u2554";
  std::string text;
  for (int i = 0; i < 300; ++i) text += "a\xC9";
  EXPECT_EQ(Cp437ForDisplay(text, Charset::kUtf8), expected) << "a text longer than a row";
}

TEST(PlainConsoleSinkTest, WritesRowsWithoutTrailingBlanks) {
  std::string out;
  PlainConsoleSink sink([&](std::string_view bytes) { out.append(bytes); }, Charset::kUtf8);
  Console console(sink);
  console.PrintText(" \xC9\xCD  ", Ending::kNewline);
  // The cursor stands at row 2 after the first line, so going to row 4, column 3 has to yield two
  // empty rows and two leading blanks.
  console.MoveCursor(4, 3);
  console.PrintText("x", Ending::kNone);
  console.Settle(true);
  EXPECT_EQ(out, " \u2554\u2550\n\n\n  x\n");
}

TEST(PlainConsoleSinkTest, PromptsReachTheKeyboardWhenTheRowsGoElsewhere) {
  std::string out;
  std::string prompts;
  PlainConsoleSink sink([&](std::string_view bytes) { out.append(bytes); }, Charset::kCp437,
                        [&](std::string_view bytes) { prompts.append(bytes); });
  Console console(sink);
  console.PrintText("SEND TO PRINTER?? ", Ending::kNone);
  console.Settle();
  // An empty answer still ends the question's row in the output, but adds no line end to the
  // prompts. The prompts also keep the blank after the question, which the finished row drops.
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
        [&](std::string_view bytes) { out.append(bytes); }, Charset::kAscii, echoes);
    Console console(sink);
    EXPECT_TRUE(console.ReadOnScreen()) << "long output pauses on a terminal";
    console.PrintText("SEND TO PRINTER?? ", Ending::kNone);
    console.Settle();
    EXPECT_EQ(out, "SEND TO PRINTER?? ");
    // With echo the terminal has already shown the answer and its line end, so the sink adds
    // nothing; without echo it must write "Y\n" itself, or the next text would join the question.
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

TEST(LocaleCharsetTest, FollowsTheFirstVariableThatIsSetAndItsCodeset) {
  testing::FakeEnvironment environment;
  EXPECT_EQ(LocaleCharset(environment), Charset::kAscii) << "no locale is the C locale";
  // The codeset is the part after the dot, in either case and without a modifier such as @euro; a
  // name with no codeset falls back to ASCII.
  const std::pair<const char*, Charset> cases[] = {
      {"en_US.UTF-8", Charset::kUtf8},
      {"C.utf8", Charset::kUtf8},
      {"de_DE.UTF-8@euro", Charset::kUtf8},
      {"C", Charset::kAscii},
      {"POSIX", Charset::kAscii},
      {"en_US", Charset::kAscii},
      {"en_US.ISO-8859-1", Charset::kAscii},
      {"en_US.IBM437", Charset::kCp437},
      {"en_US.cp437", Charset::kCp437},
  };
  for (const auto& [name, charset] : cases) {
    environment.values["LANG"] = name;
    EXPECT_EQ(LocaleCharset(environment), charset) << name;
  }
  // Variables set earlier stay set, so each step tests precedence: LC_CTYPE beats LANG, then
  // LC_ALL beats both. Once LC_ALL is emptied, the C in LC_CTYPE decides again, not the UTF-8 in
  // LANG.
  environment.values["LANG"] = "en_US.UTF-8";
  environment.values["LC_CTYPE"] = "C";
  EXPECT_EQ(LocaleCharset(environment), Charset::kAscii);
  environment.values["LC_ALL"] = "C.utf8";
  EXPECT_EQ(LocaleCharset(environment), Charset::kUtf8);
  environment.values["LC_ALL"] = "";
  EXPECT_EQ(LocaleCharset(environment), Charset::kAscii) << "an empty LC_ALL does not count";
}

}  // namespace
}  // namespace talact
