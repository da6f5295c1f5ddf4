// The order-memory game's records and constant tables: its one process-wide state, the pieces and
// their moves, the grid cells and directions, the pattern rows by difficulty step, the start-cell
// sets, the pictures and screen placement of pieces and covers, and its random draw.
#pragma once

#include <array>

#include "engine/core/types.h"
#include "minigame/order_memory/fixed_vector.h"

struct SSpriteLayer;

// A cell of the 5 x 5 grid; its grid pixels are (col x 64, row x 64).
struct SCell {
    i8 col;
    i8 row;
    bool operator==(const SCell&) const = default;
};

constexpr int kGridSize = 5;
constexpr int kCellPixels = 64;
constexpr int kMaxPieces = 9;
constexpr int kPathLength = 25;
constexpr int kMekakushiTimeLimitFrames = 2700; // 45 s
constexpr int kMekakushiExercises = 6;
constexpr int kCoverPriority = 10; // covers draw over the pieces (priority 0)

enum EDirection : int { DIR_END = -1, DIR_UP = 0, DIR_DOWN = 1, DIR_LEFT = 2, DIR_RIGHT = 3 };

using SDirectionList = std::array<int, kPathLength>;

SCell MoveCell(SCell cell, int dir);
bool IsOnGrid(SCell cell);
int ReverseDirection(int dir);
bool IsHorizontal(int dir);

struct SMekakushiMove {
    SDirectionList dirs{}; // -1 ends
    SCell startCell{};
    SCell destCell{};
    int stepIndex = 0;
    float speed = 0.0f; // grid pixels per step
    TFixedVector<SCell, kPathLength> shadowCells;
    TFixedVector<SDirectionList, 4> candidatePaths;
};

struct SMekakushiPiece {
    u8 index;
    SSpriteLayer* layer;
    int number;
    int pixelX, pixelY;
    SCell cell;
    bool moving;
    SMekakushiMove move;
    u8 moveCounter; // consecutive batches in which the piece moved
};

struct SMekakushiState {
    int delay;
    SMekakushiPiece pieces[kMaxPieces];
    SSpriteLayer* covers[kMaxPieces]; // cover i belongs to start cell i
    int pieceCount;
    SCell startCells[kMaxPieces];
    int batchKinds[4]; // batchKinds[k]: batches left that move k + 1 pieces
    int maxPerCell;
    int batchWait;
    float fastProbability;
    int level;
    int step; // the pattern row of the next set-up
    int variant;
    int showTime;
    int state;
    int cleared;
    int score;
    int phase;
    int timer;
    int exerciseCount;
    int exerciseIndex;
    int found; // the piece with this index is the one to click next
    int inputSteps;
    int movePhase;
    int framesLeft; // -1 once time is up
};

extern SMekakushiState MekakushiState;

// Piece moves left in the batches still to come.
int RemainingPieceMoves();

enum EMekakushiState : int {
    MEKAKUSHI_SETUP = 0,
    MEKAKUSHI_SHOW = 1,
    MEKAKUSHI_MOVING = 2,
    MEKAKUSHI_INPUT = 3,
    MEKAKUSHI_CLEARED = 4,
    MEKAKUSHI_FAILED = 5,
    MEKAKUSHI_BETWEEN = 6,
    MEKAKUSHI_TIME_UP = 7,
    MEKAKUSHI_END = 8,
};

struct SMekakushiPattern {
    u8 pieceCount;
    u16 showTime;
    i8 batchKinds[4];
    i8 maxPerCell;
    u16 batchWait;
    f32 fastProbability;
    u16 points;
};

constexpr int kMekakushiLevels = 3;
constexpr int kMekakushiSteps = 6;
extern const SMekakushiPattern MekakushiLevelTable[kMekakushiLevels][kMekakushiSteps];
// The row of (level, step), each limited to its table range.
const SMekakushiPattern& MekakushiPattern(int level, int step);

struct SStartCellSets {
    int setCount;
    SCell sets[8][kMaxPieces];
};
// By piece count 3 to 9; null for any other count.
const SStartCellSets* MekakushiStartCells(int pieceCount);

// (r mod 1024) / 1024 of the next random value, as a float.
float RandomFraction();
// A whole number 0 to k - 1; one random value per draw.
int Rnd(int k);

// Pictures of sheet 25.
enum ECoverState : int { COVER_HIDDEN = 0, COVER_COVERING = 1, COVER_INPUT = 2 };
void ShowNumberPicture(SSpriteLayer* layer, int number);
void ShowCoverPicture(SSpriteLayer* cover, int coverState);

// The piece's layer at its grid pixels; its sprite carries the offset (-15, -8).
void PlacePieceLayer(const SMekakushiPiece& piece);
// Cover i over start cell i.
void PlaceCover(int i);
// Off at once, or faded out when it shows the input picture.
void HideCover(int i);
