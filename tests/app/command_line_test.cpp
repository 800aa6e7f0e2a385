/*
 * Checks how an argument list becomes a `CommandLine`, how dates are read and how directories are
 * entered. Two tables drive the parser: an accepted line is flattened to one string by `Dump` and
 * compared whole, so an option set by mistake shows up as surely as one missing, while a refused
 * line is compared by its error text. The date helpers and `EnterDirectories` are called directly
 * with good and bad input.
 */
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

// The brackets keep a single empty word visible: a list holding just "" gives "[]", while `Dump`
// leaves out an empty list altogether.
std::string Joined(const std::vector<std::string>& items) {
  std::string joined;
  for (const auto& item : items) joined += (joined.empty() ? "" : ",") + item;
  return "[" + joined + "]";
}

// What a command line asks for, as one line: only what differs from a plain run.
std::string Dump(const CommandLine& line) {
  // Parts follow this fixed order, not that of the arguments: "-qnd 2026-12-25 check" is expected
  // as "words=[check] date=12-25-2026 dry-run quiet".
  std::vector<std::string> parts;
  if (!line.words.empty()) parts.push_back("words=" + Joined(line.words));
  if (line.options.date) parts.push_back("date=" + *line.options.date);
  // Tested apart from `date`, so if a later -d left the earlier kind of value set, both would be
  // printed and the "last one wins" cases would fail.
  if (line.options.days_from_today) {
    parts.push_back("days=" + std::to_string(*line.options.days_from_today));
  }
  if (line.options.dry_run) parts.emplace_back("dry-run");
  if (line.options.quiet) parts.emplace_back("quiet");
  if (!line.directories.empty()) parts.push_back("C=" + Joined(line.directories));
  if (line.request == Request::kHelp) parts.emplace_back("help");
  if (line.request == Request::kVersion) parts.emplace_back("version");
  std::string dump;
  for (const auto& part : parts) dump += (dump.empty() ? "" : " ") + part;
  return dump;
}

struct LineCase {
  const char* name;
  // Without the program name, one element per word as a shell would pass them.
  std::vector<std::string> arguments;
  const char* expected;  // as `Dump` writes it
};
// GoogleTest finds this overload through the argument's namespace and prints the case's name in
// place of the raw bytes of the struct.
void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }

// A short option that needs a value takes the rest of its word, or the next word if nothing is
// left. In "-qd-3", q is a flag and d takes "-3", giving "days=-3 quiet"; in "-qC/srv/bbs", C
// takes "/srv/bbs". A long option may be cut short while it still fits just one, as "--dry" does.
const LineCase kLineCases[] = {
    {"Nothing", {}, ""},
    {"WordsStayWordsInOrder", {"list", "now"}, "words=[list,now]"},
    {"DashAloneIsAWord", {"-"}, "words=[-]"},
    {"EmptyWordIsAWord", {""}, "words=[]"},
    {"DateSeparate", {"-d", "2026-12-25"}, "date=12-25-2026"},
    {"DateJoined", {"-d2026-12-25"}, "date=12-25-2026"},
    {"DateLongWithEquals", {"--date=2026-12-25"}, "date=12-25-2026"},
    {"DateLongSeparate", {"--date", "2026-12-25"}, "date=12-25-2026"},
    {"LastDateWins", {"-d", "2026-12-25", "-d", "2027-01-01"}, "date=01-01-2027"},
    {"Tomorrow", {"--date=tomorrow"}, "days=1"},
    // The word after -d is its value, so a day back reads as one.
    {"DaysBackSeparate", {"-d", "-3"}, "days=-3"},
    {"DaysBackLongSeparate", {"--date", "-3", "-q"}, "days=-3 quiet"},
    {"DaysBackJoined", {"-qd-3"}, "days=-3 quiet"},
    {"LastDateWinsOverDays", {"-d", "+2", "-d", "2027-01-01"}, "date=01-01-2027"},
    {"LastDaysWinOverADate", {"-d", "2027-01-01", "-d", "today"}, "days=0"},
    {"DryRun", {"-n"}, "dry-run"},
    {"DryRunLong", {"--dry-run", "CHECK"}, "words=[CHECK] dry-run"},
    {"DryRunShortened", {"--dry"}, "dry-run"},
    {"Quiet", {"-q"}, "quiet"},
    {"QuietAfterTheWord", {"LIST", "--quiet"}, "words=[LIST] quiet"},
    {"DirectoriesInOrder", {"-C", "a", "--directory=b", "-Cc", "--directory", "d"}, "C=[a,b,c,d]"},
    {"ClusterEndsInAValue",
     {"-qnd", "2026-12-25", "check"},
     "words=[check] date=12-25-2026 dry-run quiet"},
    {"ClusterWithJoinedValue", {"-qC/srv/bbs"}, "quiet C=[/srv/bbs]"},
    {"ValueMayLookLikeAnOption", {"-C", "-q"}, "C=[-q]"},
    {"DoubleDashEndsOptions", {"-q", "--", "-x", "--lsit", "-n"}, "words=[-x,--lsit,-n] quiet"},
    {"WordsAroundOptions", {"li", "-q", "st"}, "words=[li,st] quiet"},
    {"HelpShort", {"-h"}, "help"},
    {"HelpInACluster", {"-qh"}, "quiet help"},
    {"HelpAnswersBeforeALaterBadOption", {"--help", "--lsit"}, "help"},
    {"VersionShortened", {"LIST", "--vers"}, "words=[LIST] version"},
};

class CommandLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(CommandLineTest, ReadsOptionsAndWords) {
  const LineCase& c = GetParam();
  const CommandLine line = ParseCommandLine(c.arguments);
  EXPECT_EQ(line.error, "");
  EXPECT_EQ(Dump(line), c.expected);
}

// The case name becomes part of the test name, so it must be unique within its table and hold no
// blanks or dashes.
INSTANTIATE_TEST_SUITE_P(Lines, CommandLineTest, ::testing::ValuesIn(kLineCases),
                         [](const auto& row) { return std::string(row.param.name); });

struct UsageErrorCase {
  const char* name;
  std::vector<std::string> arguments;
  const char* error;  // before "; see 'talact --help'"
};
void PrintTo(const UsageErrorCase& c, std::ostream* out) { *out << c.name; }

// "--d" begins three long options and is refused, with all three listed. A shortened flag is
// reported under its full name: "--dry=1" complains of '--dry-run'. In "--date -q" the second word
// is taken as the date, so the error is about the date and not about a missing argument.
const UsageErrorCase kUsageErrorCases[] = {
    {"UnknownLong", {"--lsit"}, "unrecognized option '--lsit'"},
    {"UnknownLongWithValue", {"--colour=no"}, "unrecognized option '--colour=no'"},
    {"UnknownShort", {"-x"}, "invalid option -- 'x'"},
    {"UnknownShortInACluster", {"-qx"}, "invalid option -- 'x'"},
    {"UnknownAfterTheWord", {"LIST", "-x"}, "invalid option -- 'x'"},
    {"FirstErrorWinsOverALaterHelp", {"--lsit", "--help"}, "unrecognized option '--lsit'"},
    {"Ambiguous",
     {"--d=2026-12-25"},
     "option '--d' is ambiguous; possibilities: '--date' '--dry-run' '--directory'"},
    {"ValueForAFlag", {"--quiet=yes"}, "option '--quiet' doesn't allow an argument"},
    {"ValueForAShortenedFlag", {"--dry=1"}, "option '--dry-run' doesn't allow an argument"},
    {"ShortWithoutValue", {"-q", "-d"}, "option requires an argument -- 'd'"},
    {"LongWithoutValue", {"--directory"}, "option '--directory' requires an argument"},
    {"DateNoRealDay",
     {"-d", "2026-02-29"},
     "invalid date '2026-02-29': neither a real day, written YYYY-MM-DD, of the years 0001 to "
     "9999, nor today, tomorrow, yesterday, +N or -N (N days from today, 1 to 3660)"},
    {"DateTakesTheNextWordWhatever",
     {"--date", "-q"},
     "invalid date '-q': neither a real day, written YYYY-MM-DD, of the years 0001 to 9999, nor "
     "today, tomorrow, yesterday, +N or -N (N days from today, 1 to 3660)"},
};

class UsageErrorTest : public ::testing::TestWithParam<UsageErrorCase> {};

