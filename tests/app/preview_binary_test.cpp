// --show, --preview and --color as a sysop types them, --preview of one day and of a --plan
// range: the built program on a copy of the example board.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "hardening/board_snapshot.h"
#include "hardening/private_mounts.h"
#include "support/process.h"
#include "support/temp_dir.h"
#include "support/text.h"

namespace talact {
namespace {

using testing::ProcessResult;
using testing::RunProcess;
using testing::Snapshot;
using testing::TakeSnapshot;
using testing::TempDir;

std::string CopyExampleBoard(const TempDir& dir, const std::string& name = "board") {
  std::filesystem::copy(std::string(TALACT_SOURCE_DIR) + "/example/board", dir.Path(name),
                        std::filesystem::copy_options::recursive);
  return dir.Path(name);
}

ProcessResult Talact(const std::vector<std::string>& arguments, const std::string& directory,
                     std::map<std::string, std::string> environment = {}) {
  std::vector<std::string> argv = {TALACT_BINARY};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  environment.insert({{"LC_ALL", "C.UTF-8"}, {"TZ", "UTC"}});
  return RunProcess(argv, directory, environment);
}

// The display files a real swap run of `date` leaves, on a copy of its own.
std::map<std::string, std::string> SwappedTargets(const TempDir& dir, const std::string& date) {
  const std::string board = CopyExampleBoard(dir, "swapped-" + date);
  const ProcessResult run = Talact({"-q", "-d", date}, board);
  EXPECT_EQ(run.status, 0) << run.err;
  std::map<std::string, std::string> targets;
  for (const char* name : {"WELCOME.BBS", "WELCOME.SCR"}) {
    if (std::filesystem::exists(board + "/BOARD/" + name)) {
      targets[name] = dir.Read("swapped-" + date + "/BOARD/" + name);
    }
  }
  return targets;
}

// The lines of `text` without SGR codes.
std::vector<std::string> PlainLines(const std::string& text) {
  std::string plain;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '\x1b') {
      at = text.find('m', at);
      continue;
    }
    plain += text[at];
  }
  return testing::Split(plain, "\n");
}

// Characters, not bytes, of a UTF-8 line.
std::size_t Glyphs(const std::string& line) {
  std::size_t count = 0;
  for (const char c : line) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// Each call of an strace `trace` that could change a file names one inside `preview`, and none
// takes a lock.
void ExpectChangesOnlyInside(const std::string& trace, const std::string& preview) {
  for (const std::string& call : testing::Split(trace, "\n")) {
    EXPECT_EQ(call.find("flock("), std::string::npos) << call;
    const bool changes =
        call.find("O_WRONLY") != std::string::npos || call.find("O_RDWR") != std::string::npos ||
        call.find("O_CREAT") != std::string::npos || call.find("rename") != std::string::npos ||
        call.find("unlink") != std::string::npos || call.find("mkdir") != std::string::npos;
    if (changes) {
      EXPECT_NE(call.find(preview), std::string::npos) << call;
    }
  }
}

TEST(ShowBinaryTest, DrawsEachTargetUnderItsPathsRowsOf80ColouredCells) {
  TempDir dir;
  const std::string board = CopyExampleBoard(dir);
  const Snapshot before = TakeSnapshot(board);
  const ProcessResult shown = Talact({"--show", "--color=always", "-d", "2026-12-25"}, board);
  EXPECT_EQ(shown.status, 0) << shown.err;
  EXPECT_EQ(shown.err, "");
  EXPECT_EQ(TakeSnapshot(board), before);

  const std::vector<std::string> lines = PlainLines(shown.out);
  ASSERT_GT(lines.size(), 3U);
  EXPECT_EQ(lines[0], board + "/BOARD/WELCOME.BBS from " + board + "/HOL/xmas.BBS");
  // The credit line is the first row, as the swap writes it.
  EXPECT_EQ(testing::TrimRight(lines[1]), "Talact Ver2.0 Holiday Screen Swapper by Maro Quillet");
  const auto scr = std::find(lines.begin(), lines.end(),
                             board + "/BOARD/WELCOME.SCR from " + board + "/HOL/xmas.SCR");
  ASSERT_NE(scr, lines.end()) << shown.out;
  EXPECT_EQ(testing::TrimRight(*(scr + 1)),
            "@CLS@Talact! ver2.0 Holiday Screen Swapper by Maro Quillet");
  for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
    if (line == scr || line->empty()) continue;
    EXPECT_EQ(Glyphs(*line), 80U) << *line;
  }
  // Every run of cells names both its colours, black on black too, and each row ends reset.
  for (const std::string& row : testing::Split(shown.out, "\n")) {
    if (row.empty() || row.starts_with("/")) continue;
    EXPECT_TRUE(row.starts_with("\x1b[0;")) << row;
    EXPECT_TRUE(row.ends_with("\x1b[0m")) << row;
  }
  EXPECT_NE(shown.out.find("\x1b[0;97;40mTalact Ver2.0"), std::string::npos) << shown.out;
}

