/*
 * Plays the order-memory game step by step and checks its timing, clicks, scoring, sounds and
 * clean-up, then its pattern and start-cell tables and its random draws. An exercise runs from
 * set-up through showing, covering and moving to input, then a mark and a pause; after six
 * exercises or at time-up the game ends and publishes its result. Tests reach a phase with
 * RunUntilState and often write straight into the shared state to force a row, a score or the time
 * left. Those writes have to come before the step that is meant to read them.
 */
#include "minigame/order_memory/mekakushi_game.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/device/tex_dic.h"
#include "minigame/game_progress.h"
#include "minigame/mini_game.h"
#include "minigame/sprite_layer.h"
#include "tests/minigame/order_memory/mekakushi_game_fixture.h"
#include "tests/minigame/sound_recorder.h"

namespace {

using minigametest::MekakushiGameTest;
using minigametest::PlayedSounds;
using minigametest::SetWindowWasActive;

// Counts one sound in a recording, for tests where the order of the others does not matter.
int Count(const std::vector<unsigned>& sounds, unsigned sound) {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
}

TEST_F(MekakushiGameTest, InitSetsTheGamesValues) {
    EXPECT_EQ(PlayfieldOffsetY, 20);
    EXPECT_EQ(ExerciseCount, 6);
    EXPECT_EQ(TimeLimitFrames, 2700);
    EXPECT_EQ(ExerciseIndex, 0);
    EXPECT_EQ(s.state, MEKAKUSHI_SETUP);
    EXPECT_EQ(s.framesLeft, 2700);
    EXPECT_EQ(game.GetId(), 25);
    // All nine pieces and nine covers are made at the start, however few an exercise uses, which
    // gives the 18 layers counted below.
    for (int k = 0; k < 9; ++k) {
        EXPECT_NE(s.pieces[k].layer, nullptr);
        EXPECT_NE(s.covers[k], nullptr);
        EXPECT_EQ(s.pieces[k].index, k);
    }
    EXPECT_EQ(GetActiveLayerCount(), 18); // the marks start off the list
}

// The clock runs while the game plays; it follows FramesLeft.
TEST_F(MekakushiGameTest, EveryStepMarksTheClockRunning) {
    CGameProgress clock;
    ProgressDialog = &clock;
    Step();
    EXPECT_TRUE(clock.IsRunning());
    EXPECT_EQ(FramesLeft, 2699);
    // Stopped by hand, so the next check proves that each step starts the clock again and not just
    // the first.
    clock.SetRunning(false);
    Step();
    EXPECT_TRUE(clock.IsRunning());
    EXPECT_EQ(FramesLeft, 2698);
    // The clock is a local object, so the global must let go of it before the test ends.
    ProgressDialog = nullptr;
}

// Row 0: numbers for 61 steps, covered for 61, then two one-piece batches 25 steps apart.
TEST_F(MekakushiGameTest, FirstExerciseTimeline) {
    Step();
    EXPECT_EQ(s.state, MEKAKUSHI_SHOW);
    EXPECT_EQ(BarMessageKey, 38);
    EXPECT_EQ(s.pieceCount, 4);
    EXPECT_EQ(PiecesPerStartCell(), (std::vector<int>{1, 1, 1, 1}));
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(IsSpriteLayerActive(s.pieces[i].layer));
    EXPECT_FALSE(IsSpriteLayerActive(s.pieces[4].layer));

    ASSERT_TRUE(RunWhile([&] { return BarMessageKey == 38; }));
    // One step for the set-up and 61 for showing: a showTime of 60 lasts one step more than its
    // number.
    EXPECT_EQ(steps, 62);
    // Each cover drops to alpha 0 and fades in by 64 a frame, over the pieces.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s.covers[i]->work[0], COVER_COVERING);
        EXPECT_EQ(s.covers[i]->alpha[0], 0);
        EXPECT_EQ((std::vector<int>{s.covers[i]->fade[0].active, s.covers[i]->fade[0].targetAlpha,
                                    s.covers[i]->fade[0].step, s.covers[i]->priority}),
                  (std::vector<int>{1, 255, 64, 10}));
    }
    ASSERT_TRUE(RunUntilState(MEKAKUSHI_MOVING));
    // 62 steps so far and 61 more under the covers before the first batch.
    EXPECT_EQ(steps, 123);

