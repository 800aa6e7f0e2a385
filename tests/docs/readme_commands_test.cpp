// The README's commands and transcripts, run as written, so the documentation cannot drift from
// the program. (CI runs the README's test command itself.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/golden.h"
#include "support/process.h"
#include "support/temp_dir.h"

namespace talact {
namespace {

using testing::ReadSourceFile;

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// A copy of the example board, which the README's sessions call /srv/bbs.
class BoardCopy {
 public:
  BoardCopy() {
    std::filesystem::copy(std::string(TALACT_SOURCE_DIR) + "/example/board", dir_.Path("srv"),
                          std::filesystem::copy_options::recursive);
    std::filesystem::create_directory(dir_.Path("bin"));
    std::filesystem::create_symlink(TALACT_BINARY, dir_.Path("bin/talact"));
  }

  // `command` as the README writes it, run by sh in the board with `talact` on the PATH under a
  // UTF-8 locale; its standard output and error in the order written, named as the README names
  // them.
  [[nodiscard]] testing::ProcessResult Shell(std::string command) const {
    ReplaceAll(command, kReadmeBoard, board());
    const char* path = std::getenv("PATH");
    auto result = testing::RunProcess(
        {"/bin/sh", "-c", "exec 2>&1; " + command}, board(),
        {{"PATH", dir_.Path("bin") + ":" + (path != nullptr ? path : "/usr/bin:/bin")},
         {"LC_ALL", "C.UTF-8"},
         {"TZ", "UTC"}});
    ReplaceAll(result.out, board(), kReadmeBoard);
    return result;
  }

  [[nodiscard]] std::string board() const { return dir_.Path("srv"); }

  static constexpr const char* kReadmeBoard = "/srv/bbs";