// 4 August 2026 is no holiday and in no season of the example board.
TEST(ShowBinaryTest, OrdinaryDayShowsEachPickAndNamesTheEmptyTarget) {
  TempDir dir;
  const std::string board = CopyExampleBoard(dir);
  const ProcessResult shown = Talact({"--show", "-d", "2026-08-04"}, board);
  EXPECT_EQ(shown.status, 0) << shown.err;
  std::vector<std::string> named;
  for (const std::string& line : PlainLines(shown.out)) {
    if (line.starts_with("/")) named.push_back(line);
  }
  EXPECT_EQ(named, (std::vector<std::string>{
                       board + "/BOARD/WELCOME.BBS from " + board + "/HOL/NORMAL1.BBS",
                       board + "/BOARD/WELCOME.BBS, empty",
                       board + "/BOARD/WELCOME.SCR from " + board + "/HOL/WINTER.SCR"}));
}

// 2 December 2026 is a day of the example board's winter, SNOW or FROST: each code's pair is
// drawn, in the order of its line, each under the credit line.
TEST(ShowBinaryTest, SeasonDayShowsEachCodesPair) {
  TempDir dir;
  const std::string board = CopyExampleBoard(dir);
  const ProcessResult shown = Talact({"--show", "-d", "2026-12-02"}, board);
  EXPECT_EQ(shown.status, 0) << shown.err;
  EXPECT_EQ(shown.err, "");
  const std::vector<std::string> lines = PlainLines(shown.out);
  std::vector<std::string> named;
  for (auto line = lines.begin(); line != lines.end(); ++line) {
    if (!line->starts_with("/")) continue;
    named.push_back(*line);
    ASSERT_NE(line + 2, lines.end());
    EXPECT_TRUE(testing::TrimRight(*(line + 1)).ends_with("Holiday Screen Swapper by Maro Quillet"))
        << *(line + 1);
  }
  EXPECT_EQ(named, (std::vector<std::string>{
                       board + "/BOARD/WELCOME.BBS from " + board + "/HOL/SNOW.BBS",
                       board + "/BOARD/WELCOME.SCR from " + board + "/HOL/SNOW.SCR",
                       board + "/BOARD/WELCOME.BBS from " + board + "/HOL/FROST.BBS",
                       board + "/BOARD/WELCOME.SCR from " + board + "/HOL/FROST.SCR"}));
  // Each code's own art, the title in its frame.
  const auto frost = std::find(lines.begin(), lines.end(), named[2]);
  EXPECT_NE(std::find_if(lines.begin(), frost,
                         [](const std::string& line) { return line.find(" Snow ") != line.npos; }),
            frost);
  EXPECT_NE(std::find_if(frost, lines.end(),
                         [](const std::string& line) { return line.find(" Frost ") != line.npos; }),
            lines.end());
}

struct ColorCase {
  const char* name;
  std::vector<std::string> arguments;
  std::map<std::string, std::string> environment;
  bool sgr;
};
void PrintTo(const ColorCase& c, std::ostream* out) { *out << c.name; }

