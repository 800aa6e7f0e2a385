#include "platform/posix_printer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "core/errors.h"
#include "support/error_number.h"
#include "support/fakes.h"
#include "support/temp_dir.h"

namespace talact {
namespace {

TEST(PosixPrinterTest, WritesToTheFileOrDeviceTheSettingNames) {
  testing::TempDir dir;
  testing::FakeEnvironment environment;
  environment.values["TALACT_PRINTER"] = dir.Path("paper.txt");
  PosixPrinter printer(environment);
  printer.Open();
  // Carriage return and form feed have to arrive unchanged, with nothing added on closing.
  printer.Write("line\r\n\f");
  printer.Close();
  EXPECT_EQ(dir.Read("paper.txt"), "line\r\n\f");
}

TEST(PosixPrinterTest, HandsTheBytesToASpoolerCommand) {
  testing::TempDir dir;
  testing::FakeEnvironment environment;
  // The single quotes keep the shell from splitting or expanding the path.
  environment.values["TALACT_PRINTER"] = "|cat > '" + dir.Path("spooled") + "'";
  PosixPrinter printer(environment);
  printer.Open();
  printer.Write("to the spooler\r\n");
  // The file is read straight after this, so closing has to wait until the command has ended.
  printer.Close();
  EXPECT_EQ(dir.Read("spooled"), "to the spooler\r\n");
}

// The run holds SIGPIPE and SIGXFSZ blocked; a spooler is an ordinary command, which a reader
// gone or a file too large ends as usual.
TEST(PosixPrinterTest, ASpoolerStartsWithTheWriteSignalsNeitherBlockedNorIgnored) {
  testing::TempDir dir;
  testing::FakeEnvironment environment;
  environment.values["TALACT_PRINTER"] =
      "|cat >/dev/null; grep -E '^Sig(Blk|Ign):' /proc/self/status > '" + dir.Path("signals") + "'";
  sigset_t write_signals;
  sigset_t before;
  sigemptyset(&write_signals);
  sigaddset(&write_signals, SIGPIPE);
  sigaddset(&write_signals, SIGXFSZ);
  // A started program inherits both blocked and ignored signals. Each is set up here, so the child
  // shows them unless the printer clears them first.
  ASSERT_EQ(sigprocmask(SIG_BLOCK, &write_signals, &before), 0);
  const auto ignored = std::signal(SIGPIPE, SIG_IGN);
  PosixPrinter printer(environment);
  printer.Open();
  printer.Write("page\r\n");
  printer.Close();
  // Both settings are restored before the first check that could leave the test early.
  std::signal(SIGPIPE, ignored);
  sigprocmask(SIG_SETMASK, &before, nullptr);
  // Bit 13 is SIGPIPE, bit 25 SIGXFSZ: the masks' 0x1000 and 0x1000000.
  const std::string signals = dir.Read("signals");
  ASSERT_NE(signals.find("SigBlk:"), std::string::npos) << signals;
  for (const std::string_view line : {std::string_view("SigBlk:"), std::string_view("SigIgn:")}) {
    const auto at = signals.find(line);
    // The mask is hexadecimal and follows a tab, which stoul skips. With both signals still set it
    // would contain 0x1001000.
    const unsigned long mask = std::stoul(signals.substr(at + line.size()), nullptr, 16);
    EXPECT_EQ(mask & 0x1001000UL, 0UL) << signals;
  }
}

TEST(PosixPrinterTest, FailuresCarryThePrinterNumbers) {
  testing::FakeEnvironment environment;
  environment.values["TALACT_PRINTER"] = "/nonexistent/dir/lp";
  PosixPrinter missing(environment);
  EXPECT_ERROR_NUMBER(missing.Open(), kPrinterNotReady);

  // This device opens normally and refuses every write as if the disk were full, so the error has
  // to come from Write, not Open.
  environment.values["TALACT_PRINTER"] = "/dev/full";
  PosixPrinter full(environment);
  full.Open();
  EXPECT_ERROR_NUMBER(full.Write("x\r\n"), kOutOfPaper);
}

TEST(PosixPrinterTest, APipeNobodyReadsIsNotReadyAtOnce) {
  testing::TempDir dir;
  ASSERT_EQ(::mkfifo(dir.Path("lp").c_str(), 0600), 0);
  testing::FakeEnvironment environment;
  environment.values["TALACT_PRINTER"] = dir.Path("lp");
  PosixPrinter printer(environment);
  // Opening a named pipe for writing normally waits for a reader. None ever comes here, so such an
  // open would hang the test.
  EXPECT_ERROR_NUMBER(printer.Open(), kPrinterNotReady);
}

TEST(PosixPrinterTest, ADeviceThatIsMissingIsNeverMade) {
  // The default device, and any other name under /dev/; an existing /dev/lp0 is left alone.
  for (const char* setting : {"", "/dev/talact-test-lp"}) {
    const std::string device = *setting != 0 ? setting : "/dev/lp0";
    // A device that exists cannot show whether one would be made, so that setting is passed over.
    if (::access(device.c_str(), F_OK) == 0) continue;
    testing::FakeEnvironment environment;
    if (*setting != 0) environment.values["TALACT_PRINTER"] = setting;
    PosixPrinter printer(environment);
    EXPECT_EQ(testing::ErrorNumberOf([&] { printer.Open(); }), kPrinterNotReady) << device;
    const bool made = ::access(device.c_str(), F_OK) == 0;
    // Removed before the check, so that a failed test leaves no plain file under /dev for the next
    // run to take for a device.
    if (made) ::unlink(device.c_str());
    EXPECT_FALSE(made) << device;
  }
}

struct SpoolerCase {
  const char* name;
  const char* command;  // after the "|"
  std::size_t bytes;    // written before the close
  const char* failure;  // what the failure says, or "" for none
};
// Found by GoogleTest when it prints a parameter; without it the struct would be shown as raw
// bytes.
void PrintTo(const SpoolerCase& c, std::ostream* out) { *out << c.name; }

class SpoolerStatusTest : public ::testing::TestWithParam<SpoolerCase> {};

TEST_P(SpoolerStatusTest, AFailedCommandIsReportedByItsStatusHoweverMuchItRead) {
  const auto& c = GetParam();
  testing::FakeEnvironment environment;
  environment.values["TALACT_PRINTER"] = std::string("|") + c.command;
  PosixPrinter printer(environment);
  // As the program runs: a reader gone shows as a failed write, not as a signal.
  const auto disposition = std::signal(SIGPIPE, SIG_IGN);
  std::string failure;
  try {
    printer.Open();
    // Far more than a pipe holds: a command that stops reading makes the write fail.
    printer.Write(std::string(c.bytes, 'x'));
    printer.Close();
  } catch (const HostFailure& error) {
    // The failure may come from any of the three calls, so the test does not depend on when the
    // command ends.
    failure = error.what();
  }
  std::signal(SIGPIPE, disposition);
  EXPECT_EQ(failure, c.failure);
}

// The exit status decides, not the broken pipe: a command that stops reading and exits with 0 is a
// success. The 100 bytes for "exit 3" fit in the pipe, so there the write may succeed although the
// command fails. In the last case $$ is the shell's own number, so the shell itself dies by the
// signal.
const SpoolerCase kSpoolerCases[] = {
    {"ReadsAllAndSucceeds", "cat >/dev/null", 1 << 20, ""},
    {"ReadsAllAndFails", "cat >/dev/null; exit 1", 1 << 20,
     "printer command 'cat >/dev/null; exit 1' failed: exit status 1"},
    {"FailsBeforeReading", "exit 3", 100, "printer command 'exit 3' failed: exit status 3"},
    {"StopsReadingAndFails", "exec 0<&-; exit 1", 1 << 20,
     "printer command 'exec 0<&-; exit 1' failed: exit status 1"},
    {"StopsReadingAndSucceeds", "exec 0<&-; exit 0", 1 << 20, ""},
    {"KilledBySignal", "kill -9 $$", 1 << 20,
     "printer command 'kill -9 $$' failed: killed by signal 9"},
};

// The names become part of the test names, so each has to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Commands, SpoolerStatusTest, ::testing::ValuesIn(kSpoolerCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The processes of process group `group` that still run, once those that were just killed have
// had a moment to end. One that has ended but that nobody reaped (a zombie) runs no more.
int LiveProcessesOf(pid_t group) {
  int live = 0;
  for (int tries = 0; tries < 100; ++tries) {
    live = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
      std::ifstream stat(entry.path() / "stat");
      std::string line;
      if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) continue;
      // After "pid (name) ": the state, the parent and the process group.
      std::istringstream fields(line.substr(line.rfind(')') + 2));
      char state = 0;
      pid_t parent = 0;
      pid_t its_group = 0;
      fields >> state >> parent >> its_group;
      if (its_group == group && state != 'Z' && state != 'X') ++live;
    }
    if (live == 0) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return live;
}

// A spooler that holds the run: stopped after the quiet time (here short), its whole process
// group with it, whether it ends at SIGTERM or needs SIGKILL.
struct StuckCase {
  const char* name;
  const char* command;  // after the "|"; it writes its process group to the file "group"
  std::size_t bytes;    // written before the close
  const char* failure;  // what the failure says after the command
  bool needs_kill;      // it ignores SIGTERM
};
void PrintTo(const StuckCase& c, std::ostream* out) { *out << c.name; }

class StuckSpoolerTest : public ::testing::TestWithParam<StuckCase> {};

TEST_P(StuckSpoolerTest, IsStoppedWithEverythingItStartedAndReported) {
  const auto& c = GetParam();
  constexpr SpoolerTimeouts kTimeouts{std::chrono::milliseconds(300),
                                      std::chrono::milliseconds(500)};
  testing::TempDir dir;
  testing::FakeEnvironment environment;
  const std::string command = "echo $$ > '" + dir.Path("group") + "'; " + c.command;
  environment.values["TALACT_PRINTER"] = "|" + command;
  PosixPrinter printer(environment, kTimeouts);
  const auto disposition = std::signal(SIGPIPE, SIG_IGN);
  std::string failure;
  const auto start = std::chrono::steady_clock::now();
  try {
    printer.Open();
    printer.Write(std::string(c.bytes, 'x'));
    printer.Close();
  } catch (const HostFailure& error) {
    failure = error.what();
  }
  const auto took = std::chrono::steady_clock::now() - start;
  std::signal(SIGPIPE, disposition);
  EXPECT_EQ(failure, "printer command '" + command + "' failed: " + c.failure);
  EXPECT_GE(took, kTimeouts.quiet);
  // SIGKILL only once the grace time is over.
  if (c.needs_kill) {
    EXPECT_GE(took, kTimeouts.quiet + kTimeouts.grace);
  }
  const pid_t group = std::stoi(dir.Read("group"));
  EXPECT_EQ(LiveProcessesOf(group), 0) << "of group " << group;
}

const StuckCase kStuckCases[] = {
    {"NeverReads", "sleep 1000", 1 << 20, "it took no byte for 0.3 seconds and was stopped", false},
    {"NeverReadsNorEndsAtSigterm", "trap '' TERM; sleep 1000", 1 << 20,
     "it took no byte for 0.3 seconds and was stopped", true},
    {"ReadsAllButNeverEnds", "cat >/dev/null; sleep 1000", 1 << 20,
     "it had not ended 0.3 seconds after its last byte and was stopped", false},
    {"StopsReadingButNeverEnds", "exec 0<&-; trap '' TERM; sleep 1000 & wait", 1 << 20,
     "it had not ended 0.3 seconds after its last byte and was stopped", true},
};

INSTANTIATE_TEST_SUITE_P(Commands, StuckSpoolerTest, ::testing::ValuesIn(kStuckCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The quiet time runs from the last byte taken: a slow spooler that keeps taking bytes is not
// stopped, however long the whole printout takes.
TEST(StuckSpoolerTest, ASlowSpoolerThatKeepsReadingIsNotStopped) {
  constexpr SpoolerTimeouts kTimeouts{std::chrono::milliseconds(800),
                                      std::chrono::milliseconds(500)};
  testing::TempDir dir;
  testing::FakeEnvironment environment;
  // 20 KB at a time, a pause after each.
  const std::string chunk = "'" + dir.Path("chunk") + "'";
  environment.values["TALACT_PRINTER"] = "|while head -c 20000 >" + chunk + " && [ -s " + chunk +
                                         " ]; do cat " + chunk + " >>'" + dir.Path("spooled") +
                                         "'; sleep 0.1; done";
  PosixPrinter printer(environment, kTimeouts);
  const auto disposition = std::signal(SIGPIPE, SIG_IGN);
  const auto start = std::chrono::steady_clock::now();
  const std::string printout(std::size_t{20000} * 16, 'x');
  EXPECT_NO_THROW({
    printer.Open();
    printer.Write(printout);
    printer.Close();
  });
  std::signal(SIGPIPE, disposition);
  EXPECT_GT(std::chrono::steady_clock::now() - start, kTimeouts.quiet);
  EXPECT_TRUE(dir.Read("spooled") == printout) << "not all the printout was spooled";
}

}  // namespace
}  // namespace talact
