#include "minigame/order_memory/mekakushi_moves.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/minigame/minigame_fixture.h"

namespace {

using minigametest::ScriptedRandomValues;

SCell Cell(int col, int row) {
    return SCell{static_cast<i8>(col), static_cast<i8>(row)};
}

class MekakushiMovesTest : public minigametest::MiniGameTest {
protected:
    MekakushiMovesTest() {
        s = SMekakushiState{};
        ClearReservationGrid();
    }

    void SetStartCells(std::initializer_list<SCell> cells) {
        s.pieceCount = static_cast<int>(cells.size());
        int i = 0;
        for (SCell c : cells) {
            s.startCells[i] = c;
            s.pieces[i].index = static_cast<u8>(i);
            s.pieces[i].cell = c;
            s.pieces[i].pixelX = c.col * 64;
            s.pieces[i].pixelY = c.row * 64;
            ++i;
        }
    }

    std::vector<int> Directions(const SDirectionList& dirs) {
        std::vector<int> out;
        for (int d : dirs) {
            if (d == DIR_END)
                break;
            out.push_back(d);
        }
        return out;
    }

    // Piece 0 set moving from (0, 0) along row 0, `cells` cells to the right.
    SMekakushiPiece& WalkingRight(int cells, float speed) {
        SetStartCells({Cell(0, 0), Cell(cells, 0)});
        SMekakushiPiece& piece = s.pieces[0];
        piece.moving = true;
        piece.move.startCell = Cell(0, 0);
        piece.move.destCell = Cell(cells, 0);
        piece.move.dirs.fill(DIR_END);
        for (int i = 0; i < cells; ++i)
            piece.move.dirs[size_t(i)] = DIR_RIGHT;
        piece.move.speed = speed;
        return piece;
    }

    // A path from `from` to `to` that starts with `first`, extended as planning extends it.
    SDirectionList Extend(SCell from, SCell to, int first) {
        SMekakushiMove move;
        CollectShadowCells(move, from, to);
        SDirectionList path;
        path.fill(DIR_END);
        path[0] = first;
        ExtendPath(path, from, to, move);
        return path;
    }