// Standard output is a pipe here, so auto means no colours.
const ColorCase kColorCases[] = {
    {"AutoOffATerminal", {}, {}, false},
    {"Always", {"--color=always"}, {}, true},
    {"BareIsAlways", {"--color"}, {}, true},
    {"ForceWinsOverNoColor", {"--color=force"}, {{"NO_COLOR", "1"}}, true},
    {"YesWinsOverDumb", {"--color=yes"}, {{"TERM", "dumb"}}, true},
    {"Never", {"--color=never"}, {}, false},
    {"None", {"--color=none"}, {}, false},
    {"IfTtyOffATerminal", {"--color=if-tty"}, {}, false},
};

class ShowColorTest : public ::testing::TestWithParam<ColorCase> {};

TEST_P(ShowColorTest, SgrCodesOnlyWhenAsked) {
  const ColorCase& c = GetParam();
  TempDir dir;
  const std::string board = CopyExampleBoard(dir);
  std::vector<std::string> arguments = {"--show", "-d", "2026-12-25"};
  arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
  const ProcessResult shown = Talact(arguments, board, c.environment);
  EXPECT_EQ(shown.status, 0) << shown.err;
  EXPECT_EQ(shown.out.find('\x1b') != std::string::npos, c.sgr);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShowColorTest, ::testing::ValuesIn(kColorCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ShowBinaryTest, AsciiStandInsOutsideAUtf8Locale) {
  TempDir dir;
  const std::string board = CopyExampleBoard(dir);
  const ProcessResult shown = Talact({"--show", "-d", "2026-12-25"}, board, {{"LC_ALL", "C"}});
  EXPECT_EQ(shown.status, 0) << shown.err;
  for (const char c : shown.out) ASSERT_LT(static_cast<unsigned char>(c), 0x80) << shown.out;
  EXPECT_NE(shown.out.find("+=======================+ December 25 +="), std::string::npos)
      << shown.out;
}

TEST(ShowBinaryTest, UsageErrors) {
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--show", "LIST"},
        {"CHECK", "--preview=out"},
        {"--color=sometimes"},
        {"--preview="},
        {"--plan", "--show"},
        {"--plan", "--format=onoff", "--preview=out"}}) {
    const ProcessResult refused = Talact(arguments, "/");
    EXPECT_EQ(refused.status, 2) << arguments[0];
    EXPECT_EQ(refused.out, "");
    EXPECT_TRUE(refused.err.ends_with("; see 'talact --help'\n")) << refused.err;
  }
}

// The preview holds exactly what the swap run of the day writes, and nothing else changes:
// the board, its lock and the setup are as the dry run leaves them.
TEST(PreviewBinaryTest, HoldsTheSwapsTargetsByteForByteAndChangesNothingElse) {
  TempDir dir;
  const std::string board = CopyExampleBoard(dir);
  const Snapshot before = TakeSnapshot(board);
  const bool traced = RunProcess({"strace", "-o", "/dev/null", "true"}, "/").status == 0;
  std::vector<std::string> argv = {TALACT_BINARY, "--preview=" + dir.Path("preview"), "-d",
                                   "2026-12-25"};
  if (traced) {
    argv.insert(argv.begin(),
                {"strace", "-f", "-qq", "-e", "trace=%file,flock", "-o", dir.Path("trace")});
  }
  auto environment = testing::TracedEnvironment();
  environment.insert({{"LC_ALL", "C"}, {"TZ", "UTC"}});
  const ProcessResult run = RunProcess(argv, board, environment);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_NE(run.out.find("Would copy " + board + "/HOL/xmas.BBS"), std::string::npos) << run.out;
  EXPECT_EQ(TakeSnapshot(board), before);

  const auto swapped = SwappedTargets(dir, "2026-12-25");
  EXPECT_EQ(dir.List("preview"), "days.txt index.html xmas.BBS xmas.SCR");
  EXPECT_EQ(dir.Read("preview/xmas.BBS"), swapped.at("WELCOME.BBS"));
  EXPECT_EQ(dir.Read("preview/xmas.SCR"), swapped.at("WELCOME.SCR"));
  EXPECT_EQ(dir.Read("preview/days.txt"), "2026-12-25 xmas.BBS xmas.SCR\n");

  if (!traced) GTEST_SKIP() << "strace cannot trace here; the calls were not checked";
  ExpectChangesOnlyInside(dir.Read("trace"), dir.Path("preview"));
}

