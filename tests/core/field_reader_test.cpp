/*
 * Runs FieldReader over short texts and checks how it splits them into lines, text fields and
 * integers. ReadAll carries out a list of reads on one reader, so each case also shows where a
 * read leaves off for the next one. Failing reads are checked for their error number, origin and
 * reason. A last test moves the end of a field through many positions to catch a scan that goes
 * wrong at one of them.
 */
#include "core/field_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors.h"
#include "support/error_number.h"

namespace talact {
namespace {

// Each read of a sequence, written as its kind and what it gave: "L:text", "T:text", "I:12".
enum class Read : std::uint8_t { kLine, kText, kInteger };

// The name IN.TXT is just the origin that errors report; the characters come from the text
// argument. Results are tagged by kind, so an integer 3 and a field "3" can't be confused.
std::vector<std::string> ReadAll(std::string_view text, const std::vector<Read>& reads) {
  FieldReader reader(text, "IN.TXT");
  std::vector<std::string> out;
  for (const Read read : reads) {
    switch (read) {
      case Read::kLine:
        out.push_back("L:" + reader.ReadLine());
        break;
      case Read::kText:
        out.push_back("T:" + std::string(reader.ReadTextField()));
        break;
      case Read::kInteger:
        out.push_back("I:" + std::to_string(reader.ReadIntegerField()));
        break;
    }
  }
  // Adds a marker for unread text, so a case fails when a reader stops too early as well as when
  // it gives a wrong value.
  if (!reader.AtEnd()) out.emplace_back("(more)");
  return out;
}

struct ReadCase {
  const char* name;
  const char* text;
  std::vector<Read> reads;
  std::vector<std::string> results;  // "(more)" last when the text is not at its end
};

class FieldReaderTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(FieldReaderTest, Reads) {
  EXPECT_EQ(ReadAll(GetParam().text, GetParam().reads), GetParam().results);
}

using enum Read;

// In "3\r\n 12,7 rest" the first integer takes its line end along, the second skips a blank and
// ends at the comma, and the third stops before the blank, which is why the line read after it
// starts with one. Text without digits gives 0 and is used up. A half rounds to the even
// neighbour: 2.5 to 2, 3.5 to 4.
const ReadCase kReadCases[] = {
    {"LineKeepsBlanksAndCommas", " lead, comma\r\n", {kLine}, {"L: lead, comma"}},
    {"LinesEndInCrLfCrOrLf",
     "a\r\nb\rc\nd",
     {kLine, kLine, kLine, kLine},
     {"L:a", "L:b", "L:c", "L:d"}},
    {"LfCrIsTwoLineEnds", "a\n\rb", {kLine, kLine, kLine}, {"L:a", "L:", "L:b"}},
    {"EmptyLine", "\r\nx\r\n", {kLine, kLine}, {"L:", "L:x"}},
    {"LastLineWithoutLineEnd", "last", {kLine}, {"L:last"}},
    {"Byte26EndsTheText", "one\r\ntwo\x1Athree\r\n", {kLine, kLine}, {"L:one", "L:two"}},
    {"FieldPerLine", "ON\r\nOFF\r\n", {kText, kText}, {"T:ON", "T:OFF"}},
    {"FieldPerLfLine", "ON\nOFF\rON\n", {kText, kText, kText}, {"T:ON", "T:OFF", "T:ON"}},
    {"EmptyLfLineIsAnEmptyField", "ON\n\nON\n", {kText, kText, kText}, {"T:ON", "T:", "T:ON"}},
    {"FieldBlanksDropped", "  ON  \r\n", {kText}, {"T:ON"}},
    {"CommaSplitsFields", "ON, New Year\r\n", {kText, kText}, {"T:ON", "T:New Year"}},
    {"EmptyLineIsAnEmptyField", "ON\r\n\r\nON\r\n", {kText, kText, kText}, {"T:ON", "T:", "T:ON"}},
    {"QuotedKeepsBlanksAndCommas", "\" a, b \",c\r\n", {kText, kText}, {"T: a, b ", "T:c"}},
    {"LoneQuoteEndsAtTheLineEnd", "\"open\r\nnext\r\n", {kText, kText}, {"T:open", "T:next"}},
    {"LoneQuoteEndsAtAnLf", "\"open\nnext\n", {kText, kText}, {"T:open", "T:next"}},
    {"TextAfterAClosingQuoteIsTheNextField", "\"a\" b\r\n", {kText, kText}, {"T:a", "T:b"}},
    {"IntegersEndAtBlankCommaOrLineEnd",
     "3\r\n 12,7 rest\r\n",
     {kInteger, kInteger, kInteger, kLine},
     {"I:3", "I:12", "I:7", "L: rest"}},
    {"IntegerOfNoDigitsIsZero",
     "-2\r\nabc\r\n\r\n",
     {kInteger, kInteger, kInteger},
     {"I:-2", "I:0", "I:0"}},
    {"IntegersEndAtAnLf", "3\n12\n\n", {kInteger, kInteger, kInteger}, {"I:3", "I:12", "I:0"}},
    {"IntegerRounds", "2.5,3.5\r\n", {kInteger, kInteger}, {"I:2", "I:4"}},
    {"UnreadRestIsNoEnd", "a\r\nb\r\n", {kLine}, {"L:a", "(more)"}},
};

INSTANTIATE_TEST_SUITE_P(Texts, FieldReaderTest, ::testing::ValuesIn(kReadCases),
                         [](const auto& row) { return std::string(row.param.name); });

struct ErrorCase {
  const char* name;
  const char* text;
  std::vector<Read> reads;  // the last one fails
  int number;
  const char* reason;
};

class FieldReaderErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(FieldReaderErrorTest, RaisesTheNumberNamingTheOrigin) {
  const auto error = testing::ErrorOf([this] { ReadAll(GetParam().text, GetParam().reads); });
  // Has to be an ASSERT, since the lines below read the optional, which is empty when no error was
  // raised.
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->number(), GetParam().number);
  EXPECT_EQ(error->path(), "IN.TXT");
  EXPECT_EQ(error->reason(), GetParam().reason);
}

// Integers have to fit in 16 signed bits, -32768 to 32767, and the cases lie one step outside. A
// field of blanks fails like an empty text, because the blanks are skipped before anything is
// read. The byte 26 literal is split in two because a hex escape would otherwise take the digit 3
// as its own.
const ErrorCase kErrorCases[] = {
    {"LineAfterTheLast", "a\r\n", {kLine, kLine}, kReadPastEnd, "read past the end of the file"},
    {"FieldOfEmptyText", "", {kText}, kReadPastEnd, "read past the end of the file"},
    {"FieldOfBlanksOnly", "   ", {kText}, kReadPastEnd, "read past the end of the file"},
    {"IntegerAfterByte26",
     "\x1A"
     "3\r\n",
     {kInteger},
     kReadPastEnd,
     "read past the end of the file"},
    {"IntegerOverSixteenBits",
     "32768\r\n",
     {kInteger},
     kOverflow,
     "number too large for its field: 32768"},
    {"IntegerUnderSixteenBits",
     "-32769\r\n",
     {kInteger},
     kOverflow,
     "number too large for its field: -32769"},
};

INSTANTIATE_TEST_SUITE_P(Texts, FieldReaderErrorTest, ::testing::ValuesIn(kErrorCases),
                         [](const auto& row) { return std::string(row.param.name); });

// A field ends at its first comma, quote or line end wherever that falls in the text, among
// bytes of every value.
TEST(FieldReaderScanTest, FieldsEndAtTheFirstEndWhereverItFalls) {
  // The leading x puts the first end at offsets 1 to 40, so it falls at different places in
  // whatever blocks a scan may read.
  for (std::size_t length = 0; length < 40; ++length) {
    std::string field;
    // 0xAC, 0x8D and 0xA2 are the comma, carriage return and quote with the top bit set. They
    // belong to the field, and a scan that ignored that bit would stop at them.
    for (std::size_t i = 0; i < length; ++i) field += "ab\xAC\x8D\xA2z9"[i % 7];
    for (const std::string end : {",", "\r\n", "\n"}) {
      // With length 2 and a comma this is xab,rest,"qab" and a line end. The three ends give the
      // same fields, since a line end separates fields just as a comma does, and the quoted copy
      // tests the search for the closing quote.
      const std::string text = "x" + field + end + "rest,\"q" + field + "\"\r\n";
      FieldReader reader(text, "IN.TXT");
      EXPECT_EQ(reader.ReadTextField(), "x" + field) << length;
      EXPECT_EQ(reader.ReadTextField(), "rest") << length;
      EXPECT_EQ(reader.ReadTextField(), "q" + field) << length;
      EXPECT_TRUE(reader.AtEnd()) << length;
    }
  }
}

}  // namespace
}  // namespace talact
