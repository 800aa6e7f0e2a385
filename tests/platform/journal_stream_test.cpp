// Standard error as the journal: when JOURNAL_STREAM names the file descriptor 2 is open on, as
// systemd sets it for a service, each line begins with its priority; otherwise every byte is as
// it always was.
#include "platform/journal_stream.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "support/process.h"
#include "support/temp_dir.h"
#include "support/text.h"

namespace talact {
namespace {

using testing::ProcessResult;
using testing::TempDir;

TEST(NamesStreamTest, DeviceAndInodeInDecimalAndNothingElse) {
  constexpr std::uint64_t kDevice = 64769;
  constexpr std::uint64_t kInode = 1234567;
  EXPECT_TRUE(NamesStream("64769:1234567", kDevice, kInode));
  EXPECT_TRUE(NamesStream("0:0", 0, 0));
  EXPECT_TRUE(NamesStream("18446744073709551615:1", UINT64_MAX, 1));
  for (const char* other :
       {"64769:1234568", "64768:1234567", "1234567:64769", "", ":", "64769", "64769:", ":1234567",
        "64769:1234567:1", " 64769:1234567", "64769:1234567 ", "+64769:1234567", "64769:-1234567",
        "0x10:1234567", "64769;1234567", "18446744073709551616:1234567"}) {
    EXPECT_FALSE(NamesStream(other, kDevice, kInode)) << "'" << other << "'";
  }
}

// The example board, run by sh with standard error on a file of its own; JOURNAL_STREAM names
// that file, another one, or nothing.
class JournalRun {
 public:
  JournalRun() {
    std::filesystem::copy(std::string(TALACT_SOURCE_DIR) + "/example/board", dir_.Path("board"),
                          std::filesystem::copy_options::recursive);
    dir_.Write("err", "");
    dir_.Write("other", "");
  }

  enum class Stream : std::uint8_t { kErr, kOther, kUnset };

  // The run's standard error; standard output goes to `out`, a device or a file of the run's.
  std::string Run(const std::vector<std::string>& words, const std::string& out,
                  Stream stream) const {
    const std::string out_path = out.rfind("/dev/", 0) == 0 ? out : dir_.Path(out);
    std::vector<std::string> argv = {
        "/bin/sh", "-c",
        "exec \"$0\" \"$@\" </dev/null >'" + out_path + "' 2>'" + dir_.Path("err") + "'",
        TALACT_BINARY};
    argv.insert(argv.end(), words.begin(), words.end());
    // Empty stands for unset: the variable of the test's own environment must not count.
    std::map<std::string, std::string> environment = {{"LC_ALL", "C"}, {"JOURNAL_STREAM", ""}};
    if (stream != Stream::kUnset) {
      environment["JOURNAL_STREAM"] = DeviceAndInode(stream == Stream::kErr ? "err" : "other");
    }
    const ProcessResult result = testing::RunProcess(argv, dir_.Path("board"), environment);
    EXPECT_EQ(result.err, "") << "the shell";
    return dir_.Read("err");
  }

  [[nodiscard]] const TempDir& dir() const { return dir_; }

 private:
  [[nodiscard]] std::string DeviceAndInode(const std::string& name) const {
    struct stat st {};
    EXPECT_EQ(::stat(dir_.Path(name).c_str(), &st), 0);
    return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
  }

