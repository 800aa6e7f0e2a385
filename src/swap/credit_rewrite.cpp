#include "swap/credit_rewrite.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "core/field_reader.h"  // kEndOfFileByte

namespace talact {
namespace {

constexpr std::string_view kCrLf = "\r\n";
// Each block of a screen costs a read and a write.
constexpr std::size_t kBlockSize = std::size_t{64} * 1024;

bool IsSpecial(char c) { return c == '\r' || c == '\n' || c == kEndOfFileByte; }

// The first line end or byte 26 in [from, size), or `size`.
std::size_t FindSpecial(std::string_view bytes, std::size_t from) {
  while (from < bytes.size() && !IsSpecial(bytes[from])) ++from;
  return from;
}

// Byte `k` of `bytes`, looked at on its own.
bool Kept(std::string_view bytes, std::size_t from, std::size_t k) {
  switch (bytes[k]) {
    case '\r':
      return k + 1 < bytes.size() && bytes[k + 1] == '\n';
    case '\n':
      return k > from && bytes[k - 1] == '\r';
    case kEndOfFileByte:
      return false;
    default:
      return true;
  }
}

// Sixteen bytes compared at once, in the compiler's portable vectors.
using Lane [[gnu::vector_size(16)]] = unsigned char;

// A mark in place of each byte from `at` on that is 26 or breaks a CR LF pair: an LF that does
// not follow a CR, or the byte after a CR (data[at - 1] included) that is not an LF.
Lane Marks(const unsigned char* data, std::size_t at) {
  Lane here;
  Lane before;
  std::memcpy(&here, data + at, sizeof here);
  std::memcpy(&before, data + at - 1, sizeof before);
  return reinterpret_cast<Lane>(((here == '\n') ^ (before == '\r')) | (here == kEndOfFileByte));
}

bool Any(Lane lane) {
  std::uint64_t words[2];
  std::memcpy(words, &lane, sizeof words);
  return (words[0] | words[1]) != 0;
}

// The place of the first marked byte of a lane that has one.
std::size_t First(Lane lane) {
  std::uint64_t words[2];
  std::memcpy(words, &lane, sizeof words);
  const std::size_t w = words[0] != 0 ? 0 : 1;
  const int bits = std::endian::native == std::endian::little ? std::countr_zero(words[w])
                                                              : std::countl_zero(words[w]);
  return w * sizeof words[0] + static_cast<std::size_t>(bits) / 8;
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

std::size_t KeptRunEnd(std::string_view bytes, std::size_t from) {
  // Four lanes, one test: a lane at a time, the rewrite of a 64 MB screen takes about 5% longer.
  constexpr std::size_t kLanes = 4;
  constexpr std::size_t kStep = kLanes * sizeof(Lane);
  std::size_t k = from;
  if (k >= bytes.size() || !Kept(bytes, from, k)) return k;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  for (++k; k + kStep <= bytes.size(); k += kStep) {
    Lane marks[kLanes];
    Lane any{};
    for (std::size_t lane = 0; lane < kLanes; ++lane) {
      marks[lane] = Marks(data, k + lane * sizeof(Lane));
      any |= marks[lane];
    }
    if (!Any(any)) continue;
    std::size_t lane = 0;
    while (!Any(marks[lane])) ++lane;
    k += lane * sizeof(Lane) + First(marks[lane]);
    // Marked after a CR: the CR is the byte that changes.
    return data[k - 1] == '\r' ? k - 1 : k;
  }
  // A CR last in the lanes passed over is kept only with an LF after it.
  --k;
  while (k < bytes.size() && Kept(bytes, from, k)) ++k;
  return k;
}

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
    if (c == kEndOfFileByte) {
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
  // Not cleared, so that a small screen touches one page of it. On a cache line: the host
  // copies into memory that is not aligned to 32 bytes at a fraction of its speed.
  alignas(64) std::array<char, kBlockSize> block;
  while (!rewriter.Done()) {
    const std::size_t got = in.Read(block.data(), block.size());
    if (got == 0) break;
    rewriter.Feed(std::string_view(block.data(), got), out);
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