TEST(PreviewBinaryTest, OrdinaryDayListsEachPickAndWritesNoEmptyTarget) {
  TempDir dir;
  const std::string board = CopyExampleBoard(dir);
  const ProcessResult run = Talact({"-q", "--preview", dir.Path("p"), "-d", "2026-08-04"}, board);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(dir.Read("p/days.txt"), "2026-08-04 NORMAL1.BBS -\n2026-08-04 empty WINTER.SCR\n");
  EXPECT_EQ(dir.List("p"), "NORMAL1.BBS WINTER.SCR days.txt index.html");
}

// A day of a season: a line of days.txt for each code, the pair as the swap run writes it when
// that code is drawn, a missing screen's stand-in in its place.
TEST(PreviewBinaryTest, SeasonDayListsEachCodesPair) {
  TempDir dir;
  const std::string board = CopyExampleBoard(dir);
  const ProcessResult run = Talact({"-q", "--preview", dir.Path("p"), "-d", "2026-12-02"}, board);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(dir.Read("p/days.txt"),
            "2026-12-02 SNOW.BBS SNOW.SCR\n2026-12-02 FROST.BBS FROST.SCR\n");
  EXPECT_EQ(dir.List("p"), "FROST.BBS FROST.SCR SNOW.BBS SNOW.SCR days.txt index.html");
  // The swap run draws one of the codes: its targets are that code's pair in the preview.
  const auto swapped = SwappedTargets(dir, "2026-12-02");
  const std::string code = swapped.at("WELCOME.BBS") == dir.Read("p/SNOW.BBS") ? "SNOW" : "FROST";
  EXPECT_EQ(swapped.at("WELCOME.BBS"), dir.Read("p/" + code + ".BBS"));
  EXPECT_EQ(swapped.at("WELCOME.SCR"), dir.Read("p/" + code + ".SCR"));

  std::filesystem::remove(board + "/HOL/FROST.SCR");
  const ProcessResult missing =
      Talact({"-q", "--preview", dir.Path("p"), "-d", "2026-12-02"}, board);
  EXPECT_EQ(missing.status, 0) << missing.err;
  EXPECT_EQ(dir.Read("p/days.txt"),
            "2026-12-02 SNOW.BBS SNOW.SCR\n2026-12-02 FROST.BBS TALACT.SCR\n");
  EXPECT_EQ(missing.err, "talact: warning: " + board +
                             "/HOL/FROST.SCR: the holiday screen is missing or empty; writing "
                             "TALACT.SCR instead\n");

  // Marked as the plan of a range marks it: with one code's pair gone the day may fall back, with
  // every code's it falls back, as a holiday without its screens does. The legend names each mark
  // once.
  const std::string kMayFallBack = "\">may fall back</span>";
  const std::string kFallsBack = "\">falls back</span>";
  const std::string some = dir.Read("p/index.html");
  EXPECT_GT(testing::CountOf(some, kMayFallBack), 1);
  EXPECT_EQ(testing::CountOf(some, kFallsBack), 1);
  for (const char* screen : {"FROST.BBS", "SNOW.BBS", "SNOW.SCR"}) {
    std::filesystem::remove(board + "/HOL/" + screen);
  }
  ASSERT_EQ(Talact({"-q", "--preview", dir.Path("p"), "-d", "2026-12-02"}, board).status, 0);
  const std::string every = dir.Read("p/index.html");
  EXPECT_GT(testing::CountOf(every, kFallsBack), 1);
  EXPECT_EQ(testing::CountOf(every, kMayFallBack), 1);
}