    int batches = 0;
    std::vector<int> waits;
    bool movedLastStep = false;
    while (s.state == MEKAKUSHI_MOVING && steps < 2000) {
        // The phase before the step tells what the step did: 0 means that it began a batch, and 2
        // that the game was already waiting between two batches.
        const int phaseBefore = s.movePhase;
        Step();
        if (phaseBefore == 0)
            ++batches;
        if (s.movePhase == 2) {
            // Entering the wait opens a new entry, so the count below always has one to add to.
            // The entering step counts as the first of the 25.
            if (phaseBefore != 2)
                waits.push_back(0);
            ++waits.back();
        }
        // In the step that reaches input nothing moves any more, so movedLastStep keeps the value
        // of the step before. If it is true, no idle step lay between the last movement and input.
        const bool moving =
            std::any_of(s.pieces, s.pieces + 4, [](const SMekakushiPiece& p) { return p.moving; });
        if (s.state == MEKAKUSHI_INPUT)
            EXPECT_FALSE(moving);
        else
            movedLastStep = moving;
    }
    ASSERT_EQ(s.state, MEKAKUSHI_INPUT);
    EXPECT_TRUE(movedLastStep); // input starts in the step the last batch stops
    // The row lists two batches of one piece, and the bounds allow one more. A wait lies only
    // between batches, so there is one wait fewer than batches.
    EXPECT_GE(batches, 2);
    EXPECT_LE(batches, 3);
    EXPECT_EQ(waits, std::vector<int>(static_cast<size_t>(batches - 1), 25));
    EXPECT_EQ(BarMessageKey, 40);
    EXPECT_EQ(s.covers[0]->work[0], COVER_INPUT);
}

// However the batches fall, every start cell holds one piece again when input starts.
TEST_F(MekakushiGameTest, EveryRowEndsWithOnePiecePerStartCell) {
    // 24 seeds over six rows make 144 shuffles, each from its own seed: seed 1 and row 5 give 7919
    // + 5 = 7924.
    for (unsigned seed = 1; seed <= 24; ++seed) {
        for (int row = 0; row < 6; ++row) {
            minigametest::SeedRandomSequence(seed * 7919u + static_cast<unsigned>(row));
            // Going back to the set-up state starts the chosen row without a new Init. The clock
            // is filled up again so that time cannot run out over the many runs.
            s.state = MEKAKUSHI_SETUP;
            s.step = row;
            s.framesLeft = 2700;
            ASSERT_TRUE(RunUntilState(MEKAKUSHI_INPUT, 2000)) << seed << " " << row;
            EXPECT_EQ(PiecesPerStartCell(), std::vector<int>(static_cast<size_t>(s.pieceCount), 1))
                << seed << " " << row;
            // A piece that has stopped must lie exactly on the grid: column 3 means pixel 192. A
            // remainder would shift its click box.
            for (int i = 0; i < s.pieceCount; ++i) {
                EXPECT_EQ(s.pieces[i].pixelX, s.pieces[i].cell.col * 64);
                EXPECT_EQ(s.pieces[i].pixelY, s.pieces[i].cell.row * 64);
            }
            // The batches still to come are counted down here, so all four kinds must be used up
            // when input starts.
            EXPECT_EQ(s.batchKinds[0] + s.batchKinds[1] + s.batchKinds[2] + s.batchKinds[3], 0);
        }
    }
}

