/*
 * Checks how a typed line becomes an answer, first in ParseAnswer alone and then through AskLine
 * with a fake keyboard and a recorded console. ParseAnswer returns false for a line it rejects,
 * and AskLine then shows the redo message and asks again.
 */
#include "core/keyboard_input.h"

#include <gtest/gtest.h>

#include "support/fakes.h"

namespace talact {
namespace {

struct AnswerCase {
  const char* name;
  const char* line;
  bool accepted;
  const char* answer;
};

class ParseAnswerTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(ParseAnswerTest, FollowsTheAnswerRules) {
  // The preset text differs from the answers in the table, so the rows that expect "" show that an
  // accepted line overwrites it.
  std::string answer = "unchanged";
  EXPECT_EQ(ParseAnswer(GetParam().line, answer), GetParam().accepted);
  if (GetParam().accepted) {
    EXPECT_EQ(answer, GetParam().answer);
  }
}

// What follows a closing quote is dropped, as in "no"more, but a comma there rejects the line.
constexpr AnswerCase kAnswerCases[] = {
    {"Plain", "y", true, "y"},
    {"BlanksDropped", "   Yes  ", true, "Yes"},
    {"Empty", "", true, ""},
    {"OnlyBlanks", "    ", true, ""},
    {"QuotedKeepsBlanksAndCommas", R"(" a, b ")", true, " a, b "},
    {"QuotedEndsAtClosingQuote", R"("no"more)", true, "no"},
    {"LoneQuoteRunsToTheEnd", R"("open)", true, "open"},
    {"CommaOutsideQuotes", "y,n", false, ""},
    {"CommaAfterQuotes", R"("y",n)", false, ""},
};

INSTANTIATE_TEST_SUITE_P(Answers, ParseAnswerTest, ::testing::ValuesIn(kAnswerCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(AskLineTest, CommaShowsRedoFromStartAndAsksAgain) {
  testing::TranscriptSink sink;
  Console console(sink);
  testing::FakeKeyboard keyboard;
  keyboard.TypeLine("y,n");
  keyboard.TypeLine(" Y ");
  EXPECT_EQ(AskLine(console, keyboard, "SEND TO PRINTER?"), "Y");
  console.Settle(true);
  // AskLine adds "? " to the question, hence the doubled mark; the second blank before Y is the
  // typed one.
  EXPECT_EQ(sink.text, "SEND TO PRINTER?? y,n\nRedo from start\nSEND TO PRINTER??  Y\n");
}

TEST(AskLineTest, InputAtItsEndGivesAnEmptyAnswerAtOnce) {
  testing::TranscriptSink sink;
  Console console(sink);
  testing::FakeKeyboard keyboard;
  EXPECT_EQ(AskLine(console, keyboard, "SEND TO PRINTER?"), "");
  EXPECT_FALSE(WaitKey(console, keyboard));
  EXPECT_EQ(keyboard.waits, 1);
}

}  // namespace
}  // namespace talact