TEST_P(UsageErrorTest, IsOneLinePointingToHelp) {
  const UsageErrorCase& c = GetParam();
  const CommandLine line = ParseCommandLine(c.arguments);
  // Every usage error ends in the same pointer to the help, so the table leaves it out.
  EXPECT_EQ(line.error, std::string(c.error) + "; see 'talact --help'");
  // An error keeps the request at its plain value, even when --help follows the bad option.
  EXPECT_EQ(line.request, Request::kRun);
}

INSTANTIATE_TEST_SUITE_P(Errors, UsageErrorTest, ::testing::ValuesIn(kUsageErrorCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(DaysFromTodayTest, NamedDaysAndCountsOfOneTo3660WithoutALeadingZero) {
  // Both ends of the range are here, 1 and 3660 in either direction; the list below has the first
  // values outside it, 0 and 3661.
  const std::pair<const char*, int> good[] = {
      {"today", 0}, {"tomorrow", 1}, {"yesterday", -1}, {"+1", 1},       {"-1", -1},
      {"+9", 9},    {"-10", -10},    {"+365", 365},     {"+3660", 3660}, {"-3660", -3660},
  };
  for (const auto& [date, days] : good) EXPECT_EQ(DaysFromToday(date), days) << date;
  for (const char* bad :
       {"Today", "TOMORROW", "Yesterday", "now",    "today ", "+0", "-0",        "+01",
        "-007",  "+3661",    "-3661",     "+10000", "+",      "-",  "1",         "3",
        "+1x",   "+ 1",      " +1",       "+-1",    "++1",    "",   "2026-12-25"}) {
    // Quoted so that a failing input with a blank at its end, such as "today ", can be told from
    // "today".
    EXPECT_EQ(DaysFromToday(bad), std::nullopt) << "'" << bad << "'";
  }
}

TEST(ClockDateTest, RealDaysOfTheYearsOneTo9999InTheClocksOrder) {
  // 2000 is a leap year because 400 divides it; 1900, in the list below, is not, since 100 divides
  // it and 400 does not.
  const std::pair<const char*, const char*> good[] = {
      {"2026-12-25", "12-25-2026"}, {"2024-02-29", "02-29-2024"}, {"2000-02-29", "02-29-2000"},
      {"0001-01-01", "01-01-0001"}, {"9999-12-31", "12-31-9999"}, {"2026-04-30", "04-30-2026"},
  };
  for (const auto& [date, clock] : good) EXPECT_EQ(ClockDate(date), clock) << date;
  // Some of these have the right length of ten characters and dashes in the right places, such as
  // "+026-12-25", "20-6-12-25" and "2026-12-2 ", so they are refused only if every other character
  // is checked to be a digit.
  for (const char* bad :
       {"2026-02-29", "1900-02-29", "0000-01-01", "2026-13-01", "2026-00-10", "2026-04-31",
        "2026-01-00", "2026-4-1", "26-12-25", "2026/12/25", "2026-12-25x", "", "+026-12-25",
        "2026-12-2 ", "20-6-12-25", "10000-01-01"}) {
    EXPECT_EQ(ClockDate(bad), std::nullopt) << bad;
  }
}

TEST(EnterDirectoriesTest, EachRelativeOneFromTheOneBeforeAndTheFirstFailureNamed) {
  // The working directory belongs to the whole process, so it is kept here to be restored at the
  // end.
  const auto start = std::filesystem::current_path();
  testing::TempDir dir;
  dir.MakeDir("a");
  dir.MakeDir("a/b");
  dir.Write("a/file", "x");
  std::string error;
  // "a" is found only from the temporary directory and "b" only from "a", so this succeeds only if
  // each step starts where the last one ended.
  EXPECT_TRUE(EnterDirectories({dir.path(), "a", "b"}, error)) << error;
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(dir.Path("a/b")));

  // Starts in a/b: ".." leads to "a", where "file" is a regular file and cannot be entered. The
  // error names that one and not "b" after it.
  EXPECT_FALSE(EnterDirectories({"..", "file", "b"}, error));
  EXPECT_EQ(error, "cannot enter directory 'file': Not a directory");
  // No directory made here holds this name, so the result does not depend on where the failed call
  // before left the process.
  EXPECT_FALSE(EnterDirectories({"missing"}, error));
  EXPECT_EQ(error, "cannot enter directory 'missing': No such file or directory");
  // Done while `dir` still exists, so that later tests do not start inside a temporary directory.
  std::filesystem::current_path(start);
}

}  // namespace
}  // namespace talact
