/*
 * Checks the season list, where a line holds an MMDD-MMDD range, one to nine codes and perhaps a
 * comment after a semicolon. `ReadSeasonList` puts good lines into `seasons` in file order and bad
 * ones into `bad_lines` with a reason, both with their line numbers, and reads on after a bad
 * line. One table covers good lists, another bad lines. The tests of `LoadSeasonList` then use
 * files in the harness's directory, where bad lines become warnings.
 */
#include "settings/season_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_harness.h"

namespace talact {
namespace {

using Bad = SeasonList::BadLine;

// Builds an expected season. `range` is the text as the file has it, kept beside the two days
// parsed from it.
Season SeasonOf(const char* range, MonthDay first, MonthDay last, std::vector<std::string> codes,
                int line) {
  return {range, first, last, std::move(codes), line};
}

struct GoodCase {
  const char* name;
  const char* text;
  std::vector<Season> seasons;
};

class ReadSeasonListTest : public ::testing::TestWithParam<GoodCase> {};

TEST_P(ReadSeasonListTest, ReadsEverySeasonWithItsLine) {
  const SeasonList list = ReadSeasonList(GetParam().text);
  EXPECT_EQ(list.seasons, GetParam().seasons);
  // Comments and blank lines must not be reported as bad, so the list has to be empty and not just
  // ignored.
  EXPECT_EQ(list.bad_lines, std::vector<Bad>{});
}

const GoodCase kGoodCases[] = {
    {"OverTheYearEnd",
     "1215-0106 SNOW\r\n",
     {SeasonOf("1215-0106", {12, 15}, {1, 6}, {"SNOW"}, 1)}},
    {"CommentsAndBlankLinesCountAsLines",
     "; winter art\r\n\r\n   \t\r\n1201-0229 SNOW ICE ; two to draw from\r\n",
     {SeasonOf("1201-0229", {12, 1}, {2, 29}, {"SNOW", "ICE"}, 4)}},
    {"TabsAndBlanksAroundTheFields",
     "\t 1017-1031\t\tHall_1  Hall-2\t",
     {SeasonOf("1017-1031", {10, 17}, {10, 31}, {"Hall_1", "Hall-2"}, 1)}},
    {"CommentRightAfterACode",
     "0101-0131 JAN;note",
     {SeasonOf("0101-0131", {1, 1}, {1, 31}, {"JAN"}, 1)}},
    {"NineCodesOfEightCharacters",
     "0301-0531 SPRING01 SPRING02 SPRING03 SPRING04 SPRING05 SPRING06 SPRING07 SPRING08 S",
     {SeasonOf("0301-0531", {3, 1}, {5, 31},
               {"SPRING01", "SPRING02", "SPRING03", "SPRING04", "SPRING05", "SPRING06", "SPRING07",
                "SPRING08", "S"},
               1)}},
    {"LeapDayAlone", "0229-0229 LEAP", {SeasonOf("0229-0229", {2, 29}, {2, 29}, {"LEAP"}, 1)}},
    {"OneDay", "1231-1231 nye", {SeasonOf("1231-1231", {12, 31}, {12, 31}, {"nye"}, 1)}},
    // Seasons may overlap; the file's order is kept for the lookup.
    {"SeveralInFileOrder",
     "1201-0228 WINTER\n1224-1226 XMAS\r0101-1231 YEAR",
     {SeasonOf("1201-0228", {12, 1}, {2, 28}, {"WINTER"}, 1),
      SeasonOf("1224-1226", {12, 24}, {12, 26}, {"XMAS"}, 2),
      SeasonOf("0101-1231", {1, 1}, {12, 31}, {"YEAR"}, 3)}},
    {"CtrlZEndsTheList",
     "1201-0228 SNOW\r\n\x1A"
     "0301-0531 SPRING\r\n",
     {SeasonOf("1201-0228", {12, 1}, {2, 28}, {"SNOW"}, 1)}},
    {"ByteOrderMarkSkipped",
     "\xEF\xBB\xBF"
     "1201-0228 SNOW",
     {SeasonOf("1201-0228", {12, 1}, {2, 28}, {"SNOW"}, 1)}},
    {"CommentsAndBlankLinesOnly", "; no seasons yet\r\n\r\n  ;\r\n", {}},
};

INSTANTIATE_TEST_SUITE_P(Lists, ReadSeasonListTest, ::testing::ValuesIn(kGoodCases),
                         [](const auto& row) { return std::string(row.param.name); });

struct BadCase {
  const char* name;
  std::string line;
  std::string reason;
};

class BadSeasonLineTest : public ::testing::TestWithParam<BadCase> {};

// The bad line is the second; the seasons around it are kept.
TEST_P(BadSeasonLineTest, IsLeftOutWithWhyAndTheOthersStay) {
  const SeasonList list =
      ReadSeasonList("1201-0228 SNOW\r\n" + GetParam().line + "\r\n0601-0831 SUN\r\n");
  ASSERT_EQ(list.seasons.size(), 2U);
  EXPECT_EQ(list.seasons[0].line, 1);
  EXPECT_EQ(list.seasons[1].line, 3);
  // The whole list is compared, so a bad line must give exactly one reason.
  EXPECT_EQ(list.bad_lines, (std::vector<Bad>{{2, GetParam().reason}}));
}

// Fields end at blanks, so in "1201 0228" the range quoted is 1201 alone. The sign in +201 shows
// that all four places must be digits, not merely something that reads as a number. Days are
// checked against their month: 0230 and 0431 are refused although their digits are well formed. A
// comment is cut off before the codes are looked for, so "; codes to come" supplies none. A comma
// does not separate codes here, unlike fields in the switch and holiday lists; it makes SNOW,ICE
// one bad code.
const BadCase kBadCases[] = {
    {"SlashesInTheRange", "12/01-02/28 SNOW", "the range '12/01-02/28' is not MMDD-MMDD"},
    {"ThreeDigitDay", "121-0228 SNOW", "the range '121-0228' is not MMDD-MMDD"},
    {"BlankInPlaceOfTheDash", "1201 0228 SNOW", "the range '1201' is not MMDD-MMDD"},
    {"LetterInTheRange", "12O1-0228 SNOW", "the range '12O1-0228' is not MMDD-MMDD"},
    {"SignInTheRange", "+201-0228 SNOW", "the range '+201-0228' is not MMDD-MMDD"},
    {"CodeFirst", "SNOW 1201-0228", "the range 'SNOW' is not MMDD-MMDD"},
    {"MonthThirteen", "1301-0105 SNOW", "1301 is no day of any year"},
    {"MonthZero", "0001-0105 SNOW", "0001 is no day of any year"},
    {"DayZero", "1200-1231 SNOW", "1200 is no day of any year"},
    {"ThirtiethOfFebruary", "0201-0230 SNOW", "0230 is no day of any year"},
    {"ThirtyFirstOfApril", "0431-0501 SNOW", "0431 is no day of any year"},
    {"NoCode", "1201-0228", "no code follows the range"},
    {"OnlyACommentAfterTheRange", "1201-0228 ; codes to come", "no code follows the range"},
    {"TenCodes", "1201-0228 A B C D E F G H I J", "10 codes, more than nine"},
    {"CodeOfNineCharacters", "1201-0228 SNOWFLAKE",
     "the code 'SNOWFLAKE' is not 1 to 8 letters, digits, _ or -"},
    {"CodeWithItsExtension", "1201-0228 SNOW.BBS",
     "the code 'SNOW.BBS' is not 1 to 8 letters, digits, _ or -"},
    {"CodeOutOfTheScreenDirectory", "1201-0228 ..\\X",
     "the code '..\\X' is not 1 to 8 letters, digits, _ or -"},
    {"CodesApartByAComma", "1201-0228 SNOW,ICE",
     "the code 'SNOW,ICE' is not 1 to 8 letters, digits, _ or -"},
    {"LetterOutsideAscii", "1201-0228 CAF\x82",
     "the code 'CAF\x82' is not 1 to 8 letters, digits, _ or -"},
    // A bad code anywhere leaves the whole line out.
    {"BadCodeAfterGoodOnes", "1201-0228 SNOW ICE SLEET!",
     "the code 'SLEET!' is not 1 to 8 letters, digits, _ or -"},
};

INSTANTIATE_TEST_SUITE_P(Lines, BadSeasonLineTest, ::testing::ValuesIn(kBadCases),
                         [](const auto& row) { return std::string(row.param.name); });

// A plain TEST can share the fixture's name because the parameterised suite runs as
// Lines/BadSeasonLineTest.
TEST(BadSeasonLineTest, AHugeFieldIsQuotedAbridged) {
  // The code is 1,048,576 characters long. Quoted whole it would fill the reason, so a reason
  // under 400 characters proves it was shortened; 400 is the bound of this test, not the exact
  // length.
  const SeasonList list = ReadSeasonList("1201-0228 " + std::string(1U << 20U, 'W'));
  ASSERT_EQ(list.bad_lines.size(), 1U);
  EXPECT_LT(list.bad_lines[0].reason.size(), 400U);
}

class LoadSeasonListTest : public ::testing::Test {
 protected:
  // Returns the good seasons; the bad lines can be seen in `harness.diagnostics` alone.
  std::vector<Season> Load() {
    auto seasons = LoadSeasonList(harness.files, step.channel, harness.diagnostics);
    EXPECT_FALSE(step.channel.IsOpen());
    return seasons;
  }
  testing::RunHarness harness;
  RunParts step{harness.Host()};
};

TEST_F(LoadSeasonListTest, MissingEmptyOrCommentsOnlyIsNoSeasonAndNoWord) {
  EXPECT_TRUE(Load().empty());
  harness.dir.Write("SEASONS.LST", "");
  EXPECT_TRUE(Load().empty());
  harness.dir.Write("SEASONS.LST", "; winter art from next year on\r\n\r\n");
  EXPECT_TRUE(Load().empty());
  // Messages pile up over the three loads, so one check at the end covers them all.
  EXPECT_TRUE(harness.diagnostics.lines.empty());
}

TEST_F(LoadSeasonListTest, EachBadLineIsAWarningNamingTheFileAndTheLine) {
  harness.dir.Write("SEASONS.LST", "1201-0228 SNOW\r\n1301-0105 X\r\n\r\n0601-0831\r\n");
  const std::vector<Season> seasons = Load();
  ASSERT_EQ(seasons.size(), 1U);
  EXPECT_EQ(seasons[0].codes, std::vector<std::string>{"SNOW"});
  const std::string path = harness.dir.Path("SEASONS.LST");
  EXPECT_EQ(harness.diagnostics.lines,
            (std::vector<std::string>{
                "warning: " + path + ":2: 1301 is no day of any year; the line is skipped",
                "warning: " + path + ":4: no code follows the range; the line is skipped"}));
}

TEST_F(LoadSeasonListTest, FoundInAnyLetterCaseTheExactNameFirst) {
  harness.dir.Write("seasons.lst", "0601-0831 SUN\r\n");
  // The size is asserted before `[0]` is used, since indexing an empty vector is undefined.
  ASSERT_EQ(Load().size(), 1U);
  EXPECT_EQ(Load()[0].codes, std::vector<std::string>{"SUN"});
  // Both spellings now exist. The exact name wins, so SNOW replaces SUN, and the two files are not
  // merged.
  harness.dir.Write("SEASONS.LST", "1201-0228 SNOW\r\n");
  EXPECT_EQ(Load()[0].codes, std::vector<std::string>{"SNOW"});
}

}  // namespace
}  // namespace talact
