// A hostile account that can write the board's directories, and root running the program: what
// it puts where the run looks or writes neither stops the daily swap nor holds it, and a run
// without the lock takes no other run's temporary for a killed one's.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/errors.h"
#include "hardening/real_board.h"
#include "support/process.h"
#include "support/run_harness.h"
#include "support/temp_dir.h"
#include "support/text.h"
#include "swap/credit_lines.h"

namespace talact::testing {
namespace {

constexpr const char* kStrace = "/usr/bin/strace";
const std::string kOldBbs = "yesterday's screen\r\n";
const std::string kOldScr = "yesterday's ansi\r\n";

// A board whose holiday today is XMAS, with both its screens and yesterday's targets.
void WriteBoard(const TempDir& dir) {
  dir.Write("TALACT.CFG", CrLf({"hostile", "test", "WELCOME.BBS", "HOL", "BOARD", "A", "0"}));
  dir.Write("ONOFF.LST", AllBuiltinHolidaysOff());
  dir.Write("ADDHOL.LST", HolidayTodayList("XMAS"));
  dir.Write("HOL/TALACT.BBS", CrLf({"@CLS@", "default"}));
  dir.Write("HOL/TALACT.SCR", CrLf({"\x1b[2J", "default ansi"}));
  dir.Write("HOL/XMAS.BBS", CrLf({"@CLS@", "christmas"}));
  dir.Write("HOL/XMAS.SCR", CrLf({"\x1b[2J", "christmas ansi"}));
  dir.Write("BOARD/WELCOME.BBS", kOldBbs);
  dir.Write("BOARD/WELCOME.SCR", kOldScr);
}

void ExpectNewTargets(const TempDir& dir) {
  EXPECT_EQ(dir.Read("BOARD/WELCOME.BBS").rfind(kBbsCredit, 0), 0U);
  EXPECT_NE(dir.Read("BOARD/WELCOME.BBS").find("christmas"), std::string::npos);
  EXPECT_EQ(dir.Read("BOARD/WELCOME.SCR").rfind(kScrCredit, 0), 0U);
}

// On a file system without locks (strace makes `flock` fail as there) a temporary younger than
// an hour may be a live run's in another PID namespace or on another host: it stays, and only
// the old one goes. Under the lock both go.
TEST(HostileBoardTest, WithoutTheLockOnlyAnHourOldTemporaryIsTakenForALeftover) {
  if (::access(kStrace, X_OK) != 0) GTEST_SKIP() << "strace is not installed";
  for (const bool locks : {true, false}) {
    TempDir dir;
    WriteBoard(dir);
    dir.Write("BOARD/.talact-1", "a live run's, on another host");
    dir.Write("BOARD/.talact-7", "a run's killed two hours ago");
    const timespec two_hours_ago[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 2 * 60 * 60, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, dir.Path("BOARD/.talact-7").c_str(), two_hours_ago, 0), 0);

    std::vector<std::string> argv = {TALACT_BINARY};
    if (!locks) {
      argv = {kStrace,      "-f", "-qq", "-o", "/dev/null", "-e", "inject=flock:error=ENOLCK",
              TALACT_BINARY};
    }
    const ProcessResult result = RunProcess(argv, dir.path(), TracedEnvironment());
    if (result.status != 0 && result.err.find("ptrace") != std::string::npos) {
      GTEST_SKIP() << "this host allows no tracing: " << result.err;
    }
    ASSERT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_EQ(result.err.find("cannot be locked") != std::string::npos, !locks) << result.err;
    ExpectNewTargets(dir);
    EXPECT_EQ(dir.List("BOARD"),
              locks ? "WELCOME.BBS WELCOME.SCR" : ".talact-1 WELCOME.BBS WELCOME.SCR");
    if (!locks) {
      EXPECT_EQ(dir.Read("BOARD/.talact-1"), "a live run's, on another host");
    }
  }
}

// A directory where the run would put a temporary is no temporary of a run: it stays as it is,
// the run writes its temporaries under other names and ends well, with one warning naming it.
TEST(HostileBoardTest, ADirectoryNamedLikeATemporaryIsLeftAloneWithOneWarning) {
  TempDir dir;
  WriteBoard(dir);
  dir.Write("BOARD/.talact-1/kept", "someone's");
  const ProcessResult result = RunProgram(dir.path());
  EXPECT_EQ(result.status, 0) << result.out << result.err;
  EXPECT_EQ(testing::TranscriptLines(result.err),
            (std::vector<std::string>{"talact: warning: " + dir.Path("BOARD/.talact-1") +
                                      ": is not a regular file; left alone, the temporary takes "
                                      "another name"}));
  ExpectNewTargets(dir);
  EXPECT_EQ(dir.List("BOARD"), ".talact-1 WELCOME.BBS WELCOME.SCR");
  EXPECT_EQ(dir.Read("BOARD/.talact-1/kept"), "someone's");
}

// The real disk, but `victim` becomes a FIFO between the run's look at it and its open, as an
// account racing the run could make it.
class FifoBeforeTheOpen final : public FileSystem {
 public:
  FifoBeforeTheOpen(FileSystem& real, std::string victim)
      : real_(real), victim_(std::move(victim)) {}
  [[nodiscard]] std::string Resolve(std::string_view dos_name) const override {
    return real_.Resolve(dos_name);
  }
  [[nodiscard]] Status Stat(const std::string& path) const override { return real_.Stat(path); }
  [[nodiscard]] std::unique_ptr<InputFile> OpenRead(const std::string& path) override {
    if (path == victim_) {
      EXPECT_EQ(::unlink(path.c_str()), 0);
      EXPECT_EQ(::mkfifo(path.c_str(), 0644), 0);
    }
    return real_.OpenRead(path);
  }
  [[nodiscard]] std::unique_ptr<OutputFile> OpenWrite(const std::string& path) override {
    return real_.OpenWrite(path);
  }
  void Remove(const std::string& path) override { real_.Remove(path); }
  [[nodiscard]] Lock LockDirectory(const std::string& path,
                                   std::chrono::milliseconds wait) override {
    return real_.LockDirectory(path, wait);
  }
  void SyncDirectory(const std::string& path) override { real_.SyncDirectory(path); }

