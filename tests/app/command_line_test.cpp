#include "app/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace talact {
namespace {

using Request = CommandLine::Request;

struct LineCase {
  const char* name;
  std::vector<std::string> arguments;
  std::vector<std::string> words;
  std::optional<std::string> date = std::nullopt;
  bool dry_run = false;
  bool quiet = false;
  std::vector<std::string> directories = {};
  Request request = Request::kRun;
};
void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }

const LineCase kLineCases[] = {
    {"Nothing", {}, {}},
    {"WordsStayWordsInOrder", {"list", "now"}, {"list", "now"}},
    {"DashAloneIsAWord", {"-"}, {"-"}},
    {"EmptyWordIsAWord", {""}, {""}},
    {"DateSeparate", {"-d", "2026-12-25"}, {}, "12-25-2026"},
    {"DateJoined", {"-d2026-12-25"}, {}, "12-25-2026"},
    {"DateLongWithEquals", {"--date=2026-12-25"}, {}, "12-25-2026"},
    {"DateLongSeparate", {"--date", "2026-12-25"}, {}, "12-25-2026"},
    {"LastDateWins", {"-d", "2026-12-25", "-d", "2027-01-01"}, {}, "01-01-2027"},
    {"DryRun", {"-n"}, {}, std::nullopt, true},
    {"DryRunLong", {"--dry-run", "CHECK"}, {"CHECK"}, std::nullopt, true},
    {"DryRunShortened", {"--dry"}, {}, std::nullopt, true},
    {"Quiet", {"-q"}, {}, std::nullopt, false, true},
    {"QuietAfterTheWord", {"LIST", "--quiet"}, {"LIST"}, std::nullopt, false, true},
    {"DirectoriesInOrder", {"-C", "a", "--directory=b", "-Cc", "--directory", "d"}, {},
     std::nullopt, false, false, {"a", "b", "c", "d"}},
    {"ClusterEndsInAValue", {"-qnd", "2026-12-25", "check"}, {"check"}, "12-25-2026", true, true},
    {"ClusterWithJoinedValue", {"-qC/srv/bbs"}, {}, std::nullopt, false, true, {"/srv/bbs"}},
    {"ValueMayLookLikeAnOption", {"-C", "-q"}, {}, std::nullopt, false, false, {"-q"}},
    {"DoubleDashEndsOptions", {"-q", "--", "-x", "--lsit", "-n"}, {"-x", "--lsit", "-n"},
     std::nullopt, false, true},
    {"WordsAroundOptions", {"li", "-q", "st"}, {"li", "st"}, std::nullopt, false, true},
    {"HelpShort", {"-h"}, {}, std::nullopt, false, false, {}, Request::kHelp},
    {"HelpInACluster", {"-qh"}, {}, std::nullopt, false, true, {}, Request::kHelp},
    {"HelpAnswersBeforeALaterBadOption", {"--help", "--lsit"}, {}, std::nullopt, false, false,
     {}, Request::kHelp},
    {"VersionShortened", {"LIST", "--vers"}, {"LIST"}, std::nullopt, false, false, {},
     Request::kVersion},
};

class CommandLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(CommandLineTest, ReadsOptionsAndWords) {
  const LineCase& c = GetParam();
  const CommandLine line = ParseCommandLine(c.arguments);
  EXPECT_EQ(line.error, "");
  EXPECT_EQ(line.words, c.words);
  EXPECT_EQ(line.options.date, c.date);
  EXPECT_EQ(line.options.dry_run, c.dry_run);
  EXPECT_EQ(line.options.quiet, c.quiet);
  EXPECT_EQ(line.directories, c.directories);
  EXPECT_EQ(line.request, c.request);
}

INSTANTIATE_TEST_SUITE_P(Lines, CommandLineTest, ::testing::ValuesIn(kLineCases),
                         [](const auto& row) { return std::string(row.param.name); });

struct UsageErrorCase {
  const char* name;
  std::vector<std::string> arguments;
  const char* error;  // before "; see 'talact --help'"
};
void PrintTo(const UsageErrorCase& c, std::ostream* out) { *out << c.name; }

