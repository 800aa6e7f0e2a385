// The credit step in whole runs: what each kind of target holds afterwards.
#include <gtest/gtest.h>

#include "swap/credit_lines.h"
#include "swap/swap_fixture.h"

namespace talact::testing {
namespace {

constexpr const char* kChristmas = "12-25-1992";

std::string NumberedLines(int count, const char* end) {
  std::string out;
  for (int i = 1; i <= count; ++i) out += "row " + std::to_string(i) + end;
  return out;
}

struct TargetCase {
  const char* name;
  std::string screen;
  std::string target;
};

class CreditTargetTest : public SwapRunTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(CreditTargetTest, HoldsTheCreditLineInPlaceOfTheFirstLine) {
  SetUpBoard({}, /*ansi=*/false);
  harness.dir.Write("HOL/xmas.BBS", GetParam().screen);
  const auto result = RunOn(kChristmas);
  ASSERT_EQ(result.status, 0) << result.transcript;
  EXPECT_EQ(harness.dir.Read("BOARD/WELCOME.BBS"), GetParam().target);
}

const std::string kBbs(kBbsCredit);

const TargetCase kTargetCases[] = {
    {"OneLine", "@CLS@picture\r\n", kBbs + "\r\n"},
    {"FirstLineOfThePictureIsLost", "top of the picture\r\nbottom\r\n", kBbs + "\r\nbottom\r\n"},
    // Regression: a screen saved with LF line ends was read as one line and wiped.
    {"LfLinesAreKept", "@CLS@\nrow 2\nrow 3\n", kBbs + "\r\nrow 2\r\nrow 3\r\n"},
    {"Byte26AndItsTailAreDropped", "@CLS@\r\nrow 2\r\n\x1a\x1a saved by an editor\r\n",
     kBbs + "\r\nrow 2\r\n"},
    // Regression: only the first 100 lines of a long screen were written back.
    {"FiveThousandLinesAreAllKept", NumberedLines(5000, "\r\n"),
     kBbs + "\r\n" + NumberedLines(5000, "\r\n").substr(std::string("row 1\r\n").size())},
};

INSTANTIATE_TEST_SUITE_P(Targets, CreditTargetTest, ::testing::ValuesIn(kTargetCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(SwapRunTest, EachTargetIsWrittenWithItsOwnLinesOnly) {
  SetUpBoard();
  harness.dir.Write("HOL/xmas.BBS", NumberedLines(7, "\r\n"));
  harness.dir.Write("HOL/xmas.SCR", "\x1b[2J\r\nansi 2\r\n");
  const auto result = RunOn(kChristmas);
  ASSERT_EQ(result.status, 0) << result.transcript;
  EXPECT_EQ(harness.dir.Read("BOARD/WELCOME.SCR"), std::string(kScrCredit) + "\r\nansi 2\r\n");
  EXPECT_EQ(harness.dir.Read("BOARD/WELCOME.BBS"),
            kBbs + "\r\n" + NumberedLines(7, "\r\n").substr(7));
}

}  // namespace
}  // namespace talact::testing