    SMekakushiState& s = MekakushiState;
};

struct PickCase {
    std::vector<float> weights;
    int r;
    int picked;
};

class WeightedPickTest : public MekakushiMovesTest, public testing::WithParamInterface<PickCase> {};

TEST_P(WeightedPickTest, PicksByWeightWithOneDraw) {
    const PickCase& c = GetParam();
    ScriptedRandomValues() = {c.r, 777};
    EXPECT_EQ(WeightedPick(c.weights.data(), static_cast<int>(c.weights.size())), c.picked);
    EXPECT_EQ(ScriptedRandomValues().size(), 1u); // exactly one value taken
}

INSTANTIATE_TEST_SUITE_P(
    Picks, WeightedPickTest,
    testing::Values(PickCase{{2, 0, 0, 0}, 0, 0}, PickCase{{2, 0, 0, 0}, 1023, 0},
                    PickCase{{3, 2, 0, 0}, 614, 0},       // v just below 3.0
                    PickCase{{3, 2, 0, 0}, 615, 1},       // v just above
                    PickCase{{1.0f, 0.2f, 1.0f}, 0, 0},   // tried in the order 0, 2, 1
                    PickCase{{1.0f, 0.2f, 1.0f}, 512, 2}, // v 1.1
                    PickCase{{1.0f, 0.2f, 1.0f}, 1000, 1},
                    PickCase{{0.5f}, 300, 0},                      // a single candidate still takes its draw
                    PickCase{{0.2f, 0.5f, 1.0f, 1.0f}, 1100, 2})); // 1100 mod 1024 is 76: v 0.16

TEST_F(MekakushiMovesTest, WeightsFollowTheMoveCounter) {
    SMekakushiPiece piece{};
    const float expected[] = {1.0f, 0.5f, 0.2f, 0.2f};
    for (int counter = 0; counter < 4; ++counter) {
        piece.moveCounter = static_cast<u8>(counter);
        EXPECT_EQ(PieceWeight(piece), expected[counter]);
    }
}

struct ShadowCase {
    std::vector<SCell> startCells;
    SCell from, to;
    std::vector<SCell> shadows;
};

// A move's name: "(col,row)to(col,row)".
void PrintMove(SCell from, SCell to, std::ostream* os) {
    *os << "(" << int(from.col) << "," << int(from.row) << ")to(" << int(to.col) << "," << int(to.row) << ")";
}

void PrintTo(const ShadowCase& c, std::ostream* os) {
    PrintMove(c.from, c.to, os);
}

class ShadowCellTest : public MekakushiMovesTest, public testing::WithParamInterface<ShadowCase> {};

// Beyond the nearest other start cell on each side of the destination: left, right, above, below.
TEST_P(ShadowCellTest, CellsBeyondTheNearestOtherStartCell) {
    const ShadowCase& c = GetParam();
    s.pieceCount = static_cast<int>(c.startCells.size());
    for (size_t i = 0; i < c.startCells.size(); ++i)
        s.startCells[i] = c.startCells[i];
    SMekakushiMove move;
    CollectShadowCells(move, c.from, c.to);
    std::vector<SCell> shadows;
    for (int i = 0; i < move.shadowCells.Size(); ++i)
        shadows.push_back(move.shadowCells[i]);
    EXPECT_EQ(shadows, c.shadows);
}

INSTANTIATE_TEST_SUITE_P(Sides, ShadowCellTest,
                         testing::Values(
                             // One on each side; the source is no obstacle.
                             ShadowCase{
                                 {Cell(2, 2), Cell(1, 2), Cell(3, 2), Cell(2, 1), Cell(2, 3), Cell(0, 0)},
                                 Cell(0, 0),
                                 Cell(2, 2),
                                 {Cell(0, 2), Cell(4, 2), Cell(2, 0), Cell(2, 4)}},
                             ShadowCase{{Cell(2, 2), Cell(1, 2), Cell(3, 2), Cell(2, 1), Cell(2, 3)},
                                        Cell(1, 2),
                                        Cell(2, 2),
                                        {Cell(4, 2), Cell(2, 0), Cell(2, 4)}},
                             // The nearest cell counts, and the shadow runs outward from it.
                             ShadowCase{{Cell(4, 3), Cell(0, 3), Cell(2, 3), Cell(4, 0), Cell(4, 1)},
                                        Cell(0, 0),
                                        Cell(4, 3),
                                        {Cell(1, 3), Cell(0, 3), Cell(4, 0)}},
                             ShadowCase{{Cell(0, 1), Cell(3, 1), Cell(2, 1), Cell(0, 3), Cell(4, 4)},
                                        Cell(4, 4),
                                        Cell(0, 1),
                                        {Cell(3, 1), Cell(4, 1), Cell(0, 4)}},
                             ShadowCase{{Cell(1, 1), Cell(3, 3)}, Cell(3, 3), Cell(1, 1), {}}));

struct FirstStepCase {
    SCell from, to;
    std::vector<int> firstSteps;
};

void PrintTo(const FirstStepCase& c, std::ostream* os) {
    PrintMove(c.from, c.to, os);
}

class FirstStepTest : public MekakushiMovesTest, public testing::WithParamInterface<FirstStepCase> {};

// Short straight moves start across their axis, then away; others toward x, toward y, away x, away y.
TEST_P(FirstStepTest, CandidatePathsStartWithTheseSteps) {
    const FirstStepCase& c = GetParam();
    SetStartCells({c.from, c.to});
    s.pieces[0].move.startCell = c.from;
    s.pieces[0].move.destCell = c.to;
    PlanPiecePath(0);
    std::vector<int> first;
    for (int i = 0; i < s.pieces[0].move.candidatePaths.Size(); ++i)
        first.push_back(s.pieces[0].move.candidatePaths[i][0]);
    EXPECT_EQ(first, c.firstSteps);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, FirstStepTest,
    testing::Values(FirstStepCase{Cell(1, 1), Cell(3, 1), {DIR_UP, DIR_DOWN, DIR_LEFT}},
                    FirstStepCase{Cell(3, 1), Cell(2, 1), {DIR_UP, DIR_DOWN, DIR_RIGHT}},
                    FirstStepCase{Cell(1, 1), Cell(1, 3), {DIR_LEFT, DIR_RIGHT, DIR_UP}},
                    FirstStepCase{Cell(1, 3), Cell(1, 1), {DIR_LEFT, DIR_RIGHT, DIR_DOWN}},
                    FirstStepCase{Cell(1, 1), Cell(4, 1), {DIR_RIGHT, DIR_DOWN, DIR_LEFT, DIR_UP}},
                    FirstStepCase{Cell(1, 1), Cell(3, 3), {DIR_RIGHT, DIR_DOWN, DIR_LEFT, DIR_UP}},
                    FirstStepCase{Cell(3, 3), Cell(1, 2), {DIR_LEFT, DIR_UP, DIR_RIGHT, DIR_DOWN}},
                    FirstStepCase{
                        Cell(1, 4), Cell(1, 1), {DIR_RIGHT, DIR_UP, DIR_LEFT}}, // down leaves the grid
                    FirstStepCase{Cell(0, 0), Cell(2, 0), {DIR_DOWN}},          // up and left leave the grid
                    FirstStepCase{Cell(4, 4), Cell(4, 2), {DIR_LEFT}}));

// A short straight move starts away from its target: first steps up, down, then left.
TEST_F(MekakushiMovesTest, ShortMoveDetoursOverTheRowAbove) {
    SetStartCells({Cell(1, 1), Cell(3, 1)});
    s.pieces[0].move.startCell = Cell(1, 1);
    s.pieces[0].move.destCell = Cell(3, 1);
    PlanPiecePath(0);
    const SMekakushiMove& move = s.pieces[0].move;
    ASSERT_EQ(move.candidatePaths.Size(), 3);
    EXPECT_EQ(move.candidatePaths[0][0], DIR_UP);
    EXPECT_EQ(move.candidatePaths[1][0], DIR_DOWN);
    EXPECT_EQ(move.candidatePaths[2][0], DIR_LEFT);
    EXPECT_EQ(Directions(move.dirs), (std::vector<int>{DIR_UP, DIR_RIGHT, DIR_RIGHT, DIR_DOWN}));
    // Its cells on the way are reserved at their step numbers; the destination is not.
    EXPECT_EQ(ReservationGrid[0 * 5 + 1].count, 1);
    EXPECT_EQ(ReservationGrid[0 * 5 + 2].entries[0].step, 1);
    EXPECT_EQ(ReservationGrid[0 * 5 + 3].entries[0].piece, 0);
    EXPECT_EQ(ReservationGrid[1 * 5 + 3].count, 0);
}

TEST_F(MekakushiMovesTest, ReservationsSteerThePathToTheMirrorRoute) {
    SetStartCells({Cell(1, 1), Cell(3, 1), Cell(0, 4)});
    const SDirectionList other = {DIR_RIGHT, DIR_RIGHT, DIR_END}; // enters (2, 0) at step 1
    ReservePath(other, Cell(0, 0), Cell(4, 0), 2);
    s.pieces[0].move.startCell = Cell(1, 1);
    s.pieces[0].move.destCell = Cell(3, 1);
    PlanPiecePath(0);
    EXPECT_EQ(Directions(s.pieces[0].move.dirs), (std::vector<int>{DIR_DOWN, DIR_RIGHT, DIR_RIGHT, DIR_UP}));
}

TEST_F(MekakushiMovesTest, BlockedPathStillStepsTheWayDroppedLast) {
    SetStartCells({Cell(2, 1), Cell(1, 2), Cell(3, 2), Cell(2, 3), Cell(4, 4)});
    // Down into (2, 2), walled in by start cells.
    EXPECT_EQ(Extend(Cell(2, 1), Cell(4, 4), DIR_DOWN)[1], DIR_LEFT);
}

TEST_F(MekakushiMovesTest, AFifthReservationOfACellIsDropped) {
    for (int piece = 0; piece < 5; ++piece)
        ReservePath({DIR_RIGHT, DIR_RIGHT, DIR_END}, Cell(0, 2), Cell(2, 2), piece);
    EXPECT_EQ(ReservationGrid[2 * 5 + 1].count, 4);
    for (int e = 0; e < 4; ++e)
        EXPECT_EQ(ReservationGrid[2 * 5 + 1].entries[e].piece, e);
    for (int cell = 0; cell < 25; ++cell) {
        if (cell != 2 * 5 + 1) {
            EXPECT_EQ(ReservationGrid[cell].count, 0) << cell;
        }
    }
    EXPECT_EQ(EvaluatePath({DIR_RIGHT, DIR_END}, Cell(0, 2)).conflicts, 4);
}

TEST_F(MekakushiMovesTest, WalkingAtSevenPixelsAStep) {
    SMekakushiPiece& piece = WalkingRight(2, 7.0f);
    for (int step = 1; step <= 9; ++step) {
        StepPieceMovement(piece);
        EXPECT_EQ(piece.pixelX, 7 * step);
        EXPECT_EQ(piece.cell, Cell(0, 0));
    }
    StepPieceMovement(piece);
    EXPECT_EQ(piece.pixelX, 70);
    EXPECT_EQ(piece.cell, Cell(1, 0));
    EXPECT_EQ(piece.move.stepIndex, 1);
    for (int step = 0; step < 9; ++step)
        StepPieceMovement(piece);
    EXPECT_EQ(piece.pixelX, 128);
    EXPECT_FALSE(piece.moving);
    StepPieceMovement(piece); // stays put once stopped
    EXPECT_EQ(piece.pixelX, 128);
    EXPECT_EQ(piece.cell, Cell(2, 0));
}

// A step walks at most three rounds: a budget of 200 passes three cells of 64 and leaves the rest unused.
TEST_F(MekakushiMovesTest, AStepWalksAtMostThreeRounds) {
    SMekakushiPiece& piece = WalkingRight(4, 200.0f);
    StepPieceMovement(piece);
    EXPECT_EQ(piece.pixelX, 192);
    EXPECT_EQ(piece.cell, Cell(3, 0));
    EXPECT_TRUE(piece.moving);
}

TEST_F(MekakushiMovesTest, EmptyPathJumpsToItsDestination) {
    SetStartCells({Cell(1, 1)});
    SMekakushiPiece& piece = s.pieces[0];
    piece.moving = true;
    piece.move.dirs[0] = DIR_END;
    piece.move.destCell = Cell(3, 4);
    StepPieceMovement(piece);
    EXPECT_FALSE(piece.moving);
    EXPECT_EQ(piece.cell, Cell(3, 4));
    EXPECT_EQ(piece.pixelX, 192);
    EXPECT_EQ(piece.pixelY, 256);
}

TEST_F(MekakushiMovesTest, TwoLonePiecesSwapCells) {
    SetStartCells({Cell(1, 1), Cell(3, 1), Cell(1, 3), Cell(3, 3)});
    s.batchKinds[1] = 1; // one two-piece batch, nothing stacked
    s.maxPerCell = 2;
    PlanBatch();
    EXPECT_EQ(s.batchKinds[1], 0);
    std::vector<int> moving;
    for (int i = 0; i < 4; ++i)
        if (s.pieces[i].moving)
            moving.push_back(i);
    ASSERT_EQ(moving.size(), 2u);
    const SMekakushiPiece& a = s.pieces[moving[0]];
    const SMekakushiPiece& b = s.pieces[moving[1]];
    EXPECT_EQ(a.move.destCell, b.cell);
    EXPECT_EQ(b.move.destCell, a.cell);
    EXPECT_EQ(a.moveCounter, 1);
    for (int i = 0; i < 4; ++i) {
        if (!s.pieces[i].moving) {
            EXPECT_EQ(s.pieces[i].moveCounter, 0);
        }
    }
}

TEST_F(MekakushiMovesTest, ALonePieceAloneStaysPut) {
    SetStartCells({Cell(1, 1), Cell(3, 1), Cell(1, 3), Cell(3, 3)});
    s.batchKinds[0] = 1;
    s.maxPerCell = 2;
    PlanBatch();
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(s.pieces[i].moving) << i;
}

// With moves to spare a piece may join another: targets are cells below maxPerCell other than its own.
TEST_F(MekakushiMovesTest, EarlyBatchesMayStackPieces) {
    SetStartCells({Cell(1, 1), Cell(3, 1), Cell(1, 3), Cell(3, 3)});
    s.batchKinds[0] = 2;
    s.maxPerCell = 2;
    // Kind draw, piece draw (v 0: piece 0), target draw among cells 1, 2, 3 (the last), speed draw.
    ScriptedRandomValues() = {0, 0, 1023, 0};
    PlanBatch();
    EXPECT_TRUE(ScriptedRandomValues().empty());
    EXPECT_TRUE(s.pieces[0].moving);
    EXPECT_EQ(s.pieces[0].move.destCell, Cell(3, 3));
    EXPECT_EQ(s.pieces[0].move.speed, 7.0f);
}

// A destination walled in by start cells and their shadows is never reached: the path stops at 23.
TEST_F(MekakushiMovesTest, APathEndsAfterTwentyThreeDirections) {
    SetStartCells({Cell(2, 2), Cell(1, 2), Cell(3, 2), Cell(2, 1), Cell(2, 3)});
    const SDirectionList path = Extend(Cell(0, 0), Cell(2, 2), DIR_RIGHT);
    EXPECT_EQ(Directions(path).size(), 23u);
    EXPECT_EQ(path[23], DIR_END);
}

struct SpeedCase {
    float fastProbability;
    int r;
    float speed;
};

void PrintTo(const SpeedCase& c, std::ostream* os) {
    *os << "probability" << c.fastProbability << "draw" << c.r;
}

class PieceSpeedTest : public MekakushiMovesTest, public testing::WithParamInterface<SpeedCase> {};

// A moving piece is fast (9 pixels a step) when the fast probability is above its draw.
TEST_P(PieceSpeedTest, FastWhenTheProbabilityIsAboveTheDraw) {
    SetStartCells({Cell(1, 1), Cell(3, 1), Cell(1, 3), Cell(3, 3)});
    s.batchKinds[0] = 2;
    s.maxPerCell = 2;
    s.fastProbability = GetParam().fastProbability;
    // Kind, piece 0, the last target, then the speed draw.
    ScriptedRandomValues() = {0, 0, 1023, GetParam().r};
    PlanBatch();
    EXPECT_TRUE(ScriptedRandomValues().empty()); // the draw is taken whatever the probability
    ASSERT_TRUE(s.pieces[0].moving);
    EXPECT_EQ(s.pieces[0].move.speed, GetParam().speed);
}

INSTANTIATE_TEST_SUITE_P(Draws, PieceSpeedTest,
                         testing::Values(SpeedCase{0.5f, 511, 9.0f}, SpeedCase{0.5f, 512, 7.0f},
                                         SpeedCase{1.0f, 1023, 9.0f}, SpeedCase{0.0f, 0, 7.0f}));

} // namespace