const UsageErrorCase kUsageErrorCases[] = {
    {"UnknownLong", {"--lsit"}, "unrecognized option '--lsit'"},
    {"UnknownLongWithValue", {"--colour=no"}, "unrecognized option '--colour=no'"},
    {"UnknownShort", {"-x"}, "invalid option -- 'x'"},
    {"UnknownShortInACluster", {"-qx"}, "invalid option -- 'x'"},
    {"UnknownAfterTheWord", {"LIST", "-x"}, "invalid option -- 'x'"},
    {"FirstErrorWinsOverALaterHelp", {"--lsit", "--help"}, "unrecognized option '--lsit'"},
    {"Ambiguous", {"--d=2026-12-25"},
     "option '--d' is ambiguous; possibilities: '--date' '--dry-run' '--directory'"},
    {"ValueForAFlag", {"--quiet=yes"}, "option '--quiet' doesn't allow an argument"},
    {"ValueForAShortenedFlag", {"--dry=1"}, "option '--dry-run' doesn't allow an argument"},
    {"ShortWithoutValue", {"-q", "-d"}, "option requires an argument -- 'd'"},
    {"LongWithoutValue", {"--directory"}, "option '--directory' requires an argument"},
    {"DateNoRealDay", {"-d", "2026-02-29"},
     "invalid date '2026-02-29': not a real day, written YYYY-MM-DD, of the years 0001 to 9999"},
    {"DateTakesTheNextWordWhatever", {"--date", "-q"},
     "invalid date '-q': not a real day, written YYYY-MM-DD, of the years 0001 to 9999"},
};

class UsageErrorTest : public ::testing::TestWithParam<UsageErrorCase> {};

TEST_P(UsageErrorTest, IsOneLinePointingToHelp) {
  const UsageErrorCase& c = GetParam();
  const CommandLine line = ParseCommandLine(c.arguments);
  EXPECT_EQ(line.error, std::string(c.error) + "; see 'talact --help'");
  EXPECT_EQ(line.request, Request::kRun);
}

INSTANTIATE_TEST_SUITE_P(Errors, UsageErrorTest, ::testing::ValuesIn(kUsageErrorCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ClockDateTest, RealDaysOfTheYearsOneTo9999InTheClocksOrder) {
  const std::pair<const char*, const char*> good[] = {
      {"2026-12-25", "12-25-2026"}, {"2024-02-29", "02-29-2024"}, {"2000-02-29", "02-29-2000"},
      {"0001-01-01", "01-01-0001"}, {"9999-12-31", "12-31-9999"}, {"2026-04-30", "04-30-2026"},
  };
  for (const auto& [date, clock] : good) EXPECT_EQ(ClockDate(date), clock) << date;
  for (const char* bad :
       {"2026-02-29", "1900-02-29", "0000-01-01", "2026-13-01", "2026-00-10", "2026-04-31",
        "2026-01-00", "2026-4-1", "26-12-25", "2026/12/25", "2026-12-25x", "", "+026-12-25",
        "2026-12-2 ", "20-6-12-25", "10000-01-01"}) {
    EXPECT_EQ(ClockDate(bad), std::nullopt) << bad;
  }
}

TEST(EnterDirectoriesTest, EachRelativeOneFromTheOneBeforeAndTheFirstFailureNamed) {
  const auto start = std::filesystem::current_path();
  testing::TempDir dir;
  dir.MakeDir("a");
  dir.MakeDir("a/b");
  dir.Write("a/file", "x");
  std::string error;
  EXPECT_TRUE(EnterDirectories({dir.path(), "a", "b"}, error)) << error;
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(dir.Path("a/b")));

  EXPECT_FALSE(EnterDirectories({"..", "file", "b"}, error));
  EXPECT_EQ(error, "cannot enter directory 'file': Not a directory");
  EXPECT_FALSE(EnterDirectories({"missing"}, error));
  EXPECT_EQ(error, "cannot enter directory 'missing': No such file or directory");
  std::filesystem::current_path(start);
}

}  // namespace
}  // namespace talact
