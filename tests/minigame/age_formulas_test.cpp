/*
 * Checks the age computed for a game id and a score, against a table with a small tolerance and
 * once exactly. The score travels through the global MiniGameScore, which has to be set before
 * ComputeZenthoAge is called. Tests that set a non-zero score put it back to 0, so none leaks into
 * the next test.
 */
#include "minigame/age_formulas.h"

#include <gtest/gtest.h>

#include <set>

#include "minigame/mini_game.h"

namespace {

struct AgeCase {
    int gameId;
    int score;
    float age;
};

// GoogleTest finds this overload by argument type and uses it to print the parameter of a case.
void PrintTo(const AgeCase& c, std::ostream* os) {
    *os << "game" << c.gameId << "score" << c.score;
}

class AgeFormulaTest : public testing::TestWithParam<AgeCase> {};

TEST_P(AgeFormulaTest, AgeOfTheScore) {
    MiniGameScore = GetParam().score;
    EXPECT_NEAR(ComputeZenthoAge(GetParam().gameId), GetParam().age, 5e-4f);
    MiniGameScore = 0;
}

// Covers the limits as well as the curves: ages stay within 20 and 80, and ids without a formula
// (5, 36 and -1) give 0 whatever the score.
INSTANTIATE_TEST_SUITE_P(Formulas, AgeFormulaTest,
                         testing::Values(AgeCase{25, 500, 48.407f}, AgeCase{25, 640, 40.3178f},
                                         AgeCase{25, 1000, 20.0f}, // 14.657 before the clamp
                                         AgeCase{14, 5, 80.0f},    // a negative logarithm: above 180
                                         AgeCase{14, 500, 42.554f}, AgeCase{29, 500, 47.851f},
                                         AgeCase{29, 100, 56.159f}, // the curve rises at first
                                         AgeCase{0, 1000, 20.0f}, AgeCase{13, 500, 43.336f},
                                         AgeCase{16, 100, 80.0f}, AgeCase{5, 500, 0.0f},
                                         AgeCase{36, 500, 0.0f}, AgeCase{-1, 500, 0.0f}));

// Each formula at s = 70, where none is clamped, worked out from its decimals.
INSTANTIATE_TEST_SUITE_P(EveryFormula, AgeFormulaTest,
                         testing::Values(AgeCase{0, 700, 35.182f}, AgeCase{1, 700, 31.267f},
                                         AgeCase{2, 700, 33.679f}, AgeCase{3, 700, 34.455f},
                                         AgeCase{4, 700, 31.402f}, AgeCase{12, 700, 30.809f},
                                         AgeCase{13, 700, 28.916f}, AgeCase{14, 700, 30.7319f},
                                         AgeCase{15, 700, 31.198f}, AgeCase{16, 700, 43.745f},
                                         AgeCase{24, 700, 35.346f}, AgeCase{25, 700, 36.527f},
                                         AgeCase{26, 700, 45.269f}, AgeCase{27, 700, 31.232f},
                                         AgeCase{28, 700, 40.789f}, AgeCase{29, 700, 37.337f}));

// Compares without a tolerance, since the 5e-4 used above would hide a change in the last bits of
// the float.
TEST(AgeFormulaExactTest, FloatRoundingOfTheDemoGame) {
    MiniGameScore = 500;
    EXPECT_EQ(ComputeZenthoAge(25), 48.40699768f);
    MiniGameScore = 0;
}

// Score 0 gives 80 for exactly the games with a formula and 0 for the others.
TEST(AgeFormulaExactTest, ZeroScoreGivesEightyForEveryFormulaAndZeroElsewhere) {
    const std::set<int> withFormula = {0, 1, 2, 3, 4, 12, 13, 14, 15, 16, 24, 25, 26, 27, 28, 29};
    MiniGameScore = 0;
    // Ids run from -2 to 37, so both the gaps between the formulas and the ids outside them are
    // covered.
    for (int id = -2; id < 38; ++id)
        EXPECT_EQ(ComputeZenthoAge(id), withFormula.count(id) ? 80.0f : 0.0f) << id;
}

} // namespace
