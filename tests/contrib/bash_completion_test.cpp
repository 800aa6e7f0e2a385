// The bash completion of contrib/bash-completion/talact: called by bash as readline hands it the
// words, and in an interactive bash on a terminal (tmux), where the typed line is completed.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/process.h"
#include "support/temp_dir.h"
#include "support/tmux.h"

namespace talact {
namespace {

using testing::ProcessResult;
using testing::RunProcess;

const std::string kScript = std::string(TALACT_SOURCE_DIR) + "/contrib/bash-completion/talact";

struct CompletionCase {
  const char* name;
  // The words as bash gives them to the function: "=" is a word of its own, and the last is the
  // one completed.
  std::vector<std::string> words;
  const char* replies;  // each reply followed by a blank
};
void PrintTo(const CompletionCase& c, std::ostream* out) { *out << c.name; }

const CompletionCase kCompletionCases[] = {
    {"CommandWords", {""}, "LIST CHECK "},
    {"CommandWordInAnyCase", {"ch"}, "CHECK "},
    {"EveryOption",
     {"-"},
     "-- -d --date -n --dry-run --show --preview --color --plan --format -C --directory -q "
     "--quiet -h --help --version "},
    {"LongOptions", {"--d"}, "--date --dry-run --directory "},
    {"OptionsAfterTheCommand", {"LIST", "--q"}, "--quiet "},
    {"OneCommandWordOnly", {"LIST", ""}, ""},
    {"DateWords", {"-d", ""}, "today tomorrow yesterday "},
    {"DateWordsBegun", {"--date", "to"}, "today tomorrow "},
    {"DateWordsAfterEquals", {"--date", "=", ""}, "today tomorrow yesterday "},
    {"DateWordsAfterEqualsBegun", {"--date", "=", "y"}, "yesterday "},
    {"ShortenedLongOption", {"--dat", "t"}, "today tomorrow "},
    {"ClusterEndingInTheDate", {"-qnd", ""}, "today tomorrow yesterday "},
    {"ClusterWithItsValueJoined", {"-dq", ""}, "LIST CHECK "},
    {"AfterAValue", {"-d", "today", ""}, "LIST CHECK "},
    {"AfterAValueAfterEquals", {"--date", "=", "today", "-n", ""}, "LIST CHECK "},
    {"ValueThatLooksLikeAnOption", {"-C", "--", ""}, "LIST CHECK "},
    {"AfterDoubleDashOnlyCommandWords", {"--", "-"}, ""},
    {"AfterDoubleDash", {"-q", "--", ""}, "LIST CHECK "},
    {"Directories", {"-C", "bo"}, "board boards "},
    {"DirectoriesAfterEquals", {"--directory", "=", "board"}, "board boards "},
    {"DirectoriesInAShortenedOption", {"--dir", "b"}, "board boards "},
    {"PreviewDirectory", {"--preview", "b"}, "board boards "},
    {"ColorsAfterEquals", {"--color", "=", ""}, "always never auto "},
    {"ColorsAfterEqualsBegun", {"--color", "=", "a"}, "always auto "},
    // A bare --color takes no value: the next word is a word of its own.
    {"ColorTakesNoNextWord", {"--color", ""}, "LIST CHECK "},
    {"Formats", {"--format", ""}, "text json ics onoff "},
    {"FormatsAfterEqualsBegun", {"--format", "=", "o"}, "onoff "},
    {"PlanTakesNoNextWord", {"--plan", ""}, "LIST CHECK "},
    {"PreviewDirectoryOfAPlan", {"--plan", "=", "30", "--preview", "=", "b"}, "board boards "},
};

class BashCompletionTest : public ::testing::TestWithParam<CompletionCase> {};

// In a directory with the directories "board" and "boards" and the file "bonus".
TEST_P(BashCompletionTest, OffersWhatTheWordBeforeAsksFor) {
  const CompletionCase& c = GetParam();
  const testing::TempDir dir;
  dir.MakeDir("board");
  dir.MakeDir("boards");
  dir.Write("bonus", "");
  const std::string call = R"(
source "$1"; shift
COMP_WORDS=(talact "$@")
COMP_CWORD=$#
current=${COMP_WORDS[COMP_CWORD]}
[[ $current == = ]] && current=''
_talact talact "$current" "${COMP_WORDS[COMP_CWORD - 1]}"
for reply in "${COMPREPLY[@]}"; do printf '%s ' "$reply"; done
)";
  std::vector<std::string> argv = {"bash", "--norc", "--noprofile", "-c", call, "bash", kScript};
  argv.insert(argv.end(), c.words.begin(), c.words.end());
  const ProcessResult result = RunProcess(argv, dir.path());
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out, c.replies);
}