TEST_F(MekakushiGameTest, ClicksCountOnlyInInputWithTheWindowActiveTwoFramesAgo) {
    Step();
    ClickPiece(0); // showing: nothing
    EXPECT_EQ(s.state, MEKAKUSHI_SHOW);
    ASSERT_TRUE(RunUntilState(MEKAKUSHI_INPUT));
    PlayedSounds().clear();

    // The window's earlier state decides: the same click on the same piece is ignored with false
    // and counts with true.
    SetWindowWasActive(false);
    ClickPiece(0);
    EXPECT_EQ(s.found, 0);
    SetWindowWasActive(true);
    ClickPiece(0);
    EXPECT_EQ(s.found, 1);
    EXPECT_EQ(PlayedSounds(), std::vector<unsigned>{19});
    // Its cover fades out; the others stay.
    int fading = 0;
    // Covers belong to start cells, not to pieces, and piece 0 may have moved. Its cover is
    // therefore found by comparing cells, not by its number.
    for (int i = 0; i < 4; ++i) {
        if (s.startCells[i] == s.pieces[0].cell) {
            EXPECT_EQ(s.covers[i]->work[0], COVER_HIDDEN);
            EXPECT_EQ((std::vector<int>{s.covers[i]->fade[0].active, s.covers[i]->fade[0].targetAlpha,
                                        s.covers[i]->fade[0].step}),
                      (std::vector<int>{1, 0, -64}));
            ++fading;
        } else {
            EXPECT_EQ(s.covers[i]->work[0], COVER_INPUT);
        }
    }
    EXPECT_EQ(fading, 1);

    // A held button is one press, also when dragged onto the next number; a found piece does nothing.
    Mouse().RecordEvent(true, false, 5, 5);
    Step();
    Mouse().RecordEvent(true, false, s.pieces[1].pixelX + 128, s.pieces[1].pixelY + 127);
    for (int i = 0; i < 4; ++i)
        Step();
    EXPECT_EQ(s.found, 1);
    Mouse().RecordEvent(false, false, 0, 0);
    Step();
    ClickPiece(0);
    EXPECT_EQ(s.found, 1);
    EXPECT_EQ(s.state, MEKAKUSHI_INPUT);
    // In order: the ignored click, the click that counted, the press on empty ground, four steps
    // of dragging, the release and the click on the found piece. The ignored click's two steps
    // count as input time as well.
    EXPECT_EQ(s.inputSteps, 2 + 2 + 1 + 4 + 1 + 2);
}

// A point in grid pixels, handed to TestClick without the screen offset. The number of pieces
// already found is also the index of the piece to click next.
struct ClickCase {
    int found;
    int x, y;
    EClickOutcome outcome;
};

class ClickTestTable : public MekakushiGameTest, public testing::WithParamInterface<ClickCase> {};

// Pieces 0 and 2 side by side, piece 1 below piece 0: their boxes overlap by 16 pixels.
TEST_P(ClickTestTable, OverlapsResolveByNumber) {
    // The pieces are placed by hand and no step is run, so the outcome depends only on these
    // positions and on the found count.
    s.pieceCount = 3;
    const int pixels[3][2] = {{64, 64}, {64, 128}, {128, 64}};
    for (int i = 0; i < 3; ++i) {
        s.pieces[i].pixelX = pixels[i][0];
        s.pieces[i].pixelY = pixels[i][1];
    }
    s.found = GetParam().found;
    EXPECT_EQ(TestClick(GetParam().x, GetParam().y), GetParam().outcome);
}

