#include "swap/credit_rewrite.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>

namespace talact {
namespace {

constexpr char kEndOfText = 26;
constexpr std::string_view kCrLf = "\r\n";
// Big enough that the reads and writes of a large screen cost what a copy's do; small enough to
// stay in the processor's cache between the read and the write.
constexpr std::size_t kChunkSize = std::size_t{64} * 1024;

bool IsSpecial(char c) { return c == '\r' || c == '\n' || c == kEndOfText; }

// The first line end or byte 26 in [from, size), or `size`.
std::size_t FindSpecial(std::string_view bytes, std::size_t from) {
  while (from < bytes.size() && !IsSpecial(bytes[from])) ++from;
  return from;
}

// Whether byte `k` of `bytes` goes out as it is: an ordinary byte, or half of a CR LF pair that
// lies wholly in [from, size).
bool Kept(std::string_view bytes, std::size_t from, std::size_t k) {
  switch (bytes[k]) {
    case '\r':
      return k + 1 < bytes.size() && bytes[k + 1] == '\n';
    case '\n':
      return k > from && bytes[k - 1] == '\r';
    case kEndOfText:
      return false;
    default:
      return true;
  }
}

// Sixteen bytes, handled at once by the processor's vector instructions where it has them.
using Lane [[gnu::vector_size(16)]] = unsigned char;
constexpr std::size_t kLaneSize = sizeof(Lane);

// 0xff in place of each byte of the sixteen at `p` that is 26 or breaks a CR LF pair: an LF that
// does not follow a CR, or the byte after a CR (p[-1] included) that is not an LF.
Lane Changed(const unsigned char* p) {
  Lane here;
  Lane before;
  std::memcpy(&here, p, sizeof here);
  std::memcpy(&before, p - 1, sizeof before);
  return reinterpret_cast<Lane>(((here == '\n') ^ (before == '\r')) | (here == kEndOfText));
}

bool Any(Lane lane) {
  std::uint64_t halves[2];
  std::memcpy(halves, &lane, sizeof halves);
  return (halves[0] | halves[1]) != 0;
}

// The place of the first marked byte of a lane that has one.
std::size_t First(Lane lane) {
  std::uint64_t halves[2];
  std::memcpy(halves, &lane, sizeof halves);
  const auto in = [](std::uint64_t half) {
    const int bits = std::endian::native == std::endian::little ? std::countr_zero(half)
                                                                : std::countl_zero(half);
    return static_cast<std::size_t>(bits) / 8;
  };
  return halves[0] != 0 ? in(halves[0]) : sizeof halves[0] + in(halves[1]);
}

// The end of the run of bytes from `from` on that go out unchanged. Screens are almost all such
// bytes, so they are checked four lanes at a time.
std::size_t KeptRunEnd(std::string_view bytes, std::size_t from) {
  std::size_t k = from;
  if (k >= bytes.size() || !Kept(bytes, from, k)) return k;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  for (++k; k + 4 * kLaneSize <= bytes.size(); k += 4 * kLaneSize) {
    const Lane lanes[4] = {Changed(data + k), Changed(data + k + kLaneSize),
                           Changed(data + k + 2 * kLaneSize), Changed(data + k + 3 * kLaneSize)};
    if (!Any(lanes[0] | lanes[1] | lanes[2] | lanes[3])) continue;
    std::size_t lane = 0;
    while (!Any(lanes[lane])) ++lane;
    k += lane * kLaneSize + First(lanes[lane]);
    // Marked after a CR: the CR is the byte that changes.
    return data[k - 1] == '\r' ? k - 1 : k;
  }
  // A CR last in the lanes passed over is kept only with an LF after it.
  --k;
  while (k < bytes.size() && Kept(bytes, from, k)) ++k;
  return k;
}

class StringOutput final : public OutputFile {
 public:
  explicit StringOutput(std::string& bytes) : bytes_(bytes) {}
  void Write(std::string_view bytes) override { bytes_.append(bytes); }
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
  // Read straight over, never zero-filled first.
  const std::unique_ptr<char[]> buffer(new char[kChunkSize]);
  while (!rewriter.Done()) {
    const std::size_t got = in.Read(buffer.get(), kChunkSize);
    if (got == 0) break;
    rewriter.Feed(std::string_view(buffer.get(), got), out);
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
