#include "minigame/age_formulas.h"

#include <gtest/gtest.h>

#include "minigame/mini_game.h"
#include "minigame/mini_game_tables.h"

namespace {

struct AgeCase {
    int gameId;
    int score;
    float age;
};

class AgeFormulaTest : public testing::TestWithParam<AgeCase> {};

TEST_P(AgeFormulaTest, AgeOfTheScore) {
    MiniGameScore = GetParam().score;
    EXPECT_NEAR(ComputeZenthoAge(GetParam().gameId), GetParam().age, 5e-4f);
    MiniGameScore = 0;
}

INSTANTIATE_TEST_SUITE_P(Formulas, AgeFormulaTest,
                         testing::Values(AgeCase{25, 500, 48.407f}, AgeCase{25, 640, 40.3178f},
                                         AgeCase{25, 1000, 20.0f}, // 14.657 before the clamp
                                         AgeCase{14, 5, 80.0f},    // a negative logarithm: above 180
                                         AgeCase{14, 500, 42.554f}, AgeCase{29, 500, 47.851f},
                                         AgeCase{29, 100, 56.159f}, // the curve rises at first
                                         AgeCase{0, 1000, 20.0f}, AgeCase{13, 500, 43.336f},
                                         AgeCase{16, 100, 80.0f}, AgeCase{5, 500, 0.0f},
                                         AgeCase{36, 500, 0.0f}, AgeCase{-1, 500, 0.0f}));

TEST(AgeFormulaExactTest, FloatRoundingOfTheDemoGame) {
    MiniGameScore = 500;
    EXPECT_EQ(ComputeZenthoAge(25), 48.40699768f);
    MiniGameScore = 0;
}

// Score 0 gives 80 for exactly the flagged games and 0 for the others.
TEST(AgeFormulaExactTest, ZeroScoreFollowsTheTableFlag) {
    MiniGameScore = 0;
    for (int id = -2; id < kMiniGameCount + 2; ++id) {
        const SMiniGameInfo* row = FindMiniGameInfo(id);
        EXPECT_EQ(ComputeZenthoAge(id), row && row->flag ? 80.0f : 0.0f) << id;
    }
}

} // namespace
