// The credit rewrite of a large target beside a plain copy of the same file, in bytes per
// second: the rewrite should cost about what the copy does.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/posix_files.h"
#include "swap/credit_lines.h"
#include "swap/credit_rewrite.h"

namespace talact {
namespace {

constexpr std::int64_t kTargetSize = 64 << 20;

class NoEnvironment final : public Environment {
 public:
  [[nodiscard]] std::optional<std::string> Get(std::string_view /*name*/) const override {
    return std::nullopt;
  }
};

class NoDiagnostics final : public Diagnostics {
 public:
  void Line(Severity /*severity*/, std::string_view /*text*/) override {}
};

// A temporary directory holding a 64 MB screen of 80-column CR LF lines.
class BenchBoard {
 public:
  BenchBoard() {
    std::string pattern = (std::filesystem::temp_directory_path() / "talact-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;
    screen = dir_ + "/SCREEN.BBS";
    target = dir_ + "/WELCOME.BBS";
    std::string line(78, '\xdb');
    line += "\r\n";
    std::ofstream out(screen, std::ios::binary);
    for (std::int64_t written = 0; written < kTargetSize;
         written += static_cast<std::int64_t>(line.size())) {
      out.write(line.data(), static_cast<std::streamsize>(line.size()));
    }
  }
  ~BenchBoard() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  BenchBoard(const BenchBoard&) = delete;
  BenchBoard& operator=(const BenchBoard&) = delete;

  NoEnvironment environment;
  NoDiagnostics diagnostics;
  PosixFileSystem files{environment, diagnostics};
  std::string screen;
  std::string target;

 private:
  std::string dir_;
};

// A byte-exact copy through the same file layer, replacing `to` whole.
void PlainCopy(FileSystem& files, const std::string& from, const std::string& to) {
  const auto input = files.OpenRead(from);
  const auto output = files.OpenWrite(to);
  constexpr std::size_t kSize = std::size_t{64} * 1024;
  const auto buffer = std::make_unique_for_overwrite<char[]>(kSize);  // read over, never cleared
  for (std::size_t got = input->Read(buffer.get(), kSize); got > 0;
       got = input->Read(buffer.get(), kSize)) {
    output->Write(std::string_view(buffer.get(), got));
  }
  output->Commit();
}

void BM_PlainCopy(benchmark::State& state) {
  BenchBoard board;
  for (auto _ : state) PlainCopy(board.files, board.screen, board.target);
  state.SetBytesProcessed(state.iterations() * kTargetSize);
}

void BM_CreditRewrite(benchmark::State& state) {
  BenchBoard board;
  PlainCopy(board.files, board.screen, board.target);
  for (auto _ : state) {
    // Each pass rewrites the target in place, as the credit step does.
    auto input = board.files.OpenRead(board.target);
    auto output = board.files.OpenWrite(board.target);
    RewriteWithCredit(*input, *output, kBbsCredit);
    input.reset();
    output->Commit();
  }
  state.SetBytesProcessed(state.iterations() * kTargetSize);
}

// The rewrite alone, without the disk, of 80-byte lines ended by `line_end`: CR LF lines go out
// unchanged, LF lines each gain a CR.
void RewriteInMemory(benchmark::State& state, std::string_view line_end) {
  std::string line(80 - line_end.size(), 'x');
  line += line_end;
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(kTargetSize));
  while (bytes.size() < static_cast<std::size_t>(kTargetSize)) bytes += line;
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 80 + 128);
  for (auto _ : state) {
    out.clear();
    CreditRewriter rewriter(kBbsCredit);
    rewriter.Feed(bytes, out);
    rewriter.Finish(out);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(state.iterations() * kTargetSize);
}

void BM_CreditRewriteInMemoryCrLf(benchmark::State& state) { RewriteInMemory(state, "\r\n"); }
void BM_CreditRewriteInMemoryLf(benchmark::State& state) { RewriteInMemory(state, "\n"); }

BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CreditRewrite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CreditRewriteInMemoryCrLf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CreditRewriteInMemoryLf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace talact
