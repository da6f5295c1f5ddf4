#include "game/minigame_scene/easing.h"

#include <gtest/gtest.h>

namespace {

using tq::MiniGame::EaseAlpha;
using tq::MiniGame::EaseSin;

TEST(Easing, SinRunsFromItsStartToItsEndOnAQuarterSine) {
    EXPECT_FLOAT_EQ(EaseSin(-640.0f, 0.0f, 1.0f, 2.0f, 1.0f), -640.0f);
    EXPECT_NEAR(EaseSin(-640.0f, 0.0f, 1.0f, 2.0f, 2.0f), 0.0f, 1e-4f);
    // sin(pi/4) of the way: past the linear midpoint.
    EXPECT_NEAR(EaseSin(0.0f, 100.0f, 0.0f, 1.0f, 0.5f), 70.710678f, 1e-4f);
    EXPECT_NEAR(EaseSin(100.0f, 0.0f, 0.0f, 2.0f, 1.0f), 29.289322f, 1e-4f);
}

TEST(Easing, AlphaTruncatesTheRiseBeforeAddingTheBase) {
    EXPECT_EQ(EaseAlpha(0, 0.0f, 1.0f, 0.0f), 0);
    EXPECT_EQ(EaseAlpha(0, 0.0f, 1.0f, 0.5f), 180); // 255 x 0.7071 = 180.3
    EXPECT_EQ(EaseAlpha(0, 0.0f, 1.0f, 1.0f), 255);
    EXPECT_EQ(EaseAlpha(100, 0.0f, 1.0f, 0.5f), 209); // 100 + 155 x 0.7071 = 100 + 109.6
    EXPECT_EQ(EaseAlpha(55, 2.0f, 4.0f, 2.0f), 55);
}

TEST(Easing, NeitherCurveClampsBeyondItsEnd) {
    // Past t1 the curve turns back: t = 1.5 mirrors t = 0.5, t = 2 is back at the start.
    EXPECT_EQ(EaseAlpha(0, 0.0f, 1.0f, 1.5f), EaseAlpha(0, 0.0f, 1.0f, 0.5f));
    EXPECT_EQ(EaseAlpha(0, 0.0f, 1.0f, 2.0f), 0);
    EXPECT_NEAR(EaseSin(0.0f, 100.0f, 0.0f, 1.0f, 1.5f), 70.710678f, 1e-3f);
    EXPECT_NEAR(EaseSin(0.0f, 100.0f, 0.0f, 1.0f, -1.0f), -100.0f, 1e-3f);
}

} // namespace
