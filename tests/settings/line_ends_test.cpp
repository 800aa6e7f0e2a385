// The setup files as DOS, Linux and old Mac editors save them, with and without the
// byte-order mark an editor on Windows writes: all give what the DOS file gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/config_file.h"
#include "settings/extra_holidays.h"
#include "settings/season_list.h"
#include "settings/switch_list.h"
#include "support/run_harness.h"

namespace talact {
namespace {

using testing::CrLf;

// Blanks and a comma in whole lines, fields with blanks, an empty field and a quoted one.
std::string Config() {
  return CrLf({" Holiday screens, main board", "", "WELCOME.BBS", "C:\\HOL", "C:\\BOARD", " a ",
               "2", "NORMAL 1.BBS", "WINTER.SCR"});
}

std::string Switches() {
  std::vector<std::string> lines = {"ON", "off", "ON, New Year", "", " On "};
  lines.resize(101, "OFF");
  return CrLf(lines);
}

std::string ExtraHolidays() {
  return CrLf({"0704FETE", "1225XMAS,\"0101 NY\"", "", "0202GHOG", ""});
}

// A comment, a blank line, a tab and a comment after the codes.
std::string Seasons() {
  return CrLf({"; winter", "", "1201-0229\tSNOW ICE ; drawn", "1301-0101 BAD", "0601-0831 SUN"});
}

// `crlf` with each CR LF made `line_end`, after `mark`.
std::string Saved(const std::string& crlf, std::string_view line_end, std::string_view mark) {
  std::string out(mark);
  for (std::size_t at = 0; at < crlf.size(); ++at) {
    if (crlf.compare(at, 2, "\r\n") == 0) {
      out += line_end;
      ++at;
    } else {
      out += crlf[at];
    }
  }
  return out;
}

struct StyleCase {
  const char* name;
  const char* line_end;
  const char* mark;
};

class LineEndTest : public ::testing::TestWithParam<StyleCase> {
 protected:
  std::string Like(const std::string& crlf) {
    return Saved(crlf, GetParam().line_end, GetParam().mark);
  }
};

TEST_P(LineEndTest, GiveWhatTheDosFileGives) {
  EXPECT_EQ(ReadSettings(Like(Config())), ReadSettings(Config()));
  EXPECT_EQ(ReadSwitchList(Like(Switches())), ReadSwitchList(Switches()));
  EXPECT_EQ(ReadExtraHolidays(Like(ExtraHolidays())), ReadExtraHolidays(ExtraHolidays()));
  EXPECT_EQ(ReadSeasonList(Like(Seasons())), ReadSeasonList(Seasons()));
}

const StyleCase kStyleCases[] = {
    {"Dos", "\r\n", ""},
    {"Linux", "\n", ""},
    {"OldMac", "\r", ""},
    {"DosWithByteOrderMark", "\r\n", "\xEF\xBB\xBF"},
    {"LinuxWithByteOrderMark", "\n", "\xEF\xBB\xBF"},
};

INSTANTIATE_TEST_SUITE_P(Styles, LineEndTest, ::testing::ValuesIn(kStyleCases),
                         [](const auto& row) { return std::string(row.param.name); });

// What the DOS files above give, so that the comparisons compare something.
TEST(LineEndTest, DosFilesGiveTheirSettings) {
  const Settings settings = ReadSettings(Config());
  EXPECT_EQ(settings.ConfigLine1, " Holiday screens, main board");
  EXPECT_EQ(settings.BoardDir, "C:\\BOARD\\");
  EXPECT_TRUE(settings.AnsiOn());
  EXPECT_EQ(settings.SwapFile(2), "WINTER.SCR");

  const SwitchFlags flags = ReadSwitchList(Switches());
  EXPECT_EQ(std::vector<int>(flags.begin() + 1, flags.begin() + 8),
            (std::vector<int>{1, 0, 1, 0, 0, 1, 0}));

  EXPECT_EQ(ReadExtraHolidays(ExtraHolidays()).fields,
            (std::vector<std::string>{"0704FETE", "1225XMAS", "0101 NY", "", "0202GHOG"}));

  const SeasonList seasons = ReadSeasonList(Seasons());
  ASSERT_EQ(seasons.seasons.size(), 2U);
  EXPECT_EQ(seasons.seasons[0].codes, (std::vector<std::string>{"SNOW", "ICE"}));
  EXPECT_EQ(seasons.seasons[1].line, 5);
  ASSERT_EQ(seasons.bad_lines.size(), 1U);
  EXPECT_EQ(seasons.bad_lines[0].line, 4);
}

TEST(ByteOrderMarkTest, CountsOnlyAtTheStart) {
  EXPECT_EQ(ReadExtraHolidays("0704FETE\r\n\xEF\xBB\xBF"
                              "1225XMAS\r\n")
                .fields,
            (std::vector<std::string>{"0704FETE",
                                      "\xEF\xBB\xBF"
                                      "1225XMAS"}));
}

}  // namespace
}  // namespace talact