// Piece 0's box runs from 56 to 136 and piece 2's from 120 to 200, so x = 130 lies in both. With
// nothing found, piece 0 is wanted and wins. With piece 0 found it no longer counts, and piece 2
// comes too early.
INSTANTIATE_TEST_SUITE_P(
    Boxes, ClickTestTable,
    testing::Values(ClickCase{0, 96, 96, CLICK_RIGHT}, ClickCase{0, 56, 56, CLICK_RIGHT}, // box corner
                    ClickCase{0, 55, 96, CLICK_MISSED}, ClickCase{0, 137, 96, CLICK_WRONG},
                    ClickCase{0, 136, 96, CLICK_RIGHT},
                    ClickCase{0, 130, 96, CLICK_RIGHT},  // piece 0 and higher piece 2: right
                    ClickCase{1, 130, 96, CLICK_WRONG},  // found piece 0 and higher piece 2: wrong
                    ClickCase{1, 96, 96, CLICK_MISSED},  // a found piece alone
                    ClickCase{1, 96, 130, CLICK_RIGHT},  // found 0 and piece 1 to find
                    ClickCase{2, 96, 130, CLICK_MISSED}, // both found
                    ClickCase{0, 300, 300, CLICK_MISSED}));

struct ScreenClickCase {
    int dx, dy; // from piece 0's grid pixels, in client pixels
    int found;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the struct's namespace.
// A failure then shows dx87dy127 instead of raw bytes.
void PrintTo(const ScreenClickCase& c, std::ostream* os) {
    *os << "dx" << c.dx << "dy" << c.dy;
}

class ScreenClickTest : public MekakushiGameTest, public testing::WithParamInterface<ScreenClickCase> {};

// A client point is taken 95 to the left and 95 up (75 and the playfield's 20): piece 0's box
// of -8 to +72 spans client pixels 87 to 167 from its grid pixels, both ends included.
TEST_P(ScreenClickTest, TheBoxEdgesOnScreen) {
    ASSERT_TRUE(RunUntilState(MEKAKUSHI_INPUT));
    // The start cells of row 0 lie 128 pixels apart, so a near miss hits no other number: the next
    // box begins at 128 - 8 = 120, beyond 73.
    Click(s.pieces[0].pixelX + GetParam().dx, s.pieces[0].pixelY + GetParam().dy);
    EXPECT_EQ(s.found, GetParam().found);
    EXPECT_EQ(s.state, MEKAKUSHI_INPUT);
}

// Each pair tries the last pixel inside and the first outside: 87 - 95 = -8 hits and 86 gives -9,
// while 167 gives 72 and 168 gives 73. The other coordinate stays at 127, the middle.
INSTANTIATE_TEST_SUITE_P(Edges, ScreenClickTest,
                         testing::Values(ScreenClickCase{87, 127, 1}, ScreenClickCase{86, 127, 0},
                                         ScreenClickCase{167, 127, 1}, ScreenClickCase{168, 127, 0},
                                         ScreenClickCase{127, 87, 1}, ScreenClickCase{127, 86, 0},
                                         ScreenClickCase{127, 167, 1}, ScreenClickCase{127, 168, 0}));

TEST_F(MekakushiGameTest, WrongNumberFailsTheExercise) {
    // Starts at row 1 so that the fall to row 0 after the failure can be seen.
    s.step = 1;
    ASSERT_TRUE(RunUntilState(MEKAKUSHI_INPUT));
    ClickPiece(0);
    for (int i = 0; i < 60; ++i)
        Step(); // time spent clicking lowers nothing below 90 steps
    PlayedSounds().clear();
    // Piece 1 is due, so piece 2 is wrong.
    ClickPiece(2);
    EXPECT_EQ(s.state, MEKAKUSHI_FAILED);
    EXPECT_EQ(PlayedSounds(), std::vector<unsigned>{4});
    EXPECT_TRUE(IsSpriteLayerActive(MarkLayer));
    // One number of four was found: 135 / 4 = 33.75, halved to 16.875 and cut to 16.
    EXPECT_EQ(s.score, 16); // 135 x 1/4 x 0.5
    EXPECT_EQ(s.step, 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(s.covers[i]->work[0], COVER_HIDDEN);
    EXPECT_EQ(s.cleared, 0);

    ASSERT_TRUE(RunUntilState(MEKAKUSHI_BETWEEN));
    EXPECT_FALSE(IsSpriteLayerActive(MarkLayer));
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(IsSpriteLayerActive(s.pieces[i].layer));
    ASSERT_TRUE(RunUntilState(MEKAKUSHI_SHOW));
    EXPECT_EQ(ExerciseIndex, 1);
    EXPECT_EQ(s.pieceCount, 4);
}

struct TimeUpCase {
    int state;
    int partial;
};

class TimeUpTest : public MekakushiGameTest, public testing::WithParamInterface<TimeUpCase> {};

// Points for the numbers found only when time runs out during input.
TEST_P(TimeUpTest, TimeUpEndsTheGame) {
    // Two numbers are found during real input before the state is overwritten. The found count is
    // thus 2 in every case, and only the state decides whether it earns points.
    ASSERT_TRUE(RunUntilState(MEKAKUSHI_INPUT));
    ClickPiece(0);
    ClickPiece(1);
    s.state = GetParam().state;
    s.score = 100;
    s.cleared = 1;
    s.framesLeft = 1;
    PlayedSounds().clear();
    Step();
    EXPECT_EQ(s.state, MEKAKUSHI_TIME_UP);
    // The count itself goes on to -1, while the published FramesLeft stops at 0. The frames used
    // come from the count: 2700 + 1 = 2701.
    EXPECT_EQ(s.framesLeft, -1);
    EXPECT_EQ(FramesLeft, 0);
    EXPECT_EQ(s.score, 100 + GetParam().partial);
    EXPECT_EQ(PlayedSounds(), std::vector<unsigned>{35});
    EXPECT_TRUE(IsSpriteLayerActive(FinishLayer));

    // The clock stands still for the 40 steps of state 7; then the end sound and the result, used 2701.
    const int timeUpStep = steps;
    ASSERT_TRUE(RunUntilState(MEKAKUSHI_END, 60));
    // The time-up step is itself one of the 40, which leaves 39.
    EXPECT_EQ(steps - timeUpStep, 39);
    EXPECT_EQ(s.framesLeft, -1);
    EXPECT_EQ(PlayedSounds(), (std::vector<unsigned>{35, 8}));
    EXPECT_EQ(FramesUsed, 2701);
    EXPECT_EQ(ExercisesCleared, 1);
    EXPECT_EQ(MiniGameScore, 100 + GetParam().partial);

    // Finished on the 150th step of state 8 and on every step after it.
    int unfinished = 0;
    // The limit of 1000 only keeps a game that does not finish from hanging the test.
    while (!Step() && unfinished < 1000)
        ++unfinished;
    EXPECT_EQ(unfinished, 149);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(Step());
    EXPECT_TRUE(game.finished);
}

INSTANTIATE_TEST_SUITE_P(States, TimeUpTest,
                         testing::Values(TimeUpCase{MEKAKUSHI_INPUT, 31}, // 2 of 4 found: 125 x 0.5 x 0.5
                                         TimeUpCase{MEKAKUSHI_MOVING, 0}, TimeUpCase{MEKAKUSHI_SHOW, 0},
                                         TimeUpCase{MEKAKUSHI_SETUP, 0}, TimeUpCase{MEKAKUSHI_BETWEEN, 0}));

// Time runs out under the mark without a time-up; it comes in the next exercise's first step.
TEST_F(MekakushiGameTest, TimeUpWaitsForTheMarkToGo) {
    ASSERT_TRUE(RunUntilState(MEKAKUSHI_INPUT));
    for (int i = 0; i < 4; ++i)
        ClickPiece(i);
    ASSERT_EQ(s.state, MEKAKUSHI_CLEARED);
    // The mark stands for longer than three steps, so the count reaches 0 under it and has to stay
    // there. The first step after the mark finds the time used up and takes it to -1.
    s.framesLeft = 3;
    ASSERT_TRUE(RunUntilState(MEKAKUSHI_BETWEEN));
    EXPECT_EQ(s.framesLeft, 0);
    EXPECT_EQ(s.cleared, 1);
    Step();
    EXPECT_EQ(s.state, MEKAKUSHI_TIME_UP);
    EXPECT_EQ(s.framesLeft, -1);
}

TEST_F(MekakushiGameTest, AllNumbersInOrderClearTheExercise) {
    ASSERT_TRUE(RunUntilState(MEKAKUSHI_INPUT));
    PlayedSounds().clear();
    for (int i = 0; i < 4; ++i)
        ClickPiece(i);
    EXPECT_EQ(s.state, MEKAKUSHI_CLEARED);
    // The last number plays 29 in place of 19, not after it.
    EXPECT_EQ(PlayedSounds(), (std::vector<unsigned>{19, 19, 19, 29}));
    EXPECT_EQ(s.score, 125);
    EXPECT_EQ(s.step, 1);
    EXPECT_EQ(s.cleared, 1);
    EXPECT_TRUE(IsSpriteLayerActive(MarkLayer));
    // 30 steps of the mark from the last click's press, then 20 between exercises.
    const int cleared = steps - 1;
    ASSERT_TRUE(RunUntilState(MEKAKUSHI_BETWEEN));
    EXPECT_EQ(steps - cleared, 30);
    ASSERT_TRUE(RunUntilState(MEKAKUSHI_SETUP));
    EXPECT_EQ(steps - cleared, 50);
}

// A quick, faultless player: six exercises over rows 0 to 5 at full points, then the time bonus.
TEST_F(MekakushiGameTest, WholeGamePublishesItsResult) {
    std::vector<int> rows;
    std::vector<int> bars;
    int exercises = 0;
    while (s.state != MEKAKUSHI_END && steps < 3000) {
        // A set-up lasts one step, so each exercise adds its row once; a set-up that took longer
        // would show up as a repeated row.
        if (s.state == MEKAKUSHI_SETUP)
            rows.push_back(s.step);
        if (bars.empty() || bars.back() != BarMessageKey)
            bars.push_back(BarMessageKey);
        if (s.state == MEKAKUSHI_INPUT) {
            // The index must match the exercises counted here, starting from 0.
            EXPECT_EQ(ExerciseIndex, exercises);
            for (int i = 0; i < s.pieceCount; ++i)
                ClickPiece(i);
            // The last release was the mark's first step; its other 29 steps leave 700: used 2000.
            if (++exercises == 6)
                s.framesLeft = 729;
            // The clicks have already run their steps. Another one here would upset the count of
            // 29.
            continue;
        }
        Step();
    }
    ASSERT_EQ(s.state, MEKAKUSHI_END);
    EXPECT_EQ(exercises, 6);
    EXPECT_EQ(rows, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(ExercisesCleared, 6);
    EXPECT_EQ(FramesUsed, 2000);
    EXPECT_EQ(FramesLeft, 700);
    // The 900 are the points of all six rows: 125 + 135 + 145 + 155 + 165 + 175.
    EXPECT_EQ(MiniGameScore, 959); // 900 points and the bonus 6 x 59 / 6
    EXPECT_TRUE(IsSpriteLayerActive(FinishLayer));
    EXPECT_EQ(Count(PlayedSounds(), 29), 6);
    EXPECT_EQ(Count(PlayedSounds(), 8), 1);
    EXPECT_EQ(PlayedSounds().back(), 8u);
    EXPECT_EQ(bars.front(), 0);
    // After the first 0 the messages repeat in threes, one each for showing, covering and input.
    // The condition keeps the last group from reading past the end.
    for (size_t i = 1; i + 2 < bars.size(); i += 3)
        EXPECT_EQ((std::vector<int>{bars[i], bars[i + 1], bars[i + 2]}), (std::vector<int>{38, 39, 40})) << i;

    int unfinished = 0;
    while (!Step() && unfinished < 1000)
        ++unfinished;
    EXPECT_EQ(unfinished, 149);
}

// Piece 1 is clicked while piece 0 is due, so each exercise fails with nothing found and earns no
// part of its points. The row must stay at 0 instead of falling below it, and six failures end the
// game just as six successes do.
TEST_F(MekakushiGameTest, AlwaysWrongScoresNothing) {
    while (s.state != MEKAKUSHI_END && steps < 3000) {
        if (s.state == MEKAKUSHI_INPUT)
            ClickPiece(1);
        else
            Step();
        EXPECT_EQ(s.step, 0);
    }
    ASSERT_EQ(s.state, MEKAKUSHI_END);
    EXPECT_EQ(ExercisesCleared, 0);
    EXPECT_EQ(MiniGameScore, 0);
    EXPECT_EQ(Count(PlayedSounds(), 4), 6);
}

TEST_F(MekakushiGameTest, CleanupDeletesTheLayersAndStopsTheSounds) {
    Step();
    OrvEngine::CTexDic& dic = *OrvEngine::CTexDic::GetInstance();
    // Taken while the pieces' sheet and the two sheets of the mark and the banner are all loaded.
    const int textures = dic.GetCount();
    game.Cleanup();
    EXPECT_EQ(GetActiveLayerCount(), 0);
    EXPECT_EQ(s.pieces[0].layer, nullptr);
    EXPECT_EQ(s.covers[8], nullptr);
    EXPECT_EQ(dic.GetCount(), textures - 1); // the pieces' sheet; the marks' layers stay until their slots go
    EXPECT_EQ(minigametest::StopAllCount(), 1);
    // Lets go of the mark and the banner, whose two sheets make up the rest of the three.
    DestroyLayerGlobals();
    EXPECT_EQ(dic.GetCount(), textures - 3);
}

// The six pattern rows, the same for each of the three levels.
TEST(MekakushiTablesTest, PatternRowsOfEveryLevel) {
    struct Row {
        int pieceCount, showTime;
        std::vector<int> batchKinds;
        int maxPerCell, batchWait;
        float fastProbability;
        int points;
        bool operator==(const Row&) const = default;
    };
    // Other tests rest on these numbers: the timeline on row 0's times of 60 and 25, the partial
    // scores on 125 and 135, and the whole game's 900 on the sum of the points. A changed row
    // needs those tests changed too.
    const Row rows[kMekakushiSteps] = {
        {4, 60, {2, 0, 0, 0}, 2, 25, 0.0f, 125}, {4, 60, {1, 1, 0, 0}, 2, 25, 0.0f, 135},
        {4, 55, {2, 1, 0, 0}, 2, 20, 0.0f, 145}, {5, 60, {1, 1, 0, 0}, 2, 15, 0.0f, 155},
        {5, 55, {2, 1, 0, 0}, 2, 15, 0.0f, 165}, {5, 50, {3, 2, 0, 0}, 2, 10, 0.0f, 175},
    };
    for (int level = 0; level < kMekakushiLevels; ++level)
        for (int step = 0; step < kMekakushiSteps; ++step) {
            const SMekakushiPattern& p = MekakushiLevelTable[level][step];
            const Row row{p.pieceCount,
                          p.showTime,
                          {p.batchKinds[0], p.batchKinds[1], p.batchKinds[2], p.batchKinds[3]},
                          p.maxPerCell,
                          p.batchWait,
                          p.fastProbability,
                          p.points};
            EXPECT_EQ(row, rows[step]) << "level " << level << " step " << step;
        }
}

// The start-cell sets by piece count, as (col, row) pairs in set order.
TEST(MekakushiTablesTest, StartCellSetsByPieceCount) {
    using Set = std::vector<std::pair<int, int>>;
    // Columns and rows run from 0 to 4, and any two cells of a set are at least two apart in one
    // direction, so the click boxes of pieces on start cells do not overlap.
    const std::vector<std::pair<int, std::vector<Set>>> table = {
        {3, {{{1, 1}, {3, 1}, {1, 3}}}},
        {4, {{{1, 1}, {3, 1}, {1, 3}, {3, 3}}}},
        {5, {{{2, 0}, {0, 2}, {2, 2}, {4, 2}, {2, 4}}, {{0, 0}, {4, 0}, {2, 2}, {0, 4}, {4, 4}}}},
        {6,
         {{{1, 0}, {3, 0}, {1, 2}, {3, 2}, {1, 4}, {3, 4}},
          {{0, 1}, {2, 1}, {4, 1}, {0, 3}, {2, 3}, {4, 3}},
          {{0, 0}, {4, 0}, {0, 2}, {2, 2}, {4, 2}, {2, 4}},
          {{2, 0}, {0, 2}, {2, 2}, {4, 2}, {0, 4}, {4, 4}},
          {{0, 0}, {2, 0}, {4, 0}, {0, 2}, {2, 2}, {0, 4}},
          {{4, 0}, {2, 2}, {4, 2}, {0, 4}, {2, 4}, {4, 4}},
          {{1, 0}, {3, 0}, {0, 2}, {4, 2}, {1, 4}, {3, 4}},
          {{0, 0}, {4, 0}, {2, 1}, {2, 3}, {0, 4}, {4, 4}}}},
        {7,
         {{{0, 0}, {2, 0}, {4, 0}, {2, 2}, {0, 4}, {2, 4}, {4, 4}},
          {{0, 0}, {4, 0}, {0, 2}, {2, 2}, {4, 2}, {0, 4}, {4, 4}},
          {{2, 0}, {4, 0}, {0, 2}, {2, 2}, {4, 2}, {0, 4}, {2, 4}},
          {{0, 0}, {2, 0}, {0, 2}, {2, 2}, {4, 2}, {2, 4}, {4, 4}}}},
        {8, {{{0, 0}, {2, 0}, {4, 0}, {0, 2}, {4, 2}, {0, 4}, {2, 4}, {4, 4}}}},
        {9, {{{0, 0}, {2, 0}, {4, 0}, {0, 2}, {2, 2}, {4, 2}, {0, 4}, {2, 4}, {4, 4}}}},
    };
    for (const auto& [pieceCount, sets] : table) {
        const SStartCellSets* found = MekakushiStartCells(pieceCount);
        ASSERT_NE(found, nullptr) << pieceCount;
        std::vector<Set> actual;
        // Only the sets in use and their first pieceCount cells are read; whatever else the arrays
        // hold is not compared.
        for (int k = 0; k < found->setCount; ++k) {
            Set set;
            for (int i = 0; i < pieceCount; ++i)
                set.emplace_back(found->sets[k][i].col, found->sets[k][i].row);
            actual.push_back(set);
        }
        EXPECT_EQ(actual, sets) << pieceCount << " pieces";
    }
    // The counts just outside 3 to 9 have no sets and must give null.
    for (int pieceCount : {2, 10})
        EXPECT_EQ(MekakushiStartCells(pieceCount), nullptr) << pieceCount;
}

TEST_F(MekakushiGameTest, RandomDrawsUseTheLowTenBits) {
    for (int k = 1; k <= 1024; ++k) {
        // Replaces the whole queue with one value for each draw below, so a Rnd that took two
        // values would shift the results. They fit scaling the low ten bits by k / 1024 and
        // rounding down: for k = 6, 1023 * 6 / 1024 = 5.99 gives 5, where a plain remainder would
        // give 3.
        minigametest::ScriptedRandomValues() = {1023, 0, 1024 + 1023};
        EXPECT_EQ(Rnd(k), k - 1) << k;
        EXPECT_EQ(Rnd(k), 0) << k;
        EXPECT_EQ(Rnd(k), k - 1) << k; // only the value mod 1024 counts
    }
}

} // namespace