// One day's page marks a day as the plan of a range marks it: a holiday whose .SCR screen and
// the default .SCR are both missing falls back, its .SCR target left out.
TEST(PreviewBinaryTest, OneDayMarksAFallbackAsTheRangeDoes) {
  TempDir dir;
  const std::string board = CopyExampleBoard(dir);
  std::filesystem::remove(board + "/HOL/xmas.SCR");
  std::filesystem::remove(board + "/HOL/TALACT.SCR");
  const std::string kFallsBack = "\">falls back</span>";
  ASSERT_EQ(Talact({"-q", "--preview", dir.Path("one"), "-d", "2026-12-25"}, board).status, 0);
  ASSERT_EQ(
      Talact({"-q", "--plan=1", "--preview", dir.Path("range"), "-d", "2026-12-25"}, board).status,
      1);
  // The legend names the mark once; the day's calendar cell and its entry name it again.
  EXPECT_GT(testing::CountOf(dir.Read("one/index.html"), kFallsBack), 1);
  EXPECT_GT(testing::CountOf(dir.Read("range/index.html"), kFallsBack), 1);
}

// An earlier preview is replaced whole: afterwards the directory holds the new one only, and a
// link in it is removed, not followed.
TEST(PreviewBinaryTest, ReplacesAnEarlierPreviewAndRemovesItsLinks) {
  TempDir dir;
  const std::string board = CopyExampleBoard(dir);
  ASSERT_EQ(Talact({"-q", "--preview=" + dir.Path("p"), "-d", "2026-12-25"}, board).status, 0);
  dir.Write("outside.txt", "not the preview's\n");
  std::filesystem::remove(dir.Path("p/xmas.SCR"));
  std::filesystem::create_symlink(dir.Path("outside.txt"), dir.Path("p/xmas.SCR"));

  const ProcessResult again =
      Talact({"-q", "--preview=" + dir.Path("p"), "-d", "2026-12-24"}, board);
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(dir.List("p"), "days.txt index.html xmev.BBS xmev.SCR");
  EXPECT_EQ(dir.Read("outside.txt"), "not the preview's\n");
  EXPECT_EQ(dir.Read("p/days.txt"), "2026-12-24 xmev.BBS xmev.SCR\n");
}

struct RefusedCase {
  const char* name;
  // Makes what stands at `dir`/p.
  void (*make)(const TempDir& dir);
  const char* why;
};
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

const RefusedCase kRefusedCases[] = {
    {"ParentMissing", [](const TempDir& dir) { std::filesystem::remove(dir.Path("p")); },
     "its parent directory does not exist"},
    {"SymbolicLink",
     [](const TempDir& dir) {
       dir.MakeDir("elsewhere");
       std::filesystem::create_symlink(dir.Path("elsewhere"), dir.Path("p"));
     },
     "it is a symbolic link"},
    {"AFile", [](const TempDir& dir) { dir.Write("p", "a file\n"); }, "it is not a directory"},
    {"OtherFiles",
     [](const TempDir& dir) {
       dir.MakeDir("p");
       dir.Write("p/notes.txt", "mine\n");
     },
     "it is neither empty nor an earlier preview"},
    {"AnEarlierPreviewAndMore",
     [](const TempDir& dir) {
       dir.MakeDir("p");
       dir.Write("p/days.txt", "2026-12-25 xmas.BBS -\n");
       dir.Write("p/xmas.BBS", "x\r\n");
       dir.Write("p/index.html", "<p>\n");
       dir.Write("p/xmas.SCR", "not listed\r\n");
     },
     "it is neither empty nor an earlier preview"},
};

class PreviewRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

