// The credit rewrite on any bytes. The first byte picks the credit text and the size of the
// reads of the streaming version, the next two the place where the screen is cut in two; the
// rest is the screen. Every way of feeding it must give the same bytes, and those bytes must be
// what a plain line-by-line rewrite gives; the unchanged runs found many bytes at a time must be
// those found a byte at a time.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/runtime.h"
#include "support/piece_input.h"
#include "swap/credit_lines.h"
#include "swap/credit_rewrite.h"

namespace {

constexpr char kEndOfText = 26;  // Ctrl-Z, spelt out apart from the code under test

// The rewrite done the slow, obvious way: cut at byte 26, split into lines at CR LF, CR or LF,
// put the credit in place of the first, end every line with CR LF.
std::string Expected(std::string_view screen, std::string_view credit) {
  screen = screen.substr(0, std::min(screen.size(), screen.find(kEndOfText)));
  if (screen.empty()) return {};
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < screen.size(); ++i) {
    const char c = screen[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < screen.size() && screen[i + 1] == '\n') ++i;
      if (i + 1 < screen.size()) lines.emplace_back();
    } else {
      lines.back().push_back(c);
    }
  }
  lines.front() = std::string(credit);
  std::string out;
  for (const auto& line : lines) out += line + "\r\n";
  return out;
}

// The end of the unchanged run from `from`, a byte at a time.
std::size_t PlainKeptRunEnd(std::string_view bytes, std::size_t from) {
  std::size_t k = from;
  for (; k < bytes.size(); ++k) {
    const char c = bytes[k];
    if (c == kEndOfText) break;
    if (c == '\n' && (k == from || bytes[k - 1] != '\r')) break;
    if (c == '\r' && (k + 1 == bytes.size() || bytes[k + 1] != '\n')) break;
  }
  return k;
}

void Check(bool condition) {
  if (!condition) std::abort();
}

// Every line of `out` ends with CR LF, and no CR or LF stands anywhere else.
bool OnlyCrLfLines(std::string_view out) {
  if (!out.empty() && (out.size() < 2 || out.substr(out.size() - 2) != "\r\n")) return false;
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (out[i] == '\r' && (i + 1 >= out.size() || out[i + 1] != '\n')) return false;
    if (out[i] == '\n' && (i == 0 || out[i - 1] != '\r')) return false;
  }
  return true;
}

class StringOutput final : public talact::OutputFile {
 public:
  void Write(std::string_view bytes) override {
    Check(!committed);
    bytes_.append(bytes);
  }
  void Finish() override {}
  void Commit() override { committed = true; }
  [[nodiscard]] const std::string& bytes() const { return bytes_; }
  bool committed = false;

 private:
  std::string bytes_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const std::string_view credit = (data[0] & 1U) != 0 ? talact::kScrCredit : talact::kBbsCredit;
  const std::size_t piece = (data[0] >> 1U) + 1U;
  const std::string_view screen(reinterpret_cast<const char*>(data) + 3, size - 3);
  const std::size_t split = (data[1] | (std::size_t{data[2]} << 8U)) % (screen.size() + 1);

  Check(talact::KeptRunEnd(screen, split) == PlainKeptRunEnd(screen, split));

  const std::string once = talact::RewriteWithCredit(screen, credit);

  // The invariants on their own, then the whole result against the plain rewrite.
  const bool has_line = !screen.empty() && screen.front() != kEndOfText;
  Check(once.empty() != has_line);
  if (has_line) {
    Check(once.size() >= credit.size() + 2);
    Check(once.compare(0, credit.size(), credit) == 0);
    Check(once.compare(credit.size(), 2, "\r\n") == 0);
  }
  Check(once.find(kEndOfText) == std::string::npos);
  Check(OnlyCrLfLines(once));
  Check(once == Expected(screen, credit));

  talact::CreditRewriter rewriter(credit);
  std::string streamed;
  rewriter.Feed(screen.substr(0, split), streamed);
  rewriter.Feed(screen.substr(split), streamed);
  rewriter.Finish(streamed);
  Check(streamed == once);
  // Nothing fed after the end counts.
  rewriter.Feed(screen, streamed);
  Check(streamed == once);

  talact::testing::PieceInput input(screen, piece);
  StringOutput output;
  talact::RewriteWithCredit(input, output, credit);
  Check(!output.committed);
  Check(output.bytes() == once);
  return 0;
}
