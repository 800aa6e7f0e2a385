/*
 * Drives two conversions from tables: NumberValue reads a number from the start of a text, and
 * RoundToInt16 brings a double into the 16-bit range. Text that holds no number gives 0 and not an
 * error, while a value that does not fit after rounding raises kOverflow.
 */
#include "core/number_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/errors.h"
#include "support/error_number.h"

namespace talact {
namespace {

struct ValueCase {
  const char* name;
  std::string text;
  double value;
};

class NumberValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(NumberValueTest, ReadsTheNumberAtTheStart) {
  EXPECT_EQ(NumberValue(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// Reading stops at the first character that cannot continue the number, and an exponent letter
// without digits is ignored: "3E+X" gives 3. In the last row the 1 stands in the 41st decimal
// place, so E41 brings it back to 1; a reader that gave up on the long run of zeros would return
// 0.
const ValueCase kValueCases[] = {
    {"LeadingZero", "08", 8},
    {"LeadingBlank", " 7", 7},
    {"BlanksTabsAndLineFeedsSkipped", " \t\n 12", 12},
    {"CarriageReturnIsNotSkipped", "\r7", 0},
    {"StopsAtSlash", "7/", 7},
    {"SlashFirstGivesZero", "/2", 0},
    {"LettersGiveZero", "ab", 0},
    {"EmptyGivesZero", "", 0},
    {"SignAloneGivesZero", "-", 0},
    {"PointAloneGivesZero", ".", 0},
    {"StopsAtInnerBlank", "1 2", 1},
    {"StopsAtLetter", "12AB", 12},
    {"Negative", "-3.5", -3.5},
    {"Plus", "+4", 4},
    {"FractionOnly", ".5", 0.5},
    {"TrailingPoint", "5.", 5},
    {"ExponentE", "1.5E2", 150},
    {"ExponentLowerCase", "1.5e2", 150},
    {"ExponentD", "2D3", 2000},
    {"NegativeExponent", "25E-2", 0.25},
    {"LetterWithoutExponentDigits", "1E", 1},
    {"SignWithoutExponentDigits", "3E+X", 3},
    {"ExponentLetterFirstGivesZero", "E5", 0},
    {"HugeExponentIsInfinite", "1E999", std::numeric_limits<double>::infinity()},
    {"TinyExponentIsZero", "1E-999", 0},
    {"LongZeroFractionKeepsScale", "0.00000000000000000000000000000000000000001E41", 1},
};

INSTANTIATE_TEST_SUITE_P(Texts, NumberValueTest, ::testing::ValuesIn(kValueCases),
                         [](const auto& row) { return std::string(row.param.name); });

struct RoundCase {
  const char* name;
  double value;
  int rounded;
};

class RoundToInt16Test : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundToInt16Test, RoundsToNearestTiesToEven) {
  EXPECT_EQ(RoundToInt16(GetParam().value), GetParam().rounded);
}

// A tie goes to the even neighbour, so -32768.5 gives -32768 and still fits, although it lies
// below the range.
const RoundCase kRoundCases[] = {
    {"Whole", 7, 7},
    {"BelowHalf", 0.49, 0},
    {"AboveHalf", 0.51, 1},
    {"TieDownToEven", 2.5, 2},
    {"TieUpToEven", 3.5, 4},
    {"NegativeTieUpToEven", -2.5, -2},
    {"NegativeTieDownToEven", -3.5, -4},
    {"TopEdge", 32767.4, 32767},
    {"BottomTieStaysInside", -32768.5, -32768},
};

INSTANTIATE_TEST_SUITE_P(Values, RoundToInt16Test, ::testing::ValuesIn(kRoundCases),
                         [](const auto& row) { return std::string(row.param.name); });

struct OverflowCase {
  const char* name;
  double value;
};

class RoundToInt16OverflowTest : public ::testing::TestWithParam<OverflowCase> {};

TEST_P(RoundToInt16OverflowTest, RaisesOverflow) {
  const auto error = testing::ErrorOf([this] { (void)RoundToInt16(GetParam().value); });
  // The test must stop here when nothing was raised, because the lines below dereference the
  // error.
  ASSERT_TRUE(error) << "no error for " << GetParam().value;
  EXPECT_EQ(error->number(), kOverflow);
  EXPECT_EQ(error->reason(), "number too large for its field");
}

// The limit applies to the rounded value: 32767.5 ties to 32768 and -32768.51 rounds to -32769,
// both outside. Not-a-number compares false with any bound, so a check for too large or too small
// alone would miss it.
const OverflowCase kOverflowCases[] = {
    {"TopTieRoundsOut", 32767.5},
    {"BelowBottom", -32768.51},
    {"Large", 1e10},
    {"Infinite", std::numeric_limits<double>::infinity()},
    {"NotANumber", std::nan("")},
};

INSTANTIATE_TEST_SUITE_P(Values, RoundToInt16OverflowTest, ::testing::ValuesIn(kOverflowCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace talact