// One line naming the directory, status 1, and nothing written anywhere.
TEST_P(PreviewRefusedTest, OneLineStatusOneNothingWritten) {
  const RefusedCase& c = GetParam();
  TempDir dir;
  const std::string board = CopyExampleBoard(dir);
  c.make(dir);
  const std::string target =
      std::string(c.name) == "ParentMissing" ? dir.Path("gone/p") : dir.Path("p");
  const Snapshot before = TakeSnapshot(dir.path());
  const ProcessResult run = Talact({"--preview=" + target, "-d", "2026-12-25"}, board);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "talact: cannot write the preview to '" + target + "': " + c.why + "\n");
  EXPECT_EQ(TakeSnapshot(dir.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, PreviewRefusedTest, ::testing::ValuesIn(kRefusedCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(PreviewBinaryTest, ADirectoryThatCannotBeWrittenIsRefused) {
  if (const std::string why = testing::PrivateMounts(); !why.empty()) GTEST_SKIP() << why;
  TempDir dir;
  const std::string board = CopyExampleBoard(dir);
  dir.MakeDir("p");
  const auto read_only = testing::Mount::ReadOnly(dir.Path("p"));
  const ProcessResult run = Talact({"--preview=" + dir.Path("p"), "-d", "2026-12-25"}, board);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "talact: cannot write the preview to '" + dir.Path("p") + "': it cannot be written\n");
}

// What the drawing does not draw goes to standard error, once per screen; the @CLS@ of the
// credit line, which every .SCR target has, is no finding.
TEST(PreviewBinaryTest, FindingsAreWarningsButNotTheCreditLinesClear) {
  TempDir dir;
  const std::string board = CopyExampleBoard(dir);
  dir.Write("board/HOL/xmas.BBS", "@0F@@CLS@\r\nHello @USER@\r\n");
  dir.Write("board/HOL/xmas.SCR", "\x1b[0m\x1b[2J\r\n\x1b[?7hHi\r\n");
  const ProcessResult run = Talact({"-q", "--preview=" + dir.Path("p"), "-d", "2026-12-25"}, board);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "talact: warning: " + board +
                         "/HOL/xmas.BBS: line 2, column 7: @USER@ is shown as written; the board "
                         "must expand it\n"
                         "talact: warning: " +
                         board +
                         "/HOL/xmas.SCR: line 2, column 1: the sequence ESC[?7h is not "
                         "drawn\n");
  const std::string page = dir.Read("p/index.html");
  EXPECT_NE(page.find("@USER@ is shown as written"), std::string::npos);
  EXPECT_EQ(testing::CountOf(page, "a board that expands @-codes in ANSI screens clears"), 1);
}

// The lines of days.txt, each split into its three fields.
std::vector<std::vector<std::string>> DaysLines(const std::string& days) {
  std::vector<std::vector<std::string>> lines;
  for (const std::string& line : testing::Split(days, "\n")) {
    if (!line.empty()) lines.push_back(testing::Split(line, " "));
  }
  return lines;
}

// What the display files would be after the day, as a days.txt line and the preview's files
// say: "-" leaves a file out, "empty" leaves it empty.
std::map<std::string, std::string> NamedTargets(const TempDir& dir, const std::string& preview,
                                                const std::vector<std::string>& line) {
  std::map<std::string, std::string> targets;
  const std::pair<const char*, const std::string&> files[] = {{"WELCOME.BBS", line[1]},
                                                              {"WELCOME.SCR", line[2]}};
  for (const auto& [target, file] : files) {
    if (file == "-") continue;
    targets[target] = file == "empty" ? std::string() : dir.Read(preview + "/" + file);
  }
  return targets;
}

// A range holds each distinct target of its days once, byte for byte what the swap run of
// each day writes: a holiday, a fallback to the default screens, each code of a season, each
// screen of the pick and an operator's holiday; nothing else changes.
TEST(PreviewRangeBinaryTest, EachDaysTargetsAreThoseItsSwapRunWrites) {
  TempDir dir;
  const std::string board = CopyExampleBoard(dir);
  const Snapshot before = TakeSnapshot(board);
  const ProcessResult plan = Talact({"--plan=80", "-d", "2026-12-25"}, board);
  const bool traced = RunProcess({"strace", "-o", "/dev/null", "true"}, "/").status == 0;
  std::vector<std::string> argv = {TALACT_BINARY, "--plan=80", "--preview=" + dir.Path("p"), "-d",
                                   "2026-12-25"};
  if (traced) {
    argv.insert(argv.begin(),
                {"strace", "-f", "-qq", "-e", "trace=%file,flock", "-o", dir.Path("trace")});
  }
  auto environment = testing::TracedEnvironment();
  environment.insert({{"LC_ALL", "C.UTF-8"}, {"TZ", "UTC"}});
  const ProcessResult run = RunProcess(argv, board, environment);
  // The plan's status and text, then the line naming the page.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.status, plan.status);
  EXPECT_EQ(run.out, plan.out + "\nPreview written to " + dir.Path("p") + "/index.html\n");
  EXPECT_EQ(run.err, plan.err);
  EXPECT_EQ(TakeSnapshot(board), before);

  const auto lines = DaysLines(dir.Read("p/days.txt"));
  std::map<std::string, std::vector<std::vector<std::string>>> by_date;
  std::set<std::string> named = {"days.txt", "index.html"};
  for (const auto& line : lines) {
    ASSERT_EQ(line.size(), 3U);
    by_date[line[0]].push_back(line);
    for (const std::string& file : {line[1], line[2]}) {
      if (file != "-" && file != "empty") named.insert(file);
    }
  }
  EXPECT_EQ(by_date.size(), 80U);
  // Exactly the files days.txt names, each once.
  std::string listed;
  for (const std::string& name : named) listed += (listed.empty() ? "" : " ") + name;
  EXPECT_EQ(dir.List("p"), listed);

  struct DayCase {
    const char* date;
    std::vector<std::string> lines;  // of days.txt, in order
  };
  const DayCase days[] = {
      {"2026-12-25", {"2026-12-25 xmas.BBS xmas.SCR"}},
      {"2026-12-26", {"2026-12-26 TALACT.BBS TALACT.SCR"}},
      {"2026-12-27", {"2026-12-27 SNOW.BBS SNOW.SCR", "2026-12-27 FROST.BBS FROST.SCR"}},
      {"2027-03-02", {"2027-03-02 NORMAL1.BBS -", "2027-03-02 empty WINTER.SCR"}},
      {"2027-03-14", {"2027-03-14 PIDY.BBS PIDY.SCR"}},
  };
  for (const DayCase& day : days) {
    SCOPED_TRACE(day.date);
    std::vector<std::string> joined;
    for (const auto& line : by_date[day.date])
      joined.push_back(line[0] + " " + line[1] + " " + line[2]);
    EXPECT_EQ(joined, day.lines);
    // Chance picks one of the day's lines: the swap run's targets are those of one of them.
    const auto swapped = SwappedTargets(dir, day.date);
    bool found = false;
    for (const auto& line : by_date[day.date])
      found = found || NamedTargets(dir, "p", line) == swapped;
    EXPECT_TRUE(found) << "the swap run wrote other targets";
  }
  if (!traced) GTEST_SKIP() << "strace cannot trace here; the calls were not checked";
  ExpectChangesOnlyInside(dir.Read("trace"), dir.Path("p"));
}

TEST(PreviewRangeBinaryTest, AYearOfTheExampleBoardIsOnePageOfAtMostTwoMillionBytes) {
  TempDir dir;
  const std::string board = CopyExampleBoard(dir);
  const ProcessResult run =
      Talact({"-q", "--plan", "--preview=" + dir.Path("p"), "-d", "2026-12-25"}, board);
  EXPECT_EQ(run.status, 1) << run.err;
  const std::string page = dir.Read("p/index.html");
  EXPECT_LE(page.size(), 2'000'000U);
  // Every day of the range in the calendar, linking to its entry.
  EXPECT_EQ(testing::CountOf(page, "<a href=\"#day-"), 365);
  EXPECT_EQ(testing::CountOf(page, "<dt id=\"day-"), 365);
  EXPECT_NE(page.find("id=\"day-2027-12-24\""), std::string::npos);
  // Each day's cell: its holiday's code, its season's codes or the pick, and the plan's marks.
  for (const char* cell :
       {"<a href=\"#day-2026-12-25\">25</a><br><span class=\"code\">xmas</span></td>",
        "<a href=\"#day-2026-12-26\">26</a><br><span class=\"code\">WHIN</span> <span "
        "class=\"mark\" title=\"a screen of the day is missing and a default stands in, or "
        "nothing does\">falls back</span></td>",
        "<a href=\"#day-2026-12-27\">27</a><br><span class=\"season\">SNOW FROST</span></td>",
        "<a href=\"#day-2027-03-02\">2</a><br><span class=\"pick\">pick</span></td>"}) {
    EXPECT_NE(page.find(cell), std::string::npos) << cell;
  }
  // The plan's screen check is listed too.
  EXPECT_NE(page.find(board + "/HOL/WHIN.BBS: problem: missing or empty"), std::string::npos);
  EXPECT_EQ(page.find("<script"), std::string::npos);
}

// The drawing's findings are warnings, and the exit status stays the plan's: an @-code the
// board must expand is a note of the plan, not a problem.
TEST(PreviewRangeBinaryTest, DrawingFindingsAreWarningsAndTheStatusIsThePlans) {
  TempDir dir;
  const std::string board = CopyExampleBoard(dir);
  dir.Write("board/ONOFF.LST", testing::CrLf(std::vector<std::string>(102, "OFF")));
  std::filesystem::remove(board + "/SEASONS.LST");
  std::filesystem::remove(board + "/ADDHOL.LST");
  dir.Write("board/HOL/NORMAL1.BBS", "@0F@@CLS@\r\n@1E@Hello @USER@\r\n");
  const ProcessResult run =
      Talact({"-q", "--plan=30", "--preview=" + dir.Path("p"), "-d", "2026-08-01"}, board);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "talact: warning: " + board +
                         "/HOL/NORMAL1.BBS: line 2, column 7: @USER@ is shown as written; the "
                         "board must expand it\n");
  const std::string page = dir.Read("p/index.html");
  EXPECT_EQ(testing::CountOf(page, "@USER@ is shown as written"), 1);
  EXPECT_NE(page.find(board + "/HOL/NORMAL1.BBS: note: "), std::string::npos);
  EXPECT_EQ(testing::CountOf(page, "a board that expands @-codes in ANSI screens clears"), 1);
  EXPECT_EQ(DaysLines(dir.Read("p/days.txt")).size(), 60U);
}

