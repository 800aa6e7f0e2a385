#include "swap/credit_rewrite.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <new>

#include "swap/kept_run.h"

namespace talact {
namespace {

constexpr char kEndOfText = 26;
constexpr std::string_view kCrLf = "\r\n";
constexpr std::size_t kLine = 64;
// A screen of a few kilobytes takes one read of the first block.
constexpr std::size_t kFirstChunkSize = std::size_t{8} * 1024;
// The blocks of a large screen: each costs a read and a write, so fewer are cheaper. Against
// 64 KB blocks, the rewrite of a 64 MB screen on tmpfs takes 2 to 3% less time; the peak memory
// of the run grows by the block.
constexpr std::size_t kChunkSize = std::size_t{256} * 1024;

bool IsSpecial(char c) { return c == '\r' || c == '\n' || c == kEndOfText; }

// The first line end or byte 26 in [from, size), or `size`.
std::size_t FindSpecial(std::string_view bytes, std::size_t from) {
  while (from < bytes.size() && !IsSpecial(bytes[from])) ++from;
  return from;
}

class StringOutput final : public OutputFile {
 public:
  explicit StringOutput(std::string& bytes) : bytes_(bytes) {}
  void Write(std::string_view bytes) override { bytes_.append(bytes); }
  void Finish() override {}
  void Commit() override {}

 private:
  std::string& bytes_;
};

}  // namespace

void CreditRewriter::LineEnd(OutputFile& out) {
  switch (progress_) {
    case Progress::kNoLine:  // the first line is empty
      out.Write(credit_);
      out.Write(kCrLf);
      break;
    case Progress::kFirstLine:  // its credit is already out
      break;
    case Progress::kLineStart:  // an empty line
    case Progress::kInLine:
      out.Write(kCrLf);
      break;
    case Progress::kDone:
      return;
  }
  progress_ = Progress::kLineStart;
}

void CreditRewriter::Feed(std::string_view bytes, OutputFile& out) {
  std::size_t i = 0;
  const std::size_t size = bytes.size();
  while (i < size && progress_ != Progress::kDone) {
    const char c = bytes[i];
    if (after_cr_) {
      after_cr_ = false;
      if (c == '\n') {
        ++i;
        continue;
      }
    }
    if (progress_ == Progress::kLineStart || progress_ == Progress::kInLine) {
      // Past the first line, ordinary bytes and CR LF pairs go out as they are, in one piece.
      const std::size_t end = KeptRunEnd(bytes, i);
      if (end > i) {
        out.Write(bytes.substr(i, end - i));
        progress_ = bytes[end - 1] == '\n' ? Progress::kLineStart : Progress::kInLine;
        i = end;
        continue;
      }
    }
    if (c == kEndOfText) {
      if (progress_ == Progress::kInLine) out.Write(kCrLf);
      progress_ = Progress::kDone;
      return;
    }
    if (c == '\r' || c == '\n') {
      LineEnd(out);
      after_cr_ = c == '\r';
      ++i;
      continue;
    }
    // The rest of the first line, which the credit replaces.
    if (progress_ == Progress::kNoLine) {
      out.Write(credit_);
      out.Write(kCrLf);
      progress_ = Progress::kFirstLine;
    }
    i = FindSpecial(bytes, i + 1);
  }
}

void CreditRewriter::Feed(std::string_view bytes, std::string& out) {
  StringOutput sink(out);
  Feed(bytes, sink);
}

void CreditRewriter::Finish(OutputFile& out) {
  if (progress_ == Progress::kInLine) out.Write(kCrLf);
  progress_ = Progress::kDone;
}

void CreditRewriter::Finish(std::string& out) {
  StringOutput sink(out);
  Finish(sink);
}

void RewriteWithCredit(InputFile& in, OutputFile& out, std::string_view credit) {
  CreditRewriter rewriter(credit);
  // Read over, never cleared. A screen of a few kilobytes takes one read into a block on the
  // stack, which touches no memory the run has not touched already; a larger one goes on in
  // large blocks from the heap. Both start on a cache line: the host copies into memory that is
  // not aligned to 32 bytes at a fraction of its speed (on some processors two thirds).
  alignas(kLine) std::array<char, kFirstChunkSize> first;
  std::unique_ptr<char, decltype(&std::free)> blocks(nullptr, &std::free);
  char* buffer = first.data();
  std::size_t size = first.size();
  while (!rewriter.Done()) {
    const std::size_t got = in.Read(buffer, size);
    if (got == 0) break;
    rewriter.Feed(std::string_view(buffer, got), out);
    if (got == size && !blocks) {
      blocks.reset(static_cast<char*>(std::aligned_alloc(kLine, kChunkSize)));
      if (!blocks) throw std::bad_alloc();
      buffer = blocks.get();
      size = kChunkSize;
    }
  }
  rewriter.Finish(out);
}

std::string RewriteWithCredit(std::string_view screen, std::string_view credit) {
  CreditRewriter rewriter(credit);
  std::string rewritten;
  rewriter.Feed(screen, rewritten);
  rewriter.Finish(rewritten);
  return rewritten;
}

}  // namespace talact
