#include "swap/credit_rewrite.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

namespace talact {
namespace {

constexpr char kEndOfText = 26;
constexpr std::string_view kCrLf = "\r\n";
constexpr std::size_t kChunkSize = std::size_t{64} * 1024;

bool IsSpecial(char c) { return c == '\r' || c == '\n' || c == kEndOfText; }

// The high bit of each byte of `word` that is `byte`, and perhaps of bytes above one that is
// (the borrow): the lowest bit set always marks a true match.
constexpr std::uint64_t BytesEqual(std::uint64_t word, unsigned char byte) {
  constexpr std::uint64_t kOnes = 0x0101010101010101U;
  constexpr std::uint64_t kHighs = 0x8080808080808080U;
  const std::uint64_t x = word ^ (kOnes * byte);
  return (x - kOnes) & ~x & kHighs;
}

// The first line end or byte 26 in [from, size), or `size`. Screens are mostly long runs of
// ordinary bytes, so they are passed over eight at a time.
std::size_t FindSpecial(std::string_view bytes, std::size_t from) {
  const std::size_t size = bytes.size();
  std::size_t i = from;
  for (; i + sizeof(std::uint64_t) <= size; i += sizeof(std::uint64_t)) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes.data() + i, sizeof word);
    const std::uint64_t found =
        BytesEqual(word, '\r') | BytesEqual(word, '\n') | BytesEqual(word, kEndOfText);
    if (found == 0) continue;
    if constexpr (std::endian::native == std::endian::little) {
      return i + static_cast<std::size_t>(std::countr_zero(found)) / 8;
    }
    break;
  }
  while (i < size && !IsSpecial(bytes[i])) ++i;
  return i;
}

}  // namespace

void CreditRewriter::LineEnd(std::string& out) {
  switch (progress_) {
    case Progress::kNoLine:  // the first line is empty
      out += credit_;
      out += kCrLf;
      break;
    case Progress::kFirstLine:  // its credit is already out
      break;
    case Progress::kLineStart:  // an empty line
    case Progress::kInLine:
      out += kCrLf;
      break;
    case Progress::kDone:
      return;
  }
  progress_ = Progress::kLineStart;
}

void CreditRewriter::Feed(std::string_view bytes, std::string& out) {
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
    if (c == kEndOfText) {
      if (progress_ == Progress::kInLine) out += kCrLf;
      progress_ = Progress::kDone;
      return;
    }
    if (c == '\r' || c == '\n') {
      LineEnd(out);
      after_cr_ = c == '\r';
      ++i;
      continue;
    }
    // A run of ordinary bytes up to the next line end.
    const std::size_t end = FindSpecial(bytes, i + 1);
    switch (progress_) {
      case Progress::kNoLine:
        out += credit_;
        out += kCrLf;
        progress_ = Progress::kFirstLine;
        break;
      case Progress::kFirstLine:
        break;
      case Progress::kLineStart:
      case Progress::kInLine:
        out.append(bytes.substr(i, end - i));
        progress_ = Progress::kInLine;
        break;
      case Progress::kDone:
        return;
    }
    i = end;
  }
}

void CreditRewriter::Finish(std::string& out) {
  if (progress_ == Progress::kInLine) out += kCrLf;
  progress_ = Progress::kDone;
}

void RewriteWithCredit(InputFile& in, OutputFile& out, std::string_view credit) {
  CreditRewriter rewriter(credit);
  std::vector<char> buffer(kChunkSize);
  std::string rewritten;
  rewritten.reserve(2 * kChunkSize);
  while (!rewriter.Done()) {
    const std::size_t got = in.Read(buffer.data(), buffer.size());
    if (got == 0) break;
    rewriter.Feed(std::string_view(buffer.data(), got), rewritten);
    out.Write(rewritten);
    rewritten.clear();
  }
  rewriter.Finish(rewritten);
  out.Write(rewritten);
}

std::string RewriteWithCredit(std::string_view screen, std::string_view credit) {
  CreditRewriter rewriter(credit);
  std::string rewritten;
  rewriter.Feed(screen, rewritten);
  rewriter.Finish(rewritten);
  return rewritten;
}

}  // namespace talact