  TempDir dir_;
};

struct JournalCase {
  const char* name;
  std::vector<std::string> words;
  const char* out;  // where standard output goes
  // Each line on standard error, its priority first; "{board}" for the board's directory.
  std::vector<std::string> lines;
  const char* setup = "";  // a change to the board first: "no default screen", "101 names"
};
void PrintTo(const JournalCase& c, std::ostream* out) { *out << c.name; }

const JournalCase kJournalCases[] = {
    {"UsageError",
     {"--lsit"},
     "out",
     {"<3>talact: unrecognized option '--lsit'; see 'talact --help'"}},
    {"DirectoryThatCannotBeEntered",
     {"-C", "nowhere"},
     "out",
     {"<3>talact: cannot enter directory 'nowhere': No such file or directory"}},
    {"Warnings",
     {"-q", "-d", "2026-11-05"},
     "out",
     {"<4>talact: warning 252: {board}/HOL/BONF.BBS: the holiday screen is missing or empty; "
      "writing TALACT.BBS instead",
      "<4>talact: warning: {board}/HOL/BONF.SCR: the holiday screen is missing or empty; writing "
      "TALACT.SCR instead"}},
    {"ErrorThatEndsTheRun",
     {"-d", "2026-12-25"},
     "out",
     {"<3>talact: error 253: {board}/HOL/TALACT.BBS: the default screen is missing or empty"},
     "no default screen"},
    {"WarningsThenALostConsole",
     {"-d", "2026-11-05"},
     "/dev/full",
     {"<4>talact: warning 252: {board}/HOL/BONF.BBS: the holiday screen is missing or empty; "
      "writing TALACT.BBS instead",
      "<4>talact: warning: {board}/HOL/BONF.SCR: the holiday screen is missing or empty; writing "
      "TALACT.SCR instead",
      "<3>talact: write error on standard output: No space left on device"}},
    {"Notice",
     {"-q", "LIST"},
     "out",
     {"<5>talact: TALACT.CFG: 101 swap screens listed; only the first 100 are used"},
     "101 names"},
};

class JournalTest : public ::testing::TestWithParam<JournalCase> {};

TEST_P(JournalTest, EachLineBeginsWithItsPriorityOnlyWhenStandardErrorIsTheJournal) {
  const JournalCase& c = GetParam();
  for (const auto stream :
       {JournalRun::Stream::kErr, JournalRun::Stream::kOther, JournalRun::Stream::kUnset}) {
    const JournalRun run;
    const std::string board = run.dir().Path("board");
    std::string expected;
    for (std::string line : c.lines) {
      const auto at = line.find("{board}");
      if (at != std::string::npos) line.replace(at, 7, board);
      // Anywhere else, the line as it always was.
      expected += (stream == JournalRun::Stream::kErr ? line : line.substr(3)) + "\n";
    }
    if (std::string(c.setup) == "no default screen") {
      std::filesystem::remove(board + "/HOL/TALACT.BBS");
    } else if (std::string(c.setup) == "101 names") {
      std::vector<std::string> config = {"1", "2", "WELCOME", "HOL", "BOARD", "A", "101"};
      config.resize(config.size() + 101, "NORMAL1.BBS");
      run.dir().Write("board/TALACT.CFG", testing::CrLf(config));
    }
    const std::string err = run.Run(c.words, c.out, stream);
    EXPECT_EQ(err, expected) << "JOURNAL_STREAM: "
                             << (stream == JournalRun::Stream::kErr     ? "standard error"
                                 : stream == JournalRun::Stream::kOther ? "another file"
                                                                        : "unset");
  }
}

INSTANTIATE_TEST_SUITE_P(Lines, JournalTest, ::testing::ValuesIn(kJournalCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The real journal: journald of its own in private mount and process namespaces (its sockets on
// a /run of its own, gone with the namespace's last process), the program's standard error on
// a stream to it with JOURNAL_STREAM as systemd sets it for a service, and journalctl reading
// the priorities back.
TEST(JournaldTest, JournalctlFiltersTheLinesByTheirPriority) {
  const char* journald = "/lib/systemd/systemd-journald";
  if (::access(journald, X_OK) != 0 ||
      testing::RunProcess({"sh", "-c", "command -v systemd-cat && command -v journalctl"}, "/")
              .status != 0) {
    GTEST_SKIP() << "journald, systemd-cat or journalctl is not installed";
  }
  if (testing::RunProcess({"unshare", "-m", "-p", "-f", "true"}, "/").status != 0) {
    GTEST_SKIP() << "cannot make mount and process namespaces (needs root)";
  }
  const JournalRun run;
  const std::string board = run.dir().Path("board");
  const std::string script = std::string(R"(
set -eu
mount -t tmpfs tmpfs /run
mkdir -p /run/systemd/journal
"$JOURNALD" >journald.log 2>&1 &
for i in $(seq 100); do [ -S /run/systemd/journal/stdout ] && break; sleep 0.05; done
talact() {
  systemd-cat -t talact-test sh -c     'JOURNAL_STREAM=$(stat -L -c %d:%i /proc/self/fd/2) exec "$0" "$@"' "$TALACT" "$@"
}
cd board
talact -q -d 2026-11-05
talact -q --lsit || [ $? = 2 ]
talact -q -d 2026-02-03
journalctl --sync
echo "warning:"; journalctl -q -p warning -t talact-test -o cat --no-pager
echo "err:"; journalctl -q -p err -t talact-test -o cat --no-pager
)");
  const auto result = testing::RunProcess(
      {"unshare", "-m", "-p", "-f", "--propagation", "private", "sh", "-c", script},
      run.dir().path(), {{"JOURNALD", journald}, {"TALACT", TALACT_BINARY}, {"LC_ALL", "C"}});
  ASSERT_EQ(result.status, 0) << result.err << run.dir().Read("journald.log");
  EXPECT_EQ(result.out,
            "warning:\n"
            "talact: warning 252: " +
                board +
                "/HOL/BONF.BBS: the holiday screen is missing or empty; writing TALACT.BBS "
                "instead\n"
                "talact: warning: " +
                board +
                "/HOL/BONF.SCR: the holiday screen is missing or empty; writing TALACT.SCR "
                "instead\n"
                "talact: unrecognized option '--lsit'; see 'talact --help'\n"
                "err:\n"
                "talact: unrecognized option '--lsit'; see 'talact --help'\n");
}

}  // namespace
}  // namespace talact
