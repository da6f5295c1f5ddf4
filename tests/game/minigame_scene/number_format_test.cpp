/*
 * Checks how numbers are turned into the fixed-width texts shown on screen. Integers are padded
 * with zeros, and decimals are cut to tenths by rounding down. A width is a minimum and not a
 * limit.
 */
#include "game/minigame_scene/number_format.h"

#include <gtest/gtest.h>

namespace {

using tq::MiniGame::FormatOneDecimal;
using tq::MiniGame::FormatSignedOneDecimal;
using tq::MiniGame::FormatZeroPadded;

TEST(NumberFormat, ZeroPaddedFillsOnTheLeftAndNeverCuts) {
    EXPECT_EQ(FormatZeroPadded(2, 7), u"07");
    EXPECT_EQ(FormatZeroPadded(2, 45), u"45");
    EXPECT_EQ(FormatZeroPadded(2, 0), u"00");
    EXPECT_EQ(FormatZeroPadded(3, 1234), u"1234");
    EXPECT_EQ(FormatZeroPadded(0, 5), u"5");
}

struct SDecimalCase {
    int width;
    float value;
    std::u16string expected;
};

// The width counts the whole text with its point: 75.56 at width 5 becomes 755 tenths and reads
// "075.5". At width 3, 123.45 still gives the five characters "123.4".
class OneDecimalTest : public testing::TestWithParam<SDecimalCase> {};

TEST_P(OneDecimalTest, RoundsDownToTenthsAndPads) {
    EXPECT_EQ(FormatOneDecimal(GetParam().width, GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, OneDecimalTest,
                         testing::Values(SDecimalCase{5, 75.56f, u"075.5"}, SDecimalCase{5, 80.0f, u"080.0"},
                                         SDecimalCase{5, 20.09f, u"020.0"},
                                         SDecimalCase{5, 14.657f, u"014.6"}, SDecimalCase{5, 0.0f, u"000.0"},
                                         SDecimalCase{3, 123.45f, u"123.4"}));

// Rounding down moves negative values away from zero: -1.25 is -12.5 tenths, which goes to -13 and
// reads "-1.3". Even -0.01 becomes "-0.1", while zero takes the plus sign.
TEST(NumberFormat, SignedOneDecimalAlwaysHasASignAndRoundsTowardMinusInfinity) {
    EXPECT_EQ(FormatSignedOneDecimal(1.56f), u"+1.5");
    EXPECT_EQ(FormatSignedOneDecimal(-1.25f), u"-1.3");
    EXPECT_EQ(FormatSignedOneDecimal(0.0f), u"+0.0");
    EXPECT_EQ(FormatSignedOneDecimal(-0.01f), u"-0.1");
    EXPECT_EQ(FormatSignedOneDecimal(14.6f), u"+14.6");
}

} // namespace