 private:
  testing::TempDir dir_;
};

struct SessionStep {
  std::string command;  // after "$ "
  std::string output;   // the lines up to the next "$ "
};

// The README's ```console blocks: shell sessions, each a list of steps. A block inside a list
// item is indented as its fence is.
std::vector<std::vector<SessionStep>> ConsoleSessions(const std::string& readme) {
  std::vector<std::vector<SessionStep>> sessions;
  std::istringstream lines(readme);
  std::string line;
  std::string indent;
  bool inside = false;
  while (std::getline(lines, line)) {
    const auto text = line.find_first_not_of(' ');
    const std::string body = text == std::string::npos ? "" : line.substr(text);
    if (!inside) {
      if (body == "```console") {
        inside = true;
        indent = line.substr(0, text);
        sessions.emplace_back();
      }
      continue;
    }
    if (body == "```") {
      inside = false;
      continue;
    }
    const std::string shown = line.rfind(indent, 0) == 0 ? line.substr(indent.size()) : line;
    if (shown.rfind("$ ", 0) == 0) {
      sessions.back().push_back({shown.substr(2), ""});
    } else if (!sessions.back().empty()) {
      sessions.back().back().output += shown + "\n";
    }
  }
  return sessions;
}

TEST(ReadmeCommandsTest, BothSetUpCommandsAreTheScriptsThatExist) {
  const std::string readme = ReadSourceFile("README.md");
  EXPECT_NE(readme.find("\nscripts/example "), std::string::npos);
  EXPECT_NE(readme.find("\nscripts/test "), std::string::npos);
  EXPECT_NE(ReadSourceFile(".ci/run").find("\nscripts/test\n"), std::string::npos)
      << "CI must run the README's test command";
}

TEST(ReadmeCommandsTest, ExampleCommandSwapsInTheChristmasScreens) {
  ASSERT_NE(ReadSourceFile("README.md").find("\nscripts/example -d 2026-12-25 "),
            std::string::npos);
  testing::TempDir scratch;
  const std::string board = scratch.Path("board");
  const std::string build = std::filesystem::path(TALACT_BINARY).parent_path().string();
  const auto result = testing::RunProcess(
      {"scripts/example", "-d", "2026-12-25"}, TALACT_SOURCE_DIR,
      {{"TALACT_EXAMPLE_DIR", board}, {"TALACT_BUILD_DIR", build}, {"LC_ALL", "C"}});
  ASSERT_EQ(result.status, 0) << result.out << result.err;
  EXPECT_NE(result.out.find("XMAS.BBS\nXMAS.SCR\n"), std::string::npos) << result.out;
  const std::string target = scratch.Read("board/BOARD/WELCOME.BBS");
  EXPECT_EQ(
      target.rfind("@0F@@CLS@@0F@Talact Ver2.0 Holiday Screen Swapper by Maro Quillet\r\n", 0), 0U);
}

// The README says the kept copy's directory must not exist yet: one that does, a setup there say,
// is refused with one line, before anything is built or copied. The build directory named here
// does not exist, so that a build would show.
TEST(ReadmeCommandsTest, ExampleRefusesADirectoryThatExists) {
  ASSERT_NE(
      ReadSourceFile("README.md").find("scripts/example       # /tmp/board must not exist yet"),
      std::string::npos);
  testing::TempDir scratch;
  scratch.Write("setup/TALACT.CFG", "the live setup\r\n");
  scratch.Write("file", "a file\n");
  for (const char* taken : {"setup", "file"}) {
    SCOPED_TRACE(taken);
    const auto result = testing::RunProcess(
        {"scripts/example", "-d", "2026-12-25"}, TALACT_SOURCE_DIR,
        {{"TALACT_EXAMPLE_DIR", scratch.Path(taken)}, {"TALACT_BUILD_DIR", scratch.Path("build")}});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "scripts/example: " + scratch.Path(taken) +
                              " exists already; TALACT_EXAMPLE_DIR must name a directory that "
                              "does not exist yet\n");
  }
  EXPECT_EQ(scratch.List(), "file setup");
  EXPECT_EQ(scratch.List("setup"), "TALACT.CFG");
  EXPECT_EQ(scratch.Read("setup/TALACT.CFG"), "the live setup\r\n");
}

// The transcript at the top of the README is the whole console of that run, byte for byte.
TEST(ReadmeCommandsTest, ChristmasTranscriptIsWhatTheRunShows) {
  const std::string readme = ReadSourceFile("README.md");
  const auto said = readme.find("`talact -d 2026-12-25` under a\nUTF-8 locale");
  ASSERT_NE(said, std::string::npos);
  const auto start = readme.find("```text\n", said);
  ASSERT_NE(start, std::string::npos);
  const auto body = start + std::string("```text\n").size();
  const std::string transcript = readme.substr(body, readme.find("```\n", body) - body);

  const BoardCopy board;
  const auto result = board.Shell("talact -d 2026-12-25");
  ASSERT_EQ(result.status, 0) << result.out;
  EXPECT_EQ(result.out, transcript);
}

// Each shell session of the README, on a fresh copy of the example board: every command writes
// what the README shows under it, and "echo $?" gives the status of the command before it.
TEST(ReadmeCommandsTest, ConsoleSessionsShowWhatTheCommandsWrite) {
  const auto sessions = ConsoleSessions(ReadSourceFile("README.md"));
  ASSERT_FALSE(sessions.empty());
  for (const auto& session : sessions) {
    const BoardCopy board;
    int status = 0;
    for (const auto& step : session) {
      SCOPED_TRACE(step.command);
      if (step.command == "echo $?") {
        EXPECT_EQ(std::to_string(status) + "\n", step.output);
        continue;
      }
      const auto result = board.Shell(step.command);
      status = result.status;
      EXPECT_EQ(result.out, step.output);
    }
  }
}

// The example of --plan: a month of the example board from a fixed day, which the sessions test
// above runs and compares line by line.
TEST(ReadmeCommandsTest, ThePlanOfAMonthIsOneOfTheSessions) {
  const auto sessions = ConsoleSessions(ReadSourceFile("README.md"));
  const auto month = std::find_if(sessions.begin(), sessions.end(), [](const auto& session) {
    return !session.empty() && session.front().command == "talact --plan=31 -d 2026-12-01";
  });
  ASSERT_NE(month, sessions.end());
  EXPECT_NE(month->front().output.find("\n2026-12-31\n  Thursday\n  holiday 11 NYEv, built in\n"),
            std::string::npos)
      << month->front().output;
}

}  // namespace
}  // namespace talact
