/*
 * Feeds sample screens to ScreenScanner and compares the findings it returns with those each table
 * row expects, in order. Each screen goes through two fresh scanners, once whole and once byte by
 * byte, with Finish called after the last Feed to collect the result. An empty list of findings
 * means that the screen passes. The UTF-8 detector also gets a test of its own, which checks its
 * verdict between feeds.
 */
#include "swap/screen_check.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace talact {
namespace {

using Check = ScreenFinding::Check;

std::string Repeat(std::string_view piece, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += piece;
  return text;
}

// A SAUCE record as drawing programs append it: "SAUCE00" and 121 bytes more.
std::string Sauce() { return "SAUCE00" + std::string(121, ' '); }

// The numbers in a finding are the line and column, both from 1, of the first place it applies to;
// a finding about the screen as a whole, such as UTF-8, has 0 and 0.
struct ScanCase {
  const char* name;
  std::string screen;
  std::vector<ScreenFinding> findings;
};
// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its raw
// bytes.
void PrintTo(const ScanCase& c, std::ostream* out) { *out << c.name; }

const std::string kTop = "@CLS@\r\n";

const ScanCase kScanCases[] = {
    {"Clean", kTop + "@0F@Hello\r\n\x1b[1;31mworld\r\n", {}},
    {"WideRowAtItsEightyFirstColumn",
     kTop + Repeat("x", 80) + "\r\n" + Repeat("y", 81) + "\r\n" + Repeat("z", 90) + "\r\n",
     {{Check::kWideRow, 3, 81, "2 lines"}}},
    {"CodesAndSequencesTakeNoColumn",
     kTop + "@0F@" + Repeat("x", 40) + "\x1b[1;31m@CLS@\x1b[2C" + Repeat("x", 40) + "@1e@\r\n",
     {}},
    {"TabsGoToTheNextStop",
     kTop + "ab\tc" + Repeat("\t", 9) + "x\r\n" + Repeat("\t", 10) + "xy\r\n",
     {{Check::kWideRow, 3, 81, "1 line"}}},
    {"FirstLineThatDraws", "  Art at the top\r\nmore\r\n", {{Check::kFirstLineDraws, 1, 3, {}}}},
    {"FirstLineOfCodesBlanksAndSequences", " @0F@ @CLS@\x1b[0m\t \r\nart\r\n", {}},
    {"FirstLineCodeTheBoardExpands", "@USER@\r\nart\r\n", {{Check::kFirstLineDraws, 1, 1, {}}}},
    {"TheFirstLineIsNeverTooWide", Repeat("@0F@", 1) + "\r\n" + "x\r\n", {}},
    {"TwentyFiveRowsAndTheirLastLineEnd", kTop + Repeat("x\r\n", 24), {}},
    {"RowTwentySix", kTop + Repeat("x\r\n", 24) + "last", {{Check::kBelowLastRow, 26, 1, {}}}},
    {"AnEmptyRowTwentySixThatALineEndFollows",
     kTop + Repeat("x\r\n", 24) + "\r\n",
     {{Check::kBelowLastRow, 26, 1, {}}}},
    {"WrappedRowsCount",
     kTop + Repeat("x", 100) + "\r\n" + Repeat("x\r\n", 23) + "y",
     {{Check::kWideRow, 2, 81, "1 line"}, {Check::kBelowLastRow, 25, 1, {}}}},
    {"SauceRecordAfterByte26",
     kTop + "art\r\n\x1a" + Sauce(),
     {{Check::kAfterEndOfFile, 3, 1, "128 bytes, a SAUCE record"}}},
    {"OtherBytesAfterByte26", kTop + "art\x1a\r\n", {{Check::kAfterEndOfFile, 2, 4, "2 bytes"}}},
    {"Byte26Last", kTop + "art\r\n\x1a", {}},
    {"SavedAsUtf8",
     kTop + "\u2554\u2550\u2557 caf\u00e9\r\n",
     {{Check::kUtf8, 0, 0, "4 CP437 characters written as UTF-8"}}},
    {"Cp437Itself", kTop + "\xc9\xcd\xbb caf\x82\r\n", {}},
    {"Utf8WithoutCp437Characters", kTop + "\u20ac 5\r\n", {}},
    {"Utf8ThenAByteOfCp437", kTop + "\u2554\xc9\r\n", {}},
    {"OverlongForm", kTop + "\u2554\xc0\xaf\r\n", {}},
    {"Utf8CutShort", kTop + "\u2554\xe2\x95", {}},
    {"Utf8OnlyAfterByte26", kTop + "art\x1a\u2554", {{Check::kAfterEndOfFile, 2, 4, "3 bytes"}}},
    {"UnknownCodes",
     kTop + "Hi @USER@, @cls@ @0f@ @ZZ@ @USER@ me @ home@ a@@b@\r\n",
     {{Check::kUnknownCodes, 2, 4, "@USER@ @cls@ @ZZ@ @b@"}}},
    {"TooLongForACode", kTop + "@ABCDEFGHIJKLM@\r\n", {}},
};

class ScreenScannerTest : public ::testing::TestWithParam<ScanCase> {};

// The same findings whether the screen comes whole or a byte at a time.
TEST_P(ScreenScannerTest, FindsWhatACallerWouldSee) {
  const ScanCase& c = GetParam();
  const std::vector<ScreenFinding>& expected = c.findings;
  ScreenScanner whole;
  whole.Feed(c.screen);
  EXPECT_EQ(whole.Finish(), expected);
  ScreenScanner bytes;
  // The view points at the loop variable and is good for this one call, so codes, escape sequences
  // and characters split between calls must be carried in the scanner's own state.
  for (const char byte : c.screen) bytes.Feed(std::string_view(&byte, 1));
  EXPECT_EQ(bytes.Finish(), expected);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenScannerTest, ::testing::ValuesIn(kScanCases),
                         [](const auto& row) { return std::string(row.param.name); });

// U+2554 is a CP437 character, so it alone counts as saved in UTF-8, yet the verdict stays open.
// Byte 0xFF occurs in no UTF-8 text and settles it; the valid character fed afterwards must not
// bring the old verdict back.
TEST(Utf8DetectorTest, StopsAtTheFirstByteThatIsNoUtf8) {
  Utf8Detector detector;
  detector.Feed("\u2554");
  EXPECT_TRUE(detector.SavedAsUtf8());
  EXPECT_FALSE(detector.Settled());
  detector.Feed("\xff");
  EXPECT_TRUE(detector.Settled());
  detector.Feed("\u2550");
  EXPECT_FALSE(detector.SavedAsUtf8());
}

}  // namespace
}  // namespace talact