INSTANTIATE_TEST_SUITE_P(Words, BashCompletionTest, ::testing::ValuesIn(kCompletionCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Every option that --help names, short and long, is in the completion's table, and no other.
TEST(BashCompletionTableTest, NamesTheOptionsOfHelp) {
  const ProcessResult help = RunProcess({TALACT_BINARY, "--help"}, "/");
  ASSERT_EQ(help.status, 0);
  std::set<std::string> helped;
  static const std::regex kOption(R"(^ {2,6}(?:(-[A-Za-z]), )?(--[a-z][a-z-]*))");
  std::istringstream lines(help.out);
  for (std::string line; std::getline(lines, line);) {
    std::smatch match;
    if (!std::regex_search(line, match, kOption)) continue;
    if (match[1].matched) helped.insert(match[1]);
    helped.insert(match[2]);
  }
  ASSERT_GE(helped.size(), 6U) << help.out;
  const ProcessResult table =
      RunProcess({"bash", "--norc", "--noprofile", "-c",
                  R"(source "$1"; for line in "${_talact_options[@]}"; do for word in $line; do
            [[ $word == -* ]] && printf "%s\\n" "$word"; done; done)",
                  "bash", kScript},
                 "/");
  std::set<std::string> completed;
  std::istringstream words(table.out);
  for (std::string word; std::getline(words, word);) completed.insert(word);
  EXPECT_EQ(completed, helped);
}

// An interactive bash on a terminal, the completion sourced, the tab key pressed: the line is
// completed as readline splits it, "=" included.
TEST(BashCompletionTerminalTest, TabCompletesTheTypedLine) {
  if (!testing::Installed("tmux")) GTEST_SKIP() << "tmux is not installed";
  const testing::TempDir dir;
  dir.MakeDir("setup-dir");
  const testing::Tmux terminal(dir.path(), {{"LC_ALL", "C"}});
  const auto tmux = [&](const std::vector<std::string>& words) { return terminal.Command(words); };
  ASSERT_EQ(tmux({"new-session", "-d", "-s", "bash", "-x", "100", "-y", "20", "-c", dir.path(),
                  "env", "PS1=$ ", "bash", "--norc", "--noprofile", "-i"})
                .status,
            0);
  struct Typed {
    const char* keys;
    const char* line;  // the terminal's first row then, its trailing blanks cut
  };
  const Typed kTyped[] = {
      {"talact --dr", "$ talact --dry-run"},
      {"talact --date=tom", "$ talact --date=tomorrow"},
      {"talact -qC set", "$ talact -qC setup-dir/"},
      {"talact -d yes", "$ talact -d yesterday"},
      {"talact ch", "$ talact CHECK"},
      {"talact --color=ne", "$ talact --color=never"},
  };
  // The first row once it begins with `row` and nothing is below it (about five seconds at most).
  const auto first_row_once = [&](const std::string& row) {
    std::string screen;
    for (int attempt = 0; attempt < 100; ++attempt) {
      screen = terminal.Screen("bash");
      if (screen.rfind(row + "\n", 0) == 0 &&
          screen.find_first_not_of('\n', row.size()) == std::string::npos) {
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return screen.substr(0, screen.find('\n'));
  };
  for (const Typed& typed : kTyped) {
    SCOPED_TRACE(typed.keys);
    tmux({"send-keys", "-t", "bash", "clear; source '" + kScript + "'", "Enter"});
    ASSERT_EQ(first_row_once("$"), "$") << "a fresh prompt";
    tmux({"send-keys", "-t", "bash", "-l", typed.keys});
    tmux({"send-keys", "-t", "bash", "Tab"});
    EXPECT_EQ(first_row_once(typed.line), typed.line);
    tmux({"send-keys", "-t", "bash", "C-u"});
  }
}

}  // namespace
}  // namespace talact
