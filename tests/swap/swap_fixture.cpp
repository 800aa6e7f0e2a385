#include "swap/swap_fixture.h"

#include "driver/errors.h"

namespace talact::testing {
namespace {

class FailingOutputFile final : public OutputFile {
 public:
  FailingOutputFile(std::unique_ptr<OutputFile> real, std::string path, std::size_t room)
      : real_(std::move(real)), path_(std::move(path)), room_(room) {}
  void Write(std::string_view bytes) override {
    if (bytes.size() > room_) throw ServiceError(61, path_, "No space left on device");
    room_ -= bytes.size();
    real_->Write(bytes);
  }
  void Commit() override { real_->Commit(); }

 private:
  std::unique_ptr<OutputFile> real_;
  std::string path_;
  std::size_t room_;
};

}  // namespace

std::unique_ptr<OutputFile> FaultyFiles::OpenWrite(const std::string& path, WriteMode mode) {
  // The swap writes its copies itself (with their credit line), so a copy fails here.
  if (fail_copy_to.count(path) != 0) throw ServiceError(61, path, "No space left on device");
  auto file = real_.OpenWrite(path, mode);
  if (mode != WriteMode::kReplace || fail_replace.count(path) == 0) return file;
  return std::make_unique<FailingOutputFile>(std::move(file), path, fail_after_bytes);
}

void FaultyFiles::Remove(const std::string& path) {
  if (fail_remove.count(path) != 0) throw ServiceError(70, path, "Permission denied");
  real_.Remove(path);
}

void FaultyFiles::Copy(const std::string& from, const std::string& to) {
  if (fail_copy_to.count(to) != 0) throw ServiceError(61, to, "No space left on device");
  real_.Copy(from, to);
}

void SwapRunTest::SetUpBoard(const std::vector<std::string>& swap_files, bool ansi) {
  harness.WriteStandardBoard(swap_files, ansi);
  for (const char* name : {"xmas.BBS", "xmas.SCR", "Inde.BBS", "Inde.SCR"}) WriteScreen(name);
}

void SwapRunTest::WriteConfig(const std::string& count, const std::vector<std::string>& names,
                              bool ansi) {
  std::vector<std::string> lines = {"Holiday screens", "test board",     "WELCOME.BBS", "HOL",
                                    "BOARD\\",         ansi ? "A" : "N", count};
  lines.insert(lines.end(), names.begin(), names.end());
  harness.WriteConfig(lines);
}

void SwapRunTest::WriteScreen(const std::string& name) {
  harness.dir.Write("HOL/" + name, CrLf({"first line of " + name, "picture of " + name}));
}

std::string Credited(const std::string& screen, std::string_view credit) {
  return CrLf({std::string(credit), "picture of " + screen});
}

RunResult SwapRunTest::RunOn(const std::string& today, int seconds) {
  harness.clock.Set(today, seconds);
  return harness.Run();
}

RunResult SwapRunTest::RunFaultyOn(const std::string& today) {
  harness.clock.Set(today);
  harness.sink.text.clear();
  harness.diagnostics.lines.clear();
  Platform platform{harness.sink,    harness.keyboard, faulty,
                    harness.printer, harness.clock,    harness.diagnostics};
  RunResult result;
  result.status = talact::Run(
      platform, {}, [&result](const Console&, const RunState& state) { result.state = state; });
  result.transcript = harness.sink.text;
  result.diagnostics = harness.diagnostics.lines;
  return result;
}

::testing::AssertionResult EndsWithSwapOutput(const std::string& transcript,
                                              const std::string& expected) {
  const std::string after_title = "\n\n" + expected;
  if (transcript == expected || (transcript.size() >= after_title.size() &&
                                 transcript.compare(transcript.size() - after_title.size(),
                                                    after_title.size(), after_title) == 0)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "the console reads:\n"
                                       << transcript << "---\nits swap part should read:\n"
                                       << expected;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) out += line + "\n";
  return out;
}

}  // namespace talact::testing