 private:
  FileSystem& real_;
  std::string victim_;
};

// A FIFO in place of a screen or a setup file is refused as it is opened (75), at once: the run
// ends as it does for any file it cannot read, with the board as it was. The alarm ends a run
// that would wait for a writer, so that such a fault fails the test rather than hangs it.
TEST(HostileBoardTest, AFifoSwappedInAfterTheLookIsRefusedAtOnce) {
  const struct {
    const char* victim;
    const char* console_end;
    const char* line_start;
  } cases[] = {
      {"HOL/xmas.BBS", "TARGET FILE DOES NOT EXIST.\n", "cannot copy "},
      {"ONOFF.LST", "75\n", "error 75: "},
  };
  for (const auto& [victim, console_end, line_start] : cases) {
    RunHarness harness;
    harness.WriteStandardBoard();
    harness.dir.Write("HOL/xmas.BBS", CrLf({"@CLS@", "christmas"}));
    harness.dir.Write("BOARD/WELCOME.BBS", kOldBbs);
    harness.dir.Write("BOARD/WELCOME.SCR", kOldScr);
    harness.clock.Set("12-25-1992");
    const std::string fifo = harness.dir.Path(victim);
    FifoBeforeTheOpen files(harness.files, fifo);

    ::alarm(30);
    const RunResult result = harness.RunOver(files);
    ::alarm(0);
    EXPECT_EQ(result.status, 1) << victim;
    const std::string& end = console_end;
    EXPECT_TRUE(result.transcript.ends_with(end)) << victim << ":\n" << result.transcript;
    std::string named;
    for (const std::string& line : result.diagnostics) {
      if (line.starts_with(line_start)) named = line;
    }
    EXPECT_TRUE(named.ends_with(fifo + ": is not a regular file")) << victim << ": " << named;
    EXPECT_EQ(harness.dir.Read("BOARD/WELCOME.BBS"), kOldBbs) << victim;
    EXPECT_EQ(harness.dir.Read("BOARD/WELCOME.SCR"), kOldScr) << victim;
    EXPECT_EQ(harness.dir.List("BOARD"), "WELCOME.BBS WELCOME.SCR") << victim;
    struct stat st {};
    EXPECT_TRUE(::lstat(fifo.c_str(), &st) == 0 && S_ISFIFO(st.st_mode)) << "no FIFO at " << fifo;
  }
}

}  // namespace
}  // namespace talact::testing