// A day whose run would fail changes nothing: neither target gets a file. Without TALACT.BBS
// every run fails.
TEST(PreviewRangeBinaryTest, ADayThatFailsLeavesBothTargetsOut) {
  TempDir dir;
  const std::string board = CopyExampleBoard(dir);
  std::filesystem::remove(board + "/HOL/TALACT.BBS");
  const ProcessResult run =
      Talact({"-q", "--plan=2", "--preview=" + dir.Path("p"), "-d", "2026-12-25"}, board);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(dir.Read("p/days.txt"), "2026-12-25 - -\n2026-12-26 - -\n");
  EXPECT_EQ(dir.List("p"), "days.txt index.html");
  EXPECT_NE(dir.Read("p/index.html")
                .find("the run would fail with error 253 (" + board +
                      "/HOL/TALACT.BBS is missing or empty)"),
            std::string::npos);
}

// The other forms of the plan go to standard output as they are, without a line of the preview.
TEST(PreviewRangeBinaryTest, JsonLinesAreThePlansAlone) {
  TempDir dir;
  const std::string board = CopyExampleBoard(dir);
  const ProcessResult plan = Talact({"--plan=10", "--format=json", "-d", "2026-12-20"}, board);
  const ProcessResult run = Talact(
      {"--plan=10", "--format=json", "--preview=" + dir.Path("p"), "-d", "2026-12-20"}, board);
  EXPECT_EQ(run.status, plan.status);
  EXPECT_EQ(run.out, plan.out);
  EXPECT_TRUE(dir.Exists("p/index.html"));
}

// A directory that cannot take the preview is refused before the plan, which then does not run.
TEST(PreviewRangeBinaryTest, ARefusedDirectoryEndsTheRunBeforeThePlan) {
  TempDir dir;
  const std::string board = CopyExampleBoard(dir);
  dir.MakeDir("p");
  dir.Write("p/notes.txt", "mine\n");
  const ProcessResult run = Talact({"--plan=7", "--preview=" + dir.Path("p")}, board);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "talact: cannot write the preview to '" + dir.Path("p") +
                         "': it is neither empty nor an earlier preview\n");
  EXPECT_EQ(dir.List("p"), "notes.txt");
}

}  // namespace
}  // namespace talact
