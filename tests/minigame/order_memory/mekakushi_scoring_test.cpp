/*
 * Checks how points become a score: curves reduce them as a count grows, cleared or partly solved
 * exercises add to a running total, and the end of the game adds a time bonus. The fixture writes
 * a known game into the global MekakushiState. Each fixture test then adjusts a few fields, calls
 * a scoring function and reads the result back from that state or the published globals.
 */
#include "minigame/order_memory/mekakushi_scoring.h"

#include <gtest/gtest.h>

#include "minigame/mini_game.h"
#include "minigame/order_memory/mekakushi_records.h"

namespace {

struct CurveCase {
    bool curveA;
    int points;
    // Input steps for curve A, frames used for curve B.
    int x;
    int result;
};

class ScoreCurveTest : public testing::TestWithParam<CurveCase> {};

TEST_P(ScoreCurveTest, FactorTimesPointsTruncated) {
    const CurveCase& c = GetParam();
    const SScoreCurves& curves = ScoreCurvesTable[0];
    EXPECT_EQ(ScoreCurve(c.curveA ? curves.curveA : curves.curveB, c.points, c.x), c.result);
}

INSTANTIATE_TEST_SUITE_P(Curves, ScoreCurveTest,
                         testing::Values(CurveCase{true, 125, 0, 125}, CurveCase{true, 125, 90, 125},
                                         CurveCase{true, 125, 105, 123}, CurveCase{true, 125, 120, 122},
                                         CurveCase{true, 175, 210, 168}, CurveCase{true, 175, 5000, 168},
                                         CurveCase{true, 125, 100, 124}, CurveCase{false, 100, 300, 100},
                                         CurveCase{false, 100, 301, 99}, CurveCase{false, 100, 1000, 83},
                                         CurveCase{false, 100, 2000, 59}, CurveCase{false, 100, 2400, 50},
                                         CurveCase{false, 100, 2600, 16}, CurveCase{false, 100, 2700, 0},
                                         CurveCase{false, 100, 2701, 0}));

class MekakushiScoringTest : public testing::Test {
protected:
    // The state is global and outlives a test, so the fields scoring relies on are set anew; found
    // is left to the test that needs it.
    MekakushiScoringTest() {
        SMekakushiState& s = MekakushiState;
        s.level = 0;
        s.step = 0;
        s.score = 0;
        s.cleared = 0;
        s.pieceCount = 4;
        s.exerciseCount = 6;
        s.inputSteps = 100;
        s.framesLeft = 2700;
    }
    SMekakushiState& s = MekakushiState;
};

TEST_F(MekakushiScoringTest, PartialPointsInProportionToTheFound) {
    s.found = 2;
    ScorePartialExercise();
    EXPECT_EQ(s.score, 31); // 124 x 0.5 x 0.5
    // With nothing found the call adds 0, so the total stays at 31.
    s.found = 0;
    ScorePartialExercise();
    EXPECT_EQ(s.score, 31);
    EXPECT_EQ(s.step, 0);
}

// Clearing raises the step and lowering reduces it, held within 0 to 5.
TEST_F(MekakushiScoringTest, StepStaysWithinItsRows) {
    s.step = 5;
    s.inputSteps = 210;
    ScoreClearedExercise();
    EXPECT_EQ(s.score, 168); // row 5's 175 points at factor 0.96
    EXPECT_EQ(s.step, 5);
    s.step = 0;
    LowerDifficultyStep();
    EXPECT_EQ(s.step, 0);
    s.step = 3;
    LowerDifficultyStep();
    EXPECT_EQ(s.step, 2);
    ScoreClearedExercise();
    EXPECT_EQ(s.step, 3);
}

struct EndCase {
    int framesLeft;
    int cleared;
    int scoreBefore;
    // 2700 minus framesLeft, so -1 gives 2701.
    int used;
    int published;
};

class ApplyEndScoreTest : public MekakushiScoringTest, public testing::WithParamInterface<EndCase> {};

TEST_P(ApplyEndScoreTest, BonusForTheTimeLeft) {
    const EndCase& c = GetParam();
    s.framesLeft = c.framesLeft;
    s.cleared = c.cleared;
    s.score = c.scoreBefore;
    ApplyEndScore();
    EXPECT_EQ(s.state, MEKAKUSHI_END);
    EXPECT_EQ(s.delay, 150);
    EXPECT_EQ(FramesUsed, c.used);
    EXPECT_EQ(ExercisesCleared, c.cleared);
    EXPECT_EQ(MiniGameScore, c.published);
    EXPECT_EQ(s.score, c.published);
}

// Bonus is cleared x curve B's points / exerciseCount, truncated. 200 frames used earn the full
// 100, and 960 + 100 is cut to 1000.
INSTANTIATE_TEST_SUITE_P(Ends, ApplyEndScoreTest,
                         testing::Values(EndCase{700, 6, 850, 2000, 909},  // bonus 6 x 59 / 6
                                         EndCase{700, 5, 700, 2000, 749},  // 5 x 59 / 6 = 49
                                         EndCase{-1, 3, 400, 2701, 400},   // after a time-up
                                         EndCase{2500, 6, 960, 200, 1000}, // capped
                                         EndCase{0, 0, 0, 2700, 0}));

} // namespace
