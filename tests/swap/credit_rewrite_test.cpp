// The credit rewrite as a pure stream: which lines a screen has, and that none is lost.
#include "swap/credit_rewrite.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/piece_input.h"

namespace talact {
namespace {

using namespace std::string_literals;

// Has no line end of its own; the rewriter adds the CR LF.
constexpr std::string_view kCredit = "CREDIT";

struct RewriteCase {
  const char* name;
  std::string screen;
  std::string rewritten;
};

class CreditRewriteTest : public ::testing::TestWithParam<RewriteCase> {};

TEST_P(CreditRewriteTest, WholeScreen) {
  EXPECT_EQ(RewriteWithCredit(GetParam().screen, kCredit), GetParam().rewritten);
}

// Fed in two pieces at every place, a line end split between them (CR | LF) stays one.
TEST_P(CreditRewriteTest, SplitAnywhere) {
  const std::string& screen = GetParam().screen;
  // Runs up to and including the full size, so an empty first piece and an empty second one are
  // tried too: a screen of 7 bytes gives 8 splits.
  for (std::size_t split = 0; split <= screen.size(); ++split) {
    // A new rewriter for each split, since it carries state from one piece to the next.
    CreditRewriter rewriter(kCredit);
    std::string out;
    rewriter.Feed(std::string_view(screen).substr(0, split), out);
    rewriter.Feed(std::string_view(screen).substr(split), out);
    rewriter.Finish(out);
    EXPECT_EQ(out, GetParam().rewritten) << "split at " << split;
  }
}

// The expected texts fix these rules: the first line gives way to the credit, CR LF, LF and CR
// each end a line and come out as CR LF, and byte 26 ends the screen. An empty first line is still
// a line, but a screen with nothing before its end gets no credit. Literals are broken after \x1a
// where a hex digit follows, which would otherwise join the escape; the `s` suffix keeps the text
// after a zero byte.
const RewriteCase kRewriteCases[] = {
    {"OneLine", "picture\r\n", "CREDIT\r\n"},
    {"OneLineWithoutLineEnd", "picture", "CREDIT\r\n"},
    {"FirstLineReplacedOthersKept", "clear\r\nrow 2\r\nrow 3\r\n", "CREDIT\r\nrow 2\r\nrow 3\r\n"},
    {"LastLineGainsItsLineEnd", "clear\r\nrow 2", "CREDIT\r\nrow 2\r\n"},
    {"LfLines", "clear\nrow 2\nrow 3\n", "CREDIT\r\nrow 2\r\nrow 3\r\n"},
    {"CrLines", "clear\rrow 2\rrow 3", "CREDIT\r\nrow 2\r\nrow 3\r\n"},
    {"MixedLineEnds", "a\r\nb\nc\rd", "CREDIT\r\nb\r\nc\r\nd\r\n"},
    {"LfCrIsTwoLineEnds", "a\n\rb", "CREDIT\r\n\r\nb\r\n"},
    {"EmptyLinesKept", "a\r\n\r\n\n\rb\r\n", "CREDIT\r\n\r\n\r\n\r\nb\r\n"},
    {"EmptyFirstLine", "\r\nrow 2\r\n", "CREDIT\r\nrow 2\r\n"},
    {"Byte26EndsTheScreen", "a\r\nb\r\n\x1a tail\r\nmore\r\n", "CREDIT\r\nb\r\n"},
    {"Byte26InsideALine", "a\r\nrow\x1atail", "CREDIT\r\nrow\r\n"},
    {"Byte26InTheFirstLine", "clear\x1a\r\nrow 2", "CREDIT\r\n"},
    {"Byte26FirstGivesNoLine", std::string("\x1a") + "a\r\n", ""},
    {"NothingGivesNothing", "", ""},
    {"LongLines",
     "0123456789abcdefghij\r\n0123456789abcdefghijk\n0123456789abcdefghijkl\r"
     "0123456789abcdefghijklm\x1a"
     "0123456789",
     "CREDIT\r\n0123456789abcdefghijk\r\n0123456789abcdefghijkl\r\n0123456789abcdefghijklm\r\n"},
    {"OtherControlBytesKept", "a\r\n\x1b[0m\x00\x0c\xdb"s, "CREDIT\r\n\x1b[0m\x00\x0c\xdb\r\n"s},
};

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Screens, CreditRewriteTest, ::testing::ValuesIn(kRewriteCases),
                         [](const auto& row) { return std::string(row.param.name); });

// A long screen passes mostly unchanged, in runs found many bytes at a time: a lone LF or CR,
// or byte 26, at any place of it must still be seen there.
TEST(CreditRewriteLongTest, EveryLineEndAndEndOfTextIsSeenWhereverItIs) {
  // A row is 25 bytes, so the loop stops at 16 rows. As 25 is odd, the 15 line ends tried below
  // fall on different offsets within blocks of 16 bytes.
  std::string screen;
  while (screen.size() < 400) screen += "\x1b[1;37mrow of a screen\xdb\r\n";
  const std::string clean = RewriteWithCredit(screen, kCredit);
  // Starts behind the first line, which the credit replaces, and stops at the CR of each later
  // row.
  for (std::size_t at = screen.find('\n') + 1; at < screen.size(); ++at) {
    if (screen[at] != '\r') continue;
    for (const std::string_view line_end : {"\n", "\r"}) {
      // `at + 2` skips the CR LF, so a single LF or CR stands in its place. Line ends come out
      // alike, so the result must equal `clean`.
      const std::string changed =
          screen.substr(0, at) + std::string(line_end) + screen.substr(at + 2);
      EXPECT_EQ(RewriteWithCredit(changed, kCredit), clean) << "at " << at;
    }
    // Byte 26 goes in before the CR and ends the row there. The same screen simply cut at that
    // place gains its missing line end, so both must give the same text.
    const std::string cut = screen.substr(0, at) + "\x1a" + screen.substr(at);
    EXPECT_EQ(RewriteWithCredit(cut, kCredit), RewriteWithCredit(screen.substr(0, at), kCredit))
        << "at " << at;
  }
}

// The unchanged runs of a screen, which the rewrite writes out as they are.
struct RunCase {
  const char* name;
  std::string bytes;
  std::size_t from;
  std::size_t end;
};

const RunCase kRunCases[] = {
    {"Empty", "", 0, 0},
    {"OrdinaryToTheEnd", "abc", 0, 3},
    {"CrLfPairsKept", "ab\r\ncd\r\n", 0, 8},
    {"LoneLf", "ab\ncd", 0, 2},
    {"LfFirstIsNotKept", "\nab", 0, 0},
    {"LfFirstAfterACrBeforeTheStart", "x\r\nab", 2, 2},
    {"LoneCr", "ab\rcd", 0, 2},
    {"CrLast", "ab\r", 0, 2},
    {"CrCrLf", "ab\r\r\n", 0, 2},
    {"LfCr", "ab\r\n\n\r", 0, 4},
    {"Byte26", "ab\x1a\r\n", 0, 2},
    {"FromInside", "a\nbcd\r\ne\x1a", 2, 8},
    {"OtherControlBytesKept", "\x1b[0m\x00\x0c\xdb\x7f"s, 0, 8},
};

class KeptRunTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(KeptRunTest, EndsAtTheFirstChangedByte) {
  EXPECT_EQ(KeptRunEnd(GetParam().bytes, GetParam().from), GetParam().end);
}

INSTANTIATE_TEST_SUITE_P(Bytes, KeptRunTest, ::testing::ValuesIn(kRunCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The unchanged runs are found many bytes at a time: a fault at a lane's edge shows only with
// the changed byte at that edge, so a long screen is tried with it at every place. Over three
// hundred bytes of 22-byte CR LF lines, so that pairs straddle every lane edge.
std::string LongScreen() {
  std::string screen;
  while (screen.size() < 300) screen += "\xdb\x1b[1;37mrow of 80\xdb\xdb\xdb\r\n";
  return screen;
}

TEST(KeptRunSweepTest, StopsAtAChangedByteWhereverItIs) {
  const std::string clean = LongScreen();
  EXPECT_EQ(KeptRunEnd(clean, 0), clean.size());
  for (std::size_t at = 0; at < clean.size(); ++at) {
    // In place of an LF, any byte leaves the CR before it without its pair.
    const std::size_t end = clean[at] == '\n' ? at - 1 : at;
    for (const char byte : {'\x1a', '\n', '\r'}) {
      if (clean[at] == byte) continue;
      std::string screen = clean;
      screen[at] = byte;
      EXPECT_EQ(KeptRunEnd(screen, 0), end) << "byte " << static_cast<int>(byte) << " at " << at;
    }
  }
}

// In-memory files for the stream version.
// A screen of any length made up on the fly: "row 1\r\n", "row 2\r\n", ...
class GeneratedInput final : public InputFile {
 public:
  explicit GeneratedInput(std::size_t size) : size_(size) {}
  std::size_t Read(char* buffer, std::size_t size) override {
    const std::size_t n = std::min(size, size_ - pos_);
    // The place in the row follows from the place in the whole screen, so rows stay intact across
    // reads. After 4096 bytes, 195 rows and one byte are out, and the next read starts with the
    // "o" of "row".
    for (std::size_t i = 0; i < n; ++i) buffer[i] = "row of a big screen\r\n"[(pos_ + i) % 21];
    pos_ += n;
    return n;
  }

 private:
  std::size_t size_;
  std::size_t pos_ = 0;
};

class RecordingOutput final : public OutputFile {
 public:
  void Write(std::string_view bytes) override {
    // With `keep` off only the sizes are noted, so the test itself does not hold a large screen in
    // memory.
    if (keep) bytes_.append(bytes);
    written += bytes.size();
    largest_write = std::max(largest_write, bytes.size());
  }
  void Finish() override {}
  void Commit() override { committed = true; }
  bool keep = true;
  std::size_t written = 0;
  std::size_t largest_write = 0;
  bool committed = false;
  [[nodiscard]] const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

TEST(CreditStreamTest, ReadsInPiecesAndLeavesTheCommitToTheCaller) {
  // Pieces of 3 bytes part the first CR LF: "cle", "ar\r", "\nro".
  testing::PieceInput input("clear\r\nrow 2\rrow 3\nrow 4\r\n\x1ajunk", 3);
  RecordingOutput output;
  RewriteWithCredit(input, output, kCredit);
  EXPECT_EQ(output.bytes(), "CREDIT\r\nrow 2\r\nrow 3\r\nrow 4\r\n");
  EXPECT_FALSE(output.committed);
}

TEST(CreditStreamTest, StopsReadingAtByte26) {
  std::string screen = "clear\r\n\x1a";
  screen.append(1 << 20, 'x');
  // Byte 26 is at offset 7, within the first piece of 4096, so one read must be enough although a
  // megabyte follows.
  testing::PieceInput input(screen, 4096);
  RecordingOutput output;
  RewriteWithCredit(input, output, kCredit);
  EXPECT_EQ(output.bytes(), "CREDIT\r\n");
  EXPECT_EQ(input.reads, 1);
}

TEST(CreditStreamTest, MemoryDoesNotGrowWithTheScreen) {
  constexpr std::size_t kSize = 21U * 800000U;  // whole lines of 21 bytes
  GeneratedInput input(kSize);
  RecordingOutput output;
  output.keep = false;
  RewriteWithCredit(input, output, kCredit);
  // The first row of 21 bytes gives way to the credit's 6 and a CR LF: 16,800,000 - 21 + 8 =
  // 16,799,987.
  EXPECT_EQ(output.written, kSize - 21 + kCredit.size() + 2);
  // Output saved up to the end would arrive as one write of nearly 17 million bytes and fail here.
  EXPECT_LE(output.largest_write, 256U * 1024U);
}

}  // namespace
}  // namespace talact
