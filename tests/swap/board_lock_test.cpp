// Two runs on one board: the second waits for the first's lock on the board directory, within a
// bound, and past it changes nothing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "hardening/board_snapshot.h"
#include "swap/swap_fixture.h"
#include "swap/targets.h"

namespace talact::testing {
namespace {

using std::chrono::milliseconds;

constexpr const char* kChristmas = "12-25-1992";

// Another run, as far as the lock goes: flock on the directory itself.
class OtherRun {
 public:
  // An flock lock belongs to the open file description, not to the process, so this separate open
  // of the directory conflicts with a run inside the same test process.
  explicit OtherRun(const std::string& directory)
      : fd_(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    // If the open failed, fd_ is -1 and flock fails too, so a bad directory shows up here.
    EXPECT_EQ(::flock(fd_, LOCK_EX), 0);
  }
  ~OtherRun() { Leave(); }
  OtherRun(const OtherRun&) = delete;
  OtherRun& operator=(const OtherRun&) = delete;
  // Closing the descriptor gives up the lock. Setting fd_ to -1 lets the destructor call this
  // again after an early Leave without closing a number that may since have been reused.
  void Leave() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

class BoardLockTest : public SwapRunTest {
 protected:
  void SetUp() override {
    SetUpBoard();
    // Both targets exist beforehand, so a run that touched either one would show.
    harness.dir.Write("BOARD/WELCOME.BBS", "yesterday's screen\r\n");
    harness.dir.Write("BOARD/WELCOME.SCR", "yesterday's ansi\r\n");
  }
  std::string Board() const { return harness.dir.Path("BOARD") + "/"; }
};

TEST_F(BoardLockTest, PastTheBoundTheRunChangesNothingAndSaysWhoHoldsTheBoard) {
  OtherRun other(Board());
  // Written before the snapshot, so that it counts among the things that must stay.
  harness.dir.Write("BOARD/.talact-1", "the other run's, for all we know");
  const Snapshot before = TakeSnapshot(harness.dir.path());
  // The 100 ms bound comes back as "0.1 seconds" in the message.
  faulty.lock_wait = milliseconds{100};
  const auto result = RunFaultyOn(kChristmas);
  EXPECT_EQ(result.status, 1);
  ASSERT_EQ(result.diagnostics.size(), 1U);
  EXPECT_EQ(result.diagnostics[0], Board() +
                                       ": another run holds this board directory; nothing "
                                       "changed after waiting 0.1 seconds");
  EXPECT_EQ(result.severities, std::vector<Severity>{Severity::kError});
  EXPECT_EQ(result.transcript.find("XMAS"), std::string::npos) << result.transcript;
  // The empty list names no target that may differ, so the whole tree must match.
  EXPECT_TRUE(OnlyTargetsChanged(before, TakeSnapshot(harness.dir.path()), {}));
}

TEST_F(BoardLockTest, RunWaitsForTheOtherToEndAndThenSwaps) {
  OtherRun other(Board());
  // The thread holds a reference to other, so it has to be joined before other goes out of scope.
  // An ASSERT before the join could return with the thread still joinable, which ends the process.
  std::thread ending([&other] {
    std::this_thread::sleep_for(milliseconds{150});
    other.Leave();
  });
  // Far beyond the 150 ms hold, so a slow machine does not run into the bound.
  faulty.lock_wait = milliseconds{20'000};
  const auto start = std::chrono::steady_clock::now();
  const auto result = RunFaultyOn(kChristmas);
  ending.join();
  EXPECT_GE(std::chrono::steady_clock::now() - start, milliseconds{150});
  EXPECT_EQ(result.status, 0) << result.transcript;
  // The streamed element is evaluated only when the check fails, and then there is an element 0.
  EXPECT_TRUE(result.diagnostics.empty()) << result.diagnostics[0];
  EXPECT_EQ(harness.dir.Read("BOARD/WELCOME.BBS"), Credited("xmas.BBS", kBbsCredit));
}

// A file system that keeps no locks (some network ones) must not stop the board's daily swap.
TEST_F(BoardLockTest, FileSystemWithoutLocksIsWarnedAboutAndTheRunGoesOn) {
  // ENOLCK is the errno whose system text, "No locks available", appears in the expected message.
  faulty.faults.push_back({InjectedFaults::Job::kLock, Board(), ENOLCK});
  const auto result = RunFaultyOn(kChristmas);
  EXPECT_EQ(result.status, 0) << result.transcript;
  ASSERT_EQ(result.diagnostics.size(), 1U);
  EXPECT_EQ(result.diagnostics[0],
            Board() + ": cannot be locked (No locks available); going on without the lock");
  EXPECT_EQ(result.severities, std::vector<Severity>{Severity::kNotice});
  EXPECT_EQ(harness.dir.Read("BOARD/WELCOME.SCR"), Credited("xmas.SCR", kScrCredit));
}

}  // namespace
}  // namespace talact::testing
