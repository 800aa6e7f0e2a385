// The unchanged runs of a screen, at every lane width this processor has: a fault at a lane's
// edge shows only with the changed byte at that edge, so long screens are tried with it at
// every place.
#include "swap/kept_run.h"

#include <gtest/gtest.h>

#include <string>

namespace talact {
namespace {

using namespace std::string_literals;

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

TEST_P(KeptRunTest, AtEveryWidth) {
  for (const LaneWidth width : LaneWidths()) {
    EXPECT_EQ(KeptRunEnd(GetParam().bytes, GetParam().from, width), GetParam().end)
        << static_cast<int>(width) << " bytes at once";
  }
}

INSTANTIATE_TEST_SUITE_P(Bytes, KeptRunTest, ::testing::ValuesIn(kRunCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Over three hundred bytes of 22-byte CR LF lines, so that pairs straddle every lane edge.
std::string LongScreen() {
  std::string screen;
  while (screen.size() < 300) screen += "\xdb\x1b[1;37mrow of 80\xdb\xdb\xdb\r\n";
  return screen;
}

TEST(KeptRunSweepTest, StopsAtAChangedByteWhereverItIs) {
  const std::string clean = LongScreen();
  for (const LaneWidth width : LaneWidths()) {
    SCOPED_TRACE(static_cast<int>(width));
    EXPECT_EQ(KeptRunEnd(clean, 0, width), clean.size());
    for (std::size_t at = 0; at < clean.size(); ++at) {
      // In place of an LF, any byte leaves the CR before it without its pair.
      const std::size_t end = clean[at] == '\n' ? at - 1 : at;
      for (const char byte : {'\x1a', '\n', '\r'}) {
        if (clean[at] == byte) continue;
        std::string screen = clean;
        screen[at] = byte;
        EXPECT_EQ(KeptRunEnd(screen, 0, width), end)
            << "byte " << static_cast<int>(byte) << " at " << at;
      }
    }
  }
}

}  // namespace
}  // namespace talact
